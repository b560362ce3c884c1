#include "agenda/appointments/TOtr_AgendaControle.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The main-address phones present, each with its caption, joined with " / ".
const QString kFones
    = u"trim("
      "iif(coalesce(trim(CEnd.FONE), '') <> '', 'Fone: ' || trim(CEnd.FONE), '') || "
      "iif(coalesce(trim(CEnd.FONE_OUTRO), '') <> '', "
      "iif(coalesce(trim(CEnd.FONE), '') <> '', ' / ', '') || 'Fone 2: ' || trim(CEnd.FONE_OUTRO), '') || "
      "iif(coalesce(trim(CEnd.CELULAR), '') <> '', "
      "iif(coalesce(trim(CEnd.FONE), '') || coalesce(trim(CEnd.FONE_OUTRO), '') <> '', ' / ', '') || "
      "'Celular: ' || trim(CEnd.CELULAR), '') || "
      "iif(coalesce(trim(CEnd.WHATSAPP), '') <> '', "
      "iif(coalesce(trim(CEnd.FONE), '') || coalesce(trim(CEnd.FONE_OUTRO), '') || "
      "coalesce(trim(CEnd.CELULAR), '') <> '', ' / ', '') || 'WhatsApp: ' || trim(CEnd.WHATSAPP), ''))"_s;

const QString kEmails
    = u"coalesce(Cad.E_MAIL, '') || "
      "iif(coalesce(trim(Cad.E_MAIL), '') <> '' and coalesce(trim(Cad.E_MAIL_ALTERNATIVO), '') <> '', "
      "' / ', '') || coalesce(Cad.E_MAIL_ALTERNATIVO, '')"_s;

QString SQLAgendamento()
{
    return u"select CadAg.ID,\n"
           "iif(Cad.ID is null, 'SEM CLIENTE VINCULADO', Cad.ID || '-' || Cad.RAZAO_SOCIAL) "
           "CAD_RAZAO_SOCIAL,\n"
           "Cat.DESCRICAO LKP_CATEGORIA, Cat.COR_FUNDO COR_CATEGORIA, CadAg.START_AGE, CadAg.FINISH,\n"
           "CadAg.OBSERVACAO, Cad.ID CAD_ID,\n"
           "iif(exists(select 1 from CADASTRO_AGENDA_CONTA CAC where CAC.FK_AGENDA = CadAg.ID), 1, 0) IS_COBRANCA,\n"_s
        + u"cast(substring("_s + kEmails + u" from 1 for 300) as varchar(300)) E_MAIL,\n"_s
        + u"cast(substring(coalesce(CadAg.LOCATION, '') from 1 for 300) as varchar(300)) CONTATO,\n"
          "cast(substring("_s
        + kFones
        + u" from 1 for 300) as varchar(300)) FONE,\n"
          "CadAg.FK_PEDIDO LKP_PEDIDO_ID, 'Nro Pedido: ' || Ped.NRO_PEDIDO LKP_PEDIDO,\n"
          "CadAg.FK_NOTA_FISCAL LKP_NOTA_ID, 'Nro Nota: ' || NF.NRO_NOTA LKP_NOTA,\n"
          "CadAg.FK_CONTA LKP_CONTA_ID, 'Documento: ' || Ct.DOCUMENTO LKP_CONTA\n"
          "from AGENDA CadAg\n"
          "left join CADASTRO Cad on Cad.ID = CadAg.FK_CADASTRO\n"
          "left join AGENDA_CATEGORIA Cat on Cat.ID = CadAg.FK_CATEGORIA\n"
          "left join CADASTRO_ENDERECO CEnd on CEnd.FK_CADASTRO = CadAg.FK_CADASTRO and CEnd.TIPO_ENDERECO = "
          "0\n"
          "left join SYS_USUARIO Usu on Usu.FK_FUNCIONARIO = CadAg.FK_FUNCIONARIO\n"
          "left join PEDIDO Ped on Ped.ID = CadAg.FK_PEDIDO\n"
          "left join NOTA_FISCAL NF on NF.ID = CadAg.FK_NOTA_FISCAL\n"
          "left join CONTA Ct on Ct.ID = CadAg.FK_CONTA\n"
          "where CadAg.STATE = 0 and CadAg.ID = :ID\n"
          "order by CadAg.DATA_HORA"_s;
}

} // namespace

TOtr_AgendaControle::TOtr_AgendaControle(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FDataSet(new TAbsMemDataSet(this))
    , FDataSource(new TAbsDtSrc(this))
{
    CriarCampos();
    FDataSource->SetDataSet(FDataSet);
}

void TOtr_AgendaControle::CriarCampos()
{
    TFieldDefs &campos = FDataSet->FieldDefs();
    campos.Add(u"ID"_s, ftInteger);
    campos.Add(u"START_AGE"_s, ftDateTime);
    campos.Add(u"FINISH"_s, ftDateTime);
    campos.Add(u"CAD_ID"_s, ftInteger);
    campos.Add(u"CAD_RAZAO_SOCIAL"_s, ftString, 80);
    for (const QString &texto :
        { u"CONTATO"_s, u"FONE"_s, u"FONE_OUTRO"_s, u"CELULAR"_s, u"E_MAIL"_s, u"E_MAIL_ALTERNATIVO"_s })
        campos.Add(texto, ftString, 300);
    campos.Add(u"OBSERVACAO"_s, ftMemo);
    campos.Add(u"IS_COBRANCA"_s, ftInteger);
    campos.Add(u"LKP_CATEGORIA"_s, ftString, 80);
    campos.Add(u"COR_CATEGORIA"_s, ftInteger);
    campos.Add(u"LKP_PEDIDO_ID"_s, ftInteger);
    campos.Add(u"LKP_NOTA_ID"_s, ftInteger);
    campos.Add(u"LKP_CONTA_ID"_s, ftInteger);
    campos.Add(u"LKP_PEDIDO"_s, ftString, 80);
    campos.Add(u"LKP_NOTA"_s, ftString, 80);
    campos.Add(u"LKP_CONTA"_s, ftString, 80);
    FDataSet->CreateDataSet();
    FDataSet->IndexAdd(u"IX_START_AGE"_s, u"START_AGE"_s);
}

void TOtr_AgendaControle::AbrirConsulta(int pId)
{
    FDataSet->EmptyDataSet();
    TAbsLoader::LoadToDtSet(SQLAgendamento(), FDataSet, { Variant(pId) }, FTransaction);
}

qint64 TOtr_AgendaControle::DuracaoMinutos(TDateTime pInicio, TDateTime pFim)
{
    const qint64 segundos = std::llround(std::fabs(pFim - pInicio) * 86400.0);
    return segundos / 60;
}

void TOtr_AgendaControle::AdiarContato(int pID, TDateTime pNovaData)
{
    const qint64 minutos = DuracaoMinutos(
        FDataSet->FieldByName(u"START_AGE"_s).AsDateTime(), FDataSet->FieldByName(u"FINISH"_s).AsDateTime());
    AdiarContato(pID, pNovaData, Rtl::IncSecond(pNovaData, minutos * 60));
}

void TOtr_AgendaControle::AdiarContato(int pID, TDateTime pNovaData, TDateTime pNovaDataFim)
{
    if (pNovaDataFim < pNovaData)
        throw TExceptionValidacao(u"Período inválido! Data final menor que a data inicial."_s);
    Gravar(u"Update AGENDA set START_AGE = ?, FINISH = ? Where ID = ?"_s,
        { Variant::DateTime(pNovaData), Variant::DateTime(pNovaDataFim), Variant(pID) });
}

void TOtr_AgendaControle::AlterarStatus(int pID, TCadastroAgendaStatus pStatus)
{
    Gravar(u"Update AGENDA set STATE = ? Where ID = ?"_s, { Variant(int(pStatus)), Variant(pID) });
}

void TOtr_AgendaControle::Gravar(const QString &pSQL, const QList<Variant> &pValores)
{
    FTransaction->AbsDataBase()->ExecuteSQL(FTransaction, pSQL, pValores);
}
