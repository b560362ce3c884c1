#pragma once
// A party's address of one kind (CADASTRO_ENDERECO, one row per TIPO_ENDERECO), a detail of
// the party record that follows its ID through FK_CADASTRO. It keeps the municipality and
// country keys in step with the typed city, state and country, normalises the phones and the
// postal code, fills the street from a postal code (ColocaCep) and checks the address before
// it is posted. The billing and collection subclasses fix the kind.

#include "core/TCadastroTipo.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;
struct TEndereco;


// Writes pValor into pCampo without running its change handler, which stays bound.
void AtribuirSemEvento(TField &pCampo, const Variant &pValor);

// "Outro", "Vivo", "Claro", "Tim", "Oi", "Nextel" (CELULAR_OPERADORA, FONE_OUTRO_OPERADORA).
const QStringList &TextosOperadoraCelular();

class TCad_CadastroEndereco : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    TEnderecoTipo TipoEndereco() const { return vTipoEndereco; }
    // Only before the record set is built: the kind is part of the select text.
    void SetTipoEndereco(TEnderecoTipo pTipo) { vTipoEndereco = pTipo; }
    bool Validar() const { return FValidar; }
    void SetValidar(bool pValidar) { FValidar = pValidar; }

    // Fills street type, street, district, state, country and city from the CEP: the local
    // base first, the web API when that finds nothing and the internet is up. Nothing found
    // leaves the record as it was. A local error passes only when offline.
    void ColocaCep();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // The change handler of the address fields.
    virtual void SetupFieldEvents(TField *Sender);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

    void LigarTexto(TField &pCampo);

    TEnderecoTipo vTipoEndereco = EndTp_Fatura;
    bool FValidar = true;

private:
    Variant Procurar(const QString &pTabela, const QString &pCondicao, const QList<Variant> &pValores);
    void CidadeAlterada();
    void PaisAlterado();
    void UFAlterada(const QString &pUF);
    void ExigirEnderecoCompleto();
    bool ExigeEnderecoCompleto();
    TEndereco EnderecoDoCep(const QString &pCEP);
};

class TCad_CadastroEnderecoFaturamento : public TCad_CadastroEndereco {
    Q_OBJECT

public:
    using TCad_CadastroEndereco::TCad_CadastroEndereco;

    static constexpr int TipoEnderecoFatura = 0;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void OperadoraGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void OperadoraSetTexto(TField *Sender, const QString &pText);
};

class TCad_CadastroEnderecoCobranca : public TCad_CadastroEndereco {
    Q_OBJECT

public:
    using TCad_CadastroEndereco::TCad_CadastroEndereco;

protected:
    void CreateBefore() override;
};
