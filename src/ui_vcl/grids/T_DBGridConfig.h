#pragma once
// The context actions of every classic data grid: the column editor and the loader of its
// stored layouts, copying the current row, and the entry points of find and export.
//
// Layouts lie in "GraphicsSchemas.ini" in the folder "GraphicsSchemas" beside the program (per
// user when so configured); the find dialog's last choice lies in a file of the same name
// directly beside the program. Both are Windows profile files that installations share with
// the house's other programs, so they are written as the Windows profile routines write them,
// and every operation reads the file afresh: nothing is cached between calls.
//
// Menu items are actions whose parent is their grid; the grid shows its actions as its
// context menu. The handlers take the clicked item (Sender) and find their grid through it.

#include <QList>
#include <QString>

class QObject;
class TDataSet;
class TField;
class TPNForm;
class TPNGrid;

class T_DBGridConfig {
public:
    T_DBGridConfig() = delete;

    // A column as the grid shows it, in display order.
    struct TColuna {
        QString FieldName;
        QString Titulo;
        int Largura = 75;
        int AlinhamentoTitulo = 0; // 0 left, 1 right, 2 centre
        bool Visivel = true;
        TField *Campo = nullptr; // nullptr when the dataset has no such field
    };

    // Applies the stored layout; true when one was applied.
    static bool CarregaConfigGrid(TPNGrid *pGrid);
    static void MenuItemConfiguraDBGridClick(QObject *Sender);
    static void MenuItemExportaDBGridClick(QObject *Sender);
    static void LocalizarDBGridClick(QObject *Sender);
    static void GridCopy(QObject *Sender);
    // The closing rule of the column editor's buttons.
    static void btnFechaComModalResultClick(QObject *Sender);

    // Full path of the layout file; the folders are created when missing.
    static QString GraphicsSchemaspath();
    // The file of the find keys, beside the program.
    static QString LocalizarPath();
    static QString NomeSecao(const TPNGrid *pGrid);
    static QString NomeSecaoLocalizar(const TPNGrid *pGrid);
    // The folder taken as the program's; empty: the running program's own (tests and
    // installations that keep the program elsewhere set it).
    static void SetPastaExecutavel(const QString &pPasta);

    // The grid's columns (hidden ones included) and the dataset behind it.
    static QList<TColuna> Colunas(const TPNGrid *pGrid);
    static TDataSet *DataSetDaGrid(const TPNGrid *pGrid);
    // The grid a menu item or a grid link button belongs to; nullptr for anything else.
    static TPNGrid *GridDoSender(QObject *Sender);
    // Whether the installation offers the column editor.
    static bool PermiteConfigurar();

    // The column editor of pGrid, built and not shown; the caller owns it.
    static TPNForm *CriarEditor(TPNGrid *pGrid);

    // Names of the alignment and visibility texts the editor shows.
    static QString NomeAlinhamento(int pAlinhamento);
    // -1 for a text that names none.
    static int AlinhamentoDoNome(const QString &pNome);
};
