#pragma once
// The layout designer: one stored layout edited as its bands, groups and components. A tree
// shows the structure and chooses what the property grid edits; the palette adds bands, a group
// and components (into the chosen band, the detail band when none is chosen); the canvas draws
// the bands one under the other, and a component is moved by dragging it and resized by
// dragging its lower right corner. "Excluir" deletes the chosen component, or the chosen group
// with its bands. The "Dados" page edits the data views: the query text, its
// parameters in order with their types, and the link to a master view; a view nothing reads
// may be deleted. "Visualizar" previews the
// layout as it stands on the data database; "Gravar" saves it through the host's rules.

#include "reports/TRelatorioDinamicoController.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;
class QTableWidget;
class QTreeWidget;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNMemo;
class TRptBand;
class TRptComponent;
class TRptGroup;
class TRptLayout;
class TRptPipeline;
class TfRel_VisualizadorDinamico;

// The bands of a layout drawn to scale, each under a caption strip with its name.
class TRelDesignerCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr double kPxPorMm = 4.0;
    static constexpr int kFaixaTitulo = 16;
    static constexpr int kCanto = 6; // the corner that resizes

    explicit TRelDesignerCanvas(QWidget *pParent);
    void SetLayout(TRptLayout *pLayout);
    // The bands in their printing order.
    std::vector<TRptBand *> Bandas() const;
    // Where a component or a band's drawing area lies on the canvas.
    QRect RetanguloDe(const TRptComponent &pComponente) const;
    QRect RetanguloDe(const TRptBand &pBanda) const;
    void Selecionar(QObject *pObjeto);
    QObject *Selecionado() const { return FSelecionado; }
    void Atualizar();

    std::function<void(QObject *)> OnSelecionar;
    std::function<void()> OnAlterar; // a component was moved or resized

protected:
    void paintEvent(QPaintEvent *pEvento) override;
    void mousePressEvent(QMouseEvent *pEvento) override;
    void mouseMoveEvent(QMouseEvent *pEvento) override;
    void mouseReleaseEvent(QMouseEvent *pEvento) override;

private:
    int TopoDe(const TRptBand &pBanda) const;
    TRptComponent *ComponenteEm(const QPoint &pPonto) const;
    TRptBand *BandaEm(const QPoint &pPonto) const;

    TRptLayout *FLayout = nullptr;
    QObject *FSelecionado = nullptr;
    TRptComponent *FArrastado = nullptr;
    bool FRedimensionando = false;
    QPoint FInicio;
    QRectF FGeometriaInicial;
};

class TRelDesigner : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TRelDesigner(TfRel_VisualizadorDinamico &pHost);
    ~TRelDesigner() override;

    // The layout of pItem (a new empty one when its template is empty); TExceptionValidacao for
    // a template that cannot be opened.
    void Abrir(const TRelatorioItem &pItem);
    // The template of a starting file, in place of the one opened.
    void CarregarTemplate(const QByteArray &pTemplate);
    TRptLayout &Layout() const { return *FLayout; }
    const TRelatorioItem &Item() const { return FItem; }
    QObject *Selecionado() const { return FSelecionado; }
    void Selecionar(QObject *pObjeto);

private:
    struct TPropriedade {
        QString Nome;
        std::function<QString()> Ler;
        std::function<void(const QString &)> Gravar;
    };

    void MontarPaleta(class QBoxLayout *pLayout);
    QWidget *MontarPaginaDados();
    void Recomecar(std::unique_ptr<TRptLayout> pLayout);
    void MontarArvore();
    void MontarPropriedades();
    void PropriedadeAlterada(int pLinha);
    void RelerPropriedades();
    QList<TPropriedade> PropriedadesDe(QObject *pObjeto);
    TRptBand *BandaAlvo();
    template <typename T> T *AdicionarComponente(const QString &pPrefixo, double pLargura, double pAltura);
    QString NomeLivre(const QString &pPrefixo) const;
    TRptPipeline *Visao(const QString &pNome) const;
    void AdicionarGrupo();
    void Excluir();
    void Gravar();
    void Visualizar();
    // The data views page.
    void MontarVisoes();
    void VisaoEscolhida();
    void GravarVisao();
    void NovaVisao();
    void ExcluirVisao();
    void MoverParametro(int pDelta);

    TfRel_VisualizadorDinamico &FHost;
    TRelatorioItem FItem;
    std::unique_ptr<TRptLayout> FLayout;
    QObject *FSelecionado = nullptr;
    QList<TPropriedade> FPropriedades;
    // True while the screen is filled from the layout, so that the controls' change signals
    // write nothing back; set through QScopedValueRollback, since one filling runs inside
    // another (clearing the view list refreshes the view's page).
    bool FMontando = false;

    TPNEdit *Edt_Nome = nullptr;
    QTreeWidget *Tvw_Estrutura = nullptr;
    QTableWidget *Grd_Propriedades = nullptr;
    TRelDesignerCanvas *Pnl_Canvas = nullptr;
    TPNComboBox *Cmb_VisaoRelatorio = nullptr;
    QListWidget *Lst_Visoes = nullptr;
    TPNMemo *Memo_Sql = nullptr;
    QTableWidget *Grd_Parametros = nullptr;
    TPNComboBox *Cmb_Mestre = nullptr;
    TPNEdit *Edt_CamposDetalhe = nullptr;
    TPNEdit *Edt_CamposMestre = nullptr;
};
