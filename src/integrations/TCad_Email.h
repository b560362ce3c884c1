#pragma once
// A sending account of table EMAIL. Priority, format and authentication kind are stored as the
// position of their text in the lists below; the two flags as 'S'/'N'.
//
// The password column holds the enciphered form only (T_EMail::CifrarSenha): what is typed
// into SENHA is enciphered as it arrives, and SENHA shows the deciphered text to the password
// edit that binds it.

#include "data/TBaseSistema.h"

#include <QStringList>

// "Urgente", "Alta", "Normal", "Média", "Baixa".
const QStringList &TextosPrioridadeEmail();
// "Texto", "HTML", "Texto/HTML".
const QStringList &TextosFormatoEmail();
// "Nenhuma", "Padrão", "SASL", "TLS", "OAuth 2.0".
const QStringList &TextosAutenticacaoEmail();

class TCad_Email : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
