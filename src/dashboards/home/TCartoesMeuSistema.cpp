#include "dashboards/home/TCartoesMeuSistema.h"

// The home panel shows no card until the cards are defined here.
QList<TCartaoMeuSistema> CartoesMeuSistema()
{
    return {};
}
