#pragma once
// The rows of a card that shows parts of a total: a caption over a bar whose width is the
// row's share, then the count and its percentage; the bars follow their panels' width.

#include <nlohmann/json.hpp>

#include <QObject>
#include <QRgb>
#include <QString>

#include <vector>

class TPNComponentOwner;
class TPNLabel;
class TPNPanel;
class QWidget;

struct TLinhaBarra {
    TPNPanel *Painel = nullptr;
    // The area behind the caption that the bar fills.
    TPNPanel *BarraPainel = nullptr;
    TPNPanel *Barra = nullptr;
    TPNLabel *Qtde = nullptr;
    TPNLabel *Perc = nullptr;
    std::string Chave;
};

// The names of one row's controls and the document key of its count.
struct TNomesLinhaBarra {
    QString Painel;
    QString Titulo;
    QString Barra;
    QString Qtde;
    QString Perc;
    const char *Chave;
};

class TDashboardBarras : public QObject {
    Q_OBJECT

public:
    static constexpr int kLarguraMinima = 10;

    // Rows owned by pDono on pPai; counts pLarguraQtde wide, percentages 100.
    TDashboardBarras(TPNComponentOwner &pDono, QWidget *pPai, int pLarguraQtde);

    const TLinhaBarra &Linha(const TNomesLinhaBarra &pNomes, QRgb pCor);
    // The "Total" row (Pnl_Total) with its count (Lbl_Total) and percentage (Lbl_TotalPerc).
    TPNPanel *LinhaTotal(TPNLabel *&pTotal, TPNLabel *&pPerc);
    // Each row's count of pDados, its share of pTotal ("0,0%" for a total of 0) and its bar.
    void Mostrar(const nlohmann::ordered_json &pDados, int pTotal);

    // A bar's width: pLargura × pParte / pTotal truncated, at least 10; 10 for a total of 0.
    static int LarguraBarra(int pLargura, int pParte, int pTotal);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void AjustarBarras();

    TPNComponentOwner &FDono;
    QWidget *FPai;
    int FLarguraQtde;
    std::vector<TLinhaBarra> FLinhas;
    nlohmann::ordered_json FDados = nlohmann::ordered_json::object();
    int FTotal = 0;
};
