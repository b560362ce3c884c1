#pragma once
// One appointment as the scheduler shows and edits it: the properties its storage maps onto
// the columns of a dataset, and the custom fields it carries by column name. The recurrence
// and reminder columns are written back only when the editor changed them, so a rule another
// program stored stays as it was; the row's task columns are never read into it.
//
// A recurring event is its series' row (event type 1) with the rule; each occurrence the views
// show is a copy of it moved to the occurrence's start (event type 2), never stored. One
// occurrence changed or deleted on its own is a row of its own, an exception of the series: its
// parent id names the series and its recurrence index the occurrence it stands for, with event
// type 4 (changed: shown as it was saved, instead of the occurrence) or 3 (deleted: not shown).

#include "core/Rtl_Variant.h"
#include "core/TColorTypes.h"
#include "ui_vcl/scheduler/TSchedulerRecorrencia.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

// Option bits of the OPTIONS column: every event is enabled; an all-day one has the second bit too.
inline constexpr int kSchedulerOpcaoHabilitado = 1;
inline constexpr int kSchedulerOpcaoDiaInteiro = 2;
inline constexpr int kSchedulerOpcaoLembrete = 4;

// Values of the event-type column.
inline constexpr int kSchedulerTipoSimples = 0;
inline constexpr int kSchedulerTipoSerie = 1;
inline constexpr int kSchedulerTipoOcorrencia = 2;
inline constexpr int kSchedulerTipoExcluida = 3;
inline constexpr int kSchedulerTipoAlterada = 4;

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
    Variant InfoRecorrencia; // the recurrence column as stored
    int IndiceRecorrencia = -1; // an occurrence's place in its series
    Variant LembreteMinutos; // minutes before the start
    Variant LembreteData; // the moment the (first) reminder is due
    bool AgendamentoAlterado = false; // recurrence or reminder changed: their columns are written

    bool Novo() const { return ID.IsNullOrEmpty(); }
    bool DiaInteiro() const;
    void SetDiaInteiro(bool pDiaInteiro);
    // Whether the event covers part of [pDe, pAte).
    bool Sobrepoe(const QDateTime &pDe, const QDateTime &pAte) const;
    bool DoRecurso(const Variant &pRecurso) const;

    // The rule of a series' row; nullopt for any other event.
    std::optional<TSchedulerRecorrencia> Recorrencia() const;
    bool Serie() const { return Recorrencia().has_value(); }
    // A series' occurrence as the views make it, with the series' id.
    bool Ocorrencia() const { return Tipo() == kSchedulerTipoOcorrencia && IndiceRecorrencia >= 0; }
    // A changed or deleted occurrence standing on its own.
    bool Excecao() const
    {
        return (Tipo() == kSchedulerTipoAlterada || Tipo() == kSchedulerTipoExcluida)
            && !ParentID.IsNullOrEmpty();
    }
    // A new event of its own: an occurrence taken out of its series has no id yet either, but
    // keeps its day and its series' values.
    bool NovoSemSerie() const { return Novo() && !Excecao(); }
    bool Excluida() const { return Tipo() == kSchedulerTipoExcluida && !ParentID.IsNullOrEmpty(); }
    int Tipo() const { return TipoEvento.IsNullOrEmpty() ? kSchedulerTipoSimples : TipoEvento.AsInteger(); }
    // This occurrence as an exception of its series (not stored yet): its own times, subject and
    // reminder, no rule; pTipo kSchedulerTipoAlterada or kSchedulerTipoExcluida.
    TSchedulerEvento ExcecaoDaOcorrencia(int pTipo) const;
    // An inactive rule makes the event a simple one again.
    void SetRecorrencia(const TSchedulerRecorrencia &pRegra);
    bool Lembrete() const { return Opcoes & kSchedulerOpcaoLembrete; }
    int MinutosLembrete() const;
    void SetLembrete(bool pLembrete, int pMinutos);
    // This series' occurrence pIndice starting at pInicio.
    TSchedulerEvento OcorrenciaEm(int pIndice, const QDateTime &pInicio) const;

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
