#pragma once
// The login sequence: the dialog of the layout in use, then for each attempt the connection
// of the chosen database (and its postal-code database), the user's validation, the
// logged-in context, the configuration, the user's house profile (the support desk's grade
// and job role), the user's colours and "Tema.ini" for the next start, and the last-login
// stamp. The dialogs and the remembered credential call the steps.
//
// The program connects as the database administrator: the user is the installation setting
// "FIREBIRD_USUARIO_PADRAO" ("SYSDBA"), the password the entry's or "FIREBIRD_SENHA_PADRAO".

#include "core/TTipoComumEnums.h"

#include <QString>

#include <functional>

class Exception;
class QComboBox;
class QObject;

class T_Login {
public:
    using TExibirErro = std::function<void(QObject *Sender, const Exception &E)>;

    T_Login() = delete;

    // Draws the side picture (0 to 3) of the dashboard dialog.
    static void INICIALIZAR();
    static int EscolhaAleatoria() { return FEscolhaAleatoria; }

    // True when a user is logged in; the user context is then pushed to the database and
    // SysCntrlldEv_LoginAfter has fired.
    static bool EfetuarLogin(TLoginTipo pTipo, TLoginTipoPass pTipoPass);
    // One attempt on entry pBaseIndex with the name, password and code of
    // TDadosGerais::UsuarioAtual; pUser and pSenha are the database credentials of
    // LgnBancoDados only.
    static bool Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
        int pBaseIndex);
    // The same attempt on the database already connected, without the configuration load.
    static bool LoginInterno(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser,
        const QString &pSenha, bool pCarregaCores);
    static bool ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord);
    // Before the login, without loading the engine: the message that the one database of
    // "Norvia.ini", opened by the embedded engine, is held by another instance; empty otherwise,
    // this program then holding it (TInstanciaBanco). With several databases the login's choice
    // decides, and the login tells it.
    static QString BaseEmOutraInstancia();
    // Selects the entry remembered in "PESQUISA.INI", else entry 0 (and remembers it).
    static void GetBaseDadosDefault(QComboBox *pComboBox);
    // The user's theme row (or the system's) into TCoresSistema and "Tema.ini".
    static void CarregaCores(int pIDUser);

    // The database administrator and the password of entry pBDIndex.
    static QString UsuarioBanco();
    static QString SenhaBanco(int pBDIndex);

    // Where failed configuration reads are shown; the classic toolkit installs its
    // exception display.
    static void InstalarExibicaoErro(TExibirErro pExibir);
    // The touch toolkit's palette is built from the theme colours; it installs its reload here,
    // which is the last step of every colour load.
    using TRecargaCores = std::function<void()>;
    static void InstalarRecargaCores(TRecargaCores pRecarregar);

private:
    // pCodigoValidado receives the code as validation gave it back.
    static bool ValidarUsuario(
        TLoginTipoPass pTipoPass, TLoginTipo pTipo, QString *pCodigoValidado = nullptr);
    static void CarregaDadosUsuario();
    static void CarregarConfiguracao();
    // The user's employee, job role, department and support grade (GSysCfgNorvia).
    static void CarregarPerfil();
    static void GravaUltimoLogin(int pID, const QString &pNome, TUsuarioTipo pTipo);
    static bool ExecutaLoginClassico(TLoginTipo pTipo, TLoginTipoPass pTipoPass);
    static bool ExecutaLoginDashboard2(TLoginTipo pTipo, TLoginTipoPass pTipoPass);
    static bool LoginDiretoBancoDados(int pIndex);

    static int FEscolhaAleatoria;
};
