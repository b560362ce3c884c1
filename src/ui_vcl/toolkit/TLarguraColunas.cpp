#include "ui_vcl/toolkit/TLarguraColunas.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace TLarguraColunas {

namespace {

int Soma(const QList<int> &pLarguras)
{
    return std::accumulate(pLarguras.begin(), pLarguras.end(), 0);
}

} // namespace

QList<int> Distribuir(
    const QList<int> &pProjetadas, const QList<int> &pNecessarias, int pEspaco, bool pCaberNoEspaco)
{
    QList<int> larguras;
    for (qsizetype c = 0; c < pProjetadas.size(); ++c)
        larguras << std::max(pProjetadas[c], pNecessarias.value(c));
    if (pEspaco <= 0)
        return larguras;
    int excesso = Soma(larguras) - pEspaco;
    // A column designed wider than its text gives what its text leaves, and only what the
    // widened columns added: the design's widths stay while they fit.
    excesso = std::min(excesso, Soma(larguras) - Soma(pProjetadas));
    for (qsizetype c = 0; c < larguras.size() && excesso > 0; ++c) {
        const int sobra = std::min(larguras[c] - pNecessarias.value(c), excesso);
        if (sobra > 0) {
            larguras[c] -= sobra;
            excesso -= sobra;
        }
    }
    excesso = Soma(larguras) - pEspaco;
    while (pCaberNoEspaco && excesso > 0 && !larguras.isEmpty()) {
        QList<int> ordem = larguras;
        std::sort(ordem.begin(), ordem.end(), std::greater<>());
        int &maior = *std::max_element(larguras.begin(), larguras.end());
        const int corte = std::clamp(maior - ordem.value(1), 1, excesso);
        maior -= corte;
        excesso -= corte;
    }
    return larguras;
}

} // namespace TLarguraColunas
