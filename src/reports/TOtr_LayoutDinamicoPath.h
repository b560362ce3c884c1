#pragma once
// Where a new layout goes or which layout is edited: small modal dialogs that file layouts by
// the convention of the layout store (a company folder at the top, one folder per kind under
// it, both created where missing and committed at once), then open the layout designer. The
// dialogs differ in the kinds and companies they list; the standard label dialog also picks the
// starting template of its kind and files its folders under negative IDs. The starting templates
// live in the folder "Layouts_Rtm" beside the executable (the setting "PASTA_LAYOUTS_RTM" may
// name another).

#include "core/TRelatorioDinamicoModelo.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QStringList>

// The document and billing kinds: those of the layout dialog and of the layout list.
QList<TRelatorioDinamicoModelo> ModelosDocumentos();
// The texts of pModelos but "Todos", in alphabetical order, as a kind box lists them.
QStringList TextosModelosOrdenados(const QList<TRelatorioDinamicoModelo> &pModelos);
// The first folder (lowest ID) under pPai (0 for the top level) named exactly pNome; 0 for none.
int PastaPorNome(int pPai, const QString &pNome);

class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNPanel;

class TFOtr_LayoutDinamicoPath : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TFOtr_LayoutDinamicoPath(QWidget *AOwner = nullptr);

    // New mode: a folder for a new layout ("Gerar Layout"); edit mode: a layout ("Editar Layout").
    void SetModoEdicao(bool pEdicao);
    // Whether new mode asks for the customer.
    void SetPedirCliente(bool pPedir);
    // Fills the boxes; called when the dialog shows.
    void FormShow();

    int FFolderID = 0;
    TRelatorioDinamicoModelo FModelo = TRelatorioDinamicoModelo::TRDinTp_Todos;
    QString FFileName;

    int Cliente() const;
    int LayoutID() const;

protected:
    virtual QList<TRelatorioDinamicoModelo> Modelos() const;
    virtual QStringList Empresas() const;
    // Folders created with the generator's value negated.
    virtual bool PastasNegativas() const { return false; }
    // The standard label dialog's starting template; nothing elsewhere.
    virtual void EscolherTemplate() { }
    void showEvent(QShowEvent *pEvento) override;

    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNComboBox *CmbBox_Empresa = nullptr;

private:
    void Btn_GeraLayoutClick();
    void Btn_SelecionarLayoutClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    int PastaDaEmpresa(bool pCriar);
    int NovaPasta(const QString &pDescricao, int pParent);
    void LimparCampos();
    void BtnEd_ClienteExit();
    void BtnEd_LayoutExit();
    void ConsultarCliente();
    void ConsultarLayout();
    void AjustarAltura();

    TPNPanel *Pnl_Modelo = nullptr;
    TPNPanel *Pnl_Empresa = nullptr;
    TPNPanel *Pnl_Cliente = nullptr;
    TPNPanel *Pnl_Layout = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_LkpCliente = nullptr;
    TPNButtonEdit *BtnEd_Layout = nullptr;
    TPNLabel *Lbl_Layout = nullptr;
    TPNButton *Btn_GeraLayout = nullptr;
    TPNButton *Btn_SelecionarLayout = nullptr;
    bool FPedirCliente = true;
};

class TFOtr_LayoutDinamicoPathEtiqueta : public TFOtr_LayoutDinamicoPath {
    Q_OBJECT
public:
    using TFOtr_LayoutDinamicoPath::TFOtr_LayoutDinamicoPath;

protected:
    QList<TRelatorioDinamicoModelo> Modelos() const override;
};

class TFOtr_LayoutDinamicoPathEtiquetaPadrao : public TFOtr_LayoutDinamicoPathEtiqueta {
    Q_OBJECT
public:
    using TFOtr_LayoutDinamicoPathEtiqueta::TFOtr_LayoutDinamicoPathEtiqueta;
    // The template file of a label kind in pPasta; empty for a kind without one. Kind 13
    // prefers the 2024 layout when it is there.
    static QString TemplateEtiqueta(TRelatorioDinamicoModelo pModelo, const QString &pPasta);

protected:
    QStringList Empresas() const override;
    bool PastasNegativas() const override { return true; }
    void EscolherTemplate() override;
};

class TFOtr_LayoutDinamicoPathCozinha : public TFOtr_LayoutDinamicoPath {
    Q_OBJECT
public:
    using TFOtr_LayoutDinamicoPath::TFOtr_LayoutDinamicoPath;

protected:
    QList<TRelatorioDinamicoModelo> Modelos() const override;
};

class TFOtr_LayoutDinamicoPathConfirmacaoPagamento : public TFOtr_LayoutDinamicoPath {
    Q_OBJECT
public:
    using TFOtr_LayoutDinamicoPath::TFOtr_LayoutDinamicoPath;

protected:
    QList<TRelatorioDinamicoModelo> Modelos() const override;
};

class TFOtr_LayoutDinamicoPathRelDinamico : public TFOtr_LayoutDinamicoPath {
    Q_OBJECT
public:
    explicit TFOtr_LayoutDinamicoPathRelDinamico(QWidget *AOwner = nullptr);

protected:
    QList<TRelatorioDinamicoModelo> Modelos() const override;
};

class TOtr_LayoutDinamicoPath {
public:
    TOtr_LayoutDinamicoPath() = delete;

    // The folder of the starting templates.
    static QString PastaLayoutsRtm();
    static const QString kChavePastaLayouts;

    // The main menu's layout entries: the explorer, on the default connection or on one asked
    // for, and the new and edit entries of labels, kitchen and billing layouts.
    static void InstalarMenus();

    static void LayoutDinamicoPathNovo();
    static void LayoutDinamicoPathEditar();
    // The designer on layout pLayout of folder pPasta, its saves stamped with kind pModelo: the
    // layout's customer is asked for when it has none (none chosen opens nothing), then the
    // connection of the data database (left with Escape, the default connection). False when no
    // customer was chosen and nothing opened.
    static bool LayoutDinamicoPathEditarLayout(int pLayout, int pPasta, TRelatorioDinamicoModelo pModelo);
    static void LayoutDinamicoPathEtiquetaNovo();
    static void LayoutDinamicoPathEtiquetaEditar();
    static void LayoutDinamicoPathCozinhaNovo();
    static void LayoutDinamicoPathCozinhaEditar();
    static void LayoutDinamicoPathConfirmacaoPagamentoNovo();
    static void LayoutDinamicoPathConfirmacaoPagamentoEditar();
    static void LayoutDinamicoPathNovoRelDinamico(int pIDRelatorio);
    static void LayoutDinamicoPathEditarRelDinamico(int pIDRelatorioItem);
    static void LayoutDinamicoPathEtiquetaNovoPadrao();
    static void LayoutDinamicoPathEtiquetaEditarPadrao();
};
