#include "agenda/appointments/TOtr_AgendaScheduler.h"

#include "agenda/appointments/TfCustomEventEditor.h"
#include "core/TPN_Geral.h"
#include "ui_vcl/scheduler/TSchedulerArmazenamento.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"

using namespace Qt::StringLiterals;

void TOtr_AgendaScheduler::MapearArmazenamento(
    TSchedulerArmazenamento &pArmazenamento, TAbsDtSrc *pEventos, TAbsDtSrc *pRecursos)
{
    TSchedulerMapeamento mapeamento;
    mapeamento.ID = u"ID"_s;
    mapeamento.RecursoID = u"FK_FUNCIONARIO"_s;
    mapeamento.ParentID = u"PARENTID"_s;
    mapeamento.Caption = u"CAPTION"_s;
    mapeamento.Inicio = u"START_AGE"_s;
    mapeamento.Fim = u"FINISH"_s;
    mapeamento.Estado = u"STATE"_s;
    mapeamento.FimReal = u"ACTUALFINISH"_s;
    mapeamento.InicioReal = u"ACTUALSTART"_s;
    mapeamento.TipoEvento = u"EVENTTYPE"_s;
    mapeamento.Local = u"LOCATION"_s;
    mapeamento.Mensagem = u"OBSERVACAO"_s;
    mapeamento.Opcoes = u"OPTIONS"_s;
    mapeamento.CorRotulo = u"LABELCOLOR"_s;
    mapeamento.InfoRecorrencia = u"RECURRENCEINFO"_s;
    mapeamento.IndiceRecorrencia = u"RECURRENCEINDEX"_s;
    mapeamento.LembreteData = u"REMINDERDATE"_s;
    mapeamento.LembreteMinutos = u"REMINDERMINUTESBEFORESTART"_s;
    pArmazenamento.SetMapeamento(mapeamento);
    pArmazenamento.SetCamposCustomizados(CamposCustomizados());
    pArmazenamento.SetFonte(pEventos);
    pArmazenamento.SetFonteRecursos(pRecursos, u"ID"_s, u"RAZAO_SOCIAL"_s);
}

const QStringList &TOtr_AgendaScheduler::CamposCustomizados()
{
    static const QStringList campos { u"FK_CADASTRO"_s, u"FK_PEDIDO"_s, u"TIPO_OS"_s, u"OS_NRO"_s,
        u"FK_CATEGORIA"_s, u"USUARIO_LATITUDE"_s, u"USUARIO_LONGITUDE"_s, u"LABELCOLOR"_s,
        u"FK_FUNCIONARIO"_s, u"GOOGLE_SYNC_ID"_s, u"FK_NOTA_FISCAL"_s, u"FK_CONTA"_s, u"OBSERVACAO"_s };
    return campos;
}

const QList<std::pair<QString, QString>> &TOtr_AgendaScheduler::Textos()
{
    static const QList<std::pair<QString, QString>> textos {
        { u"&Open"_s, u"Abrir"_s },
        { u"&Delete"_s, u"Excluir"_s },
        { u"&New Event"_s, u"Novo Evento"_s },
        { u"New All Day &Event"_s, u"Novo Evento (Dia inteiro)"_s },
        { u"New &Recurring Event"_s, u"Nova ocorrência de evento"_s },
        { u"T&oday"_s, u"Hoje"_s },
        { u"Go to This &Day"_s, u"Ir para o dia"_s },
        { u"Go &to Date..."_s, u"Ir para a Data"_s },
        { u"Resources layout editor..."_s, u"Editor de layout de recursos ..."_s },
        { u"Next appointment"_s, u"Próximo Compromisso"_s },
        { u"Previous appointment"_s, u"Compromisso Anterior"_s },
        { u"Do you want to save changes?"_s, u"Deseja salvar as alterações?"_s },
        { u"Yes"_s, u"Sim"_s },
        { u"&Yes"_s, u"Sim"_s },
        { u"No"_s, u"Não"_s },
        { u"&No"_s, u"Não"_s },
        { u"The end date you entered occurs before the start date."_s,
            u"Período inválido! Data final menor que a data inicial."_s },
        { u"This item has been changed. Are you sure you want to delete it?"_s,
            u"Deseja excluir as alterações?"_s },
        { u"&OK"_s, u"Ok"_s },
        { u"OK"_s, u"Ok"_s },
        { u"&Cancel"_s, u"Cancelar"_s },
        { u"Cancel"_s, u"Cancelar"_s },
        { u"&Close"_s, u"Fechar"_s },
        { u"Confirm"_s, u"Confirmar"_s },
        { u"Not Started"_s, u"Não iniciado"_s },
        { u"In Progress"_s, u"Em andamento"_s },
        { u"Complete"_s, u"Completo"_s },
        { u"Waiting"_s, u"Esperando"_s },
        { u"Deferred"_s, u"Diferido"_s },
        { u"Location"_s, u"Contato"_s },
        { u"Location:"_s, u"Contato"_s },
        { u"Reminder"_s, u"Lembrete"_s },
        { u"Reminder:"_s, u"Lembrete"_s },
        { u"Start"_s, u"Início"_s },
        { u"Start:"_s, u"Início"_s },
        { u"Finish"_s, u"Fim"_s },
        { u"End:"_s, u"Fim"_s },
        { u"Subject"_s, u"Título"_s },
        { u"You must enter a valid number."_s, u"Você deve digitar um número válido."_s },
        { u"No free time is available."_s, u"Não há tempo livre disponível"_s },
        { u"None"_s, u"Nenhum"_s },
        { u"minute"_s, u"minuto"_s },
        { u"minutes"_s, u"minutos"_s },
        { u"hour"_s, u"hora"_s },
        { u"hours"_s, u"horas"_s },
        { u"day"_s, u"dia"_s },
        { u"days"_s, u"dias"_s },
        { u"week"_s, u"semana"_s },
        { u"weeks"_s, u"semanas"_s },
        // The question an occurrence of a recurring appointment asks before it opens or goes.
        { u"Open Recurring Item"_s, u"Abrir compromisso recorrente"_s },
        { u"Confirm Delete"_s, u"Confirmar exclusão"_s },
        { u"\"%1\" is a recurring event. Do you want to open only this occurrence or the series?"_s,
            u"\"%1\" é um compromisso recorrente. Deseja abrir apenas esta ocorrência ou a série?"_s },
        { u"\"%1\" is a recurring event. Do you want to delete only this occurrence or the series?"_s,
            u"\"%1\" é um compromisso recorrente. Deseja excluir apenas esta ocorrência ou a série?"_s },
        { u"Open this occurrence"_s, u"Abrir esta ocorrência"_s },
        { u"Open the series"_s, u"Abrir a série"_s },
        { u"Delete this occurrence"_s, u"Excluir esta ocorrência"_s },
        { u"Delete the series"_s, u"Excluir a série"_s },
    };
    return textos;
}

void TOtr_AgendaScheduler::INICIALIZAR()
{
    if (TPN_Geral::IsConsole())
        return;
    TSchedulerConfiguracao::SetEditorForm([](QWidget *pDono) -> std::unique_ptr<TSchedulerEditorEvento> {
        return std::make_unique<TfCustomEventEditor>(pDono);
    });
    for (const auto &[original, traducao] : Textos())
        TSchedulerConfiguracao::SetTexto(original, traducao);
}
