#pragma once
// The static toolkit of the classic screens, in section files by concern:
// - TPN_Interface.cpp: start-up, the application's message listeners, screen creation and
//   small window helpers;
// - TPN_Interface_Setup.cpp: the one-time set-up walk of a screen (TPN_InterfaceSetup.h);
// - TPN_Interface_Lote.cpp: the binding batch that keeps a data source's controls quiet;
// - TPN_Interface_Teclado.cpp: the keyboard protocol, key-press filters and focus helpers;
// - TPN_Interface_Excecao.cpp: exception display, the log file and the error report.
//
// Windows messages of the original map to Qt: the redraw lock of the MDI client is
// setUpdatesEnabled, a key posted to a form is TPNForm::PostKeyDown, the next-control
// message is QWidget::focusNextChild, the application's message hook is an event filter on
// the application object, keys are virtual-key codes (widgets/TPNTeclado.h).
//
// Start-up needs the session object and the install folder constants. The built-in theme
// table that fills the colours is not part of this program yet: start-up sets the layout and
// the fixed defaults, the login loads the user's colours.

#include "core/TTipoComum.h"
#include "widgets/TPNForm.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QStyle>

#include <exception>
#include <functional>

class QComboBox;
class QEvent;
class QFont;
class QModelIndex;
class QObject;
class QPainter;
class QStyleOptionViewItem;
class QWidget;
class TAbsDtSrc;
class TPNButtonEdit;
class TPNLabel;
class T_DynamicLabel;
class T_DynamicLabelDb;
class T_DynamicLabelDbAdd;
enum class TCadSimpTipoLkp : quint8;
class TBaseSistema;
class TDataSet;
class TField;
class TPNComboBox;
class TPNGrid;
class TPNLabel;
class T_LinkCopiaIcon;
class TSetupContext;
class Variant;

class TPN_Interface {
public:
    // A listener returns true when it handled the event; the event then reaches no control,
    // but every listener still sees it.
    using TApplicationMessageListener = std::function<bool(QObject *pObjeto, QEvent *pEvento)>;
    struct TMessageListener {
        const void *Id; // equal ids are the same listener
        TApplicationMessageListener Listener;
    };

    TPN_Interface() = delete;

    // Start-up (TPN_Interface.cpp).
    static void INICIALIZAR();
    // The system number (the digits of InternalName) and edition of the running program, read
    // once; a failure leaves 2147483647 and an empty edition.
    static int SistemaAtual();
    static QString CopyrightAtual();

    // Application messages.
    static void AddOnMessageListening(const void *pId, TApplicationMessageListener pListener);
    static void rmvOnMessageListening(const void *pId);
    static const QList<TMessageListener> &ApplicationMessageListeners();
    // Calls every listener in order; a listener's exception is swallowed.
    static bool DefaultOnMessageListening(QObject *pObjeto, QEvent *pEvento);
    // Ctrl+Tab, Ctrl+F4 and Ctrl+F6 would switch or close child windows behind the
    // screen's back, so they are consumed.
    static bool ApplicationEventsMessage(QObject *pObjeto, QEvent *pEvento);
    // Also consumes Alt+F4, for screens that register it themselves.
    static bool ApplicationEventsMessageWithAlt(QObject *pObjeto, QEvent *pEvento);

    // The icon font files, in the order they are registered.
    static const QStringList &ArquivosFontesIcones();

    // Screen creation. Reference holds the screen: an empty one gets a new screen, set up once;
    // a filled one is shown again as it is. A constructor that raises leaves it empty.
    template <class TForm>
    static void CreateForm(
        QPointer<TForm> &Reference, Qt::WindowState pWindowsState, TFormShow pFormShow, QWidget *pParent)
    {
        CreateFormInstance([] { return new TForm(nullptr); }, Reference.data(),
            [&Reference](TPNForm *pForm) { Reference = static_cast<TForm *>(pForm); }, pWindowsState,
            pFormShow, pParent);
    }
    template <class TForm> static void CreateForm(QPointer<TForm> &Reference, Qt::WindowState pWindowsState)
    {
        CreateForm(Reference, pWindowsState, TFormShow::FSw_Normal, nullptr);
    }
    template <class TForm>
    static void CreateForm(QPointer<TForm> &Reference, QWidget *pParent, TFormShow pFormShow)
    {
        CreateForm(Reference, Qt::WindowMaximized, pFormShow, pParent);
    }
    static void CreateFormInstance(const std::function<TPNForm *()> &pConstruir, TPNForm *pAtual,
        const std::function<void(TPNForm *)> &pGuardar, Qt::WindowState pWindowsState, TFormShow pFormShow,
        QWidget *pParent);
    // True while CreateForm runs.
    static bool CriandoForm();
    // Asks the main window to open the screen into pFormVariavel; raises
    // TExceptionRecursoNaoDisponivel when no main window offers it.
    static void ShowForm(QPointer<QObject> &pFormVariavel, const QString &pFormClass);
    // The per-class dispatch caches of the set-up walk and of field binding and the lookup cache
    // of binding; start-up empties them.
    static qsizetype EntradasCachesDespacho();
    // Whether a live screen is of that class or a subclass.
    template <class TForm> static bool FormCreated()
    {
        for (TPNForm *form : TPNForm::Forms())
            if (qobject_cast<TForm *>(form))
                return true;
        return false;
    }
    // Steps of the link decorators that CreateForm finishes at once for a screen whose
    // deferred creation is still pending; each link family registers its own.
    static void RegistrarConclusaoLinksPendentes(std::function<void(TPNForm *pForm)> pConcluir);

    // Window helpers.
    static void AjustarTamanho(double pPercentual, QWidget *pForm);
    // The nearest form above the control; nullptr when none.
    static TPNForm *RetornaFormParent(QWidget *pFilho);
    static void FormSemBorda(QWidget *Sender);
    static double GetSizeRatio();
    static void MovimentarFormMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);

    // Set-up (TPN_Interface_Setup.cpp, TPN_InterfaceSetup.h).
    // A form or frame gets its one-time set-up; any other component the subtree set-up with
    // the global colours.
    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);
    // The current walk's context, else the first marker's up the owner chain; nullptr when none.
    static TSetupContext *ContextoDe(QObject *pComponent);
    static TSetupContext *ContextoAtual();
    static bool FaseJaExecutada(QObject *pComponent, TSetupContext *pContexto, int pFase);
    static void MarcarFase(QObject *pComponent, TSetupContext *pContexto, int pFase);
    // A decorator created after the walk (a link or icon) gets the treatment the walk would
    // have given it.
    static void SetupNovoDecorador(QObject *pComponent);
    static void RegistrarAuxiliar(QObject *pComponent, TSetupContext *pContexto);
    // The link decorator classes, kept on the marker so that binding can reposition them.
    static void RegistrarClasseDecoradora(const QMetaObject *pClasse);
    static bool EhDecorador(const QObject *pComponent);
    // Opens or extends the binding batch of a data source (nullptr: nothing), which keeps its
    // dataset's controls disabled until 100 ms after the last call; binding calls it first.
    static void LoteDataSource(TAbsDtSrc *pDataSource);
    // Context values: the current walk's, otherwise the live ones.
    static bool ContextoSistemaTouch();
    static bool ContextoSistemaTouchFontePadrao();
    static bool ContextoPermiteConfigurarGrid();
    static bool ContextoLayoutPDVTouch();
    static int ContextoSistemaAtual();

    // Keyboard protocol (TPN_Interface_Teclado.cpp). Key is a virtual-key code.
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
        QObject *pBtn_LimparPesquisa);
    static void KeyPressNumeric(QObject *Sender, QChar &Key);
    static void KeyPressNumericAndLetters(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithDots(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithPlus(QObject *Sender, QChar &Key);
    static void KeyPressDecimal(QObject *Sender, QChar &Key);
    static void KeyPressFloat(QObject *Sender, QChar &Key);
    static void OnDBGridKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void SetFocus(QWidget *pWinControl);
    static void SetFocusAlternativo(QWidget *pWinControl);
    static void SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse);
    static void SetFocusOnFirstTabOrder(QWidget *pPainelFiltro);
    static void SetForcarFocus(QWidget *pWinControl);
    // No help file is ever opened.
    static bool HelpActive(quint16 Command, qintptr Data, bool &CallHelp);

    // Exceptions (TPN_Interface_Excecao.cpp).
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void ExceptionSave(QObject *Sender, const std::exception &E);
    // Safe from any thread: the report is handed to the main thread, which nobody waits for.
    // Development builds (major version 2099) report nothing.
    static void SendException(const std::exception &E, const QString &pClassName);
    // Lets a development build report too, so that the tests can follow the report path.
    static void SetRelatarEmDesenvolvimento(bool pRelatar);
    // ---- Binding, validators, grid sorting and combo helpers ----------------------------------
    // Field binding (TPN_Interface_Binding.cpp, TPNDataLink.h). The handlers in the order they
    // apply; a class gets every one whose control class it inherits from.
    enum class TSetFieldHandler : quint8 {
        sfRzDBComboBox,
        sfCxDBLabel,
        sfRzDBEdit,
        sfRzDBButtonEdit,
        sfRzDBNumericEdit,
        sfRzDBMemo,
        sfDBMemo,
        sfRzDBCheckBox,
        sfRzDBLabel,
        sfRzDBDateTimeEdit,
        sfRzDBRadioGroup,
        sfRzDBListBox,
        sfRzDBSpinner,
        sfRzDBDateTimePicker,
        sfDBGrid,
        sfCxGridTable,
        sfCxGridCard,
        sfCxGridBanded,
        sfDBText,
        sfDBImage,
        sfDBEdit,
        sfDBComboBox,
        sfDBCheckBox
    };
    using T_AbrirAnaliseCliente = std::function<void(int pClienteID)>;
    using T_AbrirRastreio = std::function<void()>;
    struct TLookupCacheInfo {
        bool Encontrado = false;
        QString FieldKey;
        QString LookupName;
        QString TableLookup;
        TTipoLookup LookupType = TTipoLookup::TpLk_Generico;
    };
    // The link decorators binding attaches are made by their own families, which install their
    // factories here; a factory not installed attaches nothing. The made link is placed by its
    // family, gets the screen's set-up and joins the screen's auxiliaries.
    struct TLinksSetField {
        std::function<QObject *(QWidget *pEdit)> CriarCalendario;
        std::function<QObject *(QWidget *pEdit)> CriarTelefone;
        std::function<QObject *(QWidget *pLabel, TDataSet *pDataSet, const TLookupCacheInfo &pLookup)>
            CriarRegistro;
        std::function<QObject *(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
            const T_AbrirAnaliseCliente &pAbrir)>
            CriarAnaliseCliente;
        std::function<QObject *(
            QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey, const T_AbrirRastreio &pAbrir)>
            CriarRastreio;
    };
    static TLinksSetField &LinksSetField();
    // The system numbers whose generic edition shows record links.
    static QList<int> &SistemasComLinksDeRegistro();
    // Record links exist only in the generic edition of those systems.
    static bool PermiteLinksDeRegistro();
    // Record links beside button edits (ui_vcl/links/TPN_Interface_Links.cpp); nullptr when
    // none is made. The plain form gets the screen's set-up and joins its auxiliaries, with a
    // customer-analysis icon when pAbrirAnaliseCliente is given.
    static T_DynamicLabel *setLink(TPNLabel *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
        std::function<void(int pID, TTipoCadastro &pTipoCadastro)> pOperacaoCadastro = {},
        T_AbrirAnaliseCliente pAbrirAnaliseCliente = {});
    // Shows the record links of a screen shown normally and hides those of a modal screen and
    // of its frames; the darkening modal base calls it whenever it is shown.
    static void MultLinksInModal(QObject *pComponente);
    static T_DynamicLabelDb *setLinkDB(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup);
    // The quick-add plus; none while no quick-add dialog is installed.
    static T_DynamicLabelDbAdd *setAdd(QWidget *pLabel, TPNButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup);
    // The lookup whose display column is pField, cached by record class, table, lookup count
    // and field; Encontrado is false when none.
    static TLookupCacheInfo LookupDoCampo(const TBaseSistema &pRegistro, const QString &pField);
    // Binds a control to pFields (one field, or a grid's column fields) of pDtSrc. Raises for a
    // class no handler knows that has no DataSource/DataField properties.
    static void SetField(TAbsDtSrc *pDtSrc, const QStringList &pFields, QObject *pComponent,
        bool pExibeLookup = true, T_AbrirAnaliseCliente pAbrirAnaliseCliente = {},
        T_AbrirRastreio pAbrirRastreio = {});
    // A lookup dialog's result back into the control (or field) that asked for it.
    static void SetValue(QObject *Sender, const Variant &pValue);
    static void SetValue(TField &Sender, const Variant &pValue);

    // Enabling and validators (TPN_Interface_Validacao.cpp). The validators raise
    // TExceptionValidacao after putting the focus back on the edit.
    static void HabilitaCampos(QWidget *pForm, bool pEnabled);
    static void VisibleCampos(QWidget *pForm, bool pVisible);
    static void ValidaCampos(QObject *pComponent);
    static void ExitDateValid(QObject *Sender);
    static void ExitDateValidSemBloquear(QObject *Sender);
    static void ExitDateTimeValid(QObject *Sender);
    static void ExitTimeValid(QObject *Sender);
    static void ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender);
    static void LimpaFiltros(QWidget *pForm);

    // Grid sorting and drawing (TPN_Interface_Grid.cpp).
    // The statement sorted by the 1-based column pPosicao, with its sort markers: ascending,
    // or descending when it is sorted ascending by that column already. The main select's own
    // ORDER BY is replaced; the rest of the text keeps its letter case.
    static QString SQLOrdenadoPorTitulo(const QString &pSQL, int pPosicao);
    // The title click of a bound grid: sorts the field's query, paged query or in-memory set.
    static void DBGridTitleClick(TPNGrid *pGrid, TField *pField);
    using TDrawColumnCell
        = std::function<void(QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index)>;
    static void SetDrawColumnCell(TPNGrid *pGrid, TDrawColumnCell pDesenho);
    static void DrawColumnCellDefault(
        QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index);
    static void GradePautada(QObject *Sender, QStyleOptionViewItem &Option, const QModelIndex &Index);
    // Column widths in proportion to the grid's width at the last call (kept in its tool tip).
    static void RedimensionamentoDBGrid(TPNGrid *pDBGrid);
    static void RedesenhaScroolbarDBGrid(TPNGrid *pDBGrid);

    // Combo helpers and text measuring (TPN_Interface_Combo.cpp). A combo's key values are its
    // items' data.
    using TDrawComboBoxItem = std::function<void(
        QComboBox *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State)>;
    static void SetDrawComboBoxItem(QComboBox *pComboBox, TDrawComboBoxItem pDesenho);
    static void DrawComboBoxItemDefault(
        QComboBox *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State);
    static void DrawComboBoxItemAdd(
        QComboBox *Control, QPainter *Canvas, int Index, const QRect &Rect, QStyle::State State);
    static void AddItemAtualizarComboBox(QComboBox *pComboBox);
    static void AddItemIncluirComboBox(QComboBox *pComboBox);
    // An unbound combo is always emptied; a bound one keeps its entries unless both lists
    // have items.
    static void PopulaComboBoxList(
        TPNComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList);
    static void DBComboBox_Incluir(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDelete(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    static void DBComboBox_SetNullOnDeleteAndIncluir(
        QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    // pMaxWidth above 0 wraps the text at that width.
    static QSize MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth);
    static QSize MeasureText(QPainter *pCanvas, const QString &pText, int pMaxWidth);

    // ---- Added behaviours (TPN_Interface_Adicionais.cpp) ---------------------------------------
    // Puts the added behaviours, the grid tools and the grid link buttons into the set-up walk
    // (start-up does).
    static void InstalarAdicionais();
    // The behaviours the walk adds to one component: a data grid's stored layout, options by
    // Tag, key handler and context menu; in touch mode click guards, upper-case input, touch
    // scrolling and the larger touch fonts. An error is shown and the walk goes on.
    static void SetarIndividualDadosAdicionais(QObject *pCompItem);
    // The grid part alone, once per grid (its menu is marked by "PNInterfaceGridAdicional").
    static void AdicionarFerramentasGrid(TPNGrid *pGrid, bool pPermiteConfigurar);
    // Sets the label up and puts a copy icon at its right end; the icon copies its text.
    static T_LinkCopiaIcon *setCopiaIcon(TPNLabel *pLabel);

    // ---- Theming (TPN_Interface_Tema.cpp, TPN_Interface_TemaDashboard.cpp) -------------------
    // Puts both themings into the set-up walk's treatments (start-up does).
    static void InstalarTemas();
    // Standard theming of one component by class and Tag, in both layouts.
    static void SetarInterfaceIndividual(QObject *pComp, const TCoresSistema &pCores);
    static void SetarTControl(QWidget *pComp, const TCoresSistema &pCores);
    static void SetarTWinControl(QWidget *pComp, const TCoresSistema &pCores);
    // The dashboard layout's restyling, on top of the standard theming.
    static void SetarInterfaceIndividualDashboard2(QObject *pComp, const TCoresSistema &pCores);
};
