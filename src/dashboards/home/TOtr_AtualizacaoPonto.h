#pragma once
// The logged-in user's own time clock, read for the home panels, the dashboard cards and the
// personal settings: the current hour-bank balance (TOtr_AtualizacaoSaldoBancoHoras, one
// column SALDO_ATUAL in signed milliseconds) and the tally of the last five days, today first
// (TOtr_AtualizacaoApuracaoFuncionario: DIA, the day of the month; BATIDAS, the day's
// punches; HORA_TRABALHADAS, the worked time). Each user sets FUsuario right after creating
// one; a user without a linked employee gets no row. They only read.

#include "agenda/IApuracaoFuncionario.h"
#include "core/Rtl_DateTime.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"

class TOtr_AtualizacaoSaldoBancoHoras final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoSaldoBancoHoras(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoSaldoBancoHoras() override;

    QString RetornaSQL() override;

    // Total hours, ":" and the minutes, " h"; a leading "-" for a negative balance (1:30 h).
    static QString TextoSaldo(qint64 pMilissegundos);

    int FUsuario = 0;
};

class TOtr_AtualizacaoApuracaoFuncionario final : public TOtr_AtualizacaoItem, public IApuracaoFuncionario {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoApuracaoFuncionario(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoApuracaoFuncionario() override;

    QString RetornaSQL() override;

    // A duration held as a date-time value: total hours, then minutes and seconds (8:05:00).
    static QString TextoHoras(TDateTime pDuracao);
    // Makes this object the personal settings' five-day tally.
    static void INICIALIZAR();

    void SetUsuario(int pUsuario) override { FUsuario = pUsuario; }
    void Atualizar() override { TOtr_AtualizacaoItem::Atualizar(); }
    TAbsDtSrc *DataSource() const override { return TOtr_AtualizacaoItem::DataSource(); }

    int FUsuario = 0;
};
