// The layout records and the layout list on the embedded database, offscreen, used as a person
// would: the record's release texts and customer name, the kind box of document and billing
// kinds, the search (kind 17 never listed, the kind as the exact folder name, the name letter
// case aside) and the designer opened on the chosen layout with the box's kind.

#include "LayoutTelaTeste.h"

#include "core/Rtl_DateTime.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "widgets/TPNControles.h"
#include "reports/TCad_LayoutDinamico.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "reports/TfCad_LayoutDinamico.h"
#include "reports/TfRel_VisualizadorDinamico.h"
#include "reports/designer/TRelDesigner.h"
#include "shell/TfCfg_ConexaoLayoutDinamico.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Folders: 1 "ACME" with the kind folders 2 "Pedido de Venda", 3 "Orçamento", 4 "pedido de venda"
// and 5 "Outra Pasta". Layouts: 10 and 11 sales orders (10 of customer 500, stamped), 12 a quote,
// 13 a dynamic report's layout, 14 and 15 in the oddly named folders, 16 in no folder.
class LayoutsDinamicos : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql :
            {
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO BOA "
                "VISTA', 'S', 1)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (501, 'FORNECEDOR X', "
                "'N', 1)",
                "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'ACME', 0)",
                "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Pedido de Venda', 1)",
                "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (3, 'Orçamento', 1)",
                "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (4, 'pedido de venda', 1)",
                "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, 'Outra Pasta', 1)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE, "
                "MODIFICADO, STATUS, STATUS_ATU_CLIENTE) values (10, 2, 'VENDA BALCAO', 2, 500, 45000.5, 0, "
                "1)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
                "values (11, 2, 'Venda Externa', 2)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE) "
                "values (12, 3, 'ORCAMENTO', 6, 500)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE) "
                "values (13, 2, 'VENDAS DO DIA', 17, 500)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
                "values (14, 4, 'MINUSCULA', 2)",
                "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
                "values (15, 5, 'SOLTO', 2)",
                "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, FK_CLIENTE) values (16, 'SEM PASTA', "
                "2, 500)",
                "set generator GEN_SYS_RELATORIO_ITEM to 100",
                // The stamps as an older build left them, which the database's stamp of every write
                // would replace.
                "execute block as declare x integer; begin "
                "x = rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', '1'); "
                "update SYS_RELATORIO_ITEM set MODIFICADO = iif(ID = 10, 45000.5, null); end",
            })
            Executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    TfCad_LayoutDinamico &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfCad_LayoutDinamico>();
        return *FTela;
    }
    // Chooses a kind of the box with the arrow keys, or types over its text (empty for none),
    // and leaves the box.
    void Modelo(const QString &pTexto)
    {
        TPNComboBox *box = Tela().CmbBox_Modelo;
        if (box->findText(pTexto) < 0) {
            Preencher(box->lineEdit(), pTexto);
            return;
        }
        Escolher(box, pTexto);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QString Celula(int pLinha, int pColuna) { return TelaTeste::Celula(Tela().Grd_Layouts, pLinha, pColuna); }
    QStringList Codigos()
    {
        QStringList codigos;
        for (int linha = 0; linha < Linhas(Tela().Grd_Layouts); ++linha)
            codigos << Celula(linha, 0);
        return codigos;
    }
    // Searches, waits until the grid shows the pLinhas rows expected, and answers their codes.
    QStringList Pesquisar(int pLinhas)
    {
        Clicar(Tela().Btn_Pesquisar);
        EXPECT_TRUE(MostraLinhas(Tela().Grd_Layouts, pLinhas)) << Linhas(Tela().Grd_Layouts);
        return Codigos();
    }

    std::unique_ptr<TfCad_LayoutDinamico> FTela;
};

TEST_F(LayoutsDinamicos, TheRecordShowsItsTextsAndTakesTheReleaseTextBack)
{
    std::unique_ptr<TCad_LayoutDinamico> layout(TBaseSistema::Create<TCad_LayoutDinamico>(nullptr));
    layout->LoadFromDB({ Variant(10) });
    EXPECT_EQ(layout->Campo(u"LKP_CLIENTE"_s)->AsString(), u"MERCADO BOA VISTA"_s);
    EXPECT_EQ(layout->Campo(u"STATUS"_s)->Text(), u"Em Teste"_s);
    EXPECT_EQ(layout->Campo(u"STATUS_ATU_CLIENTE"_s)->Text(), u"Necessita de Atualização"_s);
    layout->Editar();
    TField &status = *layout->Campo(u"STATUS"_s);
    status.SetText(u"Liberado"_s);
    EXPECT_EQ(status.AsInteger(), 1);
    status.SetText(u"Aprovado"_s);
    EXPECT_EQ(status.AsInteger(), 1) << "a text that matches neither changes nothing";
    status.SetText(QString());
    EXPECT_TRUE(status.IsNull());
    status.SetText(u"Liberado"_s);
    layout->Gravar();
    layout->SendToDB();
    EXPECT_EQ(Valor(u"select STATUS from SYS_RELATORIO_ITEM where ID = 10"_s).AsInteger(), 1);

    layout->Incluir();
    EXPECT_EQ(layout->Campo(u"STATUS"_s)->AsInteger(), 0);
    layout->Campo(u"DESCRICAO"_s)->SetAsString(u"NOVO"_s);
    layout->Campo(u"FK_CLIENTE"_s)->SetAsInteger(500);
    EXPECT_EQ(layout->Campo(u"LKP_CLIENTE"_s)->AsString(), u"MERCADO BOA VISTA"_s);
    layout->Gravar();
    layout->SendToDB();
    EXPECT_EQ(Valor(u"select DESCRICAO || '|' || STATUS from SYS_RELATORIO_ITEM where ID = 101"_s).AsString(),
        u"NOVO|0"_s);
}

TEST_F(LayoutsDinamicos, TheKindBoxListsTheThirtyDocumentAndBillingKinds)
{
    const TPNComboBox *box = Tela().CmbBox_Modelo;
    ASSERT_EQ(box->count(), 30);
    for (const QString &texto : { u"Pedido de Venda"_s, u"Boleto"_s, u"Devolução de Venda"_s,
             u"Fatura Mensalidade"_s, u"Cobrança Eletrônica"_s, u"Lista de Casamento"_s })
        EXPECT_GE(box->findText(texto), 0) << texto.toStdString();
    for (const QString &texto : { u"Todos"_s, u"Relatório Dinamico"_s, u"Impressão de Cozinha"_s })
        EXPECT_EQ(box->findText(texto), -1) << texto.toStdString();
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(TextoModelo(Tela().Modelo()), box->itemText(0));
}

TEST_F(LayoutsDinamicos, TheKindIsTheExactFolderNameAndDynamicReportLayoutsNeverShow)
{
    Modelo(u"Pedido de Venda"_s);
    EXPECT_EQ(Pesquisar(2), (QStringList { u"10"_s, u"11"_s }));
    QStringList titulos;
    for (int coluna = 0; coluna < 4; ++coluna)
        titulos << Titulo(Tela().Grd_Layouts, coluna);
    EXPECT_EQ(titulos, (QStringList { u"Código"_s, u"Descrição"_s, u"Cliente"_s, u"Data Alteração"_s }));
    EXPECT_EQ(Celula(0, 3), Rtl::DateTimeToStr(45000.5));
    EXPECT_TRUE(Celula(1, 3).isEmpty()) << "a layout never stamped shows no date";
    EXPECT_EQ(Celula(0, 2), u"MERCADO BOA VISTA"_s);

    Modelo(QString());
    EXPECT_EQ(Pesquisar(6), (QStringList { u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"15"_s, u"16"_s }));
    // A typed text that names no kind still searches its folder, and keeps the kind chosen before.
    Modelo(u"Outra Pasta"_s);
    EXPECT_EQ(Pesquisar(1), (QStringList { u"15"_s }));
    EXPECT_EQ(Tela().Modelo(), TRelatorioDinamicoModelo::TRDinTp_Pedido_PedVenda);
}

TEST_F(LayoutsDinamicos, CodeCustomerAndNameFilterEachSearchAgain)
{
    Modelo(QString());
    Preencher(Tela().Ed_Descricao, u"venda"_s);
    EXPECT_EQ(Tela().Ed_Descricao->text(), u"VENDA"_s);
    EXPECT_EQ(Pesquisar(2), (QStringList { u"10"_s, u"11"_s }));
    EXPECT_EQ(Pesquisar(2), (QStringList { u"10"_s, u"11"_s })) << "the edits set the filters again";

    Preencher(Tela().BtnEd_Cliente, u"501"_s);
    EXPECT_TRUE(Tela().BtnEd_Cliente->text().isEmpty()) << "a party that is no customer is refused";
    Preencher(Tela().BtnEd_Cliente, u"500"_s);
    EXPECT_EQ(Tela().Lbl_LkpCliente->text(), u"MERCADO BOA VISTA"_s);
    EXPECT_EQ(Pesquisar(1), (QStringList { u"10"_s }));

    QTest::keyClick(Tela().Grd_Layouts, Qt::Key_F4);
    EXPECT_TRUE(Tela().BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(Tela().Lbl_LkpCliente->text().isEmpty());
    EXPECT_TRUE(Tela().Ed_Descricao->text().isEmpty());
    EXPECT_EQ(Linhas(Tela().Grd_Layouts), 0);

    Preencher(Tela().Ed_Codigo, u"12"_s);
    EXPECT_EQ(Pesquisar(1), (QStringList { u"12"_s }));
    Preencher(Tela().Ed_Codigo, u"12A"_s);
    Clicar(Tela().Btn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"'12A' não é um código válido!"_s)) << Dialogos.join(u'\n').toStdString();
}

// Searched under its own kind, edited under the box's: the designer's saves take "Orçamento".
TEST_F(LayoutsDinamicos, EditingOpensTheDesignerWithTheKindOfTheBox)
{
    Modelo(u"Pedido de Venda"_s);
    Pesquisar(2);
    Modelo(u"Orçamento"_s);
    QString aberto;
    TRelatorioDinamicoModelo modelo = TRelatorioDinamicoModelo::TRDinTp_Todos;
    int cliente = 0;
    FModais.Adicionar([](QWidget &pJanela) {
        ASSERT_NE(qobject_cast<TfCfg_ConexaoLayoutDinamico *>(&pJanela), nullptr);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    FModais.Adicionar([&](QWidget &pJanela) {
        auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
        aberto = designer.Item().DESCRICAO;
        for (TPNForm *form : TPNForm::Forms())
            if (auto *host = qobject_cast<TfRel_VisualizadorDinamico *>(form)) {
                modelo = host->Modelo();
                cliente = host->Cliente();
            }
        QTest::keyClick(&designer, Qt::Key_Escape);
    });
    DuploClique(Tela().Grd_Layouts, 0);
    EXPECT_EQ(aberto, u"VENDA BALCAO"_s);
    EXPECT_EQ(modelo, TRelatorioDinamicoModelo::TRDinTp_Pedido_Orcamento);
    EXPECT_EQ(cliente, 500);
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_EQ(Linhas(Tela().Grd_Layouts), 0) << "the list is closed after editing";
}

TEST_F(LayoutsDinamicos, ALayoutWithoutCustomerAsksForOneAndNoneChosenOpensNothing)
{
    Modelo(u"Pedido de Venda"_s);
    Pesquisar(2);
    FModais.Adicionar([](QWidget &pJanela) { pJanela.close(); });
    ClicarLinha(Tela().Grd_Layouts, 1);
    Clicar(Tela().Btn_Editar);
    EXPECT_TRUE(Mostrou(u"É necessário preencher o ID do cliente do Layout!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(FModais.Inesperados, 0) << "neither connection dialog nor designer opened";
    EXPECT_EQ(Linhas(Tela().Grd_Layouts), 2) << "the list stays as it was";
}

TEST_F(LayoutsDinamicos, ALayoutOutsideAnyFolderIsRefused)
{
    Modelo(QString());
    Preencher(Tela().Ed_Codigo, u"16"_s);
    Pesquisar(1);
    Clicar(Tela().Btn_Editar);
    EXPECT_TRUE(Mostrou(u"Não foi selecionado o Layout"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0);
    // Nothing to edit in an empty list.
    QTest::keyClick(Tela().Grd_Layouts, Qt::Key_F4);
    const int vistos = Dialogos.size();
    Clicar(Tela().Btn_Editar);
    EXPECT_EQ(Dialogos.size(), vistos);
}

TEST_F(LayoutsDinamicos, NewOpensTheLayoutFolderDialog)
{
    bool pasta = false;
    FModais.Adicionar([&pasta](QWidget &pJanela) {
        pasta = qobject_cast<TFOtr_LayoutDinamicoPath *>(&pJanela) != nullptr;
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    QTest::keyClick(Tela().Grd_Layouts, Qt::Key_F2);
    EXPECT_TRUE(pasta);
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
