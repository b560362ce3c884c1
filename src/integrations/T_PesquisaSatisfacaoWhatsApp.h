#pragma once
// The satisfaction survey of a concluded support ticket: the company's survey template (its
// WhatsApp template of the survey kind, INTEGRACAO_WP_TEMPLATE.MENSAGEM) with the ticket's
// placeholders filled, sent by WhatsApp to the ticket's number and by e-mail to its address.
// Each leg goes out only when the company's settings enable it (a survey template and a
// WhatsApp configuration; a survey e-mail account) and its destination is not blank.
//
// Placeholders: {PROTOCOLO}, {CLIENTE} (the customer's trade name), {CONTATO}, {ASSUNTO}
// and {TECNICO}.
//
// It reads the configuration and the database of the calling thread: a worker runs it
// through EnviarSegundoPlano, which connects and registers a connection and a configuration
// of its own for the run.

#include <QString>
#include <QStringList>

class T_PesquisaSatisfacaoWhatsApp {
public:
    T_PesquisaSatisfacaoWhatsApp() = delete;

    struct TResultado {
        bool WhatsApp = false; // sent by WhatsApp
        bool EMail = false; // sent by e-mail
        // Why a leg did not go out ("WhatsApp não configurado", the failure's text, ...).
        QStringList Motivos;
    };

    static TResultado Enviar(const QString &pNumero, const QString &pEMail, int pCodigoNewSuporte);
    // Returns at once; the run's outcome reaches nobody but the log.
    static void EnviarSegundoPlano(const QString &pNumero, const QString &pEMail, int pCodigoNewSuporte);
    // pModelo with the ticket's placeholders filled.
    static QString Preencher(const QString &pModelo, int pCodigoNewSuporte);
};
