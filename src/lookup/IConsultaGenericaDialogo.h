#pragma once
// What the lookup runner (TConsultaGenerica::Execute) asks of a lookup dialog, whatever its
// flavour (classic, touch, touch list). A dialog receives its own copy of the definition when
// it is built, so it keeps working after the definition is freed and can be cached.

#include "core/TConsultaColuna.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/dataset/TDataSet.h"
#include "lookup/TConsultaFiltro.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHash>
#include <QString>

class TAbsDataBase;
class TAbsTransaction;
class TFiltroPadrao;

// The copy of the definition a dialog is built with.
struct TConsultaDialogoDados {
    TConsultaDef Definicao;
    TArrayOfConsultaColuna Colunas;
    TArrayOfConsultaFiltro Filtros;
    bool FiltroPadraoIni = false;
    bool ConsultaAutomatico = false;
    TArrayOfPopulaCmbBox PopulaCmbBox;
    QHash<QString, QString> FiltroCmbBox;
    // Read by the classic dialog only.
    bool DestacarNegativado = false;
    bool DestacarProdutoPrincipal = false;
    bool DestacarMediator = false;
    bool DestacarEmailGoogle = false;
    TPN_Interface::TDrawColumnCell DBGridDrawColumnCell;
};

class IConsultaGenericaDialogo {
public:
    virtual ~IConsultaGenericaDialogo() = default;

    // Takes the copy it is built with, once, before SetLayout.
    virtual void Configurar(const TConsultaDialogoDados &pDados) = 0;
    // The handler run after every opening of the dialog's dataset (the display hooks).
    virtual void SetAfterOpen(TDataSet::TDataSetNotifyEvent pAfterOpen) = 0;
    // The default filter of this showing, or none; the object stays the caller's.
    virtual void SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao) = 0;
    // The connection the dialog's own transaction queries on; only while no transaction runs.
    virtual void SetBancoDados(TAbsDataBase *pBanco) = 0;
    // A newly built dialog lays itself out and ends with its automatic search decision.
    virtual void SetLayout() = 0;
    // A cached dialog searches at once for this showing.
    virtual void SetLayoutLazyLoad() = 0;
    virtual TModalResult MostrarModal() = 0;
    // The dataset whose current row holds the choice, and the transaction it is read in.
    virtual TDataSet *GetConsultaDataSet() = 0;
    virtual TAbsTransaction *GetConsultaTransaction() = 0;

    // The fingerprint under which the dialog is cached.
    QString MD5;
};
