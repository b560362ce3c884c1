#include "app/TInicializarFramework.h"

#include "access/TOtr_NorviaRemoteUtils.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_ExceptionForm.h"
#include "access/T_Login.h"
#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "agenda/appointments/TfOtr_MinhaAgenda.h"
#include "agenda/resources/TfCad_Recurso.h"
#include "agenda/resources/TfCad_RecursoAgendamento.h"
#include "agenda/timeclock/TfRel_BancoHoras.h"
#include "agenda/timeclock/TfRel_BatidasPonto.h"
#include "app/TCaldrixApplication.h"
#include "billing/TCad_ClienteMensalidade.h"
#include "billing/TOtr_GNREWebService.h"
#include "billing/T_TefDadosPendente.h"
#include "billing/quotes/TfCad_Orcamento.h"
#include "config/TOtr_HomologacaoTEF_INI.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "config/T_TerminalBroadcast.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Versao.h"
#include "core/TTipoComumInitialization.h"
#include "core/T_SysControlleds.h"
#include "customers/TFCad_EmpresasGrupo.h"
#include "customers/TfCad_ClienteDadosTecnicos.h"
#include "customers/TfCfg_ParametrosInternos.h"
#include "customers/tokens/TfCad_TokenAcessoRemoto.h"
#include "customers/tokens/TfCns_TokenAcessoRemoto.h"
#include "customers/tokens/TfCad_TokenKiosk.h"
#include "customers/tokens/TfCad_TokenMobilePonto.h"
#include "customers/notices/TfCad_NotificacaoCliente.h"
#include "customers/reports/TfRel_ClienteBaseLegal.h"
#include "customers/reports/TfRel_ClienteDadoCadastral.h"
#include "customers/reports/TfRel_ClienteRecorrente.h"
#include "customers/reports/TfRel_SistemaCliente.h"
#include "customers/tokens/TfCad_TokenMobile.h"
#include "customers/tokens/TfCad_TokenPix.h"
#include "customers/tokens/TfCns_TokenMobile.h"
#include "customers/TfCad_Cliente.h"
#include "customers/TfCad_Funcionario.h"
#include "dashboards/TfOtr_Dashboard.h"
#include "development/requests/TfCad_Projeto.h"
#include "development/requests/TfCad_Requisicao.h"
#include "development/tasks/TfCad_TarefaExecucao.h"
#include "development/requests/TfCns_Requisicao.h"
#include "development/tasks/TfCad_TarefaDocumentacao.h"
#include "development/tasks/TfCad_TarefaSimplificada.h"
#include "development/requests/TfCns_Tarefa.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "development/requests/TfCad_RequisicaoTesteImportacao.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TfCad_TarefaAnalise.h"
#include "development/tasks/TfCad_TarefaRequisicao.h"
#include "development/tasks/TfCad_Equipe.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "development/versions/TfCad_LiberacaoVersao.h"
#include "development/versions/TfCad_ScriptsAnalise.h"
#include "development/versions/TfCad_Sistema.h"
#include "development/versions/TfCad_Versao.h"
#include "development/versions/TfCad_VersaoListaProduto.h"
#include "development/versions/TfCad_VersaoScriptIndependente.h"
#include "development/versions/TfCad_VersaoScriptPendente.h"
#include "development/versions/TfCns_Script.h"
#include "development/admin/TfCad_AgendadorBackup.h"
#include "development/admin/TfCad_CadastroFTP.h"
#include "development/admin/TfCad_ContingenciaNotaFiscal.h"
#include "development/admin/TfCad_StatusServidor.h"
#include "development/admin/TfCad_SysUserService.h"
#include "development/admin/TfCns_SysUserService.h"
#include "development/admin/TfCns_AtualizacaoDC.h"
#include "development/admin/TfCns_ControleAtualizacao.h"
#include "development/admin/TfRel_ClienteVersao.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/T_DBLoaderDef.h"
#include "integrations/TOtr_EMailSendClass.h"
#include "integrations/TOtr_GoogleAPI.h"
#include "integrations/TOtr_GoogleEmailAPI.h"
#include "integrations/TOtr_MicrosoftAPI.h"
#include "integrations/TOtr_WhatsAppSendClass.h"
#include "integrations/TfCad_NotificacaoMobile.h"
#include "integrations/T_EMail.h"
#include "integrations/T_Navegador.h"
#include "integrations/T_QuricolCode.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TTipoCadastroSimplificadoInitialization.h"
#include "lookup/TfCad_CadastroInfoSimplificado.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "platform/TDPIAwarenessManager.h"
#include "widgets/TPNMainForm.h"
#include "reports/TDMRel_ImpressaoTela.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "reports/TfCad_LayoutDinamico.h"
#include "reports/TfCad_RelatorioDinamico.h"
#include "reports/TfCns_LogLayoutDinamico.h"
#include "reports/TfExp_LayoutDinamico.h"
#include "reports/TfOtr_CopiaRelatorioSistema.h"
#include "reports/TfOtr_LayoutAtualizacaoLog.h"
#include "reports/TfSel_RelatorioDinamicoLiberacao.h"
#include "services/TAnalyticsSenderTiposInitialization.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TServicosSegundoPlano.h"
#include "services/TTrd_Alert.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "services/TfCns_NotificacaoRecebida.h"
#include "services/TfOtr_PainelAviso.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TSearchHandler.h"
#include "shell/T_ConstruirMenuDinamico.h"
#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"
#include "shell/TfCad_Usuario.h"
#include "fixedreports/TfRel_ControleJornadaSuporte.h"
#include "fixedreports/TfRel_AtendimentoPausado.h"
#include "fixedreports/TfRel_GerenciamentoSuporte.h"
#include "fixedreports/TfRel_ListaEspera.h"
#include "fixedreports/TfRel_Suporte.h"
#include "fixedreports/TfRel_SuporteGeral.h"
#include "fixedreports/TfRel_SuporteGraficosGeral.h"
#include "fixedreports/TfRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TfRel_Eventos.h"
#include "fixedreports/TfRel_CotasEcommerce.h"
#include "fixedreports/TfRel_EcommerceListaDominio.h"
#include "fixedreports/TfRel_EstruturaReplicacao.h"
#include "fixedreports/TfRel_Replicacao.h"
#include "fixedreports/TfRel_ReplicacaoParada.h"
#include "fixedreports/TfRel_RequisicaoSintetico.h"
#include "fixedreports/TfRel_Tarefa.h"
#include "fixedreports/TfRel_Teste.h"
#include "fixedreports/TfRel_AcompanhamentoTarefaDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoGeral.h"
#include "fixedreports/TfRel_ControleTarefa.h"
#include "shell/TfCfg_CoresSistema.h"
#include "support/setup/TfCad_SuporteDepartamento.h"
#include "support/setup/TfCad_SuporteTag.h"
#include "support/calls/TfCad_MeuChamadoTecnico.h"
#include "support/calls/TfCns_ChamadoTecnico.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/customer/TfCad_EmpresasGrupoSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/followup/TfCad_Acompanhamento.h"
#include "support/history/TFCns_SuporteNovo.h"
#include "support/management/TfOtr_GerenciamentoNovoSuporte.h"
#include "support/onsite/TfCad_AgendaSuporteExterno.h"
#include "support/onsite/TfOtr_ConfirmaSuporteExterno.h"
#include "support/onsite/TfOtr_ExecutarSuporteExterno.h"
#include "support/onsite/TFCad_NovoSuporteExternoManual.h"
#include "support/onsite/TfRel_SuporteExterno.h"
#include "support/onsite/TfRel_SuporteExternoManual.h"
#include "support/tickets/TfCad_Evento.h"
#include "support/tasks/TfCad_TarefaSuporte.h"
#include "support/tasks/TfCns_TarefaSuporte.h"
#include "support/tasks/TfOtr_AdicionarTarefaSuporte.h"
#include "support/tasks/TfOtr_ExecutarTarefa.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_fmx/touch/TPN_InterfaceTouch.h"
#include "ui_vcl/dialogs/TOtr_OnClickSecurity.h"
#include "ui_vcl/grids/TOtr_ExportarDados.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"

#define CALDRIX_PASSO(Classe)                                                                                \
    {                                                                                                        \
#Classe ".INICIALIZAR", &Classe::INICIALIZAR                                                         \
    }

const QList<TPassoInicializacao> &PassosInicializacao()
{
    static const QList<TPassoInicializacao> passos = {
        CALDRIX_PASSO(TPN_InterfaceTouch),
        CALDRIX_PASSO(T_ControleTBaseRegistro),
        CALDRIX_PASSO(TPN_Versao),
        CALDRIX_PASSO(TBaseDadosPadrao),
        { "IniciarCacheCores", &IniciarCacheCores },
        CALDRIX_PASSO(TAbsDataBase),
        CALDRIX_PASSO(T_DBLoaderDef),
        CALDRIX_PASSO(TConsultaGenerica),
        CALDRIX_PASSO(TSysCfgGlobals),
        CALDRIX_PASSO(TConstanteInitialization),
        CALDRIX_PASSO(TDadosGerais),
        CALDRIX_PASSO(TTipoComumInitialization),
        CALDRIX_PASSO(TPN_Interface),
        CALDRIX_PASSO(T_SysControlleds),
        CALDRIX_PASSO(TPN_InterfaceFMX),
        CALDRIX_PASSO(T_EMail),
        CALDRIX_PASSO(T_Navegador),
        CALDRIX_PASSO(TOtr_GNREWebService),
        CALDRIX_PASSO(T_QuricolCode),
        CALDRIX_PASSO(T_TefDadosPendente),
        CALDRIX_PASSO(TOtr_OnClickSecurity),
        CALDRIX_PASSO(TOtr_RelatorioDinamico),
        { "bPN_ConsultaRelatorioDinamico.TPN_Consulta.INICIALIZAR",
            &bPN_ConsultaRelatorioDinamico::TPN_Consulta::INICIALIZAR },
        CALDRIX_PASSO(TOtr_NorviaRemoteUtils),
        CALDRIX_PASSO(TOtr_GlobalAlert),
        CALDRIX_PASSO(TTrd_Alert),
        CALDRIX_PASSO(TOtr_HomologacaoTEF_INI),
        CALDRIX_PASSO(T_SysControlledInicializationInternetStatus),
        CALDRIX_PASSO(TOtr_GlobalSearchMenu),
        CALDRIX_PASSO(TSearchHandler),
        CALDRIX_PASSO(TSysCfgNorviaGlobals),
        CALDRIX_PASSO(TPermissaoPadrao),
        CALDRIX_PASSO(TDM_LoadImages),
        CALDRIX_PASSO(TTipoCadastroSimplificadoInitialization),
        CALDRIX_PASSO(TfCad_CadastroInfoSimplificado),
        CALDRIX_PASSO(T_DynamicLabelOpEsp),
        CALDRIX_PASSO(T_DynamicLinkEspecifico),
        CALDRIX_PASSO(T_Login),
        CALDRIX_PASSO(T_TerminalBroadcast),
        CALDRIX_PASSO(TDPIAwarenessInitialization),
        CALDRIX_PASSO(TAnalyticsSenderTiposInitialization),
        CALDRIX_PASSO(TOtr_GoogleAPI),
        CALDRIX_PASSO(TOtr_MicrosoftAPI),
        CALDRIX_PASSO(TOtr_GoogleEmailAPI),
        CALDRIX_PASSO(T_ConstruirMenuDinamico),
        CALDRIX_PASSO(TOtr_AgendaScheduler),
    };
    return passos;
}

#undef CALDRIX_PASSO

// The guard is taken before the first step, so a failed start-up is not run again halfway.
void InicializarFramework()
{
    static bool iniciado = false;
    if (iniciado)
        return;
    iniciado = true;
    // Every window of a run that starts the framework shows the program's icon, its inner windows
    // too, also where no program object set it (the flow tests and the pictures they take).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        TCaldrixApplication::InstalarIcone();
    // The hooks of the higher areas must be handed over before T_SysControlleds creates them.
    TServicosSegundoPlano::INICIALIZAR();
    // A message that wraps a failure of the data layer words its cause as the dialogs do.
    InstalarTraducaoDasCausas();
    for (const TPassoInicializacao &passo : PassosInicializacao())
        passo.Executar();
    TOtr_MainController::INICIALIZAR();
    RegistrarTelas();
    InstalarServicosOpcoesForm();
    // The customer record checks the fees of billing, which sits above it.
    InstalarMensalidadesCliente();
    // The alert of due appointments (services) and the main windows (shell) reach the agenda.
    TfOtr_Agenda::Instalar();
    TfCad_Requisicao::Instalar();
    // The layout entries of the main menu open the designer of the reports area.
    TOtr_LayoutDinamicoPath::InstalarMenus();
    // The customers' technical-data review asks support for a task through the support area.
    TfOtr_AdicionarTarefaSuporte::Instalar();
    // The desk's task grids and the technical calls' "Tarefa" page show development's tasks.
    TfCns_TarefaDetalhe::Instalar();
    // A technical call concluded as a development matter prepares its task on the solicitation screen.
    TGeracaoTarefa::Instalar();
}

// The services the screens' options menu and the grid export reach in higher areas.
void InstalarServicosOpcoesForm()
{
    TServicosOpcoesForm &servicos = ServicosOpcoesForm();
    servicos.CriarTela = &TRegistroTelas::NovaInstancia;
    servicos.EnviarEmail = [](const QString &pAnexo) { TOtr_EMailSendClass::SendEmail(pAnexo); };
    servicos.EnviarWhatsApp = [](const QString &pMensagem, const QStringList &pAnexos) {
        TOtr_WhatsAppSendClass::SendWhatsappArquivos(pMensagem, pAnexos);
    };
    servicos.AbrirNavegador = [](const QString &pCaption, const QString &pEndereco) {
        T_Navegador::SetBrowserForm(pCaption, pEndereco);
        return true;
    };
    // An export is one file.
    TOtr_ExportarDados::InstalarEnvioEmail(
        [](const QStringList &pArquivos) { TOtr_EMailSendClass::SendEmail(pArquivos.value(0)); });
    TOtr_ExportarDados::InstalarEnvioWhatsApp([](const QStringList &pArquivos) {
        TOtr_WhatsAppSendClass::SendWhatsappArquivos(QString(), pArquivos);
    });
    servicos.ImprimirTela = &TDMRel_ImpressaoTela::Imprimir;
}

void RegistrarTelas()
{
    TRegistroTelas::Registrar(fCfg_ParametrosInternos);
    TRegistroTelas::Registrar(fCad_Usuario);
    TRegistroTelas::Registrar(fCad_Funcionario);
    TRegistroTelas::Registrar(fCad_Cliente);
    TRegistroTelas::Registrar(fCad_NotificacaoMobile);
    TRegistroTelas::Registrar(fCns_NotificacaoRecebida);
    TRegistroTelas::Registrar(fOtr_PainelAviso);
    TRegistroTelas::Registrar(fCad_SuporteDepartamento);
    TRegistroTelas::Registrar(fCad_SuporteTag);
    TRegistroTelas::Registrar(fCad_Recurso);
    TRegistroTelas::Registrar(fCad_RecursoAgendamento);
    TRegistroTelas::Registrar(fOtr_MinhaAgenda);
    TRegistroTelas::Registrar(fCad_Evento);
    TRegistroTelas::Registrar(fCad_NovoSuporte);
    TRegistroTelas::Registrar(fCad_NovoSuporteExterno);
    TRegistroTelas::Registrar(fCad_NovoSuporteInterno);
    TRegistroTelas::Registrar(fCad_NovoTarefaInterna);
    TRegistroTelas::Registrar(fOtr_ExecutarTarefa);
    TRegistroTelas::Registrar(fCad_TarefaSuporte);
    TRegistroTelas::Registrar(fCns_TarefaSuporte);
    TRegistroTelas::Registrar(fCns_Tarefa);
    TRegistroTelas::Registrar(fCad_LayoutDinamico);
    TRegistroTelas::Registrar(fCns_LogLayoutDinamico);
    TRegistroTelas::Registrar(fOtr_LayoutAtualizacaoLog);
    TRegistroTelas::Registrar(fOtr_CopiaRelatorioSistema);
    TRegistroTelas::Registrar(fExp_LayoutDinamico);
    TRegistroTelas::Registrar(fSel_RelatorioDinamicoLiberacao);
    TRegistroTelas::Registrar(fCad_Acompanhamento);
    TRegistroTelas::Registrar(fCad_EmpresasGrupo);
    TRegistroTelas::Registrar(fCad_ClienteDadosTecnicos);
    TRegistroTelas::Registrar(fCad_ClienteSuporte);
    TRegistroTelas::Registrar(fCad_EmpresasGrupoSuporte);
    TRegistroTelas::Registrar(fCad_TokenAcessoRemoto);
    TRegistroTelas::Registrar(fCns_TokenAcessoRemoto);
    TRegistroTelas::Registrar(fCad_TokenKiosk);
    TRegistroTelas::Registrar(fCad_TokenMobilePonto);
    TRegistroTelas::Registrar(fCad_TokenMobile);
    TRegistroTelas::Registrar(fCns_TokenMobile);
    TRegistroTelas::Registrar(fCad_TokenPix);
    TRegistroTelas::Registrar(fRel_ControleJornadaSuporte);
    TRegistroTelas::Registrar(fRel_SuporteHorarioFuncionamento);
    TRegistroTelas::Registrar(fRel_Suporte);
    TRegistroTelas::Registrar(fRel_SuporteGeral);
    TRegistroTelas::Registrar(fRel_SuporteGraficosGeral);
    TRegistroTelas::Registrar(fRel_RequisicaoSintetico);
    TRegistroTelas::Registrar(fRel_Teste);
    TRegistroTelas::Registrar(fRel_Tarefa);
    TRegistroTelas::Registrar(fRel_ControleTarefa);
    TRegistroTelas::Registrar(fRel_AcompanhamentoTarefaDesenvolvedor);
    TRegistroTelas::Registrar(fRel_AcompanhamentoVersaoGeral);
    TRegistroTelas::Registrar(fRel_AcompanhamentoVersaoDesenvolvedor);
    TRegistroTelas::Registrar(fRel_ListaEspera);
    TRegistroTelas::Registrar(fRel_GerenciamentoSuporte);
    TRegistroTelas::Registrar(fRel_AtendimentoPausado);
    TRegistroTelas::Registrar(fRel_Eventos);
    TRegistroTelas::Registrar(fRel_CotasEcommerce);
    TRegistroTelas::Registrar(fRel_EcommerceListaDominio);
    TRegistroTelas::Registrar(fRel_EstruturaReplicacao);
    TRegistroTelas::Registrar(fRel_Replicacao);
    TRegistroTelas::Registrar(fRel_ReplicacaoParada);
    TRegistroTelas::Registrar(FCns_SuporteNovo);
    TRegistroTelas::Registrar(fCad_NotificacaoCliente);
    TRegistroTelas::Registrar(fRel_SistemaCliente);
    TRegistroTelas::Registrar(fRel_ClienteBaseLegal);
    TRegistroTelas::Registrar(fRel_ClienteDadoCadastral);
    TRegistroTelas::Registrar(fRel_ClienteRecorrente);
    TRegistroTelas::Registrar(fCad_AgendaSuporteExterno);
    TRegistroTelas::Registrar(fOtr_ConfirmaSuporteExterno);
    TRegistroTelas::Registrar(fOtr_ExecutarSuporteExterno);
    TRegistroTelas::Registrar(fCad_NovoSuporteExternoManual);
    TRegistroTelas::Registrar(fRel_SuporteExterno);
    TRegistroTelas::Registrar(fRel_SuporteExternoManual);
    TRegistroTelas::Registrar(fCad_RelatorioDinamico);
    TRegistroTelas::Registrar(fCad_MeuChamadoTecnico);
    TRegistroTelas::Registrar(fCad_MeuChamadoTecnicoSugestao);
    TRegistroTelas::Registrar(fCns_ChamadoTecnico);
    TRegistroTelas::Registrar(fOtr_GerenciamentoNovoSuporte);
    TRegistroTelas::Registrar(fCad_Equipe);
    TRegistroTelas::Registrar(fCad_Projeto);
    TRegistroTelas::Registrar(fCad_Requisicao);
    TRegistroTelas::Registrar(fCad_TarefaExecucao);
    TRegistroTelas::Registrar(fCad_TarefaAnalise);
    TRegistroTelas::Registrar(fCad_TarefaRequisicao);
    TRegistroTelas::Registrar(fCad_Tarefa);
    TRegistroTelas::Registrar(fCad_LiberacaoVersao);
    TRegistroTelas::Registrar(fCad_ScriptsAnalise);
    TRegistroTelas::Registrar(fCad_Sistema);
    TRegistroTelas::Registrar(fCad_Versao);
    TRegistroTelas::Registrar(fCad_VersaoListaProduto);
    TRegistroTelas::Registrar(fCad_VersaoScriptIndependente);
    TRegistroTelas::Registrar(fCad_VersaoScriptPendente);
    TRegistroTelas::Registrar(fCad_RequisicaoTeste);
    TRegistroTelas::Registrar(fCad_RequisicaoTesteAnalise);
    TRegistroTelas::Registrar(fCad_RequisicaoTesteImportacao);
    TRegistroTelas::Registrar(fCns_Script);
    TRegistroTelas::Registrar(fCad_CadastroFTP);
    TRegistroTelas::Registrar(fCad_StatusServidor);
    TRegistroTelas::Registrar(fCad_ContingenciaNotaFiscal);
    TRegistroTelas::Registrar(fCad_AgendadorBackup);
    TRegistroTelas::Registrar(fCad_SysUserService);
    TRegistroTelas::Registrar(fCns_SysUserService);
    TRegistroTelas::Registrar(fCns_AtualizacaoDC);
    TRegistroTelas::Registrar(fCns_ControleAtualizacao);
    TRegistroTelas::Registrar(fRel_ClienteVersao);
    TRegistroTelas::Registrar(fCns_Requisicao);
    TRegistroTelas::Registrar(fCad_TarefaDocumentacao);
    TRegistroTelas::Registrar(fCad_TarefaSimplificada);
    TRegistroTelas::Registrar(fRel_BancoHoras);
    TRegistroTelas::Registrar(fRel_BatidasPonto);
    TRegistroTelas::Registrar(fCad_Orcamento);
    // Modal dialogs: each opening runs its own checks, shows the dialog and frees it.
    TRegistroTelas::Registrar(
        QStringLiteral("TfCfg_CoresSistema"),
        [](Qt::WindowState) -> TPNForm * {
            TfCfg_CoresSistema::AbrirTemaPorUsuario(TPNMainForm::MainForm());
            return nullptr;
        },
        []() -> TPNForm * { return fCfg_CoresSistema.data(); });
    TRegistroTelas::Registrar(
        QStringLiteral("TfCfg_ConfiguracaoUsuario"),
        [](Qt::WindowState) -> TPNForm * {
            TfCfg_ConfiguracaoUsuario::AbrirPerfil(TPNMainForm::MainForm());
            return nullptr;
        },
        []() -> TPNForm * { return fCfg_ConfiguracaoUsuario.data(); });
    TfOtr_Dashboard::INICIALIZAR();
    TfOtr_AtualizacaoMeuSistema::INICIALIZAR();
}
