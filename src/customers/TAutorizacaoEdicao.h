#pragma once
// What every screen that lists a customer's authorisations does with them, over the controls
// the screen lays out: the fields and the list bound, the panel's browse and editing states,
// a new authorisation with its required file, only the user's own ones edited, the file
// chosen by its button or F5, and the attachment opened or saved. The screen keeps its own
// names and captions; the record is the screen's.

#include <QObject>

class TCad_Autorizacao;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNGrid;
class TPNLabel;
class TPNMemo;

struct TControlesAutorizacao {
    TPNComboBox *Operacao = nullptr;
    TPNButtonEdit *Arquivo = nullptr;
    TPNMemo *Servico = nullptr;
    TPNLabel *Data = nullptr;
    TPNLabel *Usuario = nullptr;
    TPNButton *Novo = nullptr;
    TPNButton *Editar = nullptr;
    TPNButton *Cancelar = nullptr;
    TPNButton *Gravar = nullptr;
    TPNButton *AnexoAbrir = nullptr;
    TPNButton *AnexoDownload = nullptr;
    TPNGrid *Lista = nullptr;
};

class TAutorizacaoEdicao : public QObject {
    Q_OBJECT

public:
    // Binds and wires pControles, which live as long as pScreen; their buttons must not be
    // wired yet.
    TAutorizacaoEdicao(
        TCad_Autorizacao &pRegistro, const TControlesAutorizacao &pControles, QWidget *pScreen);

    // The panel's state; entering the editing state empties the file field.
    void HabilitaAutorizacao(bool pEditando);
    bool Editando() const;

private:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void NovoClick();
    void EditarClick();
    void GravarClick();
    void CancelarClick();
    void ArquivoButtonClick();
    void AnexoAbrirClick();
    void AnexoDownloadClick();
    bool TemLinha() const;

    TCad_Autorizacao &FCad_Autorizacao;
    TControlesAutorizacao FControles;
    QWidget *FTela;
};
