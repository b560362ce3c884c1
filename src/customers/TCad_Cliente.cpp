#include "customers/TCad_Cliente.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TMensalidadesCliente.h"
#include "customers/TSegundoCursor.h"
#include "customers/TfSel_GrupoVenda.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "integrations/T_EMail.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStatusAtivo = 0;
constexpr int kStatusInativo = 1;
constexpr int kTipoRevenda = 1;
constexpr int kFaturaCentral = 4;
constexpr int kFaturaCentralGrupo = 7;
constexpr int kFaturaIndividual = 9;

bool FaturaNova(int pTipo)
{
    return pTipo == kFaturaCentral || pTipo == kFaturaCentralGrupo || pTipo == kFaturaIndividual;
}

int Inteiro(const TDataSet &pLinhas, const char *pCampo)
{
    return pLinhas.FieldByName(QString::fromLatin1(pCampo)).AsInteger();
}

Variant Valor(const TDataSet &pLinhas, const char *pCampo)
{
    return pLinhas.FieldByName(QString::fromLatin1(pCampo)).AsVariant();
}

bool Preenchido(const TField &pField)
{
    return !pField.IsNull() && !pField.AsString().trimmed().isEmpty();
}

bool Permite(const QString &pModulo)
{
    return TPN_ControleUsuario::Permissao(pModulo, T_ModulosSistema::Modulos());
}

} // namespace

const QStringList &TCad_Cliente::TextosTipoMensalidade()
{
    static const QStringList textos = { u"Mensalista - Carne"_s, u"Mensalista - Faturado por uma revenda"_s,
        u"Mensalista - Empresa Central do Grupo"_s, u"Mensalista - Faturado por Empresa Central"_s,
        u"Fatura - Empresa Central (Novo)"_s, u"Fatura - Auxiliar Mensal Antigo"_s,
        u"Fatura - Auxiliar Mensal Novo"_s, u"Fatura - Empresa Central do Grupo (Novo)"_s,
        u"Fatura - Auxiliar Mensal Grupo Novo"_s, u"Fatura - Empresa Individual (Novo)"_s,
        u"Fatura - Auxiliar Empresa Individual"_s };
    return textos;
}

// ---- construction and field handlers ----------------------------------------------------------

void TCad_Cliente::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    Campo(u"LIMITE_VENDA_VALOR"_s)->OnChange = [this](TField *Sender) { CampoAlterado(Sender); };
    for (const char *campo : { "SITE_NEWSLETTER", "SITE_STATUS", "SITE_APPROVED", "CHK_REPLICACAO",
             "REPLICACAO_FRANQUIA", "MODO_GERACAO_FATURA" })
        LigarTexto(QString::fromLatin1(campo));
    FValidaMensalidade = true;
}

void TCad_Cliente::CampoAlterado(TField *Sender)
{
    TCad_Cadastro::CampoAlterado(Sender);
    if (EmEdicaoNormal() && Sender->FieldName().compare(u"LIMITE_VENDA_VALOR"_s, Qt::CaseInsensitive) == 0)
        GuardarLimiteVenda(*Sender);
}

// Without the permission the limit silently goes back to what it was.
void TCad_Cliente::GuardarLimiteVenda(TField &pLimite)
{
    const Variant anterior = FDtSet->State() == dsInsert
        ? Variant(0)
        : TSegundoCursor::ValorGravado(*FDtSet, pLimite.FieldName());
    const double valorAnterior = anterior.IsNullOrEmpty() ? 0 : anterior.AsFloat();
    if (pLimite.AsFloat() == valorAnterior && pLimite.IsNull() == anterior.IsNull())
        return;
    if (!Permite(u"FuncLimiteVenda"_s))
        pLimite.SetAsVariant(anterior);
}

void TCad_Cliente::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetNewRecord(pDataSet);
    if (!EmEdicaoNormal())
        return;
    Campo(u"CHK_CLIENTE"_s)->SetAsString(u"S"_s);
    Campo(u"CONTRIBUINTE_ICMS"_s)->Clear();
    Campo(u"REGIME_APURACAO_ICMS"_s)->Clear();
    Campo(u"TIPO_INFORMACAO"_s)->SetAsInteger(0);
    for (const char *flag : { "CHK_COMERCIAL_ZELTA", "CHK_COMERCIAL_REVENDA", "CHK_COMERCIAL_EQUIP" })
        Campo(QString::fromLatin1(flag))->SetAsString(u"N"_s);
    Campo(u"CHK_SISTEMAS"_s)->SetAsString(u"S"_s);
    Campo(u"VERSAO_NFE"_s)->SetAsInteger(0);
    Campo(u"TIPO_COBRANCA"_s)->SetAsInteger(-1);
}

// ---- checks before a post ---------------------------------------------------------------------

void TCad_Cliente::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetBeforePost(pDataSet);
    if (!ValidaAoGravar())
        return;
    Campo(u"CHK_CLIENTE"_s)->SetAsString(u"S"_s);
    if (Campo(u"RAZAO_SOCIAL"_s)->AsString().trimmed().size() < 3)
        throw TExceptionValidacao(u"A razão social precisa conter mais do que 2 caracteres"_s);
    bool temTipo = false;
    for (const char *flag :
        { "CHK_COMERCIAL_EQUIP", "CHK_COMERCIAL_ZELTA", "CHK_COMERCIAL_REVENDA", "CHK_SISTEMAS" })
        temTipo = temTipo || Campo(QString::fromLatin1(flag))->AsString() == u"S"_s;
    if (!temTipo)
        throw TExceptionValidacao(u"Defina o Tipo do Cliente!"_s);
    VerificarEmails();
    if (Campo(u"NAO_VALIDAR"_s)->AsString() != u"S"_s && Campo(u"FISICA_JURIDICA"_s)->AsString() == u"F"_s)
        Campo(u"CONTRIBUINTE_ICMS"_s)->SetAsInteger(9);
    if (Campo(u"CONTRIBUINTE_ICMS"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o campo Contribuinte ICMS!"_s);
    if (Campo(u"REGIME_APURACAO_ICMS"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o Regime de Apuração do ICMS!"_s);
    if (Campo(u"STATUS_SISTEMAS"_s)->AsInteger() == 2)
        InativarMensalidadesRevenda();
    if (VerificaMensalidade() && FValidaMensalidade
        && !TPN_Mensagem::Confirmacao(
            u"Nenhuma mensalidade/implantação está ativa! deseja realmente gravar o cliente como ativo?"_s))
        throw TExceptionValidacao(u"Operação cancelada!"_s);
    VerificaTipoFaturaNovo();
    VerificaMensalidadeNova();
    if (Campo(u"COMISSAO_VENDEDOR"_s)->AsFloat() < 0)
        throw TExceptionValidacao(u"Comissão do vendedor não pode ser negativa!"_s);
    if (Campo(u"PEDIDO_DESCONTO"_s)->AsFloat() < 0)
        throw TExceptionValidacao(u"Desconto no pedido não pode ser negativo!"_s);
    VerificarTipoVersao();
    VerificarCodigoDigitado();
    VerificarContaFatura();
}

void TCad_Cliente::VerificarEmails()
{
    const Variant modelo55 = FDefTabela.DataBase->GetLookup(Variant(u"S"_s), u"DOC_FISCAL_NFE_MODELO55"_s,
        u"PARAMETROS"_s, u"count(*)"_s, {}, FTransaction, false);
    if (modelo55.AsInteger() == 0)
        return;
    for (const char *campo : { "E_MAIL", "E_MAIL_ALTERNATIVO" }) {
        TField *email = Campo(QString::fromLatin1(campo));
        if (Preenchido(*email) && !T_EMail::ValidarEmail(email->AsString())) {
            TPN_DataBase::FocarCampo(*email);
            throw TExceptionValidacao(u"O E-Mail digitado é inválido!"_s);
        }
    }
}

// An inactive customer's resale fees may be inactivated with it; they are written with the
// customer's SendToDB.
void TCad_Cliente::InativarMensalidadesRevenda()
{
    const Variant revendas = FDefTabela.DataBase->GetLookup(Campo(u"ID"_s)->AsVariant(), u"FK_CADASTRO"_s,
        u"CADASTRO_MENSALIDADE"_s, u"count(*)"_s, u"TIPO_CLIENTE = 1 and STATUS = 0"_s, FTransaction, false);
    if (revendas.AsInteger() < 1
        || !TPN_Mensagem::Confirmacao(
            u"Mensalidade do tipo Mensalista - Faturado por uma revenda, deseja inativar?"_s))
        return;
    for (TBaseSistema *mensalidade : TMensalidadesClienteSink::Procurar(*this).Todas) {
        TDataSet &linhas = *mensalidade->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            if (Inteiro(linhas, "TIPO_CLIENTE") != kTipoRevenda)
                continue;
            mensalidade->Editar();
            mensalidade->Campo(u"STATUS"_s)->SetAsInteger(kStatusInativo);
            mensalidade->Gravar();
        }
    }
}

bool TCad_Cliente::VerificaMensalidade()
{
    if (Campo(u"STATUS_SISTEMAS"_s)->AsInteger() != 1)
        return false;
    if (parent()) {
        const QLatin1String dono(parent()->metaObject()->className());
        if (dono == QLatin1String("TfCad_ClienteSuporte")
            || dono == QLatin1String("TfCad_ClienteDadosTecnicos"))
            return false;
    }
    for (TBaseSistema *mensalidade : TMensalidadesClienteSink::Procurar(*this).Todas)
        if (mensalidade->DtSet()->Locate(u"STATUS"_s, Variant(kStatusAtivo)))
            return false;
    return true;
}

void TCad_Cliente::VerificaTipoFaturaNovo()
{
    TBaseSistema *indeterminado = TMensalidadesClienteSink::Procurar(*this).Indeterminado;
    if (!indeterminado)
        return;
    TSegundoCursor cursor(*indeterminado->DtSet(), u"(STATUS = 0)"_s);
    TDataSet &linhas = cursor.Linhas();
    int primeiroTipo = -1;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int tipo = Inteiro(linhas, "TIPO_CLIENTE");
        if (!FaturaNova(tipo))
            continue;
        // Rows not yet sent share ID 0: the first row is told apart by being the first.
        if (primeiroTipo < 0)
            primeiroTipo = tipo;
        else if (tipo != primeiroTipo)
            throw TExceptionValidacao(u"Somente pode existir um tipo de Fatura Novo para cada cliente!"_s);
    }
}

void TCad_Cliente::VerificaMensalidadeNova()
{
    TBaseSistema *indeterminado = TMensalidadesClienteSink::Procurar(*this).Indeterminado;
    if (Campo(u"STATUS_SISTEMAS"_s)->AsInteger() != 1 || !indeterminado)
        return;
    TSegundoCursor todas(*indeterminado->DtSet());
    TDataSet &f = todas.Linhas();
    int governante = -1;
    for (f.First(); !f.Eof() && governante < 0; f.Next())
        if (FaturaNova(Inteiro(f, "TIPO_CLIENTE")))
            governante = Inteiro(f, "TIPO_CLIENTE");
    if (governante < 0)
        return;
    bool regraTipo = false, regraVencimento = false, regraCentral = false, regraGrupo = false,
         regraMatriz = false;
    const TField *grupo = Campo(u"FK_CADASTRO_GRUPO"_s);
    TSegundoCursor ativas(*indeterminado->DtSet(), u"(STATUS = 0)"_s);
    TDataSet &r = ativas.Linhas();
    for (r.First(); !r.Eof(); r.Next()) {
        regraTipo = regraTipo || Inteiro(r, "TIPO_CLIENTE") != governante;
        if (governante == kFaturaCentralGrupo) {
            if (grupo->IsNull() || grupo->AsInteger() == 0)
                regraGrupo = true;
            else if (SemMatriz(grupo->AsVariant()))
                regraMatriz = true;
        }
        for (f.First(); !f.Eof(); f.Next()) {
            regraVencimento = regraVencimento
                || !(Valor(f, "MENSALIDADE_DIA_VENCTO") == Valor(r, "MENSALIDADE_DIA_VENCTO"));
            if (governante == kFaturaCentral)
                regraCentral
                    = regraCentral || !(Valor(f, "FK_EMPRESA_CENTRAL") == Valor(r, "FK_EMPRESA_CENTRAL"));
        }
    }
    if (!(regraTipo || regraVencimento || regraCentral || regraGrupo || regraMatriz))
        return;
    const QStringList &textos = TextosTipoMensalidade();
    QString mensagem = u"Caso uma mensalidade possua um dos tipos: \r - "_s + textos[kFaturaCentral] + u"\r"_s
        + u" - "_s + textos[kFaturaCentralGrupo] + u"\r"_s + u" - "_s + textos[kFaturaIndividual] + u"\r"_s
        + u"Todas as mensalidades devem: "_s;
    const QList<QPair<bool, QString>> regras = { { regraTipo, u" - Possuir o mesmo tipo!"_s },
        { regraVencimento, u" - Possuir o mesmo dia de vencimento!"_s },
        { regraCentral, u" - Possuir a mesma empresa central!"_s },
        { regraGrupo, u" - Possuir um grupo de empresa!"_s },
        { regraMatriz, u" - Possuir uma empresa matriz configurada no grupo!"_s } };
    for (const auto &[quebrada, linha] : regras)
        if (quebrada)
            mensagem += u"\r"_s + linha;
    throw TExceptionValidacao(mensagem);
}

bool TCad_Cliente::SemMatriz(const Variant &pGrupo)
{
    const Variant matriz = FDefTabela.DataBase->GetLookup(
        pGrupo, u"FK_GRUPO"_s, u"CADASTRO_GRUPO_MATRIZ"_s, u"FK_CADASTRO_MATRIZ"_s, {}, FTransaction, false);
    return matriz.IsNullOrEmpty() || matriz.AsInteger() == 0;
}

TCad_ClienteSistema *TCad_Cliente::Sistemas() const
{
    return findChild<TCad_ClienteSistema *>(QString(), Qt::FindDirectChildrenOnly);
}

// A specific system is a specific row whose system is no e-commerce system (or is unknown).
void TCad_Cliente::VerificarTipoVersao()
{
    TCad_ClienteSistema *sistemas = Sistemas();
    if (!sistemas)
        return;
    TSegundoCursor especificos(*sistemas->DtSet(), u"(TIPO = 1)"_s);
    TDataSet &linhas = especificos.Linhas();
    bool temEspecifico = false;
    for (linhas.First(); !linhas.Eof() && !temEspecifico; linhas.Next()) {
        const Variant tipo = FDefTabela.DataBase->GetLookup(
            Valor(linhas, "FK_SISTEMA"), u"ID"_s, u"SISTEMA"_s, u"TIPO"_s, {}, FTransaction, false);
        temEspecifico = tipo.IsNullOrEmpty() || tipo.AsInteger() != 2;
    }
    const int tipoSistema = Campo(u"TIPO_SISTEMA"_s)->AsInteger();
    if (tipoSistema == 0 && temEspecifico)
        throw TExceptionValidacao(
            u"O Sistema não pode ser especifico se a versão do sistema for Genérica!"_s);
    if (tipoSistema == 1 && !temEspecifico)
        throw TExceptionValidacao(
            u"A Versão não pode ser cadastrada como especifica, se não houver sistemas especificos!"_s);
}

void TCad_Cliente::VerificarCodigoDigitado()
{
    const TField *id = Campo(u"ID"_s);
    if (FDtSet->State() != dsInsert || id->IsNull() || id->AsInteger() == 0)
        return;
    if (!FDefTabela.DataBase
             ->GetLookup(id->AsVariant(), u"ID"_s, u"CADASTRO"_s, u"ID"_s, {}, FTransaction, false)
             .IsNullOrEmpty())
        throw TExceptionValidacao(u"O codigo digitado do cliente já existe cadastrado na base!"_s);
}

bool TCad_Cliente::ExisteAtivo(const QString &pTabela, const QString &pChave, const Variant &pValor)
{
    return FDefTabela.DataBase
               ->GetLookup(pValor, pChave, pTabela, u"count(*)"_s, u"STATUS = 0"_s, FTransaction, false)
               .AsInteger()
        > 0;
}

void TCad_Cliente::VerificarContaFatura()
{
    const TField *conta = Campo(u"FK_CONTA_CORRENTE"_s);
    switch (Campo(u"MODO_GERACAO_FATURA"_s)->AsInteger()) {
    case 0:
        if (!conta->IsNull()
            && !ExisteAtivo(u"CONTA_CORRENTE_BOLETO"_s, u"FK_CONTA_CORRENTE"_s, conta->AsVariant()))
            throw TExceptionValidacao(
                u"Para Geração de Mensalidade por BOLETO é Necessário Selecionar a Conta Corrente Válida!"_s);
        return;
    case 1:
        if (conta->IsNull())
            throw TExceptionValidacao(
                u"Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta Corrente!"_s);
        if (!ExisteAtivo(u"SYS_CONFIG_PIX"_s, u"FK_CONTA_CORRENTE"_s, conta->AsVariant()))
            throw TExceptionValidacao(
                u"Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta Corrente Válida!"_s);
        return;
    default:
        return;
    }
}

// ---- writing ----------------------------------------------------------------------------------

void TCad_Cliente::SendToDB()
{
    const TField *id = Campo(u"ID"_s);
    const bool novo = id->IsNull() || id->AsInteger() == 0;
    EnviarComReativacao();
    if (!novo)
        return;
    const Variant funcionario
        = FDefTabela.DataBase->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID), u"ID"_s,
            u"SYS_USUARIO"_s, u"coalesce(FK_FUNCIONARIO, 0)"_s, {}, nullptr, false);
    const Variant gruposDoVendedor = FDefTabela.DataBase->GetLookup(Variant(funcionario.AsInteger()),
        u"FK_CADASTRO"_s, u"CADASTRO_GRUPO_VENDA_ITEM"_s, u"count(*)"_s, u"TIPO = 1"_s, nullptr, false);
    if (gruposDoVendedor.AsInteger() > 0
        && GSysCfg().Geral.Venda().VisualizacaoVendVenda
            == TVisualizacaoVendVenda::TVisuVen_ClientesGrupoVenda)
        AbrirGruposVenda(Campo(u"ID"_s)->AsInteger());
}

// Switching the systems on brings back the cancelled instalments of the customer's fees inside
// this save, after the record sets' copies are taken: a failed save rolls the instalments back
// with the customer, puts the fee rows back and drops the fee details the reactivation added.
void TCad_Cliente::EnviarComReativacao()
{
    const TNotifyEvent anterior = OnBeforeSendDB();
    SetOnBeforeSendDB([this, anterior](TBaseSistema *Sender) {
        if (anterior)
            anterior(Sender);
        if (SistemasReativados())
            TMensalidadesClienteSink::Reativar(*this);
    });
    const auto repor = qScopeGuard([this, anterior] { SetOnBeforeSendDB(anterior); });
    const QObjectList detalhesAntes = children();
    try {
        TCad_Cadastro::SendToDB();
    } catch (...) {
        for (QObject *detalhe : children())
            if (!detalhesAntes.contains(detalhe) && qobject_cast<TBaseSistema *>(detalhe))
                delete detalhe;
        throw;
    }
}

// Active now, and not so in the database before this save.
bool TCad_Cliente::SistemasReativados()
{
    const TField *id = Campo(u"ID"_s);
    if (id->IsNull() || id->AsInteger() == 0 || Campo(u"STATUS_SISTEMAS"_s)->AsInteger() != 1)
        return false;
    const Variant gravado = FDefTabela.DataBase->GetLookup(
        id->AsVariant(), u"ID"_s, u"CADASTRO"_s, u"STATUS_SISTEMAS"_s, {}, FTransaction, false);
    return gravado.IsNullOrEmpty() || gravado.AsInteger() != 1;
}

void TCad_Cliente::AbrirGruposVenda(int pClienteID)
{
    TfSel_GrupoVenda dialogo(qobject_cast<QWidget *>(parent()));
    dialogo.FClienteID = pClienteID;
    dialogo.ShowModal();
}
