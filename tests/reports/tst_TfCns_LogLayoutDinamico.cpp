// The layout change history on the embedded database, offscreen, used as a person would: the
// versions the database stores on every change (with the user the login set, the newest first),
// the search by layout, by report and of deletions, and the revert to a chosen version.

#include "LayoutTelaTeste.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "reports/TCad_LayoutDinamico.h"
#include "widgets/TPNControles.h"
#include "reports/TfCns_LogLayoutDinamico.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Columns of the history grid, as shown.
enum { kColData, kColCodigo, kColDescricao, kColStatus, kColUsuario };

class LogLayout : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        // Changes go through the default connection, which the login told who is working.
        TBaseDadosPadrao::BD()->SetUserContexto();
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, 'ACME', 0)"_s);
        Executar(
            u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (6, 'Pedido de Venda', 5)"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    // A change made on the logged user's connection, keeping the stamps it writes: the versions
    // are dated as each case needs, not with the server's time.
    static void Alterar(const QString &pSql, const QList<Variant> &pValores = {})
    {
        TAbsTransaction &transacao = *TBaseDadosPadrao::BD()->Transaction();
        EmTransacao(transacao, [&] {
            TCad_LayoutDinamico::ManterModificado(&transacao);
            TBaseDadosPadrao::BD()->ExecuteSQL(&transacao, pSql, pValores);
        });
    }
    static void NovoLayout(int pId, const QString &pNome, const QByteArray &pLayout, double pModificado)
    {
        Alterar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, TAMANHO, "
                "TIPO, MODIFICADO, LAYOUT, FK_CLIENTE) values (?, 6, ?, 2, ?, 1, ?, ?, 1)"_s,
            { Variant(pId), Variant(pNome), Variant(int(pLayout.size())), Variant(pModificado),
                Variant(pLayout) });
    }
    static void NovaVersao(int pId, const QString &pNome, const QByteArray &pLayout, double pModificado)
    {
        Alterar(u"update SYS_RELATORIO_ITEM set DESCRICAO = ?, LAYOUT = ?, TAMANHO = ?, MODIFICADO = ? "
                "where ID = ?"_s,
            { Variant(pNome), Variant(pLayout), Variant(int(pLayout.size())), Variant(pModificado),
                Variant(pId) });
    }

    TfCns_LogLayoutDinamico &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfCns_LogLayoutDinamico>();
        return *FTela;
    }
    QString Celula(int pLinha, int pColuna) { return TelaTeste::Celula(Tela().DBGrd, pLinha, pColuna); }
    QStringList Coluna(int pColuna)
    {
        QStringList textos;
        for (int linha = 0; linha < Linhas(Tela().DBGrd); ++linha)
            textos << Celula(linha, pColuna);
        return textos;
    }
    // Searches, and waits until the grid shows the pLinhas rows expected.
    void Pesquisar(int pLinhas)
    {
        Clicar(Tela().Btn_Pesquisar);
        ASSERT_TRUE(MostraLinhas(Tela().DBGrd, pLinhas)) << Linhas(Tela().DBGrd);
    }
    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }

    std::unique_ptr<TfCns_LogLayoutDinamico> FTela;
};

// Day 45000 is 15/03/2023.
constexpr double kDia = 45000.0;

TEST_F(LogLayout, EveryChangeIsAVersionWithItsUserNewestFirst)
{
    NovoLayout(10, u"VENDA"_s, "v1", kDia + 0.5);
    NovaVersao(10, u"VENDA 2"_s, "v2", kDia + 1.25);
    // A change keeping its stamp: its version keeps the previous time and comes first as the later one.
    Alterar(u"update SYS_RELATORIO_ITEM set STATUS = 1 where ID = 10"_s);
    NovoLayout(11, u"OUTRO"_s, "x", kDia);

    Preencher(Tela().BtnEd_Layout, u"10"_s);
    EXPECT_EQ(Tela().DBLbl_Layout->text(), u"VENDA 2"_s);
    Pesquisar(3);
    QStringList titulos;
    for (int coluna = kColData; coluna <= kColUsuario; ++coluna)
        titulos << Titulo(Tela().DBGrd, coluna);
    EXPECT_EQ(titulos, (QStringList { u"Data"_s, u"Codigo"_s, u"Descricao"_s, u"Status"_s, u"Usuario"_s }));
    EXPECT_EQ(Coluna(kColStatus), (QStringList { u"Atualizado"_s, u"Atualizado"_s, u"Inserido"_s }));
    EXPECT_EQ(Coluna(kColData),
        (QStringList { u"16/03/2023 06:00:00"_s, u"16/03/2023 06:00:00"_s, u"15/03/2023 12:00:00"_s }));
    EXPECT_EQ(Coluna(kColDescricao), (QStringList { u"VENDA 2"_s, u"VENDA 2"_s, u"VENDA"_s }));
    EXPECT_EQ(Coluna(kColUsuario), (QStringList { u"ADMIN"_s, u"ADMIN"_s, u"ADMIN"_s }));
    // "Codigo" is the history row's own number, not the layout's nor its report's.
    const QStringList codigos = Coluna(kColCodigo);
    EXPECT_GT(codigos[0].toInt(), codigos[1].toInt());
    EXPECT_GT(codigos[1].toInt(), codigos[2].toInt());

    // Without a layout every layout's history is listed.
    Preencher(Tela().BtnEd_Layout, QString());
    Pesquisar(4);
    EXPECT_EQ(Linhas(Tela().DBGrd), 4);
}

TEST_F(LogLayout, AVersionWhoseUserIsGoneShowsNoUser)
{
    Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (9, 'TEMPORARIO', 1, 0)"_s);
    Alterar(u"EXECUTE PROCEDURE SP_SET_USUARIO_ID(9)"_s);
    NovoLayout(10, u"VENDA"_s, "v1", kDia);
    TBaseDadosPadrao::BD()->SetUserContexto();
    NovaVersao(10, u"VENDA 2"_s, "v2", kDia + 1);
    Executar(u"delete from SYS_USUARIO where ID = 9"_s);

    Preencher(Tela().BtnEd_Layout, u"10"_s);
    Pesquisar(2);
    EXPECT_EQ(Coluna(kColUsuario), (QStringList { u"ADMIN"_s, QString() }));
    EXPECT_EQ(Coluna(kColStatus), (QStringList { u"Atualizado"_s, u"Inserido"_s }));
}

TEST_F(LogLayout, RevertingADeletionBringsTheLayoutBackUnderItsOldId)
{
    NovoLayout(20, u"DUPLICATA"_s, "modelo antigo", kDia);
    Alterar(u"delete from SYS_RELATORIO_ITEM where ID = 20"_s);
    const double antes = TBaseDadosPadrao::BD()->GetDateTime();

    Escolher(Tela().CmbBox_Tipo, u"Exclusão"_s);
    Pesquisar(1);
    ASSERT_EQ(Coluna(kColStatus), (QStringList { u"Deletado"_s }));
    EXPECT_EQ(Coluna(kColDescricao), (QStringList { u"DUPLICATA"_s }));
    Clicar(Tela().Btn_Reverter);

    EXPECT_TRUE(Mostrou(u"Deseja realmente reverter para essa versão?"_s));
    EXPECT_TRUE(Mostrou(u"Versão do Layout revertido com sucesso!"_s));
    EXPECT_EQ(Linhas(Tela().DBGrd), 0) << "the list is closed after a revert";
    EXPECT_EQ(Texto(u"select ID || '|' || FK_SYS_RELATORIO_PASTA || '|' || DESCRICAO || '|' || MODELO || '|' "
                    "|| TAMANHO || '|' || cast(LAYOUT as varchar(50)) from SYS_RELATORIO_ITEM"_s),
        u"20|6|DUPLICATA|2|13|modelo antigo"_s);
    // Stamped with the server's clock, not the old version's time; the customer was not part of it.
    const double modificado = Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = 20"_s).AsFloat();
    EXPECT_GE(modificado, antes);
    EXPECT_TRUE(Valor(u"select FK_CLIENTE from SYS_RELATORIO_ITEM where ID = 20"_s).IsNull());
    // The revert is a change like any other.
    EXPECT_EQ(
        Texto(u"select list(TYPE_OPERATION, '') from (select TYPE_OPERATION from SYS_BACKUP_RELATORIO_ITEM "
              "where ID_RELATORIO_ITEM = 20 order by ID)"_s),
        u"IDI"_s);
}

TEST_F(LogLayout, ALayoutGoesBackToItsFirstVersionAndKeepsItsOtherColumns)
{
    NovoLayout(30, u"PEDIDO"_s, "primeira", kDia);
    NovaVersao(30, u"PEDIDO NOVO"_s, "segunda", kDia + 1);
    NovaVersao(30, u"PEDIDO NOVISSIMO"_s, "terceira", kDia + 2);
    Alterar(u"update SYS_RELATORIO_ITEM set STATUS = 1 where ID = 30"_s);

    Preencher(Tela().BtnEd_Layout, u"30"_s);
    Pesquisar(4);
    ASSERT_EQ(Linhas(Tela().DBGrd), 4);
    ASSERT_EQ(Celula(3, kColStatus), u"Inserido"_s);

    // Answered no, nothing changes.
    FSim = false;
    ClicarLinha(Tela().DBGrd, 3);
    Clicar(Tela().Btn_Reverter);
    EXPECT_EQ(Texto(u"select DESCRICAO from SYS_RELATORIO_ITEM where ID = 30"_s), u"PEDIDO NOVISSIMO"_s);
    EXPECT_EQ(Linhas(Tela().DBGrd), 4);

    FSim = true;
    ClicarLinha(Tela().DBGrd, 3);
    Clicar(Tela().Btn_Reverter);
    EXPECT_EQ(
        Texto(u"select DESCRICAO || '|' || cast(LAYOUT as varchar(50)) || '|' || STATUS || '|' || FK_CLIENTE "
              "from SYS_RELATORIO_ITEM where ID = 30"_s),
        u"PEDIDO|primeira|1|1"_s);
    Pesquisar(5);
    EXPECT_EQ(Linhas(Tela().DBGrd), 5);
    EXPECT_EQ(Celula(0, kColDescricao), u"PEDIDO"_s) << "the revert is the newest version";
}

TEST_F(LogLayout, DeletionsStillFilterByTheReportTypedBefore)
{
    NovoLayout(40, u"ETIQUETA A"_s, "a", kDia);
    NovoLayout(41, u"ETIQUETA B"_s, "b", kDia);
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_RELATORIO_ITEM) values (7, 'RELATORIO A', 40)"_s);
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_RELATORIO_ITEM) values (8, 'RELATORIO B', 41)"_s);
    Alterar(u"delete from SYS_RELATORIO_ITEM where ID in (40, 41)"_s);

    Preencher(Tela().BtnEd_Layout, u"41"_s);
    Preencher(Tela().BtnEd_Relatorio, u"7"_s);
    EXPECT_EQ(Tela().DBLbl_Relatorio->text(), u"RELATORIO A"_s);
    Escolher(Tela().CmbBox_Tipo, u"Exclusão"_s);
    EXPECT_FALSE(Tela().BtnEd_Layout->isEnabled());
    EXPECT_FALSE(Tela().BtnEd_Relatorio->isEnabled());
    EXPECT_TRUE(Tela().BtnEd_Layout->text().isEmpty());
    EXPECT_EQ(Tela().BtnEd_Relatorio->text(), u"7"_s);
    Pesquisar(1);
    EXPECT_EQ(Coluna(kColDescricao), (QStringList { u"ETIQUETA A"_s }));
    EXPECT_EQ(Coluna(kColStatus), (QStringList { u"Deletado"_s }));

    // Back on every change: the edits open again, the layout emptied, the report kept.
    Escolher(Tela().CmbBox_Tipo, u"Inclusão/Alteração"_s);
    EXPECT_TRUE(Tela().BtnEd_Layout->isEnabled());
    Pesquisar(2);
    EXPECT_EQ(Coluna(kColStatus), (QStringList { u"Deletado"_s, u"Inserido"_s }));

    QTest::keyClick(Tela().DBGrd, Qt::Key_F4);
    EXPECT_EQ(Tela().CmbBox_Tipo->currentIndex(), 0);
    EXPECT_TRUE(Tela().BtnEd_Relatorio->text().isEmpty());
    EXPECT_TRUE(Tela().DBLbl_Relatorio->text().isEmpty());
    EXPECT_EQ(Linhas(Tela().DBGrd), 0);
}

TEST_F(LogLayout, AnUnknownIdEmptiesItsEditAndAnEmptyListRevertsNothing)
{
    Preencher(Tela().BtnEd_Layout, u"99"_s);
    EXPECT_TRUE(Tela().BtnEd_Layout->text().isEmpty());
    EXPECT_TRUE(Tela().DBLbl_Layout->text().isEmpty());
    Pesquisar(0);
    Clicar(Tela().Btn_Reverter);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

// The report definition screen's way in: its own instance, searched first and shown after.
TEST_F(LogLayout, ASearchAskedForBeforeShowingIsKeptOnlyThatTime)
{
    NovoLayout(50, u"ORCAMENTO"_s, "o", kDia);
    NovaVersao(50, u"ORCAMENTO 2"_s, "o2", kDia + 1);
    TfCns_LogLayoutDinamico tela;
    tela.PesquisarLayout(50);
    tela.show();
    EXPECT_EQ(tela.BtnEd_Layout->text(), u"50"_s);
    EXPECT_EQ(tela.DBLbl_Layout->text(), u"ORCAMENTO 2"_s);
    EXPECT_TRUE(MostraLinhas(tela.DBGrd, 2)) << Linhas(tela.DBGrd);

    tela.hide();
    tela.show();
    EXPECT_TRUE(tela.BtnEd_Layout->text().isEmpty());
    EXPECT_EQ(Linhas(tela.DBGrd), 0);
}

} // namespace
