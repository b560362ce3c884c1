#pragma once
// The quick-add form: one description field and "Gravar [F10]", one instance for the whole
// process reused for every kind. Each showing switches its record object to the kind, appends a
// fresh row and rebinds the edit, so nothing of an earlier use leaks in. A description that exists
// already gives back that row's key and writes nothing; a new one is written and committed.
// Escape closes without a choice.
//
// The start-up step clears the reference and installs the form behind the lookup fields' "+"
// link (T_DynamicLabelDbAdd), which checks edit mode, permission and the kind's type or master
// value before it follows the opening contract (Executar).

#include "widgets/TPNForm.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include <QPointer>

class TCad_CadastroInfoSimplificado;
class TPNButton;
class TPNEdit;
class TPNLabel;

class TfCad_CadastroInfoSimplificado : public TPNForm {
    Q_OBJECT

public:
    // Frees the form of an earlier start-up, clears the reference and installs the quick-add.
    static void INICIALIZAR();
    // The single form, created on the first call.
    static TfCad_CadastroInfoSimplificado *getInstance();
    // The opening contract: the form for pTipo and pValorTipo, shown modally; true on OK with
    // the key (and a cost centre's code) in pResultado.
    static bool Executar(TCadSimpTipoLkp pTipo, int pValorTipo, TCadastroSimplificadoResultado &pResultado);
    // The caption of the form for a kind.
    static QString Titulo(TCadSimpTipoLkp pTipo);

    int ValorTipo() const { return FValorTipo; }
    void SetValorTipo(int pValorTipo) { FValorTipo = pValorTipo; }
    TCadSimpTipoLkp TipoLookup() const { return FTipoLookup; }
    void SetTipoLookup(TCadSimpTipoLkp pTipo) { FTipoLookup = pTipo; }
    // Kept from the last save (or description found) until the next one.
    int IDGerado() const { return FIDGerado; }
    QString CCusto() const { return FCCusto; }
    TCad_CadastroInfoSimplificado *Cadastro() const { return FCadastro; }

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormClose();
    void Btn_GravarClick();

private:
    explicit TfCad_CadastroInfoSimplificado(QWidget *AOwner = nullptr);

    void CriarComponentes();
    void AplicarValorTipo();

    static QPointer<TfCad_CadastroInfoSimplificado> FInstancia;

    TCad_CadastroInfoSimplificado *FCadastro = nullptr; // owned
    TPNLabel *RzLabel2 = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    int FValorTipo = 0;
    TCadSimpTipoLkp FTipoLookup = TCadSimpTipoLkp::TpLkp_RamoAtividade;
    int FIDGerado = 0;
    QString FCCusto;
};
