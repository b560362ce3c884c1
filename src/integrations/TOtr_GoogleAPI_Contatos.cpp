// The Google client's contacts: the synchronisation into EMAIL_GOOGLE_MASTER /
// EMAIL_GOOGLE_DETALHE, the removal of a user's link, and the telephone pick's source.

#include "integrations/TOtr_GoogleAPI.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_Progress.h"
#include "config/TPN_DADOS.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/TfOtr_GoogleContactsLogin.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

using TJson = nlohmann::json;

constexpr int kTipoTelefone = 1;
constexpr int kTamanhoTexto = 250;

struct TContatoGoogle {
    QString Nome;
    QStringList Telefones;
};

QString Texto(const TJson &pObjeto, const char *pCampo)
{
    return pObjeto.is_object() && pObjeto.contains(pCampo) && pObjeto[pCampo].is_string()
        ? QString::fromStdString(pObjeto[pCampo].get<std::string>())
        : QString();
}

TContatoGoogle LerContato(const TJson &pPessoa)
{
    TContatoGoogle contato;
    if (pPessoa.contains("names") && pPessoa["names"].is_array() && !pPessoa["names"].empty())
        contato.Nome = Texto(pPessoa["names"][0], "displayName");
    if (pPessoa.contains("phoneNumbers") && pPessoa["phoneNumbers"].is_array())
        for (const TJson &fone : pPessoa["phoneNumbers"]) {
            const QString numero = Texto(fone, "value").trimmed();
            if (!numero.isEmpty())
                contato.Telefones << numero.left(kTamanhoTexto);
        }
    return contato;
}

QString EnderecoPagina(const QString &pToken)
{
    QString endereco = TInstallSettings::Get(QStringLiteral("GOOGLE_PEOPLE_URL"),
                           QStringLiteral("https://people.googleapis.com/v1"))
        + QStringLiteral("/people/me/connections?personFields=names,phoneNumbers&pageSize=")
        + TInstallSettings::Get(QStringLiteral("GOOGLE_PAGINA_CONTATOS"), QStringLiteral("1000"));
    if (!pToken.isEmpty())
        endereco += QStringLiteral("&pageToken=") + QString::fromLatin1(QUrl::toPercentEncoding(pToken));
    return endereco;
}

// A block of keys of the generator taken at once: the last key is the generator's new value.
int ReservarChaves(TAbsTransaction &pTransacao, const QString &pGerador, int pQuantidade)
{
    const std::unique_ptr<TAbsSQL> sql(pTransacao.GetNewAbsSQL());
    sql->SQL().SetText(
        QStringLiteral("SELECT GEN_ID(%1, %2) AS ULTIMO FROM RDB$DATABASE").arg(pGerador).arg(pQuantidade));
    sql->ExecQuery();
    const int ultimo = sql->FieldByName(QStringLiteral("ULTIMO")).AsInteger();
    sql->Close();
    return ultimo - pQuantidade + 1;
}

void ExcluirContatos(TAbsTransaction &pTransacao, int pUsuario)
{
    const std::unique_ptr<TAbsSQL> sql(pTransacao.GetNewAbsSQL());
    // The telephones go with their contact (ON DELETE CASCADE).
    sql->SQL().SetText(QStringLiteral("DELETE FROM EMAIL_GOOGLE_MASTER WHERE FK_SYS_USUARIO = :USUARIO"));
    sql->ParamByName(QStringLiteral("USUARIO")).SetAsInteger(pUsuario);
    sql->ExecQuery();
    sql->Close();
}

void GravarContatos(TAbsTransaction &pTransacao, int pUsuario, const QList<TContatoGoogle> &pContatos)
{
    int telefones = 0;
    for (const TContatoGoogle &contato : pContatos)
        telefones += int(contato.Telefones.size());
    int idContato
        = ReservarChaves(pTransacao, QStringLiteral("GEN_EMAIL_GOOGLE_MASTER"), int(pContatos.size()));
    int idTelefone
        = telefones ? ReservarChaves(pTransacao, QStringLiteral("GEN_EMAIL_GOOGLE_DETALHE"), telefones) : 0;
    const std::unique_ptr<TAbsSQL> mestre(pTransacao.GetNewAbsSQL());
    mestre->SQL().SetText(
        QStringLiteral("INSERT INTO EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME, DATA_HORA) "
                       "VALUES (:ID, :USUARIO, :NOME, :DATA_HORA)"));
    const std::unique_ptr<TAbsSQL> detalhe(pTransacao.GetNewAbsSQL());
    detalhe->SQL().SetText(
        QStringLiteral("INSERT INTO EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, "
                       "DADO) VALUES (:ID, :MESTRE, :TIPO, :DADO)"));
    const TDateTime agora = Rtl::Now();
    for (const TContatoGoogle &contato : pContatos) {
        mestre->ParamByName(QStringLiteral("ID")).SetAsInteger(idContato);
        mestre->ParamByName(QStringLiteral("USUARIO")).SetAsInteger(pUsuario);
        mestre->ParamByName(QStringLiteral("NOME")).SetAsString(contato.Nome.left(kTamanhoTexto));
        mestre->ParamByName(QStringLiteral("DATA_HORA")).SetAsDateTime(agora);
        mestre->ExecSQL();
        for (const QString &telefone : contato.Telefones) {
            detalhe->ParamByName(QStringLiteral("ID")).SetAsInteger(idTelefone++);
            detalhe->ParamByName(QStringLiteral("MESTRE")).SetAsInteger(idContato);
            detalhe->ParamByName(QStringLiteral("TIPO")).SetAsInteger(kTipoTelefone);
            detalhe->ParamByName(QStringLiteral("DADO")).SetAsString(telefone);
            detalhe->ExecSQL();
        }
        ++idContato;
    }
    mestre->Close();
    detalhe->Close();
}

template <typename TTrabalho> void EmTransacao(TTrabalho &&pTrabalho)
{
    const std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    try {
        pTrabalho(*transacao);
        transacao->Commit();
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

} // namespace

bool TOtr_GoogleAPI::SincronizarContatos()
{
    FErro.clear();
    try {
        const auto progresso
            = AbrirProgresso(QStringLiteral("Sincronizando os contatos do Google..."), false);
        // Every page is read before anything is written: a failed page keeps the earlier contacts.
        QList<TContatoGoogle> contatos;
        QString pagina;
        do {
            const THttpResposta resposta = Chamar("GET", EnderecoPagina(pagina));
            if (resposta.Status != 200)
                throw TExceptionValidacao(
                    QStringLiteral("Não foi possível ler os contatos do Google (HTTP %1).")
                        .arg(resposta.Status));
            const TJson json = TJson::parse(resposta.Corpo.toStdString(), nullptr, false);
            if (!json.is_object())
                throw TExceptionValidacao(QStringLiteral("Resposta inválida do Google ao ler os contatos."));
            if (json.contains("connections") && json["connections"].is_array())
                for (const TJson &pessoa : json["connections"])
                    contatos << LerContato(pessoa);
            pagina = Texto(json, "nextPageToken");
            if (progresso)
                progresso->SetMensagem(
                    QStringLiteral("Sincronizando os contatos do Google... %1 lidos").arg(contatos.size()));
        } while (!pagina.isEmpty());
        EmTransacao([&](TAbsTransaction &pTransacao) {
            ExcluirContatos(pTransacao, FUsuario);
            GravarContatos(pTransacao, FUsuario, contatos);
        });
        return true;
    } catch (const std::exception &erro) {
        return Falhou(erro);
    }
}

void TOtr_GoogleAPI::ExcluirVinculo()
{
    EmTransacao([&](TAbsTransaction &pTransacao) {
        ExcluirContatos(pTransacao, FUsuario);
        TPN_DADOS::Excluir(UUIDTokens(), FUsuario, &pTransacao);
    });
}

void TOtr_GoogleAPI::InstalarFonteContatos()
{
    TFonteContatos fonte;
    fonte.Sincronizar = [](int pUsuario) {
        TOtr_GoogleAPI &google = getInstance();
        if (google.UsuarioVinculado(pUsuario)) {
            if (!google.Autenticar(pUsuario))
                return false;
        } else if (TfOtr_GoogleContactsLogin(nullptr, pUsuario).ShowModal() != mrOk) {
            return false;
        }
        google.ExibirProgress = true;
        // The earlier contacts stay, so the pick goes on after telling why they are not fresh.
        if (!google.SincronizarContatos())
            TPN_Mensagem::Aviso(google.Erro());
        return true;
    };
    fonte.Escolher = [](const TConsultaContatos &pConsulta) {
        TConsultaGenerica consulta;
        consulta.vDefinicao.FormCaption = pConsulta.Caption;
        consulta.vDefinicao.SQLSelect = pConsulta.SQLSelect;
        consulta.vDefinicao.SQLFiltro = pConsulta.SQLFiltro;
        consulta.vDefinicao.SQLOrdem = pConsulta.SQLOrdem;
        consulta.vDefinicao.FieldResult = pConsulta.FieldResult;
        consulta.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 260);
        consulta.AddColuna(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), 260);
        consulta.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"),
            TFiltroTipo::TpFltr_Texto);
        consulta.AddFiltro(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), QStringLiteral("DADO"),
            TFiltroTipo::TpFltr_Texto);
        const Variant escolhido = TExecutorConsulta::Executar(consulta);
        return escolhido.IsNullOrEmpty() ? QString() : escolhido.AsString();
    };
    T_LinkPhoneLabel::InstalarFonteContatos(std::move(fonte));
}
