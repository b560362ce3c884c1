#pragma once
// The support figures of one department, or of all of them, over whole days: tickets finished
// with and without solution and still open, the mean finished tickets per hour of the day, the
// attendances per finished ticket, the mean interval between attendances, the finished
// tickets per grade, the share of attendances kept within their grade's time limit and the
// tickets per contact channel. Only ordinary customer tickets count.
//
// No screen is needed: the management screen's statistics tab and the monthly management
// report both read Informacoes after ExecuteInformacoes. A run either fills every figure or,
// when the database fails, raises and leaves the figures of the previous run untouched.

#include "core/Rtl_DateTime.h"

#include <QMap>
#include <QObject>

#include <memory>

class TAbsQuery;
class TCns_SuporteDepartamento;

struct TInfoAcompanhamentoTotalSuporte {
    int TotalSucesso = 0;
    int TotalSemSolucao = 0;
};

struct TInfoAcompanhamentoPercentualSuporte {
    double TotalPercentualNoTempo = 0;
    double TotalPercentualAcimaTempo = 0;
};

class TInfoAcompanhamento {
public:
    int AtendimentoFinalizadoSucesso = 0;
    int AtendimentoFinalizadoSemSolucao = 0;
    int AtendimentoAguardando = 0;
    int MediaSuporteHora = 0;
    int MediaAtendimentos = 0;
    // Seconds.
    double TempoMedioEspera = 0;
    int TotalSuporteTotal = 0;
    int TotalSuporteSucesso = 0;
    int TotalSuporteSemSolucao = 0;
    // By grade (TSuporteDeptoGrau); grade 0 has no entry.
    QMap<int, TInfoAcompanhamentoTotalSuporte> TotalSuporte;
    QMap<int, TInfoAcompanhamentoPercentualSuporte> PercentuaLSuporte;
    QMap<int, double> MediaAtendimento;
    // By contact channel (TSuporteContatado 0 to 4), every channel present.
    QMap<int, int> Contato;
};

class TOtr_GerenciamentoNovoSuporteAcompanhamento : public QObject {
    Q_OBJECT

public:
    // The department of every department.
    static constexpr int kTodosDepartamentos = -999;

    explicit TOtr_GerenciamentoNovoSuporteAcompanhamento(QObject *AOwner);
    ~TOtr_GerenciamentoNovoSuporteAcompanhamento() override;

    // nullptr before the first run.
    TInfoAcompanhamento *Informacoes() const { return FInformacoes.get(); }
    TCns_SuporteDepartamento *CnsDepartamento() const { return FCnsDepartamento; }

    // Computes the figures of pDepartamentoID (a company department, or kTodosDepartamentos)
    // from 00:00 of the date of pDataIni up to, not including, 00:00 of the day after the date
    // of pDataFin.
    void ExecuteInformacoes(int pDepartamentoID, TDateTime pDataIni, TDateTime pDataFin);

    // The mean interval of the moments pLeitura lists newest first: the whole seconds of each
    // gap added up and divided by the rows read; 0 without rows.
    static double MediaDosIntervalos(TAbsQuery &pLeitura);

private:
    struct TPasso;

    static void PorSuporte(TPasso &pPasso, TInfoAcompanhamento &pInfo);
    static void IntervaloMedio(TPasso &pPasso, TInfoAcompanhamento &pInfo);
    static void PercentuaisNoTempo(TPasso &pPasso, TInfoAcompanhamento &pInfo);

    std::unique_ptr<TInfoAcompanhamento> FInformacoes;
    TCns_SuporteDepartamento *FCnsDepartamento = nullptr;
};
