#pragma once
// The full-screen Yes/No box of the FMX interface: "Sim" answers 6 (also Enter), "Não" 7
// (also Escape and the window's own close).

#include "access/TDialogoFMX.h"

class TPNButton;
class TPNLabel;
class TPNScrollBox;

class Tf_MessageBoxFMX : public TDialogoFMX {
    Q_OBJECT
public:
    explicit Tf_MessageBoxFMX(QWidget *AOwner = nullptr);
    // Frees the box made last time and makes a new one.
    static Tf_MessageBoxFMX &GetInstance();
    // 6 (Sim) or 7 (Não).
    int SetMessageBox(const QString &pText, const QString &pCaption);

    // Height of the text for a text of pComprimento characters; the scroll view stops at 430.
    static int AlturaTexto(int pComprimento);
    static constexpr int kAlturaMaximaRolagem = 430;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPNLabel *FTxtVw_Titulo;
    TPNScrollBox *FRolagem;
    TPNLabel *FTxtVw_Conteudo;
    TPNButton *FBtn_Nao;
    TPNButton *FBtn_Sim;
};
