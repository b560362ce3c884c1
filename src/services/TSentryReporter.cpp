#include "services/TSentryReporter.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TCacheTBase.h"
#include "widgets/TPNMainForm.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QThreadPool>
#include <QUuid>
#include <QWidget>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <cmath>

namespace {

using TJson = nlohmann::ordered_json;

constexpr int kCodigoCaldrix = 2001;
constexpr int kVersaoDesenvolvimento = 2099;
constexpr int kQualidadeJpeg = 85;
constexpr double kFracaoLarguraTela = 0.85;
const char *const kSdkNome = "caldrix.sentry";

struct TEstado {
    QMutex Lock;
    TSentryReporter::TAmbiente Ambiente;
    QString SessionId;
    QString SessionStart;
    QString Resolucao; // read on the main thread, reused by reports of other threads
};

TEstado &Estado()
{
    static TEstado estado;
    return estado;
}

std::atomic<int> &ErrorCountAtomic()
{
    static std::atomic<int> contagem = 0;
    return contagem;
}

// Never freed: posts still running at program end must not hold up its exit.
QThreadPool &Envios()
{
    static QThreadPool *envios = new QThreadPool();
    return *envios;
}

TSentryReporter::TAmbiente Ambiente()
{
    QMutexLocker locker(&Estado().Lock);
    return Estado().Ambiente;
}

QDateTime Agora()
{
    const auto agora = Ambiente().Agora;
    return agora ? agora() : QDateTime::currentDateTime();
}

bool DentroDaJanela()
{
    return Agora().time().minute() % 3 == 0;
}

QString NovoId()
{
    const auto novo = Ambiente().NovoId;
    if (novo)
        return novo();
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString CarimboUtc()
{
    return Agora().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

TVersaoSistema Versao()
{
    const auto versao = Ambiente().Versao;
    return versao ? versao() : TPN_Versao::GetCurrentVersion();
}

QString TextoRelease()
{
    const TVersaoSistema versao = Versao();
    return QStringLiteral("%1.%2.%3").arg(versao.MajorVersion).arg(versao.MinorVersion).arg(versao.Release);
}

QString TextoBuild()
{
    return QString::number(Versao().Build);
}

int ProjetoProduto()
{
    const auto codigo = Ambiente().CodigoProduto;
    const QString texto = codigo ? codigo() : TPN_Versao::GetCurrentVersionInformation().InternalName;
    return TPN_String::GetNumber(texto).toInt() == kCodigoCaldrix ? TSentryReporter::kProjetoProduto
                                                                  : TSentryReporter::kProjetoDesconhecido;
}

QString Endpoint(int pProjeto)
{
    const QString host = TInstallSettings::Get(QStringLiteral("SENTRY_HOST"), QString()).trimmed();
    const QString chave
        = TInstallSettings::Get(QStringLiteral("SENTRY_CHAVE_%1").arg(pProjeto), QString()).trimmed();
    if (host.isEmpty() || chave.isEmpty())
        return {};
    return QStringLiteral("https://%1/api/%2/envelope/?sentry_key=%3").arg(host).arg(pProjeto).arg(chave);
}

void Postar(const QString &pEndpoint, const QByteArray &pEnvelope)
{
    if (pEndpoint.isEmpty())
        return;
    const TSentryReporter::TAmbiente ambiente = Ambiente();
    const QString arquivoCA = ambiente.ArquivoCA;
    Envios().start([pEndpoint, pEnvelope, arquivoCA, enviar = ambiente.Enviar] {
        if (enviar) {
            enviar(pEndpoint, pEnvelope);
            return;
        }
        THttpCliente cliente;
        cliente.ArquivoCA = arquivoCA;
        cliente.Cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
        cliente.Enviar("POST", pEndpoint, pEnvelope);
    });
}

// ---- texts about the machine, from /proc and QSysInfo ----

QString LerProc(const QString &pArquivo, const QString &pChave)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString conteudo = QString::fromUtf8(arquivo.readAll());
    const QRegularExpression linha(
        QStringLiteral("^") + QRegularExpression::escape(pChave) + QStringLiteral("\\s*:\\s*(.*)$"),
        QRegularExpression::MultilineOption);
    return linha.match(conteudo).captured(1).trimmed();
}

QString MegaBytes(const QString &pKb)
{
    return QString::number(pKb.section(QLatin1Char(' '), 0, 0).toLongLong() / 1024) + QStringLiteral(" MB");
}

QString TextoOs()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + QLatin1Char(' ')
        + QSysInfo::kernelVersion() + QLatin1Char(')');
}

QString TempoExecucao()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return {};
    // The fields after the command name, which may itself hold spaces; the start is field 22.
    const QByteArray campos = stat.readAll();
    const QList<QByteArray> depois = campos.mid(campos.lastIndexOf(')') + 2).split(' ');
    const double inicio = depois.value(19).toDouble() / double(::sysconf(_SC_CLK_TCK));
    const double ativo = uptime.readAll().split(' ').value(0).toDouble();
    const qint64 segundos = qMax<qint64>(0, qint64(ativo - inicio));
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

QString Processador()
{
    return LerProc(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
}

QString Memoria()
{
    return QStringLiteral("Livre: ")
        + MegaBytes(LerProc(QStringLiteral("/proc/meminfo"), QStringLiteral("MemAvailable")))
        + QStringLiteral(" / Total: ")
        + MegaBytes(LerProc(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")));
}

QString MemoriaUsada()
{
    return MegaBytes(LerProc(QStringLiteral("/proc/self/status"), QStringLiteral("VmRSS")));
}

QString LerResolucao()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (!tela)
        return {};
    return QStringLiteral("%1x%2 %3 bits")
        .arg(tela->size().width())
        .arg(tela->size().height())
        .arg(tela->depth());
}

bool NaThreadPrincipal()
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    return aplicacao && QThread::currentThread() == aplicacao->thread();
}

QString Resolucao()
{
    QMutexLocker locker(&Estado().Lock);
    if (NaThreadPrincipal())
        Estado().Resolucao = LerResolucao();
    return Estado().Resolucao;
}

QString NomeExecutavel()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// ---- the session's values, each read so that a failure leaves its fallback ----

int ClienteId()
{
    try {
        return TDadosGerais::getInstance().Sistema().ClienteId;
    } catch (const std::exception &) {
        return 0;
    }
}

QString UsuarioLogado()
{
    try {
        return TDadosGerais::getInstance().UsuarioAtual().Nome;
    } catch (const std::exception &) {
        return {};
    }
}

QString IdDispositivo(int pClienteId)
{
    const QString drive = QString(TPN_Sistema::GetWindowsDrive()) + QLatin1Char(':');
    QString serial = TPN_Sistema::GetNroSerieFisicoHD(drive).trimmed();
    if (serial.isEmpty() || serial == QLatin1String("n/a"))
        serial = TPN_Sistema::GetNroSerieLogicoHD(drive);
    return QString::number(pClienteId) + QLatin1Char('_') + serial;
}

QString Tema()
{
    try {
        const int empresa = TDadosGerais::getInstance().EmpresaID();
        switch (GSysCfg().Empresa(empresa).LayoutPDV) {
        case TModeloLayoutPDV::TML_PDV_Classico:
            return QStringLiteral("Clássico");
        case TModeloLayoutPDV::TML_PDV_Inovation:
            return QStringLiteral("Inovation");
        case TModeloLayoutPDV::TML_PDV_Touch:
            return QStringLiteral("Touch");
        case TModeloLayoutPDV::TML_PDV_ClassicoDashboard:
            return QStringLiteral("Clássix");
        case TModeloLayoutPDV::TML_PDV_NewTouch:
            return QStringLiteral("OnTap");
        }
    } catch (const std::exception &) {
    }
    return QStringLiteral("Nenhum");
}

struct TDadosBase {
    QString Alias;
    QString Ip;
    QString Build = QStringLiteral("erro ao capturar");
};

TDadosBase DadosBase()
{
    TDadosBase dados;
    try {
        TAbsDataBase *bd = TBaseDadosPadrao::BD();
        dados.Alias = bd->UltimaConexao().Alias;
        dados.Ip = bd->UltimaConexao().IP;
        // The cache answers 0 while the build cannot be read.
        if (const int build = bd->CacheTBase().GetBuildBD(); build != 0)
            dados.Build = QString::number(build);
    } catch (const std::exception &) {
    }
    return dados;
}

// ---- the envelope ----

std::string Utf8(const QString &pTexto)
{
    return pTexto.toStdString();
}

TJson Sdk()
{
    return TJson { { "name", kSdkNome }, { "version", "1.0.0" } };
}

QByteArray Linha(const TJson &pJson)
{
    return QByteArray::fromStdString(pJson.dump()) + '\n';
}

QByteArray CabecalhoEnvelope()
{
    return Linha(
        TJson { { "event_id", Utf8(NovoId()) }, { "sent_at", Utf8(CarimboUtc()) }, { "sdk", Sdk() } });
}

QByteArray Item(const char *pTipo, const TJson &pConteudo)
{
    return Linha(TJson { { "type", pTipo }, { "content_type", "application/json" } }) + Linha(pConteudo);
}

TJson Contextos(bool pComDispositivo, const QString &pIdDispositivo)
{
    TJson contextos = TJson::object();
    contextos["os"] = TJson { { "name", Utf8(TextoOs()) } };
    contextos["app"]
        = TJson { { "app_start_time", Utf8(TempoExecucao()) }, { "app_name", Utf8(NomeExecutavel()) },
              { "app_version", Utf8(TextoRelease()) }, { "app_build", Utf8(TextoBuild()) } };
    if (pComDispositivo)
        contextos["device"] = TJson { { "name", Utf8(TPN_Sistema::GeNomeComputador()) },
            { "model_id", Utf8(pIdDispositivo) }, { "device_unique_identifier", Utf8(pIdDispositivo) } };
    return contextos;
}

TJson Excecao(const QString &pClasse, const QString &pMensagem, const TStackList &pPilha)
{
    TJson quadros = TJson::array();
    for (const TStackItem &item : pPilha)
        quadros.push_back(TJson { { "filename", Utf8(item.ClassName) },
            { "function", Utf8(item.FunctionName) }, { "lineno", item.Line }, { "in_app", true } });
    QString mensagem = pMensagem;
    mensagem.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return TJson { { "values",
        TJson::array({ TJson { { "type", Utf8(pClasse) }, { "value", Utf8(mensagem) },
            { "stacktrace", TJson { { "frames", quadros } } } } }) } };
}

TJson InicioEvento(int pClienteId, const QString &pUsuario)
{
    return TJson { { "event_id", Utf8(NovoId()) }, { "level", "error" }, { "timestamp", Utf8(CarimboUtc()) },
        { "release", Utf8(TextoRelease()) }, { "dist", Utf8(TextoBuild()) }, { "environment", "production" },
        { "sdk", Sdk() },
        { "user",
            TJson { { "id", pClienteId }, { "username", Utf8(pUsuario) }, { "ip_address", "{{auto}}" } } } };
}

TJson ExtraMaquina(TJson pExtra)
{
    pExtra["processador"] = Utf8(Processador());
    pExtra["memoria"] = Utf8(Memoria());
    pExtra["resolucao"] = Utf8(Resolucao());
    pExtra["memoria_usada"] = Utf8(MemoriaUsada());
    pExtra["admin_user"] = ::geteuid() == 0;
    return pExtra;
}

TJson EventoCompleto(const QString &pClasse, const QString &pMensagem, const TStackList &pPilha)
{
    const int cliente = ClienteId();
    const QString usuario = UsuarioLogado();
    const QString dispositivo = IdDispositivo(cliente);
    const TDadosBase base = DadosBase();
    TJson evento = InicioEvento(cliente, usuario);
    evento["contexts"] = Contextos(true, dispositivo);
    evento["exception"] = Excecao(pClasse, pMensagem, pPilha);
    evento["tags"] = TJson { { "target_platform", "64" }, { "device_unique_identifier", Utf8(dispositivo) },
        { "versao", Utf8(TextoRelease()) }, { "tema", Utf8(Tema()) } };
    TJson extra = ExtraMaquina(
        TJson { { "user_name", Utf8(usuario) }, { "id_cliente", cliente }, { "alias", Utf8(base.Alias) } });
    extra["database_ip"] = Utf8(base.Ip);
    extra["build_bd"] = Utf8(base.Build);
    extra["release_build"] = Utf8(TextoBuild());
    extra["data_hora"] = Utf8(Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    extra["nome_maquina"] = Utf8(TPN_Sistema::GeNomeComputador());
    evento["extra"] = extra;
    return evento;
}

TJson EventoCurto(const QString &pClasse, const QString &pMensagem, const TStackList &pPilha, int pClienteId,
    const QString &pUsuario)
{
    TJson evento = InicioEvento(pClienteId, pUsuario);
    evento["contexts"] = Contextos(false, {});
    evento["exception"] = Excecao(pClasse, pMensagem, pPilha);
    evento["tags"] = TJson { { "target_platform", "64" } };
    TJson extra = ExtraMaquina(
        TJson { { "user_name", Utf8(pUsuario) }, { "id_cliente", pClienteId }, { "alias", "" } });
    extra["release_build"] = Utf8(TextoBuild());
    extra["data_hora"] = Utf8(Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    extra["nome_maquina"] = Utf8(TPN_Sistema::GeNomeComputador());
    evento["extra"] = extra;
    return evento;
}

TJson Atributos()
{
    return TJson { { "release", Utf8(TextoRelease()) }, { "environment", "production" } };
}

TJson Sessao(const QString &pSid, const QString &pDid, const QString &pInicio, bool pInit, int pErros,
    const char *pStatus)
{
    return TJson { { "sid", Utf8(pSid) }, { "did", Utf8(pDid) }, { "started", Utf8(pInicio) },
        { "init", pInit }, { "timestamp", Utf8(CarimboUtc()) }, { "errors", pErros }, { "status", pStatus },
        { "attrs", Atributos() } };
}

// ---- the picture of this program's own window ----

bool EhLogin(const QWidget *pJanela)
{
    const QString classe = QString::fromLatin1(pJanela->metaObject()->className());
    return classe == QLatin1String("Tf_Login") || classe == QLatin1String("Tf_LoginDashboard2");
}

QImage Captura()
{
    QWidget *ativa = QApplication::activeWindow();
    QWidget *principal = TPNMainForm::MainForm();
    QWidget *janela = principal && (!ativa || !EhLogin(ativa)) ? principal : ativa;
    if (!janela)
        return {};
    return janela->grab().toImage();
}

int LarguraReduzida(const QImage &pImagem)
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    const int largura = tela ? tela->size().width() : pImagem.width();
    return qMax(1, int(std::lround(largura * kFracaoLarguraTela)));
}

QByteArray Jpeg(const QImage &pImagem, int pLargura)
{
    if (pImagem.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pImagem.scaledToWidth(pLargura, Qt::SmoothTransformation).save(&buffer, "JPG", kQualidadeJpeg);
    return bytes;
}

// What a report needs of an exception once the original is gone.
struct TDadosExcecao {
    QString Classe;
    QString Mensagem;
    std::vector<void *> Pilha;
};

TDadosExcecao Dados(const std::exception &e)
{
    return { ExceptionClassName(e), ExceptionMessage(e), TPilhaChamadas::Capturar() };
}

} // namespace

void TSentryReporter::SendErrorReport(const std::exception &e, const QString &pErrorClass)
{
    if (!DentroDaJanela())
        return;
    TDadosExcecao dados = Dados(e);
    const bool thread = !pErrorClass.isEmpty();
    if (thread)
        dados.Classe = pErrorClass + QLatin1Char('-') + dados.Classe;
    const QImage imagem = Captura();
    const int largura = LarguraReduzida(imagem);
    QPointer<QCoreApplication> aplicacao = QCoreApplication::instance();
    Envios().start([dados = std::move(dados), imagem, largura, thread, aplicacao] {
        const TStackList pilha = TPilhaChamadas::Resolver(dados.Pilha);
        const QByteArray jpeg = Jpeg(imagem, largura);
        if (aplicacao)
            QMetaObject::invokeMethod(
                aplicacao,
                [dados, pilha, jpeg, thread] {
                    SendErrorReport(dados.Classe, dados.Mensagem, pilha, jpeg, thread);
                },
                Qt::QueuedConnection);
    });
}

void TSentryReporter::SendErrorReport(const std::exception &e, int pClientID, const QString &pUsername)
{
    if (!DentroDaJanela())
        return;
    Resolucao();
    Envios().start([dados = Dados(e), pClientID, pUsername] {
        SendErrorReport(
            dados.Classe, dados.Mensagem, TPilhaChamadas::Resolver(dados.Pilha), pClientID, pUsername);
    });
}

void TSentryReporter::SendErrorReport(const QString &pClassName, const QString &pMessage,
    const TStackList &Stacks, const QByteArray &pScreenShot, bool pThread)
{
    if (!DentroDaJanela())
        return;
    const TJson evento = EventoCompleto(pClassName, pMessage, Stacks);
    const int erros = ++ErrorCountAtomic();
    QString sid;
    QString inicio;
    {
        QMutexLocker locker(&Estado().Lock);
        sid = Estado().SessionId;
        inicio = Estado().SessionStart;
    }
    const TJson sessao = Sessao(sid, UsuarioLogado() + QLatin1Char('_') + QString::number(ClienteId()),
        inicio, false, erros, "crashed");
    const TJson anexo = { { "type", "attachment" }, { "filename", "screenshot.jpg" },
        { "content_type", "image/jpeg" }, { "length", pScreenShot.size() } };
    const QByteArray envelope
        = CabecalhoEnvelope() + Item("event", evento) + Item("session", sessao) + Linha(anexo) + pScreenShot;
    Postar(Endpoint(pThread ? kProjetoThread : ProjetoProduto()), envelope);
}

void TSentryReporter::SendErrorReport(const QString &pClassName, const QString &pMessage,
    const TStackList &Stacks, int pClientID, const QString &pUsername)
{
    if (!DentroDaJanela())
        return;
    const TJson evento = EventoCurto(pClassName, pMessage, Stacks, pClientID, pUsername);
    ++ErrorCountAtomic();
    Postar(Endpoint(ProjetoProduto()), CabecalhoEnvelope() + Item("event", evento));
}

void TSentryReporter::StartSession()
{
    QString sid = NovoId();
    QString inicio = CarimboUtc();
    {
        QMutexLocker locker(&Estado().Lock);
        Estado().SessionId = sid;
        Estado().SessionStart = inicio;
    }
    ErrorCountAtomic() = 0;
    const TJson sessao = Sessao(sid, QStringLiteral("NORVIA_1313"), inicio, true, 0, "ok");
    Postar(Endpoint(ProjetoProduto()), CabecalhoEnvelope() + Item("session", sessao));
}

void TSentryReporter::Instalar()
{
    TErrorReportSink::Install([](const std::exception &pErro, int pClienteId, const QString &pUsuario) {
        SendErrorReport(pErro, pClienteId, pUsuario);
    });
    TErrorReportSink::InstallExibicao(
        [](const std::exception &pErro, const QString &pErrorClass) { SendErrorReport(pErro, pErrorClass); });
}

void TSentryReporter::AguardarEnvios(int pEsperaMs)
{
    Envios().waitForDone(pEsperaMs);
}

void TSentryReporter::InstalarAmbiente(TAmbiente pAmbiente)
{
    QMutexLocker locker(&Estado().Lock);
    Estado().Ambiente = std::move(pAmbiente);
}

QString TSentryReporter::SessionId()
{
    QMutexLocker locker(&Estado().Lock);
    return Estado().SessionId;
}

int TSentryReporter::ErrorCount()
{
    return ErrorCountAtomic();
}

void T_SysControlledInicializationSentrySession::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    Event = T_SysControlledEvents::SysCntrlldEv_LoginAfter;
    Priority = T_SysControlledPriority::SysCntrlldPrrt_High;
}

void T_SysControlledInicializationSentrySession::Execute()
{
    if (Versao().MajorVersion != kVersaoDesenvolvimento)
        TSentryReporter::StartSession();
}
