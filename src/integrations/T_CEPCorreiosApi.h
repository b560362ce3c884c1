#pragma once
// The postal service's web API for the address of a postal code (CEP). No format of that
// service is fixed for this system, so its address, credential and answer are settings of
// the installation (TInstallSettings), each with the default shown:
//   CEP_API_URL            ""  the address, "%1" standing for the eight digits; empty: not used
//   CEP_API_TOKEN          ""  the credential, sent when set
//   CEP_API_CABECALHO      "Authorization"  the header that carries it
//   CEP_API_PREFIXO        "Bearer "  written before the credential
//   CEP_API_TIPO, CEP_API_LOGRADOURO, CEP_API_BAIRRO, CEP_API_CIDADE, CEP_API_UF
//                          "tipoLogradouro", "logradouro", "bairro", "localidade", "uf":
//                          the members of the JSON object answered
// Street type, street and district come upper-cased, the city upper-cased without accents,
// the state upper-cased. Any answer other than HTTP 200, or one that is no JSON object,
// gives an empty street.

#include "data/TBaseDadosCEP.h"

class T_CEPCorreiosApi {
public:
    T_CEPCorreiosApi() = delete;

    static TEndereco RetornaEndereco(const QString &pCEP);
};
