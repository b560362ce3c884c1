#pragma once
// "Liberação de Relatório dinâmico" ("Teste" > "Liberar Relatório/Layout Dinâmico"): lists the
// reports and layouts still in test by code, customer and name; a click on a row ticks or
// unticks it, a click on the legend "Selecionado" ticks every row and on "Nao Selecionado"
// unticks them; "Liberar" releases the ticked rows and empties the list.

#include "widgets/TPNForm.h"

#include <QPointer>

class TCaixasConsulta;
class TSel_RelatorioDinamicoLiberacao;
class TPNButton;
class TPNButtonEdit;
class TPNEdit;
class TPNGrid;
class TPNLabel;

class TfSel_RelatorioDinamicoLiberacao : public TPNForm {
    Q_OBJECT

public:
    explicit TfSel_RelatorioDinamicoLiberacao(QWidget *pParent = nullptr);
    ~TfSel_RelatorioDinamicoLiberacao() override;

    TSel_RelatorioDinamicoLiberacao *Selecao() const { return FSelecao; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNButton *Btn_Liberar = nullptr;
    TPNLabel *Lbl_Selecionado = nullptr;
    TPNLabel *Lbl_NaoSelecionado = nullptr;
    TPNGrid *DBGrd_Relatorios = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Btn_LiberarClick();
    void MarcarTodos(bool pMarcar);

    TSel_RelatorioDinamicoLiberacao *FSelecao = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
};

// The instance the menu opens.
extern QPointer<TfSel_RelatorioDinamicoLiberacao> fSel_RelatorioDinamicoLiberacao;
