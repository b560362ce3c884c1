// The global screen search: matching (accents, letter case, word order, commas, arrows,
// quoted phrases), the two rankings and their limits, the use counts, and the popups as the
// user types and presses keys in them.

#include "../ui_vcl/AmbienteToolkit.h"

#include <gtest/gtest.h>

#include "core/TIniFile.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "shell/TOtr_MainController.h"
#include "shell/T_MenuDinamico.h"
#include "shell/TfOtr_SearchMenuCentral.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using TEventoBusca = GlobalSearch::TEventos;

namespace {

std::unique_ptr<TEventoBusca> Evento(const QStringList &pCaminho, int pAcessos = 0)
{
    auto evento = std::make_unique<TEventoBusca>();
    QStringList ancestrais = pCaminho.mid(0, pCaminho.size() - 1);
    while (ancestrais.size() < 3)
        ancestrais.prepend(QString());
    evento->Nivel1 = ancestrais[0];
    evento->Nivel2 = ancestrais[1];
    evento->Nivel3 = ancestrais[2];
    evento->Caption = pCaminho.last();
    evento->FAcessos = pAcessos;
    evento->FNiveis = int(pCaminho.size());
    return evento;
}

TEST(GlobalSearchMatching, WordsInAnyOrderCommasArrowsAndQuotedPhrasesMatchThePath)
{
    const QString usuario = Evento({ u"Cadastro"_s, u"Usu&ário"_s })->Caminho();
    const QString servico = Evento({ u"Cadastro"_s, u"Usuário de Serviço"_s })->Caminho();
    const QString consulta = Evento({ u"Suporte"_s, u"Consulta de Usuário de Serviço"_s })->Caminho();
    EXPECT_EQ(usuario, u"CADASTRO ->USUARIO"_s);
    const struct {
        const char *Texto;
        bool Usuario, Servico, Consulta;
    } casos[] = {
        { "usuario", true, true, true },
        { "  USUÁRIO ", true, true, true },
        { "cadastro usuario", true, true, false },
        { "usuario cadastro", true, true, false },
        { "usuario, cadastro", true, true, false },
        { "cadastro->usuario", true, true, false },
        { "cadastro ->usuario", true, true, false },
        { "\"usuario de\"", false, true, true },
        { "\"de usuario\"", false, false, true },
        { "servico   consulta", false, false, true },
        { "pedido", false, false, false },
    };
    for (const auto &caso : casos) {
        const QString texto = QString::fromUtf8(caso.Texto);
        EXPECT_EQ(GlobalSearch::Corresponde(usuario, texto, true), caso.Usuario) << caso.Texto;
        EXPECT_EQ(GlobalSearch::Corresponde(servico, texto, true), caso.Servico) << caso.Texto;
        EXPECT_EQ(GlobalSearch::Corresponde(consulta, texto, true), caso.Consulta) << caso.Texto;
    }
    // Commas only leave no word: every screen in the dashboard's search, none in the classic.
    EXPECT_TRUE(GlobalSearch::Corresponde(usuario, u",,,"_s, true));
    EXPECT_FALSE(GlobalSearch::Corresponde(usuario, u",,,"_s, false));
    EXPECT_EQ(GlobalSearch::Palavras(u"A \"B C\"  D"_s), (QStringList { u"A"_s, u"B C"_s, u"D"_s }));
}

class GlobalSearchIndice : public ::testing::Test {
protected:
    // Once per process: a second start-up of the toolkit would meet its singletons.
    static void SetUpTestSuite()
    {
        static const bool iniciado = (TestToolkit::Iniciar(), true);
        Q_UNUSED(iniciado);
    }
    void SetUp() override
    {
        TOtr_GlobalSearchMenu::INICIALIZAR();
        FTemaAnterior = CoresSistema().Tipo;
    }
    void TearDown() override
    {
        TOtr_GlobalSearchMenu::INICIALIZAR();
        CoresSistema().Tipo = FTemaAnterior;
    }

    TOtr_GlobalSearchMenu &Indice() { return TOtr_GlobalSearchMenu::getInstance(); }
    TEventoBusca &Adicionar(const QStringList &pCaminho, int pAcessos = 0)
    {
        return Indice().Adicionar(Evento(pCaminho, pAcessos));
    }
    // pN screens "Tela n" under "Cadastro", and pM under "Cadastro" > "Grupo n" with a parent
    // caption that holds the text but their own does not.
    void Indexar(int pProprias, int pSoPai)
    {
        for (int i = 0; i < pSoPai; ++i)
            Adicionar({ u"Cadastro"_s, u"Usuario %1"_s.arg(i), u"Item %1"_s.arg(i) });
        for (int i = 0; i < pProprias; ++i)
            Adicionar({ u"Cadastro"_s, u"Sub"_s, u"Usuario %1"_s.arg(i) });
    }
    QStringList Captions(const QList<TEventoBusca *> &pLista, bool pSoFiltrados = true)
    {
        QStringList captions;
        for (const TEventoBusca *evento : pLista)
            if (!pSoFiltrados || evento->FEventoFiltrado)
                captions << evento->Caption;
        return captions;
    }

    TSysTheme FTemaAnterior = TSysTheme::TSysTheme_Padrao;
};

TEST_F(GlobalSearchIndice, TheDashboardPutsUpToElevenOwnCaptionMatchesFirstAndStopsFilteringAtEleven)
{
    Indexar(15, 5);
    const QList<TEventoBusca *> ordenados = GlobalSearch::RankearDashboard(Indice().Eventos(), u"usuario"_s);
    const QStringList encontrados = Captions(ordenados);
    ASSERT_EQ(encontrados.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(encontrados[i], u"Usuario %1"_s.arg(i)) << "own captions first, in index order";
    EXPECT_EQ(ordenados[11]->Caption, u"Item 0"_s) << "the twelfth own match stays in place";

    // Fewer own matches than eleven: the parent matches fill up to eleven.
    TOtr_GlobalSearchMenu::INICIALIZAR();
    Indexar(3, 20);
    const QStringList mistos = Captions(GlobalSearch::RankearDashboard(Indice().Eventos(), u"usuario"_s));
    EXPECT_EQ(
        mistos.mid(0, 4), (QStringList { u"Usuario 0"_s, u"Usuario 1"_s, u"Usuario 2"_s, u"Item 0"_s }));
    EXPECT_EQ(mistos.size(), 11);
}

TEST_F(GlobalSearchIndice, TheClassicPutsEveryOwnCaptionMatchFirstShallowestFirstAndFiltersAll)
{
    Indexar(15, 25);
    Adicionar({ u"Usuario raso"_s });
    GlobalSearch::RankearClassico(Indice().Eventos(), u"usuario"_s);
    const QStringList encontrados = Captions(Indice().Eventos());
    ASSERT_EQ(encontrados.size(), 41);
    EXPECT_EQ(encontrados.first(), u"Usuario raso"_s);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(encontrados[i + 1], u"Usuario %1"_s.arg(i));
    EXPECT_EQ(encontrados[16], u"Item 0"_s);
    GlobalSearch::RankearClassico(Indice().Eventos(), u",,"_s);
    EXPECT_TRUE(Captions(Indice().Eventos()).isEmpty());
    const QList<TEventoBusca *> todos = GlobalSearch::RankearDashboard(Indice().Eventos(), u",,"_s);
    EXPECT_EQ(Captions(todos).size(), 11) << "the dashboard lists the first screens";
}

TEST_F(GlobalSearchIndice, UseCountsSortStablyAndABadCountIndexesAsNone)
{
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(u"PESQUISA.INI"_s));
    const QString secao = TOtr_MainControllerGenerica::SecaoPesquisaIni();
    ini.WriteString(secao, u"Mn_A"_s, u"7"_s);
    ini.WriteString(secao, u"Mn_B"_s, u"sete"_s);
    ini.WriteString(secao, u"Mn_C"_s, u" 3 "_s);
    EXPECT_EQ(TOtr_GlobalSearchMenu::LerAcessos(ini, u"Mn_A"_s), 7);
    EXPECT_EQ(TOtr_GlobalSearchMenu::LerAcessos(ini, u"Mn_B"_s), 0);
    EXPECT_EQ(TOtr_GlobalSearchMenu::LerAcessos(ini, u"Mn_C"_s), 3);
    EXPECT_EQ(TOtr_GlobalSearchMenu::LerAcessos(ini, u"Mn_D"_s), 0);
    QList<TEventoBusca *> lista;
    std::vector<std::unique_ptr<TEventoBusca>> dono;
    for (const auto &[caption, acessos] : { std::pair { "a", 1 }, { "b", 5 }, { "c", 1 }, { "d", 5 } }) {
        dono.push_back(Evento({ QString::fromLatin1(caption) }, acessos));
        lista << dono.back().get();
    }
    GlobalSearch::OrdenarPorAcessos(lista);
    EXPECT_EQ(Captions(lista, false), (QStringList { u"b"_s, u"d"_s, u"a"_s, u"c"_s }));
}

// ---- the popups ----------------------------------------------------------------------------------

class GlobalSearchPopups : public GlobalSearchIndice {
protected:
    TfOtr_SearchMenuCentralBase &Popup()
    {
        return *dynamic_cast<TfOtr_SearchMenuCentralBase *>(Indice().MenuCentral());
    }
    // Types as the user does and waits for the debounced refresh.
    void Digitar(const QString &pTexto)
    {
        QLineEdit *caixa = Popup().Edt_Pesquisa;
        caixa->clear();
        QTest::keyClicks(caixa, pTexto);
        ASSERT_TRUE(Popup().Timer().isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Popup().Timer().isActive(); }));
    }
    void Tecla(Qt::Key pTecla) { QTest::keyClick(Popup().Edt_Pesquisa, pTecla); }
    int Destacada()
    {
        for (qsizetype i = 0; i < Popup().Linhas().size(); ++i)
            if (Popup().Linhas()[i].Destacado)
                return int(i);
        return -1;
    }
    int Visiveis()
    {
        int n = 0;
        for (const TListaComponentes &linha : Popup().Linhas())
            n += linha.Panel->isVisibleTo(&Popup()) ? 1 : 0;
        return n;
    }
    int Rolagem() { return Popup().ScrollLista->verticalScrollBar()->value(); }

    QStringList FEscolhidos;
    QObject FDono;
};

TEST_F(GlobalSearchPopups, TheClassicListsThirtyAndDownUpScrollByGroupsOfSeven)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    for (int i = 0; i < 40; ++i) {
        auto *item = new QAction(u"Tela %1"_s.arg(i), &FDono);
        TEventoBusca &evento = Adicionar({ u"Cadastro"_s, u"Tela %1"_s.arg(i) });
        evento.FMenuItem = item;
        evento.FEvento = [this](QObject *Sender) { FEscolhidos << qobject_cast<QAction *>(Sender)->text(); };
    }
    Indice().OpenCentral();
    ASSERT_NE(dynamic_cast<TfOtr_SearchMenuCentral *>(&Popup()), nullptr);
    EXPECT_EQ(Popup().size(), QSize(800, 420));
    Digitar(u"tela"_s);
    EXPECT_EQ(Visiveis(), 30);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Popup().ScrollLista->verticalScrollBar()->maximum() > 7 * 40; }));
    EXPECT_EQ(Popup().Lbl_Exibicao->text(), u"Exibindo os 30 primeiros resultados"_s);
    EXPECT_TRUE(Popup().Linhas()[0].Nivel4->font().bold()) << "the typed text in bold";
    EXPECT_FALSE(Popup().Linhas()[0].Nivel3->font().bold());

    Tecla(Qt::Key_Return);
    EXPECT_TRUE(FEscolhidos.isEmpty()) << "Enter without a highlighted row does nothing";
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Destacada(), -1);
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Destacada(), 0);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Destacada(), 0) << "Up on the first row does nothing";
    for (int i = 0; i < 7; ++i)
        Tecla(Qt::Key_Down);
    EXPECT_EQ(Destacada(), 7);
    EXPECT_EQ(Rolagem(), 7 * 40) << "row 7 starts the second group of seven";
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Rolagem(), 7 * 40);
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Destacada(), 6);
    EXPECT_EQ(Rolagem(), 0) << "back above the group: (6 - 7) rows is below 0";
    Tecla(Qt::Key_Return);
    EXPECT_EQ(FEscolhidos, (QStringList { u"Tela 6"_s }));
    EXPECT_FALSE(Popup().isVisible()) << "the popup closes before the screen opens";
}

TEST_F(GlobalSearchPopups, TheDashboardListsTenTheMostUsedWhenEmptyAndEscapeCloses)
{
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    for (int i = 0; i < 40; ++i) {
        auto *entrada = new T_MenuDinamicoItem(&FDono);
        entrada->setCaption(u"Tela %1"_s.arg(i));
        TEventoBusca &evento = Adicionar({ u"Cadastro"_s, u"Tela %1"_s.arg(i) }, i < 12 ? 12 - i : 0);
        evento.FMenu = entrada;
        evento.FEvento = [this](QObject *Sender) {
            FEscolhidos << qobject_cast<T_MenuDinamicoItem *>(Sender)->Caption();
        };
    }
    Indice().Adicionar(Evento({ u"Nunca"_s }));
    Indice().SetMenuItens(); // no main form: an empty index
    EXPECT_TRUE(Indice().Eventos().isEmpty());
    for (int i = 0; i < 5; ++i)
        Adicionar({ u"Cadastro"_s, u"Tela %1"_s.arg(i) }, i).FMenu = new T_MenuDinamicoItem(&FDono);

    Indice().OpenCentral();
    auto *painel = dynamic_cast<TfOtr_SearchMenuCentralDashboard2 *>(&Popup());
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(Popup().TipoPesquisa(), GlobalSearch::TpPsq_MaisAcessadas);
    EXPECT_EQ(Popup().Lbl_Exibicao->text(), u"Exibindo as 10 telas mais acessadas"_s);
    EXPECT_FALSE(painel->Pnl_Manual->isVisibleTo(painel));
    EXPECT_EQ(Visiveis(), 0) << "the index was built before any use was counted";

    Digitar(u"tela"_s);
    EXPECT_EQ(Popup().TipoPesquisa(), GlobalSearch::TpPsq_Pesquisada);
    EXPECT_EQ(Visiveis(), 5);
    EXPECT_TRUE(painel->Pnl_Manual->isVisibleTo(painel));
    EXPECT_EQ(Popup().Linhas()[0].Nivel3->text(), u"Cadastro ->"_s);
    EXPECT_FALSE(Popup().Linhas()[0].Nivel1->isVisibleTo(&Popup()));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Popup().isVisible());
}

} // namespace
