#pragma once
// The designer host of one stored layout (a SYS_RELATORIO_ITEM row found by its name within
// its folder). Until the layout model and its visual designer exist, the template is edited as
// the text it is stored as: "Gravar" writes it back with the kind stamped on it and closes,
// "Cancelar" or Escape close and write nothing. A template that is not text is shown
// read-only, so that its bytes are never rewritten.

#include "core/TTipoComumEnums.h"
#include "ui/vcl/dialogs/TModalEscurecer.h"

class TPNButton;
class TPNLabel;
class TPNMemo;

class TfRel_VisualizadorDinamico : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfRel_VisualizadorDinamico(QWidget *AOwner = nullptr);

    TRelatorioDinamicoModelo Modelo = TRelatorioDinamicoModelo::TRDinTp_Todos;

    // Raises a validation error when the folder holds no layout of that name; with two of one
    // name the lowest id is opened.
    void AbrirRelatorio(const QString &pRelatorio, int pFolderID);
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    int RelatorioID() const { return FRelatorioID; }
    bool Editavel() const;

private:

    int FRelatorioID = 0;
    TPNLabel *Lbl_Relatorio = nullptr;
    TPNMemo *Memo_Layout = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};
