// The copy screen on the embedded database, offscreen, used as a person would: the report typed
// shows its definition, filters and menu path and is copied after the question, the tab empty
// again whatever came of it; the layout tab finds layouts of the chosen kind and company, copies
// one and keeps what was chosen.

#include "../lookup/catalogue/tst_CatalogoHelpers.h"
#include "LayoutTelaTeste.h"

#include "widgets/TPNControles.h"
#include "reports/TfOtr_CopiaRelatorioSistema.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

const QString kPergunta = u"Voce tem certeza que quer copiar este relatório para o cliente selecionado?"_s;
const QString kSucesso = u"Relatório copiado com sucesso!"_s;

// Customers 1, 500 and 600; folders 1 "ACME" with 2 "Relatório Dinamico" and 3 "Pedido de
// Venda"; layouts 10 (the report's), 11 and 12 sales orders; report 1 with two filters.
class TelaCopia : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1, 'NORVIA SISTEMAS', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO BOA VISTA', "
                 "'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (600, 'LOJA AZUL', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (700, 'FORNECEDOR X', 'N', 1)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'ACME', 0)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (4, 'BETA', 0)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, '', 0)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Relatório Dinamico', 1)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (3, 'Pedido de Venda', 1)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE, STATUS) "
                 "values (10, 2, 'CLIENTES POR CIDADE', 17, 1, 1)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE, STATUS) "
                 "values (11, 3, '1 - NORVIA SISTEMAS - Balcao', 2, 1, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE, STATUS) "
                 "values (12, 3, 'PEDIDO GERAL', 0, 1, 0)",
                 "set generator GEN_SYS_RELATORIO_ITEM to 100",
                 "insert into SYS_RELATORIO (ID, UUID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, NAVEGACAO_MENU, "
                 "PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, "
                 "PERMICAO_SISTEMA, PADRAO, STATUS, DESENVOLVIMENTO) values (1, "
                 "'{6F1C2A34-8B0D-4E21-9A57-3C7D1E0B4F11}', 'Clientes por Cidade (1)', 1, 10, "
                 "' Relatórios>Cadastros> Clientes ', 'RelDin_1_Clientes por Cidade (1)', 'CLIENTES POR CIDADE', "
                 "1, 4, 0, 13, 'N', 0, 1)",
                 "set generator GEN_SYS_RELATORIO to 10",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, FILTRO_MANUAL, "
                 "FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) "
                 "values (1, 1, 'Cidade', 1, 'S', 'CIDADE', 'ATIVA_CIDADE', 'N', 1)",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, FILTRO_MANUAL, "
                 "FILTRO_MANUAL_PARAMETRO, FILTRO_MANUAL_ATIVA, OBRIGATORIO, POSICAO) "
                 "values (2, 1, 'Situação', 3, 'S', 'STATUS', 'ATIVA_STATUS', 'N', 2)",
                 "set generator GEN_SYS_RELATORIO_FILTROS to 10",
             })
            Executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    TfOtr_CopiaRelatorioSistema &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfOtr_CopiaRelatorioSistema>();
        return *FTela;
    }
    // The first text of each dialog shown.
    QStringList Mensagens() const
    {
        QStringList mensagens;
        for (const QString &dialogo : Dialogos)
            mensagens << dialogo.section(u'|', 0, 0);
        return mensagens;
    }
    // The label bound to the loaded report shows pTexto once the toolkit's binding batch is done.
    static bool Mostra(const QLabel *pRotulo, const QString &pTexto)
    {
        return QTest::qWaitFor([=] { return pRotulo->text() == pTexto; });
    }
    int Contar(const QString &pCondicao)
    {
        return Valor(u"select count(*) from SYS_RELATORIO where "_s + pCondicao).AsInteger();
    }
    // The menu path as the tree shows it, each level one step deeper.
    QStringList Menu()
    {
        QStringList niveis;
        const QTreeWidgetItem *no
            = Tela().TreView_Menu->topLevelItemCount() == 1 ? Tela().TreView_Menu->topLevelItem(0) : nullptr;
        for (; no; no = no->childCount() == 1 ? no->child(0) : nullptr)
            niveis << no->text(0);
        return niveis;
    }
    void AbrirAbaLayout()
    {
        ClicarAba(Tela().PgCtrl_Copia, 1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Tela().BtnEd_Layout->isVisible(); }));
    }
    void EscolherModelo(const QString &pTexto)
    {
        Escolher(Tela().CmbBox_Modelo, pTexto);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Tela().CmbBox_Modelo->hasFocus(); }));
        QTest::keyClick(Tela().CmbBox_Modelo, Qt::Key_Tab);
    }

    std::unique_ptr<TfOtr_CopiaRelatorioSistema> FTela;
};

TEST_F(TelaCopia, TheReportTypedIsShownAndCopiedForTheCustomerAfterTheQuestion)
{
    Preencher(Tela().BtnEd_RelatorioDinamico, u"1"_s);
    EXPECT_EQ(Tela().Lbl_RelatorioDinamico->text(), u"Clientes por Cidade (1)"_s);
    EXPECT_TRUE(Mostra(Tela().DBLbl_Situacao, u"Liberado"_s)) << Tela().DBLbl_Situacao->text().toStdString();
    EXPECT_TRUE(Mostra(Tela().DBLbl_Status, u"Ativo"_s));
    EXPECT_TRUE(Mostra(Tela().DBLbl_PermissaoModulo, u"RelDin_1_Clientes por Cidade (1)"_s));
    EXPECT_TRUE(Mostra(Tela().DBLbl_PermissaoTipo, u"Acesso a tela"_s));
    ASSERT_TRUE(MostraLinhas(Tela().Grd_Filtros, 2));
    EXPECT_EQ(Titulo(Tela().Grd_Filtros, 0), u"Código"_s);
    EXPECT_EQ(Celula(Tela().Grd_Filtros, 1, 1), u"Situação"_s);
    // The trimmed path split at each ">", its pieces as they are.
    EXPECT_EQ(Menu(), (QStringList { u"Relatórios"_s, u"Cadastros"_s, u" Clientes"_s }));

    // Only customers are named.
    Preencher(Tela().BtnEd_ClienteDestino, u"700"_s);
    EXPECT_TRUE(Tela().BtnEd_ClienteDestino->text().isEmpty());
    Preencher(Tela().BtnEd_ClienteDestino, u"500"_s);
    EXPECT_EQ(Tela().Lbl_ClienteDestino->text(), u"MERCADO BOA VISTA"_s);

    Clicar(Tela().Btn_Copiar);
    EXPECT_EQ(Mensagens(), (QStringList { kPergunta, kSucesso }));
    EXPECT_EQ(Contar(u"DESCRICAO = 'Clientes por Cidade (500)' and FK_CLIENTE = 500 and FK_RELATORIO_ITEM = 101"_s), 1);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = 11"_s).AsInteger(), 2);
    // The tab is empty again.
    EXPECT_TRUE(Tela().BtnEd_RelatorioDinamico->text().isEmpty());
    EXPECT_TRUE(Tela().Lbl_RelatorioDinamico->text().isEmpty());
    EXPECT_TRUE(Tela().BtnEd_ClienteDestino->text().isEmpty());
    EXPECT_TRUE(Tela().Lbl_ClienteDestino->text().isEmpty());
    EXPECT_TRUE(MostraLinhas(Tela().Grd_Filtros, 0));
    EXPECT_EQ(Tela().TreView_Menu->topLevelItemCount(), 0);
}

TEST_F(TelaCopia, TheReportTabRefusesWhatIsMissingAndEmptiesItselfAfterAFailedCopy)
{
    Clicar(Tela().Btn_Copiar);
    EXPECT_TRUE(Mostrou(u"É necessário selecionar o relatório a ser copiado!"_s)) << Dialogos.join(u'\n').toStdString();
    // A code of no report empties the box.
    Preencher(Tela().BtnEd_RelatorioDinamico, u"99"_s);
    EXPECT_TRUE(Tela().BtnEd_RelatorioDinamico->text().isEmpty());
    Preencher(Tela().BtnEd_RelatorioDinamico, u"1"_s);
    Clicar(Tela().Btn_Copiar);
    EXPECT_TRUE(Mostrou(u"É necessário selecionar o cliente!"_s)) << Dialogos.join(u'\n').toStdString();

    // Declined, nothing is copied and the report stays.
    Preencher(Tela().BtnEd_ClienteDestino, u"500"_s);
    FSim = false;
    Dialogos.clear();
    Clicar(Tela().Btn_Copiar);
    EXPECT_EQ(Mensagens(), (QStringList { kPergunta }));
    EXPECT_EQ(Contar(u"FK_CLIENTE = 500"_s), 0);
    EXPECT_EQ(Tela().Lbl_RelatorioDinamico->text(), u"Clientes por Cidade (1)"_s);

    FSim = true;
    Clicar(Tela().Btn_Copiar);
    EXPECT_EQ(Contar(u"FK_CLIENTE = 500"_s), 1);
    // The same copy again fails, and the tab is emptied as well.
    Preencher(Tela().BtnEd_RelatorioDinamico, u"1"_s);
    Preencher(Tela().BtnEd_ClienteDestino, u"500"_s);
    Dialogos.clear();
    Clicar(Tela().Btn_Copiar);
    ASSERT_EQ(Dialogos.size(), 2) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Dialogos[1].contains(u"Não foi possivel copiar o relatório!"_s)) << Dialogos[1].toStdString();
    EXPECT_EQ(Contar(u"FK_CLIENTE = 500"_s), 1);
    EXPECT_TRUE(Tela().BtnEd_RelatorioDinamico->text().isEmpty());
    EXPECT_TRUE(Tela().BtnEd_ClienteDestino->text().isEmpty());
    EXPECT_TRUE(MostraLinhas(Tela().Grd_Filtros, 0));
}

TEST_F(TelaCopia, TheLayoutTabFindsLayoutsOfTheKindAndCompanyAndKeepsThemAfterACopy)
{
    AbrirAbaLayout();
    EXPECT_EQ(Tela().CmbBox_Modelo->count(), 30);
    EXPECT_EQ(Tela().CmbBox_Empresa->count(), 2) << "the top-level folders with a name";
    EXPECT_EQ(Tela().CmbBox_Empresa->currentText(), u"ACME"_s);
    EscolherModelo(u"Pedido de Venda"_s);
    EXPECT_EQ(int(Tela().Modelo()), 2);

    // Of the kind or of none, in a kind folder of the company; the report's layout is neither.
    Preencher(Tela().BtnEd_Layout, u"12"_s);
    EXPECT_EQ(Tela().Lbl_Layout->text(), u"PEDIDO GERAL"_s);
    Preencher(Tela().BtnEd_Layout, u"10"_s);
    EXPECT_TRUE(Tela().BtnEd_Layout->text().isEmpty());
    EXPECT_TRUE(Tela().Lbl_Layout->text().isEmpty());

    // F5: the lookup of the kind folder, which answers a layout.
    TestCatalogo::TCaptura consultas;
    consultas.Responder(Variant(11));
    Tela().BtnEd_Layout->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tela().BtnEd_Layout->hasFocus(); }));
    QTest::keyClick(Tela().BtnEd_Layout, Qt::Key_F5);
    ASSERT_EQ(consultas.Vistas.size(), 1);
    EXPECT_TRUE(consultas.Ultima().SQL().contains(u"SLayout.FK_SYS_RELATORIO_PASTA = 3 and SLayout.MODELO in (0, 2)"_s))
        << consultas.Ultima().SQL().toStdString();
    EXPECT_EQ(Tela().BtnEd_Layout->text(), u"11"_s);
    EXPECT_EQ(Tela().Lbl_Layout->text(), u"1 - NORVIA SISTEMAS - Balcao"_s);

    Clicar(Tela().Btn_CopiarLayout);
    EXPECT_TRUE(Mostrou(u"É necessário selecionar o cliente!"_s)) << Dialogos.join(u'\n').toStdString();
    Preencher(Tela().BtnEd_ClienteDestinoLayout, u"600"_s);
    EXPECT_EQ(Tela().Lbl_ClienteDestinoLayout->text(), u"LOJA AZUL"_s);
    Dialogos.clear();
    Clicar(Tela().Btn_CopiarLayout);
    EXPECT_EQ(Mensagens(),
        (QStringList { u"Voce tem certeza que quer copiar este layout para o cliente selecionado?"_s, kSucesso }));
    EXPECT_EQ(Valor(u"select DESCRICAO || '|' || FK_CLIENTE || '|' || FK_SYS_RELATORIO_PASTA from SYS_RELATORIO_ITEM "
                    "where ID = 101"_s)
                  .AsString(),
        u"600 - LOJA AZUL - Balcao|600|3"_s);
    EXPECT_EQ(Tela().BtnEd_Layout->text(), u"11"_s);
    EXPECT_EQ(Tela().BtnEd_ClienteDestinoLayout->text(), u"600"_s);
    EXPECT_EQ(Tela().CmbBox_Modelo->currentText(), u"Pedido de Venda"_s);
}

TEST_F(TelaCopia, TheLayoutTabRefusesAKindWithoutFolderAndAMissingLayout)
{
    AbrirAbaLayout();
    EscolherModelo(u"Orçamento"_s);
    TestCatalogo::TCaptura consultas;
    QTest::mouseClick(Tela().Btn_CopiarLayout, Qt::LeftButton);
    EXPECT_TRUE(Mostrou(u"É necessário selecionar o layout a ser copiado!"_s)) << Dialogos.join(u'\n').toStdString();
    Tela().BtnEd_Layout->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tela().BtnEd_Layout->hasFocus(); }));
    QTest::keyClick(Tela().BtnEd_Layout, Qt::Key_F5);
    EXPECT_TRUE(Mostrou(u"Pasta do gênero inválido!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(consultas.Vistas.isEmpty()) << "no lookup opened";
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ITEM"_s).AsInteger(), 3);
}

} // namespace
