// The menu table and the click dispatch of the main controller.

#include "shell/TOtr_MainController.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "shell/TMainBase.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfCad_UsuarioSenha.h"

namespace {

// A row without a class is an action entry, dispatched by its name.
struct TLinhaMenu {
    QStringList Caminho;
    const char *FormClass;
    const char *Menu;
};

QStringList Caminho(std::initializer_list<const char *> pCaptions)
{
    QStringList caminho;
    for (const char *caption : pCaptions)
        caminho << QString::fromUtf8(caption);
    return caminho;
}

const QList<TLinhaMenu> &LinhasAntesDoPonto()
{
    static const QList<TLinhaMenu> linhas {
        { Caminho({ "Análise de Requisitos", "Orçamento" }), "TfCad_Orcamento", "Mn_Orcamento" },
        { Caminho({ "Análise de Requisitos", "Copiar Relatorio" }), "TfOtr_CopiaRelatorioSistema", "Mn_CopiaRelatorio" },
        { Caminho({ "Cadastro", "Clientes" }), "TfCad_ClienteSuporte", "Mn_CadCliente" },
        { Caminho({ "Cadastro", "Clientes - Dados Cadastrais" }), "TfCad_Cliente", "Mn_CadClienteDadosCadastrais" },
        { Caminho({ "Cadastro", "Clientes - Dados Técnicos" }), "TfCad_ClienteDadosTecnicos", "Mn_CadDadosTecnicos" },
        { Caminho({ "Cadastro", "Atualização", "Sistema" }), "TfCad_Sistema", "Mn_CadSistema" },
        { Caminho({ "Cadastro", "Atualização", "Versão" }), "TfCad_Versao", "Mn_CadVersao" },
        { Caminho({ "Cadastro", "Clientes - Lista de Produtos" }), "TfCad_VersaoListaProduto", "Mn_CadListaProduto" },
        { Caminho({ "Cadastro", "G. Empresas" }), "TFCad_EmpresasGrupo", "Mn_CadEmpresasGrupo" },
        { Caminho({ "Cadastro", "FTP" }), "TfCad_CadastroFTP", "Mn_CadFTP" },
        { Caminho({ "Cadastro", "Trocar Senha" }), nullptr, "Mn_CadTrocarSenha" },
        { Caminho({ "Cadastro", "Consulta - Scripts" }), "TfCns_Script", "Mn_CadScript" },
        { Caminho({ "Cadastro", "Funcionário" }), "TfCad_Funcionario", "Mn_CadFuncionario" },
        { Caminho({ "Cadastro", "Usuário" }), "TfCad_Usuario", "Mn_CadUsuario" },
        { Caminho({ "Cadastro", "Usuário de Serviço" }), "TfCad_SysUserService", "Mn_CadUsuarioServico" },
        { Caminho({ "Cadastro", "Monitoramento de Serviço" }), "TfCad_StatusServidor", "Mn_CadStatusServidor" },
        { Caminho({ "Cadastro", "Eventos" }), "TfCad_Evento", "Mn_CadEventos" },
        { Caminho({ "Cadastro", "Suporte", "Tag" }), "TfCad_SuporteTag", "Mn_CadSuporteTag" },
        { Caminho({ "Cadastro", "Suporte", "Departamento" }), "TfCad_SuporteDepartamento", "Mn_CadSuporteDepartamento" },
        { Caminho({ "Cadastro", "Desenvolvimento", "Equipe" }), "TfCad_Equipe", "Mn_CadEquipe" },
        { Caminho({ "Cadastro", "Outros", "Recursos para Agendamento" }), "TfCad_Recurso", "Mn_CadRecurso" },
        { Caminho({ "Cadastro", "Outros", "Agendamento de Recursos" }), "TfCad_RecursoAgendamento", "Mn_CadRecursoAgendamento" },
        { Caminho({ "Cadastro", "Notificações - Mobile" }), "TfCad_NotificacaoMobile", "Mn_CadNotificacaoMobile" },
        { Caminho({ "Tarefa", "Cadastro de Projeto" }), "TfCad_Projeto", "Mn_TafProjeto" },
        { Caminho({ "Tarefa", "Solicitação de Tarefas" }), "TfCad_Tarefa", "Mn_TafTarefa" },
        { Caminho({ "Tarefa", "Análise de Tarefas" }), "TfCad_TarefaAnalise", "Mn_TafAnalise" },
        { Caminho({ "Tarefa", "Desenvolvimento" }), "TfCad_TarefaRequisicao", "Mn_TafRequisicao" },
        { Caminho({ "Tarefa", "Consulta" }), "TfCns_Tarefa", "MnTafConsulta" },
        { Caminho({ "Tarefa", "Tarefa Simplificada" }), "TfCad_TarefaSimplificada", "Mn_TafSimplificada" },
        { Caminho({ "Tarefa", "Agendamento de Backup" }), "TfCad_AgendadorBackup", "Mn_TafAgendadorBackup" },
        { Caminho({ "Desenvolvimento", "Tarefa", "Minhas Tarefas" }), "TfCad_TarefaExecucao", "Mn_DesTarefaExecucao" },
        { Caminho({ "Desenvolvimento", "Requisição", "Minhas Requisições" }), "TfCad_Requisicao", "Mn_DesRequisicao" },
        { Caminho({ "Desenvolvimento", "Requisição", "Consulta Requisição" }), "TfCns_Requisicao", "Mn_DesConsultaRequisicao" },
        { Caminho({ "Desenvolvimento", "Script", "Meus Scripts" }), "TfCad_VersaoScriptPendente", "Mn_DesScriptPendente" },
        { Caminho({ "Desenvolvimento", "Script", "Análise de Scripts" }), "TfCad_ScriptsAnalise", "Mn_DesScriptAnalise" },
        { Caminho({ "Desenvolvimento", "Script", "Scripts para Clientes" }), "TfCad_VersaoScriptIndependente", "Mn_DesScriptIndependente" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts Dinamico" }), "TfCad_LayoutDinamico", "Mn_LayoutDinamico" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Etiquetas", "Novo" }), nullptr, "Mn_DesNovoEtiqueta" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Etiquetas", "Editar" }), nullptr, "Mn_DesEditarEtiqueta" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Cozinha", "Novo" }), nullptr, "Mn_DesNovoCozinha" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Cozinha", "Editar" }), nullptr, "Mn_DesEditarCozinha" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Contas", "Novo" }), nullptr, "Mn_DesNovoContas" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Layouts de Contas", "Editar" }), nullptr, "Mn_DesEditarContas" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Gerenciar Layouts Modo Administrativo" }), nullptr, "Mn_DesGerenciarLayout" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Gerenciar Layouts Com Conexão  Modo Administrativo" }), nullptr, "Mn_DesGerenciarLayoutConexao" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Logs de Alterações de Relatórios" }), "TfCns_LogLayoutDinamico", "Mn_DesLogLayout" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Relatório Dinamico" }), "TfCad_RelatorioDinamico", "Mn_DesRelatorioDinamico" },
        { Caminho({ "Desenvolvimento", "Relatórios Dinâmicos", "Transferência de Layout" }), "TfExp_LayoutDinamico", "Mn_DesTransferirLayout" },
        { Caminho({ "Teste", "Análise de Testes" }), "TfCad_RequisicaoTesteAnalise", "Mn_TesRequisicaoAnalise" },
        { Caminho({ "Teste", "Meus Testes" }), "TfCad_RequisicaoTeste", "Mn_TesRequisicao" },
        { Caminho({ "Teste", "Meus Testes - Importação" }), "TfCad_RequisicaoTesteImportacao", "Mn_TesRequisicaoImportacao" },
        { Caminho({ "Teste", "Liberar Versão (Especifico)" }), "TfCad_LiberacaoVersao", "Mn_TesLiberarVersao" },
        { Caminho({ "Teste", "Liberar Relatório/Layout Dinâmico" }), "TfSel_RelatorioDinamicoLiberacao", "Mn_TesRelatorioLiberacao" },
        { Caminho({ "Teste", "Atualização de Relatório/Layout Dinâmico" }), "TfOtr_LayoutAtualizacaoLog", "Mn_TesAtualizacaoRelatorioLayout" },
        { Caminho({ "Suporte", "Suporte", "Atendimentos" }), "TfCad_NovoSuporte", "Mn_SupNovoSuporte" },
        { Caminho({ "Suporte", "Suporte", "Suporte Interno" }), "TFCad_NovoSuporteInterno", "Mn_SupNovoSuporteInterno" },
        { Caminho({ "Suporte", "Suporte", "Consulta de Suporte" }), "TFCns_SuporteNovo", "Mn_SupNovoSuporteConsulta" },
        { Caminho({ "Suporte", "Suporte", "Acompanhamento" }), "TfCad_Acompanhamento", "Mn_SupAcompanhamento" },
        { Caminho({ "Suporte", "Suporte Externo", "Agendar Suporte Externo" }), "TfCad_AgendaSuporteExterno", "Mn_SupAgendaExterno" },
        { Caminho({ "Suporte", "Suporte Externo", "Confirmar Suporte Externo" }), "TfOtr_ConfirmaSuporteExterno", "Mn_SupConfirmaExterno" },
        { Caminho({ "Suporte", "Suporte Externo", "Executar Suporte Externo" }), "TfOtr_ExecutarSuporteExterno", "Mn_SupExecutarExterno" },
        { Caminho({ "Suporte", "Suporte Externo", "Suporte Externo" }), "TFCad_NovoSuporteExterno", "Mn_SupNovoSuporteExterno" },
        { Caminho({ "Suporte", "Suporte Externo", "Ordem de Servico" }), "TFCad_NovoSuporteExternoManual", "Mn_SupNovoSuporteExternoManual" },
        { Caminho({ "Suporte", "Tarefa", "Solicitação de Tarefas Suporte" }), "TfCad_TarefaSuporte", "Mn_SupTarefaSuporte" },
        { Caminho({ "Suporte", "Tarefa", "Executar Tarefas" }), "TfOtr_ExecutarTarefa", "Mn_SupExecutarTarefa" },
        { Caminho({ "Suporte", "Tarefa", "Consultar Tarefas" }), "TfCns_TarefaSuporte", "Mn_SupTarefaSuporteConsulta" },
        { Caminho({ "Suporte", "Tarefa", "Tarefas de Suporte" }), "TFCad_NovoTarefaInterna", "Mn_SupNovoTarefaInterna" },
        { Caminho({ "Suporte", "Tarefa", "Controle de Atualização" }), "TfCns_ControleAtualizacao", "Mn_SupControleAtualizacao" },
        { Caminho({ "Suporte", "Gerencial", "Gerenciamento" }), "TfOtr_GerenciamentoNovoSuporte", "Mn_SupGerenciamento" },
        { Caminho({ "Suporte", "Documentação" }), "TfCad_TarefaDocumentacao", "Mn_SupTarefaDocumentacao" },
        { Caminho({ "Suporte", "Token", "Acesso Remoto", "Cadastro de Código de Liberação" }), "TfCad_TokenAcessoRemoto", "Mn_SupTokenAcessoRemoto" },
        { Caminho({ "Suporte", "Token", "Acesso Remoto", "Consulta de Código de Liberação" }), "TfCns_TokenAcessoRemoto", "Mn_SupTokenAcessoRemotoConsulta" },
        { Caminho({ "Suporte", "Token", "Kiosk", "Cadastro de Código de Liberação" }), "TfCad_TokenKiosk", "Mn_SupTokenKiosk" },
        { Caminho({ "Suporte", "Token", "Mobile", "Cadastro de Código de Liberação" }), "TfCad_TokenMobile", "Mn_SupTokenMobile" },
        { Caminho({ "Suporte", "Token", "Mobile", "Consulta de Código de Liberação" }), "TfCns_TokenMobile", "Mn_SupTokenMobileConsulta" },
        { Caminho({ "Suporte", "Token", "Mobile Ponto", "Cadastro de Token" }), "TfCad_TokenMobilePonto", "Mn_SupTokenMobilePonto" },
        { Caminho({ "Suporte", "Token", "Pix", "Cadastro de Token" }), "TfCad_TokenPix", "Mn_SupTokenPix" },
        { Caminho({ "Suporte", "Consulta de Usuário de Serviço" }), "TfCns_SysUserService", "Mn_SupUsuarioServico" },
        { Caminho({ "Suporte", "Atualização" }), "TfCns_AtualizacaoDC", "Mn_SupAtualizacaoDC" },
        { Caminho({ "Chamado Técnico", "Meus Chamados" }), "TfCad_MeuChamadoTecnico", "Mn_TecMeuChamado" },
        { Caminho({ "Chamado Técnico", "Meus Chamados - Sugestão" }), "TfCad_MeuChamadoTecnicoSugestao", "Mn_TecMeuChamadoSugest" },
        { Caminho({ "Chamado Técnico", "Consulta" }), "TfCns_ChamadoTecnico", "Mn_TecChamadoConsulta" },
        { Caminho({ "Relatórios", "Requisição" }), "TfRel_RequisicaoSintetico", "Mn_RelRequisicaoSintetico" },
        { Caminho({ "Relatórios", "Testes" }), "TfRel_Teste", "Mn_RelTeste" },
        { Caminho({ "Relatórios", "Tarefas" }), "TfRel_Tarefa", "Mn_RelTarefa" },
        { Caminho({ "Relatórios", "Ordem de Serviço" }), "TfRel_SuporteExternoManual", "Mn_RelSuporteExternoManual" },
        { Caminho({ "Relatórios", "Controle de Tarefas" }), "TfRel_ControleTarefa", "Mn_RelControleTarefa" },
        { Caminho({ "Relatórios", "Acompanhamento Geral de Versões" }), "TfRel_AcompanhamentoVersaoGeral", "Mn_RelAcompanhamentoVersao" },
        { Caminho({ "Relatórios", "Acompanhamento de Versões por Desenvolvedor" }), "TfRel_AcompanhamentoVersaoDesenvolvedor", "Mn_RelAcompanhamentoDesenvolvedor" },
        { Caminho({ "Relatórios", "Acompanhamento de Tarefas por Desenvolvedor" }), "TfRel_AcompanhamentoTarefaDesenvolvedor", "Mn_RelAcompanhamentoTarefaDesenvolvedor" },
        { Caminho({ "Relatórios", "Relatório eCommerce", "Cotas do Sistema" }), "TfRel_CotasEcommerce", "Mn_RelCotasEcommerce" },
        { Caminho({ "Relatórios", "Relatório eCommerce", "Lista de Domínios" }), "TfRel_EcommerceListaDominio", "Mn_RelListaDominio" },
        { Caminho({ "Relatórios", "Relatórios de Replicação", "Estrutura de Replicação" }), "TfRel_EstruturaReplicacao", "Mn_RelEstruturaReplicacao" },
        { Caminho({ "Relatórios", "Relatórios de Replicação", "Configuração Pendente" }), "TfRel_Replicacao", "Mn_RelRReplicacao" },
        { Caminho({ "Relatórios", "Relatórios de Replicação", "Replicação Parada" }), "TfRel_ReplicacaoParada", "Mn_RelReplicacaoParada" },
        { Caminho({ "Relatórios", "Relatórios de Clientes", "Clientes por Versão" }), "TfRel_ClienteVersao", "Mn_RelClienteVersao" },
        { Caminho({ "Relatórios", "Relatórios de Clientes", "Sistemas / Clientes" }), "TfRel_SistemaCliente", "Mn_RelSIstemaCliente" },
        { Caminho({ "Relatórios", "Relatórios de Clientes", "Base Legal X Clientes" }), "TfRel_ClienteBaseLegal", "Mn_RelClienteBaseLegal" },
        { Caminho({ "Relatórios", "Relatórios de Clientes", "Dados Cadastrais" }), "TfRel_ClienteDadoCadastral", "Mn_RelClienteDadoCadastral" },
        { Caminho({ "Relatórios", "Relatórios de Clientes", "Horario de Funcionamento dos Clientes" }), "TfRel_SuporteHorarioFuncionamento", "Mn_RelSuporteHorarioFuncionamento" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Tempo de Suporte" }), "TfRel_Suporte", "Mn_RelSuporte" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Geral do Suporte" }), "TfRel_SuporteGeral", "Mn_RelSuporteGeral" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Lista de Espera" }), "TfRel_ListaEspera", "Mn_RelListaEspera" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Suporte Externo" }), "TfRel_SuporteExterno", "Mn_RelSuporteExterno" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Eventos - Suporte" }), "TfRel_Eventos", "Mn_RelEventos" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Gerenciamento de Suporte" }), "TfRel_GerenciamentoSuporte", "Mn_RelGerenciamentoSuporte" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Atendimentos Pausados" }), "TfRel_AtendimentoPausado", "Mn_RelAtendimentoPausado" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Geral do Suporte - Gráfico" }), "TfRel_SuporteGraficosGeral", "Mn_RelSuporteGraficosGeral" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Clientes - Mais Recorrentes" }), "TfRel_ClienteRecorrente", "Mn_RelClienteRecorrente" },
        { Caminho({ "Relatórios", "Relatórios do Suporte", "Controle de Jornada e Suporte" }), "TfRel_ControleJornadaSuporte", "Mn_RelControleJornadaSuporte" },
    };
    return linhas;
}

const QList<TLinhaMenu> &LinhasDoPonto()
{
    static const QList<TLinhaMenu> linhas {
        { Caminho({ "Relatórios", "Banco de Horas" }), "TfRel_BancoHoras", "Mn_RelBancoHoras" },
        { Caminho({ "Relatórios", "Batidas do Ponto" }), "TfRel_BatidasPonto", "Mn_RelBatidasPonto" },
    };
    return linhas;
}

const QList<TLinhaMenu> &LinhasDepoisDoPonto()
{
    static const QList<TLinhaMenu> linhas {
        { Caminho({ "Wiki" }), nullptr, "Mn_Wiki" },
        { Caminho({ "Outros", "Painel de Avisos" }), "TfOtr_PainelAviso", "Mn_OtrPainelAviso" },
        { Caminho({ "Outros", "Painel de Avisos (para clientes)" }), "TfCad_NotificacaoCliente", "OtrPainelAvisoCliente" },
        { Caminho({ "Outros", "Contingência de Nota Fiscal" }), "TfCad_ContingenciaNotaFiscal", "Mn_OtrContingenciaNFe" },
    };
    return linhas;
}

void Registrar(IMainFormMenus *pMain, const QList<TLinhaMenu> &pLinhas)
{
    for (const TLinhaMenu &linha : pLinhas) {
        const QString menu = QString::fromLatin1(linha.Menu);
        if (linha.FormClass)
            pMain->CriarMenu(linha.Caminho, QString::fromLatin1(linha.FormClass), menu, true);
        else
            pMain->CriarMenu(linha.Caminho, menu, true);
    }
}

// The fixed work of an action entry; it returns false when the work it leads to is not in
// this build yet, so that the entry says so.
using TTrabalhoAcao = bool (*)();

bool TrocarSenha()
{
    TfCad_UsuarioSenha dialogo;
    dialogo.ShowModal();
    return true;
}

// Action entries, the module each one needs (an empty module needs none) and its work; an
// entry without work is one whose target is not built yet.
struct TAcaoMenu {
    const char *Menu;
    const char *Modulo;
    TTrabalhoAcao Trabalho;
};

const QList<TAcaoMenu> &AcoesMenu()
{
    static const QList<TAcaoMenu> acoes {
        { "Mn_CadTrocarSenha", "", TrocarSenha },
        { "Mn_DesNovoEtiqueta", "FuncCadastrarRelatorioEtiqueta", nullptr },
        { "Mn_DesEditarEtiqueta", "FuncCadastrarRelatorioEtiqueta", nullptr },
        { "Mn_DesNovoCozinha", "FuncCadastrarRelatorioCozinha", nullptr },
        { "Mn_DesEditarCozinha", "FuncCadastrarRelatorioCozinha", nullptr },
        { "Mn_DesNovoContas", "FuncCadastrarRelatorioConfirmacaoPagamento", nullptr },
        { "Mn_DesEditarContas", "FuncCadastrarRelatorioConfirmacaoPagamento", nullptr },
        { "Mn_DesGerenciarLayout", "FuncLayoutDinamicoAdministrativo", nullptr },
        { "Mn_DesGerenciarLayoutConexao", "FuncLayoutDinamicoConexaoAdministrativo", nullptr },
        { "Mn_Wiki", "", nullptr },
    };
    return acoes;
}

QHash<QString, std::function<void()>> &AcoesInstaladas()
{
    static QHash<QString, std::function<void()>> acoes;
    return acoes;
}

void ExecutarAcao(const TAcaoMenu &pAcao, const QString &pCaption)
{
    const QString modulo = QString::fromLatin1(pAcao.Modulo);
    if (!modulo.isEmpty()
        && !TPN_ControleUsuario::Permissao(
            TPN_ControleUsuario::ProcuraModulo(modulo, T_ModulosSistema::Modulos()))) {
        TPN_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    if (const auto instalada = AcoesInstaladas().value(QString::fromLatin1(pAcao.Menu))) {
        instalada();
        return;
    }
    if (!pAcao.Trabalho || !pAcao.Trabalho())
        TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(pCaption));
}

bool ColunasDoPontoExistem()
{
    return TPN_DataBase::FieldExists(QStringLiteral("CADASTRO"), QStringLiteral("CHK_SINCRONIZAR_REP"))
        && TPN_DataBase::FieldExists(QStringLiteral("CADASTRO_FUNCIONARIO"), QStringLiteral("FK_REPN_HORARIO"))
        && TPN_DataBase::FieldExists(QStringLiteral("REPN_HORARIO"), QStringLiteral("TIPO_BANCO_EXTRA"));
}

} // namespace

void TOtr_MainControllerGenerica::InstalarAcaoMenu(const QString &pMenu, std::function<void()> pAcao)
{
    AcoesInstaladas().insert(pMenu, std::move(pAcao));
}

bool TOtr_MainController::UsuarioComBancoHoras()
{
    TAbsDataBase *bd = TBaseDadosPadrao::BD();
    const Variant funcionario = bd->GetLookup(TDadosGerais::getInstance().UsuarioAtual().ID,
        QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"), QStringLiteral("FK_FUNCIONARIO"));
    if (funcionario.IsNull())
        return false;
    // An installation without the time-clock tables keeps no working hours for anyone.
    if (!ColunasDoPontoExistem())
        return false;
    const Variant sincroniza = bd->GetLookup(
        funcionario, QStringLiteral("ID"), QStringLiteral("CADASTRO"), QStringLiteral("CHK_SINCRONIZAR_REP"));
    if (sincroniza.IsNull() || sincroniza.AsString().trimmed() != QLatin1String("S"))
        return false;
    const Variant tipoBanco = bd->GetLookup(funcionario, QStringLiteral("CADASTRO_FUNCIONARIO.FK_CADASTRO"),
        QStringLiteral("CADASTRO_FUNCIONARIO JOIN REPN_HORARIO ON "
                       "CADASTRO_FUNCIONARIO.FK_REPN_HORARIO = REPN_HORARIO.ID"),
        QStringLiteral("REPN_HORARIO.TIPO_BANCO_EXTRA"));
    return !tipoBanco.IsNull() && tipoBanco.AsInteger() != 3;
}

void TOtr_MainController::SetMenus(IMainFormMenus *pMain)
{
    Registrar(pMain, LinhasAntesDoPonto());
    if (UsuarioComBancoHoras())
        Registrar(pMain, LinhasDoPonto());
    Registrar(pMain, LinhasDepoisDoPonto());
}

void TOtr_MainController::ClickMenu(QObject *Sender)
{
    if (!Sender)
        return;
    const QString nome = Sender->objectName();
    for (const TAcaoMenu &acao : AcoesMenu())
        if (nome == QLatin1String(acao.Menu)) {
            ExecutarAcao(acao, TMainBase::EntradaCaption(Sender));
            return;
        }
    IMainFormMenus *main = MainMenus();
    if (!main)
        return;
    const auto registro = main->getRecMenu().constFind(Sender);
    if (registro != main->getRecMenu().cend())
        MainFormObrigatorio().ShowForm(registro->FormClass);
}
