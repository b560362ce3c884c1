#pragma once
// What the records of versions, releases, scripts and lists share in their row handlers.

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBaseSistema.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"

namespace TCamposVersao {

// The post being handled is a row's delete.
inline bool Excluindo(const TAbsDtSet &pDtSet)
{
    return pDtSet.FieldByName(TDtSetTemp::RegSt).AsInteger() == int(RegSt_Deleting);
}

// TExceptionValidacao pMensagem, the focus on pCampo, when it is blank.
inline void Exigir(TField &pCampo, const QString &pMensagem)
{
    if (TTarefaCampos::Vazio(pCampo)) {
        TPN_DataBase::FocarCampo(pCampo);
        throw TExceptionValidacao(pMensagem);
    }
}

// A new row's author (FK_USUARIO, shown as LKP_USUARIO) and moment (DATA_HORA, by the server's
// clock).
inline void PreencherAutoria(TBaseSistema &pRegistro)
{
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    pRegistro.Campo(QStringLiteral("FK_USUARIO"))->SetAsInteger(usuario.ID);
    pRegistro.Campo(QStringLiteral("LKP_USUARIO"))->SetAsString(usuario.Nome);
    pRegistro.Campo(QStringLiteral("DATA_HORA"))->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

} // namespace TCamposVersao
