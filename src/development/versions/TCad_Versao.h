#pragma once
// The versions (VERSAO) and the stages they go through: "Em Desenvolvimento", "Em Teste",
// "Disponível", one step forward at a time and never back, since the work that a stage moves
// (tasks to test, then to the customers) cannot be moved back. Each stage a version reaches,
// the first one at its insert too, leaves a VERSAO_LOG row stamped with the server's clock.
//
// The write of a stage runs the task moves of that stage in the same transaction: into test,
// the version's unfinished work goes to the version chosen for it (SetVersaoDesenvolvimento,
// asked by the screen before the write starts) and its tasks awaiting test go to test; into
// "Disponível", the tasks awaiting the version of its generic requests are released. A failing
// move undoes the whole save, stage row and log included.
//
// The builds of a version (VERSAO_PROGRAMA) are written by the build tools, not here; the
// screen lists them.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

class TCad_Versao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The stage stored before this edit; -1 for a version being inserted.
    int EtapaAnterior() const;
    // The stage the edit leaves.
    int EtapaNova();
    // Raises TExceptionValidacao for a stage that goes back or skips one.
    void ValidarEtapa();
    // True when this edit takes the version into test, which asks for a receiving version.
    bool VaiParaTeste();
    // The version that receives the work still in development when this one goes to test.
    void SetVersaoDesenvolvimento(int pVersao) { FVersaoDesenvolvimento = pVersao; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void AfterSendReg();

    int FVersaoDesenvolvimento = 0;
};

class TCns_Versao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemStatus = -1;

    int ID = 0;
    QString Descricao;
    int Status = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

// The builds of one version, the newest first, with their system and company group.
class TCns_VersaoPrograma : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int Versao = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { Versao = 0; }
    void AfterOpenDtSet() override;
};

namespace TTextosVersaoPrograma {

// TIPO: "Genérico", "Específico".
const QStringList &Tipos();
// STATUS: "Liberado", "Em Desenvolvimento".
const QStringList &Status();

} // namespace TTextosVersaoPrograma
