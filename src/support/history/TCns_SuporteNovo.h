#pragma once
// The ticket query of the ticket query screen: every ticket that matches the filters, newest
// first, with no row limit. It is paged when its owner is a
// screen, so the first rows show at once and every further row stays reachable by scrolling.
// Typed texts (subject and problem, protocol, states) are bound values; a tag matches only
// whole ("|3|" is not part of "|13|"); a state matches the customer's invoice address.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisaPaginada.h"
#include "support/history/TParametrosPesquisa.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QList>
#include <QStringList>

class TCns_SuporteNovo : public TBasePesquisaPaginada {
    Q_OBJECT

public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;

    // The enumerated filters' "no condition".
    static constexpr quint8 kTodos = 255;

    quint8 TipoSuporte = kTodos;
    // Contained in the subject followed by the problem; empty for any ticket.
    QString Descricao;
    quint8 Status = kTodos;
    int Norvia = 0;
    int Empresa = 0;
    int Empresa_Grupo = 0;
    // The user who typed the ticket.
    int Suporte = 0;
    // The technician.
    int Usuario = 0;
    // Used only when both are set.
    TDate DataIni = 0;
    TDate DataFim = 0;
    // Contained in the ticket's number (PROTOCOLO) or in the enquiry protocol typed on it.
    QString Protocolo;
    int Departamento = 0;
    quint8 Grau = kTodos;
    // Each call adds one tag to those any of which a ticket must have.
    void SetTag(int pTag) { FTags << pTag; }
    // Each call adds one state abbreviation of the customer's invoice address.
    void SetEstado(const QString &pEstado) { FEstados << pEstado; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    void FiltrarTags(QString &pFiltro) const;
    void FiltrarEstados(QString &pFiltro);

    QList<int> FTags;
    QStringList FEstados;
    TParametrosPesquisa FParametros;
};
