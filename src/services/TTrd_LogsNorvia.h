#pragma once
// The house log sender of a login: the legal-basis changes of the installation's fiscal rules
// (SYS_BASE_LEGAL rows with STATUS 1 not yet sent, or sent more than five days ago and still
// 'N') go to the utility web API in batches of at most 10, each batch locked for update
// without waiting while it is sent and marked sent with the time. While batches come back full
// one follows every minute; a short batch means the backlog is drained, and the next one
// follows two hours later. Installations of no customer, or of a demonstration customer, read
// nothing. A lock conflict (another running copy sends those rows) ends the sender without a
// report; any other error is logged, reported and ends it.
//
// Settings: "LOG_BASE_LEGAL_IDS_DEMONSTRACAO", the demonstration customer ids, comma-separated.

#include "services/TInicioTrabalhador.h"

#include <nlohmann/json.hpp>

class TAbsQuery;
class TAbsTransaction;
class TOtr_ApiUtilNorvia;

class TTrd_LogsNorvia;

class T_SysControlledInicializationNorviaLog : public TInicioTrabalhador<TTrd_LogsNorvia> {
    Q_OBJECT
public:
    T_SysControlledInicializationNorviaLog()
        : TInicioTrabalhador(T_SysControlledPriority::SysCntrlldPrrt_Low, TBaseDoTrabalhador::Qualquer)
    {
    }
};

class TTrd_LogsNorvia : public TTrd_Trabalhador {
public:
    using TJson = nlohmann::ordered_json;
    static constexpr int kTamanhoLote = 10;
    static constexpr int kEsperaLoteMs = 60000;
    static constexpr int kEsperaDrenadoMs = 7200000;
    static constexpr int kEsperaFalhaEnvioMs = 120000;
    static constexpr int kEsperaAposErroMs = 3600;
    static constexpr int kDiasReenvio = 5;

    TTrd_LogsNorvia();
    ~TTrd_LogsNorvia() override;

    int EmpresaID() const { return FEmpresaID; }
    int MinutosAleatorios() const { return FMinutosAleatorios; }
    // Whether a customer id sends its log: not 0 and not a demonstration customer.
    static bool Elegivel(int pEmpresaID);
    // Every row of an open query from the first, one object per row, members in column order.
    static TJson DataSetParaJSON(TAbsQuery &pConsulta);

protected:
    void Execute() override;

private:
    void Repetir();
    // True when the backlog is drained (fewer than a full batch read).
    bool EnviaLote();
    bool EnviarEMarcar(TAbsTransaction &pTrans, TAbsQuery &pSelecao);
    void ReportarErro(std::exception_ptr pErro, const std::exception &E);

    const int FEmpresaID;
    const int FMinutosAleatorios;
    std::unique_ptr<TOtr_ApiUtilNorvia> FNorviaUtilApi;
};
