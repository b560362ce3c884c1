#pragma once
// The classic wait dialog: borderless, on top, 530 wide and 225 high, 258 with the cancel row.

#include "access/Tf_Progress.h"
#include "widgets/TPNForm.h"

class TAnelProgresso;
class TIndicadorGiro;
class TPNButton;
class TPNLabel;
class TPNPanel;

class Tf_ProgressVCL : public TPNForm, public TFormProgress {
    Q_OBJECT
public:
    static constexpr int kAlturaGeral = 225;
    static constexpr int kAlturaCancelar = 33;

    explicit Tf_ProgressVCL(QWidget *AOwner = nullptr);

    TPNForm &Form() override { return *this; }
    QString Titulo() const override;
    void SetTitulo(const QString &pTitulo) override;
    QString Mensagem() const override;
    void SetMensagem(const QString &pMensagem) override;
    bool ButtonCancelar() const override;
    void SetButtonCancelar(bool pVisivel) override;
    bool ProgressBarVisivel() const override;
    void SetProgressBarVisivel(bool pVisivel) override;

    TAnelProgresso *ProgressDinamico() const { return FProgressDinamico; }
    TIndicadorGiro *ProgressFixo() const { return FProgressFixo; }

protected:
    void Atualizar(double pPercentual, const QString &pMensagem) override;
    void showEvent(QShowEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;

private:
    void AjustarAltura();
    void AplicarCores();

    TPNPanel *FPnl_GeralNovo;
    TPNLabel *FLbl_Titulo;
    TPNLabel *FLbl_Status;
    TIndicadorGiro *FProgressFixo;
    TAnelProgresso *FProgressDinamico;
    TPNPanel *FPnl_CancelarNovo;
    TPNButton *FBtn_Cancelar;
};
