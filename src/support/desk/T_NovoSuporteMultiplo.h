#pragma once
// The one way to an attendance window: one window per ticket, named by its kind's prefix and
// the ticket's protocol ("Atend.: 0000000042"). A window already open for that protocol, also
// one closed and kept hidden by the shell, is found again; kinds never share a window since
// their prefixes differ. A window for a ticket that does not exist yet takes its protocol at
// once, and the ticket saved later bears exactly that protocol.

#include "core/Rtl_Variant.h"

#include <QString>

class TfCad_NovoSuporteMultiplo;

class T_NovoSuporteMultiplo {
public:
    T_NovoSuporteMultiplo() = delete;

    // The window classes by name; any other name stands for the basic one.
    static inline const QString kBasico = QStringLiteral("TfCad_NovoSuporteMultiplo");
    static inline const QString kExterno = QStringLiteral("TFCad_NovoSuporteExternoMultiplo");
    static inline const QString kInterno = QStringLiteral("TFCad_NovoSuporteInternoMultiplo");
    static inline const QString kTarefa = QStringLiteral("TFCad_NovoTarefaInternaMultiplo");

    // The window of pFormClass for pProtocolo (empty: a new ticket), created when needed and
    // shown. TExceptionValidacao "Usuário não tem permissão para acessar essa tela!" before
    // anything is created or reused when the user lacks the window's module.
    static TfCad_NovoSuporteMultiplo *GetMultiForm(const QString &pFormClass, const QString &pProtocolo);
    // The caption prefix of a window class.
    static QString Prefixo(const QString &pFormClass);

    // A new basic window started for a customer follow-up contact.
    static void IniciarAcompanhamento(int pCliente, int pAcompanhamentoItemID, const Variant &pTags);
    // Resumes a paused ticket, or takes a waiting one, in the window of pTipoClasse.
    // TExceptionErroInterno "Protocolo não encontrado!" for a ticket without protocol.
    static void IniciarSuporteAguardando(int pSuporteID, const QString &pTipoClasse);
    static void IniciarSuporteEmEspera(int pSuporteID, const QString &pTipoClasse);

private:
    static QString Protocolo(int pSuporteID);
};
