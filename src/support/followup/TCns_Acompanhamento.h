#pragma once
// The follow-up lists. TCns_Acompanhamento: follow-ups with their derived state ("Hoje/Atrasado"
// while waiting and due, "Em Acompanhamento", "Aguardando", "Finalizado"), the customer's status
// and financial state, normal customers first, then by customer status and derived state; only
// what the logged-in user may see: everything for an administrator; for a department's
// administrator (grade 0) what members of his department created or answer for; for anybody
// else what he created or answers for. TCns_AcompanhamentoItem: the contacts of a follow-up,
// newest first, each with the ticket it opened.
//
// Filters are one-shot: every Abrir consumes them.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComum.h"
#include "data/TBasePesquisa.h"

#include <optional>

class TField;

class TCns_Acompanhamento : public TBasePesquisa {
    Q_OBJECT

public:
    // The list is read as the grid scrolls: the home card and the screen see its top.
    explicit TCns_Acompanhamento(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    // The state filter that filters nothing (outside TAcompanhamentoStatusVirtual).
    static constexpr int kTodos = 255;

    int ID = 0;
    int Cliente = 0;
    int Vendedor = 0;
    TDate DataIni = 0;
    TDate DataTermino = 0;
    TDate ProxContato = 0;
    int First = 0; // at most this many rows; 0 no limit
    QString Assunto;
    int Status = kTodos;
    bool NoFinalizado = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    // The statement the list was opened with; empty once it is closed.
    QString Comando() const;

protected:
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);

private:
    // The users whose follow-ups (created or answered for) the logged-in user sees; none for an
    // administrator, who sees them all.
    std::optional<TArrayOfInteger> UsuariosVisiveis() const;
};

class TCns_AcompanhamentoItem : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int AcompanhamentoID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
};
