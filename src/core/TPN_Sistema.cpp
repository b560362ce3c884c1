#include "core/TPN_Sistema.h"

#include "core/TPN_Process.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_String.h"
#include "core/TPN_Versao.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const QString kOrganizacao = QStringLiteral("Norvia Sistemas");
constexpr auto kSistemaDesconhecido = static_cast<TTipoModuloSistema>(255);

// Paths of callers may still use '\' between folders.
QString Caminho(const QString &pPath)
{
    return QString(pPath).replace(u'\\', u'/');
}

QString ComDelimitador(const QString &pPath)
{
    return Caminho(TPN_String::PathComDelimitador(Caminho(pPath)));
}

[[noreturn]] void RaiseLastOSError(int pCode)
{
    throw EOSError(QStringLiteral("System Error.  Code: %1.\r\n%2").arg(pCode).arg(qt_error_string(pCode)));
}

// File patterns as the Windows shell reads them: '*' and '?' are the only wildcards, letters
// match in any case and "name.*" also matches "name". A name without wildcards matches only
// itself, since here two names that differ in case are two files.
QRegularExpression ExpressaoDoPadrao(const QString &pPadrao)
{
    if (!pPadrao.contains(u'*') && !pPadrao.contains(u'?'))
        return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(pPadrao)));
    QString base = pPadrao;
    QString fim;
    if (base.endsWith(QLatin1String(".*"))) {
        base.chop(2);
        fim = QStringLiteral("(\\..*)?");
    }
    QString expressao;
    for (const QChar c : std::as_const(base)) {
        if (c == u'*')
            expressao += QLatin1String(".*");
        else if (c == u'?')
            expressao += u'.';
        else
            expressao += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expressao + fim),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// Entries of a folder that match a pattern, in name order.
QFileInfoList Entradas(const QString &pPasta, const QString &pPadrao, QDir::Filters pTipos)
{
    const QRegularExpression padrao = ExpressaoDoPadrao(pPadrao);
    QDir pasta(pPasta.isEmpty() ? QStringLiteral(".") : pPasta);
    const QFileInfoList todas
        = pasta.entryInfoList(pTipos | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QFileInfoList result;
    for (const QFileInfo &entrada : todas) {
        if (padrao.match(entrada.fileName()).hasMatch())
            result << entrada;
    }
    return result;
}

// A path with a pattern in its last part, split into folder and pattern.
std::pair<QString, QString> PastaEPadrao(const QString &pCaminho)
{
    const QString caminho = Caminho(pCaminho);
    const qsizetype barra = caminho.lastIndexOf(u'/');
    if (barra < 0)
        return { QString(), caminho };
    return { barra == 0 ? QStringLiteral("/") : caminho.left(barra), caminho.mid(barra + 1) };
}

QString PastaReal(const QString &pPasta)
{
    const QFileInfo info(pPasta);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

bool MesmoConteudo(const QString &pArquivo1, const QString &pArquivo2)
{
    try {
        return TPN_Criptografia::GetMD5Arquivo(Rtl::ToAnsi(pArquivo1))
            == TPN_Criptografia::GetMD5Arquivo(Rtl::ToAnsi(pArquivo2));
    } catch (const Exception &) {
        return false;
    }
}

constexpr qint64 kBlocoCopia = 64 * 1024;

// Files that could not be copied are gathered, one line each, so that the rest is still copied.
void CopiarArquivo(const QString &pOrigem, const QString &pDestino, QStringList &pFalhas)
{
    if (QFileInfo(pDestino).isFile() && MesmoConteudo(pOrigem, pDestino))
        return;
    const QString falha = TPN_Sistema::SubstituirArquivo(pOrigem, pDestino);
    if (!falha.isEmpty())
        pFalhas << CannotCreateFile(pDestino, falha).Message();
}

// pDestinoRaiz is left out of the walk, so that copying a folder into one of its own
// subfolders ends instead of copying its own copies.
void CopiarPasta(
    const QString &pOrigem, const QString &pDestino, const QString &pDestinoRaiz, QStringList &pFalhas)
{
    if (!QDir().mkpath(pDestino)) {
        pFalhas << CannotCreateFile(pDestino, QString()).Message();
        return;
    }
    for (const QFileInfo &entrada : Entradas(pOrigem, QStringLiteral("*"), QDir::Dirs | QDir::Files)) {
        const QString destino = pDestino + u'/' + entrada.fileName();
        if (entrada.isDir()) {
            if (PastaReal(entrada.filePath()) != pDestinoRaiz)
                CopiarPasta(entrada.filePath(), destino, pDestinoRaiz, pFalhas);
        } else {
            CopiarArquivo(entrada.filePath(), destino, pFalhas);
        }
    }
}

// The text of a file written by this system or by an editor: the encoding of its byte-order
// mark, else UTF-8 when the bytes are valid UTF-8, else the ANSI code page.
QString DecodificarTexto(const QByteArray &pBytes)
{
    if (const auto marcada = QStringConverter::encodingForData(pBytes)) {
        QStringDecoder decoder(*marcada);
        return decoder.decode(pBytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(pBytes);
    return utf8.hasError() ? Rtl::FromAnsi(pBytes) : texto;
}

// pDir's entries of the kinds pTipos matching pPadrao, named as pDir + '/' + name when pPathCompleto.
std::unique_ptr<QStringList> ListarEntradas(
    const QString &pDir, const QString &pPadrao, QDir::Filters pTipos, bool pPathCompleto, int pMaximo)
{
    const QString dir = Caminho(pDir);
    const auto [pasta, padrao]
        = PastaEPadrao(dir.endsWith(u'/') ? dir + pPadrao : QString(dir + u'/' + pPadrao));
    auto result = std::make_unique<QStringList>();
    for (const QFileInfo &entrada : Entradas(pasta, padrao, pTipos)) {
        *result << (pPathCompleto ? QString(dir + u'/' + entrada.fileName()) : entrada.fileName());
        if (pMaximo > 0 && result->size() >= pMaximo)
            break;
    }
    return result;
}

std::unique_ptr<QSettings> Registro(HKEY)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganizacao);
}

// A key's unnamed value has a name of its own here: the group path alone would name, and a
// delete would remove, the whole key.
QString ChaveRegistro(const QString &pChave, const QString &pValor)
{
    return Caminho(pChave) + u'/' + (pValor.isEmpty() ? QStringLiteral("Default") : pValor);
}

// Desktop entry texts: backslash, line breaks and tabs are escaped.
QString TextoDesktop(const QString &pTexto)
{
    QString result;
    for (const QChar c : pTexto) {
        if (c == u'\\')
            result += QLatin1String("\\\\");
        else if (c == u'\n')
            result += QLatin1String("\\n");
        else if (c == u'\r')
            result += QLatin1String("\\r");
        else if (c == u'\t')
            result += QLatin1String("\\t");
        else
            result += c;
    }
    return result;
}

// One quoted argument of a desktop entry's Exec line.
QString ArgumentoExec(const QString &pArgumento)
{
    QString result = QStringLiteral("\"");
    for (const QChar c : pArgumento) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            result += u'\\';
        if (c == u'%')
            result += u'%';
        result += c;
    }
    return result + u'"';
}

// Process handles, so that a signal cannot reach a later process that took over the number.
// Called through syscall: the C library's declarations of these lack C linkage.
int PidfdOpen(qint64 pPid)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pPid), 0U));
}

bool PidfdKill(int pHandle)
{
    return ::syscall(SYS_pidfd_send_signal, pHandle, SIGKILL, nullptr, 0U) == 0;
}

// A process handle becomes readable once the process has ended.
bool PidfdTerminou(int pHandle)
{
    pollfd espera { pHandle, POLLIN, 0 };
    return ::poll(&espera, 1, 0) != 0;
}

std::function<bool(const QUrl &)> &Abridor()
{
    static std::function<bool(const QUrl &)> abridor;
    return abridor;
}

void GravarArquivo(const QString &pArquivo, const QByteArray &pConteudo)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size()
        || !arquivo.commit())
        throw CannotCreateFile(pArquivo, arquivo.errorString());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TProcessInformation

TProcessInformation::~TProcessInformation()
{
    Close();
}

TProcessInformation::TProcessInformation(TProcessInformation &&pOther) noexcept
    : dwProcessId(std::exchange(pOther.dwProcessId, 0))
    , FHandle(std::exchange(pOther.FHandle, -1))
{
}

TProcessInformation &TProcessInformation::operator=(TProcessInformation &&pOther) noexcept
{
    if (this != &pOther) {
        Close();
        dwProcessId = std::exchange(pOther.dwProcessId, 0);
        FHandle = std::exchange(pOther.FHandle, -1);
    }
    return *this;
}

void TProcessInformation::Close() noexcept
{
    if (FHandle >= 0)
        ::close(FHandle);
    FHandle = -1;
    dwProcessId = 0;
}

// ---------------------------------------------------------------------------------------------
// Folders and names

// One folder per user under the system's temporary folder, readable by its owner only: files
// are looked up there by name (exported report pages, screen pictures), so nobody else may
// place or read one. A folder of that name owned by someone else, or a link, is refused.
QString TPN_Sistema::GetTempDir()
{
    const uid_t usuario = getuid();
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("caldrix-%1").arg(usuario));
    QDir().mkpath(pasta);
    const QFileInfo info(pasta);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != usuario)
        throw TExceptionErroInterno(
            QStringLiteral("A pasta temporária \"%1\" não pertence a este usuário.").arg(pasta));
    constexpr QFile::Permissions kSoDono = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (info.permissions() != kSoDono)
        QFile::setPermissions(pasta, kSoDono);
    return pasta + u'/';
}

QString TPN_Sistema::GetWindowsDir()
{
    return QString();
}

QChar TPN_Sistema::GetWindowsDrive()
{
    return QChar(u'\0');
}

QString TPN_Sistema::GetMeusDomentosDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TPN_Sistema::GeNomeComputador()
{
    return QSysInfo::machineHostName().section(u'.', 0, 0).left(15);
}

QString TPN_Sistema::GetUsuarioWindows()
{
    return TPN_Process::AccountName(::geteuid()).value_or(QString()).left(255);
}

QString TPN_Sistema::GetIP()
{
    QString loopback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &endereco : interface.addressEntries()) {
            if (endereco.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (!endereco.ip().isLoopback())
                return endereco.ip().toString();
            if (loopback.isEmpty())
                loopback = endereco.ip().toString();
        }
    }
    return loopback;
}

QString TPN_Sistema::GetUID(bool pChaves)
{
    return QUuid::createUuid().toString(pChaves ? QUuid::WithBraces : QUuid::WithoutBraces).toUpper();
}

TTipoModuloSistema TPN_Sistema::getSistema()
{
    const int codigo
        = Rtl::StrToInt(TPN_String::GetNumber(TPN_Versao::GetCurrentVersionInformation().InternalName));
    for (int i = 0; i < EnumCount<TTipoModuloSistema>; ++i) {
        if (TiposModuloSistema[i].Codigo == codigo)
            return static_cast<TTipoModuloSistema>(i);
    }
    return kSistemaDesconhecido;
}

QString TPN_Sistema::getNomeSistema()
{
    const TTipoModuloSistema sistema = getSistema();
    if (sistema == kSistemaDesconhecido)
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QString::fromUtf8(TiposModuloSistema[static_cast<int>(sistema)].Nome);
}

bool TPN_Sistema::SetFormatSettingPtBR()
{
    Rtl::TFormatSettings &settings = Rtl::FormatSettings();
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    settings.DateSeparator = u'/';
    settings.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    settings.LongDateFormat = QStringLiteral("dd 'de' mmmm 'de' yyyy");
    settings.TimeSeparator = u':';
    settings.ShortTimeFormat = QStringLiteral("hh:nn:ss");
    settings.LongTimeFormat = QStringLiteral("hh:nn:ss");
    settings.CurrencyString = QStringLiteral("R$");
    settings.CurrencyFormat = 0;
    return true;
}

void TPN_Sistema::ConfiguracaoDeCertificadoNotaFiscal(TNfeLayoutVersao) { }

// ---------------------------------------------------------------------------------------------
// Files and folders

QString TPN_Sistema::SubstituirArquivo(const QString &pOrigem, const QString &pDestino)
{
    QFile origem(pOrigem);
    if (!origem.open(QIODevice::ReadOnly))
        return origem.errorString();
    QSaveFile destino(pDestino);
    if (!destino.open(QIODevice::WriteOnly))
        return destino.errorString();
    for (QByteArray bloco = origem.read(kBlocoCopia); !bloco.isEmpty(); bloco = origem.read(kBlocoCopia)) {
        if (destino.write(bloco) != bloco.size())
            return destino.errorString();
    }
    if (origem.error() != QFileDevice::NoError)
        return origem.errorString();
    destino.setPermissions(origem.permissions());
    if (!destino.commit())
        return destino.errorString();
    return QString();
}

void TPN_Sistema::CopiarArquivos(const QString &psDir, const QString &psDirDestino)
{
    // The same folder is the same file-system object, however it is written; names that differ
    // only in case are different folders here.
    const QString origem = PastaReal(ComDelimitador(psDir));
    const QString destino = PastaReal(ComDelimitador(psDirDestino));
    if (origem == destino)
        return;
    QStringList falhas;
    CopiarPasta(origem, destino, destino, falhas);
    if (!falhas.isEmpty())
        throw EFCreateError(falhas.join(QLatin1String("\r\n")));
}

void TPN_Sistema::ApagarDiretorio(const QString &pPasta)
{
    const QString pasta = Caminho(pPasta);
    for (const QFileInfo &entrada : Entradas(pasta, QStringLiteral("*"), QDir::AllEntries | QDir::System)) {
        if (entrada.isDir() && !entrada.isSymLink())
            ApagarDiretorio(entrada.filePath());
        else if (::unlink(QFile::encodeName(entrada.filePath()).constData()) != 0)
            RaiseLastOSError(errno);
    }
    if (QFileInfo::exists(pasta) && ::rmdir(QFile::encodeName(pasta).constData()) != 0)
        RaiseLastOSError(errno);
}

qint64 TPN_Sistema::GetFileSize(const QString &pFileName)
{
    const auto [pasta, padrao] = PastaEPadrao(pFileName);
    const QFileInfoList arquivos = Entradas(pasta, padrao, QDir::Files);
    return arquivos.isEmpty() ? -1 : arquivos.first().size();
}

QString TPN_Sistema::getStrFromFile(const QString &pFilePath)
{
    QFile arquivo(Caminho(pFilePath));
    if (!arquivo.exists())
        return QString();
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CannotOpenFile(arquivo.fileName(), arquivo.errorString());
    QString texto = DecodificarTexto(arquivo.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (!texto.isEmpty() && !texto.endsWith(u'\n'))
        texto += u'\n';
    return texto.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

std::unique_ptr<QStringList> TPN_Sistema::ListarArquivos(
    const QString &pDir, bool pPathCompleto, const QString &psExtencao, int pFirstFile)
{
    return ListarEntradas(pDir, psExtencao, QDir::Files, pPathCompleto, pFirstFile);
}

void TPN_Sistema::ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
    const QString &psExtencao, bool pbExibeDir)
{
    const QString pasta = ComDelimitador(psDir);
    for (const QFileInfo &entrada : Entradas(pasta, psExtencao, QDir::Dirs | QDir::Files)) {
        const QString nome = pbExibeDir ? QString(pasta + entrada.fileName()) : entrada.fileName();
        if (!entrada.isDir()) {
            pslStrings << nome;
        } else if (pbSubDiretorio) {
            pslStrings << nome;
            ListarArquivos(pasta + entrada.fileName(), pslStrings, pbSubDiretorio, psExtencao, true);
        }
    }
}

std::unique_ptr<QStringList> TPN_Sistema::ListarDiretorios(const QString &pDir, bool pPathCompleto)
{
    return ListarEntradas(pDir, QStringLiteral("*.*"), QDir::Dirs, pPathCompleto, 0);
}

QString TPN_Sistema::ExtrairStrXML(const QString &pXMLStream, const QString &pTag)
{
    const QString abertura = u'<' + pTag + u'>';
    const qsizetype inicio = pXMLStream.indexOf(abertura);
    const qsizetype fim = pXMLStream.indexOf(QStringLiteral("</") + pTag + u'>');
    if (inicio < 0 || fim < inicio + abertura.size())
        return QString();
    return pXMLStream.mid(inicio + abertura.size(), fim - inicio - abertura.size());
}

// ---------------------------------------------------------------------------------------------
// Processes and the shell

bool TPN_Sistema::ExecuteCMD(quintptr, const QString &, const QString &pFileName, const QString &pParameters,
    const QString &pDirectory, int, bool, bool)
{
    if (pFileName.isEmpty())
        return false;
    return QProcess::startDetached(
        Caminho(pFileName), QProcess::splitCommand(pParameters), Caminho(pDirectory));
}

bool TPN_Sistema::ProcessStart(
    TProcessInformation &pProcessInformation, Qt::WindowState, const QString &pLinhaComando)
{
    QStringList argumentos = QProcess::splitCommand(pLinhaComando);
    if (argumentos.isEmpty())
        return false;
    const QString programa = argumentos.takeFirst();
    return ProcessStart(pProcessInformation, programa, argumentos, QString());
}

bool TPN_Sistema::ProcessStart(TProcessInformation &pProcessInformation, const QString &pPrograma,
    const QStringList &pArgumentos, const QString &pDiretorio)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(pPrograma, pArgumentos, pDiretorio, &pid))
        return false;
    pProcessInformation = TProcessInformation();
    const int handle = PidfdOpen(pid);
    if (handle < 0) {
        // Without a handle the caller could never stop it, so it does not stay behind unowned.
        // The number was handed out a moment ago; when the process has already ended, nothing
        // is signalled, since the number may be another's by now.
        if (errno != ESRCH)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        return false;
    }
    pProcessInformation.dwProcessId = pid;
    pProcessInformation.FHandle = handle;
    return true;
}

bool TPN_Sistema::ProcessStop(TProcessInformation &pProcessInformation)
{
    return pProcessInformation.FHandle >= 0 && PidfdKill(pProcessInformation.FHandle);
}

namespace {

bool EnderecoWeb(const QUrl &pUrl)
{
    const QString esquema = pUrl.scheme().toLower();
    return (esquema == u"http" || esquema == u"https") && !pUrl.host().isEmpty();
}

// A Windows drive letter ("C:") parses as a scheme; a path has none.
bool PareceCaminho(const QString &pEndereco)
{
    return pEndereco.startsWith(u'/') || pEndereco.startsWith(u'.')
        || QRegularExpression(QStringLiteral("^[A-Za-z]:[\\\\/]")).match(pEndereco).hasMatch();
}

QUrl EnderecoPermitido(const QString &pEndereco)
{
    if (pEndereco.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + pEndereco);
    if (PareceCaminho(pEndereco)) {
        const QFileInfo arquivo(Caminho(pEndereco));
        if (!arquivo.exists())
            throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado: ") + pEndereco);
        return QUrl::fromLocalFile(arquivo.absoluteFilePath());
    }
    const QUrl url(pEndereco);
    if (EnderecoWeb(url))
        return url;
    if (url.isLocalFile()) {
        if (!QFileInfo::exists(url.toLocalFile()))
            throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado: ") + url.toLocalFile());
        return url;
    }
    const QString esquema = url.isValid() ? url.scheme() : QString();
    throw TExceptionValidacao(esquema.isEmpty()
            ? QStringLiteral("Endereço inválido: ") + pEndereco
            : QStringLiteral("Endereço não permitido: o tipo \"%1:\" não é aberto pelo sistema.")
                  .arg(esquema));
}

// What the user reads when nothing on this machine opened pUrl: what is missing and what to do.
QString TextoSemAbridor(const QString &pUrl)
{
    const QString endereco = pUrl.trimmed();
    const QUrl url = endereco.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
        ? QUrl(QStringLiteral("http://") + endereco)
        : QUrl(endereco);
    if (EnderecoWeb(url))
        return QStringLiteral("Não foi possível abrir o endereço %1: nenhum navegador de internet foi "
                              "encontrado neste computador.\r"
                              "Instale um navegador (ou escolha o navegador padrão do computador) e tente "
                              "de novo, ou copie o endereço e abra-o em outro computador.")
            .arg(endereco);
    const QFileInfo arquivo(url.isLocalFile() ? url.toLocalFile() : endereco);
    const QString tipo = arquivo.suffix().isEmpty() ? QStringLiteral("deste tipo")
                                                    : QStringLiteral("\".%1\"").arg(arquivo.suffix());
    return QStringLiteral("Não foi possível abrir o arquivo %1: nenhum programa deste computador abre "
                          "arquivos %2.\r"
                          "Instale um programa que abra esses arquivos e tente de novo, ou copie o arquivo "
                          "e abra-o em outro computador.")
        .arg(arquivo.fileName(), tipo);
}

} // namespace

bool TPN_Sistema::ProcessRunning(const TProcessInformation &pProcessInformation)
{
    return pProcessInformation.FHandle >= 0 && !PidfdTerminou(pProcessInformation.FHandle);
}

void TPN_Sistema::LinkTo(const QString &pUrl)
{
    if (pUrl.trimmed().isEmpty())
        return;
    if (!AbrirLink(pUrl))
        throw TExceptionValidacao(TextoSemAbridor(pUrl));
}

bool TPN_Sistema::AbrirLink(const QString &pUrl)
{
    const QString endereco = pUrl.trimmed();
    if (endereco.isEmpty())
        return false;
    const QUrl url = EnderecoPermitido(endereco);
    return Abridor() ? Abridor()(url) : QDesktopServices::openUrl(url);
}

void TPN_Sistema::InstalarAbridor(std::function<bool(const QUrl &)> pAbridor)
{
    Abridor() = std::move(pAbridor);
}

// ---------------------------------------------------------------------------------------------
// Key/value store

void TPN_Sistema::RegistroChaveSet(
    HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pEndereco)
{
    const auto registro = Registro(pRaiz);
    registro->setValue(ChaveRegistro(pChave, pValor), QString(u'"' + pEndereco + u'"'));
    registro->sync();
    if (registro->status() != QSettings::NoError)
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(pValor));
}

void TPN_Sistema::RegistroChaveDel(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    Registro(pRaiz)->remove(ChaveRegistro(pChave, pValor));
}

bool TPN_Sistema::RegistroValorExiste(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    return Registro(pRaiz)->contains(ChaveRegistro(pChave, pValor));
}

QString TPN_Sistema::RegistroLerTexto(HKEY pRaiz, const QString &pChave, const QString &pValor)
{
    return Registro(pRaiz)->value(ChaveRegistro(pChave, pValor)).toString();
}

void TPN_Sistema::RegistroGravarTexto(
    HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pTexto)
{
    const auto registro = Registro(pRaiz);
    registro->setValue(ChaveRegistro(pChave, pValor), pTexto);
    registro->sync();
    if (registro->status() != QSettings::NoError)
        throw EOSError(QStringLiteral("Failed to set data for '%1'").arg(pValor));
    QFile::setPermissions(registro->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TPN_Sistema::RegistroChaveExcluir(HKEY pRaiz, const QString &pChave)
{
    const auto registro = Registro(pRaiz);
    registro->remove(Caminho(pChave));
    registro->sync();
}

void TPN_Sistema::ApplicativoInicializarAutomaticamente(const QString &pExeFileName)
{
    const QFileInfo executavel(Caminho(pExeFileName));
    if (!executavel.isFile())
        throw TExceptionValidacao(QStringLiteral("Executavel não encontrado!"));
    const QString nome = QStringLiteral("Norvia") + executavel.fileName();
    const QString entrada = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + TextoDesktop(nome)
        + QStringLiteral("\nExec=") + TextoDesktop(ArgumentoExec(executavel.absoluteFilePath()))
        + QStringLiteral("\nX-GNOME-Autostart-enabled=true\n");
    const QString arquivo = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/autostart/") + nome + QStringLiteral(".desktop");
    try {
        GravarArquivo(arquivo, entrada.toUtf8());
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("Falha ao gerar chave no registro\r") + e.Message());
    }
}

namespace {

TPN_Sistema::TFormsAbertos &FormsAbertos()
{
    static TPN_Sistema::TFormsAbertos forms;
    return forms;
}

} // namespace

TFrameworkAtivo TPN_Sistema::ObterFrameworkAtivo(QObject *&Form)
{
    const QWindow *frente = QGuiApplication::focusWindow();
    if (!frente || !FormsAbertos())
        return TFrameworkAtivo::fwNenhum;
    const QList<TFormAberto> forms = FormsAbertos()();
    for (const TFrameworkAtivo framework : { TFrameworkAtivo::fwVCL, TFrameworkAtivo::fwFMX })
        for (const TFormAberto &aberto : forms)
            if (aberto.Framework == framework && aberto.Janela == frente) {
                Form = aberto.Form;
                return framework;
            }
    return TFrameworkAtivo::fwNenhum;
}

void TPN_Sistema::InstalarFormsAbertos(TFormsAbertos pForms)
{
    FormsAbertos() = std::move(pForms);
}
