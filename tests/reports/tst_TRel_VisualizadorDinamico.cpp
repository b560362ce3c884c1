// The runner operations of stored layouts on the embedded database: the text file in the
// private temporary folder, files named by caption and time, the database of a caller's
// transaction, explicit connections used only when complete, the modal dynamic viewer and
// blocks that may not write.

#include "tst_RelatorioDinamicoTeste.h"

#include "../support/TRespostasModais.h"
#include "../support/TestDatabase.h"

#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"
#include "data/fb/EFbError.h"
#include "reportengine/TExportarRelFormatos.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/TRelatorioDinamicoController.h"
#include "reports/TfRel_VisualizadorDinamico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

constexpr int kLayout = 910;
const QString kEntre = SqlLinhas(10) + QStringLiteral(" where A between :DE and :ATE");

class TRel_VisualizadorDinamicoTest : public TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        GravarLayout(kLayout, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    }
    static QString Ler(const QString &pArquivo)
    {
        QFile arquivo(pArquivo);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }
};

TEST_F(TRel_VisualizadorDinamicoTest, TheTextFileGoesIntoThePrivateTemporaryFolderUnderAPlainName)
{
    const QString arquivo = TRel_VisualizadorDinamico::GerarTXT(kLayout, { 4, 6 }, u"saida.txt"_qs);
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir::cleanPath(TPN_Sistema::GetTempDir()));
    const QStringList linhas = Ler(arquivo).split(u'\n', Qt::SkipEmptyParts);
    QStringList numeros;
    for (const QString &linha : linhas)
        numeros << linha.trimmed();
    EXPECT_EQ(numeros, (QStringList { u"4"_qs, u"5"_qs, u"6"_qs }));
    QFile::remove(arquivo);
    for (const QString &nome :
        { u"../fora.txt"_qs, u"sub/saida.txt"_qs, u"..\\fora.txt"_qs, u".."_qs, u" "_qs })
        EXPECT_THROW(TRel_VisualizadorDinamico::GerarTXT(kLayout, { 1, 2 }, nome), TExceptionValidacao)
            << nome.toStdString();
}

TEST_F(TRel_VisualizadorDinamicoTest, AFileIsNamedByCaptionTimeAndFormatOrByTheNameGiven)
{
    QTemporaryDir pasta;
    const struct {
        QString Pasta;
        QString Nome;
        TExportarRel Formato;
        QString Padrao;
    } casos[] = {
        { QString(), QString(), TExportarRel::ExpRel_RTF, u"^Vendas do Mes\\d{12}\\.RTF$"_qs },
        { pasta.path(), QString(), TExportarRel::ExpRel_Pdf, u"^Vendas do Mes\\d{12}\\.pdf$"_qs },
        { pasta.path() + u'/', u"fixo.pdf"_qs, TExportarRel::ExpRel_Pdf, u"^fixo\\.pdf$"_qs },
    };
    for (const auto &caso : casos) {
        const QString arquivo = TRel_VisualizadorDinamico::SetReportFile(
            kLayout, { 1, 3 }, u"Vendas do Mês"_qs, caso.Pasta, caso.Formato, nullptr, caso.Nome);
        const QFileInfo info(arquivo);
        EXPECT_TRUE(info.exists()) << arquivo.toStdString();
        EXPECT_EQ(info.absolutePath(),
            QDir::cleanPath(caso.Pasta.isEmpty() ? TPN_Sistema::GetTempDir() : caso.Pasta));
        EXPECT_TRUE(QRegularExpression(caso.Padrao).match(info.fileName()).hasMatch())
            << arquivo.toStdString();
        QFile::remove(arquivo);
    }
}

// The layout and its data both come from the database of the caller's transaction, and the
// caller's statements run in the controller's transaction before the report reads.
TEST_F(TRel_VisualizadorDinamicoTest, ACallersTransactionNamesTheDatabaseOfLayoutAndData)
{
    const QString outra = TestDatabase::NewDatabase();
    TAbsDataBase base(nullptr);
    ASSERT_TRUE(ConectarTeste(base, outra));
    base.ExecuteSQL(nullptr, u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, LAYOUT) values (?, ?, ?)"_qs,
        { Variant(kLayout), Variant(u"OUTRA"_qs),
            Variant(
                LayoutListagem({ { u"select NOME A from SYS_USUARIO where ID = :ID"_qs, { u"ID"_qs } } })) });
    base.ExecuteSQL(nullptr, u"insert into SYS_USUARIO (ID, NOME) values (1, 'DA OUTRA BASE')"_qs, {});
    std::unique_ptr<TAbsTransaction> transacao(base.GetNewAbsTransactionReadOnly());
    QString conexaoDoCallback;
    const QString arquivo = TRel_VisualizadorDinamico::SetReportFile(kLayout, { 1 }, u"Outra"_qs, QString(),
        TExportarRel::ExpRel_Text, transacao.get(), u"outra.txt"_qs, [&](TAbsTransaction &pTransacao) {
            conexaoDoCallback = pTransacao.AbsDataBase()->UltimaConexao().Alias;
        });
    EXPECT_TRUE(Ler(arquivo).contains(u"DA OUTRA BASE"_qs)) << Ler(arquivo).toStdString();
    EXPECT_EQ(conexaoDoCallback, base.UltimaConexao().Alias);
    QFile::remove(arquivo);
    base.Desconectar(true);
}

TEST_F(TRel_VisualizadorDinamicoTest, AnExplicitConnectionCountsOnlyWithAllFourTexts)
{
    const struct {
        TConexaoTextos Textos;
        bool Completa;
    } casos[] = {
        { { u"127.0.0.1"_qs, u"/x.fdb"_qs, u"SYSDBA"_qs, u"senha"_qs }, true },
        { { QString(), u"/x.fdb"_qs, u"SYSDBA"_qs, u"senha"_qs }, false },
        { { u"127.0.0.1"_qs, u"  "_qs, u"SYSDBA"_qs, u"senha"_qs }, false },
        { { u"127.0.0.1"_qs, u"/x.fdb"_qs, QString(), u"senha"_qs }, false },
        { { u"127.0.0.1"_qs, u"/x.fdb"_qs, u"SYSDBA"_qs, QString() }, false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(caso.Textos.Completa(), caso.Completa) << caso.Textos.IP.toStdString();

    // Three texts of a database that does not exist: the default connection is used.
    TRelatorioDinamicoController parcial(
        nullptr, TConexaoTextos { QString(), u"/nao/existe.fdb"_qs, u"SYSDBA"_qs, u"x"_qs });
    parcial.CarregarLayout(kLayout);
    EXPECT_EQ(parcial.DataBase().UltimaConexao().Alias, TBaseDadosPadrao::BD()->UltimaConexao().Alias);

    const QString inexistente = QDir::temp().filePath(u"caldrix-nao-existe.fdb"_qs);
    try {
        TRelatorioDinamicoController completa(
            nullptr, TConexaoTextos { u"127.0.0.1/1"_qs, inexistente, u"SYSDBA"_qs, u"x"_qs });
        ADD_FAILURE() << "connected to a database that does not exist";
    } catch (const EFbError &E) {
        EXPECT_TRUE(E.Message().startsWith(u"Não foi possivel se conectar!\rOcorrendo o seguinte erro:\r"_qs))
            << E.Message().toStdString();
    }
}

// The dynamic viewer window, with the preview bar and the report name its files and messages
// take; its field-fed barcodes choose their type from the data.
TEST_F(TRel_VisualizadorDinamicoTest, TheModalPreviewIsTheDynamicViewerCaptionedAsGiven)
{
    GravarLayout(kLayout + 2, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }, true));
    TRespostasModais respostas;
    QString caption;
    QString nome;
    int linhas = -1;
    bool barra = false;
    bool codigoTipado = false;
    respostas.Adicionar([&](QWidget &pJanela) {
        caption = pJanela.windowTitle();
        if (auto *janela = qobject_cast<TfRel_VisualizadorDinamico *>(&pJanela)) {
            nome = janela->FRelatorioName;
            linhas = janela->ppViewer->Report()->DataPipeline()->DataSet()->RecordCount();
            barra
                = janela->pnlPreviewBar->isVisible() && janela->spbGeraArquivo && janela->Btn_EnviarViaEMail;
            auto *codigo = janela->ppViewer->Report()->findChild<TRptBarcode *>(u"ppDBBarCode1"_qs);
            codigoTipado = codigo && codigo->OnPrint;
        }
        pJanela.close();
    });
    bool chamado = false;
    TRel_VisualizadorDinamico::SetReportFormShowModal(kLayout + 2, { u"ATE"_qs, u"DE"_qs }, { 5, 2 },
        u"Vendas"_qs, [&chamado](TAbsTransaction &) { chamado = true; });
    EXPECT_EQ(caption, u"Vendas"_qs);
    EXPECT_EQ(nome, u"Vendas"_qs);
    EXPECT_EQ(linhas, 4);
    EXPECT_TRUE(barra);
    EXPECT_TRUE(codigoTipado);
    EXPECT_TRUE(chamado);
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(TRel_VisualizadorDinamicoTest, ARunnersBlockMayNotWriteAndAMissingLayoutIsRefused)
{
    const QString bloco
        = u"/*<executar_antes>update SYS_USUARIO set NOME = 'ALTERADO' where ID = ID</executar_antes>*/ "_qs;
    GravarLayout(kLayout + 1, LayoutListagem({ { bloco + SqlLinhas(2), { u"ID"_qs } } }));
    Executar(u"insert into SYS_USUARIO (ID, NOME) values (77, 'ORIGINAL')"_qs);
    EXPECT_THROW(TRel_VisualizadorDinamico::GerarTXT(kLayout + 1, { 77 }, u"bloco.txt"_qs), EFbError);
    EXPECT_EQ(Valor(u"select NOME from SYS_USUARIO where ID = 77"_qs).AsString(), u"ORIGINAL"_qs);
    EXPECT_THROW(
        TRel_VisualizadorDinamico::SetReportPrinterNormal(777, {}, QString(), u"x"_qs), TExceptionValidacao);
}

} // namespace
