#pragma once
// The rows of the "Meu Sistema" cards that list work and hosting, read on the serial queue:
// the logged-in programmer's requests whose test failed, the latest released versions, the
// user's coming on-site visits, the support tasks waiting for the user, the domains about to
// expire and the hostings whose disk is at least 80 % full. The user is the one logged in when
// the object is made; the statements run on either thread (RetornaSQL reaches the database only
// through the run's connection).

#include "dashboards/home/TOtr_AtualizacaoItem.h"

// Requests of the programmer in STATUS 2 (their test failed).
class TOtr_AtualizacaoItemRequisicaoErro final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoItemRequisicaoErro(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoItemRequisicaoErro() override;

    QString RetornaSQL() override;

private:
    const int FUsuario;
};

// The releases of the latest builds to company groups and the generic versions released
// ('GENERICO'), the most recent date first.
class TOtr_AtualizacaoItemUltimasVersoes final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoItemUltimasVersoes(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoItemUltimasVersoes() override;

    QString RetornaSQL() override;
};

// The first ten visits from today on of the user's employee as technician; for a user
// without an employee, the visits without a technician.
class TOtr_AtualizacaoItemSuporteExterno final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoItemSuporteExterno(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoItemSuporteExterno() override;

    QString RetornaSQL() override;

private:
    const int FUsuario;
};

// Up to ten waiting support tasks of the user's employee, of the employee's department when
// it has one; for a user without an employee, those without a person responsible.
class TOtr_AtualizacaoItemTarefaSuporte final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoItemTarefaSuporte(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoItemTarefaSuporte() override;

    QString RetornaSQL() override;

private:
    const int FUsuario;
};

// The first ten shop domains expiring within three months, and those already expired of
// customers that are not inactive, the nearest expiry first.
class TOtr_AtualizacaoItemDominiosExpirar final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoItemDominiosExpirar(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoItemDominiosExpirar() override;

    QString RetornaSQL() override;
};

// The first ten customers whose hosting uses at least 80 % of its disk (the percentage
// truncated), by customer id.
class TOtr_AtualizacaoPercentualDisco final : public TOtr_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TOtr_AtualizacaoPercentualDisco(QObject *AOwner = nullptr);
    ~TOtr_AtualizacaoPercentualDisco() override;

    QString RetornaSQL() override;
};
