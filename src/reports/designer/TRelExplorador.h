#pragma once
// The report explorer of the layout designer: the folder tree of the layout store with a
// recycle bin under it, the layouts of the chosen folder, and the buttons that create, rename,
// move, delete and restore them or open one in the designer. A layout deleted goes to the
// recycle bin (DELETADO holds the day number of its deletion); deleted there, it is gone. A
// folder is deleted only when empty. A delete is confirmed first and needs the delete right of
// "FuncLayoutDinamicoAdministrativo" ("ACESSO RESTRITO!" otherwise). Every change is committed
// at once.

#include "reports/TRelatorioDinamicoController.h"
#include "ui/vcl/dialogs/TModalEscurecer.h"

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TfRel_VisualizadorDinamico;

class TRelExplorador : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TRelExplorador(TfRel_VisualizadorDinamico &pHost);

    // The tree key of the recycle bin.
    static constexpr int kLixeira = 0x7fffffff;

    void Recarregar();
    // The folder chosen in the tree (kLixeira for the bin, 0 for none) and the layout chosen in
    // the list (0 for none).
    int PastaAtual() const;
    int ItemAtual() const;

private:
    void MontarArvore(const QList<TRelatorioPasta> &pPastas);
    void MontarItens();
    void Btn_NovaPastaClick();
    void Btn_RenomearClick();
    void Btn_NovoLayoutClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_RestaurarClick();
    void Btn_MoverClick();
    QString NomeDigitado() const;
    TRelatorioItem ItemEscolhido() const;
    TRelatorioPasta PastaEscolhida() const;
    void Gravado();
    void SelecionarPasta(int pID);

    TfRel_VisualizadorDinamico &FHost;
    QList<TRelatorioPasta> FPastas;
    QList<TRelatorioItem> FItens;
    QTreeWidget *Tvw_Pastas = nullptr;
    QTableWidget *Grd_Itens = nullptr;
    TPNEdit *Edt_Nome = nullptr;
    TPNComboBox *Cmb_Destino = nullptr;
};
