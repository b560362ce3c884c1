#include "integrations/TCad_Email.h"

#include "config/TCfg_ParametroCodigos.h"
#include "data/TAbsDtSet.h"
#include "integrations/T_EMail.h"

using namespace Qt::StringLiterals;

namespace {

const QList<TColunaCodificada> &Codigos()
{
    static const QList<TColunaCodificada> codigos {
        { u"PRIORIDADE"_s, TColunaCodificada::Lista, TextosPrioridadeEmail() },
        { u"FORMATO"_s, TColunaCodificada::Lista, TextosFormatoEmail() },
        { u"TIPO_AUTENTICACAO"_s, TColunaCodificada::Lista, TextosAutenticacaoEmail() },
    };
    return codigos;
}

void LigarSenha(TField &pSenha)
{
    pSenha.OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : T_EMail::DecifrarSenha(Sender->AsString());
    };
    pSenha.OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.isEmpty())
            Sender->Clear();
        else
            Sender->SetAsString(T_EMail::CifrarSenha(Text));
    };
}

} // namespace

const QStringList &TextosPrioridadeEmail()
{
    static const QStringList textos { u"Urgente"_s, u"Alta"_s, u"Normal"_s, u"Média"_s, u"Baixa"_s };
    return textos;
}

const QStringList &TextosFormatoEmail()
{
    static const QStringList textos { u"Texto"_s, u"HTML"_s, u"Texto/HTML"_s };
    return textos;
}

const QStringList &TextosAutenticacaoEmail()
{
    static const QStringList textos { u"Nenhuma"_s, u"Padrão"_s, u"SASL"_s, u"TLS"_s, u"OAuth 2.0"_s };
    return textos;
}

void TCad_Email::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"EMAIL"_s;
    FDefTabela.Generator = u"GEN_EMAIL"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select em.* from EMAIL em where em.ID = :ID"_s;
}

// A new account is sent as plain text with normal priority, without login. Its port starts
// empty: 0 is no port, and the connection test asks for one.
void TCad_Email::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() != DtSetSt_Browsing)
            return;
        Campo(u"PRIORIDADE"_s)->SetAsInteger(2);
        Campo(u"FORMATO"_s)->SetAsInteger(0);
        Campo(u"TIPO_AUTENTICACAO"_s)->SetAsInteger(0);
        Campo(u"COM_AUTENTICACAO"_s)->SetAsString(u"N"_s);
        Campo(u"COPIA_EMPRESA"_s)->SetAsString(u"N"_s);
        Campo(u"PORTA"_s)->Clear();
    };
    for (const TColunaCodificada &codigo : Codigos())
        codigo.Ligar(*Campo(codigo.Coluna));
    LigarSenha(*Campo(u"SENHA"_s));
}
