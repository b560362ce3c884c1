#pragma once
// The database scripts that go out with a version (VERSAO_SCRIPT) and those that customers run
// apart from any version (VERSAO_SCRIPT_INDEPENDENTE). A script is text kept for the update
// tools: this program stores it exactly as typed, binds it as a value and never runs it.
//
// A version script is written by its author and waits "Pendente" for an analyst, who approves
// it (it is then final) or rejects it with a reason. Only its author changes it; changing a
// rejected one sends it back to "Pendente". The analysis is decided by the row count of its
// guarded update, so two analysts on one script cannot both decide it.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

namespace TVersaoScriptStatus {

enum Valor : int { VrsScr_Pendente, VrsScr_Aprovado, VrsScr_Reprovado };

// "Pendente", "Aprovado", "Reprovado".
const QStringList &Textos();

} // namespace TVersaoScriptStatus

class TCad_VersaoScript : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Raises TExceptionValidacao unless the logged-in user may change (or delete) the loaded
    // script: his own and not approved.
    void ValidarAlteracao();

    // The analysis of script pID by the logged-in user, each in its own transaction; raises
    // TExceptionValidacao when the script is no longer pending (another analyst decided it) and,
    // for a rejection, when the reason is blank.
    static void Aprovar(int pID, TAbsDataBase *pBase = nullptr);
    static void Reprovar(int pID, const QString &pMotivo, TAbsDataBase *pBase = nullptr);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

// Scripts for the lists: the text is left out (a list of many scripts reads none of it) and
// fetched as the grid scrolls.
class TCns_VersaoScript : public TBasePesquisa {
    Q_OBJECT

public:
    TCns_VersaoScript(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr int kSemStatus = -1;

    int ID = 0;
    int Versao = 0;
    int Sistema = 0;
    int Usuario = 0;
    int Status = kSemStatus;
    QString Descricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TCad_VersaoScriptIndependente : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_VersaoScriptIndependente : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    QString Descricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
