#pragma once
// The record class of the quick-add: one new row of whichever simple table a kind names. Setting
// the kind switches the table definition and rebuilds the record set for that table; the form
// then appends a row, fills the kind's extra and type columns and lets the user type the
// description.
//
// The duplicate test (Validar) reads the database, never the lookup cache, so a description saved
// a moment ago is found. A kind with a type or master column compares only rows of the same
// value, 0 included, so that a debit field never receives a credit operation's key. A new cost
// centre's code is the account's highest code plus 1; the unique index on account and code makes
// a code another workstation took meanwhile a refused write, and the save takes the next one.

#include "data/TBaseSistema.h"
#include "lookup/TTipoCadastroSimplificadoInitialization.h"

class TCad_CadastroInfoSimplificado : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static const QString kIndiceCodigoCentroCusto; // "UX_CAD_CONTAS_ITEM_CODIGO"

    int ValorTipo() const { return FValorTipo; }
    void SetValorTipo(int pValorTipo) { FValorTipo = pValorTipo; }
    TCadSimpTipoLkp TipoLookup() const { return FTipoLookup; }
    // Switches the table definition and the record set to the kind's table; the set is left
    // closed of rows, with the fields of the new table.
    void SetTipoLookup(TCadSimpTipoLkp pTipo);
    const TabsGetFieldName &OnGetTipoCampo() const { return FOnGetTipoCampo; }
    void SetOnGetTipoCampo(TabsGetFieldName pEvento) { FOnGetTipoCampo = std::move(pEvento); }
    const TabsGetFieldValor &OnGetTipoValor() const { return FOnGetTipoValor; }
    void SetOnGetTipoValor(TabsGetFieldValor pEvento) { FOnGetTipoValor = std::move(pEvento); }
    const QString &CampoTexto() const { return FCampoTexto; }
    void SetCampoTexto(const QString &pCampo) { FCampoTexto = pCampo; }

    // The key of the current row.
    int IDGerado();
    // A cost centre's code for the current row: account, a point and the code in at least two
    // digits ("12.03"); empty for every other kind.
    QString CCusto();
    // The same code for the stored cost centre pID.
    QString CCustoDoRegistro(int pID);

    // The key of a stored row whose trimmed description is the current row's trimmed
    // description (under the same type or master value); 0 when there is none or the text is
    // blank. A description column missing from the record set raises a plain exception.
    int Validar();
    // The columns a kind needs beyond the description.
    void CamposExtras();
    // Posts the row and writes it; a cost centre whose code was taken meanwhile by another
    // workstation is posted again with a fresh code and written again.
    void GravarEEnviar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DefinirTabela(const TSimplificadoTipoLkp &pEntrada);
    void RecriarRecordSet();
    void DataSetBeforePost();
    bool EhCentroCusto() const { return FTipoLookup == TCadSimpTipoLkp::TpLkp_CentroCusto; }
    QString CampoDoTipo() const { return FOnGetTipoCampo ? FOnGetTipoCampo() : QString(); }
    void AtribuirCodigoCentroCusto();

    QString FCampoTexto;
    TCadSimpTipoLkp FTipoLookup = TCadSimpTipoLkp::TpLkp_RamoAtividade;
    TabsGetFieldName FOnGetTipoCampo;
    TabsGetFieldValor FOnGetTipoValor;
    int FValorTipo = 0;
};
