#include "services/TAlertTipo.h"

using namespace Qt::StringLiterals;

namespace {

using enum TTipoModuloSistema;

// Every product line of the house but this program.
QList<TTipoModuloSistema> OutrasLinhas()
{
    QList<TTipoModuloSistema> linhas;
    for (int i = 0; i < EnumCount<TTipoModuloSistema>; ++i)
        if (static_cast<TTipoModuloSistema>(i) != TpMdlSistTipo_Caldrix)
            linhas << static_cast<TTipoModuloSistema>(i);
    return linhas;
}

QList<TTipoModuloSistema> TodasLinhas()
{
    return QList<TTipoModuloSistema> { TpMdlSistTipo_Caldrix } + OutrasLinhas();
}

TAlertTipoInfo Caldrix(TAlertTipo pTipo, const QString &pCaption, const QString &pTitulo,
    const QString &pMensagem, const QString &pEvento, const QString &pClasse)
{
    return { pTipo, pCaption, pTitulo, pMensagem, { TpMdlSistTipo_Caldrix }, pClasse, pEvento, false };
}

std::array<TAlertTipoInfo, kAlertTipoCount> MontarTabela()
{
    std::array<TAlertTipoInfo, kAlertTipoCount> tabela;
    for (int tipo = 0; tipo < kAlertTipoCount; ++tipo) {
        tabela[tipo].Tipo = tipo;
        tabela[tipo].Sistemas = OutrasLinhas();
        tabela[tipo].ExibeIcone = tipo <= TAlrTp_Outro15;
    }
    tabela[TAlrTp_Acompanhamento]
        = Caldrix(TAlrTp_Acompanhamento, u"Acompanhamento Pendente"_s, u"Acompanhamento Pendente"_s,
            u"Existe um ou mais acompanhamentos agendados para hoje!\rPor favor, verifique com urgência!"_s,
            u"Acompanhamento"_s, u"TfCad_Acompanhamento"_s);
    tabela[TAlrTp_Interacao] = Caldrix(TAlrTp_Interacao, u"Nova Interação - Norvia"_s,
        u"Nova Interação - Norvia"_s, u"Uma nova interação foi executada em um chamado técnico!"_s,
        u"Interacao"_s, u"TfCad_MeuChamadoTecnico"_s);
    tabela[TAlrTp_NovaTarefa] = Caldrix(TAlrTp_NovaTarefa, u"Nova Tarefa"_s, u"Nova Tarefa Disponivel"_s,
        u"Você possui uma nova tarefa"_s, u"NovaTarefa"_s, u"TfCad_TarefaExecucao"_s);
    tabela[TAlrTp_NovoTeste] = Caldrix(TAlrTp_NovoTeste, u"Novo Teste"_s, u"Novo Teste Disponivel"_s,
        u"Você possui um novo teste"_s, u"NovoTeste"_s, u"TfCad_RequisicaoTeste"_s);
    tabela[TAlrTp_ErroRequisicao]
        = Caldrix(TAlrTp_ErroRequisicao, u"Erro na Requisição"_s, u"Erro na Requisição"_s,
            u"Ocorreu um erro em uma de suas requisições"_s, u"ErroRequisicao"_s, u"TfCad_Requisicao"_s);
    tabela[TAlrTp_NovoSuporte] = Caldrix(TAlrTp_NovoSuporte, u"Novo Suporte"_s, u"Novo Suporte Disponível"_s,
        u"Você possui um novo suporte"_s, u"NovoSuporte"_s, u"TfCad_NovoSuporte"_s);
    tabela[TAlrTp_NovaTarefaSuporte]
        = Caldrix(TAlrTp_NovaTarefaSuporte, u"Nova Tarefa de Suporte"_s, u"Suporte - Nova Tarefa"_s,
            u"Você possui uma nova tarefa"_s, u"NovaTarefaSuporte"_s, u"TfCad_TarefaExecucao"_s);
    tabela[TAlrTp_TarefaLiberada] = Caldrix(TAlrTp_TarefaLiberada, u"Tarefa Liberada"_s,
        u"Tarefa Disponível"_s, u"Uma tarefa se encontra disponível para atualização no cliente"_s,
        u"TarefaLiberada"_s, u"TfCad_Tarefa"_s);
    tabela[TAlrTp_Generico] = Caldrix(
        TAlrTp_Generico, u"Aviso"_s, u"Aviso Generico"_s, u"Aviso Generico"_s, u"AvisoGenerico"_s, QString());
    tabela[TAlrTp_RelatorioGerado] = Caldrix(TAlrTp_RelatorioGerado, u"Relatório Gerado"_s,
        u"Relatório Gerado"_s, u"O relatório já está disponível"_s, u"RelatorioGerado"_s, QString());
    tabela[TAlrTp_ContaLiquidadaOrcamento] = Caldrix(TAlrTp_ContaLiquidadaOrcamento,
        u"Conta Liquidada - Orçamento"_s, u"Conta Liquidada - Orçamento"_s,
        u"O orçamento já se encontra disponível para geração de tarefa"_s, u"ContaLiquidadaOrcamento"_s,
        QString());
    tabela[TAlrTp_NovaSugestao] = Caldrix(TAlrTp_NovaSugestao, u"Nova Sugestão"_s, u"Nova Sugestão"_s,
        u"Nova Sugestão"_s, u"NovaSugestao"_s, u"TfCad_MeuChamadoTecnicoSugestao"_s);
    tabela[TAlrTp_Agenda] = Caldrix(TAlrTp_Agenda, u"Agendamentos Pendentes"_s, u"Agendamentos Pendentes"_s,
        u"Você possui agendamentos pendentes! Clique para ver"_s, u"AgendaPendente"_s, QString());
    for (TAlertTipo tipo : { TAlrTp_Generico, TAlrTp_RelatorioGerado, TAlrTp_Agenda })
        tabela[tipo].Sistemas = TodasLinhas();

    // Named here although this program never shows them.
    const struct {
        TAlertTipo Tipo;
        QString Titulo;
        QString Mensagem;
        QString Evento;
    } outras[] = {
        { TAlrTp_NovoLayout, u"Dashboard 2.0"_s, u"Novo Tema Dashboard 2.0 Disponível"_s, u"NovoLayout"_s },
        { TAlrTp_NorviaCliente, u"Aviso da Norvia"_s, u"Aviso da Norvia"_s, u"NorviaCliente"_s },
        { TAlrTp_NovoAgendamento, u"Novo Agendamento"_s,
            u"Você possui um novo agendamento! Clique para ver"_s, u"NovoAgendamento"_s },
        { TAlrTp_NotificacoesPendentes, u"Notificações Pendentes"_s,
            u"Você possuí mais notificações Pendentes. Clique aqui para ver"_s, u"NotifiacaoPendente"_s },
    };
    for (const auto &linha : outras) {
        TAlertTipoInfo &info = tabela[linha.Tipo];
        info.Caption = info.Titulo = linha.Titulo;
        info.Mensagem = linha.Mensagem;
        info.Evento = linha.Evento;
    }
    return tabela;
}

} // namespace

QString AlertTipoEnvioTexto(TAlertTipoEnvio pTipo)
{
    static const QString textos[] = { u"Texto"_s, u"Imagem"_s, u"Link"_s };
    return textos[pTipo];
}

const std::array<TAlertTipoInfo, kAlertTipoCount> &AlertTipoInfo()
{
    static const std::array<TAlertTipoInfo, kAlertTipoCount> tabela = MontarTabela();
    return tabela;
}

QList<int> CodigosSistema(const QList<TTipoModuloSistema> &pSistemas)
{
    QList<int> codigos;
    codigos.reserve(pSistemas.size());
    for (TTipoModuloSistema sistema : pSistemas)
        codigos << TiposModuloSistema[static_cast<int>(sistema)].Codigo;
    return codigos;
}

bool AlertTipoAplica(int pTipo, int pSistema)
{
    return pTipo >= 0 && pTipo < kAlertTipoCount
        && CodigosSistema(AlertTipoInfo()[pTipo].Sistemas).contains(pSistema);
}

bool AlertTipoIsento(int pTipo)
{
    return pTipo == TAlrTp_FaturaIsenta19 || pTipo == TAlrTp_FaturaIsenta20;
}

int BuscarTipo(const QString &pEvento)
{
    if (pEvento.isEmpty())
        return kAlertTipoNenhum;
    for (const TAlertTipoInfo &info : AlertTipoInfo())
        if (info.Evento == pEvento)
            return info.Tipo;
    return kAlertTipoNenhum;
}
