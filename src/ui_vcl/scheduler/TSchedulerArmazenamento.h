#pragma once
// The scheduler's storage over a data source: which column holds each event property, which
// further columns travel as custom fields, and the resources read from a second data source.
// The events are read from the rows of the bound dataset without moving its cursor and kept
// in start order until the dataset changes; a series' occurrences are made from its row for
// the period a view asks for. Writing an event edits its row (found by the mapped id) or
// appends one, through the dataset's own insert, edit and post steps, so the owner's defaults
// and checks run; columns that are neither mapped nor custom are untouched.

#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/scheduler/TSchedulerEvento.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <deque>
#include <vector>

class TDataSet;

// Column of each event property; an empty name leaves the property unmapped.
struct TSchedulerMapeamento {
    QString ID;
    QString RecursoID;
    QString ParentID;
    QString Caption;
    QString Inicio;
    QString Fim;
    QString Estado;
    QString FimReal;
    QString InicioReal;
    QString TipoEvento;
    QString Local;
    QString Mensagem;
    QString Opcoes;
    QString CorRotulo;
    QString InfoRecorrencia;
    QString IndiceRecorrencia;
    QString LembreteData;
    QString LembreteMinutos;
};

class TSchedulerArmazenamento : public QObject {
    Q_OBJECT

public:
    explicit TSchedulerArmazenamento(QObject *pDono = nullptr);

    void SetFonte(TAbsDtSrc *pFonte);
    TAbsDtSrc *Fonte() const { return FFonte; }
    TSchedulerMapeamento &Mapeamento() { return FMapeamento; }
    void SetMapeamento(const TSchedulerMapeamento &pMapeamento);
    void SetCamposCustomizados(const QStringList &pCampos);
    const QStringList &CamposCustomizados() const { return FCustomizados; }
    void SetFonteRecursos(TAbsDtSrc *pFonte, const QString &pCampoID, const QString &pCampoNome);

    // Every event of the dataset (a series once, as its row), by start.
    const std::vector<TSchedulerEvento> &Eventos() const;
    // Those that cover part of [pDe, pAte), by start: a series as its occurrences there. The
    // pointers stay valid until the storage signals a change.
    std::vector<const TSchedulerEvento *> EventosEntre(const QDateTime &pDe, const QDateTime &pAte) const;
    std::vector<TSchedulerRecurso> Recursos() const;
    // The row of the event pID as read (a series' own, not an occurrence); null when none.
    const TSchedulerEvento *Serie(const Variant &pID) const;

    // A new event from pInicio to pFim, for pRecurso (Null: every resource).
    TSchedulerEvento NovoEvento(
        const QDateTime &pInicio, const QDateTime &pFim, const Variant &pRecurso) const;
    // Reads again the row of pEvento's id: what the dataset holds after the editor's changes.
    bool Recarregar(TSchedulerEvento &pEvento) const;
    // Posts pEvento into its row (appended when new); pEvento takes the id the row was given. A
    // series saved with another start or rule, or no longer repeating, loses its exceptions.
    void Gravar(TSchedulerEvento &pEvento);
    // Deletes pEvento's row; a series' with the rows of its exceptions.
    void Excluir(const TSchedulerEvento &pEvento);
    // Whether one occurrence of a series can be changed or deleted on its own: the columns of
    // an exception's parent and recurrence index are mapped.
    bool GuardaExcecoes() const;
    // Takes one occurrence out of its series: pExcecao (an occurrence's exception, or a changed
    // one) is stored as deleted.
    void ExcluirOcorrencia(const TSchedulerEvento &pExcecao);

Q_SIGNALS:
    // The events or resources may have changed: views lay themselves out again.
    void Alterado();

private:
    TDataSet *DataSet() const;
    void Ligar(TAbsDtSrc *pFonte);
    void Invalidar();
    void LerEventos() const;
    struct TColunas;
    TSchedulerEvento LerLinha(const TDataSet &pDataSet, int pLinha, const TColunas &pColunas) const;
    const TSchedulerEvento *Ocorrencia(
        const TSchedulerEvento &pSerie, int pIndice, const QDateTime &pInicio) const;
    bool LocalizarLinha(TDataSet &pDataSet, const Variant &pID) const;
    static bool SerieRefeita(const TSchedulerEvento &pAntes, const TSchedulerEvento &pDepois);
    void ExcluirExcecoes(const Variant &pSerie);
    void EscreverLinha(TDataSet &pDataSet, const TSchedulerEvento &pEvento) const;

    QPointer<TAbsDtSrc> FFonte;
    QPointer<TAbsDtSrc> FFonteRecursos;
    QString FRecursoCampoID;
    QString FRecursoCampoNome;
    TSchedulerMapeamento FMapeamento;
    QStringList FCustomizados;
    mutable std::vector<TSchedulerEvento> FEventos;
    // Occurrences made so far, by series id and index; a deque keeps handed-out pointers valid.
    mutable std::deque<TSchedulerEvento> FOcorrencias;
    mutable QHash<QPair<QString, int>, const TSchedulerEvento *> FOcorrenciaPorIndice;
    // The occurrences each series has an exception for, by series id.
    mutable QHash<QString, QSet<int>> FExcecoes;
    mutable bool FLidos = false;
};
