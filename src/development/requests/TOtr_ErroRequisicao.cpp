#include "development/requests/TOtr_ErroRequisicao.h"

#include "core/TRequisicaoStatus.h"
#include "data/TAbsLoader.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "development/tasks/TTarefaCampos.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;

TOtr_ErroRequisicao::TOtr_ErroRequisicao(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FDados(std::make_unique<TAbsMemDataSet>())
{
    FTimer.setInterval(kIntervalo);
    connect(
        &FTimer, &QTimer::timeout, this, [this] { ExecutarProtegido(this, [this] { AbrirConsulta(); }); });
    FTimer.start();
}

TOtr_ErroRequisicao::~TOtr_ErroRequisicao() = default;

void TOtr_ErroRequisicao::AbrirConsulta()
{
    FDados->Close();
    TAbsLoader::LoadToDtSet(u"select R.ID, R.STATUS from REQUISICAO R\n"
                            "inner join CADASTRO Cad on (Cad.ID = R.FK_CADASTRO)\n"
                            "inner join SISTEMA St on (St.ID = R.FK_SISTEMA)\n"
                            "inner join VERSAO Sv on (Sv.ID = R.FK_VERSAO)\n"
                            "inner join SYS_USUARIO Su on (Su.ID = R.FK_PROGRAMADOR)\n"
                            "where R.STATUS = :STATUS and Su.ID = :USUARIO\n"
                            "order by R.STATUS"_s,
        FDados.get(),
        { Variant(int(TRequisicaoStatus::ReqSt_ErroTeste)), Variant(TTarefaCampos::UsuarioLogado()) },
        FTransaction);
    if (FDados->IsEmpty())
        return;
    if (OnErro)
        OnErro();
}

int TOtr_ErroRequisicao::Quantidade() const
{
    return FDados->Active() ? FDados->RecordCount() : 0;
}
