#pragma once
// The customer record: a party (CADASTRO) seen as a customer of the house. Beyond the party it
// gives a new customer its defaults, guards the sales limit by a permission, checks the
// customer before a post (name, kind, e-mail, ICMS fields, its monthly fees, commissions, the
// version type against its systems, a typed code, the account the fee invoices use) and, once
// a new customer is saved by a seller of sales groups, has the seller file it into them.
//
// The monthly fees are details of billing, found through TMensalidadesClienteSink; the
// customer's systems are TCad_ClienteSistema details.

#include "customers/TCad_Cadastro.h"

#include <QStringList>

class TCad_ClienteSistema;

class TCad_Cliente : public TCad_Cadastro {
    Q_OBJECT

public:
    using TCad_Cadastro::TCad_Cadastro;

    // Saving an active customer without an active fee asks first; true when created.
    bool ValidaMensalidade() const { return FValidaMensalidade; }
    void SetValidaMensalidade(bool pValida) { FValidaMensalidade = pValida; }

    // True when saving would leave an active customer without any active fee; never on the
    // support customer screen or the technical-data review.
    bool VerificaMensalidade();
    // Refuses active open-ended fees of two different new invoice types.
    void VerificaTipoFaturaNovo();
    // Refuses fees that break the rules of the new invoice type that governs them.
    void VerificaMensalidadeNova();

    // The customer and its details in one transaction (with the reactivation of its cancelled
    // fee instalments when its systems are switched on); then, for a new customer saved by a
    // seller of sales groups under sales-group visibility, the sales-group dialog.
    void SendToDB() override;

    // The captions of the fee types 0 to 10 (TIPO_CLIENTE of the fees).
    static const QStringList &TextosTipoMensalidade();

protected:
    void CreateAfter() override;
    void CampoAlterado(TField *Sender) override;
    void DataSetNewRecord(TDataSet *pDataSet) override;
    void DataSetBeforePost(TDataSet *pDataSet) override;

private:
    void GuardarLimiteVenda(TField &pLimite);
    void VerificarEmails();
    void InativarMensalidadesRevenda();
    void VerificarTipoVersao();
    void VerificarCodigoDigitado();
    void VerificarContaFatura();
    bool SemMatriz(const Variant &pGrupo);
    TCad_ClienteSistema *Sistemas() const;
    bool ExisteAtivo(const QString &pTabela, const QString &pChave, const Variant &pValor);
    void AbrirGruposVenda(int pClienteID);
    void EnviarComReativacao();
    bool SistemasReativados();

    bool FValidaMensalidade = true;
};
