#pragma once
// What the cards' set-up and rendering share: their labels, the reading of the document's
// values with the defaults of an absent key, and the share of a total shown in a table row.

#include "core/Rtl_Format.h"

#include <nlohmann/json.hpp>

#include <QRgb>
#include <QString>

#include <string>

class QWidget;
class TPNComponentOwner;
class TPNLabel;

class TDashboardCartao {
public:
    TDashboardCartao() = delete;

    // A label owned by pDono on pPai in pFamilia at pTamanho pixels.
    static TPNLabel *Rotulo(TPNComponentOwner &pDono, const QString &pNome, QWidget *pPai, int pTamanho,
        const QString &pFamilia = QStringLiteral("Segoe UI Light"), const QString &pTexto = QString());
    static void Colorir(QWidget *pWidget, QRgb pCor);

    // The member pChave of the document, an empty dictionary when it is absent.
    static const nlohmann::ordered_json &Dados(
        const nlohmann::ordered_json &pDocumento, const char *pChave = "DADOS");
    // A text as it stands, an integer in decimal; empty when absent.
    static QString Texto(const nlohmann::ordered_json &pDados, const std::string &pChave);
    // A number as an integer (a decimal text too); 0 when absent.
    static int Inteiro(const nlohmann::ordered_json &pDados, const std::string &pChave);

    // pParte of pTotal in percent, rounded to one decimal with halves away from zero, in the
    // general Brazilian form with a percent sign: "37,5%", "40%"; "0%" when either is 0.
    static QString Participacao(double pParte, double pTotal);

    // pWidget filled with pCor.
    static void Fundo(QWidget *pWidget, QRgb pCor);
    static Rtl::TFormatSettings FormatoBrasileiro();
};
