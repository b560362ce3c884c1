#pragma once
// The darkening dialog without a caption of its own: the sizes its descendants need to size
// themselves by their content. The drop shadow of a borderless window is the window manager's;
// its edge is a thin line drawn over everything the dialog holds, so that it never sits straight
// on the darkened window behind it.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TModal : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TModal(QWidget *pOwner = nullptr);

    // Width of the window frame (outer width minus client width), in pixels.
    int LarguraBorda() const;
    // Height of the panel named "Pnl_Titulo_Topo_Form" when the dialog has one, else of the
    // window's caption and frame.
    int AlturaTitulo() const;
    // Outer height, frame included, as the dialogs compute it.
    void SetAlturaTotal(int pAltura);
    void SetLarguraTotal(int pLargura);

    static constexpr QRgb kCorMoldura = 0xFF8C8C8C;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void AjustarMoldura();

    QWidget *FMoldura;
};
