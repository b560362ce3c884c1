#include "services/TCns_NotificacaoRecebida.h"

#include "core/TDadosGerais.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QString Contem(const QString &pCampo)
{
    return u"cast(UPPER("_s + pCampo + u") as blob character set win1252)"_s;
}

// The one character after the first "tipo": of the stored text; null without it, so that a
// row without the key matches no kind.
const QString kTipoEnvio
    = u"SUBSTRING(ALG.METADATA FROM NULLIF(POSITION('\"tipo\":' IN ALG.METADATA), 0) + 7 FOR 1)"_s;

QJsonObject MetaData(TDataSet &pDtSet)
{
    const QJsonDocument documento
        = QJsonDocument::fromJson(pDtSet.FieldByName(u"METADATA"_s).AsString().toUtf8());
    return documento.isObject() ? documento.object() : QJsonObject();
}

} // namespace

TCns_NotificacaoRecebida::TCns_NotificacaoRecebida(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

// A registration holds one topic row per alert type: asking for one with EXISTS lists each
// log row once, where a join would repeat it per topic and need a DISTINCT sort of them all.
QString TCns_NotificacaoRecebida::RetornaSQL()
{
    QString sql
        = u"select ALG.* from ALERTA_LOG ALG\n"
          "inner join ALRT_REGISTRO ARG on ARG.ID = ALG.FK_ALRT_REGISTRO\n"
          "where exists (select 1 from ALRT_REGISTRO_TOPICO ART where ART.FK_ALRT_REGISTRO = ARG.ID)"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nand "_s + filtro;
    return sql + u"\norder by ALG.DATA_HORA DESC "_s;
}

QString TCns_NotificacaoRecebida::RetornaFiltro()
{
    QString filtro;
    TPN_DataBase::FiltraStr(filtro, u"ARG.MAQUINA"_s, TOtr_GlobalAlert::Maquina(), true);
    TPN_DataBase::FiltraNro(filtro, u"ARG.FK_SYS_USUARIO"_s, TDadosGerais::getInstance().UsuarioAtual().ID,
        TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(
        filtro, u"ARG.SISTEMA"_s, TPN_Interface::SistemaAtual(), TNumericoFiltro::Igual, true);
    if (FTipo != kSemFiltro)
        TPN_DataBase::FiltraNro(filtro, u"ALG.TIPO"_s, FTipo, TNumericoFiltro::Igual, true);
    if (!FAssunto.isEmpty())
        TPN_DataBase::FiltraStr(
            filtro, Contem(u"ALG.ASSUNTO"_s), FAssunto.toUpper(), TStringFiltro::Contem, true);
    if (!FMensagem.isEmpty())
        TPN_DataBase::FiltraStr(
            filtro, Contem(u"ALG.MENSAGEM"_s), FMensagem.toUpper(), TStringFiltro::Contem, true);
    if (FDataInicial != 0 && FDataFinal != 0)
        TPN_DataBase::FiltraDataHora(filtro, u"ALG.DATA_HORA"_s, FDataInicial, FDataFinal);
    if (FEmpresa != 0)
        TPN_DataBase::FiltraNro(filtro, u"ALG.FK_EMPRESA"_s, FEmpresa, TNumericoFiltro::Igual, true);
    if (FTipoEnvio != kSemFiltro)
        TPN_DataBase::FiltraStr(filtro, kTipoEnvio, QString::number(FTipoEnvio), true);
    return filtro;
}

void TCns_NotificacaoRecebida::LimpaFiltro()
{
    FTipo = kSemFiltro;
    FTipoEnvio = kSemFiltro;
    FAssunto.clear();
    FMensagem.clear();
    FDataInicial = 0;
    FDataFinal = 0;
    FEmpresa = 0;
}

void TCns_NotificacaoRecebida::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"TIPO"_s).OnGetText = [](TField *pCampo, QString &pTexto, bool) {
        if (pCampo->IsNull())
            return;
        const int tipo = pCampo->AsInteger();
        pTexto = tipo >= 0 && tipo < kAlertTipoCount ? AlertTipoInfo()[tipo].Caption : pCampo->AsString();
    };
}

int TCns_NotificacaoRecebida::getTipoFromMetaData()
{
    return MetaData(*DtSet()).value(u"tipo"_s).toInt();
}

QString TCns_NotificacaoRecebida::getDadosFromMetaData()
{
    const QJsonObject objeto = MetaData(*DtSet());
    const int tipo = objeto.value(u"tipo"_s).toInt();
    if (tipo != TAlrTpEnvio_Imagem && tipo != TAlrTpEnvio_Link)
        return QString();
    return objeto.value(u"dados"_s).toString();
}
