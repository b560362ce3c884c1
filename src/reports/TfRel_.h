#pragma once
// The base of every fixed report's parameter screen: a child window of the main window that
// holds the filters and a generate button. What every such screen does alike lives here:
//
// - Lookup boxes: a button edit with a description label beside it. Only digits reach the
//   edit, typed or pasted; the button or F5 opens the box's lookup dialog and writes the key
//   chosen (a cancelled dialog leaves the box as it was), moving on when the box had the focus;
//   leaving the box shows the description of the key, read through the connection's lookup
//   cache, or empties box and label when the key names no row.
// - Date boxes: masked "dd/mm/yyyy" edits, empty while they read "  /  /    "; leaving one
//   with an impossible date refuses it ("Data invalida!") and keeps the focus there.
// - The keyboard protocol: Enter moves to the next control, the close key closes the screen.
// - The generate button: each click runs the screen's generator, which makes a new module;
//   a check that fails is shown and the screen stays as it was, filters kept.
// - Closing the screen frees it; a preview it opened lives on.

#include "core/Rtl_DateTime.h"
#include "widgets/TPNForm.h"
#include "reports/TCaixasConsulta.h"

#include <QList>
#include <QString>

#include <functional>

class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNMaskEdit;
class TPNSpinEdit;

class TfRel_ : public TPNForm {
    Q_OBJECT

public:
    explicit TfRel_(QWidget *pParent = nullptr);
    ~TfRel_() override;

    // The description look-up of a lookup box.
    using TDescricao = TCaixasConsulta::TDescricao;

    // The key typed in a lookup box, 0 when it is empty or no whole number.
    static int Chave(const TPNButtonEdit *pEdit);
    // A date box whose trimmed text is "/  /" (or blank) is empty.
    static bool DataVazia(const TPNMaskEdit *pEdit);
    // The date of a date box (dd/mm/yyyy), 0 when it is empty or no valid date.
    static TDate Data(const TPNMaskEdit *pEdit);

    // With both date boxes filled, their dates into pDataIni and pDataFim (true); a box holding
    // an impossible date takes the focus and refuses the generation ("Data invalida!").
    static bool LerPeriodo(TPNMaskEdit *pIni, TPNMaskEdit *pFim, TDate &pDataIni, TDate &pDataFim);

protected:
    // Wires a lookup box: pPesquisar opens its dialog and answers the key chosen (0 for none).
    void RegistrarConsulta(
        TPNButtonEdit *pEdit, TPNLabel *pRotulo, std::function<int()> pPesquisar, TDescricao pDescricao);
    // The customer box: the customer lookup, the FANTASIA of a customer (CHK_CLIENTE 'S') as
    // its description, and the record link.
    void RegistrarCliente(TPNButtonEdit *pEdit, TPNLabel *pRotulo);
    // The company group box: the group lookup, the group's DESCRICAO, and the record link.
    void RegistrarGrupoEmpresa(TPNButtonEdit *pEdit, TPNLabel *pRotulo);
    // The recording-user box: active users of active persons, the dialog limited to the
    // department whose key pDepartamento holds (read as a number, never as the typed text), and
    // the record link.
    void RegistrarUsuarioDigitacao(
        TPNButtonEdit *pEdit, TPNLabel *pRotulo, const TPNButtonEdit *pDepartamento);
    // Wires a date box: its mask and its check on exit.
    void RegistrarData(TPNMaskEdit *pEdit);
    // Each click of pBotao runs pGerar, its errors shown by the toolkit.
    void RegistrarGerar(TPNButton *pBotao, std::function<void()> pGerar);

    // Opens the lookup dialog of a registered lookup box.
    void ShowPesquisa(TPNButtonEdit *pEdit);
    // Shows the description of the key typed in a registered box, or empties it.
    void ExitShowPesquisa(TPNButtonEdit *pEdit);
    // Empties the lookup boxes, their labels and the date boxes; screens reset their own
    // choices after calling it.
    virtual void LimpaFiltro();
    // The keyboard protocol, with true as its fourth argument.
    virtual void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

private:
    TCaixasConsulta *FConsultas;
    QList<TPNMaskEdit *> FDatas;
};
