#pragma once
// How the appointment book meets the scheduler control: the mapping of AGENDA's columns onto
// the event properties and custom fields, which every agenda screen (and the customer screen's
// agenda page) applies to its scheduler's storage, and the start-up step that installs the
// appointment editor and the control's Portuguese texts.

#include <QList>
#include <QString>
#include <utility>

class TAbsDtSrc;
class TSchedulerArmazenamento;

class TOtr_AgendaScheduler {
public:
    TOtr_AgendaScheduler() = delete;

    // pEventos: the appointments (every column of AGENDA and OS_NRO); pRecursos: the employees
    // (ID and RAZAO_SOCIAL).
    static void MapearArmazenamento(
        TSchedulerArmazenamento &pArmazenamento, TAbsDtSrc *pEventos, TAbsDtSrc *pRecursos);
    static const QStringList &CamposCustomizados();
    // The control's built-in texts and their replacements.
    static const QList<std::pair<QString, QString>> &Textos();

    // Skipped in a console process.
    static void INICIALIZAR();
};
