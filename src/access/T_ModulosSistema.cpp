#include "access/T_ModulosSistema.h"

#include <initializer_list>

namespace {

// The columns that a group of modules shares.
struct TClasseModulo {
    TTipoModulo Tipo;
    TTipoModuloGrupo Grupo;
    TTipoModuloSubGrupo SubGrupo;
    TTipoModuloSistema Sistema;
    TTipoModuloPermissao Permissao;
    const char *Referente = "";
};

struct TItemModulo {
    TShortAnsiString<50> Modulo;
    TShortAnsiString<80> Descricao;
};

void Adicionar(
    QList<TSysModulo> &pLista, const TClasseModulo &pClasse, std::initializer_list<TItemModulo> pItens)
{
    for (const TItemModulo &item : pItens)
        pLista.append({ {}, item.Descricao, item.Modulo, pClasse.Tipo, pClasse.Grupo, pClasse.SubGrupo,
            pClasse.Sistema, pClasse.Permissao, QString::fromUtf8(pClasse.Referente) });
}

using M = TTipoModulo;
using G = TTipoModuloGrupo;
using S = TTipoModuloSubGrupo;
using P = TTipoModuloPermissao;
constexpr TTipoModuloSistema kCaldrix = TTipoModuloSistema::TpMdlSistTipo_Caldrix;
constexpr TTipoModuloSistema kGeral = TTipoModuloSistema::TpMdlSistTipo_Produto00;

void AdicionarCadastros(QList<TSysModulo> &pLista)
{
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Cadastro, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfCad_ClienteDadosTecnicos", "CADASTRO DE DADOS TÉCNICOS DO CLIENTE" },
            { "TfCad_CadastroFTP", "CADASTRO DE FTP" },
            { "TFCad_EmpresasGrupo", "CADASTRO DE GRUPOS DE EMPRESAS" },
            { "TfCad_Sistema", "CADASTRO DE SISTEMAS" },
            { "TfCad_Tarefa", "CADASTRAR TAREFAS" },
            { "TfCad_MeuChamadoTecnico", "MEUS CHAMADOS TÉCNICOS" },
            { "TfCad_MeuChamadoTecnicoSugestao", "MEUS CHAMADOS TÉCNICOS - SUGESTÕES" },
            { "TfCad_Projeto", "CADASTRO DE PROJETOS" },
            { "TfCad_TarefaDocumentacao", "DOCUMENTAÇÃO DE TAREFAS" },
            { "TfCad_TarefaSimplificada", "CADASTRO SIMPLIFICADO DE TAREFAS" },
            { "TfCad_TarefaAnalise", "ANÁLISE DE TAREFAS" },
            { "TfCad_TarefaRequisicao", "REQUISIÇÕES DA TAREFA" },
            { "TfCns_Tarefa", "CONSULTA DE TAREFAS" },
            { "TfCns_TarefaDetalhe", "DETALHES DA TAREFA" },
            { "TfCad_Versao", "CADASTRO DE VERSÕES" },
            { "TfCad_VersaoListaProduto", "LISTA DE PRODUTOS DA VERSÃO" },
            { "TfCad_Requisicao", "CADASTRO DE REQUISIÇÕES" },
            { "TfCad_VersaoScriptPendente", "SCRIPTS PENDENTES DA VERSÃO" },
            { "TfCad_VersaoScriptIndependente", "SCRIPTS INDEPENDENTES DA VERSÃO" },
            { "TfCad_ScriptsAnalise", "ANÁLISE DE SCRIPTS" },
            { "FuncCadastraRelatorio", "CADASTRAR RELATÓRIOS DINÂMICOS" },
            { "FuncCadastrarRelatorioEtiqueta", "CADASTRAR RELATÓRIOS DINÂMICOS - ETIQUETA" },
            { "FuncCadastrarRelatorioCozinha", "CADASTRAR RELATÓRIOS DINÂMICOS - COZINHA" },
            { "FuncCadastrarRelatorioConfirmacaoPagamento",
                "CADASTRAR RELATÓRIOS DINÂMICOS - CONFIRMAÇÃO DE PAGAMENTO" },
            { "FuncLayoutDinamicoAdministrativo", "RELATÓRIOS DINÂMICOS MODO ADMIN" },
            { "FuncLayoutDinamicoConexaoAdministrativo", "RELATÓRIOS DINÂMICOS COM CONEXAO MODO ADMIN" },
            { "TfCns_LogLayoutDinamico", "LOG DOS RELATÓRIOS DINÂMICOS" },
            { "TfCad_RequisicaoTeste", "TESTES DE REQUISIÇÕES" },
            { "TfCad_RequisicaoTesteImportacao", "IMPORTAÇÃO DE TESTES DE REQUISIÇÕES" },
            { "TfCad_LiberacaoVersao", "LIBERAÇÃO DE VERSÕES" },
            { "TfSel_RelatorioDinamicoLiberacao", "LIBERAÇÃO DE RELATÓRIOS DINÂMICOS" },
            { "TfCad_RequisicaoTesteAnalise", "ANÁLISE DE TESTES DE REQUISIÇÕES" },
            { "TfCad_TarefaExecucao", "EXECUÇÃO DE TAREFAS" },
            { "TfCad_Suporte", "CADASTRO DE SUPORTES" },
            { "TfCad_NovoSuporteInterno", "SUPORTES INTERNOS" },
            { "TfCad_ServidorModuloEcommerce", "SERVIDORES DOS MÓDULOS DE ECOMMERCE" },
            { "TfCad_NovoSuporte", "ATENDIMENTOS DE SUPORTES" },
            { "TfOtr_GerenciamentoNovoSuporte", "GERENCIAMENTO DE SUPORTES" },
            { "TFCad_EmpresasGrupoSuporte", "GRUPOS DE EMPRESAS DO SUPORTE" },
            { "TfExp_LayoutDinamico", "EXPORTAÇÃO DE RELATÓRIOS DINÂMICOS" },
            { "TfCad_RelatorioDinamico", "CADASTRO DE RELATÓRIOS DINÂMICOS" },
            { "TfCad_LayoutDinamico", "LAYOUTS DOS RELATÓRIOS DINÂMICOS" },
            { "TfCad_Usuario", "CADASTRO DE USUÁRIOS" },
            { "TfCad_Funcionario", "CADASTRO DE FUNCIONÁRIOS" },
            { "TfCad_Cliente", "CADASTRO DE CLIENTES" },
            { "TfCad_Evento", "CADASTRO DE EVENTOS" },
            { "TfCad_Recurso", "CADASTRO DE RECURSOS" },
            { "TfCad_RecursoAgendamento", "AGENDAMENTO DE RECURSOS" },
            { "TfOtr_MinhaAgenda", "MINHA AGENDA" },
            { "TfCad_ListaDeEspera", "LISTA DE ESPERA" },
            { "TfCad_TokenMobilePonto", "TOKENS DO PONTO MOBILE" },
            { "TfCad_TokenPix", "TOKENS DO PIX" },
            { "TfCad_NovoSuporteMultiplo", "ATENDIMENTOS DE SUPORTES MÚLTIPLOS" },
            { "TfCad_NovoSuporteInternoMultiplo", "SUPORTES INTERNOS MÚLTIPLOS" },
            { "TfCad_SuporteTag", "TAGS DE SUPORTE" },
            { "TfCad_SysUserService", "USUÁRIOS DE SERVIÇO" },
            { "TfCad_SuporteDepartamento", "DEPARTAMENTOS DE SUPORTE" },
            { "TfCad_Equipe", "EQUIPES DE DESENVOLVIMENTO" },
            { "TfCad_Acompanhamento", "ACOMPANHAMENTO DE CLIENTES" },
            { "TfCad_Orcamento", "CADASTRO DE ORÇAMENTOS" },
            { "TfCad_TokenAcessoRemoto", "TOKENS DE ACESSO REMOTO" },
            { "TfCns_TokenAcessoRemoto", "CONSULTA DE TOKENS DE ACESSO REMOTO" },
            { "TfCad_StatusServidor", "STATUS DOS SERVIDORES" },
            { "TfCad_NotificacaoMobile", "NOTIFICAÇÕES MOBILE" },
            { "TfCns_AtualizacaoDC", "ATUALIZAÇÕES DOS DATA CENTERS" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Cadastro, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "FuncAlterarEcommerce", "CONSULTA DE CLIENTES - ALTERAR DADOS DO ECOMMERCE" },
            { "FuncPermitirNegativar", "CADASTRO DE CLIENTES - PERMITIR NEGATIVACAO" },
            { "FuncClienteEnorvia", "CADASTRO DE CLIENTES - ADMINISTRAR E-NORVIA" },
            { "FuncSetObsClienteSuporte", "PERMITE ADICIONAR OBSERVAÇÃO DE SUPORTE NO CADASTRO DE CLIENTE" },
            { "FuncAcompanhamentoCadEdExc",
                "ACOMPANHAMENTO DE CLIENTES - CADASTRO/EDIÇÃO/EXCLUSÃO/FINALIZAÇÃO" },
            { "FuncSatCliente", "CADASTRAR SAT NO CADASTRO DE CLIENTE" },
            { "FuncDadosTecnicosSemValidar",
                "CADASTRO DE CLIENTES - GRAVAR DADOS TECNICOS SEM VALIDAR MENSALIDADE" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Movimentacao, S::TpMdlSbGrp_Vendas, kGeral, P::PrmssMdl_Acesso },
        { { "FuncVendedorPedido", "FUNÇÕES - PESQUISAR PEDIDOS/CLIENTES DE TODOS VENDEDORES" } });
}

void AdicionarRelatorios(QList<TSysModulo> &pLista)
{
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Relatorio, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfRel_RequisicaoSintetico", "RELATÓRIO - Caldrix - REQUISIÇÕES SINTÉTICO" },
            { "TfRel_ControleJornadaSuporte", "RELATÓRIO - Caldrix - CONTROLE DE JORNADA DO SUPORTE" },
            { "TfRel_Teste", "RELATÓRIO - Caldrix - TESTE" },
            { "FuncAlteraTesterRel", "PERMITE FILTRAR TESTER NO RELATORIO DE TESTE" },
            { "TfRel_Suporte", "RELATÓRIO - Caldrix - SUPORTE" },
            { "TfRel_SuporteExterno", "RELATÓRIO - Caldrix - SUPORTE EXTERNO" },
            { "TfRel_SuporteExternoManual", "RELATÓRIO - Caldrix - SUPORTE EXTERNO MANUAL" },
            { "TfRel_SistemaCliente", "RELATÓRIO - Caldrix - SISTEMAS DO CLIENTE" },
            { "TfRel_ControleTarefa", "RELATÓRIO - Caldrix - CONTROLE DE TAREFAS" },
            { "TfRel_AcompanhamentoVersaoGeral", "RELATÓRIO - Caldrix - ACOMPANHAMENTO DE VERSÃO GERAL" },
            { "TfRel_AcompanhamentoVersaoDesenvolvedor",
                "RELATÓRIO - Caldrix - ACOMPANHAMENTO DE VERSÃO POR DESENVOLVEDOR" },
            { "TfRel_AcompanhamentoTarefaDesenvolvedor",
                "RELATÓRIO - Caldrix - ACOMPANHAMENTO DE TAREFAS POR DESENVOLVEDOR" },
            { "TfRel_ClienteBaseLegal", "RELATÓRIO - Caldrix - CLIENTES BASE LEGAL" },
            { "TfRel_EstruturaReplicacao", "RELATÓRIO - Caldrix - ESTRUTURA DE REPLICAÇÃO" },
            { "TfRel_ListaEspera", "RELATÓRIO - Caldrix - LISTA DE ESPERA" },
            { "TfRel_Tarefa", "RELATÓRIO - Caldrix - TAREFAS" },
            { "TfRel_ClienteRecorrente", "RELATÓRIO - Caldrix - CLIENTES RECORRENTES" },
            { "TfRel_BancoHoras", "RELATÓRIO - Caldrix - BANCO DE HORAS" },
            { "TfRel_BatidasPonto", "RELATÓRIO - Caldrix - BATIDAS DE PONTO" },
            { "TfRel_ClienteVersao", "RELATÓRIO - Caldrix - VERSÃO DOS CLIENTES" },
            { "TfRel_SuporteGraficosGeral", "RELATÓRIO - Caldrix - GRÁFICOS GERAIS DO SUPORTE" },
            { "TfRel_SuporteHorarioFuncionamento",
                "RELATÓRIO - Caldrix - HORÁRIO DE FUNCIONAMENTO DO SUPORTE" },
            { "TfRel_ReplicacaoParada", "RELATÓRIO - Caldrix - REPLICAÇÕES PARADAS" },
            { "TfRel_GerenciamentoSuporte", "RELATÓRIO - Caldrix - GERENCIAMENTO DO SUPORTE" },
            { "RelGerenciamentoTeste", "DASHBOARD - GERENCIAMENTO TESTE" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Relatorio, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        { { "FuncGerarRelAgendaFunc", "FUNÇÕES - GERAR REL. DE AGENDA DE TODOS OS FUNC." } });
}

void AdicionarFuncoesEConfiguracoes(QList<TSysModulo> &pLista)
{
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Outro, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "FuncRecusarTarefa", "RECUSAR TAREFA - CALDRIX" },
            { "FuncIniciarSuporte", "INICIAR NOVO SUPORTE" },
            { "FuncPermiteEditarSuporte", "PERMITE EDITAR O SUPORTE" },
            { "FuncPermiteVisualizarChamados", "PERMITE VISUALIZAR CHAMADOS" },
            { "FuncAlteraTecnicoEmpresa",
                "PERMITE O USUÁRIO ALTERAR A EMPRESA E TÉCNICO NA EXECUÇÃO DE SUPORTE EXTERNO" },
            { "FuncPermiteUsuarioDeServicoResetarSenha", "PERMITE USUARIO DE SERVIÇO RESETAR SENHA" },
            { "Func_ManipulaCampos", "EDITAR O LAYOUT DAS TELAS" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Configuracao, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TFOtr_LayoutDinamicoPath", "LAYOUTS DINÂMICOS - PASTAS" },
            { "TfCfg_CoresSistema", "CORES DO SISTEMA" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Configuracao, S::TpMdlSbGrp_Outro, kGeral, P::PrmssMdl_Acesso_Novo,
            "TFOtr_LayoutDinamicoPath" },
        { { "FuncLayoutEtiquetaNovo", "FUNÇÕES - LAYOUT ETIQUETA - NOVO" } });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Configuracao, S::TpMdlSbGrp_Outro, kGeral,
            P::PrmssMdl_Acesso_Novo_Editar, "TFOtr_LayoutDinamicoPath" },
        { { "FuncLayoutEtiquetaEditar", "FUNÇÕES - LAYOUT ETIQUETA - EDITAR" } });
    Adicionar(pLista,
        { M::TpMdl_Sistema, G::TpMdlGrp_Outro, S::TpMdlSbGrp_Outro, kGeral, P::PrmssMdl_Acesso },
        { { "Caldrix.EXE", "ACESSO AO SISTEMA - CALDRIX" } });
}

void AdicionarConsultasETelas(QList<TSysModulo> &pLista)
{
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Consulta, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfCns_ControleAtualizacao", "CONSULTA DO CONTROLE DE ATUALIZAÇÕES" },
            { "TfCns_ChamadoTecnico", "CONSULTA DE CHAMADOS TÉCNICOS" },
            { "TfCns_Script", "CONSULTA DE SCRIPTS" },
            { "TfCns_Suporte", "CONSULTA DE SUPORTES" },
            { "TfCns_SuporteNovo", "CONSULTA DE ATENDIMENTOS DE SUPORTE" },
            { "TfCad_ClienteSuporte", "CLIENTES DO SUPORTE" },
            { "TfCns_Requisicao", "CONSULTA DE REQUISIÇÕES" },
            { "TfCns_Atendimentos", "CONSULTA DE ATENDIMENTOS" },
            { "TfCns_ListaEspera", "CONSULTA DA LISTA DE ESPERA" },
            { "TfCns_SysUserService", "CONSULTA DE USUÁRIOS DE SERVIÇO" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Outro, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfCad_TokenMobile", "TOKENS MOBILE" },
            { "TfCns_TokenMobile", "CONSULTA DE TOKENS MOBILE" },
            { "TfCad_TokenKiosk", "TOKENS DO KIOSK" },
            { "TFCad_NovoTarefaInterna", "TAREFAS INTERNAS DO SUPORTE" },
            { "TfCad_AgendaSuporteExterno", "AGENDA DE SUPORTES EXTERNOS" },
            { "TfOtr_ExecutarSuporteExterno", "EXECUTAR SUPORTE EXTERNO" },
            { "TFCad_NovoSuporteExterno", "SUPORTES EXTERNOS" },
            { "TFCad_NovoSuporteExternoManual", "SUPORTES EXTERNOS MANUAIS" },
            { "TFCad_NovoTarefaInternaMultiplo", "TAREFAS INTERNAS MÚLTIPLAS DO SUPORTE" },
            { "TFCad_NovoSuporteExternoMultiplo", "SUPORTES EXTERNOS MÚLTIPLOS" },
            { "TfCad_SuporteExternoManual", "CADASTRO DE SUPORTE EXTERNO MANUAL" },
            { "TfOtr_ConfirmaSuporteExterno", "CONFIRMAR SUPORTE EXTERNO" },
            { "TfCns_TarefaSuporte", "CONSULTA DE TAREFAS DO SUPORTE" },
            { "TfCad_ContingenciaNotaFiscal", "CONTINGÊNCIA DE NOTA FISCAL" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Outro, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfOtr_SuporteOnLine", "SUPORTE ON-LINE" },
            { "TfOtr_SuporteCaldrix", "SUPORTE CALDRIX" },
            { "TfSel_Email", "ENVIO DE E-MAILS" },
            { "TfCad_AgendadorBackup", "AGENDADOR DE BACKUP" },
            { "TfOtr_LayoutAtualizacaoLog", "LOG DE ATUALIZAÇÃO DOS LAYOUTS" },
            { "TfOtr_CopiaRelatorioSistema", "CÓPIA DE RELATÓRIOS DO SISTEMA" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Cadastro, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        { { "Tfcad_TarefaSuporte", "TAREFAS DO SUPORTE" } });
}

void AdicionarDemais(QList<TSysModulo> &pLista)
{
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Movimentacao, S::TpMdlSbGrp_Vendas, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "FuncControleEntrega", "PERMITIR LANÇAR CONTROLE DE ENTREGA" },
            { "FuncLimiteVenda", "FUNÇÕES - PERMITIR ALTERAR LIMITE DE VENDA" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Movimentacao, S::TpMdlSbGrp_Financeiro, kCaldrix, P::PrmssMdl_Acesso },
        { { "FuncVendImpressaoBoleto", "VENDA - Impressão de Boleto" } });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Configuracao, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        { { "FuncRestaurarParametros", "FUNÇÕES - RESTAURAR PARAMETROS" } });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Relatorio, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfRel_SuporteGeral", "Relatorio Geral de Suporte" },
            { "TfRel_AtendimentoPausado", "RELATÓRIO - Caldrix - ATENDIMENTOS PAUSADOS" },
            { "TfRel_CadClienteGrupoEmpresa", "RELATÓRIO - Caldrix - CLIENTES POR GRUPO DE EMPRESAS" },
            { "TfRel_ClienteServicoUtilizado", "RELATÓRIO - Caldrix - SERVIÇOS UTILIZADOS PELOS CLIENTES" },
            { "TfRel_AmbienteReplicacao", "RELATÓRIO - Caldrix - AMBIENTES DE REPLICAÇÃO" },
            { "TfRel_ClienteDadoCadastral", "RELATÓRIO - Caldrix - DADOS CADASTRAIS DOS CLIENTES" },
            { "TfRel_Replicacao", "RELATÓRIO - Caldrix - REPLICAÇÃO" },
            { "TfRel_CotasEcommerce", "RELATÓRIO - Caldrix - COTAS DO ECOMMERCE" },
            { "TfRel_EcommerceListaDominio", "RELATÓRIO - Caldrix - DOMÍNIOS DO ECOMMERCE" },
            { "TfRel_Eventos", "RELATÓRIO - Caldrix - EVENTOS" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Consulta, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        {
            { "TfOtr_ExecutarTarefa", "EXECUTAR TAREFA" },
            { "TfCns_NotificacaoRecebida", "NOTIFICAÇÕES RECEBIDAS" },
        });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Cadastro, S::TpMdlSbGrp_Outro, kCaldrix, P::PrmssMdl_Acesso },
        { { "FuncGeraAssinaturaAC", "GERAR ASSINATURA AC" } });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Configuracao, S::TpMdlSbGrp_Cadastro, kCaldrix,
            P::PrmssMdl_Acesso },
        { { "TfOtr_PainelAviso", "PAINEL DE AVISOS" } });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Movimentacao, S::TpMdlSbGrp_Financeiro, kGeral, P::PrmssMdl_Acesso,
            "TfMov_ContaReceber, TfMov_ContaPagar" },
        {
            { "FuncCancelarContaParcela", "CANCELAR PARCELAS NAS CONTAS" },
            { "FuncAtivarContaParcela", "ATIVAR PARCELAS CANCELADAS NAS CONTAS" },
        });
    Adicionar(pLista,
        { M::TpMdl_AcessoTela, G::TpMdlGrp_Outro, S::TpMdlSbGrp_Cadastro, kGeral, P::PrmssMdl_Acesso },
        { { "TfCad_NotificacaoCliente", "CADASTRO DE NOTIFICAÇÃO PARA CLIENTES" } });
    Adicionar(pLista,
        { M::TpMdl_Funcao, G::TpMdlGrp_Consulta, S::TpMdlSbGrp_Cadastro, kCaldrix, P::PrmssMdl_Acesso },
        { { "FuncConsultarListaEspera", "FUNÇÔES - CONSULTAR LISTA DE ESPERA" } });
}

QList<TSysModulo> CriarModulos()
{
    QList<TSysModulo> lista;
    AdicionarCadastros(lista);
    AdicionarRelatorios(lista);
    AdicionarFuncoesEConfiguracoes(lista);
    AdicionarConsultasETelas(lista);
    AdicionarDemais(lista);
    return lista;
}

} // namespace

QString T_ModulosSistema::ModuloAcesso()
{
    return QStringLiteral("Caldrix.EXE");
}

const QList<TSysModulo> &T_ModulosSistema::Modulos()
{
    static const QList<TSysModulo> modulos = CriarModulos();
    return modulos;
}

// The report viewers show what their own screens already allowed; the browser opens pages.
const QStringList &T_ModulosSistema::ModulosExcecoes()
{
    static const QStringList classes { QStringLiteral("TfRel_Visualizador"),
        QStringLiteral("TfRel_VisualizadorDinamico"), QStringLiteral("TfRel_VisualizadorDinamicoBackground"),
        QStringLiteral("Tf_Navegador") };
    return classes;
}

const QStringList &T_ModulosSistema::ModulosAdministrador()
{
    static const QStringList classes { QStringLiteral("TfCfg_ParametrosInternos"),
        QStringLiteral("TfOtr_SQLDML") };
    return classes;
}
