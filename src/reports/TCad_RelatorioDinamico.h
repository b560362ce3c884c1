#pragma once
// The definition of a dynamic report as the definition screen edits it: the report row
// (SYS_RELATORIO) with its filters (SYS_RELATORIO_FILTROS) as its detail, and the search of
// reports. Coded columns show texts and take a typed or chosen text back: an empty text
// stores null, a text that matches none changes nothing.
//
// A report's permission module is "RelDin_" + customer + "_" + title, cut to 50 characters;
// it is named when the title changes and never again, so renaming a report onto a name whose
// module another report already holds is refused.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

// The texts of the data types (TIPO_DADO) and lookup kinds (TIPO_LOOKUP), by ordinal.
const QStringList &TextosTipoDado();
const QStringList &TextosTipoLookup();
// The release state shared by reports and layouts: "Em Teste", "Liberado".
const QStringList &TextosDesenvolvimento();
// The texts of the permission module's kind, group, subgroup and product, and of the status.
const QStringList &TextosTipoModulo();
const QStringList &TextosGrupoModulo();
const QStringList &TextosSubGrupoModulo();
const QStringList &TextosSistemaModulo();
const QStringList &TextosStatusRelatorio();

// "RelDin_" + the customer + "_" + the title, cut to its first 50 characters.
QString NomeModuloRelatorio(const Variant &pCliente, const QString &pDescricao);

class TCad_RelatorioDinamicoFiltro;

class TCad_RelatorioDinamico : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    TCad_RelatorioDinamicoFiltro *Filtros() const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord();
    void DataSetBeforePost();
    void ExcluirFiltros();
    void NomearModulo(TField &pDescricao);
    // Another report (not this row) whose pColuna holds pValor.
    bool OutroRelatorioCom(const QString &pColuna, const QString &pValor) const;
};

class TCad_RelatorioDinamicoFiltro : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord();
    void DataSetBeforePost();
    void ConferirParametros();
    void ConferirPosicao();
    // The rows of this report in memory other than the one being posted, as (position, title).
    QList<std::pair<Variant, QString>> OutrasLinhas() const;
};

// The reports, of any status, by title; each criterion applies only when given.
class TCns_RelatorioDinamico : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    int FCliente = 0;
    QString FDescricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
