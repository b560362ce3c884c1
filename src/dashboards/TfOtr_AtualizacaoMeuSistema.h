#pragma once
// The classic layout's home panel "Meu Sistema": one per process, created on first use as a
// maximised child screen of the main window. Its cards are refreshed at most once every ten
// minutes, however often the window asks; the panel has no cards of its own yet.

#include "core/IMainForm.h"
#include "widgets/TPNForm.h"

#include <QDateTime>
#include <QPointer>

class TfOtr_AtualizacaoMeuSistema : public TPNForm, public IDashboard {
    Q_OBJECT

public:
    static constexpr qint64 kIntervaloAtualizacao = 600;

    explicit TfOtr_AtualizacaoMeuSistema(QWidget *AOwner = nullptr);

    // Creates the panel into the main window when there is none.
    static TfOtr_AtualizacaoMeuSistema *GetInstance();
    // Makes this panel the classic main window's home panel.
    static void INICIALIZAR();

    void Atualizar() override;
    // Refreshes when none happened yet or the last is kIntervaloAtualizacao seconds before
    // pAgora or more; true when it refreshed.
    bool AtualizarEm(const QDateTime &pAgora);
    QDateTime UltimaAtualizacao() const { return FUltimaAtualizacao; }

private:
    static QPointer<TfOtr_AtualizacaoMeuSistema> FInstancia;
    QDateTime FUltimaAtualizacao;
};
