#pragma once
// The release of a version to one company group (VERSAO_LIBERACAO) for some of its systems
// (VERSAO_LIBERACAO_SISTEMA, a detail written with it): who released it and when, by the
// server's clock. The home panel lists a group's specific builds through these rows.
//
// Writing a release also releases the group's own work in that version: the tasks awaiting
// the version whose request is specific (TIPO 1), of that version, of one of the released
// systems and of a customer of that group go to "Disponível", in the release's transaction.
// Generic requests are released with the version itself.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <optional>

class TCad_LiberacaoVersaoSistema;

class TCad_LiberacaoVersao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    TCad_LiberacaoVersaoSistema *Sistemas() const { return FSistemas; }

    // The group's specific tasks of release pID to "Disponível", on the release's transaction.
    void LiberarTarefas(int pID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);

    TCad_LiberacaoVersaoSistema *FSistemas = nullptr; // owned, as the detail
};

class TCad_LiberacaoVersaoSistema : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    bool Vazio() const;
    // The name of a system listed twice; none when each is listed once.
    std::optional<QString> SistemaRepetido() const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_LiberacaoVersao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    int Versao = 0;
    int Grupo = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
