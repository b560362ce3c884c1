#pragma once
// The users of the system (SYS_USUARIO): the record with the rules that run while a user is
// typed in and saved, the user's module permissions (SYS_USUARIO_MODULO) and the filtered
// list of the user screen.
//
// A user belongs to exactly one party (an employee or an accounting office, FK_FUNCIONARIO)
// or one company group (FK_CADASTRO_GRUPO). A password reaches the row only by being typed
// into NEW_SENHA, which stores its salted hash, never the text.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

// "Usuário", "Administrador" (TIPO); "Ativo", "Inativo" (STATUS).
const QStringList &TextosTipoUsuario();
const QStringList &TextosStatusUsuario();

class TCad_Usuario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The check value, then the write; an index violation gets the user's words (below).
    void SendToDB() override;
    // The salt SYS_USUARIO holds for the current row, read afresh; empty when none.
    QString SaltGravado() const;
    // The row's salt, generating and storing one (with NEW_TIPO_SENHA 1) when neither the
    // table nor the row has one.
    QString GarantirSalt();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

private:
    void DataSetBeforePost();
    void DigitarSenha(TField &pCampo, const QString &pSenha);
    void AtualizarValorVerificacao();
    void AplicarPerfil();
};

class TCad_UsuarioModulo : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // PERMISSAO of every loaded row; the current row goes back to the first.
    void SetAllPermissoes(TSysPermicao pPermicao);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
};

class TCns_Usuario : public TBaseConsulta {
    Q_OBJECT

public:
    using TBaseConsulta::TBaseConsulta;

    int FID = 0;
    QString FNome;
    int FReferencia = 0; // 0 employee, 1 accounting office, 2 company group, 3 all
    int FStatus = -1; // 0 active, 1 inactive, anything else all
    int FPerfilID = 0;
    int FEmpresa_Grupo = 0;
    int FFuncionario = 0;

    void Abrir() override;
    void LimpaFiltro() override;
    // 0 without a current row.
    int GetID() const;

private:
    QString RetornaFiltro() const;
};
