#pragma once
// The appointment editor the agenda's schedulers open: the scheduler's editor with the customer
// (its phone and e-mail), the category, the employee and the appointment status, the hidden
// links to a sales order, an invoice and an account (whose numbers it appends to the subject
// and the message), and the map of the position recorded for the appointment. It reads and
// writes the appointment only through the event and its custom fields; the scheduler's storage
// posts the row through the appointment controller.

#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"

#include <functional>

class QGroupBox;
class TFrm_Navegador;

class TfCustomEventEditor : public TSchedulerEditorEvento {
    Q_OBJECT

public:
    explicit TfCustomEventEditor(QWidget *pDono = nullptr);

    // The text without its trailing link suffix, single-spaced and trimmed, with the suffix
    // of the order, invoice and account given (empty pieces left out).
    static QString ComSufixo(const QString &pTexto, const QString &pSufixo);
    // The suffix of the links in the edits now: "PED VENDA: 10 NT: 55 CT DOC: X".
    QString SufixoVinculos() const;
    // The page the map item shows, written when the form is shown; empty without a position.
    const QString &ArquivoMapa() const { return FArquivoMapa; }

    TPNButtonEdit *BtnEd_Cliente;
    TPNLabel *Lbl_Cliente;
    TPNLabel *teTelefone;
    TPNLabel *teEmail;
    TPNButtonEdit *BtnEd_Categoria;
    TPNLabel *Lbl_Categoria;
    TPNButtonEdit *BtnEd_Funcionario;
    TPNLabel *Lbl_Funcionario;
    TPNButtonEdit *BtnEd_PedidoNew;
    TPNLabel *Lbl_PedidoNew;
    TPNButtonEdit *BtnEd_Nota;
    TPNLabel *Lbl_Nota;
    TPNButtonEdit *BtnEd_Conta;
    TPNLabel *Lbl_Conta;
    TPNLabel *Lbl_NroOS;
    TPNPanel *Pnl_Browser;
    TFrm_Navegador *Frm_Navegador1;

protected:
    void MontarLayout() override;
    void PrepararControles() override;
    void CarregarValores() override;
    bool ValidarOk() override;
    void GravarValores() override;
    void AtualizarSomenteLeitura(bool pSomenteLeitura) override;
    void cbAllDayEventPropertiesChange() override;
    void AntesDeFechar() override;
    void showEvent(QShowEvent *pEvento) override;

private:
    struct TVinculo {
        TPNButtonEdit *Edit;
        TPNLabel *Rotulo;
        QString Campo; // the event's custom field
        std::function<void()> AoMudar;
        bool Alterado = false;
    };

    void CriarVinculo(TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome,
        const QString &pRotuloNome, const QString &pCampo, std::function<void()> pAoMudar);
    TVinculo *VinculoDe(const QObject *pEdit);
    void OnExitShowPesquisa(QObject *Sender);
    void showPesquisa(QObject *Sender);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void WmAfterShow();

    void MostrarRecurso();
    void BtnEd_ClienteChange();
    void BtnEd_PedidoNewChange();
    void SufixosChange();
    void PreencherDoCliente(const Variant &pCliente, bool pSoVazios);
    void RefazerSufixos();
    void LimparVinculosDocumentos();
    Variant ValorDoEdit(const TPNButtonEdit *pEdit) const;
    bool TemParcelas() const;
    void EscreverMapa();

    std::vector<TVinculo> FVinculos;
    QGroupBox *Grp_Vinculos;
    QLabel *FItemMapa;
    QString FArquivoMapa;
    bool FMapaPendente = false;
};
