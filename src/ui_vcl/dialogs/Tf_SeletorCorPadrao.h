#pragma once
// The colour picker of screen legends and the per-user cache of the colours users chose.
//
// The palette is the shades 50, 100 and 200 of the 19 Material Design hues, one column per hue.
// The cache maps user, then UUID (trimmed), to colour; a user's colours are read from
// SYS_ATUALIZACAO on first use and kept for the run (another workstation's changes are seen
// after a restart). One lock guards both levels, also while a user is read.

#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QList>

class TAbsTransaction;

class Tf_SeletorCorPadrao : public TPNForm {
    Q_OBJECT
public:
    explicit Tf_SeletorCorPadrao(QWidget *pOwner = nullptr);

    TColor CorSelecionada() const { return FCorSelecionada; }
    void SetCorInicial(TColor pCor);
    const QList<TPNShape *> &Swatches() const { return FSwatches; }
    TPNShape *SwatchAtual() const { return FSwatchAtual; }

    // The 57 palette colours, hue by hue, each as 50, 100, 200.
    static QList<TColor> Paleta();

    TPNScrollBox *ScrollBox;
    TPNPanel *Pn_Rodape;
    TPNButton *Btn_Confirmar;
    TPNButton *Btn_Cancelar;

private:
    void Destacar(TPNShape *pSwatch);
    void SwatchMouseDown(QObject *Sender);

    TColor FCorSelecionada = 0;
    TPNShape *FSwatchAtual = nullptr;
    QList<TPNShape *> FSwatches;
};

// The chosen colour on OK, pCor otherwise.
TColor EscolherCorPadrao(TColor pCor);
// The shared dialog, created on first use.
Tf_SeletorCorPadrao *SeletorCorPadrao();

// Creates the lock and the cache, once; later calls keep both.
void IniciarCacheCores();
// True and the colour when the user has one stored for that UUID. Raises "Cache de cores nao
// foi inicializado pela Biblioteca." before IniciarCacheCores.
bool ObterCorUsuarioCache(int pUsuario, const QString &pUUID, TAbsTransaction *pTransaction, int &pCor);
// The database row is written by the caller.
void GravarCorUsuarioCache(int pUsuario, const QString &pUUID, int pCor);
