// The team chips shared by "Meus Testes" and "Consulta de Tarefas", on a bare picker offscreen
// over an embedded database, used as a person does: the user's teams filled in, the team lookup
// on the chip button and on F5, a typed team id confirmed with Enter (his own of any status,
// another team's refused, a team never taken twice), and descriptions read as they are now.

#include "../tasks/TarefaTeste.h"

#include "development/requests/TEquipesUsuario.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using TNaoEncontrada = TEquipesUsuario::TDigitadaNaoEncontrada;

namespace {

class EquipesUsuario : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        // Team 3 is active but Paulo is not in it; he is in 1 (active) and 2 (inactive).
        Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (3, 'FISCAL', 0)"_s);
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 2, %1)"_s.arg(kPaulo));
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 1, %1)"_s.arg(kPaulo));
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (3, 3, %1)"_s.arg(kPedro));
        TDadosGerais::getInstance().UsuarioAtual().ID = kPaulo;
    }
    void TearDown() override
    {
        FTela.reset();
        TTarefaTeste::TearDown();
    }

    TMultiSelect &Chips(TNaoEncontrada pNaoEncontrada = TNaoEncontrada::ManterTexto)
    {
        FTela = std::make_unique<QWidget>();
        FTela->resize(600, 80);
        auto *chips = new TMultiSelect(FTela.get());
        chips->setGeometry(0, 0, 600, 40);
        TEquipesUsuario::Ligar(*chips, FTela.get(), pNaoEncontrada);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        return *chips;
    }
    static void Confirmar(TMultiSelect &pChips, const QString &pTexto)
    {
        TelaTeste::Digitar(pChips.EdPesquisa(), pTexto);
        QTest::keyClick(pChips.EdPesquisa(), Qt::Key_Return);
    }
    static QList<int> Chaves(const TMultiSelect &pChips)
    {
        QList<int> chaves;
        for (const Variant &chave : pChips.RetornarListaKey())
            chaves << chave.AsInteger();
        return chaves;
    }
    // Every team lookup answered with pEquipe (Null: closed without a choice), its filters kept.
    std::unique_ptr<TExecutorConsulta::TSubstituto> Responder(const Variant &pEquipe)
    {
        return std::make_unique<TExecutorConsulta::TSubstituto>(
            [this, pEquipe](TConsultaGenerica &pConsulta, TAbsTransaction *) {
                FFiltros << pConsulta.vDefinicao.SQLFiltro;
                return pEquipe;
            });
    }

    std::unique_ptr<QWidget> FTela;
    QStringList FFiltros;
};

TEST_F(EquipesUsuario, FillsTheUsersTeamsOfAnyStatusAndNothingForAUserWithoutATeam)
{
    TMultiSelect &chips = Chips();
    chips.Add(u"SOBRA"_s, Variant(99));
    TEquipesUsuario::Carregar(chips);
    QList<int> chaves = Chaves(chips);
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, (QList<int> { 1, 2 })) << "what was there before is gone";
    EXPECT_TRUE(chips.RetornarListaLookup().contains(u"ANTIGA"_s));
    EXPECT_TRUE(chips.RetornarListaLookup().contains(u"RETAGUARDA"_s));

    TDadosGerais::getInstance().UsuarioAtual().ID = kOtavio;
    TEquipesUsuario::Carregar(chips);
    EXPECT_EQ(chips.Count(), 0);
}

TEST_F(EquipesUsuario, EnterAddsOnlyOneOfTheUsersOwnTeamsAndNeverTwice)
{
    struct TCaso {
        const char *Nome;
        TNaoEncontrada NaoEncontrada;
        QString Digitado;
        QList<int> Chaves;
        QString TextoDepois;
    };
    const TCaso casos[] = {
        { "his active team", TNaoEncontrada::ManterTexto, u"1"_s, { 1 }, QString() },
        { "his inactive team", TNaoEncontrada::ManterTexto, u"2"_s, { 2 }, QString() },
        { "another's team keeps the text", TNaoEncontrada::ManterTexto, u"3"_s, {}, u"3"_s },
        { "another's team, emptied", TNaoEncontrada::EsvaziarTexto, u"3"_s, {}, QString() },
        { "no such team", TNaoEncontrada::ManterTexto, u"77"_s, {}, u"77"_s },
        { "letters are not typed", TNaoEncontrada::ManterTexto, u"a1b"_s, { 1 }, QString() },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TMultiSelect &chips = Chips(caso.NaoEncontrada);
        Confirmar(chips, caso.Digitado);
        EXPECT_EQ(Chaves(chips), caso.Chaves);
        EXPECT_EQ(chips.EditText(), caso.TextoDepois);
    }

    TMultiSelect &chips = Chips();
    Confirmar(chips, u"1"_s);
    Confirmar(chips, u"1"_s);
    EXPECT_EQ(Chaves(chips), QList<int> { 1 }) << "a team is never taken twice";
    EXPECT_EQ(chips.RetornarListaLookup(), QStringList { u"RETAGUARDA"_s });
}

TEST_F(EquipesUsuario, TheLookupOnTheButtonOrF5AddsTheChosenTeamByItsCurrentName)
{
    TMultiSelect &chips = Chips();
    {
        auto resposta = Responder(Variant(1));
        QTest::mouseClick(chips.Button(), Qt::LeftButton);
    }
    EXPECT_EQ(chips.RetornarListaLookup(), QStringList { u"RETAGUARDA"_s });
    ASSERT_EQ(FFiltros.size(), 1);
    EXPECT_TRUE(FFiltros[0].contains(u"PEU.FK_USUARIO = %1"_s.arg(kPaulo))) << FFiltros[0].toStdString();
    EXPECT_TRUE(FFiltros[0].contains(u"STATUS = 0"_s)) << "only active teams are offered";

    // Nothing chosen: nothing added.
    {
        auto resposta = Responder(Variant::Null());
        chips.EdPesquisa()->setFocus();
        QTest::keyClick(chips.EdPesquisa(), Qt::Key_F5);
    }
    EXPECT_EQ(chips.Count(), 1);

    // Renamed a moment ago by someone else: the new name, not a remembered one.
    Executar(u"update PROG_EQUIPE set DESCRICAO = 'RETAGUARDA WEB' where ID = 1"_s);
    TMultiSelect &outras = Chips();
    {
        auto resposta = Responder(Variant(1));
        outras.EdPesquisa()->setFocus();
        QTest::keyClick(outras.EdPesquisa(), Qt::Key_F5);
    }
    EXPECT_EQ(outras.RetornarListaLookup(), QStringList { u"RETAGUARDA WEB"_s });

    // A team deactivated after the lookup showed it still filters, with no name to show.
    {
        auto resposta = Responder(Variant(2));
        QTest::mouseClick(outras.Button(), Qt::LeftButton);
    }
    EXPECT_EQ(Chaves(outras), (QList<int> { 1, 2 }));
    EXPECT_EQ(outras.RetornarListaLookup(), (QStringList { u"RETAGUARDA WEB"_s, QString() }));
}

} // namespace
