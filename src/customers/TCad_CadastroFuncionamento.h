#pragma once
// Two small pieces of a customer's registration the support team reads before calling: the
// opening hours (CADASTRO_FUNCIONAMENTO, details of the party by FK_CADASTRO: days, hours,
// time zone, daylight-saving time) and the modules of the customer's online store
// (ECM_CADASTRO_MODULOS over the catalogue ECM_MODULO), each configured by a JSON object.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_CadastroFuncionamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // FUSO_HORARIO: UTC-3, UTC-4, UTC-5.
    static const QStringList &TextosFusoHorario();
    // The day flags, Sunday to Saturday.
    static const QStringList &CamposDias();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    void CampoSetTexto(TField *Sender, const QString &pText);
};

class TCns_ClienteModulos : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    int FCliente = 0;
    // 0 or 1; any other value: every status.
    int FStatus = 255;
    // 0, 1 or 2; any other value: every type.
    int FTpModulo = 255;

    // TEcommerceModuloTipo and TEcommerceModuloStatus.
    static const QStringList &TextosTipoModulo();
    static const QStringList &TextosStatus();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    virtual void FieldOnGetText(TField *Sender, QString &pText, bool pDisplayText);
};
