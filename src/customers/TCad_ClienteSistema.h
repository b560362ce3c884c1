#pragma once
// The sub-records of a customer (details of its record, following its ID through FK_CADASTRO,
// written with its SendToDB) and the queries over them: the house's systems the customer uses
// (CADASTRO_SISTEMA), with the check that a system is recorded once and paid by an active
// fee whose service covers it; the list of those systems with the latest build that fits;
// the online-store domains (CADASTRO_ECOMMERCE); the SAT devices (CADASTRO_CLIENTE_SAT); and
// the log of legal-base updates (BASE_LEGAL_CONTROLE).
//
// Coded columns show the caption at their value and store the position of the caption typed,
// -1 for a text that is none of them.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_ClienteSistema : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Genérico", "Específico" (TIPO).
    static const QStringList &TextosTipo();
    // The customer whose systems pass the fee check without a fee (setting
    // "CLIENTE_ISENTO_MENSALIDADE", 9999 by default).
    static int ClienteIsentoMensalidade();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

private:
    void VerificarRepeticao();
    bool IsentoDeMensalidade(const Variant &pCliente, const Variant &pSistema);
    void VerificarMensalidade();
};

class TCns_ClienteSistema : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The customer; 0 lists the systems of every customer.
    int ID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

class TCad_CadastroECommerce : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
};

class TCad_CadastroClienteSAT : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static const QStringList &TextosModelo(); // MODELO, 13 captions
    static const QStringList &TextosTipoCNPJ(); // TIPO_CNPJ

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
};

class TCns_BaseLegalControle : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // The customer; 0 lists every customer's updates.
    int ID_Cadastro = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
