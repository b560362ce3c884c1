#pragma once
// The "E-Commerce" page of the support customer screen: on "Hospedagem" the hosting of the
// customer's store (read-only), its disk use as a label, a bar and a percentage, the set-up
// stages of the store as a strip of circles joined by bars, and its domains and certificates;
// on "Módulos" the store's modules by status and type, each one's configuration a double click
// away.
//
// The stage strip is built of child widgets, so that each circle and bar can be read back:
// a stage whose status reads "0" is done and painted green, with the bar that leads to it.

#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QColor>

#include <functional>

class QProgressBar;
class TCad_CadastroECommerce;
class TCns_ClienteModulos;
class TCns_ClienteSuporteHospedagem;

// One circle or bar of the stage strip, painted without outline in its colour.
class TFormaEtapa : public QWidget {
    Q_OBJECT

public:
    TFormaEtapa(bool pCirculo, QWidget *pParent);

    bool Circulo() const { return FCirculo; }
    QColor Cor() const { return FCor; }
    void SetCor(const QColor &pCor);

protected:
    void paintEvent(QPaintEvent *pEvento) override;

private:
    bool FCirculo;
    QColor FCor = Qt::white;
};

class TClienteSuporteECommerce : public TPNFrame {
    Q_OBJECT

public:
    // The screen's hosting query, domain records and module query; all outlive the page.
    // pCliente answers the ID of the customer list's current row, 0 when it has none.
    TClienteSuporteECommerce(TCns_ClienteSuporteHospedagem &pHospedagem, TCad_CadastroECommerce &pECommerce,
        TCns_ClienteModulos &pModulos, std::function<int()> pCliente, QWidget *pParent = nullptr);

    static const QColor kCorEtapaConcluida;
    // The distance between two stages for a screen pLarguraTela pixels wide.
    static int Passo(int pLarguraTela);
    // "512 MB / 2.048 MB": thousands with dots, no decimals.
    static QString TextoUsoDisco(double pUsado, double pTotal);

    void AtualizaUsoDisco();
    // Empties the strip.
    void LimpaEtapas();
    // Draws the stages of pJson after emptying the strip; a text of another shape raises
    // TExceptionValidacao, the stages drawn before it staying.
    void DesenhaEtapas(const QString &pJson);
    void PesquisaModulos();
    void DBGrid_ModulosDblClick();

    TPNLabel *Lbl_UsoDisco = nullptr;
    QProgressBar *PrgBar_UsoDisco = nullptr;
    TPNLabel *Lbl_PercentualDisco = nullptr;
    QWidget *Pnl_Etapas = nullptr;
    TPNComboBox *CmbBox_StatusModulo = nullptr;
    TPNComboBox *CmbBox_TipoModulo = nullptr;
    TPNGrid *DBGrid_ECommerce = nullptr;
    TPNGrid *DBGrid_Modulos = nullptr;
    TPNTabSheet *TabSht_Hospedagem = nullptr;
    TPNTabSheet *TabSht_Modulos = nullptr;

private:
    TPN_Layout::TItem PaginaHospedagem();
    TPN_Layout::TItem PaginaModulos();
    void LigarCampos();
    void LigarGrades();
    void MostrarUsoDisco(const QString &pTexto, int pPercentual, bool pComBarra);
    void DesenharEtapa(int pIndice, int pPasso, const QString &pCaption, bool pConcluida, bool pUltima);

    TCns_ClienteSuporteHospedagem &FCns_Hospedagem;
    TCad_CadastroECommerce &FCad_ECommerce;
    TCns_ClienteModulos &FCns_Modulos;
    std::function<int()> FCliente;
};
