#pragma once
// The reports and layouts still in test, in one check list for the testers to release. A
// report row (MODELO 17) releases the report (DESENVOLVIMENTO 1 and the releasing user) and
// dates its layout, which keeps its own STATUS; a layout row (any other kind) gets STATUS 1
// and its date. Layouts of kind 17 belong to their reports and are never listed.

#include "core/Rtl_Variant.h"
#include "data/TBaseSelecao.h"

#include <QList>
#include <QStringList>

class TCad_LayoutDinamico;
class TCad_RelatorioDinamico;

class TSel_RelatorioDinamicoLiberacao : public TBaseSelecao {
    Q_OBJECT

public:
    using TBaseSelecao::TBaseSelecao;

    // Each criterion applies to both halves of the list when set, and is cleared once the text
    // is built. The description is contained in the stored name, letter case included.
    int FID = 0;
    int FCliente = 0;
    QString FDescricao;

    // Empties the list and loads the rows still in test, ordered by name.
    void Abrir() override;
    // The criteria are bound as the text's parameters, kept for the next Abrir.
    QString RetornaSQLSelecao() override;
    void LimpaFiltro() override;

    // Releases the ticked rows from the first: a report with its layout in one transaction, each
    // row committed on its own, so an error stops the walk with the rows before it released. A
    // row that another workstation released (or removed) meanwhile is left as that one left it;
    // the names of such rows are answered.
    QStringList Liberar();

protected:
    void AfterConstruction() override;

private:
    struct TLinha {
        int ID;
        int Modelo;
        QString Descricao;
    };
    QList<TLinha> LinhasSelecionadas() const;
    // False when the row is no longer in test.
    bool LiberarRelatorio(int pID, TCad_RelatorioDinamico &pRelatorio, TCad_LayoutDinamico &pLayout);
    bool LiberarLayout(int pID, TCad_LayoutDinamico &pLayout);
    // The loaded layout in edit with the server's time as its release date.
    void DatarLayout(TCad_LayoutDinamico &pLayout);

    QList<Variant> FParametros;
};
