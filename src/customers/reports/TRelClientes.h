#pragma once
// What the customer reports lay out alike: captions and data fields placed in millimetres on a
// band, the column captions of a header row, the print date and time and "Página n de m", and
// the state names of the Brazilian federative units.

#include <QList>
#include <QString>

#include <utility>

class TRptBand;
class TRptDBText;
class TRptLabel;
class TRptPipeline;
class TRptReport;

namespace TRelClientes {

TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
    double pTopo, double pLargura, bool pNegrito = true);
TRptDBText *Texto(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pTopo, double pLargura);
// Captions side by side from the left edge, each (caption, width).
void Colunas(TRptBand &pBanda, const QString &pPrefixo, double pTopo,
    const QList<std::pair<QString, double>> &pColunas);
// Data fields side by side from the left edge, each (field, width), at the top of pBanda.
void Campos(TRptBand &pBanda, TRptPipeline *pPipeline, const QList<std::pair<QString, double>> &pCampos);
// The print date and time over "Página n de m", right-aligned in the 50 mm ending at pDireita.
void DataEPaginas(TRptBand &pBanda, double pDireita, double pTopo);

// The 30 mm page header of pRel, on pPipeline: the title in bold at 12 points, the print date
// and pages, a subtitle, the company over the left half and the house's site over the right,
// and a rule; the band and the two labels the report fills as it is prepared.
struct TCabecalhoClientes {
    TRptBand *Banda;
    TRptLabel *SubTitulo;
    TRptLabel *Empresa;
};
TCabecalhoClientes CabecalhoClientes(
    TRptReport &pRel, TRptPipeline *pPipeline, const QString &pTitulo, double pLargura);

// The newest released build (VERSAO_PROGRAMA VP, STATUS 0) of system pSistema (a column of the
// outer statement) under pCondicao, as a sub-select of its column pColuna: generic builds are
// TIPO 0 without a company group, a group's specific ones TIPO 1 with its FK_CADASTRO_GRUPO.
QString UltimaBuild(const QString &pColuna, const QString &pCondicao, const QString &pSistema);

// The full name of a state abbreviation; "EX" (abroad) and any other text stay as they are.
QString NomeEstado(const QString &pUF);

} // namespace TRelClientes
