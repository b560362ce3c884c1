#include "support/followup/TCns_Acompanhamento.h"

#include "config/TSysCfgNorvia.h"
#include "core/TDadosGerais.h"
#include "customers/TCad_Cadastro.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/followup/TCad_Acompanhamento.h"
#include "support/setup/TTextosSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kHoje = u"(SELECT CURRENT_DATE FROM RDB$DATABASE)"_s;

// Most customers were never negativated: for them the latest step is not looked for at all.
const QString kColunas = uR"(
  case when ACP.STATUS = 0 and ACP.PROXIMA_DATA <= CURRENT_DATE then 0
       when ACP.STATUS = 1 then 1
       when ACP.STATUS = 0 then 2
       when ACP.STATUS = 2 then 3 end as STATUS_VIRTUAL,
  ACP.ID, ACP.ASSUNTO, ACP.PROXIMA_DATA, ACP.STATUS, ACP.FLAG_IMPACTO, ACP.FREQUENCIA,
  CLI.RAZAO_SOCIAL as LKP_CLIENTE, CLI.ID as LKP_CLIENTE_COD, USU.NOME as LKP_USUARIO,
  CLI.STATUS as STATUS_CLIENTE,
  iif(exists(select 1 from CADASTRO_NEGATIVACAO NEG where NEG.FK_CADASTRO = CLI.ID),
      coalesce((select first 1 NEG.OPERACAO from CADASTRO_NEGATIVACAO NEG where NEG.FK_CADASTRO = CLI.ID
                order by NEG.DATA_HORA desc, NEG.ID desc), 1), 1) as STATUS_FINANCEIRO)"_s;
const QString kJuncoes = uR"(
left join CADASTRO CLI on CLI.ID = ACP.FK_CLIENTE
left join SYS_USUARIO USU on USU.ID = ACP.FK_USUARIO)"_s;
const QString kOrdem = u"\norder by 12 desc, 11 ,1"_s;

QString Onde(const QString &pFiltro)
{
    return pFiltro.isEmpty() ? QString() : u"\nwhere "_s + pFiltro;
}

// Built on first use: the tag names come from another file's constant.
QString SelectItem()
{
    return u"select AI.ID, AI.DATA_HORA_INICIO, AI.DATA_HORA_FIM, AI.FK_SUPORTE, S.ASSUNTO, "
           "S.STATUS, S.GRAU,\n  "_s
        + TCns_NovoSuporte::NomesDasTags() + uR"( as TAG,
  DEP.DESCRICAO as DEPARTAMENTO,
  (select first 1 TEC.FANTASIA from NEW_SUPORTE_ATENDIMENTO ATD
     join CADASTRO TEC on TEC.ID = ATD.FK_TECNICO
   where ATD.FK_NEW_SUPORTE = S.ID order by ATD.ID desc) as ULTIMO_USUARIO
from ACOMPANHAMENTO_ITEM AI
left join NEW_SUPORTE S on S.ID = AI.FK_SUPORTE
left join CADASTRO_DEPARTAMENTO DEP on DEP.ID = S.FK_CADASTRO_DEPARTAMENTO)"_s;
}

void Igual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

bool Nome(const TField *pCampo, const char *pNome)
{
    return pCampo->FieldName().compare(QLatin1String(pNome), Qt::CaseInsensitive) == 0;
}

void LigarTexto(TDataSet &pDtSet, const char *pCampo, const TField::TFieldGetTextEvent &pEvento)
{
    if (TField *campo = pDtSet.FindField(QString::fromLatin1(pCampo)))
        campo->OnGetText = pEvento;
}

} // namespace

// ---- follow-ups -------------------------------------------------------------------------------

// Whoever sees only part of the list reads it in two halves, each through its own index: the
// follow-ups the visible users created, and those they answer for that others created.
QString TCns_Acompanhamento::RetornaSQL()
{
    const QString primeiros = First != 0 ? u" first "_s + QString::number(First) : QString();
    const QString filtro = RetornaFiltro();
    const std::optional<TArrayOfInteger> usuarios = UsuariosVisiveis();
    if (!usuarios)
        return u"Select "_s + primeiros + kColunas + u"\nfrom ACOMPANHAMENTO ACP"_s + kJuncoes + Onde(filtro)
            + kOrdem;
    QString criados = filtro;
    TPN_DataBase::FiltraNros(criados, u"ACP.FK_USUARIO"_s, *usuarios, true);
    QString criadoPorEles;
    TPN_DataBase::FiltraNros(criadoPorEles, u"coalesce(ACP.FK_USUARIO, 0)"_s, *usuarios, true);
    QString deOutros = filtro;
    TPN_DataBase::Filtro(deOutros, u"not "_s + criadoPorEles, true);
    QString responsaveis;
    TPN_DataBase::FiltraNros(responsaveis, u"AU.FK_USUARIO"_s, *usuarios, true);
    return u"Select "_s + primeiros + u" * from (\nselect "_s + kColunas + u"\nfrom ACOMPANHAMENTO ACP"_s
        + kJuncoes + Onde(criados) + u"\nunion all\nselect "_s + kColunas
        + u"\nfrom (select distinct AU.FK_ACOMPANHAMENTO from ACOMPANHAMENTO_USUARIO AU where "_s
        + responsaveis + u") RES\njoin ACOMPANHAMENTO ACP on ACP.ID = RES.FK_ACOMPANHAMENTO"_s + kJuncoes
        + Onde(deOutros) + u")"_s + kOrdem;
}

QString TCns_Acompanhamento::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        Igual(filtro, u"ACP.ID"_s, ID);
    if (Cliente != 0)
        Igual(filtro, u"ACP.FK_CLIENTE"_s, Cliente);
    if (Vendedor != 0)
        Igual(filtro, u"ACP.FK_VENDEDOR"_s, Vendedor);
    if (DataIni != 0)
        TPN_DataBase::FiltraData(filtro, u"ACP.DATA_INI"_s, DataIni, TNumericoFiltro::MaiorOuIgual);
    if (DataTermino != 0)
        TPN_DataBase::FiltraData(filtro, u"ACP.DATA_FIM"_s, DataTermino, TNumericoFiltro::MenorOuIgual);
    if (ProxContato != 0)
        TPN_DataBase::FiltraData(filtro, u"ACP.PROXIMA_DATA"_s, ProxContato, TNumericoFiltro::Igual);
    if (!Assunto.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"ACP.ASSUNTO"_s, Assunto, TStringFiltro::Contem, true);
    switch (Status) {
    case int(TAcompanhamentoStatusVirtual::TAcmpStVrt_Hoje):
        TPN_DataBase::Filtro(filtro, u"ACP.STATUS = 0 AND ACP.PROXIMA_DATA <= "_s + kHoje, true);
        break;
    case int(TAcompanhamentoStatusVirtual::TAcmpStVrt_EmAcompanhamento):
        TPN_DataBase::Filtro(filtro, u"ACP.STATUS = 1"_s, true);
        break;
    case int(TAcompanhamentoStatusVirtual::TAcmpStVrt_Aguardando):
        TPN_DataBase::Filtro(filtro, u"ACP.STATUS = 0 AND ACP.PROXIMA_DATA > "_s + kHoje, true);
        break;
    case int(TAcompanhamentoStatusVirtual::TAcmpStVrt_Finalizado):
        TPN_DataBase::Filtro(filtro, u"ACP.STATUS = 2"_s, true);
        break;
    default:
        break;
    }
    if (NoFinalizado)
        TPN_DataBase::Filtro(filtro, u"ACP.STATUS <> 2"_s, true);
    return filtro;
}

namespace {

// The users whose employee belongs to the support department pDepartamento, each once.
TArrayOfInteger UsuariosDoDepartamento(int pDepartamento)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    const auto fim = qScopeGuard([&] { transacao->Commit(); });
    consulta->SQL().SetText(
        u"select distinct USU.ID from SYS_USUARIO USU join SUPORTE_DEPTO_INTEGRANTE DEP on "
        "DEP.FK_CADASTRO = USU.FK_FUNCIONARIO where DEP.FK_SUPORTE_DEPARTAMENTO = :DEPARTAMENTO"_s);
    consulta->ParamByName(u"DEPARTAMENTO"_s).SetAsInteger(pDepartamento);
    TArrayOfInteger usuarios;
    for (consulta->Open(); !consulta->Eof(); consulta->Next())
        usuarios << consulta->FieldByName(u"ID"_s).AsInteger();
    consulta->Close();
    return usuarios;
}

} // namespace

// An administrator sees every follow-up; a department's administrator what its members created
// or answer for; anybody else what he created or answers for. The members are read first, so
// that each follow-up is listed once also when its creator belongs to several departments.
std::optional<TArrayOfInteger> TCns_Acompanhamento::UsuariosVisiveis() const
{
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    if (usuario.Tipo == TUsuarioTipo::UsTp_Administrador)
        return std::nullopt;
    TAbsDataBase &banco = *TBaseDadosPadrao::BD();
    const Variant funcionario = banco.GetLookup(
        Variant(usuario.ID), u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, {}, nullptr, false);
    QList<Variant> integrante { Variant::Null(), Variant::Null() };
    if (Inteiro(funcionario) != 0)
        integrante = banco.GetLookup(funcionario, u"FK_CADASTRO"_s, u"SUPORTE_DEPTO_INTEGRANTE"_s,
            QStringList { u"GRAU"_s, u"FK_SUPORTE_DEPARTAMENTO"_s }, {}, nullptr, false);
    const Variant grau = integrante.value(0);
    if (!grau.IsNullOrEmpty() && grau.AsInteger() == int(TSuporteDeptoGrau::TSprtDeptoGrau_Adm))
        return UsuariosDoDepartamento(Inteiro(integrante.value(1)));
    return TArrayOfInteger { usuario.ID };
}

void TCns_Acompanhamento::LimpaFiltro()
{
    ID = 0;
    Cliente = 0;
    Vendedor = 0;
    DataIni = 0;
    DataTermino = 0;
    ProxContato = 0;
    First = 0;
    Assunto.clear();
    Status = kTodos;
    NoFinalizado = false;
}

void TCns_Acompanhamento::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    const TField::TFieldGetTextEvent texto
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    for (const char *campo :
        { "FREQUENCIA", "STATUS", "FLAG_IMPACTO", "STATUS_CLIENTE", "STATUS_FINANCEIRO" })
        LigarTexto(*DtSet(), campo, texto);
}

void TCns_Acompanhamento::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText.clear();
    if (Sender->IsNull())
        return;
    const int valor = Sender->AsInteger();
    if (Nome(Sender, "FREQUENCIA"))
        pText = TAcompanhamentoTextos::Frequencias().value(valor);
    else if (Nome(Sender, "STATUS"))
        pText = TAcompanhamentoTextos::Status().value(valor);
    else if (Nome(Sender, "FLAG_IMPACTO"))
        pText = TAcompanhamentoTextos::Flags().value(valor);
    else if (Nome(Sender, "STATUS_CLIENTE"))
        pText = TCad_Cadastro::TextosStatus().value(valor);
    else if (Nome(Sender, "STATUS_FINANCEIRO"))
        pText = QStringList { u"Negativado"_s, u"Normal"_s }.value(valor);
}

TCns_Acompanhamento::TCns_Acompanhamento(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_Acompanhamento::Comando() const
{
    return FQuery->SQL().Text();
}

// ---- contacts ---------------------------------------------------------------------------------

QString TCns_AcompanhamentoItem::RetornaSQL()
{
    QString sql = SelectItem();
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by AI.DATA_HORA_INICIO desc"_s;
}

QString TCns_AcompanhamentoItem::RetornaFiltro()
{
    QString filtro;
    if (AcompanhamentoID != 0)
        Igual(filtro, u"AI.FK_ACOMPANHAMENTO"_s, AcompanhamentoID);
    return filtro;
}

void TCns_AcompanhamentoItem::LimpaFiltro()
{
    AcompanhamentoID = 0;
}

void TCns_AcompanhamentoItem::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    const TField::TFieldGetTextEvent texto
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    LigarTexto(*DtSet(), "GRAU", texto);
    LigarTexto(*DtSet(), "STATUS", texto);
}

void TCns_AcompanhamentoItem::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText.clear();
    if (Sender->IsNull())
        return;
    const QStringList &textos = Nome(Sender, "GRAU") ? TTextosSuporte::Graus() : TNovoSuporteTextos::Status();
    pText = textos.value(Sender->AsInteger());
}
