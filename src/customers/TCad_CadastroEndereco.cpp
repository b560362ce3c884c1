#include "customers/TCad_CadastroEndereco.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosCEP.h"
#include "data/TPN_DataBase.h"
#include "integrations/T_CEPCorreiosApi.h"
#include "integrations/T_EMail.h"
#include "services/T_SysControlledInicializationInternetStatus.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kPreferencial = { u"Fone"_s, u"Fone Outro"_s, u"Celular"_s, u"Whatsapp"_s };

const QStringList *TextosDoCampo(const TField &pField)
{
    const QString nome = pField.FieldName().toUpper();
    if (nome == u"CELULAR_OPERADORA"_s || nome == u"FONE_OUTRO_OPERADORA"_s)
        return &TextosOperadoraCelular();
    if (nome == u"FONE_PREFERENCIAL"_s)
        return &kPreferencial;
    return nullptr;
}

// The captions of a coded field: a code without one shows nothing; a text that is no caption
// stores -1.
void TextoCodigo(const TField &pField, const QStringList &pTextos, QString &pText)
{
    pText = pField.IsNull() ? QString() : pTextos.value(pField.AsInteger());
}

void CodigoTexto(TField &pField, const QStringList &pTextos, const QString &pText)
{
    if (pText.isEmpty())
        pField.Clear();
    else
        pField.SetAsInteger(int(pTextos.indexOf(pText)));
}

bool EmBranco(const TField &pField)
{
    return pField.IsNull() || pField.AsString().trimmed().isEmpty();
}

} // namespace

const QStringList &TextosOperadoraCelular()
{
    static const QStringList textos { u"Outro"_s, u"Vivo"_s, u"Claro"_s, u"Tim"_s, u"Oi"_s, u"Nextel"_s };
    return textos;
}

// ---- construction -----------------------------------------------------------------------------

void TCad_CadastroEndereco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_ENDERECO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_ENDERECO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select
        = u"select Ed.*, Ibge.CODIGO_MUNICIPIO LKP_MUNICIPIO_CODIGO, Ibge.MUNICIPIO LKP_MUNICIPIO,\n"
          "  Pai.CODIGO LKP_PAIS_CODIGO, Pai.DESCRICAO LKP_PAIS\n"
          "from CADASTRO_ENDERECO Ed\n"
          "left join UF_MUNICIPIO_IBGE Ibge on Ibge.ID = Ed.FK_UF_MUNICIPIO_IBGE\n"
          "left join PAISES Pai on Pai.ID = Ed.FK_PAISES\n"
          "where Ed.FK_CADASTRO = :FK_CADASTRO and Ed.TIPO_ENDERECO = "_s
        + QString::number(int(vTipoEndereco));
    const auto lookup
        = [this](const QString &pTabela, const QString &pChaveTabela, const QString &pColuna,
              const QString &pChave, const QString &pResultado, TFieldType pTipo, int pTamanho) {
              FDefTabela.AddLookup(pTabela, pChaveTabela, pColuna, pChave, pResultado, pTipo, pTamanho, {},
                  false, TTipoLookup::TpLk_Generico);
          };
    lookup(u"UF_MUNICIPIO_IBGE"_s, u"ID"_s, u"MUNICIPIO"_s, u"FK_UF_MUNICIPIO_IBGE"_s, u"LKP_MUNICIPIO"_s,
        ftString, 50);
    lookup(u"PAISES"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_PAISES"_s, u"LKP_PAIS"_s, ftString, 50);
    lookup(u"UF_MUNICIPIO_IBGE"_s, u"ID"_s, u"CODIGO_MUNICIPIO"_s, u"FK_UF_MUNICIPIO_IBGE"_s,
        u"LKP_MUNICIPIO_CODIGO"_s, ftInteger, 0);
    lookup(u"PAISES"_s, u"ID"_s, u"CODIGO"_s, u"FK_PAISES"_s, u"LKP_PAIS_CODIGO"_s, ftInteger, 0);
    lookup(u"UF_MUNICIPIO_IBGE"_s, u"CODIGO_MUNICIPIO"_s, u"ID"_s, u"LKP_MUNICIPIO_CODIGO"_s,
        u"FK_UF_MUNICIPIO_IBGE"_s, ftInteger, 0);
    lookup(u"PAISES"_s, u"CODIGO"_s, u"ID"_s, u"LKP_PAIS_CODIGO"_s, u"FK_PAISES"_s, ftInteger, 0);
}

void TCad_CadastroEndereco::LigarTexto(TField &pCampo)
{
    pCampo.OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        CampoGetTexto(Sender, pText, pDisplayText);
    };
    pCampo.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_CadastroEndereco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    Campo(u"CEP"_s)->SetEditMask(u"!99999-999;0; "_s);
    for (const char *fone : { "FONE", "FONE_OUTRO", "CELULAR", "WHATSAPP" })
        Campo(QString::fromLatin1(fone))->SetEditMask(u"!(99)99999-9999;1; "_s);
    for (const char *campo :
        { "CIDADE", "PAIS", "CELULAR", "WHATSAPP", "FONE_OUTRO", "UF", "LKP_MUNICIPIO", "LKP_PAIS", "CEP" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
    for (const char *campo : { "CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA", "FONE_PREFERENCIAL" })
        LigarTexto(*Campo(QString::fromLatin1(campo)));
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FValidar = true;
}

// ---- field handlers ---------------------------------------------------------------------------

void AtribuirSemEvento(TField &pCampo, const Variant &pValor)
{
    auto evento = std::move(pCampo.OnChange);
    pCampo.OnChange = nullptr;
    try {
        pCampo.SetAsVariant(pValor);
    } catch (...) {
        pCampo.OnChange = std::move(evento);
        throw;
    }
    pCampo.OnChange = std::move(evento);
}

// The ID of the first row of pTabela meeting pCondicao, whose parameters take pValores.
Variant TCad_CadastroEndereco::Procurar(
    const QString &pTabela, const QString &pCondicao, const QList<Variant> &pValores)
{
    const std::unique_ptr<TAbsQuery> consulta(FTransaction->GetNewAbsQuery());
    Variant id = Variant::Null();
    EmTransacao(*FTransaction, [&] {
        consulta->SQL().SetText(u"select first 1 ID from "_s + pTabela + u" where "_s + pCondicao);
        consulta->SetParamBindByPosition(true);
        consulta->SetParamValues(pValores);
        consulta->Open();
        if (!consulta->IsEmpty())
            id = consulta->FieldByName(u"ID"_s).AsVariant();
        consulta->Close();
    });
    return id;
}

void TCad_CadastroEndereco::CidadeAlterada()
{
    const Variant municipio = Procurar(u"UF_MUNICIPIO_IBGE"_s, u"upper(MUNICIPIO) = upper(?) and UF = ?"_s,
        { Variant(Campo(u"CIDADE"_s)->AsString()), Variant(Campo(u"UF"_s)->AsString()) });
    if (!municipio.IsNullOrEmpty())
        Campo(u"FK_UF_MUNICIPIO_IBGE"_s)->SetAsVariant(municipio);
}

void TCad_CadastroEndereco::PaisAlterado()
{
    if (!Campo(u"FK_PAISES"_s)->IsNull())
        return;
    Campo(u"FK_PAISES"_s)
        ->SetAsVariant(Procurar(
            u"PAISES"_s, u"upper(DESCRICAO) = upper(?)"_s, { Variant(Campo(u"PAIS"_s)->AsString()) }));
}

void TCad_CadastroEndereco::UFAlterada(const QString &pUF)
{
    const Variant brasil = FDefTabela.DataBase->GetLookup(
        Variant(u"BRASIL"_s), u"DESCRICAO"_s, u"PAISES"_s, u"ID"_s, {}, FTransaction, true);
    TField *pais = Campo(u"FK_PAISES"_s);
    if (pUF != u"EX"_s) {
        pais->SetAsVariant(brasil);
        return;
    }
    if (!brasil.IsNullOrEmpty() && pais->AsString() == brasil.AsString()) {
        pais->Clear();
        TPN_DataBase::FocarCampo(*Campo(u"LKP_PAIS_CODIGO"_s));
    }
}

void TCad_CadastroEndereco::SetupFieldEvents(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    // A row keeps what the database holds while it loads: rewritten then, it would differ from
    // the stored row before any edit, and the save's check against the loaded values would
    // refuse it as changed by another user.
    if (Sender->IsNull() || FDtSet->Status() == DtSetSt_Loading)
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"CEP"_s) {
        const QString cep = TPN_String::GetNumber(Sender->AsString()).rightJustified(8, u'0');
        if (cep != Sender->AsString())
            AtribuirSemEvento(*Sender, Variant(cep));
    } else if (nome == u"CIDADE"_s)
        CidadeAlterada();
    else if (nome == u"PAIS"_s)
        PaisAlterado();
    else if (nome == u"LKP_PAIS"_s)
        Campo(u"PAIS"_s)->SetAsString(Sender->AsString());
    else if (nome == u"LKP_MUNICIPIO"_s)
        Campo(u"CIDADE"_s)->SetAsString(Sender->AsString());
    else if (nome == u"UF"_s)
        UFAlterada(Sender->AsString());
    else if (nome == u"CELULAR"_s || nome == u"FONE_OUTRO"_s || nome == u"WHATSAPP"_s) {
        const QString fone = TPN_Validacao::setFoneMask(Sender->AsString(), false);
        if (fone != Sender->AsString())
            AtribuirSemEvento(*Sender, Variant(fone));
    }
}

void TCad_CadastroEndereco::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    if (const QStringList *textos = TextosDoCampo(*Sender))
        TextoCodigo(*Sender, *textos, pText);
    else
        pText = Sender->AsString();
}

void TCad_CadastroEndereco::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (const QStringList *textos = TextosDoCampo(*Sender))
        CodigoTexto(*Sender, *textos, pText);
    else
        Sender->SetAsString(pText);
}

// ---- new row and checks -----------------------------------------------------------------------

void TCad_CadastroEndereco::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    Campo(u"TIPO_ENDERECO"_s)->SetAsInteger(int(vTipoEndereco));
    Campo(u"NUMERO"_s)->Clear();
}

// The billing address of an active customer must be complete while the house issues invoices.
bool TCad_CadastroEndereco::ExigeEnderecoCompleto()
{
    if (Campo(u"TIPO_ENDERECO"_s)->AsInteger() != int(EndTp_Fatura) || !parent()
        || QLatin1String(parent()->metaObject()->className()) != QLatin1String("TCad_Cliente"))
        return false;
    auto *dono = qobject_cast<TBaseSistema *>(parent());
    if (!dono
        || (dono->Campo(u"STATUS_SISTEMAS"_s)->AsInteger() != 1
            && dono->Campo(u"STATUS_COMERCIAL"_s)->AsInteger() != 1))
        return false;
    TSysCfgGeralFiscal &fiscal = GSysCfg().Geral.Fiscal();
    return fiscal.NotaFiscalModeloA1 || fiscal.NotaFiscalModelo55;
}

void TCad_CadastroEndereco::ExigirEnderecoCompleto()
{
    const auto exigir = [this](const char *pCampo, const QString &pMensagem) {
        TPN_DataBase::FieldValid(*Campo(QString::fromLatin1(pCampo)), pMensagem, true);
    };
    TField *cep = Campo(u"CEP"_s);
    if (TPN_String::GetNumber(cep->AsString()).size() < 8) {
        TPN_DataBase::FocarCampo(*cep);
        throw TExceptionValidacao(u"Por Favor Preencha o CEP !"_s);
    }
    exigir("CEP", u"Por Favor Preencha o CEP !"_s);
    exigir("LOGRADOURO", u"Por Favor Preencha o Endereço!"_s);
    if (Campo(u"NUMERO"_s)->IsNull()) {
        TPN_DataBase::FocarCampo(*Campo(u"NUMERO"_s));
        throw TExceptionValidacao(u"Por Favor Preencha o Numero!"_s);
    }
    exigir("BAIRRO", u"Por Favor Preencha o Bairro!"_s);
    exigir("UF", u"Por Favor Preencha o Estado!"_s);
    if (Campo(u"UF"_s)->AsString() != u"EX"_s) {
        exigir("CIDADE", u"Por Favor Preencha a Cidade!"_s);
        exigir("FK_UF_MUNICIPIO_IBGE", u"Por Favor Preencha a Cidade!"_s);
    }
    exigir("PAIS", u"Por Favor Preencha o Pais!"_s);
    exigir("FK_PAISES", u"Por Favor Preencha o Pais!"_s);
}

void TCad_CadastroEndereco::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing || !FValidar)
        return;
    TField *email = Campo(u"CONTATO_EMAIL"_s);
    if (!EmBranco(*email) && !T_EMail::ValidarEmail(email->AsString())) {
        TPN_DataBase::FocarCampo(*email);
        throw TExceptionValidacao(u"O E-Mail digitado no campo Contato E-Mail é inválido!"_s);
    }
    if (!TPN_Validacao::UFValido(Campo(u"UF"_s)->AsString()))
        throw TExceptionValidacao(u"UF do Endereço Invalido"_s);
    if (ExigeEnderecoCompleto())
        ExigirEnderecoCompleto();
    // A phone without digits is an untouched mask, also once the phone mask rewrote it.
    TField *whatsapp = Campo(u"WHATSAPP"_s);
    if (EmBranco(*whatsapp) || TPN_String::GetNumber(whatsapp->AsString()).isEmpty())
        whatsapp->SetAsVariant(Campo(u"CELULAR"_s)->AsVariant());
}

// ---- postal code ------------------------------------------------------------------------------

TEndereco TCad_CadastroEndereco::EnderecoDoCep(const QString &pCEP)
{
    TEndereco endereco;
    try {
        endereco = TBaseDadosCEP::BD()->RetornaEndereco(pCEP);
    } catch (const std::exception &) {
        if (!GetGInternetStatus())
            throw;
    }
    if (endereco.Endereco.trimmed().isEmpty() && GetGInternetStatus())
        endereco = T_CEPCorreiosApi::RetornaEndereco(pCEP);
    return endereco;
}

void TCad_CadastroEndereco::ColocaCep()
{
    const TField *cep = Campo(u"CEP"_s);
    if (cep->IsNull())
        return;
    const TEndereco endereco = EnderecoDoCep(QString(cep->AsString()).remove(u'-'));
    if (endereco.Endereco.trimmed().isEmpty())
        return;
    if (FDtSet->State() != dsInsert && FDtSet->State() != dsEdit) {
        if (FDtSet->IsEmpty())
            Incluir();
        else
            Editar();
    }
    const std::pair<const char *, QString> valores[]
        = { { "TIPO", endereco.Tipo }, { "LOGRADOURO", endereco.Endereco }, { "BAIRRO", endereco.Bairro },
              { "UF", endereco.UF }, { "PAIS", u"BRASIL"_s }, { "CIDADE", endereco.Cidade } };
    for (const auto &[campo, valor] : valores)
        if (!valor.trimmed().isEmpty())
            Campo(QString::fromLatin1(campo))->SetAsString(valor);
}

// ---- kinds ------------------------------------------------------------------------------------

void TCad_CadastroEnderecoFaturamento::CreateBefore()
{
    vTipoEndereco = EndTp_Fatura;
    TCad_CadastroEndereco::CreateBefore();
}

void TCad_CadastroEnderecoFaturamento::CreateAfter()
{
    TCad_CadastroEndereco::CreateAfter();
    for (const char *campo : { "CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA" }) {
        TField *operadora = Campo(QString::fromLatin1(campo));
        operadora->OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
            OperadoraGetTexto(Sender, pText, pDisplayText);
        };
        operadora->OnSetText
            = [this](TField *Sender, const QString &pText) { OperadoraSetTexto(Sender, pText); };
    }
}

void TCad_CadastroEnderecoFaturamento::OperadoraGetTexto(TField *Sender, QString &pText, bool)
{
    TextoCodigo(*Sender, TextosOperadoraCelular(), pText);
}

void TCad_CadastroEnderecoFaturamento::OperadoraSetTexto(TField *Sender, const QString &pText)
{
    CodigoTexto(*Sender, TextosOperadoraCelular(), pText);
}

void TCad_CadastroEnderecoCobranca::CreateBefore()
{
    vTipoEndereco = EndTp_Cobranca;
    TCad_CadastroEndereco::CreateBefore();
}
