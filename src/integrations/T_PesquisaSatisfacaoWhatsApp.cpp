#include "integrations/T_PesquisaSatisfacaoWhatsApp.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Threads.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "integrations/T_EMail.h"
#include "integrations/T_WhatsAppCloudApi.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Modelo(int pTemplate)
{
    if (pTemplate == 0)
        return QString();
    const Variant texto = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pTemplate), u"ID"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"MENSAGEM"_s, QString(), nullptr, false);
    return texto.IsNullOrEmpty() ? QString() : texto.AsString();
}

// Digits only: the API takes the number with its country code and nothing else.
QString Digitos(const QString &pNumero)
{
    QString digitos;
    for (const QChar c : pNumero)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

void EnviarWhatsApp(const QString &pNumero, const QString &pTexto, int pTemplate,
    T_PesquisaSatisfacaoWhatsApp::TResultado &pResultado)
{
    if (Digitos(pNumero).isEmpty())
        return;
    const TWhatsAppConfig config = T_WhatsAppCloudApi::ConfigDaEmpresa();
    if (pTemplate == 0 || !config.Configurado() || pTexto.trimmed().isEmpty()) {
        pResultado.Motivos << u"WhatsApp não configurado"_s;
        return;
    }
    try {
        T_WhatsAppCloudApi(config).EnviarTexto(Digitos(pNumero), pTexto);
        pResultado.WhatsApp = true;
    } catch (const std::exception &E) {
        pResultado.Motivos << QString::fromUtf8(E.what());
    }
}

void EnviarEMail(const QString &pEMail, const QString &pTexto, int pConta, int pSuporte,
    T_PesquisaSatisfacaoWhatsApp::TResultado &pResultado)
{
    if (pEMail.trimmed().isEmpty())
        return;
    if (pConta == 0 || pTexto.trimmed().isEmpty()) {
        pResultado.Motivos << u"E-mail não configurado"_s;
        return;
    }
    try {
        TMensagem mensagem;
        T_EMail::AddTDestinatario(mensagem, pEMail);
        const QString protocolo = T_PesquisaSatisfacaoWhatsApp::Preencher(u"{PROTOCOLO}"_s, pSuporte);
        mensagem.Assunto = u"Pesquisa de Satisfação - Protocolo "_s + protocolo;
        mensagem.Mensagem = pTexto;
        T_EMail::Enviar(T_EMail::GetConfig(pConta), { mensagem });
        pResultado.EMail = true;
    } catch (const std::exception &E) {
        pResultado.Motivos << QString::fromUtf8(E.what());
    }
}

} // namespace

QString T_PesquisaSatisfacaoWhatsApp::Preencher(const QString &pModelo, int pCodigoNewSuporte)
{
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> ticket(leitura->GetNewAbsQuery());
    ticket->SQL().SetText(
        uR"(select S.PROTOCOLO, S.CONTATO, S.ASSUNTO, Cli.FANTASIA CLIENTE, Tec.FANTASIA TECNICO
from NEW_SUPORTE S
left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA
left join CADASTRO Tec on Tec.ID = S.FK_TECNICO
where S.ID = :ID)"_s);
    ticket->ParamByName(u"ID"_s).SetAsInteger(pCodigoNewSuporte);
    return EmTransacao(*leitura, [&] {
        ticket->Open();
        QString texto = pModelo;
        for (const char *campo : { "PROTOCOLO", "CLIENTE", "CONTATO", "ASSUNTO", "TECNICO" }) {
            const QString nome = QString::fromLatin1(campo);
            texto.replace(
                u'{' + nome + u'}', ticket->IsEmpty() ? QString() : ticket->FieldByName(nome).AsString());
        }
        ticket->Close();
        return texto;
    });
}

T_PesquisaSatisfacaoWhatsApp::TResultado T_PesquisaSatisfacaoWhatsApp::Enviar(
    const QString &pNumero, const QString &pEMail, int pCodigoNewSuporte)
{
    TSysCfgEmpresaWhatsApp &config = GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).WhatsApp();
    const QString texto = Preencher(Modelo(config.TemplatePS), pCodigoNewSuporte);
    TResultado resultado;
    EnviarWhatsApp(pNumero, texto, config.TemplatePS, resultado);
    EnviarEMail(pEMail, texto, config.EmailConfig, pCodigoNewSuporte, resultado);
    return resultado;
}

void T_PesquisaSatisfacaoWhatsApp::EnviarSegundoPlano(
    const QString &pNumero, const QString &pEMail, int pCodigoNewSuporte)
{
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    TPN_Threads::Run([conexao, pNumero, pEMail, pCodigoNewSuporte] {
        auto base = std::make_unique<TAbsDataBase>(nullptr);
        try {
            if (!base->Conectar(conexao))
                return;
        } catch (const std::exception &E) {
            qWarning("T_PesquisaSatisfacaoWhatsApp: no connection for the survey: %s", E.what());
            return;
        }
        const quint32 chave = TPN_Geral::GetCurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(chave, base.get());
        try {
            SysCfgRegisterTThread(chave, base.get());
            const TResultado resultado = Enviar(pNumero, pEMail, pCodigoNewSuporte);
            if (!resultado.Motivos.isEmpty())
                qWarning("T_PesquisaSatisfacaoWhatsApp: %s", qPrintable(resultado.Motivos.join(u"; "_s)));
        } catch (const std::exception &E) {
            qWarning("T_PesquisaSatisfacaoWhatsApp: the survey failed: %s", E.what());
        }
        SysCfgUnRegisterTThread(chave);
        TBaseDadosPadrao::UnRegisterTThread(chave);
        base->Desconectar(true);
    });
}
