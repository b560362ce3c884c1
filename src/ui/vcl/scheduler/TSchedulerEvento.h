#pragma once
// One appointment as the scheduler shows and edits it: the properties its storage maps onto
// the columns of a dataset, and the custom fields it carries by column name. The row's other
// columns (recurrence, reminders, task fields) are never read into it, so writing it back
// leaves them as they were.

#include "core/Rtl_Variant.h"
#include "core/TColorTypes.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

// Option bits of the OPTIONS column: every event is enabled; an all-day one has the second bit too.
inline constexpr int kSchedulerOpcaoHabilitado = 1;
inline constexpr int kSchedulerOpcaoDiaInteiro = 2;

struct TSchedulerEvento {
    Variant ID; // Null for an event not stored yet
    Variant RecursoID; // Null: shown for every resource
    Variant ParentID;
    QString Caption;
    QDateTime Inicio;
    QDateTime Fim;
    int Estado = 0;
    Variant InicioReal;
    Variant FimReal;
    Variant TipoEvento;
    QString Local;
    QString Mensagem;
    int Opcoes = kSchedulerOpcaoHabilitado;
    Variant CorRotulo; // a classic colour (0x00BBGGRR); Null: the view's own colour

    bool Novo() const { return ID.IsNullOrEmpty(); }
    bool DiaInteiro() const;
    void SetDiaInteiro(bool pDiaInteiro);
    // Whether the event covers part of [pDe, pAte).
    bool Sobrepoe(const QDateTime &pDe, const QDateTime &pAte) const;
    bool DoRecurso(const Variant &pRecurso) const;

    // Custom fields by column name (any case). Only those changed are written back.
    Variant Customizado(const QString &pCampo) const;
    void SetCustomizado(const QString &pCampo, const Variant &pValor);
    void CarregarCustomizado(const QString &pCampo, const Variant &pValor);
    const QHash<QString, Variant> &Customizados() const { return FCustomizados; }
    bool CustomizadoAlterado(const QString &pCampo) const;

private:
    QHash<QString, Variant> FCustomizados;
    QSet<QString> FAlterados;
};

// A resource column: its key as the events' resource id holds it, and its caption.
struct TSchedulerRecurso {
    Variant ID;
    QString Nome;
};

// Whole days of a date-time as the calendar shows them.
QDateTime InicioDoDia(const QDate &pDia);
