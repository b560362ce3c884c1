// The developer teams through the program itself on the demonstration database: the
// programmer logs in, opens "Cadastro" > "Desenvolvimento" > "Equipe" from the main menu of
// each layout and makes a team with the tester Renato as its member; the rows are checked in
// the database. The tester, who may only look teams up, finds them and is refused a new one.
// A record link of a team opens the screen on that team, and is refused while one is edited.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/tasks/TfCad_Equipe.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class EquipeDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_Equipe);
        TDemonstracaoTeste::TearDown();
    }

    // The screen from the menu's own entry.
    TfCad_Equipe *AbrirEquipes()
    {
        EXPECT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Desenvolvimento"_s, u"Equipe"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCad_Equipe && fCad_Equipe->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCad_Equipe.data();
    }
    static QAbstractButton *Botao(TfCad_Equipe &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
};

TEST_F(EquipeDemonstracao, TheProgrammerMakesATeamWithAMemberFromTheMenuOfEachLayout)
{
    const int renato = Valor(u"select ID from SYS_USUARIO where NOME = 'RENATO'"_s).AsInteger();
    const std::pair<TLayout, const char *> casos[]
        = { { TLayout::Classico, "EQUIPE CLASSICA" }, { TLayout::Dashboard, "EQUIPE DASHBOARD" } };
    for (const auto &[layout, nome] : casos) {
        SCOPED_TRACE(nome);
        ASSERT_NE(Entrar(u"PROGRAMADOR"_s, layout), 0);
        ASSERT_EQ(Layout(), layout);
        TfCad_Equipe *tela = AbrirEquipes();
        ASSERT_TRUE(tela);

        Clicar(Botao(*tela, "Btn_Novo"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        ASSERT_TRUE(
            TestSupport::AguardarTela([tela] { return tela->DBCmbBox_Teste->currentText() == u"Sim"_s; }));
        Digitar(tela->DBEd_Descricao, QString::fromLatin1(nome).toLower());
        Clicar(tela->Btn_Item_Novo);
        Digitar(tela->DBBtnEd_Usuario, QString::number(renato));
        EXPECT_TRUE(TestSupport::AguardarTela([tela] { return tela->DBLbl_Usuario->text() == u"RENATO"_s; }));
        Clicar(tela->Btn_Item_Gravar);
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();

        EXPECT_EQ(Valor(u"select E.STATUS || '|' || E.TESTE || '|' || U.FK_USUARIO from PROG_EQUIPE E "
                        "join PROG_EQUIPE_USUARIO U on U.FK_EQUIPE = E.ID where E.DESCRICAO = '%1'"_s.arg(
                            QString::fromLatin1(nome)))
                      .AsString(),
            u"0|0|%1"_s.arg(renato));
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela([] { return !fCad_Equipe || !fCad_Equipe->isVisible(); }));
    }
}

TEST_F(EquipeDemonstracao, TheTesterFindsTheTeamsAndIsRefusedANewOne)
{
    const int equipes = Valor(u"select count(*) from PROG_EQUIPE"_s).AsInteger();
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_Equipe *tela = AbrirEquipes();
    ASSERT_TRUE(tela);
    Escolher(tela->CmbBox_Status, u"Todos"_s);
    Clicar(tela->findChild<QAbstractButton *>(u"BtBtn_Pesquisar"_s));
    auto *lista = tela->findChild<TPNGrid *>(u"Grd_Grade"_s);
    EXPECT_TRUE(TestSupport::AguardarTela([lista, equipes] { return Linhas(lista) == equipes; }))
        << Linhas(lista) << " " << Mensagens.join(u'|').toStdString();

    QTest::mouseClick(Botao(*tela, "Btn_Novo"), Qt::LeftButton);
    EXPECT_FALSE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from PROG_EQUIPE"_s).AsInteger(), equipes);
}

// The link asks the program's own hook which screen shows a PROG_EQUIPE key, then opens it as
// every record link does.
TEST_F(EquipeDemonstracao, ATeamsRecordLinkOpensTheScreenOnThatTeam)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TTipoLookup tipo = TTipoLookup::TpLk_Generico;
    QString tabela = u"PROG_EQUIPE"_s;
    QString tela;
    int chave = 0;
    T_DynamicLinkEspecifico::NorviaDinamicLink(tipo, tabela, chave, tela);
    ASSERT_EQ(tela, u"TfCad_Equipe"_s);
    const int retaguarda = Valor(u"select ID from PROG_EQUIPE where DESCRICAO = 'RETAGUARDA'"_s).AsInteger();
    const auto abrir = [&](int pEquipe) {
        AbrirTelaRegistrada(
            tela, true, [pEquipe](IRegisterForm &pForm) { pForm.getRegistro(pEquipe, Variant()); });
    };
    abrir(retaguarda);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Equipe && fCad_Equipe->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_Equipe &equipes = *fCad_Equipe;
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return equipes.DBEd_Descricao->text() == u"RETAGUARDA"_s; }));
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return Linhas(equipes.DBGrd_Item) == 2; }))
        << Linhas(equipes.DBGrd_Item);

    Clicar(Botao(equipes, "Btn_Novo"));
    ASSERT_TRUE(equipes.EmEdicao());
    QString recusa;
    try {
        abrir(Valor(u"select ID from PROG_EQUIPE where DESCRICAO = 'MOBILE'"_s).AsInteger());
    } catch (const Exception &E) {
        recusa = E.Message();
    }
    EXPECT_TRUE(recusa.startsWith(u"Não é possivel abrir este pedido,"_s)) << recusa.toStdString();
    EXPECT_TRUE(equipes.EmEdicao()) << "the new team stays";
}

} // namespace
