#pragma once
// The users the house's services log in with (SYS_USER_SERVICE): the company, the service
// (0 tablet, 6 Pix, others by their number), the status, the login and the password. The
// tablet service sends the password as it is stored, so it is kept as the service reads it;
// no list reads it, and it is only ever shown once, when it is made. A login is given once per
// service. The Pix rows belong to the Pix tokens' screen: here they are read, never written.

#include "customers/tokens/TCns_SysUserService.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

namespace TTextosSysUserService {

// "Tablet", "Pix", or the number of another service.
QString Servico(int pServico);
// STATUS: "Ativo", "Inativo".
const QStringList &Status();
// The service of a search box listing "Todos", "Tablet", "Pix" by its position; -1 for all.
int ServicoDoFiltro(int pPosicao);

} // namespace TTextosSysUserService

class TCad_SysUserService : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The refusal of any change to a Pix row.
    static void RecusarPix(int pServico);
    // A new password for row pID, written alone in its own save; returns it to be shown once.
    QString ResetarSenha(int pID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

// The service users' list, on the company, service and status filters of the tokens' query,
// without the password and the Pix token.
class TCns_UsuarioServico : public TCns_SysUserService {
    Q_OBJECT

public:
    using TCns_SysUserService::TCns_SysUserService;

    int ID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
