#pragma once
// The script analysis screen ("Desenvolvimento" > "Script" > "Análise de Scripts"): the
// pending scripts at first, and for the chosen one "Aprovar" or "Reprovar" with the reason
// typed beside it. A script another analyst decided meanwhile is refused and the list read
// again.

#include "development/versions/TfCns_Script.h"

class TfCad_ScriptsAnalise : public TfCns_Script {
    Q_OBJECT

public:
    explicit TfCad_ScriptsAnalise(QWidget *pParent = nullptr);
    ~TfCad_ScriptsAnalise() override;

    TPNEdit *Ed_Motivo = nullptr;
    TPNButton *Btn_Aprovar = nullptr;
    TPNButton *Btn_Reprovar = nullptr;

protected:
    // The decisions are edits of the script: the user needs that right on this screen.
    void showEvent(QShowEvent *pEvento) override;
    TPN_Layout::TItem Acoes() override;
    int StatusInicial() const override { return 1; }

private:
    void Analisar(bool pAprovar);

    bool FGuardado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_ScriptsAnalise> fCad_ScriptsAnalise;
