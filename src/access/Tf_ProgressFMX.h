#pragma once
// The FMX wait dialog: the shade and a card over the work area, with a percentage ring or a
// spinner. Hiding or closing it stops the spinner and keeps the form for the next show.

#include "access/TDialogoFMX.h"
#include "access/Tf_Progress.h"

class TAnelProgresso;
class TIndicadorGiro;
class TPNButton;
class TPNLabel;
class TPNPanel;
class TPNScrollBox;

class Tf_ProgressFMX : public TDialogoFMX, public TFormProgress {
    Q_OBJECT
public:
    static constexpr int kAlturaMaximaRolagem = 156;

    explicit Tf_ProgressFMX(QWidget *AOwner = nullptr);

    TPNForm &Form() override { return *this; }
    QString Titulo() const override;
    void SetTitulo(const QString &pTitulo) override;
    QString Mensagem() const override;
    void SetMensagem(const QString &pMensagem) override;
    bool ButtonCancelar() const override;
    void SetButtonCancelar(bool pVisivel) override;
    bool ProgressBarVisivel() const override { return FProgressBarVisivel; }
    void SetProgressBarVisivel(bool pVisivel) override;

    // Height of the message for pTexto, 27 per row of 48 characters, at least two rows.
    static int AlturaMensagem(const QString &pTexto);
    QString Percentagem() const;
    TAnelProgresso *Prg_Determinado() const { return FPrg_Determinado; }
    TIndicadorGiro *Ani_Indeterminado() const { return FAni_Indeterminado; }

protected:
    void Atualizar(double pPercentual, const QString &pMensagem) override;
    void showEvent(QShowEvent *pEvento) override;
    void hideEvent(QHideEvent *pEvento) override;

private:
    void AplicarCores();
    void DimensionarMensagem();
    void AtualizarGiro();

    TPNLabel *FTxt_Titulo;
    TAnelProgresso *FPrg_Determinado;
    TPNLabel *FTxt_Percentual;
    TIndicadorGiro *FAni_Indeterminado;
    TPNScrollBox *FVsv_Mensagem;
    TPNLabel *FTxt_Mensagem;
    TPNPanel *FLl_Botoes;
    TPNButton *FBtn_Cancelar;
    bool FProgressBarVisivel = true;
};
