#pragma once
// "Preencha os filtros": the dialog in which the user sets the filters of an agenda search.
// The caller writes the field values before showing it and reads them back when it closed
// with OK, which only "Pesquisar" does; Escape closes it with Cancel. The six id edits take
// digits only, open their lookup from the button or F5 and show the chosen row's name beside
// them when left (an id nothing answers is cleared).

#include "core/Rtl_DateTime.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <functional>

class TfOtr_FiltrosAgenda : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_FiltrosAgenda(QWidget *pOwner = nullptr);

    QString FAssunto;
    int FCliente = 0;
    QString FContato;
    int FCategoria = 0;
    int FFuncionario = 0;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FPedido = 0;
    int FNota = 0;
    int FConta = 0;
    QString FMensagem;
    QString FWhere;

    TPNButtonEdit *BtnEd_Cliente;
    TPNLabel *Lbl_Cliente;
    TPNButtonEdit *BtnEd_Categoria;
    TPNLabel *Lbl_Categoria;
    TPNEdit *Ed_Contato;
    TPNButtonEdit *BtnEd_Funcionario;
    TPNLabel *Lbl_Funcionario;
    TPNMaskEdit *MkEd_DataIni;
    TPNMaskEdit *MkEd_DataFim;
    TPNButtonEdit *BtnEd_Pedido;
    TPNLabel *Lbl_Pedido;
    TPNButtonEdit *BtnEd_Nota;
    TPNLabel *Lbl_Nota;
    TPNButtonEdit *BtnEd_Conta;
    TPNLabel *Lbl_Conta;
    TPNEdit *Ed_Assunto;
    TPNEdit *Ed_Mensagem;
    TPNButton *Btn_Pesquisar;
    TPNButton *RzButton1;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    // One id edit: its label, how the label reads a key and the lookup that picks one.
    struct TCampoId {
        TPNButtonEdit *Edit;
        TPNLabel *Rotulo;
        std::function<QString(int pChave)> Descrever;
        std::function<int()> Pesquisar;
    };

    void CriarControles();
    TPNButtonEdit *CriarCampoId(const QString &pNome, const QString &pRotulo, TPNLabel *&pDescricao);
    void LigarCamposId();
    void FormShow();
    void FormKeyDown(quint16 &Key);
    void Btn_PesquisarClick();
    void RzButton1Click();
    void ShowPesquisa(const TCampoId &pCampo);
    void ExitShowPesquisa(const TCampoId &pCampo);
    void MostrarId(const TCampoId &pCampo, int pValor);
    const TCampoId *CampoDe(const QObject *pControle) const;
    static int LerId(const TPNButtonEdit &pEdit);
    static bool DataVazia(const TPNMaskEdit &pEdit);

    QList<TCampoId> FCamposId;
};
