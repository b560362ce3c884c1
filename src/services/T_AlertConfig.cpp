#include "services/T_AlertConfig.h"

#include "access/TPN_Mensagem.h"
#include "core/IMainForm.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNMainForm.h"
#include "services/IAlertTelas.h"
#include "services/TAlrt_Handlers.h"
#include "services/TfOtr_AlertWindow.h"
#include "shell/TRegistroTelas.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

using namespace Qt::StringLiterals;

T_AlertConfig::T_AlertConfig(TAlertTipo pTipo, TOnClickEvent pEvent)
    : FDB(TBaseDadosPadrao::BD())
    , FTipo(pTipo)
    , FEvent(std::move(pEvent))
{
    FTrans.reset(FDB->GetNewAbsTransaction());
    TOtr_GlobalAlert::getInstance().AddAlertClass(FTipo, this);
}

T_AlertConfig::~T_AlertConfig()
{
    if (TOtr_GlobalAlert::isEnabled())
        TOtr_GlobalAlert::getInstance().RemoverAlertClass(this);
}

QJsonObject T_AlertConfig::Ler(const QString &pMetaData)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(pMetaData.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw Exception(u"JSON inválido (posição %1): %2"_s.arg(erro.offset).arg(erro.errorString()));
    if (!documento.isObject())
        throw Exception(u"JSON inválido: o conteúdo não é um objeto"_s);
    return documento.object();
}

int T_AlertConfig::Inteiro(const QJsonObject &pObjeto, const QString &pChave)
{
    const QJsonValue valor = pObjeto.value(pChave);
    if (valor.isUndefined() || valor.isNull())
        return 0;
    if (valor.isDouble())
        return valor.toInt();
    bool ok = false;
    const int numero = valor.toString().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(u"'%1' não é um valor inteiro válido"_s.arg(valor.toString()));
    return numero;
}

QString T_AlertConfig::Texto(const QJsonObject &pObjeto, const QString &pChave)
{
    const QJsonValue valor = pObjeto.value(pChave);
    return valor.isDouble() ? QString::number(valor.toDouble()) : valor.toString();
}

bool T_AlertConfig::Abrir(const QString &pFormClass)
{
    auto *principal = dynamic_cast<IMainForm *>(TPNMainForm::MainForm());
    if (!principal)
        return false;
    principal->ShowForm(pFormClass);
    return true;
}

int T_AlertConfig::Buscar(const QString &pTabela, const QString &pCampo, int pId)
{
    const Variant valor = TBaseDadosPadrao::BD()->GetLookup(Variant(pId), u"ID"_s, pTabela, pCampo);
    if (valor.IsNullOrEmpty())
        throw EConvertError(u"Registro %1 de %2 não encontrado"_s.arg(pId).arg(pTabela));
    return valor.AsInteger();
}

void T_AlertConfig::AbrirLink(const QString &pEndereco)
{
    QString endereco = pEndereco.trimmed();
    if (endereco.startsWith(u"www."_s, Qt::CaseInsensitive))
        endereco.prepend(u"http://"_s);
    const QUrl url(endereco, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != u"http"_s && esquema != u"https"_s))
        throw TExceptionValidacao(u"O link do aviso não é um endereço da internet (http ou https)."_s);
    TPN_Sistema::LinkTo(url.toString());
}

namespace {

// Opens the screen, then calls the operation on each open one with the payload's key "id";
// an empty payload only opens the screen.
template <class TInterface>
TOnClickEvent AbrirEChamar(const QString &pFormClass, std::function<void(TInterface &, int)> pChamar,
    std::function<int(int)> pConverter = {})
{
    return [pFormClass, pChamar, pConverter](const QString &pMetaData) {
        if (pMetaData.trimmed().isEmpty()) {
            T_AlertConfig::Abrir(pFormClass);
            return;
        }
        int id = T_AlertConfig::Inteiro(T_AlertConfig::Ler(pMetaData), u"id"_s);
        if (pConverter)
            id = pConverter(id);
        if (!T_AlertConfig::Abrir(pFormClass))
            return;
        T_AlertConfig::ParaCada<TInterface>(pFormClass, [&](TInterface &pTela) { pChamar(pTela, id); });
    };
}

TOnClickEvent SoAbrir(const QString &pFormClass)
{
    return [pFormClass](const QString &) { T_AlertConfig::Abrir(pFormClass); };
}

} // namespace

// ---- the thirteen handlers ------------------------------------------------------------------------

TAlrt_Acompanhamento::TAlrt_Acompanhamento()
    : T_AlertConfig(TAlrTp_Acompanhamento, [](const QString &) {
        const QString tela = u"TfCad_Acompanhamento"_s;
        if (Abrir(tela))
            ParaCada<IPesquisaPendente>(tela, [](IPesquisaPendente &pTela) { pTela.PesquisaPendente(); });
    })
{
}

TAlrt_Interacao::TAlrt_Interacao()
    : T_AlertConfig(TAlrTp_Interacao,
        AbrirEChamar<ICarregaChamado>(
            u"TfCad_MeuChamadoTecnico"_s, [](ICarregaChamado &pTela, int pId) { pTela.LoadChamado(pId); }))
{
}

TAlrt_NovaTarefa::TAlrt_NovaTarefa()
    : T_AlertConfig(TAlrTp_NovaTarefa,
        AbrirEChamar<IObtemTarefa>(
            u"TfCad_TarefaExecucao"_s, [](IObtemTarefa &pTela, int pId) { pTela.GetTarefa(pId); },
            [](int pId) { return Buscar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA"_s, pId); }))
{
}

TAlrt_NovoTeste::TAlrt_NovoTeste()
    : T_AlertConfig(TAlrTp_NovoTeste,
        AbrirEChamar<IObtemRequisicao>(
            u"TfCad_RequisicaoTeste"_s,
            [](IObtemRequisicao &pTela, int pId) { pTela.GetRequisicao(pId, false); },
            [](int pId) { return Buscar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO"_s, pId); }))
{
}

TAlrt_ErroRequisicao::TAlrt_ErroRequisicao()
    : T_AlertConfig(TAlrTp_ErroRequisicao,
        AbrirEChamar<IObtemRequisicao>(
            u"TfCad_Requisicao"_s, [](IObtemRequisicao &pTela, int pId) { pTela.GetRequisicao(pId, false); }))
{
}

TAlrt_NovoSuporte::TAlrt_NovoSuporte()
    : T_AlertConfig(TAlrTp_NovoSuporte, [](const QString &pMetaData) {
        if (pMetaData.trimmed().isEmpty())
            throw TExceptionValidacao(
                u"Tipo do suporte não retornado no metadata, entre em contato com a programação."_s);
        static const QHash<int, QString> telas { { 0, u"TfCad_NovoSuporte"_s },
            { 1, u"TFCad_NovoSuporteExterno"_s }, { 2, u"TFCad_NovoSuporteInterno"_s },
            { 4, u"TFCad_NovoSuporteExternoManual"_s } };
        const QString tela = telas.value(Inteiro(Ler(pMetaData), u"tipo_suporte"_s));
        if (!tela.isEmpty())
            Abrir(tela);
    })
{
}

TAlrt_NovaTarefaSuporte::TAlrt_NovaTarefaSuporte()
    : T_AlertConfig(TAlrTp_NovaTarefaSuporte, SoAbrir(u"TFCad_NovoTarefaInterna"_s))
{
}

TAlrt_TarefaLiberada::TAlrt_TarefaLiberada()
    : T_AlertConfig(TAlrTp_TarefaLiberada,
        AbrirEChamar<ICarregaTarefa>(
            u"TfCad_Tarefa"_s, [](ICarregaTarefa &pTela, int pId) { pTela.LoadTarefa(pId, false); }))
{
}

TAlrt_Generico::TAlrt_Generico()
    : T_AlertConfig(TAlrTp_Generico, [](const QString &pMetaData) {
        if (pMetaData.trimmed().isEmpty())
            return;
        const QJsonObject aviso = Ler(pMetaData);
        switch (Inteiro(aviso, u"tipo"_s)) {
        case TAlrTpEnvio_Texto:
            T_AlertWindow::Execute(TAlrTp_Generico, Texto(aviso, u"assunto"_s), Texto(aviso, u"mensagem"_s));
            break;
        case TAlrTpEnvio_Imagem:
            T_AlertWindow::ExecuteImagem(
                TAlrTp_Generico, Texto(aviso, u"assunto"_s), Texto(aviso, u"dados"_s));
            break;
        case TAlrTpEnvio_Link:
            AbrirLink(Texto(aviso, u"dados"_s));
            break;
        default:
            break;
        }
    })
{
}

TAlrt_ContaLiquidadaOrcamento::TAlrt_ContaLiquidadaOrcamento()
    : T_AlertConfig(TAlrTp_ContaLiquidadaOrcamento,
        AbrirEChamar<IObtemOrcamento>(
            u"TfCad_Orcamento"_s, [](IObtemOrcamento &pTela, int pId) { pTela.GetOrcamento(pId); }))
{
}

TAlrt_NovaSugestao::TAlrt_NovaSugestao()
    : T_AlertConfig(TAlrTp_NovaSugestao,
        AbrirEChamar<IObtemTarefa>(
            u"TfCad_MeuChamadoTecnicoSugestao"_s, [](IObtemTarefa &pTela, int pId) { pTela.GetTarefa(pId); },
            [](int pId) { return Buscar(u"CHAMADO_TECNICO"_s, u"ID"_s, pId); }))
{
}

TAlrt_Agenda::TAlrt_Agenda()
    : T_AlertConfig(TAlrTp_Agenda, [](const QString &pMetaData) {
        if (pMetaData.trimmed().isEmpty())
            return;
        const int agenda = Inteiro(Ler(pMetaData), u"id"_s);
        if (const auto &abrir = TAgendaDialogo::Abrir())
            abrir(agenda);
        else
            TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(u"Agenda"_s));
    })
{
}

TAlrt_NotificacaoPendente::TAlrt_NotificacaoPendente()
    : T_AlertConfig(TAlrTp_NotificacoesPendentes, [](const QString &) {
        const QString tela = u"TfCns_NotificacaoRecebida"_s;
        if (!dynamic_cast<IMainForm *>(TPNMainForm::MainForm()))
            return;
        for (TPNForm *aberta : TPNForm::Forms())
            if (QString::fromLatin1(aberta->metaObject()->className()) == tela)
                return;
        Abrir(tela);
    })
{
}

std::function<void(int)> &TAgendaDialogo::Abrir()
{
    static std::function<void(int)> abrir;
    return abrir;
}

std::vector<std::unique_ptr<T_AlertConfig>> T_AlertConfig::CriarTodos()
{
    std::vector<std::unique_ptr<T_AlertConfig>> handlers;
    handlers.emplace_back(std::make_unique<TAlrt_Acompanhamento>());
    handlers.emplace_back(std::make_unique<TAlrt_Interacao>());
    handlers.emplace_back(std::make_unique<TAlrt_ErroRequisicao>());
    handlers.emplace_back(std::make_unique<TAlrt_TarefaLiberada>());
    handlers.emplace_back(std::make_unique<TAlrt_NovoTeste>());
    handlers.emplace_back(std::make_unique<TAlrt_NovoSuporte>());
    handlers.emplace_back(std::make_unique<TAlrt_NovaTarefaSuporte>());
    handlers.emplace_back(std::make_unique<TAlrt_NovaTarefa>());
    handlers.emplace_back(std::make_unique<TAlrt_Generico>());
    handlers.emplace_back(std::make_unique<TAlrt_NovaSugestao>());
    handlers.emplace_back(std::make_unique<TAlrt_ContaLiquidadaOrcamento>());
    handlers.emplace_back(std::make_unique<TAlrt_Agenda>());
    handlers.emplace_back(std::make_unique<TAlrt_NotificacaoPendente>());
    return handlers;
}
