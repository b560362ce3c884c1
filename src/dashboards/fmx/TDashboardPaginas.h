#pragma once
// The cards of a dashboard page in the order the page lists them for its loader, each named as
// its frame on the page. The lists hold the cards that exist so far.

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
};
