#pragma once
// The kiosk codes (CADASTRO_TOKEN_KIOSK): the code the house gives a customer for its kiosk
// service, with the authorised CNPJ (one code per customer and CNPJ) and the database the
// kiosk works on, the customer's central replication base ("Firebird") or a MySQL database
// by address and alias ("MySQL"). A new row gets its code, the kiosk salt and the MD5 of
// both; the kiosk service reads all three.
//
// Installation setting: "KIOSK_SALT", the salt of new rows, 12 printable ASCII characters
// (a value of another form falls back to the default).

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_TokenKiosk : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    enum TTipo : int { TpFirebird = 0, TpMySQL = 1 };
    // TIPO: "Firebird", "MySQL".
    static const QStringList &TextosTipo();
    static QString SaltKiosk();

    // A new row whose code is already taken (two screens drew the same code at once) gets a
    // new code and is written again; a second code for the customer and CNPJ, saved by
    // another workstation meanwhile, is refused with "Ja existe um token para este cliente!",
    // the row still pending.
    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void SetupFieldEvents(TField *Sender);

    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);

private:
    bool ValidandoLinha() const;
    void ValidarUnicoPorCnpj();
};

class TCns_TokenKiosk : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    int ID = 0;
    int Cliente = 0;
    int ID_Replicador_Central = 0;
    QString Token;
    int Grupo = 0;

protected:
    void AfterOpenDtSet() override;
    void AtribuirParametros(TAbsQuery &pQuery) override;
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
};
