#include "billing/fees/TOtr_AtivaMensalidadeCliente.h"

#include "access/TPN_Mensagem.h"
#include "billing/fees/TfOtr_ConfirmaMensalidade.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "customers/TCad_Cliente.h"
#include "customers/TMensalidadesCliente.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTipoIndeterminado = 0;
constexpr int kParcelaAtiva = 0;
constexpr int kParcelaCancelada = 1;
constexpr int kMensalidadeAtiva = 0;

const QString kParcelasCanceladas
    = u"select CP.ID, CP.FK_CONTA, CP.DATA_VENCIMENTO, CM.ID as ID_MENSALIDADE, CPM.VALOR, SR.DESCRICAO,\n"
      "  CP.SITUACAO_PARCELA\n"
      "from CONTA_PARCELA CP\n"
      "inner join CONTA C on C.ID = CP.FK_CONTA\n"
      "inner join CONTA_PARCELA_MENSALIDADE CPM on CPM.FK_CONTA_PARCELA = CP.ID\n"
      "inner join CADASTRO_MENSALIDADE CM on CM.ID = CPM.FK_CADASTRO_MENSALIDADE\n"
      "inner join PRODUTO SR on SR.ID = CM.FK_SERVICO\n"
      "inner join CADASTRO REP on REP.ID = CM.FK_REPRESENTANTE\n"
      "where CM.FK_CADASTRO = :FK_CLIENTE and CM.TIPO = :TIPO_MENSALIDADE\n"
      "  and CP.SITUACAO_PARCELA = :SITUACAO_PARCELA and CP.VALOR_PARCELA = CPM.VALOR\n"
      "  and CP.DATA_VENCIMENTO > current_date\n"
      "order by CP.ID"_s;

// The customer's latest open-ended fee of each service that billed up to today.
const QString kMensalidadesVencidas
    = u"select CM.*, SR.DESCRICAO, REP.FANTASIA as REPRESENTANTE\n"
      "from CADASTRO_MENSALIDADE CM\n"
      "inner join PRODUTO SR on SR.ID = CM.FK_SERVICO\n"
      "inner join CADASTRO REP on REP.ID = CM.FK_REPRESENTANTE\n"
      "where CM.FK_CADASTRO = :FK_CLIENTE and CM.TIPO = :TIPO_MENSALIDADE\n"
      "  and exists (select 1 from CONTA_PARCELA_MENSALIDADE CPM\n"
      "    inner join CONTA_PARCELA CP on CP.ID = CPM.FK_CONTA_PARCELA\n"
      "    inner join CONTA C on C.ID = CP.FK_CONTA\n"
      "    where CPM.FK_CADASTRO_MENSALIDADE = CM.ID and CP.VALOR_PARCELA = CPM.VALOR\n"
      "      and CP.DATA_VENCIMENTO <= current_date)\n"
      "  and CM.DATA_INICIO = (select max(M.DATA_INICIO) from CADASTRO_MENSALIDADE M\n"
      "    where M.FK_CADASTRO = CM.FK_CADASTRO and M.FK_SERVICO = CM.FK_SERVICO)\n"
      "order by CM.ID"_s;

struct TParcela {
    int ID;
    int Conta;
    int Mensalidade;
    TDateTime Vencimento;
    double Valor;
    QString Servico;
};

const std::pair<const char *, TFieldType> kCampos[] = { { "FK_CADASTRO", ftInteger },
    { "FK_SERVICO", ftInteger }, { "DESCRICAO", ftString }, { "FK_REPRESENTANTE", ftInteger },
    { "REPRESENTANTE", ftString }, { "PERC_COMISSAO", ftFloat }, { "DATA_INICIO", ftDate },
    { "VALOR", ftFloat }, { "VALOR_IMPLANTACAO", ftFloat }, { "MENSALIDADE_DIA_VENCTO", ftSmallint },
    { "FK_CAD_CONTAS_ITEM", ftInteger }, { "DATA_PROXIMO_REAJUSTE", ftDate }, { "DATA_FIM", ftDate },
    { "TIPO", ftSmallint }, { "TIPO_CLIENTE", ftSmallint }, { "STATUS", ftSmallint },
    { "FK_EMPRESA_CENTRAL", ftInteger }, { "DATA_CONTRATO", ftDate } };

std::vector<TParcela> LerParcelas(TAbsQuery &pConsulta)
{
    std::vector<TParcela> parcelas;
    for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next())
        parcelas.push_back({ pConsulta.FieldByName(u"ID"_s).AsInteger(),
            pConsulta.FieldByName(u"FK_CONTA"_s).AsInteger(),
            pConsulta.FieldByName(u"ID_MENSALIDADE"_s).AsInteger(),
            pConsulta.FieldByName(u"DATA_VENCIMENTO"_s).AsDateTime(),
            pConsulta.FieldByName(u"VALOR"_s).AsFloat(), pConsulta.FieldByName(u"DESCRICAO"_s).AsString() });
    return parcelas;
}

void RecalcularConta(TAbsTransaction &pTransacao, int pConta)
{
    std::unique_ptr<TAbsSQL> comando(pTransacao.GetNewAbsSQL());
    comando->SQL().SetText(u"EXECUTE PROCEDURE CONTA_RECALCULO_AUTO(:CONTA)"_s);
    comando->ParamByName(u"CONTA"_s).SetAsInteger(pConta);
    comando->ExecQuery();
}

void AtivarParcela(TAbsTransaction &pTransacao, int pParcela)
{
    std::unique_ptr<TAbsSQL> comando(pTransacao.GetNewAbsSQL());
    comando->SQL().SetText(
        u"UPDATE CONTA_PARCELA SET SITUACAO_PARCELA = :SITUACAO_PARCELA WHERE ID = :ID_PARCELA; "_s);
    comando->ParamByName(u"SITUACAO_PARCELA"_s).SetAsInteger(kParcelaAtiva);
    comando->ParamByName(u"ID_PARCELA"_s).SetAsInteger(pParcela);
    comando->ExecQuery();
}

QStringList LinhasDaParcela(const TParcela &pParcela)
{
    return { u"Mensalidade: "_s + pParcela.Servico, u"ID Parcela : "_s + QString::number(pParcela.ID),
        u"Data de Vencimento : "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pParcela.Vencimento),
        u"Valor Mensalidade : "_s + Rtl::FormatFloat(u",0.00"_s, pParcela.Valor), QString(70, u'-') };
}

} // namespace

TOtr_AtivaMensalidadeCliente::TOtr_AtivaMensalidadeCliente(QObject *AOwner)
    : QObject(AOwner)
{
}

void TOtr_AtivaMensalidadeCliente::DefinirCampos(TDtSetTemp &pDtSet)
{
    for (const auto &[nome, tipo] : kCampos) {
        const QString campo = QString::fromLatin1(nome);
        const int tamanho = campo == u"DESCRICAO"_s ? 120 : campo == u"REPRESENTANTE"_s ? 80 : 0;
        pDtSet.FieldDefs().Add(campo, tipo, tamanho);
    }
    pDtSet.CreateDataSet();
}

void TOtr_AtivaMensalidadeCliente::Execute(TCad_Cliente &pCadCliente)
{
    const TField *id = pCadCliente.Campo(u"ID"_s);
    if (id->IsNull() || id->AsInteger() == 0)
        return;
    TAbsTransaction &transacao = *pCadCliente.Transaction();
    EmTransacao(transacao, [&] {
        ReativarParcelas(pCadCliente, transacao);
        OferecerNovoCadastro(pCadCliente, transacao);
    });
}

// A run of instalments of one account is recalculated once, after the last of them.
void TOtr_AtivaMensalidadeCliente::ReativarParcelas(TCad_Cliente &pCadCliente, TAbsTransaction &pTransacao)
{
    std::vector<TParcela> parcelas;
    {
        std::unique_ptr<TAbsQuery> consulta(pTransacao.GetNewAbsQuery());
        consulta->SQL().SetText(kParcelasCanceladas);
        consulta->ParamByName(u"FK_CLIENTE"_s).SetAsInteger(pCadCliente.Campo(u"ID"_s)->AsInteger());
        consulta->ParamByName(u"TIPO_MENSALIDADE"_s).SetAsInteger(kTipoIndeterminado);
        consulta->ParamByName(u"SITUACAO_PARCELA"_s).SetAsInteger(kParcelaCancelada);
        consulta->Open();
        parcelas = LerParcelas(*consulta);
        consulta->Close();
    }
    if (parcelas.empty())
        return;
    QStringList log;
    for (size_t i = 0; i < parcelas.size(); ++i) {
        const TParcela &parcela = parcelas[i];
        if (i == 0 || parcela.Mensalidade != parcelas[i - 1].Mensalidade)
            AtivarMensalidade(pCadCliente, parcela.Mensalidade);
        AtivarParcela(pTransacao, parcela.ID);
        if (i + 1 == parcelas.size() || parcelas[i + 1].Conta != parcela.Conta)
            RecalcularConta(pTransacao, parcela.Conta);
        log << LinhasDaParcela(parcela);
    }
    QString aviso
        = u"As seguintes parcelas de mensalidades que estavam canceladas foram ativas novamente: \r\n"_s;
    for (const QString &linha : std::as_const(log))
        aviso += u"\r\n"_s + linha;
    TPN_Mensagem::Aviso(aviso);
}

// In every fee detail of the customer, the fee's row goes back to active; it is written with
// the customer.
void TOtr_AtivaMensalidadeCliente::AtivarMensalidade(TCad_Cliente &pCadCliente, int pMensalidade)
{
    for (TBaseSistema *mensalidades : TMensalidadesClienteSink::Procurar(pCadCliente).Todas) {
        if (!mensalidades->DtSet()->Locate(u"ID"_s, Variant(pMensalidade)))
            continue;
        mensalidades->Editar();
        mensalidades->Campo(u"STATUS"_s)->SetAsInteger(kMensalidadeAtiva);
        mensalidades->Gravar();
    }
}

void TOtr_AtivaMensalidadeCliente::OferecerNovoCadastro(
    TCad_Cliente &pCadCliente, TAbsTransaction &pTransacao)
{
    TDtSetTemp dados;
    DefinirCampos(dados);
    const TDateTime hoje = Rtl::DateOf(pTransacao.AbsDataBase()->GetDateTime());
    {
        std::unique_ptr<TAbsQuery> consulta(pTransacao.GetNewAbsQuery());
        consulta->SQL().SetText(kMensalidadesVencidas);
        consulta->ParamByName(u"FK_CLIENTE"_s).SetAsInteger(pCadCliente.Campo(u"ID"_s)->AsInteger());
        consulta->ParamByName(u"TIPO_MENSALIDADE"_s).SetAsInteger(kTipoIndeterminado);
        consulta->Open();
        for (consulta->First(); !consulta->Eof(); consulta->Next()) {
            dados.Append();
            for (const auto &[nome, tipo] : kCampos) {
                const QString campo = QString::fromLatin1(nome);
                dados.FieldByName(campo).SetAsVariant(consulta->FieldByName(campo).AsVariant());
            }
            dados.FieldByName(u"DATA_INICIO"_s).SetAsDateTime(hoje);
            dados.FieldByName(u"DATA_CONTRATO"_s).SetAsDateTime(hoje);
            dados.FieldByName(u"STATUS"_s).SetAsInteger(kMensalidadeAtiva);
            dados.Post();
        }
        consulta->Close();
    }
    if (dados.IsEmpty())
        return;
    dados.First();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TfOtr_ConfirmaMensalidade dialogo(nullptr, pCadCliente, dados, fonte);
    dialogo.ShowModal();
}
