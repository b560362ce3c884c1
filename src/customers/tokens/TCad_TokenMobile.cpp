#include "customers/tokens/TCad_TokenMobile.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "customers/TLegendaCodigo.h"
#include "customers/tokens/TFonteToken.h"
#include "customers/tokens/TOtr_GeraToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kCondicaoCliente = u"STATUS_SISTEMAS = 1 AND CHK_CLIENTE = 'S' AND CHK_SISTEMAS = 'S'"_s;

bool SimNao(const QString &pNome)
{
    return pNome == u"SERVIDOR_USA_AUT_LOCAL"_s || pNome == u"USA_CONFIG_SERVIDOR"_s;
}

} // namespace

const QStringList &TCad_TokenMobile::TextosServidor()
{
    static const QStringList textos { u"Remoto"_s, u"Local"_s, u"Somente Remoto"_s, u"Somente Local"_s };
    return textos;
}

const QStringList &TCad_TokenMobile::TextosSimNao()
{
    static const QStringList textos { u"Sim"_s, u"Não"_s };
    return textos;
}

QString TCad_TokenMobile::ServidorRemotoPadrao()
{
    return TInstallSettings::Get(u"MOBILE_SERVIDOR_REMOTO"_s, u"replicacao.norvia.com.br"_s);
}

void TCad_TokenMobile::SendToDB()
{
    TOtr_GeraToken::GravarComTokenUnico(
        *this, u"CADASTRO_TOKEN_MOBILE"_s, [this] { TBaseSistema::SendToDB(); });
}

void TCad_TokenMobile::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_TOKEN_MOBILE"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_TOKEN_MOBILE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = u"select TOK.*, CAD.FANTASIA LKP_CADASTRO, USU.NOME LKP_USUARIO\n"
                            "from CADASTRO_TOKEN_MOBILE TOK\n"
                            "inner join CADASTRO CAD on CAD.ID = TOK.FK_CADASTRO\n"
                            "inner join SYS_USUARIO USU on USU.ID = TOK.FK_USUARIO\n"
                            "where TOK.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s, ftString,
        80, kCondicaoCliente, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_TokenMobile::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    for (const QString &nome :
        { u"SERVIDOR_PREFERENCIAL"_s, u"SERVIDOR_USA_AUT_LOCAL"_s, u"USA_CONFIG_SERVIDOR"_s }) {
        TField &campo = *Campo(nome);
        campo.OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            CampoGetTexto(Sender, pText, pDisplay);
        };
        campo.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    }
}

void TCad_TokenMobile::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    if (!SimNao(Sender->FieldName().toUpper())) {
        pText = LegendaCodigo(TextosServidor(), *Sender);
        return;
    }
    const QString valor = Sender->IsNull() ? QString() : Sender->AsString();
    pText = valor == u"S"_s ? TextosSimNao()[0] : valor == u"N"_s ? TextosSimNao()[1] : QString();
}

// The choices offer only their captions; any other text changes nothing.
void TCad_TokenMobile::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (SimNao(Sender->FieldName().toUpper())) {
        if (const qsizetype posicao = TextosSimNao().indexOf(pText); posicao >= 0)
            Sender->SetAsString(posicao == 0 ? u"S"_s : u"N"_s);
    } else if (const qsizetype posicao = TextosServidor().indexOf(pText); posicao >= 0)
        Sender->SetAsInteger(int(posicao));
}

void TCad_TokenMobile::DataSetNewRecord(TDataSet *)
{
    Campo(u"TOKEN"_s)->SetAsString(TFonteToken::Novo());
    Campo(u"SERVIDOR_PREFERENCIAL"_s)->SetAsInteger(SrvLocal);
    Campo(u"SERVIDOR_IP"_s)->SetAsString(ServidorRemotoPadrao());
    Campo(u"SERVIDOR_PORTA"_s)->SetAsInteger(kPortaPadrao);
    Campo(u"SERVIDOR_USA_AUT_LOCAL"_s)->SetAsString(u"N"_s);
    Campo(u"USA_CONFIG_SERVIDOR"_s)->SetAsString(u"N"_s);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA_CADASTRO"_s)->SetAsDateTime(FDefTabela.DataBase->GetDateTime());
}

void TCad_TokenMobile::Exigir(const char *pCampo, const QString &pMensagem)
{
    TPN_DataBase::FieldValid(*Campo(QString::fromLatin1(pCampo)), pMensagem, true);
}

void TCad_TokenMobile::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing
        || TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting)
        return;
    Exigir("FK_CADASTRO", u"Informe o Cliente!"_s);
    Exigir("DESCRICAO", u"Informe a Descrição!"_s);
    if (Campo(u"SERVIDOR_USA_AUT_LOCAL"_s)->AsString() == u"S"_s) {
        Exigir("SERVIDOR_USER_LOCAL", u"Informe o Usuário Local!"_s);
        Exigir("SERVIDOR_PASSWORD_LOCAL", u"Informe a Senha Local!"_s);
    }
    const TField &preferido = *Campo(u"SERVIDOR_PREFERENCIAL"_s);
    const int servidor = preferido.IsNull() ? -1 : preferido.AsInteger();
    if (servidor == SrvRemoto || servidor == SrvSomenteRemoto) {
        Exigir("SERVIDOR_IP", u"Informe o IP do Servidor Remoto!"_s);
        Exigir("SERVIDOR_PORTA", u"Informe a Porta do Servidor Remoto!"_s);
    } else if (servidor == SrvLocal || servidor == SrvSomenteLocal) {
        Exigir("SERVIDOR_IPLOCAL", u"Informe o IP do Servidor Local!"_s);
        Exigir("SERVIDOR_PORTALOCAL", u"Informe a Porta do Servidor Local!"_s);
    }
}

// ---- query --------------------------------------------------------------------------------------

QString TCns_TokenMobile::Origem() const
{
    return u"select TOK.*, CAD.FANTASIA LKP_CADASTRO\n"
           "from CADASTRO_TOKEN_MOBILE TOK\n"
           "inner join CADASTRO CAD on CAD.ID = TOK.FK_CADASTRO"_s;
}

QString TCns_TokenMobile::Alias() const
{
    return u"TOK"_s;
}

QString TCns_TokenMobile::Ordem() const
{
    return u"TOK.ID"_s;
}
