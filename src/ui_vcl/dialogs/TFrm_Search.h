#pragma once
// The search frame of the report viewers: "Localizar", a close image and a content panel into
// which the report's search puts its controls. It sits on a floating panel of its viewer:
// dragging the frame or its content panel moves that panel, and the close image hides it and
// then runs the frame's window event with no sender.

#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"

class TFrm_Search : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_Search(QWidget *pParent = nullptr);

    TAbsStartEvent FOnWindowEvent;

    TPNLabel *Lbl_Localizar;
    TPNImage *Img_Close;
    TPNPanel *PnContent;

protected:
    void mousePressEvent(QMouseEvent *pEvento) override;
    void mouseMoveEvent(QMouseEvent *pEvento) override;

private:
    void IniciarArraste(const QPointF &pPosicaoGlobal);
    void Arrastar(const QPointF &pPosicaoGlobal);
    void FecharClick();

    QPoint FInicioArraste;
    QPoint FOrigemPainel;
};
