#pragma once
// The report explorer of the layout designer: the folder tree of the layout store with a
// recycle bin under it, the layouts of the chosen folder, and the buttons that create, rename,
// move, delete and restore them or open one in the designer. A layout deleted goes to the
// recycle bin (DELETADO holds the day number of its deletion); deleted there, it is gone. A
// folder is deleted only when empty. A delete is confirmed first and needs the delete right of
// "FuncLayoutDinamicoAdministrativo" ("ACESSO RESTRITO!" otherwise). Every change is committed
// at once.
//
// The chosen layout also runs from here through the runners of stored layouts: "Visualizar"
// shows it in the dynamic viewer window, "Imprimir" prints it on the printer picked in the print
// dialog, "Salvar Arquivo" writes it in the format of the format box to the file picked. The
// values of its parameters are asked one by one (an empty answer leaves one null). A layout
// that belongs to a dynamic report runs only for a user who may open that report. The runners
// read layouts from the default connection, so these buttons exist only when the explorer
// works on it.

#include "core/TTipoComumEnums.h"
#include "reports/TRelatorioDinamicoController.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QVariantList>

#include <optional>

class QHBoxLayout;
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
    void Btn_VisualizarClick();
    void Btn_ImprimirClick();
    void Btn_SalvarArquivoClick();
    // The chosen layout and the values typed for its parameters; nothing when the user may not
    // run it (told so) or cancelled a value.
    struct TExecucao {
        TRelatorioItem Item;
        QVariantList Valores;
    };
    std::optional<TExecucao> PrepararExecucao();
    void MontarExecucao(QHBoxLayout *pBarra);
    QString NomeDigitado() const;
    TRelatorioItem ItemEscolhido() const;
    TRelatorioPasta PastaEscolhida() const;
    void Gravado();
    // Whether the logged-in user holds pTipo on the explorer's module, after "ACESSO RESTRITO!"
    // when not.
    bool Pode(TPermissaoTipo pTipo);
    void SelecionarPasta(int pID);

    TfRel_VisualizadorDinamico &FHost;
    QList<TRelatorioPasta> FPastas;
    QList<TRelatorioItem> FItens;
    QTreeWidget *Tvw_Pastas = nullptr;
    QTableWidget *Grd_Itens = nullptr;
    TPNEdit *Edt_Nome = nullptr;
    TPNComboBox *Cmb_Destino = nullptr;
    TPNComboBox *Cmb_Formato = nullptr;
};
