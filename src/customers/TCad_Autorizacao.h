#pragma once
// A customer's authorisations (CADASTRO_AUTORIZACAO, details of the party by FK_CADASTRO):
// the kind of operation the customer allowed, the service performed, who registered it and
// when (server time), and the attached document in a blob. Newest first.

#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

class TCad_Autorizacao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // OPERACAO: "Fiscal", "Alteração em Lote", "Outros".
    static const QStringList &TextosOperacao();

    // Attaches the local file pFileName to the current row (in insert or edit): its content,
    // its name without folders and its type, the file name's own extension (at most four
    // characters, empty without one). A file larger than 10,485,760 bytes is refused after
    // loading, so the caller's save is aborted with the content still pending.
    void NewFile(const QString &pFileName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
};
