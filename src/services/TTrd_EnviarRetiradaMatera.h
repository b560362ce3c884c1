#pragma once
// The Pix-withdrawal worker of a login: every two hours it collects the withdrawals of the Pix
// account service that reached a final status (success, error, cancelled, rejected), are
// marked for the worker and not yet sent, and turns each into one JSON object with its Pix
// configuration's account id. No destination for the objects exists yet, so nothing is sent
// and ENVIADO stays 'N': the same records are collected at every cycle. A failed connection
// or read is reported and the next cycle follows 30 minutes later.

#include "services/TInicioTrabalhador.h"

#include <nlohmann/json.hpp>

class TAbsTransaction;

class TTrd_EnviarRetiradaMatera;

class T_SysControlledInicializationEnviarRetiradaMatera
    : public TInicioTrabalhador<TTrd_EnviarRetiradaMatera> {
    Q_OBJECT
public:
    T_SysControlledInicializationEnviarRetiradaMatera()
        : TInicioTrabalhador(T_SysControlledPriority::SysCntrlldPrrt_High, TBaseDoTrabalhador::SoPropria)
    {
    }
};

class TTrd_EnviarRetiradaMatera : public TTrd_Trabalhador {
public:
    using TJson = nlohmann::ordered_json;
    static constexpr int kEsperaAntesMs = 5000;
    static constexpr int kCicloMs = 7200000;
    static constexpr int kCicloAposErroMs = 1800000;
    enum TRetiradaStatus { Sucesso = 1, Erro = 2, Cancelado = 3, Rejeitado = 5 };

    TTrd_EnviarRetiradaMatera();

    // One object per collected record, in the order read; the transaction is the caller's.
    static TJson ColetarRetiradas(TAbsTransaction &pTrans);
    // The objects of the last completed collection.
    TJson UltimaColeta() const;

protected:
    void Execute() override;

private:
    void Ciclo();

    mutable std::mutex FColetaMutex;
    TJson FUltimaColeta = TJson::array();
};
