#include "integrations/TCad_NotificacaoMobile.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kTamanhoResultado = 500;

} // namespace

void TCad_NotificacaoMobile::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"MOBILE_NOTIFICACAO"_s;
    FDefTabela.Generator = u"GEN_MOBILE_NOTIFICACAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select N.*, U.NOME as LKP_USUARIO from MOBILE_NOTIFICACAO N "
                            "left join SYS_USUARIO U on U.ID = N.FK_SYS_USUARIO where N.ID = :ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_SYS_USUARIO"_s, u"LKP_USUARIO"_s,
        ftString, 100, QString(), false, TTipoLookup::TpLk_Generico);
}

void TCad_NotificacaoMobile::RegistrarEnvio(int pId, bool pEnviado, const QString &pResultado)
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const std::unique_ptr<TAbsTransaction> transacao(base->GetNewAbsTransaction());
    const std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
    transacao->StartTransaction();
    try {
        sql->SQL().SetText(pEnviado
                ? u"update MOBILE_NOTIFICACAO set DATA_HORA_ENVIO = :DATA_HORA, FK_SYS_USUARIO = :USUARIO, "
                  "RESULTADO = :RESULTADO where ID = :ID"_s
                : u"update MOBILE_NOTIFICACAO set RESULTADO = :RESULTADO where ID = :ID"_s);
        if (pEnviado) {
            sql->ParamByName(u"DATA_HORA"_s).SetAsDateTime(Rtl::Now());
            sql->ParamByName(u"USUARIO"_s).SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
        }
        sql->ParamByName(u"RESULTADO"_s).SetAsString(pResultado.left(kTamanhoResultado));
        sql->ParamByName(u"ID"_s).SetAsInteger(pId);
        sql->ExecQuery();
        transacao->Commit();
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

void TCns_NotificacaoMobile::Abrir()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"N.ID"_s, double(FID), TNumericoFiltro::Igual, true);
    if (!FTitulo.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"N.TITULO"_s, FTitulo, TStringFiltro::Contem, true);
    if (FSituacao == 0)
        TPN_DataBase::Filtro(filtro, u"N.DATA_HORA_ENVIO is null"_s, true);
    else if (FSituacao == 1)
        TPN_DataBase::Filtro(filtro, u"N.DATA_HORA_ENVIO is not null"_s, true);
    TBaseConsulta::Abrir();
    QString sql = u"select N.ID, N.TITULO, N.TOPICO, N.DATA_HORA_ENVIO from MOBILE_NOTIFICACAO N"_s;
    if (!filtro.isEmpty())
        sql += u" where "_s + filtro;
    FQuery->SQL().SetText(sql + u" order by N.ID desc"_s);
    FQuery->Open();
}

void TCns_NotificacaoMobile::LimpaFiltro()
{
    FID = 0;
    FTitulo.clear();
    FSituacao = 2;
}
