#pragma once
// Reminds a developer of his requests that came back from testing with an error: every 15
// minutes it looks for the logged-in user's requests in "Erro no Teste" (only those whose
// customer, system and version still exist) and, when there is any, runs OnErro, which the
// main window's installation sets to bring "Minhas Requisições" up with his requests listed.
//
// The developer is the request's FK_PROGRAMADOR compared with the logged-in user's id, so two
// users of one name never see each other's requests. Nothing is queried at construction; the
// timer runs on the main thread, and an error of a check is shown by the exception display
// while the timer keeps running.

#include "data/TBase.h"

#include <QTimer>

#include <functional>
#include <memory>

class TAbsMemDataSet;

class TOtr_ErroRequisicao : public TBase {
    Q_OBJECT

public:
    static constexpr int kIntervalo = 900000;

    explicit TOtr_ErroRequisicao(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ErroRequisicao() override;

    // The periodic check; run by each tick.
    void AbrirConsulta();

    // The requests in error found by the last check.
    int Quantidade() const;
    QTimer &Timer() { return FTimer; }

    std::function<void()> OnErro;

private:
    std::unique_ptr<TAbsMemDataSet> FDados;
    QTimer FTimer;
};
