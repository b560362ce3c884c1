#pragma once
// The record of PARAMETROS, the one parameter row of the database (ID 1): every column of the
// table, the texts of its 48 keys, and six integer fields in which the barcode segments
// ("start,end" texts) are edited. While a user edits the row it keeps it consistent: defaults
// of a new row, rules when certain columns change, and the checks of a save
// (TCfg_Parametro_Regras.cpp); its coded columns show and take words (TCfg_ParametroCodigos).
// The rules stay silent while rows are loaded or written.
//
// The screens that edit it own it directly, or through a record whose save writes it as a
// detail; the configuration tree reads the same table with its own statements.

#include "data/TBaseSistema.h"

#include <functional>

class TDataSet;

class TCfg_Parametro : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    using TAviso = std::function<void(const QString &pMensagem)>;
    // Shows a list of lines for reading, saving and printing.
    using TMostrarLog = std::function<void(const QString &pLog)>;
    // The screen layer installs both at start-up; without them notices go to the debug log.
    static void InstalarAviso(TAviso pAviso);
    static void InstalarLog(TMostrarLog pMostrarLog);

    // The values a new row starts with, as the new-row defaults and the linked-column rules
    // leave them: what a new database's parameter row holds.
    using TValoresPadrao = QList<std::pair<QString, Variant>>;
    static TValoresPadrao ValoresDeNovaLinha();

    // The image stores write into the record set's blob column, which must be in edit; the
    // database receives the image with the next save. File and image errors propagate.
    void CarregaImagemLogo(const QString &pPath);
    void CarregaImagem(const QString &pPath, const QString &pField);
    void CarregaImagemPrefeitura(const QString &pPath);
    void CarregaImagemBanner(const QString &pPath);
    void CarregaImagemJPEG(const QString &pPath, const QString &pField);

    // Clears the department of every product group at once, whatever the record's state.
    void LimparDepartamentos();
    // Lists the products whose barcode or reference (or a grid's reference) equals a number
    // of an order pad, so the point of sale cannot mistake one for the other.
    void VerificarProduto();

    // Get-text and set-text handlers of the coded columns.
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

private:
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);

    // TCfg_Parametro_Regras.cpp
    void AtribuirPadroes();
    // The defaults in the order a new row receives them, the change rules live.
    static TValoresPadrao PadroesEmOrdem();
    void SepararSegmentosCodigoBarras();
    void JuntarSegmentosCodigoBarras();
    void ValidarGravacao();
    void ValidarEncomenda();
    void ValidarVendedor();
    void ValidarStatusProdutoSubstituto();
    void ValidarSistemaFlex();
    void ValidarControleEntrega();
    void ValidarEmpresaPadrao();
    void ValidarNroFicha();
    // Assigns pValor to pCampo with its own change rule detached, so the two linked rules do
    // not start each other again.
    static void AtribuirSemRegra(TField &pCampo, const Variant &pValor);

    bool Flag(const QString &pCampo, QChar pValor);
    int Codigo(const QString &pCampo);
    TAbsDataBase &Banco() const;
    void Avisar(const QString &pMensagem) const;
};
