#pragma once
// The party record: one row of CADASTRO, the single table of every person and company the
// house deals with (customers, own companies, employees, sellers, suppliers, ...), whose roles
// are its CHK_ flags. It loads a party with the display values of its related rows, shows and
// takes its coded columns as captions, gives a new party its defaults and checks a party
// before it is posted. Own companies and customers derive from it; their handlers call these
// first.
//
// A post stops in one of two ways: a TExceptionValidacao with its message, or a notice
// followed by a silent EAbort (wrong person/company type, missing state of the billing
// address, invalid CPF or CNPJ). The row stays as edited either way.

#include "data/TBaseSistema.h"
#include "data/dataset/TDataSetTypes.h"

#include <QStringList>

class TDataSet;
class TField;

class TCad_Cadastro : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The ID of another party whose CNPJ_CPF is exactly pCNPJ (mask included), 0 when none or
    // pCNPJ is blank. The row in edit is left out by its ID. Read from the database, never
    // from the lookup cache, so a party saved a moment ago elsewhere is found. pState is not
    // consulted.
    int EncontraCNPJ_CPF(const QString &pCNPJ, TDataSetState pState);
    // pCodigo when a party with that ID exists, else 0; always 0 while editing.
    int EncontraCodigo(const QString &pCodigo, TDataSetState pState);
    // The tax number is required and must be a valid CPF ('F') or CNPJ ('J').
    void Valida_CPF_CNPJ();
    // The picture file into FOTO as JPEG; the record must be in insert or edit.
    void CarregaImagem(const QString &pPath);

    // The captions of the coded columns, in stored order.
    static const QStringList &TextosStatus(); // TCadastroStatus
    static const QStringList &TextosRegimeApuracaoICMS();
    static const QStringList &TextosContribuinteICMS(); // the codes 1, 2 and 9

    // The two bare masks an untouched tax-number edit leaves.
    static bool CNPJ_CPFVazio(const QString &pCNPJ_CPF);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void CampoAlterado(TField *Sender);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);

    // Handlers act only on rows a user edits, never while rows load or are sent.
    bool EmEdicaoNormal() const;
    // The checks before a post: in normal editing, on a row that is not being deleted.
    bool ValidaAoGravar() const;
    // The field's caption handlers are this record's.
    void LigarTexto(const QString &pCampo);

private:
    void RegiaoPertence(const QString &pCampoChave, const QString &pCampoSuperior, const QString &pMensagem);
    void ValidarEnderecoFaturamento();
    void ValidarAtualizaFiscalAtivo();
    void ValidarEmail(const QString &pCampo, const QString &pMensagem);
    bool CPF_CNPJObrigatorio();
    bool NumeroCompleto(const QString &pNumero);
    [[noreturn]] void AvisarEAbortar(const QString &pMensagem, TField *pFoco);
};
