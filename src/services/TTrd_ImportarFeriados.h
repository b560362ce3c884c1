#pragma once
// The holiday import of a login: for every own company with an invoicing address in Brazil it
// asks the utility web API for the current year's national, optional, state, municipal and
// other holidays of the company's state and city, unless that year is imported already, and
// writes them with the company's year mark in one transaction, so a failed write leaves the
// year to the next login. Then it tidies the table: of rows repeated for one date and company
// the newest stays, and a national holiday removes every other row of its date. It runs once;
// a failed connection is reported and retried every 5 minutes.

#include "services/TInicioTrabalhador.h"

#include <nlohmann/json.hpp>

class TAbsTransaction;
class TOtr_ApiUtilNorvia;

class TTrd_ImportarFeriados;

class T_SysControlledInicializationFeriados : public TInicioTrabalhador<TTrd_ImportarFeriados> {
    Q_OBJECT
public:
    T_SysControlledInicializationFeriados()
        : TInicioTrabalhador(T_SysControlledPriority::SysCntrlldPrrt_Low, TBaseDoTrabalhador::SoPropria)
    {
    }
};

class TTrd_ImportarFeriados : public TTrd_Trabalhador {
public:
    using TJson = nlohmann::ordered_json;
    static constexpr int kEsperaAntesMs = 5000;
    static constexpr int kCicloAposErroMs = 300000;
    enum TFeriadoTipo { Nacional = 1, Facultativo = 2, Estadual = 3, Municipal = 4, Multiplo = 5 };

    TTrd_ImportarFeriados();
    ~TTrd_ImportarFeriados() override;

    // The city as the API takes it: only unaccented letters, digits and spaces kept, trimmed,
    // spaces as "_".
    static QString PrepararCidade(const QString &pCidade);

protected:
    void Execute() override;

private:
    struct TEmpresa {
        int ID = 0;
        QString UF;
        QString Cidade;
        int UltimoAno = 0;
    };

    void ImportaFeriados();
    QList<TEmpresa> Empresas();
    void ImportaEmpresa(const TEmpresa &pEmpresa, int pAno);
    void InsereFeriadosGrupo(
        TAbsTransaction &pTrans, const TJson &pResposta, TFeriadoTipo pTipo, int pAno, int pEmpresa);
    void InsereFeriado(
        TAbsTransaction &pTrans, const TJson &pFeriado, TFeriadoTipo pTipo, int pAno, int pEmpresa);
    void AtualizaAnoImportado(TAbsTransaction &pTrans, int pAno, int pEmpresa);
    void RemoveDuplicados();
    void PrioridadeNacional();

    std::unique_ptr<TOtr_ApiUtilNorvia> FApiUtilNorvia;
};
