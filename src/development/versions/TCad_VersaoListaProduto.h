#pragma once
// A customer's product list for a version (VERSAO_LISTA_PRODUTO, a name of ours): the customer,
// the version, a text and one file (a PDF, a spreadsheet) kept in the row, at most 10 MB. The
// file is read only after its checks pass, so a refused one leaves the row as it was.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

class TCad_VersaoListaProduto : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The file pFileName into the row being edited, its name without folders kept beside it.
    void NewFile(const QString &pFileName);
    // The row's file opened with the desktop's program; raises when the row has none.
    void AbrirArquivo(QObject *pDono);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_VersaoListaProduto : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    int Cliente = 0;
    int Versao = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
