#include "billing/quotes/TCns_Orcamento.h"

#include "billing/quotes/TCad_Orcamento.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;

namespace {

using TTarefaCampos::FiltrarIgual;

const QString kNaoGerada = u"Não Gerada"_s;

} // namespace

TCns_Orcamento::TCns_Orcamento(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase)
{
    LerSobDemanda();
}

// The tasks' figures are read per quote, so the first page of a long list does not wait for
// every quote's tasks to be grouped.
QString TCns_Orcamento::RetornaSQL()
{
    QString sql = u"select ORC.*,\n"
                  "  CON.TOTAL_PAGO CONTA_TOTAL_PAGO, CON.SALDO CONTA_SALDO,\n"
                  "  USU.NOME LKP_USUARIO, CLI.FANTASIA LKP_CLIENTE, PRO.DESCRICAO LKP_PROJETO,\n"
                  "  case\n"
                  "    when CON.ID is null then 'Não Gerada'\n"
                  "    when CON.SALDO = 0 then 'Liquidada'\n"
                  "    when CON.SALDO <> 0 and (select first 1 CP.DATA_VENCIMENTO from CONTA_PARCELA CP\n"
                  "        where CP.FK_CONTA = CON.ID and CP.STATUS <> 2\n"
                  "        order by CP.DATA_VENCIMENTO desc) < current_date then 'Vencida'\n"
                  "    when CON.SALDO <> 0 and CON.TOTAL_PAGO <> 0 then 'Parcialmente Liquidada'\n"
                  "    else 'Aberta'\n"
                  "  end LKP_STATUS_CONTA,\n"
                  "  coalesce((select min(TAR.STATUS) from ORCAMENTO_TAREFA OT\n"
                  "      inner join TAREFA TAR on TAR.ID = OT.FK_TAREFA where OT.FK_ORCAMENTO = ORC.ID), -1)\n"
                  "    LKP_STATUS_TAREFA,\n"
                  "  (select cast(min(TAR.DATA_FINALIZACAO) as date) from ORCAMENTO_TAREFA OT\n"
                  "      inner join TAREFA TAR on TAR.ID = OT.FK_TAREFA where OT.FK_ORCAMENTO = ORC.ID)\n"
                  "    LKP_DATA_TAREFA,\n"
                  "  (select cast(min(TAR.DATA_ENTREGA) as date) from ORCAMENTO_TAREFA OT\n"
                  "      inner join TAREFA TAR on TAR.ID = OT.FK_TAREFA where OT.FK_ORCAMENTO = ORC.ID)\n"
                  "    LKP_DATA_ENTREGA\n"
                  "from ORCAMENTO ORC\n"
                  "left join SYS_USUARIO USU on USU.ID = ORC.FK_USUARIO\n"
                  "left join CADASTRO CLI on CLI.ID = ORC.FK_CLIENTE\n"
                  "left join PROJETO PRO on PRO.ID = ORC.FK_PROJETO\n"
                  "left join CADASTRO EMP on EMP.ID = ORC.FK_EMPRESA\n"
                  "left join CONTA CON on CON.ID = ORC.FK_CONTA"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nWhere "_s + filtro;
    return sql + u"\nOrder by 1 desc"_s;
}

QString TCns_Orcamento::RetornaFiltro()
{
    QString filtro;
    FiltrarIgual(filtro, u"ORC.ID"_s, Orcamento);
    FiltrarIgual(filtro, u"ORC.FK_USUARIO"_s, Usuario);
    FiltrarIgual(filtro, u"ORC.FK_EMPRESA"_s, Empresa);
    FiltrarIgual(filtro, u"ORC.FK_CLIENTE"_s, Cliente);
    FiltrarIgual(filtro, u"ORC.FK_PROJETO"_s, Projeto);
    FiltrarIgual(filtro, u"ORC.FK_SISTEMA"_s, Sistema);
    if (!Assunto.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"upper(ORC.ASSUNTO)"_s, Assunto, TStringFiltro::Contem, true);
    if (SoAtivos)
        TPN_DataBase::FiltraNros(filtro, u"ORC.STATUS"_s, TArrayOfInteger { 1, 2, 0 }, true);
    else if (Status != kSemStatus)
        TPN_DataBase::FiltraNro(filtro, u"ORC.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    if (SoAprovado)
        TPN_DataBase::FiltraNros(filtro, u"ORC.STATUS"_s, TArrayOfInteger { 1, 2 }, true);
    if (SemConta)
        TPN_DataBase::Filtro(filtro, u"(ORC.FK_CONTA is null)"_s, true);
    const QString emissao = u"cast(ORC.DATA_EMISSAO as date)"_s;
    if (FPeriodo) {
        if (DataIni != 0 && DataFim != 0)
            TPN_DataBase::FiltraData(filtro, emissao, DataIni, DataFim);
    } else {
        if (DataIni != 0)
            TPN_DataBase::FiltraData(filtro, emissao, DataIni, TNumericoFiltro::Igual);
        if (DataFim != 0)
            TPN_DataBase::FiltraData(filtro, emissao, DataFim, TNumericoFiltro::Igual);
    }
    return filtro;
}

void TCns_Orcamento::LimpaFiltro()
{
    Orcamento = 0;
    Usuario = 0;
    Empresa = 0;
    Cliente = 0;
    Projeto = 0;
    Sistema = 0;
    Assunto.clear();
    Status = kSemStatus;
    SoAprovado = false;
    SoAtivos = false;
    SemConta = false;
    DataIni = 0;
    DataFim = 0;
    FPeriodo = false;
}

void TCns_Orcamento::AfterOpenDtSet()
{
    TBasePesquisaCursor::AfterOpenDtSet();
    for (const QString &nome : { u"STATUS"_s, u"LKP_STATUS_TAREFA"_s, u"LKP_DATA_TAREFA"_s, u"LKP_DATA_ENTREGA"_s }) {
        TField &campo = *Campo(nome);
        campo.OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
            CampoGetTexto(Sender, Text, DisplayText);
        };
    }
    Campo(u"LKP_STATUS_TAREFA"_s)->SetAlignment(TAlignment::taLeftJustify);
    DtSet()->First();
}

void TCns_Orcamento::CampoGetTexto(TField *Sender, QString &Text, bool)
{
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"STATUS"_s) {
        Text = TTextosOrcamento::TextoStatus(*Sender);
    } else if (nome == u"LKP_STATUS_TAREFA"_s) {
        const int status = Sender->IsNull() ? -1 : Sender->AsInteger();
        Text = status == -1 ? kNaoGerada : TTarefaStatus::Texto(status);
    } else {
        const QDateTime data = Sender->IsNull() ? QDateTime() : Rtl::ToQDateTime(Sender->AsDateTime());
        Text = data.isValid() ? data.toString(u"dd/MM/yyyy"_s) : kNaoGerada;
    }
}
