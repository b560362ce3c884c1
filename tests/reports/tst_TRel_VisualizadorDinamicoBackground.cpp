// The background runner of stored layouts on the embedded database, offscreen: binding by name
// and by position, the executar_antes blocks run read-only with their values bound, missing and
// former-platform layouts, the layout's parameter order, the barcode rule, the alert of slow
// runs, the connection messages and the preview tabs a person opens, prints and saves from.

#include "tst_RelatorioDinamicoTeste.h"

#include "../support/TRespostasModais.h"

#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"
#include "data/TDbSchema.h"
#include "data/fb/EFbError.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptLayoutCheck.h"
#include "reportengine/TRptViewer.h"
#include "reports/TRelDinamicoExecucao.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"
#include "reports/TfRel_VisualizadorDinamicoBackground.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ibase.h>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

constexpr int kLayout = 900;

// The numbers 1 to 10 between the two values.
const QString kEntre = SqlLinhas(10) + QStringLiteral(" where A between :DE and :ATE");
// What a block left for the data view in the transaction they share.
const QString kContexto
    = QStringLiteral("select rdb$get_context('USER_TRANSACTION', 'V') A from RDB$DATABASE");

class TRel_VisualizadorDinamicoBackgroundTest : public TRelatorioTeste {
protected:
    void TearDown() override
    {
        TDialogoArquivo::Instalar({});
        TDialogoImpressora::Instalar({});
        TRelatorioTeste::TearDown();
    }

    static TfRel_VisualizadorDinamicoBackground *Rodar(int pId, const QStringList &pNomes,
        const QVariantList &pValores, const QString &pCaption = u"Teste"_qs)
    {
        TRel_VisualizadorDinamicoBackground::SetReportForm(pId, pNomes, pValores, pCaption);
        auto *janela = qobject_cast<TfRel_VisualizadorDinamicoBackground *>(Ultima());
        EXPECT_TRUE(janela && Concluida(janela));
        return janela;
    }
    static QString Texto(TfRel_VisualizadorDinamicoBackground *pJanela)
    {
        return pJanela->LabelEspera() && pJanela->LabelEspera()->isVisible() ? pJanela->LabelEspera()->text()
                                                                             : QString();
    }
    // The values of field A the shown report read.
    static QStringList Lidos(TfRel_VisualizadorDinamicoBackground *pJanela)
    {
        QStringList lidos;
        TDataSet *dados = pJanela->Execucao()->Report().DataPipeline()->DataSet();
        for (dados->First(); !dados->Eof(); dados->Next())
            lidos << dados->FieldByName(u"A"_qs).AsString();
        return lidos;
    }
};

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, ValuesGoByNameOrByPositionInTheLayoutsOrder)
{
    GravarLayout(kLayout, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    const struct {
        QStringList Nomes;
        QVariantList Valores;
        QStringList Esperados;
    } casos[] = {
        { { u"DE"_qs, u"ATE"_qs }, { 3, 5 }, { u"3"_qs, u"4"_qs, u"5"_qs } },
        { { u"ate"_qs, u"de"_qs }, { 5, 3 }, { u"3"_qs, u"4"_qs, u"5"_qs } },
        { {}, { 7, 8 }, { u"7"_qs, u"8"_qs } },
        { { u"ATE"_qs, u"DE"_qs, u"NAO_USADO"_qs }, { 2, 1, 99 }, { u"1"_qs, u"2"_qs } },
    };
    for (const auto &caso : casos) {
        TfRel_VisualizadorDinamicoBackground *janela = Rodar(kLayout, caso.Nomes, caso.Valores);
        ASSERT_TRUE(janela);
        EXPECT_EQ(Lidos(janela), caso.Esperados) << caso.Nomes.join(u',').toStdString();
        EXPECT_TRUE(janela->pnlPreviewBar->isVisible());
        EXPECT_GT(janela->ppViewer->PageCount(), 0);
        Fechar(janela);
    }
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, AMissingOrFormerPlatformLayoutEndsInTheWindowWhichCanClose)
{
    const QByteArray antigo = QByteArray("TPF0\x0bTppReport\x06Report", 20);
    GravarLayout(kLayout, antigo);
    GravarLayout(kLayout + 1, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    const struct {
        int Id;
        QVariantList Valores;
        QString Texto;
    } casos[] = {
        { 12345, {}, u"Layout não encontrado"_qs },
        { kLayout, {},
            u"Este layout foi gravado pelo gerador de relatórios anterior e não pode ser aberto. Ele foi "
            u"mantido "
            "sem alteração; refaça-o no formato atual."_qs },
        { kLayout + 1, { 1, 2, 3 },
            u"Erro ao abrir relatório :Foram informados 3 valores para os 2 parâmetros do layout."_qs },
        { kLayout + 1, { 8, 3 },
            u"O relatório não retornou nenhuma informação com os filtros selecionados."_qs },
    };
    for (const auto &caso : casos) {
        TfRel_VisualizadorDinamicoBackground *janela = Rodar(caso.Id, {}, caso.Valores);
        ASSERT_TRUE(janela);
        EXPECT_EQ(Texto(janela), caso.Texto);
        EXPECT_FALSE(janela->pnlPreviewBar->isVisible());
        EXPECT_EQ(janela->pnlStatusBar->text(), u"Concluído em Segundo Plano"_qs);
        Fechar(janela);
    }
    EXPECT_EQ(Valor(u"select LAYOUT from SYS_RELATORIO_ITEM where ID = 900"_qs).Value().toByteArray(), antigo)
        << "the former platform's bytes stay as they were";
}

// COD and CODBARRAS are two parameters, each bound where it stands as a whole word; a qualified
// column or a word inside a literal is no parameter. The quote of the value reaches the block as
// typed, and the block's own letter case survives.
TEST_F(TRel_VisualizadorDinamicoBackgroundTest, BlocksGetTheirValuesBoundWholeWordsOnly)
{
    const QString bloco
        = u"/*<executar_antes>execute block (a varchar(60) = COD, b varchar(60) = :codbarras) as "
          "begin rdb$set_context('USER_TRANSACTION', 'V', :a || '|' || :b || '|COD'); "
          "end</executar_antes>*/ "_qs;
    GravarLayout(kLayout, LayoutListagem({ { bloco + kContexto, { u"COD"_qs, u"CODBARRAS"_qs } } }));
    TfRel_VisualizadorDinamicoBackground *janela
        = Rodar(kLayout, { u"CODBARRAS"_qs, u"COD"_qs }, { u"789"_qs, u"O'Brien'; --"_qs });
    ASSERT_TRUE(janela);
    EXPECT_EQ(Lidos(janela), QStringList { u"O'Brien'; --|789|COD"_qs });
    Fechar(janela);

    GravarLayout(kLayout + 1, LayoutListagem({ { kContexto, { u"COD"_qs } } }));
    std::unique_ptr<TRelDinamicoExecucao> execucao
        = TRelDinamicoExecucao::Carregar(*TBaseDadosPadrao::BD(), kLayout + 1);
    execucao->Vincular({ u"COD"_qs }, { 12 });
    const TRelDinamicoExecucao::TBlocoVinculado vinculado
        = execucao->VincularBloco(u"Update T set T.COD = cod, X = 'COD' /* COD */ where CODIGO = :Cod"_qs);
    EXPECT_EQ(vinculado.Sql, u"Update T set T.COD = ?, X = 'COD' /* COD */ where CODIGO = ?"_qs);
    ASSERT_EQ(vinculado.Valores.size(), 2);
    EXPECT_EQ(vinculado.Valores.at(0).AsInteger(), 12);
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, ABlockThatWritesFailsAndWritesNothing)
{
    const QString bloco
        = u"/*<executar_antes>update SYS_USUARIO set NOME = 'ALTERADO' where ID = CODIGO</executar_antes>*/ "_qs;
    GravarLayout(kLayout, LayoutListagem({ { bloco + SqlLinhas(2), { u"CODIGO"_qs } } }));
    Executar(u"insert into SYS_USUARIO (ID, NOME) values (77, 'ORIGINAL')"_qs);
    TfRel_VisualizadorDinamicoBackground *janela = Rodar(kLayout, { u"CODIGO"_qs }, { 77 });
    ASSERT_TRUE(janela);
    EXPECT_TRUE(Texto(janela).startsWith(u"Erro ao abrir relatório :"_qs)) << Texto(janela).toStdString();
    EXPECT_TRUE(Texto(janela).contains(u"read-only"_qs, Qt::CaseInsensitive)) << Texto(janela).toStdString();
    EXPECT_EQ(Valor(u"select NOME from SYS_USUARIO where ID = 77"_qs).AsString(), u"ORIGINAL"_qs);
    Fechar(janela);
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, GetParamsListsEachParameterOnceInTheLayoutsOrder)
{
    GravarLayout(kLayout,
        LayoutListagem({ { SqlLinhas(1) + u" where :B = :B and :A = :A"_qs, { u"B"_qs, u"A"_qs } },
            { SqlLinhas(1) + u" where :a = :C"_qs, { u"a"_qs, u"C"_qs } } }));
    const QStringList esperados { u"B"_qs, u"A"_qs, u"C"_qs };
    EXPECT_EQ(TRel_VisualizadorDinamicoBackground::GetParams(kLayout), esperados);
    EXPECT_EQ(TRel_VisualizadorDinamico::GetParams(kLayout), esperados);
    EXPECT_THROW(TRel_VisualizadorDinamico::GetParams(kLayout + 1), TExceptionValidacao);
}

TEST(TRel_VisualizadorDinamicoBackgroundCodigo, TheBarcodeTypeFollowsTheData)
{
    const QString ean = TPN_Geral::GerarEan13(u"789100010010"_qs);
    ASSERT_EQ(ean.size(), 13);
    QString eanErrado = ean;
    eanErrado[12] = QChar(u'0' + (ean.at(12).digitValue() + 1) % 10);
    const struct {
        QString Dados;
        TRptBarcodeType Tipo;
    } casos[] = {
        { ean, TRptBarcodeType::EAN13 },
        { eanErrado, TRptBarcodeType::Code128 },
        { u"12345"_qs, TRptBarcodeType::Code39 },
        { QString(), TRptBarcodeType::Code39 },
        { u"123456"_qs, TRptBarcodeType::Code128 },
        { u"ABC-DEF-1"_qs, TRptBarcodeType::Code128 },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TRel_VisualizadorDinamicoBackground::TipoCodigoBarras(caso.Dados), caso.Tipo)
            << caso.Dados.toStdString();
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, ABarcodeOverAFieldTakesTheTypeOfEachRowsData)
{
    GravarLayout(kLayout,
        LayoutListagem(
            { { u"select cast(:CODIGO as varchar(20)) A from RDB$DATABASE"_qs, { u"CODIGO"_qs } } }, true));
    const struct {
        QString Codigo;
        TRptBarcodeType Tipo;
    } casos[] = {
        { u"123"_qs, TRptBarcodeType::Code39 },
        { u"1234567"_qs, TRptBarcodeType::Code128 },
        { TPN_Geral::GerarEan13(u"789100010010"_qs), TRptBarcodeType::EAN13 },
    };
    for (const auto &caso : casos) {
        TfRel_VisualizadorDinamicoBackground *janela = Rodar(kLayout, {}, { caso.Codigo });
        ASSERT_TRUE(janela);
        auto *codigo = janela->Execucao()->Report().findChild<TRptBarcode *>(u"ppDBBarCode1"_qs);
        ASSERT_TRUE(codigo);
        EXPECT_EQ(codigo->Type, caso.Tipo) << caso.Codigo.toStdString();
        Fechar(janela);
    }
}

// A listing of many rows shows a draft of its first page over the rows read so far, with the
// rows the report's own page 1 shows; few rows, a second view, or a hook to run before the
// generation (it may change the pages) show none.
TEST_F(TRel_VisualizadorDinamicoBackgroundTest, ManyRowsShowADraftOfThePageWhileTheRestLoads)
{
    const struct {
        int Linhas;
        bool DuasVisoes;
        bool ComGancho;
        bool Rascunho;
    } casos[] = {
        { 1000, false, false, true },
        { 400, false, false, false },
        { 1000, true, false, false },
        { 1000, false, true, false },
    };
    int id = kLayout;
    for (const auto &caso : casos) {
        std::vector<TVisaoTeste> visoes { { SqlLinhas(caso.Linhas), {} } };
        if (caso.DuasVisoes)
            visoes.push_back({ SqlLinhas(2), {} });
        GravarLayout(++id, LayoutListagem(visoes));
        int ganchos = 0;
        std::function<void()> gancho;
        if (caso.ComGancho)
            gancho = [&ganchos] { ++ganchos; };
        TRel_VisualizadorDinamicoBackground::SetReportForm(id, {}, {}, u"Muitas linhas"_qs, gancho);
        auto *janela = qobject_cast<TfRel_VisualizadorDinamicoBackground *>(Ultima());
        ASSERT_TRUE(janela);
        bool rascunho = false;
        QStringList linhasDoRascunho;
        QObject::connect(&janela->Execucao()->Report(), &TRptReport::PageCountChanged, janela,
            [&rascunho, &linhasDoRascunho, janela] {
                if (rascunho || !janela->ppViewer->ShowsDraft())
                    return;
                rascunho = true;
                linhasDoRascunho = janela->ppViewer->Pages().Page(0)->TextsOf(u"ppDBText1"_qs);
            });
        ASSERT_TRUE(Concluida(janela)) << caso.Linhas;
        EXPECT_EQ(rascunho, caso.Rascunho) << caso.Linhas << " " << caso.DuasVisoes << " " << caso.ComGancho;
        EXPECT_EQ(ganchos, caso.ComGancho ? 1 : 0);
        const TRptPageCache &final = janela->ppViewer->Pages();
        ASSERT_GT(final.Count(), 0);
        if (caso.Rascunho)
            EXPECT_EQ(linhasDoRascunho, final.Page(0)->TextsOf(u"ppDBText1"_qs));
        Fechar(janela);
    }
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, OnlyAShownReportLongerThanThreeMinutesRaisesItsAlert)
{
    TOtr_GlobalAlert::getInstance().RegistroId();
    GravarLayout(kLayout, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    GravarLayout(kLayout + 1, LayoutListagem({ { u"select A from TABELA_QUE_NAO_EXISTE"_qs, {} } }));
    TDateTime agora = Rtl::Now();
    TRel_Visualisador::InstalarRelogio([&agora] { return agora; });
    const auto alertas = [this] { return Contar(u"select count(*) from ALERTA where TIPO = 30"_qs); };
    const struct {
        int Id;
        QVariantList Valores;
        double Minutos;
        int Alertas;
    } casos[] = {
        { kLayout, { 1, 2 }, 2, 0 },
        { kLayout, { 5, 1 }, 4, 0 },
        { kLayout + 1, {}, 4, 0 },
        { 4321, {}, 4, 0 },
        { kLayout, { 1, 2 }, 4, 1 },
    };
    for (const auto &caso : casos) {
        TRel_VisualizadorDinamicoBackground::SetReportForm(caso.Id, {}, caso.Valores, u"Lento"_qs);
        auto *janela = qobject_cast<TfRel_VisualizadorDinamicoBackground *>(Ultima());
        ASSERT_TRUE(janela);
        agora += caso.Minutos / (24 * 60);
        ASSERT_TRUE(Concluida(janela));
        EXPECT_EQ(alertas(), caso.Alertas) << caso.Id << " " << caso.Minutos;
        Fechar(janela);
    }
    EXPECT_EQ(Valor(u"select ASSUNTO from ALERTA where TIPO = 30"_qs).AsString(), u"Relatório Concluído"_qs);
    EXPECT_EQ(Valor(u"select MENSAGEM from ALERTA where TIPO = 30"_qs).AsString(),
        u"Relatorio Relatório: Lento #1 gerado com sucesso!"_qs);
}

TEST(TRel_VisualizadorDinamicoBackgroundConexao, ALoginRefusedByItsCodeGetsTheWrongUserMessage)
{
    const EFbError login(
        u"Your user name and password are not defined. Ask your database administrator to set "
        "up a Firebird login."_qs,
        { isc_login });
    const EFbError outro(u"I/O error during \"open\" operation"_qs, { isc_io_error });
    const EFbError mesmoTextoOutroCodigo(
        u"Your user name and password are not defined. Ask your database administrator to set up a Firebird login"_qs,
        { isc_io_error });
    EXPECT_EQ(TRel_VisualizadorDinamicoBackground::ErroConexao(login).Message(),
        u"Não foi possível se conectar!\rUsuário ou senha do banco de dados inválida!"_qs);
    EXPECT_EQ(TRel_VisualizadorDinamicoBackground::ErroConexao(outro).Message(),
        u"Não foi possível se conectar!\rOcorrendo o seguinte erro:\rI/O error during \"open\" operation"_qs);
    EXPECT_TRUE(TRel_VisualizadorDinamicoBackground::ErroConexao(mesmoTextoOutroCodigo)
                    .Message()
                    .contains(u"Ocorrendo o seguinte erro:"_qs));
}

TEST_F(TRel_VisualizadorDinamicoBackgroundTest, AConnectionThatFailsReachesTheCallerAndNoWindowOpens)
{
    GravarLayout(kLayout, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    const TConexao boa = TBaseDadosPadrao::BD()->UltimaConexao();
    TConexao ruim = boa;
    ruim.Alias = QDir::temp().filePath(u"nao-existe-caldrix.fdb"_qs);
    TBaseDadosPadrao::BD()->SetConexaoPadrao(ruim);
    const int antes = int(Janelas().size());
    try {
        TRel_VisualizadorDinamicoBackground::SetReportForm(kLayout, {}, {}, u"Teste"_qs);
        ADD_FAILURE() << "the connection did not fail";
    } catch (const EFbError &E) {
        EXPECT_TRUE(E.Message().startsWith(u"Não foi possível se conectar!\rOcorrendo o seguinte erro:\r"_qs))
            << E.Message().toStdString();
    }
    TBaseDadosPadrao::BD()->SetConexaoPadrao(boa);
    EXPECT_EQ(Janelas().size(), antes);
}

// The filter screen's call as a person meets it: a first tab #1, a second run #2, printing and
// saving from the toolbar.
TEST_F(TRel_VisualizadorDinamicoBackgroundTest, TwoRunsGiveTabsOneAndTwoThatPrintAndSave)
{
    GravarLayout(kLayout, LayoutListagem({ { kEntre, { u"DE"_qs, u"ATE"_qs } } }));
    TfRel_VisualizadorDinamicoBackground *primeira
        = Rodar(kLayout, { u"DE"_qs, u"ATE"_qs }, { 1, 9 }, u"Vendas"_qs);
    TfRel_VisualizadorDinamicoBackground *segunda
        = Rodar(kLayout, { u"DE"_qs, u"ATE"_qs }, { 2, 3 }, u"Vendas"_qs);
    ASSERT_TRUE(primeira && segunda);
    EXPECT_EQ(primeira->Caption(), u"Relatório: Vendas #1"_qs);
    EXPECT_EQ(segunda->Caption(), u"Relatório: Vendas #2"_qs);
    EXPECT_EQ(segunda->FRelatorioName, u"Vendas"_qs);

    QStringList perguntas;
    TDialogoImpressora::Instalar([&perguntas](const QString &, QWidget *) -> std::optional<QString> {
        perguntas << u"impressora"_qs;
        return std::nullopt;
    });
    TRespostasModais respostas;
    respostas.Adicionar([&perguntas](QWidget &pJanela) {
        perguntas << u"impressão"_qs;
        pJanela.close();
    });
    QTest::mouseClick(segunda->spbPreviewPrint, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !perguntas.isEmpty() || !FDialogos.Dialogos.isEmpty(); }, 10000));
    EXPECT_TRUE(!perguntas.isEmpty()
        || FDialogos.Dialogos.join(u'\n').contains(u"impressora"_qs, Qt::CaseInsensitive))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    FDialogos.Dialogos.clear();

    QTemporaryDir pasta;
    TDialogoArquivo::Instalar([&pasta](const QString &, const QString &, const QString &, const QString &) {
        return pasta.filePath(u"vendas.pdf"_qs);
    });
    segunda->Cmb_Tipo->setCurrentIndex(int(TExportarRel::ExpRel_Pdf));
    QTest::mouseClick(segunda->spbGeraArquivo, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(pasta.filePath(u"vendas.pdf"_qs)));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace

namespace {

// The demonstration reports' layouts run with the arrays their filter screens hand over.
TEST_F(TRel_VisualizadorDinamicoBackgroundTest, TheDemonstrationLayoutsRunWithTheirFiltersArrays)
{
    Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL) values (1, 'CLIENTE DEMONSTRACAO')"_qs);
    auto anexo = TestDatabase::Connect(FPath);
    for (const QString &arquivo :
        { u"demo/022_relatorio_dinamico.sql"_qs, u"demo/081_layouts_relatorio_dinamico.sql"_qs })
        TDbSchema::ApplyFile(*anexo, QDir(TestDatabase::SchemaDir()).filePath(arquivo));
    Executar(u"insert into SYS_USUARIO (ID, NOME) values (77, 'DEMONSTRACAO')"_qs);
    const QDate hoje = QDate::currentDate();
    const struct {
        int Id;
        QStringList Nomes;
        QVariantList Valores;
        QString Texto; // empty: shown
    } casos[] = {
        { 4,
            { u"CIDADE"_qs, u"ATIVA_CIDADE"_qs, u"STATUS"_qs, u"ATIVA_STATUS"_qs, u"DATA_INICIAL"_qs,
                u"DATA_FINAL"_qs, u"ATIVA_DATA"_qs },
            { QString(), u"N"_qs, -1, u"N"_qs, hoje.addDays(-30), hoje, u"N"_qs }, QString() },
        { 4,
            { u"CIDADE"_qs, u"ATIVA_CIDADE"_qs, u"STATUS"_qs, u"ATIVA_STATUS"_qs, u"DATA_INICIAL"_qs,
                u"DATA_FINAL"_qs, u"ATIVA_DATA"_qs },
            { u"Cidade que não há"_qs, u"S"_qs, 1, u"S"_qs, hoje.addDays(-30), hoje, u"S"_qs },
            u"O relatório não retornou nenhuma informação com os filtros selecionados."_qs },
        { 5, { u"MES"_qs, u"ANO"_qs, u"ATIVA_MES_ANO"_qs, u"CODIGO"_qs, u"ATIVA_CODIGO"_qs },
            { 1, 2026, u"S"_qs, QVariant(), u"N"_qs },
            u"O relatório não retornou nenhuma informação com os filtros selecionados."_qs },
        { 6, { u"USUARIO"_qs, u"ATIVA_USUARIO"_qs }, { 77, u"S"_qs }, QString() },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TRel_VisualizadorDinamicoBackground::GetParams(caso.Id), caso.Nomes);
        TfRel_VisualizadorDinamicoBackground *janela = Rodar(caso.Id, caso.Nomes, caso.Valores);
        ASSERT_TRUE(janela);
        EXPECT_EQ(Texto(janela), caso.Texto) << caso.Id;
        EXPECT_EQ(janela->pnlPreviewBar->isVisible(), caso.Texto.isEmpty()) << caso.Id;
        Fechar(janela);
    }
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ITEM I join SYS_RELATORIO_PASTA P "
                    "on P.ID = I.FK_SYS_RELATORIO_PASTA and P.DESCRICAO = 'Relatório Dinamico' "
                    "where I.ID between 4 and 6 and I.LAYOUT is not null"_qs)
                  .AsInteger(),
        3);
}

// The top of the first text pNome printed on pPagina; -1 when it printed none.
double Topo(const TRptPage &pPagina, const QString &pNome)
{
    for (const TRptItem &item : pPagina.Items())
        if (const auto *texto = std::get_if<TRptTextItem>(&item); texto && texto->ObjectName == pNome)
            return texto->Rect.top();
    return -1;
}

// Every report the demonstration files opens with its filters switched off and shows rows on
// its first page under its title and column captions: none says its layout is corrupted or that
// it found nothing, and no value runs past its box.
TEST_F(TRel_VisualizadorDinamicoBackgroundTest, EveryDemonstrationReportShowsRowsWithItsFiltersOff)
{
    Executar(u"delete from SYS_USUARIO"_qs);
    Executar(u"set generator GEN_SYS_USUARIO to 10"_qs);
    {
        auto anexo = TestDatabase::Connect(FPath);
        TDbSchema::ApplyFolder(*anexo, QDir(TestDatabase::SchemaDir()).filePath(u"demo"_qs));
    }
    const QStringList relatorios
        = Valor(u"select list(R.FK_RELATORIO_ITEM || '=' || R.DESCRICAO, '|') from SYS_RELATORIO R"_qs)
              .AsString()
              .split(u'|');
    ASSERT_TRUE(relatorios.contains(u"8=Vendas por Vendedor"_qs)) << relatorios.join(u' ').toStdString();
    for (const QString &relatorio : relatorios) {
        SCOPED_TRACE(relatorio.toStdString());
        const int id = relatorio.section(u'=', 0, 0).toInt();
        const QStringList nomes = TRel_VisualizadorDinamicoBackground::GetParams(id);
        QVariantList valores;
        for (const QString &nome : nomes)
            valores << (nome.startsWith(u"ATIVA_"_qs) ? QVariant(u"N"_qs) : QVariant());
        TfRel_VisualizadorDinamicoBackground *janela
            = Rodar(id, nomes, valores, relatorio.section(u'=', 1));
        ASSERT_TRUE(janela);
        EXPECT_EQ(Texto(janela), QString());
        ASSERT_TRUE(janela->Execucao());
        const std::unique_ptr<TRptPageCache> paginas = Paginas(janela->Execucao()->Report());
        ASSERT_GE(paginas->Count(), 1);
        const TRptPage &primeira = *paginas->Page(0);
        EXPECT_FALSE(primeira.TextsOf(u"ppDBText1"_qs).isEmpty()) << "the first page has rows";
        const double titulo = Topo(primeira, u"ppLbl_Titulo"_qs);
        EXPECT_GE(titulo, 0);
        for (const TRptItem &item : primeira.Items())
            if (const auto *texto = std::get_if<TRptTextItem>(&item);
                texto && texto->ObjectName.startsWith(u"ppLbl_"_qs) && texto->ObjectName != u"ppLbl_Titulo"_qs)
                EXPECT_GT(texto->Rect.top(), titulo) << texto->ObjectName.toStdString() << " above the title";
        QStringList cortados;
        for (int i = 0; i < paginas->Count(); ++i)
            cortados << TRptLayoutCheck::Page(*paginas->Page(i));
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
        Fechar(janela);
    }
}

} // namespace
