#pragma once
// A technical call (CHAMADO_TECNICO) and its three details, created with the call object as
// owner so that they load and save with it: the users who answer for it
// (CHAMADO_TECNICO_RESPONS), its messages (CHAMADO_TECNICO_INTERACAO, oldest first) and its
// attached files (CHAMADO_TECNICO_ANEXO, at most 10 MB each). Every technical-call screen reads
// and writes calls only through these classes.
//
// Posting a new call addressed to level-3 support adds the supervisors and the department's
// permission holders as responsibles; posting a new call addressed to the requirements people
// alerts them (type 36); posting a new message alerts the call's people (type 21). The alerts
// wait in the call object and go out only once its SendToDB has committed, so a failed save
// leaves no alert pointing to a call that does not exist.

#include "config/TSysCfgNorvia.h"
#include "data/TBaseSistema.h"
#include "services/TAlertTipo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TField;
class TCad_ChamadoTecnico;
class TCad_ChamadoTecnicoAnexo;
class TCad_ChamadoTecnicoInteracao;
class TCad_ChamadoTecnicoResponsavel;

enum class TChamadoConclusao : quint8 {
    ChmCncl_Outros,
    ChmCncl_Duvida,
    ChmCncl_Erro,
    ChmCncl_Config,
    ChmCncl_ErroProducao,
    ChmCncl_Desenvolvimento,
    ChmCncl_SugestaoAprovada,
    ChmCncl_SugestaoReprovada
};

// The texts of the coded columns of calls and their details, shown and taken back by position.
namespace TChamadoTecnicoTextos {

const QStringList &Status();
const QStringList &Tipos();
const QStringList &Conclusoes();
const QStringList &Situacoes();
const QStringList &Cargos();
const QStringList &Origens();
const QStringList &OrigensAnexo();
// The list of a coded column by its name; nullptr for another column.
const QStringList *Lista(const QString &pCampo);
// Binds the texts to every coded column pDataSet has.
void Ligar(TDataSet &pDataSet);

} // namespace TChamadoTecnicoTextos

// The two fixed rows of the house's registry that the call rules read, as installation
// settings with the house's values as defaults.
namespace TChamadoTecnicoConfig {

// The supervisors' role (CADASTRO_FUNCAO), setting "CHAMADO_FUNCAO_SUPERVISOR", 2501.
int FuncaoSupervisor();
// The department whose permission holders join level-3 bug calls (CADASTRO_DEPARTAMENTO),
// setting "CHAMADO_DEPARTAMENTO_NIVEL3", 201.
int DepartamentoNivel3();
// The job type (CADASTRO_FUNCAO.TIPO) of a user through his employee row; kNenhum without one.
quint8 CargoDoUsuario(int pUsuario, TAbsTransaction *pTrans = nullptr);

} // namespace TChamadoTecnicoConfig

// The development area turns a call into a task. It sits above support, so it installs its
// generator here at start-up; until then the offer tells that the task screen is not available.
namespace TGeracaoTarefaChamado {

using TGerador = std::function<void(TCad_ChamadoTecnico &pChamado, TCad_ChamadoTecnicoAnexo *pAnexo)>;
void Instalar(TGerador pGerador);
void Gerar(TCad_ChamadoTecnico &pChamado, TCad_ChamadoTecnicoAnexo *pAnexo);

} // namespace TGeracaoTarefaChamado

class TCad_ChamadoTecnico : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int kDepartamentoNivel3 = int(TCargoTipo::CarTp_Suporte3);
    static constexpr int kDepartamentoRequisitos = int(TCargoTipo::CarTp_Requisitos);

    TCargoTipo DptResp() const { return FDptResp; }
    void SetDptResp(TCargoTipo pValue) { FDptResp = pValue; }

    // The detail objects owned by this call; created when the call has none.
    TCad_ChamadoTecnicoResponsavel &Responsaveis();
    TCad_ChamadoTecnicoInteracao &Interacoes();
    // The first attachment object owned by this call; nullptr without one.
    TCad_ChamadoTecnicoAnexo *Anexos() const;

    // An alert raised by posting a row of this call, sent after the call's next commit.
    struct TAlertaPendente {
        TAlertTipo Tipo = TAlertTipo::TAlrTp_Interacao;
        QList<int> Usuarios;
        QString Assunto;
        QString Mensagem;
    };
    void AdicionarAlerta(TAlertaPendente pAlerta);
    const QList<TAlertaPendente> &AlertasPendentes() const { return FAlertas; }

    // Whether pUsuario has a responsible row on this call in the database.
    bool TemResponsavel(int pUsuario);
    // The job type pUsuario would answer for the call with; refuses a user already among the
    // responsibles and one without a job type.
    quint8 CargoParaResponsavel(int pUsuario);
    // A responsible row for pUsuario of job type pCargo; with pInteracao also a message naming
    // him, posted after his row so that he is alerted.
    void IncluirResponsavel(int pUsuario, quint8 pCargo, bool pInteracao);

    // The required field the last post found empty; empty when none.
    const QString &CampoPendente() const { return FCampoPendente; }

    void LoadFromDB(const QList<Variant> &pKeyValue) override;
    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    // The change handler of LKP_CLIENTE: the customer check.
    void FieldOnChange(TField *Sender) override;

private:
    void ExigirCampos();
    void AdicionarNivel3();
    void AdicionarSupervisores();
    void AdicionarPermissionarios();
    void AdicionarAutomatico(int pUsuario, const QString &pNome, const QString &pTextoInteracao);
    void AlertarRequisitos();
    void OferecerTarefa();
    void VerificarCliente();
    static bool PodeGerarTarefa();

    TCargoTipo FDptResp = TCargoTipo::CarTp_Administrativo;
    QList<TAlertaPendente> FAlertas;
    QString FCampoPendente;
};

class TCad_ChamadoTecnicoResponsavel : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_ChamadoTecnicoInteracao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);

private:
    TCad_ChamadoTecnico *Chamado() const;
    // Every responsible other than pAutor, repeats kept, then the opener once.
    QList<int> Destinatarios(int pAutor) const;
};

class TCad_ChamadoTecnicoAnexo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr qint64 kTamanhoMaximo = 10485760;

    // Loads the file at pFileName into the current row (put in insert by the caller): its
    // bytes, its name without folders and its extension as the type.
    void NewFile(const QString &pFileName);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void DataSetBeforeDelete(TDataSet *pDataSet);

private:
    void ExigirDono();
};
