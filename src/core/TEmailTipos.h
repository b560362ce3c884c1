#pragma once
// What e-mail sending is given: the messages, their body format and the three handlers of a
// background send. The sender lives in the integrations area, far above the areas that need
// to send system mail (the password recovery), so it installs itself in TEmailEnvioSink at
// start-up.

#include "core/Rtl_Variant.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

// Stored as its ordinal (EMAIL.FORMATO).
enum class TEmailFormato : quint8 { EmailFor_TEXTO, EmailFor_HTML, EmailFor_TEXTO_HTML };
using enum TEmailFormato;

class TMensagem {
public:
    QStringList Destinatario;
    QStringList ComCopia;
    QStringList ComCopiaOculta;
    QStringList ResponderPara;
    // Paths of the files to attach.
    QStringList Anexos;
    QString Assunto;
    QString Mensagem;
};

// Called on the main thread.
struct TEventosEmailsSegundoPlano {
    std::function<void(const QString &pMensagem, int pAtual, int pTotal)> OnProgress;
    std::function<void(const QString &pMensagem)> OnFinalizado;
    std::function<void(const QString &pErro)> OnErro;
};

class TEmailEnvioSink {
public:
    // pEmailId: an account of table EMAIL, or Null for the house's default account.
    using TEnviar = std::function<void(const Variant &pEmailId, TEmailFormato pFormato,
        const QList<TMensagem> &pEmails, const TEventosEmailsSegundoPlano &pEventos)>;

    static void Instalar(TEnviar pEnviar)
    {
        QMutexLocker locker(&Estado().Lock);
        Estado().Enviar = std::move(pEnviar);
    }
    static bool Instalado()
    {
        QMutexLocker locker(&Estado().Lock);
        return static_cast<bool>(Estado().Enviar);
    }
    // Returns at once; the handlers report the outcome. False when no sender is installed.
    static bool EnviarSegundoPlano(const Variant &pEmailId, TEmailFormato pFormato,
        const QList<TMensagem> &pEmails, const TEventosEmailsSegundoPlano &pEventos)
    {
        TEnviar enviar;
        {
            QMutexLocker locker(&Estado().Lock);
            enviar = Estado().Enviar;
        }
        if (!enviar)
            return false;
        enviar(pEmailId, pFormato, pEmails, pEventos);
        return true;
    }

private:
    struct TEstado {
        QMutex Lock;
        TEnviar Enviar;
    };
    static TEstado &Estado()
    {
        static TEstado estado;
        return estado;
    }
};
