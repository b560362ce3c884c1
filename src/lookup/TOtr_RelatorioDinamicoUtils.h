#pragma once
// What the dynamic reports' filter screen is built on: the filter model (a report with its
// filters, the parameters passed to the report, the tie of a filter to its controls), the
// table of lookup definitions that checks a typed code and fetches its description, and the
// runner that opens the lookup of a kind and gives the choice as text.

#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumEnums.h"
#include "lookup/TFiltro.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>

// One report and its filters in screen order. The filters are its children; the list only
// refers to them.
class TConfig : public QObject {
    Q_OBJECT

public:
    explicit TConfig(QObject *AOwner = nullptr);

    TSysRelatorio FSysRelatorio;
    QList<TFiltro *> FFiltros;
};

// One named value passed to the report.
class TParametro : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString ParametroNome;
    Variant ParametroValor;
};

using TParametroNomes = QStringList;
using TParametroValores = QList<Variant>;

// Ties a filter to the controls the filter screen made for it. The screen owns the controls;
// the holder only lists them.
class TFiltroHolder : public QObject {
    Q_OBJECT

public:
    explicit TFiltroHolder(QObject *AOwner = nullptr);

    QPointer<TFiltro> FFiltro;
    QList<QPointer<QObject>> FComponents;

    // The filter of pControle among the holders pTela owns; nullptr when none lists it.
    static TFiltro *FiltroDoControle(const QObject *pTela, const QObject *pControle);
};

// Where a typed code of a kind is looked up: "select " + Result + " from " + Tabela, "where (" +
// Key + " = :KeyValue)" and, when Condicao is not empty, "and " + Condicao.
struct TTipoLookupRecord {
    QString Tabela;
    QString Key;
    QString Result;
    QString Condicao;
};

using TTipoLookupDefs = std::map<TRelDinamicoTipoLkp, TTipoLookupRecord>;

class TOtr_RelatorioDinamicoUtils {
public:
    TOtr_RelatorioDinamicoUtils() = delete;

    // Adds the definition of every served kind. A kind pLookupDefs holds already is refused
    // before anything is added.
    static void SetFieldLookupDef(TTipoLookupDefs &pLookupDefs);
    // The definition of pTipoLookup; a kind without one raises TExceptionErroInterno naming it.
    static TTipoLookupRecord GetTipoLookupRecord(
        const TTipoLookupDefs &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup);
    // Opens the lookup of the kind and gives the choice as text: the key in decimal ("0" when
    // nothing was chosen) or, for the lookups of a text, the text (empty when nothing was).
    static QString Consultar(const TTipoLookupDefs &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup);
    static QString Consultar(const TTipoLookupDefs &pLookupDefs, const TFiltro &pFiltro);
};
