#pragma once
// "Gerar Tarefa Suporte": asks only for a responsible or a department and a description, for
// callers that create one task per selected company themselves. It writes nothing; what the
// boxes hold when it closes is handed back, whichever way it was closed ("Cancelar" answered
// yes empties them first).

#include "widgets/TPNForm.h"

#include <QString>

class TPNButton;
class TPNButtonEdit;
class TPNLabel;
class TPNMemo;

class TfCad_TarefaSuporteSimples : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_TarefaSuporteSimples(QWidget *pOwner = nullptr);
    ~TfCad_TarefaSuporteSimples() override;

    TPNButtonEdit *BtnEd_Responsavel = nullptr;
    TPNLabel *Lbl_Responsavel = nullptr;
    TPNButtonEdit *BtnEd_Depto = nullptr;
    TPNLabel *Lbl_Depto = nullptr;
    TPNMemo *Mmo_Descricao = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void BtnEd_ResponsavelExit();
    void Btn_GravarClick();
    void Btn_CancelarClick();
};

class TfCad_TarefaSuporteSimplesShowModal {
public:
    struct TResult {
        int FResponsavel = 0;
        int FDepartamento = 0;
        QString FDescricao;
    };

    TfCad_TarefaSuporteSimplesShowModal() = delete;

    // A field whose box is empty stays as it is in the record answered.
    static TResult Execute();
};
