#pragma once
// The checks of the house's service monitor (STATUS_SERVIDOR), one a row: a description, its
// kind (TTipoChecagemStatus), whether it is active (TStatusChecagemStatus), the address it
// checks and its parameter (a file mask, a program's name, a disk's minimum free space). The
// monitor service reads and runs them; this program only keeps them.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

namespace TTextosStatusServidor {

// TIPO by TTipoChecagemStatus.
const QStringList &Tipos();
// STATUS by TStatusChecagemStatus: "Ativo", "Inativo".
const QStringList &Status();

} // namespace TTextosStatusServidor

class TCad_StatusServidor : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_StatusServidor : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kTodos = -1;

    int ID = 0;
    QString Descricao;
    int Tipo = kTodos;
    int Status = kTodos;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
