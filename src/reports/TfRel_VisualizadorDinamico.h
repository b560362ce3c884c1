#pragma once
// The window of stored layouts, in one of two roles. As the host of the layout designer it owns
// the controller of the layout store and gives every folder and layout the explorer or the
// designer saves its key, kind, customer and folder. The report explorer (ppReportExplorer)
// lists the folders, their layouts and the recycle bin; the designer (ppDesigner) edits one
// layout. A layout saved for the first time during the window's life is linked to its dynamic
// report when the window goes; everything saved is committed when the designer closes and
// again then. As the modal viewer (TRel_VisualizadorDinamico::SetReportFormShowModal) it is the
// fixed reports' preview window, preview bar and all, over a read-only controller it owns, and
// chooses each field-fed barcode's type from the data it prints.

#include "core/TTipoComumEnums.h"
#include "reports/TRelatorioDinamicoController.h"
#include "reports/TfRel_Visualizador.h"

#include <memory>

class TRelDesigner;
class TRelExplorador;

class TfRel_VisualizadorDinamico : public TfRel_Visualizador {
    Q_OBJECT

public:
    // A viewer on a read-only controller of the default connection, named and captioned as the
    // last modal viewer asked (GuardarRelatorioModal).
    explicit TfRel_VisualizadorDinamico(QWidget *AOwner = nullptr);
    // pConexao... name the layout database, pConexao...Query the data database; each set only
    // when all four of its texts are filled. pReplicadorTablet has no effect.
    TfRel_VisualizadorDinamico(QWidget *AOwner, bool pReadOnly, const QString &pConexaoIP,
        const QString &pConexaoAlias, const QString &pConexaoUser, const QString &pConexaoSenha,
        bool pReplicadorTablet, const QString &pConexaoIPQuery = {}, const QString &pConexaoAliasQuery = {},
        const QString &pConexaoUserQuery = {}, const QString &pConexaoSenhaQuery = {});
    ~TfRel_VisualizadorDinamico() override;

    // The report name and the numbered caption the next viewer is created under.
    static void GuardarRelatorioModal(const QString &pRelatorioName, const QString &pCaption);

    TRelatorioDinamicoController &Controller() const { return *FController; }
    // Shows pReport in the viewer, its field-fed barcodes typed by their data as they print.
    void SetReportModal(TRptReport *pReport);
    TRelExplorador *Explorer() const { return ppReportExplorer.get(); }
    TRelDesigner *Designer() const { return ppDesigner.get(); }

    // Stamped on every layout saved, each when not 0.
    TRelatorioDinamicoModelo Modelo() const { return FModelo; }
    void SetModelo(TRelatorioDinamicoModelo pModelo) { FModelo = pModelo; }
    int Cliente() const { return FCliente; }
    void SetCliente(int pCliente) { FCliente = pCliente; }
    // The template file the next designer opening starts from.
    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &pFileName) { FFileName = pFileName; }
    // The dynamic report a layout saved for the first time belongs to; 0 for none.
    int IDRelatorioDinamico() const { return FIDRelatorioDinamico; }
    void SetIDRelatorioDinamico(int pID) { FIDRelatorioDinamico = pID; }

    // The explorer, modal and maximised; returns when it closes.
    void MostrarExplorador();
    // The designer, modal, on a new layout of folder pFolderID or on the layout named
    // pRelatorio of that folder (TExceptionValidacao when the folder has none of that name).
    void NovoRelatorio(int pFolderID);
    void AbrirRelatorio(const QString &pRelatorio, int pFolderID);
    void AbrirItem(const TRelatorioItem &pItem);

    // Before every post of a folder or a layout.
    void tblFolderBeforePost(TRelatorioPasta &pPasta);
    void QryItemBeforePost(TRelatorioItem &pItem);
    // The designer opens with the starting template, once; it closes committing.
    void ppDesignerShow();
    void ppDesignerClose();

private:
    void Inicializar(bool pReadOnly, const TConexaoTextos &pLayout, const TConexaoTextos &pDados);
    // Commits, links a new layout to its dynamic report, commits again.
    void FormDestroy() noexcept;

    std::unique_ptr<TRelatorioDinamicoController> FController;
    bool FSalvarSysRelatorioItem = false;
    TRelatorioDinamicoModelo FModelo = TRelatorioDinamicoModelo::TRDinTp_Todos;
    int FCliente = 0;
    QString FFileName;
    int FIDRelatorioDinamico = 0;
    std::unique_ptr<TRelExplorador> ppReportExplorer;
    std::unique_ptr<TRelDesigner> ppDesigner;
};
