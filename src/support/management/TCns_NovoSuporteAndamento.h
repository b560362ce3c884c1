#pragma once
// The supervisors' lists of tickets being worked: those in attendance
// (TCns_NovoSuporteEmAtendimento) and the paused ones (TCns_NovoSuportePausado), of the
// ordinary customer kind, with the ticket's time limits of its department and the time it
// has been open, measured against the moment the list was last built.
//
// A ticket without technician is in neither list: the technician is an inner join.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"

#include <functional>

class TCns_NovoSuporteAndamento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;
    using TRelogio = std::function<TDateTime()>;

    // Grade filter; kTodosOsGraus lists every grade.
    static constexpr quint8 kTodosOsGraus = 255;

    quint8 FGrau = kTodosOsGraus;
    // CADASTRO_DEPARTAMENTO.ID; 0 lists every department.
    int FDepartamentoID = 0;
    // The moment of the last build of the statement.
    TDateTime FNow = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // The clock the elapsed times are measured with; the system clock by default.
    void SetRelogio(TRelogio pRelogio) { FRelogio = std::move(pRelogio); }

    // "hh:nn:ss", or from one day on the whole days, a blank and "hh:nn:ss".
    static QString TextoDuracao(qint64 pSegundos);
    // The elapsed text of a ticket opened at pInicio, seen at pAgora.
    static QString TextoTempoAtendimento(TDateTime pAgora, TDateTime pInicio);
    // Whole minutes between the two moments.
    static qint64 MinutosAtendimento(TDateTime pAgora, TDateTime pInicio);

protected:
    void AfterConstruction() override;
    // The states the list shows.
    virtual int Status() const = 0;
    // The grade column LKP_GRAU_TEC and the join it needs.
    virtual QString GrauTecnico() const = 0;
    virtual QString JuncaoGrauTecnico() const { return QString(); }

private:
    TRelogio FRelogio;
};

class TCns_NovoSuporteEmAtendimento : public TCns_NovoSuporteAndamento {
    Q_OBJECT

public:
    using TCns_NovoSuporteAndamento::TCns_NovoSuporteAndamento;

protected:
    int Status() const override { return 0; }
    QString GrauTecnico() const override;
};

class TCns_NovoSuportePausado : public TCns_NovoSuporteAndamento {
    Q_OBJECT

public:
    using TCns_NovoSuporteAndamento::TCns_NovoSuporteAndamento;

protected:
    int Status() const override { return 2; }
    // The grade the technician holds in the ticket's support department.
    QString GrauTecnico() const override;
    QString JuncaoGrauTecnico() const override;
};
