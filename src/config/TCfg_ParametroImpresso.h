#pragma once
// The record of PARAMETROS_IMPRESSO, one row per company (key FK_EMPRESA, the company's
// CADASTRO id): fiscal-document settings, the way each business document is printed, and the
// integrations of the company. Every column of the table passes through; the record shows the
// texts of its 100 lookups, translates its coded columns and scrambled passwords, and keeps a
// row consistent while a user edits it (TCfg_ParametroImpresso_Regras.cpp). The rules stay
// silent while rows are loaded or written.

#include "data/TBaseSistema.h"

class TDataSet;

class TCfg_ParametroImpresso : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The values a new row starts with: what a new company's printing parameters hold.
    using TValoresPadrao = QList<std::pair<QString, Variant>>;
    static TValoresPadrao ValoresDeNovaLinha();

    // The image stores write into the record set's blob column, which must be in edit; the
    // database receives the image with the next save. File and image errors propagate.
    void CarregaImagem(const QString &pPath, const QString &pField);
    void CarregaImagemLogo(const QString &pPath);

    // Puts the original report back into the column (a SYS_RELATORIO_ITEM id) and deletes the
    // customised copy at once; the column change waits for the record's save.
    void ReverterLayoutCustom(const QString &pFieldName);
    // Opens the report designer on the column's report; an original is edited through a
    // customised copy, whose id the column then holds. Needs the row in edit. Defined with the
    // designer (reports/TCfg_ParametroImpresso_Layout.cpp).
    void EditarLayoutDinamico(const QString &pFieldName);
    // Asks for and saves the company's default bill term and payment type where its row lacks
    // them, with the save checks off meanwhile. Defined with the lookups
    // (lookup/TCfg_ParametroImpresso_Prazo.cpp).
    void SetFaturaPrazoTipoPgtoDefault(int pEmpresa);

    // A second row for a company already holding one is reported in words.
    void SendToDB() override;

    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);

    // While false the save checks are skipped.
    bool FValida = true;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

private:
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);

    // TCfg_ParametroImpresso_Regras.cpp
    void AtribuirPadroes();
    void AtualizarConfiguracaoWhatsApp(TField &pCampo);
    void ValidarGravacao();
    void ValidarFormaEmissao();
    void ValidarTiposImpressao();
    void ValidarControleProcessoVenda();
    void ValidarSiteMercado();
    QString UF();
    TAbsDataBase &Banco() const;
};
