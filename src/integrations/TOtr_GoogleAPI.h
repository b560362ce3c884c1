#pragma once
// The Google client: links a user to a Google account (OAuth 2.0 sign-in of a desktop
// program, TOAuth2Desktop), reads the linked profile, synchronises the user's contacts into
// EMAIL_GOOGLE_MASTER / EMAIL_GOOGLE_DETALHE and unlinks. Authorised calls go through
// Chamar, which renews a refused access token once.
//
// The tokens are kept per user in SYS_ATUALIZACAO (TPN_DADOS), each enciphered under the
// installation setting "GOOGLE_TOKEN_CHAVE"; a user with a refresh token is linked.
//
// Installation settings: "GOOGLE_CLIENT_ID" and "GOOGLE_CLIENT_SECRET" (else the house's
// utility API answers them, kept in memory only), "GOOGLE_AUTH_URL", "GOOGLE_TOKEN_URL",
// "GOOGLE_REVOKE_URL", "GOOGLE_PEOPLE_URL" (the People API's base address),
// "GOOGLE_PAGINA_CONTATOS" (contacts asked per page, 1000), "GOOGLE_DRIVE_URL" and
// "GOOGLE_DRIVE_UPLOAD_URL" (the Drive API v3's addresses), "GOOGLE_CALENDAR_URL" (the
// Calendar API v3's base address). The log (category
// "caldrix.google") names steps and statuses, never a code, token or secret.

#include "core/Rtl_DateTime.h"
#include "core/THttpCliente.h"

#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

struct TOAuth2Provedor;
struct TOAuth2Tokens;
class Tf_Progress;

class TOtr_GoogleAPI {
public:
    // Clears the singleton, creates the lock and installs the client behind the telephone
    // pick and the account pages of the settings dialogs.
    static void INICIALIZAR();
    static TOtr_GoogleAPI &getInstance();

    // Shows the progress window during the next operations.
    bool ExibirProgress = false;

    // Makes sure the user is linked: the stored tokens when there are any, else the sign-in
    // in the browser. True on success; the reason of a failure in Erro().
    bool Autenticar(int pUsuario);
    bool UsuarioVinculado(int pUsuario) const;
    // The linked profile of the user last authenticated: name, e-mail and picture.
    bool LoadPerfil();
    // Revokes the token at Google, then deletes the user's tokens and synchronised contacts.
    void Deslogar();
    // Replaces the user's synchronised contacts with every page of the account's contacts,
    // in one transaction; a failure keeps the earlier ones.
    bool SincronizarContatos();

    // Uploads the file into the user's Drive (resumable upload, scope drive.file), lets anyone
    // with the link read it and returns the link. Raises TExceptionValidacao with Google's
    // message when a step is refused.
    QString EnviarArquivoDrive(const QString &pArquivo);

    // Sends one event to the user's primary calendar: with pUUID (an event sent before) that
    // event is updated in place, and created anew only when the calendar no longer has it, so
    // a failed call never loses the copy there. All-day events go by dates (their end is the
    // day after the last), the others by date-times in "America/Sao_Paulo"; status 2 goes as
    // "cancelled". pUUIDOut: the event's id on success, else empty ("Erro ao enviar evento:
    // [status] message" is shown). pExibeAviso also shows the success.
    void EnviarOuAtualizarEventoCalendario(TDateTime Data_Inicio, TDateTime Data_Fim, TDateTime Hora_Inicio,
        TDateTime Hora_Fim, int Status, bool DiaInteiro, const QString &Titulo, const QString &Descricao,
        const QString &Localizacao, const QString &UUID, bool pExibeAviso, QString &UUIDOut);

    QString Nome;
    QString Email;
    QImage Foto;
    int Usuario() const { return FUsuario; }
    const QString &Erro() const { return FErro; }

    // An authorised call to a Google API; a 401 or a 403 renews the access token and repeats
    // it once.
    THttpResposta Chamar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo = {},
        const THttpCliente::TCabecalhos &pCabecalhos = {});

    static TOAuth2Provedor Provedor();
    // The message of an API's error body, or the status alone.
    static QString ErroDaResposta(const THttpResposta &pResposta);
    // The UUID of the per-user token settings.
    static const QString &UUIDTokens();

private:
    TOtr_GoogleAPI() = default;

    // The telephone pick's source: link or authenticate, synchronise, then the lookup.
    static void InstalarFonteContatos();

    void Vincular();
    // Deletes the user's tokens and synchronised contacts in one transaction.
    void ExcluirVinculo();
    void GravarTokens(const TOAuth2Tokens &pTokens);
    QString AccessToken(bool pRenovar);
    THttpResposta ChamarCom(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
        const THttpCliente::TCabecalhos &pCabecalhos, const QString &pToken) const;
    std::unique_ptr<Tf_Progress> AbrirProgresso(const QString &pMensagem, bool pCancelavel);
    bool Falhou(const std::exception &pErro);

    int FUsuario = 0;
    QString FErro;
    bool FCancelado = false;

    static TOtr_GoogleAPI *FInstancia;
    static std::unique_ptr<QMutex> FLock;
};
