#include "support/followup/TCad_Acompanhamento.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TOtr_NegAtivarCadastro.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelect = uR"(select ACP.*, Emp.RAZAO_SOCIAL LKP_EMPRESA, Cli.RAZAO_SOCIAL LKP_CLIENTE,
  Ven.RAZAO_SOCIAL LKP_VENDEDOR, Usu.NOME LKP_USUARIO
from ACOMPANHAMENTO ACP
left join CADASTRO Emp on Emp.ID = ACP.FK_EMPRESA
left join CADASTRO Cli on Cli.ID = ACP.FK_CLIENTE
left join CADASTRO Ven on Ven.ID = ACP.FK_VENDEDOR
left join SYS_USUARIO Usu on Usu.ID = ACP.FK_USUARIO
where ACP.ID = :ID)"_s;

const QString kSelectItem = uR"(select AI.*, Usu.NOME LKP_USUARIO
from ACOMPANHAMENTO_ITEM AI
left join NEW_SUPORTE NS on NS.ID = AI.FK_SUPORTE
left join SYS_USUARIO Usu on Usu.ID = AI.FK_USUARIO
where AI.FK_ACOMPANHAMENTO = :FK_ACOMPANHAMENTO
order by AI.DATA_HORA_INICIO desc)"_s;

const QString kSelectUsuario = uR"(select AU.*, Usu.NOME LKP_USUARIO
from ACOMPANHAMENTO_USUARIO AU
left join SYS_USUARIO Usu on Usu.ID = AU.FK_USUARIO
where AU.FK_ACOMPANHAMENTO = :FK_ACOMPANHAMENTO)"_s;

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsInteger() == 0;
}

bool DataVazia(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsDateTime() == 0;
}

void DefinirDetalhe(TAbsDefTabela &pDef, const QString &pTabela, const QString &pSelect)
{
    pDef.SetPrimaryKeys({ u"FK_ACOMPANHAMENTO"_s, u"ID"_s });
    pDef.TableName = pTabela;
    pDef.Generator = u"GEN_"_s + pTabela;
    pDef.GeneratorField = u"ID"_s;
    pDef.FieldKeyMaster = u"ID"_s;
    pDef.FieldKeyDetail = u"FK_ACOMPANHAMENTO"_s;
    pDef.SQL_Select = pSelect;
    pDef.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 80, {},
        true, TTipoLookup::TpLk_Generico);
}

} // namespace

// ---- texts ------------------------------------------------------------------------------------

namespace TAcompanhamentoTextos {

const QStringList &Frequencias()
{
    static const QStringList textos { u"Diario"_s, u"Semanal"_s, u"Quinzenal"_s, u"Mensal"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Aguardando"_s, u"Em Acompanhamento"_s, u"Finalizado"_s };
    return textos;
}

const QStringList &Flags()
{
    static const QStringList textos { u"Satisfeito"_s, u"Insatisfeito"_s, u"Muito Insatisfeito"_s };
    return textos;
}

const QStringList &StatusVirtual()
{
    static const QStringList textos { u"Hoje/Atrasado"_s, u"Em Acompanhamento"_s, u"Aguardando"_s,
        u"Finalizado"_s };
    return textos;
}

std::optional<int> Horas(int pFrequencia)
{
    static const int horas[] = { 24, 168, 360, 720 };
    if (pFrequencia < 0 || pFrequencia >= int(std::size(horas)))
        return std::nullopt;
    return horas[pFrequencia];
}

} // namespace TAcompanhamentoTextos

// ---- follow-up --------------------------------------------------------------------------------

void TCad_Acompanhamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"ACOMPANHAMENTO"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.Generator = u"GEN_ACOMPANHAMENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelect;
    using enum TTipoLookup;
    const auto nome = [this](const QString &pChave, const QString &pResultado, const QString &pCondicao,
                          TTipoLookup pTipo) {
        FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, pChave, pResultado, ftString, 80,
            pCondicao, true, pTipo);
    };
    nome(u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, u"CHK_EMPRESA = 'S' "_s, TpLk_Generico);
    nome(u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s, u"CHK_CLIENTE = 'S' AND STATUS = 1"_s, TpLk_Cliente);
    nome(u"FK_VENDEDOR"_s, u"LKP_VENDEDOR"_s, u"CHK_VENDEDOR = 'S' "_s, TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, true, TpLk_Generico);
}

void TCad_Acompanhamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) { NovoRegistro(); };
    FDtSet->BeforePost = [this](TDataSet *) { AntesDeGravar(); };
    TTextosCampo::Ligar(
        *Campo(u"FREQUENCIA"_s), TAcompanhamentoTextos::Frequencias(), TAcompanhamentoTextos::kRegras);
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TAcompanhamentoTextos::Status(), TAcompanhamentoTextos::kRegras);
    TTextosCampo::Ligar(
        *Campo(u"FLAG_IMPACTO"_s), TAcompanhamentoTextos::Flags(), TAcompanhamentoTextos::kRegras);
    for (const char *data : { "PROXIMA_DATA", "DATA_INI", "DATA_FIM" })
        Campo(QString::fromLatin1(data))->SetEditMask(u"!99/99/9999;1; "_s);
    Campo(u"FREQUENCIA"_s)->OnChange = [this](TField *) { FrequenciaMudou(); };
    Campo(u"LKP_CLIENTE"_s)->OnChange = [this](TField *) { ClienteMudou(); };
}

bool TCad_Acompanhamento::EmEstadoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

void TCad_Acompanhamento::NovoRegistro()
{
    if (!EmEstadoNormal())
        return;
    Campo(u"FK_EMPRESA"_s)->SetAsInteger(TDadosGerais::getInstance().EmpresaID());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"PROXIMA_DATA"_s)->SetAsDateTime(0);
    // Through the change rule, which finds no date yet and so sets the first one unasked.
    Campo(u"FREQUENCIA"_s)->SetAsInteger(int(TAcompanhamentoFrequencia::AcmpFrq_Diario));
    Campo(u"STATUS"_s)->SetAsInteger(int(TAcompanhamentoStatus::AcmpSt_Aguardando));
    Campo(u"FLAG_IMPACTO"_s)->SetAsInteger(int(TAcompanhamentoFlag::AcmpFlg_Satisfeito));
}

void TCad_Acompanhamento::FrequenciaMudou()
{
    if (!EmEstadoNormal())
        return;
    TField &proxima = *Campo(u"PROXIMA_DATA"_s);
    if (!DataVazia(proxima)
        && !TPN_Mensagem::Confirmacao(u"Deseja \"recalcular\" a proxima data de contato?"_s))
        return;
    const TField &frequencia = *Campo(u"FREQUENCIA"_s);
    const std::optional<int> horas
        = frequencia.IsNull() ? std::nullopt : TAcompanhamentoTextos::Horas(frequencia.AsInteger());
    if (!horas)
        return;
    proxima.SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime() + *horas / 24.0);
}

void TCad_Acompanhamento::ClienteMudou()
{
    if (!EmEstadoNormal())
        return;
    TField &cliente = *Campo(u"FK_CLIENTE"_s);
    if (Vazio(cliente))
        return;
    if (TOtr_NegAtivarCadastro::CadastroNegativado(cliente.AsInteger())) {
        cliente.SetAsInteger(0);
        throw TExceptionValidacao(u"Cliente negativado!"_s);
    }
    const Variant vendedor = FTransaction->AbsDataBase()->GetLookup(
        cliente.AsVariant(), u"ID"_s, u"CADASTRO"_s, u"FK_VENDEDOR"_s, QString(), FTransaction, false);
    TField &campo = *Campo(u"FK_VENDEDOR"_s);
    if (vendedor.IsNullOrEmpty())
        campo.Clear();
    else
        campo.SetAsVariant(vendedor);
}

void TCad_Acompanhamento::AntesDeGravar()
{
    if (!EmEstadoNormal() || TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting)
        return;
    if (Vazio(*Campo(u"FK_EMPRESA"_s)))
        throw TExceptionValidacao(u"Selecione a empresa!"_s);
    if (Vazio(*Campo(u"FK_CLIENTE"_s)))
        throw TExceptionValidacao(u"Selecione o cliente!"_s);
    if (Campo(u"ASSUNTO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Digite o assunto!"_s);
}

void TCad_Acompanhamento::ValidarData()
{
    const TField &inicio = *Campo(u"DATA_INI"_s);
    const TField &fim = *Campo(u"DATA_FIM"_s);
    if (DataVazia(inicio))
        throw TExceptionValidacao(u"Digite a data inicial!"_s);
    if (DataVazia(fim))
        throw TExceptionValidacao(u"Digite a data termino!"_s);
    if (inicio.AsDateTime() > fim.AsDateTime())
        throw TExceptionValidacao(u"Data inicial não pode ser maior que a data termino"_s);
}

void TCad_Acompanhamento::DesfazerContato(int pItem, int pStatusAnterior)
{
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    const Variant acompanhamento = Campo(u"ID"_s)->AsVariant();
    EmTransacao(*FTransaction, [&] {
        banco.ExecuteSQL(FTransaction,
            u"DELETE FROM ACOMPANHAMENTO_ITEM WHERE ID = :ID AND COALESCE(FK_SUPORTE, 0) = 0"_s,
            { Variant(pItem) });
        banco.ExecuteSQL(FTransaction,
            u"UPDATE ACOMPANHAMENTO SET STATUS = :STATUS WHERE ID = :ID AND STATUS = :EM_ACOMPANHAMENTO "
            "AND NOT EXISTS (SELECT 1 FROM ACOMPANHAMENTO_ITEM WHERE ID = :ITEM)"_s,
            { Variant(pStatusAnterior), acompanhamento,
                Variant(int(TAcompanhamentoStatus::AcmpSt_EmAcompanhamento)), Variant(pItem) });
    });
}

// ---- contacts and responsible users -------------------------------------------------------------

void TCad_AcompanhamentoItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"ACOMPANHAMENTO_ITEM"_s, kSelectItem);
}

void TCad_AcompanhamentoItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() != DtSetSt_Browsing)
            return;
        Campo(u"DATA_HORA_INICIO"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
        Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    };
}

void TCad_AcompanhamentoUsuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"ACOMPANHAMENTO_USUARIO"_s, kSelectUsuario);
}
