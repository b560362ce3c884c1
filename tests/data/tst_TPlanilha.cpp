// What a sheet cannot hold (a text past a cell's limit, rows past the sheet's last) is written
// in another form and told, never dropped: libxlsxwriter refuses both and used to leave the cell
// empty without a word.

#include "data/TPlanilha.h"

#include "core/TExceptions.h"
#include "core/TZipArquivo.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QString Ler(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// The texts and numbers a spreadsheet program reads in each cell of every sheet, by sheet name
// and cell reference.
QMap<QString, QMap<QString, QString>> Abas(const QString &pArquivo)
{
    QTemporaryDir extraido;
    EXPECT_EQ(TZipArquivo::Extrair(pArquivo, extraido.path(), [](const QString &) { return true; }),
        TZipArquivo::TResultado::Extraido);
    QStringList compartilhados;
    QXmlStreamReader sst(Ler(extraido.filePath(QStringLiteral("xl/sharedStrings.xml"))));
    while (!sst.atEnd())
        if (sst.readNext() == QXmlStreamReader::StartElement && sst.name() == u"t")
            compartilhados << sst.readElementText();
    QStringList nomes;
    QXmlStreamReader livro(Ler(extraido.filePath(QStringLiteral("xl/workbook.xml"))));
    while (!livro.atEnd())
        if (livro.readNext() == QXmlStreamReader::StartElement && livro.name() == u"sheet")
            nomes << livro.attributes().value(QLatin1String("name")).toString();
    QMap<QString, QMap<QString, QString>> abas;
    for (int i = 0; i < nomes.size(); ++i) {
        QXmlStreamReader xml(Ler(extraido.filePath(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1))));
        QString referencia, tipo;
        QMap<QString, QString> &celulas = abas[nomes[i]];
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"c") {
                referencia = xml.attributes().value(QLatin1String("r")).toString();
                tipo = xml.attributes().value(QLatin1String("t")).toString();
            } else if (xml.name() == u"v") {
                const QString valor = xml.readElementText();
                celulas[referencia] = tipo == u"s" ? compartilhados.value(valor.toInt()) : valor;
            } else if (xml.name() == u"t" && tipo == u"inlineStr") {
                celulas[referencia] = xml.readElementText();
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    return abas;
}

class Planilha : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPlanilha::InstalarAviso([this](const QString &pMensagem) { Avisos << pMensagem; });
    }
    void TearDown() override
    {
        TPlanilha::InstalarAviso({});
        TPlanilha::InstalarLimites({});
    }
    QString Arquivo(const QString &pNome) const { return FPasta.filePath(pNome); }

    QTemporaryDir FPasta;
    QStringList Avisos;
};

} // namespace

TEST_F(Planilha, ATextPastACellsLimitIsCutWithAMarkAndTheUserIsTold)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        const char *Nome;
        QString Texto;
        bool Cortado;
    } casos[] = {
        { "exactly the limit", QString(32767, u'a'), false },
        { "one past it", QString(32768, u'b'), true },
        { "40,000 characters", QString(40000, u'c'), true },
        { "a pair of units where the cut falls",
            QString(32766 - TPlanilha::MarcaDeCorte.size(), u'd') + emoji.repeated(10), true },
    };
    for (const bool emOrdem : { false, true })
        for (const auto &caso : casos) {
            SCOPED_TRACE(std::string(caso.Nome) + (emOrdem ? ", rows in order" : ""));
            Avisos.clear();
            const QString arquivo = Arquivo(QStringLiteral("texto.xlsx"));
            TPlanilha planilha(arquivo, QStringLiteral("Notas"), emOrdem);
            planilha.Escrever(0, 0, { QStringLiteral("ID") });
            planilha.Escrever(0, 1, { QStringLiteral("Texto") });
            planilha.Escrever(1, 0, { QStringLiteral("1"), true, 1 });
            planilha.Escrever(1, 1, { caso.Texto });
            planilha.Fechar();

            const QString celula = Abas(arquivo).value(QStringLiteral("Notas")).value(QStringLiteral("B2"));
            if (!caso.Cortado) {
                EXPECT_EQ(celula, caso.Texto);
                EXPECT_TRUE(Avisos.isEmpty()) << Avisos.join(u'|').toStdString();
                continue;
            }
            ASSERT_TRUE(celula.endsWith(TPlanilha::MarcaDeCorte)) << celula.right(40).toStdString();
            EXPECT_LE(celula.toUcs4().size(), 32767);
            EXPECT_TRUE(caso.Texto.startsWith(celula.chopped(TPlanilha::MarcaDeCorte.size())));
            EXPECT_FALSE(celula.chopped(TPlanilha::MarcaDeCorte.size()).back().isHighSurrogate());
            ASSERT_EQ(Avisos.size(), 1);
            EXPECT_EQ(Avisos[0], planilha.Aviso());
            EXPECT_TRUE(Avisos[0].contains(QStringLiteral("1 texto passou de 32.767 caracteres")))
                << Avisos[0].toStdString();
            EXPECT_TRUE(Avisos[0].contains(QStringLiteral("(célula B2)"))) << Avisos[0].toStdString();
        }
}

TEST_F(Planilha, RowsPastTheSheetsLastContinueOnFurtherSheetsUnderTheTitles)
{
    TPlanilha::InstalarLimites({ .Linhas = 4 });
    for (const bool emOrdem : { false, true }) {
        SCOPED_TRACE(emOrdem ? "rows in order" : "sheet kept whole");
        Avisos.clear();
        const QString arquivo = Arquivo(QStringLiteral("linhas.xlsx"));
        TPlanilha planilha(arquivo, QStringLiteral("Clientes"), emOrdem);
        planilha.Escrever(0, 0, { QStringLiteral("Código") });
        planilha.Escrever(0, 1, { QStringLiteral("Nome") });
        for (int linha = 1; linha <= 10; ++linha) {
            planilha.Escrever(linha, 0, { QString::number(linha), true, double(linha) });
            planilha.Escrever(linha, 1, { QStringLiteral("Cliente %1").arg(linha) });
        }
        planilha.Fechar();

        const auto abas = Abas(arquivo);
        EXPECT_EQ(abas.keys(),
            QStringList({ QStringLiteral("Clientes"), QStringLiteral("Clientes (2)"),
                QStringLiteral("Clientes (3)"), QStringLiteral("Clientes (4)") }));
        QStringList nomes;
        for (const auto &celulas : abas) {
            EXPECT_EQ(celulas.value(QStringLiteral("A1")), QStringLiteral("Código"));
            EXPECT_EQ(celulas.value(QStringLiteral("B1")), QStringLiteral("Nome"));
            for (auto celula = celulas.begin(); celula != celulas.end(); ++celula)
                if (celula.key().startsWith(u'B') && celula.key() != u"B1")
                    nomes << celula.value();
        }
        QStringList esperados;
        for (int linha = 1; linha <= 10; ++linha)
            esperados << QStringLiteral("Cliente %1").arg(linha);
        EXPECT_EQ(nomes, esperados) << "every row once, in order";
        EXPECT_EQ(
            abas.value(QStringLiteral("Clientes (4)")).value(QStringLiteral("A2")), QStringLiteral("10"));
        ASSERT_EQ(Avisos.size(), 1);
        EXPECT_TRUE(Avisos[0].contains(
            QStringLiteral("A aba \"Clientes\" passou de 4 linhas, o máximo de uma aba: as linhas seguintes "
                           "continuam nas abas "
                           "\"Clientes (2)\", \"Clientes (3)\", \"Clientes (4)\", sob os mesmos títulos.")))
            << Avisos[0].toStdString();
    }
}

TEST_F(Planilha, ACellPastTheLastColumnIsRefusedNamingTheFile)
{
    const QString arquivo = Arquivo(QStringLiteral("colunas.xlsx"));
    TPlanilha planilha(arquivo, QStringLiteral("X"));
    try {
        planilha.Escrever(0, 16384, { QStringLiteral("demais") });
        FAIL() << "a column past the last was taken";
    } catch (const EFCreateError &erro) {
        EXPECT_TRUE(erro.Message().contains(arquivo)) << erro.Message().toStdString();
        EXPECT_TRUE(erro.Message().contains(QStringLiteral("16.384"))) << erro.Message().toStdString();
    }
}
