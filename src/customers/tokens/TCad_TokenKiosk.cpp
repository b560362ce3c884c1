#include "customers/tokens/TCad_TokenKiosk.h"

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "customers/TLegendaCodigo.h"
#include "customers/tokens/TFonteToken.h"
#include "customers/tokens/TOtr_GeraToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/EFbError.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSaltPadrao = u"N7x#Kq2@Lm9!"_s;
const QString kJaExisteToken = u"Ja existe um token para este cliente!"_s;
constexpr int kTamanhoSalt = 12;
// A clash of codes drawn at the same moment is rare; a few new draws settle it.

bool SaltValido(const QString &pSalt)
{
    if (pSalt.size() != kTamanhoSalt)
        return false;
    for (const QChar caractere : pSalt)
        if (caractere.unicode() < 0x21 || caractere.unicode() > 0x7E)
            return false;
    return true;
}

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

} // namespace

const QStringList &TCad_TokenKiosk::TextosTipo()
{
    static const QStringList textos { u"Firebird"_s, u"MySQL"_s };
    return textos;
}

QString TCad_TokenKiosk::SaltKiosk()
{
    const QString salt = TInstallSettings::Get(u"KIOSK_SALT"_s, kSaltPadrao);
    return SaltValido(salt) ? salt : kSaltPadrao;
}

void TCad_TokenKiosk::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_TOKEN_KIOSK"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_TOKEN_KIOSK"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select
        = u"select TOK.*, CAD.FANTASIA LKP_CADASTRO, RPC.DESCRICAO LKP_REPLICADOR_CENTRAL,\n"
          "  USU.NOME LKP_USUARIO\n"
          "from CADASTRO_TOKEN_KIOSK TOK\n"
          "inner join CADASTRO CAD on CAD.ID = TOK.FK_CADASTRO\n"
          "left join REPLICADOR_CENTRAL RPC on RPC.ID = TOK.FK_REPLICADOR_CENTRAL\n"
          "left join SYS_USUARIO USU on USU.ID = TOK.FK_USUARIO\n"
          "where TOK.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s, ftString,
        80, u"STATUS_SISTEMAS = 1 and CHK_CLIENTE = 'S' and CHK_SISTEMAS = 'S'"_s, false,
        TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"REPLICADOR_CENTRAL"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_REPLICADOR_CENTRAL"_s,
        u"LKP_REPLICADOR_CENTRAL"_s, ftString, 100, {}, false, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_TokenKiosk::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &tipo = *Campo(u"TIPO"_s);
    tipo.OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    tipo.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    for (const QString &campo : { u"SALT"_s, u"TOKEN"_s })
        Campo(campo)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
}

void TCad_TokenKiosk::SetupFieldEvents(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const TField &token = *Campo(u"TOKEN"_s);
    const TField &salt = *Campo(u"SALT"_s);
    if (token.IsNull() || token.AsString().isEmpty() || salt.IsNull() || salt.AsString().isEmpty())
        return;
    Campo(u"MD5"_s)->SetAsString(
        Rtl::FromAnsi(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(token.AsString() + salt.AsString()))));
}

void TCad_TokenKiosk::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TextosTipo(), *Sender);
}

// An empty text clears the type; any other stores its caption's position, -1 for no caption.
void TCad_TokenKiosk::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty())
        Sender->Clear();
    else
        Sender->SetAsInteger(int(TextosTipo().indexOf(pText)));
}

// The salt comes last, so the digest is computed once, with both parts in place.
void TCad_TokenKiosk::DataSetNewRecord(TDataSet *)
{
    Campo(u"TOKEN"_s)->SetAsString(TFonteToken::Novo());
    Campo(u"TIPO"_s)->SetAsInteger(TpFirebird);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA_CADASTRO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    Campo(u"SALT"_s)->SetAsString(SaltKiosk());
}

bool TCad_TokenKiosk::ValidandoLinha() const
{
    return FDtSet->Status() == DtSetSt_Browsing
        && TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) != RegSt_Deleting;
}

void TCad_TokenKiosk::DataSetBeforePost(TDataSet *)
{
    if (!ValidandoLinha())
        return;
    if (Vazio(*Campo(u"FK_CADASTRO"_s)))
        throw TExceptionValidacao(u"É necessário preencher o cliente!"_s);
    if (Vazio(*Campo(u"CNPJ_AUTORIZADO"_s)))
        throw TExceptionValidacao(u"É necessário selecionar o CNPJ!"_s);
    const TField &tipo = *Campo(u"TIPO"_s);
    if (!tipo.IsNull() && tipo.AsInteger() == TpMySQL) {
        if (Vazio(*Campo(u"MYSQL_IP"_s)))
            throw TExceptionValidacao(u"É necessário preencher o campo MySQL IP!"_s);
        if (Vazio(*Campo(u"MYSQL_ALIAS"_s)))
            throw TExceptionValidacao(u"É necessário preencher o campo MySQL Alias!"_s);
    } else if (!tipo.IsNull() && tipo.AsInteger() == TpFirebird && Vazio(*Campo(u"FK_REPLICADOR_CENTRAL"_s)))
        throw TExceptionValidacao(u"É necessário preencher o campo Replicador Central!"_s);
    if (Vazio(*Campo(u"TOKEN"_s)))
        throw TExceptionValidacao(u"É necessário definir um token!"_s);
    ValidarUnicoPorCnpj();
}

// Committed rows only; the CNPJ is bound as the lookup's key, the two numbers are this row's.
void TCad_TokenKiosk::ValidarUnicoPorCnpj()
{
    const TField &id = *Campo(u"ID"_s);
    const QString condicao
        = u"FK_CADASTRO = %1 and ID <> %2"_s.arg(QString::number(Campo(u"FK_CADASTRO"_s)->AsInteger()),
            QString::number(id.IsNull() ? 0 : id.AsInteger()));
    const Variant outro = TBaseDadosPadrao::BD()->GetLookup(Variant(Campo(u"CNPJ_AUTORIZADO"_s)->AsString()),
        u"CNPJ_AUTORIZADO"_s, u"CADASTRO_TOKEN_KIOSK"_s, u"ID"_s, condicao, nullptr, false);
    if (!outro.IsNullOrEmpty())
        throw TExceptionValidacao(kJaExisteToken);
}

// Two saves for one customer and CNPJ at once both pass the check before post, which sees
// committed rows only; the unique index keeps the second out, and its user is told the rule.
void TCad_TokenKiosk::SendToDB()
{
    try {
        TOtr_GeraToken::GravarComTokenUnico(
            *this, u"CADASTRO_TOKEN_KIOSK"_s, [this] { TBaseSistema::SendToDB(); });
    } catch (const EFbError &E) {
        if (E.IsUniqueViolation(u"UX_TOKEN_KIOSK_CLIENTE_CNPJ"_s))
            throw TExceptionValidacao(kJaExisteToken);
        throw;
    }
}

// ---- query ------------------------------------------------------------------------------------

QString TCns_TokenKiosk::RetornaSQL()
{
    QString sql = u"select TOK.*, CAD.FANTASIA LKP_CADASTRO\n"
                  "from CADASTRO_TOKEN_KIOSK TOK\n"
                  "inner join CADASTRO CAD on CAD.ID = TOK.FK_CADASTRO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ID"_s;
}

QString TCns_TokenKiosk::RetornaFiltro()
{
    QString filtro;
    const std::pair<const char *, int> numeros[] = {
        { "TOK.ID", ID },
        { "TOK.FK_CADASTRO", Cliente },
        { "TOK.FK_REPLICADOR_CENTRAL", ID_Replicador_Central },
    };
    for (const auto &[campo, valor] : numeros)
        if (valor != 0)
            TPN_DataBase::FiltraNro(filtro, QString::fromLatin1(campo), valor, TNumericoFiltro::Igual, true);
    // The code is compared exactly: a "%" typed into the filter is no wildcard, and a text
    // longer than the column finds nothing rather than failing on the server.
    if (Token.size() > TFonteToken::kTamanhoColuna)
        TPN_DataBase::Filtro(filtro, u"1 = 0"_s, true);
    else if (!Token.isEmpty())
        TPN_DataBase::Filtro(filtro, u"TOK.TOKEN = :TOKEN"_s, true);
    if (Grupo != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.FK_CADASTRO_GRUPO"_s, Grupo, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_TokenKiosk::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(u"TOKEN"_s))
        pQuery.ParamByName(u"TOKEN"_s).SetAsString(Token);
}

void TCns_TokenKiosk::LimpaFiltro()
{
    ID = 0;
    Cliente = 0;
    ID_Replicador_Central = 0;
    Grupo = 0;
    Token.clear();
}

void TCns_TokenKiosk::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    FQuery->FieldByName(u"TIPO"_s).OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
}

void TCns_TokenKiosk::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TCad_TokenKiosk::TextosTipo(), *Sender);
}
