#pragma once
// The dashboard window's ground: the demonstration database (the programmer PROGRAMADOR with
// the programmer's role, the tester TESTADOR with the tester's, the administrator ADMIN holding
// the test-management dashboard, and staff without a dashboard), a user logged in with the
// permissions loaded as after login, and the window opened as the main window shows it.

#include "tst_DashboardTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "dashboards/TFrm_DashboardFiltros.h"
#include "dashboards/TfOtr_Dashboard.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TDbSchema.h"
#include "data/T_ControleTBaseRegistro.h"
#include "shell/TDM_LoadImages.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace TestDashboard {

class TPainelDashboardTeste : public TDashboardTeste {
protected:
    static void SetUpTestSuite()
    {
        TDashboardTeste::SetUpTestSuite();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
    }

    void SetUp() override
    {
        TDashboardTeste::SetUp();
        Executar(QStringLiteral("delete from SYS_USUARIO"));
        Executar(QStringLiteral("set generator GEN_SYS_USUARIO to 10"));
        auto anexo = TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(
            *anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(QStringLiteral("demo")));
    }

    void TearDown() override
    {
        FPainel.reset();
        for (const char *chave : { "DASHBOARD_URL_ANALISE_CLIENTES", "DASHBOARD_URL_ANALYTICS",
                 "DASHBOARD_URL_ANALISE_BUGS", "DASHBOARD_URL_MONITOR_RECURSOS" })
            TInstallSettings::Remove(QString::fromLatin1(chave));
        TPN_Sistema::InstalarAbridor({});
        TPermissaoPadrao::INICIALIZAR();
        TDashboardTeste::TearDown();
    }

    // pNome logged in, with every user's permissions loaded as after login.
    void Entrar(const QString &pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID
            = Valor(QStringLiteral("select ID from SYS_USUARIO where NOME = '%1'").arg(pNome)).AsInteger();
        logado.Nome = pNome;
        logado.TipoInt
            = Valor(QStringLiteral("select TIPO from SYS_USUARIO where NOME = '%1'").arg(pNome)).AsInteger();
        logado.Tipo = static_cast<TUsuarioTipo>(logado.TipoInt);
        logado.Funcionario
            = Valor(QStringLiteral("select FK_FUNCIONARIO from SYS_USUARIO where NOME = '%1'").arg(pNome));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        TBaseDadosPadrao::BD()->CacheInvalidate(QString());
    }

    // Grants pNome the test-management dashboard.
    void Conceder(const QString &pNome)
    {
        Executar(QStringLiteral(
            "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select next value for GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, "
            "0, 3, 3, 3 from SYS_USUARIO U, SYS_MODULO M where U.NOME = '%1' and M.MODULO = "
            "'RelGerenciamentoTeste'")
                     .arg(pNome));
    }

    TfOtr_Dashboard &Abrir(int pLargura = 1400, int pAltura = 900)
    {
        FPainel = std::make_unique<TfOtr_Dashboard>();
        FPainel->resize(pLargura, pAltura);
        FPainel->show();
        return *FPainel;
    }

    TOtr_DashboardItemControllerFMX &Carregador() const { return *FPainel->Form()->DashController(); }
    bool Carregou() const
    {
        return QTest::qWaitFor(
            [this] { return Carregador().ThreadsAtivas() == 0 && !Carregador().isLoading(); }, 20000);
    }
    QString Titulo() const { return FPainel->Lbl_TituloTela->text(); }
    QComboBox &Versoes() const { return *FPainel->Frm_DashboardFiltros1->CmbBox_Versao; }
    // The names of the cards in the loader's lists.
    QStringList Listados() const
    {
        QStringList nomes;
        for (int i = 0; i < 3; ++i)
            for (const TFrmList &item : Carregador().Lista(i))
                nomes << item.Frame->objectName();
        nomes.sort();
        return nomes;
    }

    std::unique_ptr<TfOtr_Dashboard> FPainel;
};

// A test card whose loads can be held and that records the period of each load.
class TCardPeriodo : public TCardTeste {
public:
    using TCardTeste::TCardTeste;

    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override
    {
        {
            QMutexLocker trava(&FTrava);
            Periodos << pPeriodo;
        }
        TCardTeste::onLoading(pTransaction, pQuery, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    }
    QStringList Carregados()
    {
        QMutexLocker trava(&FTrava);
        return Periodos;
    }

private:
    QMutex FTrava;
    QStringList Periodos;
};

} // namespace TestDashboard
