#pragma once
// Password recovery from the login dialog: find the user from an e-mail address, a CPF or
// CNPJ or the user name; e-mail a four-digit code to the address of the user's person
// record; accept the code typed back; store the new password in the salted scheme.
//
// A code is good for one change only, for "RECUPERACAO_SENHA_MINUTOS" minutes (15) and
// "RECUPERACAO_SENHA_TENTATIVAS" wrong tries (5); after either it is discarded. The logo of
// the mail is "RECUPERACAO_SENHA_LOGO" (installation settings).

#include "core/TEmailTipos.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class T_RecuperaSenha : public QObject {
    Q_OBJECT
public:
    using TRelogio = std::function<QDateTime()>;

    explicit T_RecuperaSenha(QObject *AOwner = nullptr);

    // Raises TExceptionValidacao when no active user with an address is found.
    void LocalizarCadastro(const QString &pValue);
    // A new code replaces the previous one; the mail goes in the background.
    void EnviarEmail(const TEventosEmailsSegundoPlano &pEventos);
    bool ValidaCodigo(const QString &pCodigo);
    // Only after ValidaCodigo accepted the current code.
    void AlteraSenha(const QString &pSenha);

    // Forgets the user, the address and the code.
    void Limpar();

    int FUsuarioId = 0;
    QString FEmailPara;
    QString FCodigo;

    static QString CorpoEmail(const QString &pCodigo);
    // Tests move time on through this clock.
    static void InstalarRelogio(TRelogio pRelogio);

private:
    void DescartarCodigo();

    QDateTime FEnviadoEm;
    int FTentativas = 0;
    bool FCodigoValidado = false;
};
