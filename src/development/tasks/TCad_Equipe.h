#pragma once
// The developer teams (PROG_EQUIPE) and their members (PROG_EQUIPE_USUARIO, a detail written
// with the team in one transaction). A task names the team that does it; only active teams
// are offered for new tasks, and a team whose work is not tested ("Não") lets its finished
// requests skip the test. A user is a member of a team once, which the database enforces
// too (UNQ_PROG_EQUIPE_USUARIO); a team that tasks name cannot be deleted (FK_TAREFA_6).

#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TTextosCampo.h"

#include <QStringList>

#include <optional>

// TEquipeStatus, stored by position.
enum class TEquipeStatus : int { TEqpSts_Ativo = 0, TEqpSts_Inativo = 1 };
// TEquipeTeste, stored by position: whether the team's work goes through testing.
enum class TEquipeTeste : int { TEqpTst_Sim = 0, TEqpTst_Nao = 1 };

namespace TTextosEquipe {

// "Ativo", "Inativo".
const QStringList &Status();
// "Sim", "Não".
const QStringList &Teste();

// A coded column shows the text of its code (nothing for a null, the number for a code outside
// the texts); a typed text blank after trimming clears it, any other stores its position in the
// texts (-1 when it is not there).
inline constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::LimpaTambemEspacos,
    .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

} // namespace TTextosEquipe

class TCad_EquipeUsuario;

class TCad_Equipe : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    TCad_EquipeUsuario *Usuarios() const { return FUsuarios; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    // Active and tested.
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);

    TCad_EquipeUsuario *FUsuarios = nullptr; // owned, as the detail
};

class TCad_EquipeUsuario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The name of a user listed twice; none when every member is listed once.
    std::optional<QString> UsuarioRepetido() const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};
