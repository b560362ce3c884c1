#pragma once
// Remote-access tokens (CADASTRO_TOKEN_ACRMT): the "Código de Liberação" the house issues to a
// customer for its remote-access service, tied to the customer's central replication base
// and satellite, with one item per system of the customer (CADASTRO_TOKEN_ACRMT_IT) marked
// with or without access. The items follow the customer's CADASTRO_SISTEMA: choosing or
// changing the customer, opening the token for editing and saving it bring them in step
// (new systems without access, systems the customer dropped removed, the others kept).

#include "customers/tokens/TCns_TokenCliente.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

class TCad_TokenAcessoRemoto : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static const QString Tabela; // "CADASTRO_TOKEN_ACRMT"

    // The items in step with the customer's systems, on the record's transaction.
    void SincronizaSistemas();
    // SendToDB; a code another workstation stored meanwhile is drawn again.
    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void SetupFieldEvents(TField *Sender);

    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void DataSetAfterEdit(TDataSet *pDataSet);

private:
    bool Navegando() const;
    void PreencherBases();

    bool FExcluindo = false;
};

class TCad_TokenAcessoRemotoItem : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    enum TTipoAcesso : int { ComAcesso = 0, SemAcesso = 1 };
    // By TIPO: "Com Acesso", "Sem Acesso".
    static const QStringList &TextosTipo();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

    void DataSetNewRecord(TDataSet *pDataSet);
};

// The remote-access tokens with the customer's name.
class TCns_TokenAcessoRemoto : public TCns_TokenCliente {
    Q_OBJECT

public:
    using TCns_TokenCliente::TCns_TokenCliente;

protected:
    QString Origem() const override;
    QString Alias() const override;
    QString Ordem() const override;
};
