#pragma once
// What the version cards share: the chosen version and the one before it, the release and
// development windows of a version, the conditions built from a window, the change in percent
// between the two figures and the way a card shows that change.

#include "core/Rtl_DateTime.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QList>
#include <QString>

class TAbsDataBase;
class TAbsTransaction;
class QLabel;

struct TJanelaVersao {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
};

struct TVersaoPar {
    int ID = 0;
    QString Descricao;
};

class TDashboardVersao {
public:
    TDashboardVersao() = delete;

    static constexpr QRgb kSubida = 0xFF008000;
    static constexpr QRgb kDescida = 0xFFFF0000;
    static constexpr QRgb kNeutro = 0xFF808080;

    // The chosen version (or the highest below it) and the one before; with one version the
    // second is the first again; with none both read ID 0. On pTransaction, which is open.
    static QList<TVersaoPar> ParVersao(TAbsTransaction &pTransaction, int pVersaoID);
    // From the release of the version before pVersao to pVersao's own release; a bound without
    // its row, or whose look-up fails, is this workstation's current time.
    static TJanelaVersao JanelaLiberacao(TAbsDataBase &pBase, int pVersao);
    // From the start of development to the hand-over to test, the same way.
    static TJanelaVersao JanelaDesenvolvimento(TAbsDataBase &pBase, int pVersao);
    // "(pExpressao between 'start' and 'end')".
    static QString CondicaoData(const QString &pExpressao, const TJanelaVersao &pJanela);
    // A passed test run of the request aliased pAlias inside the release window.
    static QString CondicaoTestePassado(const QString &pAlias, const TJanelaVersao &pJanelaLiberacao);
    // The change from pAnterior to pAtual in percent: 0 when equal, the integer 100 when the
    // previous figure is 0, the integer 0 when no number comes out.
    static nlohmann::ordered_json Percentual(double pAtual, double pAnterior);
    // The change under "PERCENTUAL" of pDados on the percent label and the arrow.
    static void MostrarComparacao(QLabel *pPercentual, QLabel *pSeta, const nlohmann::ordered_json &pDados,
        QColor pSubida = QColor::fromRgba(kSubida), QColor pDescida = QColor::fromRgba(kDescida));
    // pValor with one decimal and a percent sign in the Brazilian form: 1.234,5%.
    static QString FormatarPercentual(double pValor);
    // The whole part of pValor.
    static QString TextoInteiro(double pValor);
    // A number of the document, 0 when absent.
    static double Numero(const nlohmann::ordered_json &pDados, const char *pChave);
};
