#pragma once
// The error catalogue ("Catálogo Erros"): the team's page of known errors and their fixes,
// opened in the desktop's browser through the one opener of addresses. Its address is the
// installation setting "SUPORTE_CATALOGO_ERROS_URL".

#include <QString>

class TfCadNovoSuporteCatalogo {
public:
    TfCadNovoSuporteCatalogo() = delete;

    static QString Endereco();
    static void Abrir();
};
