// The release of reports and layouts on the embedded database, offscreen, as a tester does it:
// the list of what is still in test (kind 17 never listed, the code on both halves, the name
// contained as typed), ticks by clicks on rows and legends, and "Liberar": a report with its
// layout in one transaction, a layout by its own rule, an error stopping the walk, a row that
// another workstation released meanwhile left as that one left it.

#include "LayoutTelaTeste.h"

#include "reports/TCad_LayoutDinamico.h"
#include "reports/TSel_RelatorioDinamicoLiberacao.h"
#include "reports/TfSel_RelatorioDinamicoLiberacao.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Customers 500 "MERCADO BOA VISTA" and 501 "PADARIA PAO DOURADO", the supplier 502. Reports in
// test: 20 "Vendas por Dia" of 500 with its layout 30 (kind 17), 22 "SEM LAYOUT" of 501 without
// one; report 21 is released. Layouts in test: 20 "PEDIDO BALCAO" (the code of a report too),
// 31 "ORCAMENTO", 33 "Etiqueta Gondola"; layout 32 is released.
class LiberacaoRelatorios : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO BOA "
                 "VISTA', "
                 "'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (501, 'PADARIA PAO "
                 "DOURADO', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (502, 'FORNECEDOR X', "
                 "'N', "
                 "1)",
                 "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, FK_CLIENTE, STATUS) values (30, "
                 "'VENDAS "
                 "POR DIA', 17, 500, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, FK_CLIENTE, STATUS) values (20, "
                 "'PEDIDO "
                 "BALCAO', 2, 500, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, FK_CLIENTE, STATUS) values (31, "
                 "'ORCAMENTO', 6, 501, 0)",
                 "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, STATUS) values (32, 'DUPLICATA', 3, "
                 "1)",
                 "insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, STATUS) values (33, 'Etiqueta "
                 "Gondola', "
                 "11, 0)",
                 "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, STATUS, "
                 "DESENVOLVIMENTO) values (20, 'Vendas por Dia', 500, 30, 0, 0)",
                 "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, STATUS, "
                 "DESENVOLVIMENTO) values (21, 'ESTOQUE MINIMO', 500, 32, 0, 1)",
                 "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, STATUS, DESENVOLVIMENTO) values (22, "
                 "'SEM "
                 "LAYOUT', 501, 0, 0)",
             })
            Executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    TfSel_RelatorioDinamicoLiberacao &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfSel_RelatorioDinamicoLiberacao>();
        return *FTela;
    }
    TPNGrid *Grade() { return Tela().DBGrd_Relatorios; }
    // Each row as "code description kind".
    QStringList Linhas()
    {
        QStringList linhas;
        for (int linha = 0; linha < TelaTeste::Linhas(Grade()); ++linha)
            linhas << Celula(Grade(), linha, 0) + u' ' + Celula(Grade(), linha, 1) + u' '
                    + Celula(Grade(), linha, 3);
        return linhas;
    }
    QStringList Pesquisar(int pLinhas)
    {
        Clicar(Tela().Btn_Pesquisar);
        EXPECT_TRUE(MostraLinhas(Grade(), pLinhas)) << TelaTeste::Linhas(Grade());
        return Linhas();
    }
    // A click on the first cell the user sees in the row whose description is pDescricao.
    void Marcar(const QString &pDescricao)
    {
        for (int linha = 0; linha < TelaTeste::Linhas(Grade()); ++linha)
            if (Celula(Grade(), linha, 1) == pDescricao) {
                const QModelIndex celula = Grade()->model()->index(linha, ColunaVisivel(Grade(), 0));
                QTest::mouseClick(
                    Grade()->viewport(), Qt::LeftButton, {}, Grade()->visualRect(celula).center());
                return;
            }
        ADD_FAILURE() << pDescricao.toStdString();
    }
    void Liberar() { Clicar(Tela().Btn_Liberar); }
    Variant Relatorio(int pID, const char *pColunas)
    {
        return Valor(
            u"select %1 from SYS_RELATORIO where ID = %2"_s.arg(QString::fromLatin1(pColunas)).arg(pID));
    }
    Variant Layout(int pID, const char *pColunas)
    {
        return Valor(
            u"select %1 from SYS_RELATORIO_ITEM where ID = %2"_s.arg(QString::fromLatin1(pColunas)).arg(pID));
    }
    TDateTime Agora() { return Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime(); }

    std::unique_ptr<TfSel_RelatorioDinamicoLiberacao> FTela;
};

TEST_F(LiberacaoRelatorios, ListsReportsAndLayoutsInTestByNameWithTheirKind)
{
    EXPECT_EQ(Pesquisar(5),
        (QStringList { u"33 Etiqueta Gondola Gôndola"_s, u"31 ORCAMENTO Orçamento"_s,
            u"20 PEDIDO BALCAO Pedido de Venda"_s, u"22 SEM LAYOUT Relatório Dinamico"_s,
            u"20 Vendas por Dia Relatório Dinamico"_s }))
        << "released rows and the report's own layout (kind 17) stay out";
    QStringList titulos;
    for (int coluna = 0; coluna < 4; ++coluna)
        titulos << Titulo(Grade(), coluna);
    EXPECT_EQ(titulos, (QStringList { u"Código"_s, u"Descrição"_s, u"Cliente"_s, u"Modelo"_s }));
    EXPECT_EQ(Celula(Grade(), 4, 2), u"MERCADO BOA VISTA"_s);
    EXPECT_TRUE(Celula(Grade(), 0, 2).isEmpty()) << "a layout without customer";
}

TEST_F(LiberacaoRelatorios, CodeCustomerAndNameFilterBothHalvesAndAreClearedAfterEachSearch)
{
    Preencher(Tela().Ed_Codigo, u"20"_s);
    EXPECT_EQ(Pesquisar(2),
        (QStringList { u"20 PEDIDO BALCAO Pedido de Venda"_s, u"20 Vendas por Dia Relatório Dinamico"_s }))
        << "one code lists a report and a layout";
    Preencher(Tela().Ed_Codigo, u"2x0"_s);
    EXPECT_EQ(Tela().Ed_Codigo->text(), u"20"_s) << "digits only";

    QTest::keyClick(Grade(), Qt::Key_F4);
    EXPECT_TRUE(Tela().Ed_Codigo->text().isEmpty());
    EXPECT_EQ(TelaTeste::Linhas(Grade()), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tela().Ed_Codigo->hasFocus(); }));

    Preencher(Tela().BtnEd_Cliente, u"502"_s);
    EXPECT_TRUE(Tela().BtnEd_Cliente->text().isEmpty()) << "a party that is no customer is refused";
    Preencher(Tela().BtnEd_Cliente, u"501"_s);
    EXPECT_EQ(Tela().Lbl_Cliente->text(), u"PADARIA PAO DOURADO"_s);
    EXPECT_EQ(
        Pesquisar(2), (QStringList { u"31 ORCAMENTO Orçamento"_s, u"22 SEM LAYOUT Relatório Dinamico"_s }));
    Preencher(Tela().BtnEd_Cliente, QString());

    // The edit types upper case; the stored name is compared as it is, and the typed wildcards
    // match only themselves.
    const std::pair<const char *, QStringList> nomes[] = {
        { "orca", { u"31 ORCAMENTO Orçamento"_s } },
        { "LAYOUT", { u"22 SEM LAYOUT Relatório Dinamico"_s } },
        { "gondola", {} },
        { "%", {} },
        { "P_DIDO", {} },
    };
    for (const auto &[nome, esperado] : nomes) {
        Preencher(Tela().Ed_Descricao, QString::fromUtf8(nome));
        EXPECT_EQ(Pesquisar(int(esperado.size())), esperado) << nome;
    }
    Preencher(Tela().Ed_Descricao, QString());
    EXPECT_EQ(Pesquisar(5).size(), 5) << "the last search's criteria are gone";
}

TEST_F(LiberacaoRelatorios, ReportsAndLayoutsAreReleasedByTheirOwnRulesAndDoNotReturn)
{
    Pesquisar(5);
    Marcar(u"Vendas por Dia"_s);
    Marcar(u"SEM LAYOUT"_s);
    Marcar(u"PEDIDO BALCAO"_s);
    Marcar(u"ORCAMENTO"_s);
    Marcar(u"ORCAMENTO"_s);
    EXPECT_EQ(Tela().Selecao()->SelecionadoCount(), 3) << "a second click unticks";
    const TDateTime antes = Agora();
    Liberar();
    const TDateTime depois = Agora();
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(TelaTeste::Linhas(Grade()), 0) << "the list is emptied";

    EXPECT_EQ(Relatorio(20, "DESENVOLVIMENTO || '|' || FK_USUARIO_LIBERACAO").AsString(), u"1|3"_s);
    EXPECT_EQ(Layout(30, "STATUS").AsInteger(), 0) << "a report's layout keeps its STATUS";
    const TDateTime datado = Layout(30, "DATA_LIBERACAO").AsDateTime();
    EXPECT_TRUE(datado >= antes && datado <= depois) << datado;
    EXPECT_EQ(Relatorio(22, "DESENVOLVIMENTO || '|' || FK_USUARIO_LIBERACAO").AsString(), u"1|3"_s)
        << "a report without layout is released alone";
    EXPECT_EQ(Layout(20, "STATUS").AsInteger(), 1);
    const TDateTime liberado = Layout(20, "DATA_LIBERACAO").AsDateTime();
    EXPECT_TRUE(liberado >= antes && liberado <= depois) << liberado;
    EXPECT_EQ(Layout(31, "STATUS || '|' || coalesce(DATA_LIBERACAO, 'null')").AsString(), u"0|null"_s)
        << "an unticked row is left in test";

    EXPECT_EQ(Pesquisar(2), (QStringList { u"33 Etiqueta Gondola Gôndola"_s, u"31 ORCAMENTO Orçamento"_s }));
}

TEST_F(LiberacaoRelatorios, TheLegendsTickAndUntickEveryRowAndNothingTickedReleasesNothing)
{
    Clicar(Tela().Btn_Liberar);
    EXPECT_TRUE(Dialogos.isEmpty()) << "an empty list stops silently";
    Pesquisar(5);
    QTest::mouseClick(Tela().Lbl_Selecionado, Qt::LeftButton);
    EXPECT_EQ(Tela().Selecao()->SelecionadoCount(), 5);
    QTest::mouseClick(Tela().Lbl_NaoSelecionado, Qt::LeftButton);
    EXPECT_EQ(Tela().Selecao()->SelecionadoCount(), 0);
    Liberar();
    EXPECT_TRUE(Mostrou(u"Selecione algum relatório dinâmico para liberar!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO where DESENVOLVIMENTO = 1"_s).AsInteger(), 1);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ITEM where STATUS = 1"_s).AsInteger(), 1);
    EXPECT_EQ(TelaTeste::Linhas(Grade()), 5) << "the list stays for a choice";
}

// The walk runs in list order; the row another screen edits stops it, the rows before it stay
// released and those after it in test.
TEST_F(LiberacaoRelatorios, ARecordInEditOnAnotherScreenStopsTheWalk)
{
    std::unique_ptr<TCad_LayoutDinamico> outraTela(TBaseSistema::Create<TCad_LayoutDinamico>(nullptr));
    outraTela->LoadFromDB({ Variant(31) });
    outraTela->Editar();
    Pesquisar(5);
    Marcar(u"Etiqueta Gondola"_s);
    Marcar(u"ORCAMENTO"_s);
    Marcar(u"PEDIDO BALCAO"_s);
    Liberar();
    EXPECT_TRUE(Mostrou(u"Registro em edição em outra tela"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Layout(33, "STATUS").AsInteger(), 1);
    EXPECT_EQ(Layout(31, "STATUS").AsInteger(), 0);
    EXPECT_EQ(Layout(20, "STATUS").AsInteger(), 0);
}

// Report and layout are one unit: a layout that cannot be written leaves its report in test.
TEST_F(LiberacaoRelatorios, AReportIsReleasedWithItsLayoutOrNotAtAll)
{
    {
        std::unique_ptr<TCad_LayoutDinamico> outraTela(TBaseSistema::Create<TCad_LayoutDinamico>(nullptr));
        outraTela->LoadFromDB({ Variant(30) });
        outraTela->Editar();
        Pesquisar(5);
        Marcar(u"Vendas por Dia"_s);
        Liberar();
        EXPECT_TRUE(Mostrou(u"Registro em edição em outra tela"_s)) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Relatorio(20, "DESENVOLVIMENTO").AsInteger(), 0);
    }
    // The database refuses the layout's write after the report's went through in the same
    // transaction.
    Executar(u"create exception E_LAYOUT_BLOQUEADO 'layout bloqueado'"_s);
    Executar(u"create trigger TRG_TESTE_BLOQUEIO for SYS_RELATORIO_ITEM before update as "
             "begin if (new.ID = 30) then exception E_LAYOUT_BLOQUEADO; end"_s);
    Dialogos.clear();
    QTest::keyClick(Grade(), Qt::Key_F4);
    Pesquisar(5);
    Marcar(u"Vendas por Dia"_s);
    Liberar();
    // The exception's own words are the engine's, which reach only the log.
    EXPECT_TRUE(Mostrou(u"O banco de dados recusou a operação, que não foi concluída."_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"layout bloqueado"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Relatorio(20, "DESENVOLVIMENTO || '|' || coalesce(FK_USUARIO_LIBERACAO, 'null')").AsString(),
        u"0|null"_s);
    EXPECT_TRUE(Layout(30, "DATA_LIBERACAO").IsNull());
}

// Another workstation releases the report and the layout while this screen lists them: this
// one's "Liberar" keeps that release, its user and its dates, and says so.
TEST_F(LiberacaoRelatorios, ARowReleasedByAnotherWorkstationIsLeftAsItWas)
{
    Pesquisar(5);
    Marcar(u"Vendas por Dia"_s);
    Marcar(u"PEDIDO BALCAO"_s);
    Marcar(u"ORCAMENTO"_s);
    Executar(u"update SYS_RELATORIO set DESENVOLVIMENTO = 1, FK_USUARIO_LIBERACAO = 7 where ID = 20"_s);
    Executar(u"update SYS_RELATORIO_ITEM set DATA_LIBERACAO = '2026-03-02 10:00:00' where ID = 30"_s);
    Executar(
        u"update SYS_RELATORIO_ITEM set STATUS = 1, DATA_LIBERACAO = '2026-03-02 10:00:00' where ID = 20"_s);
    Liberar();
    EXPECT_TRUE(Mostrou(u"Vendas por Dia"_s) && Mostrou(u"PEDIDO BALCAO"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"ORCAMENTO"_s));
    EXPECT_EQ(Relatorio(20, "DESENVOLVIMENTO || '|' || FK_USUARIO_LIBERACAO").AsString(), u"1|7"_s);
    for (const int layout : { 20, 30 })
        EXPECT_EQ(
            Layout(layout, "cast(DATA_LIBERACAO as varchar(24))").AsString(), u"2026-03-02 10:00:00.0000"_s)
            << layout;
    EXPECT_EQ(Layout(31, "STATUS").AsInteger(), 1) << "the other ticked rows are released";
}

} // namespace
