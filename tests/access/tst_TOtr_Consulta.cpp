#include "access/TOtr_Consulta.h"
#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PesquisaIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRaiz.isValid());
        qputenv("CALDRIX_ROOT", FRaiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TOtr_Consulta::CriaPesquisaIni();
    }

    QTemporaryDir FRaiz;
};

TEST_F(PesquisaIni, LookupSectionAndKeysAreNamedAfterTheSelectAndTitle)
{
    struct TCaso {
        QString Select;
        QString Titulo;
        QString Chave;
    };
    const QList<TCaso> casos {
        { QString(), QString(), u"d41d8cd98f00b204e9800998ecf8427e"_s },
        { u"select ID, NOME from CADASTRO"_s, u"Consulta de Clientes"_s,
            u"97dfd44160b0efd2332b9e61fc134661"_s },
        { u"select * from SERVICOS"_s, u"Consulta de Serviços"_s, u"6501f378e15bca099bf806f5813a4258"_s },
        { u"a"_s, u"ção"_s, u"b4a84869c331443bcbbb49ff63dca3aa"_s },
        { u"a??o"_s, QString(), u"b4a84869c331443bcbbb49ff63dca3aa"_s },
    };
    for (const TCaso &caso : casos) {
        const QString chave = TOtr_Consulta::ChaveConsulta(caso.Select, caso.Titulo);
        EXPECT_EQ(chave, caso.Chave) << caso.Select.toStdString();
        EXPECT_EQ(TOtr_Consulta::SecaoConsulta(caso.Select, caso.Titulo), u"PESQUISA_"_s + caso.Chave);
        EXPECT_EQ(TOtr_Consulta::SecaoConsulta(caso.Select, caso.Titulo).size(), 41);
        EXPECT_EQ(TOtr_Consulta::ChaveIndiceFiltro(chave), caso.Chave + u"_INDEX"_s);
    }
    EXPECT_EQ(TOtr_Consulta::ChaveTipoFiltro(u"Cad.NOME"_s), u"Cad.NOME_TIPO"_s);
}

TEST_F(PesquisaIni, LookupMemoryIsWrittenUnderThoseNames)
{
    const QString chave = TOtr_Consulta::ChaveConsulta(u"select * from T"_s, u"Título"_s);
    const QString secao = TOtr_Consulta::SecaoConsulta(u"select * from T"_s, u"Título"_s);
    TOtr_Consulta::SetIniStr(secao, TOtr_Consulta::ChaveIndiceFiltro(chave), u"2"_s);
    TOtr_Consulta::SetIniStr(secao, TOtr_Consulta::ChaveTipoFiltro(u"NOME"_s), u"3"_s);
    QFile arquivo(ArquivoPesquisaIni);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(texto.contains(u"[PESQUISA_"_s + chave + u"]"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(chave + u"_INDEX=2"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"NOME_TIPO=3"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"[BANCO_DADOS]"_s)) << "the other sections stay";
}

// Without the lock, each program's read-modify-write would store the file it read before the
// other's last write, and keys would vanish.
TEST_F(PesquisaIni, TwoProcessesWritingDifferentKeysAtOnceKeepBoth)
{
    constexpr int kChaves = 300;
    QProcess outro;
    outro.start(
        QStringLiteral(CALDRIX_ESCRITOR_INI), { FRaiz.path(), u"OUTRO_"_s, QString::number(kChaves) });
    ASSERT_TRUE(outro.waitForReadyRead(30000)) << "the second program did not start";
    for (int i = 0; i < kChaves; ++i)
        TOtr_Consulta::SetIniStr(u"CONCORRENCIA"_s, u"ESTE_"_s + QString::number(i), QString::number(i));
    ASSERT_TRUE(outro.waitForFinished(60000));
    ASSERT_EQ(outro.exitCode(), 0) << outro.readAllStandardError().toStdString();

    const TIniFile ini(ArquivoPesquisaIni);
    int perdidas = 0;
    for (const QString &prefixo : { u"ESTE_"_s, u"OUTRO_"_s })
        for (int i = 0; i < kChaves; ++i)
            if (ini.ReadString(u"CONCORRENCIA"_s, prefixo + QString::number(i), QString())
                != QString::number(i))
                ++perdidas;
    EXPECT_EQ(perdidas, 0);
    EXPECT_EQ(ini.ReadString(u"BANCO_DADOS"_s, u"INDEX"_s, QString()), u"0"_s);
}

} // namespace
