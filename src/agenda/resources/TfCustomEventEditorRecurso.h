#pragma once
// The booking editor of the resource scheduler: the scheduler's editor with the employee
// responsible, the resource booked and the booking type beside the description, the three
// booking statuses, and the overlap check on OK. It reads and writes the booking only through
// the event and its custom fields; the scheduler's storage posts the row through the booking
// controller, which checks the overlap again as it saves.

#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"

class TfCustomEventEditorRecurso : public TSchedulerEditorEvento {
    Q_OBJECT

public:
    explicit TfCustomEventEditorRecurso(QWidget *pDono = nullptr);

    // The captions of the booking types (RECURSO_AGENDAMENTO.TIPO), in their order.
    static const QStringList &Tipos();

    TPNLabel *Lbl_ID;
    TPNButtonEdit *BtnEd_Funcionario;
    TPNLabel *Lbl_Funcionario;
    TPNButtonEdit *BtnEd_Recurso;
    TPNLabel *Lbl_Recurso;
    TPNComboBox *cbTipo;

protected:
    void MontarLayout() override;
    void PrepararControles() override;
    void CarregarValores() override;
    bool ValidarOk() override;
    void GravarValores() override;
    void AntesDeFechar() override;
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarEdit(
        TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome, const QString &pRotuloNome);
    void MostrarRotulo(TPNButtonEdit *pEdit);
    void Consultar(TPNButtonEdit *pEdit);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    Variant Numero(const TPNButtonEdit *pEdit) const;
    void EscreverEdits(bool pSoAlterados);

    bool FFuncionarioAlterado = false;
    bool FRecursoAlterado = false;
};
