#pragma once
// The operating-system services the rest of the system calls: well-known folders, machine and
// user names, files and folders, process start, the desktop's default opener, the key/value
// store that stands in for the per-user registry, and the Brazilian format settings of login.
//
// Paths are accepted with '\' or '/' between folders and are produced with '/'.
// Facilities that only exist on Windows answer what their failure answers (see each one).

#include "core/TExceptions.h"
#include "core/TSerialConfig.h"
#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QUrl;

#include <functional>
#include <memory>

class QObject;
class QUrl;
class QWindow;

// Which user-interface toolkit owns the foreground window (stored order).
enum class TFrameworkAtivo : quint8 { fwNenhum, fwVCL, fwFMX };

// An open form as the screen layer lists it: the form, its own top-level window (nullptr for
// a form embedded in another) and the toolkit it belongs to.
struct TFormAberto {
    QObject *Form = nullptr;
    QWindow *Janela = nullptr;
    TFrameworkAtivo Framework = TFrameworkAtivo::fwVCL;
};

// Roots of the key/value store. Only the current user's exists.
enum class HKEY : quint8 { HKEY_CURRENT_USER };

// A process started by ProcessStart. It holds a handle on the process (not only its number),
// so that ProcessStop never reaches another process that has taken the same number later.
class TProcessInformation {
public:
    TProcessInformation() = default;
    ~TProcessInformation();
    TProcessInformation(TProcessInformation &&pOther) noexcept;
    TProcessInformation &operator=(TProcessInformation &&pOther) noexcept;
    TProcessInformation(const TProcessInformation &) = delete;
    TProcessInformation &operator=(const TProcessInformation &) = delete;

    qint64 dwProcessId = 0;

private:
    friend class TPN_Sistema;
    void Close() noexcept;
    int FHandle = -1;
};

class TPN_Sistema {
public:
    TPN_Sistema() = delete;

    // Folders and names.
    // The user's private temporary folder (0700), ending in '/'.
    static QString GetTempDir();
    // There is no Windows folder: empty.
    static QString GetWindowsDir();
    // There is no Windows drive: the character 0, as when the folder cannot be read.
    static QChar GetWindowsDrive();
    static QString GetMeusDomentosDir();
    // The host name without its domain, at most 15 characters; empty on any error.
    static QString GeNomeComputador();
    // The login name of the effective user; empty when it cannot be read.
    static QString GetUsuarioWindows();
    // The first IPv4 address of an interface that is up, loopback only when there is no other;
    // empty without any.
    static QString GetIP();
    // A new GUID in upper case: 38 characters with braces, 36 without.
    static QString GetUID(bool pChaves);
    static bool IsWindowsVersionOlderThan10() { return false; }

    // The form whose window is the foreground window (the focused window of this program),
    // among the classic forms first and then the FMX ones, in Form; fwNenhum, with Form
    // untouched, when there is no foreground window or no form owns it. The screen layer
    // lists the open forms (InstalarFormsAbertos); main thread only.
    static TFrameworkAtivo ObterFrameworkAtivo(QObject *&Form);
    using TFormsAbertos = std::function<QList<TFormAberto>()>;
    static void InstalarFormsAbertos(TFormsAbertos pForms);

    // The product line whose code is the digits of this program's InternalName; 255 (no
    // member) when none has it. Raises EConvertError when InternalName holds no digits.
    static TTipoModuloSistema getSistema();
    // The product line's display name; for 255 the executable's name without folder and extension.
    static QString getNomeSistema();

    // Process-wide Brazilian number, date and currency settings; always true.
    static bool SetFormatSettingPtBR();
    // The protocol of the invoice services is chosen by the HTTP client; nothing to set here.
    static void ConfiguracaoDeCertificadoNotaFiscal(TNfeLayoutVersao pVersao);

    // Files and folders.
    // Recursive copy that skips files whose content is unchanged. A file replaces its copy only
    // once it is complete, so a failed copy keeps the old file; the rest is still copied and then
    // the failures are raised together (EFCreateError, one line per file).
    static void CopiarArquivos(const QString &psDir, const QString &psDirDestino);
    // Copies one file over another through a temporary sibling that replaces the destination only
    // once it is complete, so a failed copy leaves the previous file as it was; the copy keeps the
    // source's permissions. Answers why it failed, empty when it did not.
    static QString SubstituirArquivo(const QString &pOrigem, const QString &pDestino);
    // Deletes the folder with all it holds; raises EOSError on the first entry that resists.
    static void ApagarDiretorio(const QString &pPasta);
    // Size of the first file matching pFileName (wildcards allowed in the name); -1 when none.
    static qint64 GetFileSize(const QString &pFileName);
    // The file's lines, each followed by CR LF; empty when the file does not exist.
    static QString getStrFromFile(const QString &pFilePath);
    // Regular files of pDir matching psExtencao ("*.pdf"); at most pFirstFile when above 0.
    static std::unique_ptr<QStringList> ListarArquivos(
        const QString &pDir, bool pPathCompleto, const QString &psExtencao, int pFirstFile);
    // Files of psDir matching psExtencao into pslStrings; matching folders too, and their
    // content, when pbSubDiretorio.
    static void ListarArquivos(const QString &psDir, QStringList &pslStrings, bool pbSubDiretorio,
        const QString &psExtencao, bool pbExibeDir);
    static std::unique_ptr<QStringList> ListarDiretorios(const QString &pDir, bool pPathCompleto);
    // The text between the first opening and the first closing tag pTag; empty otherwise.
    static QString ExtrairStrXML(const QString &pXMLStream, const QString &pTag);

    // Processes and the shell.
    // Starts pFileName with pParameters split as a command line would be, without a shell.
    // pWnd and pOperation are not used; a started program has no console window to show or
    // hide and always runs apart from the caller, so pShowCmd, pBreakAway and pForceNoWindow
    // change nothing.
    static bool ExecuteCMD(quintptr pWnd, const QString &pOperation, const QString &pFileName,
        const QString &pParameters, const QString &pDirectory, int pShowCmd, bool pBreakAway,
        bool pForceNoWindow);
    // There is no separate 64-bit build to move to: false.
    static bool ExecuteExe64() { return false; }
    // Starts pLinhaComando (split without a shell). A started program places its own window,
    // so pWindowState is not applied. False, with the information emptied, also when no handle
    // on the started process can be had (it is then stopped, or had already ended).
    static bool ProcessStart(
        TProcessInformation &pProcessInformation, Qt::WindowState pWindowState, const QString &pLinhaComando);
    // Kills the process at once; false when it has already ended or was never started.
    static bool ProcessStop(TProcessInformation &pProcessInformation);
    // pPrograma with pArgumentos, as they are, in the folder pDiretorio; never waited on.
    static bool ProcessStart(TProcessInformation &pProcessInformation, const QString &pPrograma,
        const QStringList &pArgumentos, const QString &pDiretorio);
    // True while the process started by ProcessStart has not ended.
    static bool ProcessRunning(const TProcessInformation &pProcessInformation);
    // The one opener of pages and files for the user. http and https addresses open, an
    // address starting "www." as http, and a local file (a path or a file: address) that
    // exists; the address keeps its case, since paths and queries depend on it. Any other
    // scheme (javascript:, data:, mailto:, ...) raises TExceptionValidacao naming it, so no
    // outside text can run something through the desktop's handlers; nothing there to open
    // it (no browser, no program for the file) raises TExceptionValidacao saying what. Empty does nothing.
    static void LinkTo(const QString &pUrl);
    // LinkTo answering whether the opener took the address instead of raising (false for an
    // empty one); a refused scheme still raises TExceptionValidacao.
    static bool AbrirLink(const QString &pUrl);
    // Replaces the desktop's browser as the opener (tests record the addresses); empty
    // restores it. The opener answers false when it could not open the address.
    static void InstalarAbridor(std::function<bool(const QUrl &)> pAbridor);

    // Key/value store: one per user for all the house's programs, as the registry is; the key
    // path is the group path, values are texts.
    // Writes pValor = pEndereco in double quotes.
    static void RegistroChaveSet(
        HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pEndereco);
    static void RegistroChaveDel(HKEY pRaiz, const QString &pChave, const QString &pValor);
    static bool RegistroValorExiste(HKEY pRaiz, const QString &pChave, const QString &pValor);
    // A text value as stored (no quotes added); empty when absent.
    static QString RegistroLerTexto(HKEY pRaiz, const QString &pChave, const QString &pValor);
    // Stores the text as it is and leaves the store readable by its owner only, since values
    // written this way may be secrets; raises EOSError when it cannot be written.
    static void RegistroGravarTexto(
        HKEY pRaiz, const QString &pChave, const QString &pValor, const QString &pTexto);
    // Removes the key with every value under it.
    static void RegistroChaveExcluir(HKEY pRaiz, const QString &pChave);
    // Starts the executable with the user's session, through a desktop autostart entry.
    static void ApplicativoInicializarAutomaticamente(const QString &pExeFileName);

    // Machine identity. Drive letters name the system volume as in THPI.h; the values are
    // those Linux reports, so they differ from the ones of the same machine under Windows.
    // The serial of the physical disk that holds the drive; empty on any failure.
    static QString GetNroSerieFisicoHD(const QString &pDrive);
    // The last 8 hexadecimal digits of the volume's filesystem identifier, in upper case
    // (a FAT or NTFS volume's serial as Windows shows it); "00000000" without a volume.
    static QString GetNroSerieLogicoHD(const QString &pDrive);
    // The serial of the first fixed disk; empty when none answers.
    static QString GetNroSerieHD();
    // What tells this machine apart from the others of the house: the serial of the first
    // disk that reports one, else the system's machine id (/etc/machine-id), which virtual
    // machines and containers without disk serials still have, else the host name; never empty.
    static QString GetIdentificadorMaquina();

    // There is no firewall policy object to reach: opening a port fails (false) and no
    // rule is ever found.
    static bool AbrirPortaFirewall(
        int pPorta, const QString &pNome, const QString &pDescricao, const QString &pGrupo);
    static bool VerificarPortaFirewall(int pPorta);
    static bool VerificarPortaFirewallNome(const QString &pNome);

    // The port's current line settings: "COMn" (with or without ':') is /dev/ttyS(n-1),
    // other names are taken under /dev/ unless they are full paths. Flow control is always
    // answered as XON/XOFF in software. Null for a port that cannot be read.
    static std::unique_ptr<TSerialConfig> GetSerialConfig(const QString &pPorta);
};
