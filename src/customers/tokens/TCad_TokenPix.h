#pragma once
// The customers registered as clients of the house's Pix service: the rows of
// SYS_USER_SERVICE with SERVICO 6, holding the client id (UUID) and the api key (TOKEN) that
// the service issued. A save writes the row first (refused when another workstation changed it
// since it was read, and held until the commit), then registers or updates the client on the
// service, writes the id and key it issued and commits only after the service answered; a
// refusal on either side leaves both as they were. A registration the service accepted keeps
// its id and key even when the write fails afterwards, so that saving again updates that
// client rather than registering a second one.
//
// STATUS: 0 "Ativo" (enabled on the service), 1 "Inativo".

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

#include <optional>

class TDataSet;
class TField;
class TOtr_ApiPix;

class TCad_TokenPix : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int kServicoPix = 6;
    // By STATUS.
    static const QStringList &TextosStatus();

    // Whether the Pix service answered.
    bool ConsultaStatusServidor();
    TOtr_ApiPix *ApiPix() const { return FApiPix; }

    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);

private:
    // What the service is told of the pending row.
    struct TEnvioPix {
        QString Cnpj;
        bool Ativo = false;
        QString Uuid;
        bool Novo = false;
    };
    // The client id and api key the service issued.
    struct TClientePix {
        QString ID;
        QString Chave;
    };

    bool Inserindo() const;
    std::optional<TEnvioPix> EnvioPendente();
    std::optional<TClientePix> EnviaServicoPix(const TEnvioPix &pEnvio);
    TClientePix Registrar(const TEnvioPix &pEnvio);
    void GuardarCliente(const TClientePix &pCliente);

    TOtr_ApiPix *FApiPix = nullptr;
    bool FGuardandoCliente = false;
};

class TCns_TokenPix : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int Cliente = 0;
    int GrupoEmpresa = 0;
    // -1 for every status.
    qint16 Status = -1;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    void DataSetOnGetText(TField *Sender, QString &pText, bool pDisplayText);
};
