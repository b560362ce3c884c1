#pragma once
// The details of a ticket, created with the ticket object as owner so that they load and save
// with it: its attendance intervals (NEW_SUPORTE_ATENDIMENTO, newest first; one per start or
// resume of the ticket, open while DATA_FINAL is null) and the files attached to it
// (NEW_SUPORTE_ANEXO, at most 10 MB each). The intervals' query lists them for the history.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

class TDataSet;
class TField;

class TCad_NovoSuporteAtendimento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // A new interval is the logged-in technician's, with his grade and department, and hands
    // the owning ticket (in edit or insert) to him.
    virtual void DataSetNewRecord(TDataSet *pDataSet);
};

class TCad_NovoSuporteAnexo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr qint64 kTamanhoMaximo = 10485760;

    // Loads the file at pFileName into the current row (in insert or edit): its bytes, its
    // name without folders and the type its extension tells.
    void NewFile(const QString &pFileName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    // Only the user who attached a file may change or remove it.
    void DataSetBeforePost(TDataSet *pDataSet);
    void DataSetBeforeDelete(TDataSet *pDataSet);
    void ExigirDono();
};

class TCns_NovoSuporteAtendimento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // 0: any ticket.
    int SuporteID = 0;
    // An interval left out of the list; 0: none.
    int AtendimentoDif = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
