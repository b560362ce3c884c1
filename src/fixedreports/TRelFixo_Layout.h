#pragma once
// Small pieces the fixed reports of the support area lay their bands out with: data fields,
// bold captions, a row of column captions, totals, charts, and the texts several reports
// print alike (the period, the weekday and month names, the ticket's state and kind).

#include "core/Rtl_DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class TDataSet;
class TRptBand;
class TRptChart;
class TRptDBCalc;
class TRptDBText;
class TRptGroup;
class TRptLabel;
class TRptMemo;
class TRptPipeline;
class TRptReport;
enum class TRptCalcFunction : quint8;

namespace TRelFixo {

// A field named "ppDBText_" + pCampo, in pFormato, pTopo from the band's top.
TRptDBText *Texto(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pLargura, const QString &pFormato = QString(), double pTopo = 0.5);
TRptMemo *Memo(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pTopo, double pLargura);
TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
    double pTopo, double pLargura, bool pNegrito = true);
// Captions side by side from the left edge, each as wide as given; one wider than its column
// breaks into lines.
void Colunas(TRptBand &pBanda, double pTopo, const QList<std::pair<QString, double>> &pColunas);
// The captions over a technician's line: the technician's code (0 mm), the recording user's
// name (30 mm) and the technician's name (80 mm).
void ColunasTecnico(TRptBand &pBanda, double pTopo);
// A total of pCampo, restarted at each pGrupo (the whole report without one).
TRptDBCalc *Calculo(TRptBand &pBanda, const QString &pNome, TRptPipeline *pPipeline, const QString &pCampo,
    TRptCalcFunction pFuncao, TRptGroup *pGrupo, double pEsquerda, double pTopo, const QString &pFormato);
// A chart titled pTitulo (none when empty) with the titles of its bottom and left axes; the
// series are added by the caller.
TRptChart *Grafico(TRptBand &pBanda, const QString &pNome, const QString &pTitulo, double pTopo,
    double pLargura, double pAltura, const QString &pEixoX = QString(), const QString &pEixoY = QString());
// A chart of one bar series, without a legend.
TRptChart *GraficoBarras(TRptBand &pBanda, const QString &pNome, const QString &pTitulo, double pTopo,
    double pLargura, double pAltura, const QString &pEixoX, const QString &pEixoY);
// Adds one point per row of pDados to the first series of pGrafico: the label pRotulo gives for
// the row and the value of pCampo. The dataset's position is kept.
void PreencherSerie(TRptChart &pGrafico, TDataSet &pDados, const std::function<QString(TDataSet &)> &pRotulo,
    const QString &pCampo);
// Runs pPreencher before pBanda prints while pPreenchido is false, then sets it: the caller
// clears pPreenchido at each generation, so both passes and a new print of the preview reuse
// the points the first print added.
void PreencherAntes(TRptBand &pBanda, bool &pPreenchido, std::function<void()> pPreencher);
// The company label names one of the house's own companies (FANTASIA, CHK_EMPRESA 'S'), read
// each time it prints.
void EmpresaDaCasa(TRptLabel &pEmpresa);
// The value of pCampo as its digits, for a label.
std::function<QString(TDataSet &)> RotuloCampo(const QString &pCampo);

// The body of the analytic attendance lists: a group per technician (captions, code, recording
// user and name), per customer and per ticket (id, protocol, kind, ticket times, contact, state,
// the subject when pComAssunto, problem), and a detail line per attendance with its own times
// (DATA_INICIAL_ATEND, DATA_FINAL_ATEND), its minutes and its solution.
void CorpoAnaliticoAtendimentos(
    TRptReport &pRelatorio, TRptPipeline *pPipeline, double pLarguraMm, bool pComAssunto);

// The order line of the attendance lists' order choice pOrdem (0 to 7) over SupAt and USU.
QString OrdemAtendimentos(int pOrdem);

// "Período: " + start + " à " + end, dd/mm/yyyy.
QString TextoPeriodo(
    TDateTime pInicio, TDateTime pFim, const QString &pPrefixo = QStringLiteral("Período: "));
// 0 "DOMINGO" .. 6 "SÁBADO" as the database's weekday extraction counts; other values as digits.
QString NomeDiaSemana(int pDia);
// 1 "JANEIRO" .. 12 "DEZEMBRO"; other values as digits.
QString NomeMes(int pMes);
// NEW_SUPORTE.STATUS and TIPO_SUPORTE as the support staff read them; unknown codes empty.
QString TextoStatusSuporte(int pStatus);
QString TextoTipoSuporte(int pTipo);
// The five kinds of ticket in code order.
QStringList TiposSuporte();
// The description of a department, empty for 0 or a key that names none.
QString DescricaoDepartamento(int pDepartamento);

} // namespace TRelFixo
