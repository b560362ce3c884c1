// The dynamic-report controller on a real database: which reports it loads and lists, the
// menus it builds in a classic and a dashboard window that already carry static entries, the
// modules it hands to the catalogue, and a user's click on a report entry.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/Rtl_Ansi.h"
#include "data/TPN_DataBase.h"
#include "data/T_ControleTBaseRegistro.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "shell/T_MenuDinamico.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

constexpr int kAdmin = 1;
constexpr int kJoao = 2;

bool Aguardar(const std::function<bool()> &pCondicao)
{
    return QTest::qWaitFor(pCondicao, 3000);
}

// Every entry of a classic menu as "path|enabled", in menu order.
QStringList EntradasClassicas(const QList<QAction *> &pAcoes, const QString &pCaminho = {})
{
    QStringList entradas;
    for (QAction *acao : pAcoes) {
        const QString caminho = pCaminho.isEmpty() ? acao->text() : pCaminho + u" > "_s + acao->text();
        if (acao->menu())
            entradas << EntradasClassicas(acao->menu()->actions(), caminho);
        else if (!acao->isSeparator())
            entradas << caminho + (acao->isEnabled() ? QString() : u" (off)"_s);
    }
    return entradas;
}

QStringList EntradasDashboard(const T_MenuDinamicoItem *pItem, const QString &pCaminho = {})
{
    QStringList chaves = pItem->Items().keys();
    std::sort(chaves.begin(), chaves.end());
    QStringList entradas;
    for (const QString &chave : chaves) {
        const T_MenuDinamicoItem *filho = pItem->Items().value(chave);
        const QString caminho
            = pCaminho.isEmpty() ? filho->Caption() : pCaminho + u" > "_s + filho->Caption();
        if (filho->Items().isEmpty())
            entradas << caminho + (filho->Enabled() ? QString() : u" (off)"_s);
        else
            entradas << EntradasDashboard(filho, caminho);
    }
    return entradas;
}

class RelatorioDinamico : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        TOtr_RelatorioDinamico::INICIALIZAR();
    }

    void SetUp() override
    {
        QFile::remove(ArquivoLog);
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql : {
                 u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"_s,
                 u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'JOAO', 0, 0)"_s,
                 u"set generator GEN_SYS_MODULO to 100"_s,
             })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TPN_DataBase::ClearMetadataCache(nullptr);
        Controlador().SetInternalName(u"2001"_s);
        FClassica = std::make_unique<QWidget>();
        FClassica->resize(900, 600);
        FBarraClassica = new QMenuBar(FClassica.get());
        FBarraClassica->setGeometry(0, 0, 900, 30);
        FDashboard = std::make_unique<QWidget>();
        FDashboard->resize(900, 600);
        auto *barra = new TPanelMenuTopDinamico(FDashboard.get(), true);
        barra->setGeometry(0, 0, 900, 40);
        FMenuDashboard = new T_MenuDinamico(FDashboard.get(), barra);
    }

    void TearDown() override
    {
        FClassica.reset();
        FDashboard.reset();
        GSysCfg().Geral.CodigoMenuUtiliza = false;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static TOtr_RelatorioDinamico &Controlador() { return *TOtr_RelatorioDinamico::getInstance(); }

    // Logs pUsuario in, with the permissions the database holds now.
    void Entrar(int pUsuario)
    {
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = pUsuario;
        usuario.Tipo = pUsuario == kAdmin ? TUsuarioTipo::UsTp_Administrador : TUsuarioTipo::UsTp_Usuario;
    }

    // A report of the house, active, released, of this program, with its layout and module.
    struct TRelatorio {
        int ID;
        QString Menu;
        int Cliente = 1;
        int Status = 0;
        int Desenvolvimento = 1;
        int Sistema = 13;
        bool ComLayout = true;
        bool ComModulo = true;
    };
    void Relatorio(const TRelatorio &pRelatorio)
    {
        const QString modulo = u"RelDin_%1_R%2"_s.arg(pRelatorio.Cliente).arg(pRelatorio.ID);
        FObservador->Executar(
            u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, NAVEGACAO_MENU, "
            "PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, "
            "PERMICAO_SISTEMA, STATUS, DESENVOLVIMENTO) values (%1, 'Relatório %1', %2, %3, '%4', '%5', "
            "'RELATÓRIO %1', 1, 4, 0, %6, %7, %8)"_s.arg(pRelatorio.ID)
                .arg(pRelatorio.Cliente)
                .arg(pRelatorio.ComLayout ? u"1"_s : u"null"_s, pRelatorio.Menu, modulo)
                .arg(pRelatorio.Sistema)
                .arg(pRelatorio.Status)
                .arg(pRelatorio.Desenvolvimento));
        if (pRelatorio.ComModulo)
            FObservador->Executar(
                u"insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA) "
                "values (%1, '%2', 'RELATÓRIO %1', 1, 4, 0, '[13]')"_s.arg(pRelatorio.ID)
                    .arg(modulo));
    }
    void Permitir(int pUsuario, int pRelatorio, int pPermissao = 0)
    {
        FObservador->Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) "
                              "values (%1, %2, %3, %4)"_s.arg(pUsuario * 1000 + pRelatorio)
                                  .arg(pUsuario)
                                  .arg(pRelatorio)
                                  .arg(pPermissao));
    }

    QStringList MenuClassico(bool pNorvia = true)
    {
        Controlador().MenuDinamico(FClassica.get(), FBarraClassica, pNorvia);
        return EntradasClassicas(FBarraClassica->actions());
    }
    QStringList MenuDashboard(bool pNorvia = true)
    {
        Controlador().MenuDinamico(FDashboard.get(), FMenuDashboard, pNorvia);
        return EntradasDashboard(FMenuDashboard->Items());
    }

    // Static entries of the menu table, as the windows have them before the reports come.
    void EntradasEstaticas(const QList<QStringList> &pCaminhos)
    {
        for (const QStringList &caminho : pCaminhos) {
            QMenu *menu = nullptr;
            for (qsizetype i = 0; i + 1 < caminho.size(); ++i) {
                QMenu *existente = nullptr;
                for (QAction *acao : menu ? menu->actions() : FBarraClassica->actions())
                    if (acao->menu() && acao->text() == caminho[i])
                        existente = acao->menu();
                menu = existente ? existente
                    : menu       ? menu->addMenu(caminho[i])
                                 : FBarraClassica->addMenu(caminho[i]);
            }
            (menu ? static_cast<QWidget *>(menu) : FBarraClassica)
                ->addAction(new QAction(caminho.last(), menu));
            T_MenuDinamicoItem *atual = FMenuDashboard->Items();
            for (const QString &caption : caminho) {
                T_MenuDinamicoItem *filho = atual->Find(caption);
                if (!filho) {
                    filho = new T_MenuDinamicoItem(FDashboard.get());
                    filho->setCaption(caption);
                    atual->Add(filho);
                }
                atual = filho;
            }
        }
    }

    QAction *EntradaClassica(int pRelatorio) const
    {
        return FBarraClassica->findChild<QAction *>(u"_%1_MenuDinamico"_s.arg(pRelatorio));
    }
    T_MenuDinamicoItem *EntradaDashboard(int pRelatorio) const
    {
        return FDashboard->findChild<T_MenuDinamicoItem *>(
            u"_%1_MenuDinamico"_s.arg(pRelatorio), Qt::FindDirectChildrenOnly);
    }

    // A person opens each menu of the entry's path in turn and clicks the entry.
    void ClicarClassica(QAction *pEntrada)
    {
        FClassica->show();
        QList<QAction *> cadeia { pEntrada };
        QObject *dono = pEntrada->parent();
        while (auto *menu = qobject_cast<QMenu *>(dono)) {
            cadeia.prepend(menu->menuAction());
            dono = menu->parent();
        }
        QWidget *atual = FBarraClassica;
        for (QAction *acao : cadeia) {
            const auto *barra = qobject_cast<QMenuBar *>(atual);
            const QRect area
                = barra ? barra->actionGeometry(acao) : static_cast<QMenu *>(atual)->actionGeometry(acao);
            QTest::mouseClick(atual, Qt::LeftButton, {}, area.center());
            if (acao->menu()) {
                ASSERT_TRUE(Aguardar([acao] { return acao->menu()->isVisible(); }))
                    << acao->text().toStdString();
                atual = acao->menu();
            }
        }
    }

    static void Pairar(QWidget *pAlvo)
    {
        QEnterEvent evento(QPointF(2, 2), QPointF(2, 2), pAlvo->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(pAlvo, &evento);
    }

    // The pointer rests on each level of the path until the next one shows, then clicks.
    void ClicarDashboard(T_MenuDinamicoItem *pEntrada)
    {
        FDashboard->show();
        QList<T_MenuDinamicoItem *> cadeia;
        for (T_MenuDinamicoItem *item = pEntrada->Parent(); item && item->Parent(); item = item->Parent())
            cadeia.prepend(item);
        for (qsizetype i = 0; i < cadeia.size(); ++i) {
            Pairar(cadeia[i]->PanelLinha());
            T_MenuDinamicoItem *proximo = i + 1 < cadeia.size() ? cadeia[i + 1] : pEntrada;
            ASSERT_TRUE(Aguardar([proximo] {
                return proximo->PanelLinha() && proximo->PanelLinha()->isVisible();
            })) << proximo->Caption().toStdString();
        }
        QTest::mouseClick(pEntrada->Texto(), Qt::LeftButton);
    }

    // The dialog shows the message's line breaks as new lines.
    bool Mostrou(const QString &pMensagem) const
    {
        return !FDialogos.Dialogos.isEmpty()
            && FDialogos.Dialogos.first().contains(QString(pMensagem).replace(u'\r', u'\n'));
    }

    QString Log() const
    {
        QFile log(ArquivoLog);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<QWidget> FClassica;
    QMenuBar *FBarraClassica = nullptr;
    std::unique_ptr<QWidget> FDashboard;
    T_MenuDinamico *FMenuDashboard = nullptr;
    TestToolkit::TDialogosGravados FDialogos;
};

// ---- loading ------------------------------------------------------------------------------------

TEST_F(RelatorioDinamico, TheLoaderReadsActiveReportsWithTheirReleaseState)
{
    Relatorio({ 1, u"A>B"_s });
    Relatorio({ .ID = 2, .Menu = u"A>C"_s, .Desenvolvimento = 0 });
    Relatorio({ .ID = 3, .Menu = u"A>D"_s, .Cliente = 5, .Desenvolvimento = 0 });
    Relatorio({ .ID = 4, .Menu = u"A>E"_s, .Status = 1 });
    FObservador->Executar(
        u"update SYS_RELATORIO set PERMICAO_SISTEMA = null, FK_CLIENTE = null where ID = 3"_s);
    Entrar(kAdmin);

    const QList<TSysRelatorio> relatorios = Controlador().GetListaSysRelatorio(0);
    ASSERT_EQ(relatorios.size(), 3);
    EXPECT_TRUE(relatorios[0].SYS_NORVIA);
    EXPECT_TRUE(relatorios[0].LIBERADO);
    EXPECT_EQ(relatorios[0].FK_RELATORIO_ITEM, 1);
    EXPECT_EQ(relatorios[0].PERMISSAO_MODULO.ToString(), u"RelDin_1_R1"_s);
    EXPECT_EQ(relatorios[0].PERMISSAO_GRUPO, TTipoModuloGrupo::TpMdlGrp_Relatorio);
    EXPECT_EQ(relatorios[0].PERMISSAO_SISTEMA, TTipoModuloSistema::TpMdlSistTipo_Caldrix);
    EXPECT_FALSE(relatorios[1].LIBERADO) << "a house report in test";
    EXPECT_FALSE(relatorios[2].SYS_NORVIA);
    EXPECT_TRUE(relatorios[2].LIBERADO) << "a customer's report needs no release";
    EXPECT_EQ(relatorios[2].FK_CLIENTE, 0);
    EXPECT_EQ(relatorios[2].PERMISSAO_SISTEMA, TTipoModuloSistema::TpMdlSistTipo_Produto00);

    EXPECT_EQ(Controlador().GetSysRelatorio(2).DESCRICAO, u"Relatório 2"_s);
    const TSysRelatorio inativo = Controlador().GetSysRelatorio(4);
    EXPECT_EQ(inativo.ID, 0);
    EXPECT_TRUE(inativo.DESCRICAO.isEmpty());
    EXPECT_TRUE(inativo.PERMISSAO_MODULO.ToString().isEmpty());
}

TEST_F(RelatorioDinamico, WithoutTheReleaseColumnEveryHouseReportCountsAsReleased)
{
    Relatorio({ .ID = 1, .Menu = u"A>B"_s, .Desenvolvimento = 0 });
    FObservador->Executar(u"alter table SYS_RELATORIO drop DESENVOLVIMENTO"_s);
    TPN_DataBase::ClearMetadataCache(nullptr);
    Entrar(kAdmin);
    ASSERT_EQ(Controlador().GetListaSysRelatorio(0).size(), 1);
    EXPECT_TRUE(Controlador().GetListaSysRelatorio(0).first().LIBERADO);
    EXPECT_EQ(MenuClassico(), (QStringList { u"A > B"_s }));
}

TEST_F(RelatorioDinamico, AnInactiveReportIsNotListedButItsModuleIsHandedOver)
{
    Relatorio({ 1, u"Relatórios>Ativo"_s });
    Relatorio({ .ID = 2, .Menu = u"Relatórios>Inativo"_s, .Status = 1 });
    FObservador->Executar(u"update SYS_RELATORIO set PERMICAO_SISTEMA = null where ID = 2"_s);
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(), (QStringList { u"Relatórios > Ativo"_s }));
    EXPECT_EQ(MenuDashboard(), (QStringList { u"Relatórios > Ativo"_s }));

    EXPECT_TRUE(TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio());
    const QList<TSysModulo> modulos = Controlador().GetModulosRelatorioDinamico();
    ASSERT_EQ(modulos.size(), 2);
    EXPECT_EQ(modulos[1].MODULO.ToString(), u"RelDin_1_R2"_s);
    EXPECT_EQ(modulos[1].DESCRICAO.ToString(), u"RELATÓRIO 2"_s);
    EXPECT_EQ(modulos[1].TIPO, TTipoModulo::TpMdl_AcessoTela);
    EXPECT_EQ(modulos[1].PERMISSAO, TTipoModuloPermissao::PrmssMdl_Acesso);
    EXPECT_TRUE(modulos[1].REFERENTE.isEmpty());
}

TEST_F(RelatorioDinamico, WithoutTheReportTableNoMenuIsTouched)
{
    FObservador->Executar(u"drop table SYS_RELATORIO"_s);
    TPN_DataBase::ClearMetadataCache(nullptr);
    Entrar(kAdmin);
    EntradasEstaticas({ { u"Cadastro"_s, u"Clientes"_s } });
    EXPECT_FALSE(TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio());
    EXPECT_EQ(MenuClassico(), (QStringList { u"Cadastro > Clientes"_s }));
    EXPECT_EQ(MenuDashboard(), (QStringList { u"Cadastro > Clientes"_s }));
}

// ---- which reports a menu lists -----------------------------------------------------------------

TEST_F(RelatorioDinamico, TheHouseAndTheCustomersSeeTheirOwnReleasedReports)
{
    Relatorio({ 1, u"Casa>Liberado"_s });
    Relatorio({ .ID = 2, .Menu = u"Casa>Em Teste"_s, .Desenvolvimento = 0 });
    Relatorio({ .ID = 3, .Menu = u"Cliente>Em Teste"_s, .Cliente = 7, .Desenvolvimento = 0 });
    Relatorio({ .ID = 4, .Menu = u"Outro Produto>Relatório"_s, .Sistema = 2 });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(true), (QStringList { u"Casa > Liberado"_s }));
    FBarraClassica->clear();
    EXPECT_EQ(MenuClassico(false), (QStringList { u"Cliente > Em Teste"_s }));
}

TEST_F(RelatorioDinamico, TheProductCodeComesFromTheDigitsOfTheInternalName)
{
    const struct {
        const char16_t *InternalName;
        TTipoModuloSistema Sistema;
        bool Confere;
    } casos[] = {
        { u"2001", TTipoModuloSistema::TpMdlSistTipo_Caldrix, true },
        { u"Caldrix 2001", TTipoModuloSistema::TpMdlSistTipo_Caldrix, true },
        { u"2001", TTipoModuloSistema::TpMdlSistTipo_Produto00, false },
        { u"Caldrix", TTipoModuloSistema::TpMdlSistTipo_Caldrix, false },
        { u"", TTipoModuloSistema::TpMdlSistTipo_Caldrix, false },
        // Product lines 0, 7 and 14 share their reports.
        { u"1000", TTipoModuloSistema::TpMdlSistTipo_Produto07, true },
        { u"1007", TTipoModuloSistema::TpMdlSistTipo_Produto14, true },
        { u"1014", TTipoModuloSistema::TpMdlSistTipo_Produto00, true },
        { u"1014", TTipoModuloSistema::TpMdlSistTipo_Caldrix, false },
        { u"1008", TTipoModuloSistema::TpMdlSistTipo_Produto07, false },
        { u"9999", TTipoModuloSistema::TpMdlSistTipo_Caldrix, false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_RelatorioDinamico::ProdutoConfere(QString::fromUtf16(caso.InternalName), caso.Sistema),
            caso.Confere)
            << QString::fromUtf16(caso.InternalName).toStdString() << " / " << int(caso.Sistema);
}

TEST_F(RelatorioDinamico, AVersionNameWithoutDigitsListsNothing)
{
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Entrar(kAdmin);
    Controlador().SetInternalName(u"Caldrix"_s);
    EXPECT_TRUE(MenuClassico().isEmpty());
    EXPECT_TRUE(MenuDashboard().isEmpty());
}

// ---- building the menus -------------------------------------------------------------------------

TEST_F(RelatorioDinamico, APathJoinsAnExistingMenuIgnoringCaseAccentsAndBlanks)
{
    EntradasEstaticas({ { u"RELATORIOS"_s, u"Requisição"_s }, { u"Cadastro"_s, u"Clientes"_s } });
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Relatorio({ 2, u"  relatorios >Compras"_s });
    Relatorio({ 3, u"cadastro>Fornecedores"_s });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(),
        (QStringList { u"RELATORIOS > Requisição"_s, u"RELATORIOS > Vendas"_s, u"RELATORIOS > Compras"_s,
            u"Cadastro > Clientes"_s, u"Cadastro > Fornecedores"_s }));
    EXPECT_EQ(MenuDashboard(),
        (QStringList { u"Cadastro > Clientes"_s, u"Cadastro > Fornecedores"_s, u"RELATORIOS > Compras"_s,
            u"RELATORIOS > Requisição"_s, u"RELATORIOS > Vendas"_s }));
}

TEST_F(RelatorioDinamico, RepeatedCaptionsShareOneCounterPerBuild)
{
    EntradasEstaticas({ { u"Relatórios"_s, u"Vendas"_s } });
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Relatorio({ 2, u"Relatórios>Vendas"_s });
    Relatorio({ 3, u"Financeiro>Vendas"_s });
    Relatorio({ 4, u"Financeiro>Vendas"_s });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(),
        (QStringList { u"Relatórios > Vendas"_s, u"Relatórios > Vendas"_s, u"Relatórios > Vendas #2"_s,
            u"Financeiro > Vendas #3"_s, u"Financeiro > Vendas #4"_s }));
    EXPECT_EQ(EntradaClassica(2)->text(), u"Vendas #2"_s);
    EXPECT_EQ(EntradaClassica(2)->property("Tag").toInt(), 2);
    MenuDashboard();
    EXPECT_EQ(EntradaDashboard(1)->Caption(), u"Vendas"_s);
    EXPECT_EQ(EntradaDashboard(2)->Caption(), u"Vendas #2"_s);
    EXPECT_EQ(EntradaDashboard(4)->Caption(), u"Vendas #4"_s);
    EXPECT_EQ(EntradaDashboard(4)->Parent()->Caption(), u"Financeiro"_s);
    EXPECT_EQ(EntradaDashboard(4)->Tag, 4);
}

TEST_F(RelatorioDinamico, AOneElementPathSitsAtTheTopAndAnEmptyPathAddsNothing)
{
    EntradasEstaticas({ { u"Cadastro"_s, u"Clientes"_s } });
    Relatorio({ 1, u"Avulso"_s });
    Relatorio({ 2, u""_s });
    Relatorio({ 3, u"Cadastro"_s });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(), (QStringList { u"Cadastro > Clientes"_s, u"Avulso"_s, u"Cadastro"_s }));
    EXPECT_EQ(EntradaClassica(2), nullptr);
    MenuDashboard();
    EXPECT_EQ(EntradaDashboard(1)->Parent(), FMenuDashboard->Items());
    EXPECT_EQ(EntradaDashboard(3)->Parent(), FMenuDashboard->Items());
    EXPECT_EQ(EntradaDashboard(2), nullptr);
}

// A report's own entry is never taken for a menu: one named like an existing menu of its
// level is listed beside that menu, which keeps its entries.
TEST_F(RelatorioDinamico, AReportNamedLikeAnExistingMenuIsListedBesideIt)
{
    EntradasEstaticas({ { u"Desenvolvimento"_s, u"Relatórios Dinâmicos"_s, u"Layouts Dinamico"_s } });
    Relatorio({ 1, u"Desenvolvimento>Relatorios Dinamicos"_s });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(),
        (QStringList { u"Desenvolvimento > Relatórios Dinâmicos > Layouts Dinamico"_s,
            u"Desenvolvimento > Relatorios Dinamicos"_s }));
    MenuDashboard();
    ASSERT_NE(EntradaDashboard(1), nullptr);
    EXPECT_EQ(EntradaDashboard(1)->Parent()->Caption(), u"Desenvolvimento"_s);
    EXPECT_TRUE(EntradaDashboard(1)->Items().isEmpty());
}

TEST_F(RelatorioDinamico, TheDashboardFoldsTheMiddleOfLongPaths)
{
    Relatorio({ 1, u"A>B>C>D>E"_s });
    Relatorio({ 2, u"A>B>C>D"_s });
    Relatorio({ 3, u"A>B>C"_s });
    Entrar(kAdmin);
    EXPECT_EQ(
        MenuDashboard(), (QStringList { u"A > B > C"_s, u"A > B > C (D) > D"_s, u"A > B > C>D (D) > E"_s }));
    EXPECT_EQ(EntradaDashboard(1)->objectName(), u"_1_MenuDinamico"_s);
    // The classic menu has no level limit.
    EXPECT_EQ(
        MenuClassico(), (QStringList { u"A > B > C > D > E"_s, u"A > B > C > D #2"_s, u"A > B > C #2"_s }));
}

TEST_F(RelatorioDinamico, TheCodeSuffixIsTheCrcOfTheModuleInTheAnsiCodePage)
{
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Relatorio({ 2, u"Relatórios>Vendas"_s });
    FObservador->Executar(u"update SYS_RELATORIO set PERMICAO_MODULO = 'RelDin_1_VENDAS' where ID = 1"_s);
    FObservador->Executar(u"update SYS_MODULO set MODULO = 'RelDin_1_VENDAS' where ID = 1"_s);
    FObservador->Executar(
        u"update SYS_RELATORIO set PERMICAO_MODULO = 'RelDin_1_Ação Fiscal' where ID = 2"_s);
    FObservador->Executar(u"update SYS_MODULO set MODULO = 'RelDin_1_Ação Fiscal' where ID = 2"_s);
    Entrar(kAdmin);
    GSysCfg().Geral.CodigoMenuUtiliza = true;
    const auto sufixo = [](const QString &pModulo) {
        const QByteArray bytes = Rtl::ToAnsi(pModulo.toUpper());
        const uLong crc = crc32(
            crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
        return u" (%1)"_s.arg(quint32(crc), 8, 16, QLatin1Char('0')).toUpper();
    };
    ASSERT_EQ(Rtl::ToAnsi(u"Ç"_s), QByteArray("\xC7")) << "one byte per character";
    MenuClassico();
    MenuDashboard();
    EXPECT_EQ(EntradaClassica(1)->text(), u"Vendas"_s + sufixo(u"RelDin_1_VENDAS"_s));
    // The classic caption carries the code in place of its number; the dashboard's keeps both.
    EXPECT_EQ(EntradaClassica(2)->text(), u"Vendas"_s + sufixo(u"RelDin_1_Ação Fiscal"_s));
    EXPECT_EQ(EntradaDashboard(2)->Caption(), u"Vendas #2"_s + sufixo(u"RelDin_1_Ação Fiscal"_s));
}

TEST_F(RelatorioDinamico, AUserWithoutTheModuleSeesTheEntryDisabled)
{
    Relatorio({ 1, u"Relatórios>Permitido"_s });
    Relatorio({ 2, u"Relatórios>Negado"_s });
    Relatorio({ 3, u"Relatórios>Com Supervisor"_s });
    Permitir(kJoao, 1);
    Permitir(kJoao, 2, 1);
    Permitir(kJoao, 3, 2);
    Entrar(kJoao);
    EXPECT_EQ(MenuClassico(),
        (QStringList {
            u"Relatórios > Permitido"_s, u"Relatórios > Negado (off)"_s, u"Relatórios > Com Supervisor"_s }));
    EXPECT_EQ(MenuDashboard(),
        (QStringList {
            u"Relatórios > Com Supervisor"_s, u"Relatórios > Negado (off)"_s, u"Relatórios > Permitido"_s }));
}

TEST_F(RelatorioDinamico, AReportWithoutItsModuleIsDisabledLoggedOnceAndTheRestBuilds)
{
    Relatorio({ 1, u"Relatórios>Antes"_s });
    Relatorio({ .ID = 2, .Menu = u"Relatórios>Sem Módulo"_s, .ComModulo = false });
    Relatorio({ 3, u"Relatórios>Depois"_s });
    Entrar(kAdmin);
    EXPECT_EQ(MenuClassico(),
        (QStringList {
            u"Relatórios > Antes"_s, u"Relatórios > Sem Módulo (off)"_s, u"Relatórios > Depois"_s }));
    EXPECT_EQ(MenuDashboard(),
        (QStringList {
            u"Relatórios > Antes"_s, u"Relatórios > Depois"_s, u"Relatórios > Sem Módulo (off)"_s }));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
    const QString log = Log();
    EXPECT_EQ(log.count(u"Erro ao criar menu dinâmico."_s), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Navegação: Relatórios>Sem Módulo"_s));
    EXPECT_TRUE(log.contains(u"Modulo: RelDin_1_R2"_s));
}

// ---- clicking a report entry --------------------------------------------------------------------

TEST_F(RelatorioDinamico, AClickChecksTheReportAgainAndShowsWhatIsWrong)
{
    Relatorio({ 1, u"Relatórios>Excluído"_s });
    Relatorio({ 2, u"Relatórios>Sem Layout"_s });
    Relatorio({ 3, u"Relatórios>Módulo Removido"_s });
    Relatorio({ 4, u"Relatórios>Vendas"_s });
    Entrar(kAdmin);
    MenuClassico();
    MenuDashboard();
    FObservador->Executar(u"delete from SYS_RELATORIO where ID = 1"_s);
    FObservador->Executar(u"update SYS_RELATORIO set FK_RELATORIO_ITEM = null where ID = 2"_s);
    FObservador->Executar(u"delete from SYS_MODULO where ID = 3"_s);
    const struct {
        int Relatorio;
        QString Dialogo;
    } casos[] = {
        { 1, u"Relatório dinâmico não encontrado.\rID: 1\rContate a Norvia Sistemas."_s },
        { 2, u"Relatorio não possui FK_RELATORIO_ITEM.\rID: 2\rContate a Norvia Sistemas."_s },
        { 3,
            u"Modulo do relatório dinâmico não encontrado.\rModulo: RelDin_1_R3\rContate a Norvia Sistemas."_s },
        // The report is fine, but this window cannot show its filter screen.
        { 4, u"O Main Form não implementa a Interface necessaria! (IMainForm)"_s },
    };
    for (const auto &caso : casos) {
        FDialogos.Dialogos.clear();
        ClicarClassica(EntradaClassica(caso.Relatorio));
        ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); })) << caso.Relatorio;
        EXPECT_TRUE(Mostrou(caso.Dialogo)) << FDialogos.Dialogos.first().toStdString();
        FDialogos.Dialogos.clear();
        ClicarDashboard(EntradaDashboard(caso.Relatorio));
        ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); })) << caso.Relatorio;
        EXPECT_TRUE(Mostrou(caso.Dialogo)) << FDialogos.Dialogos.first().toStdString();
    }
}

TEST_F(RelatorioDinamico, TheMissingModuleMessageHoldsTheWholeNameOfFifty)
{
    Relatorio({ 1, u"Relatórios>Longo"_s });
    const QString longo = u"RelDin_1_"_s + QString(41, u'L');
    FObservador->Executar(u"update SYS_RELATORIO set PERMICAO_MODULO = '%1' where ID = 1"_s.arg(longo));
    FObservador->Executar(u"update SYS_MODULO set MODULO = '%1' where ID = 1"_s.arg(longo));
    Entrar(kAdmin);
    MenuClassico();
    FObservador->Executar(u"delete from SYS_MODULO where ID = 1"_s);
    ClicarClassica(EntradaClassica(1));
    ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); }));
    // At most 130 characters, which a module name of 50 fills exactly.
    const QString esperado = u"Modulo do relatório dinâmico não encontrado.\rModulo: "_s + longo
        + u"\rContate a Norvia Sistemas."_s;
    ASSERT_EQ(esperado.size(), 130);
    EXPECT_TRUE(Mostrou(esperado)) << FDialogos.Dialogos.first().toStdString();
}

TEST_F(RelatorioDinamico, AUserLosingThePermissionAfterTheMenuWasBuiltIsRefusedAtTheClick)
{
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Permitir(kJoao, 1);
    Entrar(kJoao);
    MenuClassico();
    MenuDashboard();
    ASSERT_TRUE(EntradaClassica(1)->isEnabled());
    FObservador->Executar(u"update SYS_USUARIO_MODULO set PERMISSAO = 1 where FK_USUARIO = 2"_s);
    Entrar(kJoao);
    ClicarClassica(EntradaClassica(1));
    ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(Mostrou(u"ACESSO RESTRITO!"_s)) << FDialogos.Dialogos.first().toStdString();
    FDialogos.Dialogos.clear();
    ClicarDashboard(EntradaDashboard(1));
    ASSERT_TRUE(Aguardar([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(Mostrou(u"ACESSO RESTRITO!"_s));
}

TEST_F(RelatorioDinamico, ASenderThatIsNoMenuEntryIsIgnored)
{
    Relatorio({ 1, u"Relatórios>Vendas"_s });
    Entrar(kAdmin);
    QObject outro;
    outro.setProperty("Tag", 1);
    Controlador().MenuRelatorioClick(&outro);
    Controlador().MenuRelatorioClick(nullptr);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty());
}

} // namespace
