#pragma once
// The updates of the released layouts at their customers: the log SYS_RELATORIO_ATU_LOG (one
// row per update of a layout at a customer, recorded by hand here or by the customer's own
// system), the log of one layout, and the list of released reports and layouts by their
// customer-update status and release date.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TCad_LayoutDinamico;

// "Manual", "Automático", by TIPO.
const QStringList &TextosTipoAtualizacaoLayout();

// A new row is the logged user's, stamped with the server's time.
class TCad_LayoutAtualizacaoLog : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The manual update of pLayout (loaded, on this object's transaction) at pCliente: the
    // layout marked "Atualizado" and the log row recorded in one transaction, both written or
    // neither. A layout that no longer needs the update (another workstation marked it
    // meanwhile) refuses the whole write with the entity base's changed-record message, so no
    // update is recorded twice.
    void InserirAtualizacaoManual(const QString &pCliente, TCad_LayoutDinamico &pLayout);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void IncluirLinha(const QString &pCliente, int pRelatorioItem);
};

class TCns_LayoutAtualizacaoLog : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The layout whose log is listed; 0 lists every row. Cleared once the query opens.
    int FRelatorioItem = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

// Released reports (with their layout's dates and status) and released document layouts. Each
// criterion applies when set and returns to its default once the query opens; every value is
// bound, none written into the text.
class TCns_RelatorioLayout : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kStatusPadrao = 1; // "Necessita de Atualização"

    int FID = 0;
    int FCliente = 0;
    // Contained in the name, letter case aside.
    QString FDescricao;
    // Released before this day; 0 for any day.
    TDateTime FData = 0;
    int FStatus = kStatusPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    // The conditions of one of the two selects: its own table, the layout table and the release
    // condition of its rows.
    QString Condicoes(const QString &pTabela, const QString &pLayout, const QString &pLiberado) const;
};
