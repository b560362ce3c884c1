#pragma once
// A fresh database as the default connection, an observer attachment, an administrator
// logged in and the dashboard layout (so alerts are displayed), and helpers that write
// registrations, topics and alert rows the way other running copies would.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TTrd_Alert.h"

#include <QLabel>
#include <QWidget>

namespace TestSupport {

class TAlertaTeste : public ::testing::Test {
protected:
    static constexpr int kUsuario = 1;

    // Once per process: a second start-up of the toolkit would meet its singletons.
    static void SetUpTestSuite()
    {
        static const bool iniciado = (TestToolkit::Iniciar(), true);
        Q_UNUSED(iniciado);
    }

    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        FObservador = std::make_unique<TObservador>(FPath);
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
        TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
        FTemaAnterior = CoresSistema().Tipo;
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        TTrd_Alert::INICIALIZAR();
        TOtr_GlobalAlert::INICIALIZAR();
    }

    void TearDown() override
    {
        TOtr_GlobalAlert::Finalizar();
        CoresSistema().Tipo = FTemaAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    int Contar(const QString &pSql) { return Valor(pSql).AsInteger(); }
    void Executar(const QString &pSql) { FObservador->Executar(pSql); }

    // A registration of another running copy with its 53 topics (STATUS 0, not silenced).
    int Registrar(int pUsuario, const QString &pMaquina, int pSistema = TOtr_GlobalAlert::SistemaCaldrix,
        int pStatus = 0, int pEmpresa = 0)
    {
        const int id = ++FUltimoRegistro;
        Executar(QStringLiteral(
            "insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS, FK_EMPRESA) "
            "values (%1, '%2', %3, %4, %5, %6)")
                     .arg(id)
                     .arg(pMaquina)
                     .arg(pUsuario)
                     .arg(pSistema)
                     .arg(pStatus)
                     .arg(pEmpresa > 0 ? QString::number(pEmpresa) : QStringLiteral("null")));
        Executar(QStringLiteral(
            "execute block as declare t integer = 0; begin while (t < 53) do begin "
            "insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
            "values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), %1, :t, 'N', 0); t = t + 1; end end")
                     .arg(id));
        Executar(QStringLiteral("set generator GEN_ALRT_REGISTRO to %1").arg(id));
        return id;
    }

    // An alert row written as AddEvento would, DATA_HORA pMinutos before now.
    void Alerta(
        int pRegistro, int pTipo, const QString &pExibido, int pMinutos, const QString &pAssunto = QString())
    {
        Executar(
            QStringLiteral("insert into ALERTA (ID, FK_ALRT_REGISTRO, MENSAGEM, ASSUNTO, TIPO, METADATA, "
                           "DATA_HORA, EXIBIDO, CHAVE_ALERTA) values (gen_id(GEN_ALERTA, 1), %1, 'Mensagem', "
                           "'%2', %3, '', dateadd(-%4 minute to current_timestamp), '%5', '%6')")
                .arg(pRegistro)
                .arg(pAssunto.isEmpty() ? QStringLiteral("Assunto %1").arg(pMinutos) : pAssunto)
                .arg(pTipo)
                .arg(pMinutos)
                .arg(pExibido)
                .arg(pTipo < kAlertTipoCount ? AlertTipoInfo()[pTipo].Evento : QString()));
    }

    TOtr_GlobalAlert &Servico() { return TOtr_GlobalAlert::getInstance(); }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TSysTheme FTemaAnterior = TSysTheme::TSysTheme_Padrao;
    int FUltimoRegistro = 100;
};

} // namespace TestSupport
