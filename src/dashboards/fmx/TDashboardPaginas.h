#pragma once
// The cards of a dashboard page in the order the page lists them for its loader, each named as
// its frame on the page.

#include <QString>

#include <vector>

class QWidget;
class TFrm_ItemDashboardFMX;

class TDashboardPaginas {
public:
    TDashboardPaginas() = delete;

    // The "Testes" page's cards on pPai (their owner); the second finished-tests card is the
    // user's own (FiltrarUsuario on).
    static std::vector<TFrm_ItemDashboardFMX *> CriarTestes(QWidget *pPai);
    // The "Programação" page's cards; the second points and failures cards are the user's own.
    static std::vector<TFrm_ItemDashboardFMX *> CriarProgramacao(QWidget *pPai);
    // The "Gerenciamento de Teste" page's cards.
    static std::vector<TFrm_ItemDashboardFMX *> CriarGerenciamentoTeste(QWidget *pPai);
};
