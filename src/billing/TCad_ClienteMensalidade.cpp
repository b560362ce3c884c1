#include "billing/TCad_ClienteMensalidade.h"

#include "access/TPN_Mensagem.h"
#include "billing/fees/TOtr_AtivaMensalidadeCliente.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "customers/TCad_Cliente.h"
#include "customers/TMensalidadesCliente.h"
#include "customers/TSegundoCursor.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kAtivo = 0;
constexpr int kRevenda = 1;
constexpr int kEmpresaCentralGrupo = 2;
constexpr int kFaturadoEmpresaCentral = 3;
constexpr int kFaturaEmpresaCentral = 4;
constexpr int kAuxiliarMensalNovo = 6;

const QString kMensagemDiaVencimento = u"Dia de Vencimento inválido!"_s;
const QString kMensagemValorZero = u"Não é possível cadastrar mensalidade com o valor 0."_s;

// The invoice arrangements that need a readjustment date.
bool FaturaNova(int pTipo)
{
    return pTipo == 4 || pTipo == 6 || pTipo == 7 || pTipo == 8 || pTipo == 9 || pTipo == 10;
}

bool Igual(const TField *pCampo, const char *pNome)
{
    return pCampo->FieldName().compare(QLatin1String(pNome), Qt::CaseInsensitive) == 0;
}

QString Texto(const QStringList &pTextos, const TField &pCampo)
{
    return pCampo.IsNull() ? QString() : pTextos.value(pCampo.AsInteger());
}

} // namespace

const QStringList &TCad_ClienteMensalidade::TextosTipoCliente()
{
    static const QStringList textos = { u"Mensalista - Carne"_s, u"Mensalista - Faturado por uma revenda"_s,
        u"Mensalista - Empresa Central do Grupo"_s, u"Mensalista - Faturado por Empresa Central"_s,
        u"Fatura - Empresa Central (Novo)"_s, u"Fatura - Auxiliar Mensal Antigo"_s,
        u"Fatura - Auxiliar Mensal Novo"_s, u"Fatura - Empresa Central do Grupo (Novo)"_s,
        u"Fatura - Auxiliar Mensal Grupo Novo"_s, u"Fatura - Empresa Individual (Novo)"_s,
        u"Fatura - Auxiliar Empresa Individual"_s };
    return textos;
}

const QStringList &TCad_ClienteMensalidade::TextosStatus()
{
    static const QStringList textos = { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &TCad_ClienteMensalidade::TextosTipoConsultaSerasa()
{
    static const QStringList textos = { u"Global"_s, u"Individual"_s };
    return textos;
}

const QStringList &TCad_ClienteMensalidadeTEF::TextosIntegracao()
{
    static const QStringList textos = { u"Pay&Go"_s, u"SiTef"_s };
    return textos;
}

// ---- the base ---------------------------------------------------------------------------------

void TCad_ClienteMensalidade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_MENSALIDADE"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_MENSALIDADE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s, u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    const QString tipo = TipoMensalidade() < 0
        ? QString()
        : u" AND (CM.TIPO = "_s + QString::number(TipoMensalidade()) + u")"_s;
    // The last bill of a fee: its latest active instalment, or the month of its latest monthly
    // invoice when that is later (a missing side counts as 01.01.2000).
    FDefTabela.SQL_Select
        = u"select CM.*, Sv.DESCRICAO as LKP_SERVICO, Rp.FANTASIA as LKP_REPRESENTANTE_FANTASIA,\n"
          "  CC.NOME as LKP_CENTRO_CUSTO, Ec.FANTASIA as LKP_EMPRESA_CENTRAL,\n"
          "  (select cast(max(R.DH_ULTIMA_MENSALIDADE_GERADA) as date) from CADASTRO_MENSALIDADE_REAJUSTE R\n"
          "    where R.FK_CADASTRO_MENSALIDADE = CM.ID) as DH_ULTIMA_MENSALIDADE_GERADA,\n"
          "  (select iif(coalesce(B.ULTIMA_FATURA, date '2000-01-01') > coalesce(B.ULTIMA_PARCELA, date "
          "'2000-01-01'),\n"
          "      B.ULTIMA_FATURA, B.ULTIMA_PARCELA)\n"
          "    from (select\n"
          "        (select max(CP.DATA_VENCIMENTO) from CONTA_PARCELA_MENSALIDADE CPM\n"
          "          join CONTA_PARCELA CP on CP.ID = CPM.FK_CONTA_PARCELA\n"
          "          where CPM.FK_CADASTRO_MENSALIDADE = CM.ID and CP.SITUACAO_PARCELA = 0) as "
          "ULTIMA_PARCELA,\n"
          "        (select max(dateadd((F.MES - 1) month to dateadd((F.ANO - 2000) year to date "
          "'2000-01-01')))\n"
          "          from FATURA_MENSAL_EXTRATO E join FATURA_MENSAL F on F.ID = E.FK_FATURA_MENSAL\n"
          "          where E.FK_MENSALIDADE = CM.ID) as ULTIMA_FATURA\n"
          "      from RDB$DATABASE) B) as ULTIMO_BOLETO,\n"
          "  (select coalesce(sum(T.VALOR), 0) from CADASTRO_MENSALIDADE T\n"
          "    where T.FK_CADASTRO = CM.FK_CADASTRO and T.STATUS = 0 and T.TIPO = 0) as "
          "MENSALIDADE_VALOR_TOTAL\n"
          "from CADASTRO_MENSALIDADE CM\n"
          "left join PRODUTO Sv on Sv.ID = CM.FK_SERVICO\n"
          "left join CADASTRO Rp on Rp.ID = CM.FK_REPRESENTANTE\n"
          "left join CAD_CONTAS_ITEM CC on CC.ID = CM.FK_CAD_CONTAS_ITEM\n"
          "left join CADASTRO Ec on Ec.ID = CM.FK_EMPRESA_CENTRAL\n"
          "where (CM.FK_CADASTRO = :FK_CADASTRO)"_s
        + tipo + u"\norder by CM.ID"_s;
    const QString centroAtivo = u"(STATUS <> "_s + QString::number(1) + u")"_s;
    FDefTabela.AddLookup(u"CAD_CONTAS_ITEM"_s, u"ID"_s, u"NOME"_s, u"FK_CAD_CONTAS_ITEM"_s,
        u"LKP_CENTRO_CUSTO"_s, ftString, 80, centroAtivo, true, TTipoLookup::TpLk_CentroCusto);
    FDefTabela.AddLookup(u"CAD_CONTAS_ITEM"_s, u"NOME"_s, u"ID"_s, u"LKP_CENTRO_CUSTO"_s,
        u"FK_CAD_CONTAS_ITEM"_s, ftInteger, 0, centroAtivo, true, TTipoLookup::TpLk_CentroCusto);
    FDefTabela.AddLookup(u"PRODUTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SERVICO"_s, u"LKP_SERVICO"_s, ftString,
        80, {}, false, TTipoLookup::TpLk_Servico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_EMPRESA_CENTRAL"_s,
        u"LKP_EMPRESA_CENTRAL"_s, ftString, 80, {}, false, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_REPRESENTANTE"_s,
        u"LKP_REPRESENTANTE_FANTASIA"_s, ftString, 80, {}, false, TTipoLookup::TpLk_Representante);
}

void TCad_ClienteMensalidade::TrocarLookupServico(const QString &pFechamento)
{
    FDefTabela.RemoveLookup(u"PRODUTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SERVICO"_s, u"LKP_SERVICO"_s);
    FDefTabela.AddLookup(u"PRODUTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SERVICO"_s, u"LKP_SERVICO"_s, ftString,
        80, u"(TIPO_SERVICO = "_s + QString::number(0) + u")"_s, true, TTipoLookup::TpLk_Servico);
    FDefTabela.AddLookup(u"PRODUTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SERVICO"_s, u"LKP_SERVICO"_s, ftString,
        80,
        u"(FK_TIPO_SERVICO in (select ID from TIPO_SERVICO where TIPO_SERVICO = "_s + QString::number(0)
            + pFechamento,
        true, TTipoLookup::TpLk_Servico);
}

void TCad_ClienteMensalidade::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    TFieldDefs &definicoes = FDtSet->FieldDefs();
    definicoes.Add(u"MENSAL"_s, ftBoolean);
    definicoes.Add(u"DH_ULTIMA_MENSALIDADE_GERADA"_s, ftDate);
    definicoes.Add(u"ULTIMO_BOLETO"_s, ftDate);
    definicoes.Add(u"MENSALIDADE_VALOR_TOTAL"_s, ftExtended);
}

void TCad_ClienteMensalidade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->BeforeDelete = [this](TDataSet *pDataSet) { DataSetBeforeDelete(pDataSet); };
    for (const char *campo : { "STATUS", "FK_SERVICO", "MENSALIDADE_DIA_VENCTO", "VALOR" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    for (const char *campo : { "TIPO_CLIENTE", "STATUS", "TIPO_CONSULTA_SERASA" })
        LigarTextos(QString::fromLatin1(campo));
}

void TCad_ClienteMensalidade::LigarTextos(const QString &pCampo)
{
    TField *campo = Campo(pCampo);
    campo->OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        CampoGetTexto(Sender, pText, pDisplayText);
    };
    campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

bool TCad_ClienteMensalidade::EmNavegacao() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

bool TCad_ClienteMensalidade::Excluindo() const
{
    return FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger() == int(RegSt_Deleting);
}

double TCad_ClienteMensalidade::Valor(const QString &pCampo)
{
    const TField *campo = Campo(pCampo);
    return campo->IsNull() ? 0 : campo->AsFloat();
}

Variant TCad_ClienteMensalidade::Cliente()
{
    const TField *cliente = Campo(u"FK_CADASTRO"_s);
    if (!cliente->IsNull() && cliente->AsInteger() != 0)
        return cliente->AsVariant();
    const TField *id = Dono(u"ID"_s);
    return id ? id->AsVariant() : Variant::Null();
}

TField *TCad_ClienteMensalidade::Dono(const QString &pCampo) const
{
    auto *dono = qobject_cast<TBaseSistema *>(parent());
    return dono ? dono->DtSet()->FindField(pCampo) : nullptr;
}

// A change of service or status asks for the customer's technical data to be reviewed again;
// only a customer being edited takes it (a fee changed while the customer is written goes with
// that write).
void TCad_ClienteMensalidade::FieldOnChange(TField *Sender)
{
    if (Igual(Sender, "FK_SERVICO"))
        FDtSet->FieldOnChangeDefault(Sender);
    if (!EmNavegacao() || !(Igual(Sender, "FK_SERVICO") || Igual(Sender, "STATUS")))
        return;
    auto *dono = qobject_cast<TBaseSistema *>(parent());
    TField *dadosTecnicos = Dono(u"DADOS_TECNICOS"_s);
    if (dadosTecnicos && dono->EmEdicao())
        dadosTecnicos->SetAsInteger(0);
}

void TCad_ClienteMensalidade::DataSetNewRecord(TDataSet *)
{
    if (!EmNavegacao())
        return;
    Campo(u"ID"_s)->SetAsInteger(0);
    Campo(u"STATUS"_s)->SetAsInteger(kAtivo);
    Campo(u"DATA_CONTRATO"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
}

void TCad_ClienteMensalidade::DataSetBeforePost(TDataSet *)
{
    if (!EmNavegacao())
        return;
    const TField *dia = Campo(u"MENSALIDADE_DIA_VENCTO"_s);
    if (dia->IsNull() || dia->AsInteger() < 1 || dia->AsInteger() > 30)
        throw TExceptionValidacao(kMensagemDiaVencimento);
    if (Campo(u"TIPO_CLIENTE"_s)->AsInteger() == kRevenda && Campo(u"FK_REPRESENTANTE"_s)->IsNull())
        throw TExceptionValidacao(u"É necessário um Representante para esse tipo de Cliente!"_s);
    for (const char *campo : { "PERC_COMISSAO", "VALOR" })
        if (Campo(QString::fromLatin1(campo))->IsNull())
            Campo(QString::fromLatin1(campo))->SetAsFloat(0);
}

// The customer's systems tie it to the services that cover them.
void TCad_ClienteMensalidade::DataSetBeforeDelete(TDataSet *)
{
    const Variant sistemas = FTransaction->AbsDataBase()->GetLookup(Cliente(), u"s.fk_cadastro"_s,
        u"cadastro_sistema s"_s, u"count(*)"_s,
        u"exists (select 1 from produto_servico_sistema p where p.fk_sistema = s.fk_sistema and p.fk_servico = "_s
            + QString::number(Campo(u"FK_SERVICO"_s)->AsInteger()) + u")"_s,
        FTransaction, false);
    if (sistemas.AsInteger() > 0)
        throw TExceptionValidacao(
            u"Não é possível excluir esta mensalidade, pois possui sistemas que estão "
            "definidos para o cliente!\rPor favor, verifique os Dados Técnicos do cliente e o "
            "Cadastro de Serviço."_s);
}

void TCad_ClienteMensalidade::VerificarDataInicio()
{
    const TField *inicio = Campo(u"DATA_INICIO"_s);
    if (inicio->IsNull())
        return;
    const TDateTime data = Rtl::DateOf(inicio->AsDateTime());
    if (FDtSet->State() == dsInsert && data < Rtl::EncodeDate(2021, 1, 1))
        throw TExceptionValidacao(
            u"Não é possível inserir mensalidade com data início anterior a 01/01/2021."_s);
    if (FDtSet->State() == dsEdit && data < Rtl::EncodeDate(2006, 1, 1))
        throw TExceptionValidacao(
            u"Não é possível editar uma mensalidade com data início anterior a 01/01/2006."_s);
}

static const QStringList *TextosDoCampo(const TField &pCampo)
{
    if (Igual(&pCampo, "TIPO_CLIENTE"))
        return &TCad_ClienteMensalidade::TextosTipoCliente();
    if (Igual(&pCampo, "STATUS"))
        return &TCad_ClienteMensalidade::TextosStatus();
    if (Igual(&pCampo, "TIPO_CONSULTA_SERASA"))
        return &TCad_ClienteMensalidade::TextosTipoConsultaSerasa();
    if (Igual(&pCampo, "INTEGRACAO"))
        return &TCad_ClienteMensalidadeTEF::TextosIntegracao();
    return nullptr;
}

void TCad_ClienteMensalidade::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    const QStringList *textos = TextosDoCampo(*Sender);
    pText = textos ? Texto(*textos, *Sender) : Sender->AsString();
}

// An unknown caption leaves the arrangement and the status as they are and marks the two
// other coded columns -1.
void TCad_ClienteMensalidade::CampoSetTexto(TField *Sender, const QString &pText)
{
    const QStringList *textos = TextosDoCampo(*Sender);
    if (!textos)
        return;
    if (pText.isEmpty()) {
        Sender->Clear();
        return;
    }
    const int indice = int(textos->indexOf(pText));
    if (indice >= 0)
        Sender->SetAsInteger(indice);
    else if (Igual(Sender, "TIPO_CONSULTA_SERASA") || Igual(Sender, "INTEGRACAO"))
        Sender->SetAsInteger(-1);
}

// ---- open-ended fees --------------------------------------------------------------------------

void TCad_ClienteMensalidadeIndeterminado::CreateBefore()
{
    TCad_ClienteMensalidade::CreateBefore();
    TrocarLookupServico(u"))"_s);
}

void TCad_ClienteMensalidadeIndeterminado::CreateAfter()
{
    TCad_ClienteMensalidade::CreateAfter();
    for (const char *campo : { "TIPO_CLIENTE", "FK_REPRESENTANTE" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

void TCad_ClienteMensalidadeIndeterminado::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_ClienteMensalidade::DataSetNewRecord(pDataSet);
    if (EmNavegacao())
        Campo(u"TIPO"_s)->SetAsInteger(0);
}

void TCad_ClienteMensalidadeIndeterminado::FieldOnChange(TField *Sender)
{
    if (Igual(Sender, "FK_REPRESENTANTE")) {
        FDtSet->FieldOnChangeDefault(Sender);
        if (EmNavegacao())
            RepresentanteAlterado();
        return;
    }
    TCad_ClienteMensalidade::FieldOnChange(Sender);
    if (!EmNavegacao() || !Igual(Sender, "TIPO_CLIENTE"))
        return;
    const int tipo = Sender->AsInteger();
    if (tipo == kRevenda)
        RepresentanteAlterado();
    if (tipo != kFaturadoEmpresaCentral && tipo != kFaturaEmpresaCentral && tipo != kAuxiliarMensalNovo)
        Campo(u"FK_EMPRESA_CENTRAL"_s)->Clear();
    VerificaVinculoEmpresaCentral();
    VerificaVinculoFaturaCentral();
}

// A resale fee takes only a reseller (TIPO_VENDEDOR 2) and, without a value yet, its price.
void TCad_ClienteMensalidadeIndeterminado::RepresentanteAlterado()
{
    TField *representante = Campo(u"FK_REPRESENTANTE"_s);
    if (representante->IsNull())
        return;
    if (Campo(u"TIPO_CLIENTE"_s)->AsInteger() == kRevenda) {
        const Variant tipoVendedor = FTransaction->AbsDataBase()->GetLookup(
            representante->AsVariant(), u"ID"_s, u"CADASTRO"_s, u"TIPO_VENDEDOR"_s, {}, FTransaction, false);
        if (tipoVendedor.IsNullOrEmpty() || tipoVendedor.AsInteger() != 2) {
            representante->Clear();
            return;
        }
    }
    if (!Campo(u"FK_SERVICO"_s)->IsNull() && Valor(u"VALOR"_s) == 0)
        Campo(u"VALOR"_s)->SetAsFloat(ValorRevenda());
}

double TCad_ClienteMensalidadeIndeterminado::ValorRevenda()
{
    const TField *servico = Campo(u"FK_SERVICO"_s);
    const TField *representante = Campo(u"FK_REPRESENTANTE"_s);
    if (servico->IsNull() || representante->IsNull())
        return 0;
    const Variant valor = FTransaction->AbsDataBase()->GetLookup(representante->AsVariant(), u"FK_CADASTRO"_s,
        u"CADASTRO_REVENDA_VALOR"_s, u"VALOR"_s, u"FK_SERVICO = "_s + QString::number(servico->AsInteger()),
        FTransaction, true);
    return valor.IsNullOrEmpty() ? 0 : valor.AsFloat();
}

void TCad_ClienteMensalidadeIndeterminado::VerificaVinculoEmpresaCentral()
{
    VerificarVinculo(kEmpresaCentralGrupo, kFaturadoEmpresaCentral);
}

void TCad_ClienteMensalidadeIndeterminado::VerificaVinculoFaturaCentral()
{
    VerificarVinculo(kFaturaEmpresaCentral, kFaturaEmpresaCentral);
}

void TCad_ClienteMensalidadeIndeterminado::VerificarVinculo(int pTipoAnterior, int pTipoVinculado)
{
    const Variant anterior = TSegundoCursor::ValorGravado(*FDtSet, u"TIPO_CLIENTE"_s);
    if (anterior.IsNullOrEmpty() || anterior.AsInteger() != pTipoAnterior
        || Campo(u"TIPO_CLIENTE"_s)->AsInteger() == pTipoAnterior)
        return;
    QString condicao = u"TIPO_CLIENTE = "_s + QString::number(pTipoVinculado) + u" and STATUS = 0"_s;
    if (auto *dono = qobject_cast<TCad_Cadastro *>(parent()))
        condicao += u" and FK_CADASTRO <> "_s + QString::number(dono->Campo(u"ID"_s)->AsInteger());
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    const Variant vinculado = banco.GetLookup(Cliente(), u"FK_EMPRESA_CENTRAL"_s, u"CADASTRO_MENSALIDADE"_s,
        u"FK_CADASTRO"_s, condicao, FTransaction, false);
    if (vinculado.IsNullOrEmpty())
        return;
    const Variant fantasia
        = banco.GetLookup(vinculado, u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s, {}, FTransaction, false);
    throw TExceptionValidacao(u"Não é possivel alterar o Tipo de Cliente,\rpois existe um cliente do tipo '"_s
        + TextosTipoCliente().value(pTipoVinculado) + u"' que está vinculada à ela:\r\r"_s
        + QString::number(vinculado.AsInteger()) + u" - "_s + fantasia.AsString());
}

void TCad_ClienteMensalidadeIndeterminado::VerificarEmpresaCentral()
{
    TField *central = Campo(u"FK_EMPRESA_CENTRAL"_s);
    const int tipo = Campo(u"TIPO_CLIENTE"_s)->AsInteger();
    if ((tipo == kFaturadoEmpresaCentral || tipo == kFaturaEmpresaCentral) && central->IsNull())
        throw TExceptionValidacao(u"Indique a Empresa Central!"_s);
    TAbsDataBase &banco = *FTransaction->AbsDataBase();
    if (tipo == kFaturadoEmpresaCentral) {
        if (const Variant cliente = Cliente();
            !cliente.IsNullOrEmpty() && central->AsInteger() == cliente.AsInteger())
            throw TExceptionValidacao(
                u"Não é permitido indicar o próprio cliente no campo Empresa Central!"_s);
        const Variant grupo = banco.GetLookup(central->AsVariant(), u"FK_CADASTRO"_s,
            u"CADASTRO_MENSALIDADE"_s, u"count(*)"_s,
            u"TIPO_CLIENTE = "_s + QString::number(kEmpresaCentralGrupo), FTransaction, false);
        if (grupo.AsInteger() == 0)
            throw TExceptionValidacao(u"A Empresa Central indicada precisa ser do tipo '"_s
                + TextosTipoCliente().value(kEmpresaCentralGrupo) + u"'."_s);
    }
    if (!central->IsNull()) {
        const Variant status = banco.GetLookup(
            central->AsVariant(), u"ID"_s, u"CADASTRO"_s, u"STATUS"_s, {}, FTransaction, false);
        if (status.IsNullOrEmpty() || status.AsInteger() != 1)
            throw TExceptionValidacao(u"A Empresa Central indicada precisa estar com o status ativo!"_s);
    }
}

void TCad_ClienteMensalidadeIndeterminado::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_ClienteMensalidade::DataSetBeforePost(pDataSet);
    if (!EmNavegacao() || Excluindo())
        return;
    VerificarEmpresaCentral();
    VerificaVinculoEmpresaCentral();
    VerificaVinculoFaturaCentral();
    const int tipo = Campo(u"TIPO_CLIENTE"_s)->AsInteger();
    if (!Campo(u"FK_REPRESENTANTE"_s)->IsNull() && tipo == kRevenda) {
        const double revenda = ValorRevenda();
        if (revenda != 0 && Rtl::Round(Valor(u"VALOR"_s) * 100) != Rtl::Round(revenda * 100)
            && !TPN_Mensagem::Confirmacao(
                u"O valor da mensalidade difere do valor deste serviço no Cadastro de Revenda ("_s
                    + Rtl::FormatFloat(u",0.00"_s, revenda) + u")."_s + u"\r\n"_s
                    + u"Deseja continuar mesmo assim?"_s,
                false))
            throw EAbort(QString());
    }
    if (Valor(u"VALOR"_s) <= 0)
        throw TExceptionValidacao(kMensagemValorZero);
    VerificarDataInicio();
    TField *servico = Campo(u"FK_SERVICO"_s);
    if (servico->IsNull()) {
        TPN_DataBase::FocarCampo(*servico);
        throw TExceptionValidacao(u"É necessário indicar o serviço!"_s);
    }
    if (!FaturaNova(tipo))
        return;
    const TField *reajuste = Campo(u"DATA_PROXIMO_REAJUSTE"_s);
    if (reajuste->IsNull() || reajuste->AsDateTime() == 0)
        throw TExceptionValidacao(u"Preencha a data do próximo reajuste!"_s);
    const Variant anterior = TSegundoCursor::ValorGravado(*FDtSet, u"TIPO_CLIENTE"_s);
    const TField *ultimoBoleto = Campo(u"ULTIMO_BOLETO"_s);
    // Whole days either way; a fee never billed is far from any date.
    if (!anterior.IsNullOrEmpty() && !FaturaNova(anterior.AsInteger()) && !ultimoBoleto->IsNull()
        && Rtl::Trunc(qAbs(reajuste->AsDateTime() - ultimoBoleto->AsDateTime())) <= 40)
        throw TExceptionValidacao(u"Realize o reajuste antes de alterar o tipo da mensalidade!!"_s);
}

// ---- card-terminal fees -----------------------------------------------------------------------

void TCad_ClienteMensalidadeTEF::CreateBefore()
{
    TCad_ClienteMensalidade::CreateBefore();
    TrocarLookupServico(u") )"_s);
}

void TCad_ClienteMensalidadeTEF::CreateAfter()
{
    TCad_ClienteMensalidade::CreateAfter();
    for (const char *campo : { "NRO_TERMINAIS", "VALOR" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    LigarTextos(u"INTEGRACAO"_s);
}

void TCad_ClienteMensalidadeTEF::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_ClienteMensalidade::DataSetNewRecord(pDataSet);
    if (!EmNavegacao())
        return;
    Campo(u"TIPO"_s)->SetAsInteger(4);
    Campo(u"INTEGRACAO"_s)->SetAsInteger(1);
}

// The value per terminal follows the value and the number of terminals whatever the set does.
void TCad_ClienteMensalidadeTEF::FieldOnChange(TField *Sender)
{
    TCad_ClienteMensalidade::FieldOnChange(Sender);
    if (!Igual(Sender, "NRO_TERMINAIS") && !Igual(Sender, "VALOR"))
        return;
    const TField *terminais = Campo(u"NRO_TERMINAIS"_s);
    const bool comTerminais = !terminais->IsNull() && terminais->AsInteger() > 0;
    Campo(u"VALOR_POR_TERMINAL"_s)->SetAsFloat(comTerminais ? Valor(u"VALOR"_s) / terminais->AsInteger() : 0);
}

void TCad_ClienteMensalidadeTEF::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_ClienteMensalidade::DataSetBeforePost(pDataSet);
    if (!EmNavegacao() || Excluindo())
        return;
    TField *servico = Campo(u"FK_SERVICO"_s);
    if (servico->IsNull()) {
        TPN_DataBase::FocarCampo(*servico);
        throw TExceptionValidacao(u"É necessário indicar o serviço!"_s);
    }
    if (Valor(u"VALOR"_s) <= 0)
        throw TExceptionValidacao(u"O valor deve ser maior que zero!"_s);
    VerificarDataInicio();
}

// ---- credit-bureau fees -----------------------------------------------------------------------

// Its own defaults: the ID the set gives stays.
void TCad_ClienteSerasa::DataSetNewRecord(TDataSet *)
{
    if (!EmNavegacao())
        return;
    Campo(u"STATUS"_s)->SetAsInteger(kAtivo);
    Campo(u"DATA_CONTRATO"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Campo(u"TIPO"_s)->SetAsInteger(5);
}

void TCad_ClienteSerasa::DataSetBeforePost(TDataSet *)
{
    if (!EmNavegacao())
        return;
    const TField *dia = Campo(u"MENSALIDADE_DIA_VENCTO"_s);
    if (dia->IsNull() || dia->AsInteger() < 1 || dia->AsInteger() > 30)
        throw TExceptionValidacao(kMensagemDiaVencimento);
    if (Valor(u"VALOR"_s) <= 0)
        throw TExceptionValidacao(kMensagemValorZero);
    VerificarDataInicio();
}

// ---- installation -----------------------------------------------------------------------------

void InstalarMensalidadesCliente()
{
    TMensalidadesClienteSink::Instalar(
        [](const QObject &pCliente) {
            TMensalidadesCliente mensalidades;
            for (QObject *filho : pCliente.children())
                if (auto *mensalidade = qobject_cast<TCad_ClienteMensalidade *>(filho)) {
                    mensalidades.Todas << mensalidade;
                    if (!mensalidades.Indeterminado
                        && qobject_cast<TCad_ClienteMensalidadeIndeterminado *>(filho))
                        mensalidades.Indeterminado = mensalidade;
                }
            return mensalidades;
        },
        [](TBaseSistema &pCliente) -> TBaseSistema * {
            return TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(&pCliente);
        },
        [](TCad_Cliente &pCliente) {
            TOtr_AtivaMensalidadeCliente ativacao(&pCliente);
            ativacao.Execute(pCliente);
        });
}
