#pragma once
// The small animated loading window the program keeps for long operations: a turning glyph
// and a caption, borderless and on top, centred on its owner form. It stays hidden until
// Loading(eOp_Show).

#include "widgets/TPNForm.h"

#include <QList>
#include <QPixmap>

class QTimer;
class TPNImage;
class TPNLabel;
class TPNPanel;

enum class TEnumOperacao : quint8 { eOp_Show, eOp_Hide };

class TfrmLoading : public TPNForm {
    Q_OBJECT
public:
    explicit TfrmLoading(QWidget *AOwner = nullptr);

    void Loading(TEnumOperacao tpOperacao);
    // The caption under the animation; it replaces the window's title as the form's caption.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &pCaption) { FCaption = pCaption; }

    TPNLabel *RzLbl_Caption() const { return FRzLbl_Caption; }
    // The frame the animation shows now.
    int QuadroAtual() const { return FQuadro; }

protected:
    void showEvent(QShowEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;

private:
    void CentralizarNoDono();
    void ProximoQuadro();

    QString FCaption;
    TPNImage *FRzAnimator1;
    TPNPanel *FRzPnl_Caption;
    TPNLabel *FRzLbl_Caption;
    QTimer *FTemporizador;
    QList<QPixmap> FImageList1;
    int FQuadro = 0;
};
