#pragma once
// The run-time layout editor of a screen. Shortly after the screen opens it applies the
// screen's stored layout (table SYS_MANIPULA_CAMPOS, one JSON array per screen identifier:
// position, size, visibility, enabled state, tab order and initial value of each control, by
// component name); on request ("Editar") an authorised user rearranges the screen with the
// mouse and the edit pop-up and stores the result.
//
// The editor works on the components the screen's form owns directly. To see their mouse
// events without changing the screens it watches them with an event filter and gates the
// buttons' clicks and the combo boxes' entry; outside edit mode everything passes through.
//
// Edit mode belongs to one editor: while one screen is being edited, the others keep working.
// TPN_Geral::ManipulandoCampos tells the main window whether any editor is editing.
//
// The stored text is kept as written: members stay in their order, members this program does
// not know and elements of controls that no longer exist (or that are not objects) are written
// back unchanged.

#include "core/TNotifyEvent.h"
#include "widgets/TPNGuardado.h"

#include <nlohmann/json.hpp>

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QTimer;
class QWidget;
class TPNForm;
class TPNShape;
class TfOtr_ManipulaLayoutBotoes;
class TfOtr_ManipulaLayoutRemovidos;
struct TValoresIniciais;

// The screen's own handlers of one hooked component, put back in front of the gates.
class TEventsObjct {
public:
    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
};

// The state of one control during an edit.
struct TRecord {
    bool Enabled = false;
    bool ReadOnly = false;
    qint32 Left = 0;
    qint32 Width = 0;
    qint32 Heigth = 0;
    qint32 Top = 0;
    bool Visible = false;
    bool NewEnabled = false;
    bool Modificado = false;
    QString ValorPadrao;
};

class T_ManipulaLayout : public QObject {
    Q_OBJECT
public:
    using TJson = nlohmann::ordered_json;

    // pObrigatorios: names of the controls edit mode may neither hide nor disable. An empty
    // pFileName is keyed "FS_" + the form's name + the class name of the form's owner.
    T_ManipulaLayout(QObject *pOwner, TPNForm *pFormPai, const QStringList &pObrigatorios,
        const QString &pFileName, bool pShowValorDefault);
    ~T_ManipulaLayout() override;

    // "FS_" + the screen's class name, cut to 50 characters.
    static QString IdentificadorPadrao(const QString &pClasse);
    // The key of a screen's stored layout: the class name, except for the dynamic reports,
    // which share one class and are told apart by their component name ("IFSYSRELATORIO_").
    static QString IdentificadorDaTela(const TPNForm *pForm);
    // Whether edit mode may be offered on the screen.
    static bool HabilitaEditar(TPNForm *pForm);
    // Equips a screen that has no options menu with an editor and a small edit button at its
    // bottom; does nothing where edit mode is not offered.
    static void InicializarForm(TPNForm *pFormPai);
    // Whether any editor of the program is in edit mode.
    static bool AlgumEditando();

    // Applies the stored layout and installs the hooks; runs until it has completed once.
    void Resetar();
    // Enters edit mode; raises TExceptionValidacao "Usuário sem permissão!" without the
    // function module "Func_ManipulaCampos".
    void EditarClick(QObject *Sender);

    const QString &FileName() const { return FFileName; }
    QStringList &ListaObrigatorios() { return FListaObrigatorios; }
    bool Editando() const { return FEditando; }
    bool Inicializado() const { return FInicializado; }
    const TJson &Json() const { return FJson; }
    QWidget *SelectedComponent() const { return FSelectedComponent; }
    QList<QWidget *> ListaInvisivel() const;
    TfOtr_ManipulaLayoutBotoes *EditModal() const;
    TfOtr_ManipulaLayoutRemovidos *ListaRemoveForm() const;
    // Left, right, top and bottom resize handles; nullptr before Resetar.
    TPNShape *ShapeEsquerda() const;
    TPNShape *ShapeDireita() const;
    TPNShape *ShapeTop() const;
    TPNShape *ShapeBottom() const;
    bool Registrado(QWidget *pControle) const { return FListaComponents.contains(pControle); }
    TRecord Registro(QWidget *pControle) const { return FListaComponents.value(pControle); }

    // Storage of the screen's row.
    static bool PossuiSchema(const QString &pIdentificador);
    void CarregarSchema();
    void SalvarSchema();
    void ExcluirSchema();
    void AplicarSchema();

    // The pop-up's actions.
    void Remover();
    void ListaRemove();
    void Exibir(QObject *pComponent);
    void ExitTabOrder();
    void ExitValorInicial();
    void AlterarEnabled();
    void Gravar();
    void Cancelar();
    void Restaurar();

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TRecordTabOrder {
        int TabOrder = 0;
        QPointer<QWidget> Component;
    };

    QList<QObject *> ComponentesDoForm() const;
    void CriarHandles();
    TPNShape *CriarHandle(const QString &pNome, Qt::CursorShape pCursor);
    void InstalarHooks();
    void Vigiar(QWidget *pControle);
    void NomearSemNome();
    void InstalarPortas(QWidget *pControle);
    QWidget *ControlePorNome(const QString &pNome) const;
    void AplicarElemento(
        const TJson &pElemento, const TValoresIniciais &pValores, QList<TRecordTabOrder> &pOrdens);
    void AplicarValorInicial(QWidget *pControle, const QString &pValor);
    void AplicarOrdens(QList<TRecordTabOrder> &pOrdens);

    bool TratarMouseControle(QWidget *pControle, QEvent::Type pTipo, const QPoint &pPosicao);
    void Arrastar(QWidget *pControle, const QPoint &pPosicao);
    void Redimensionar(QWidget *pControle, const QPoint &pPosicao);
    bool TratarMouseHandle(TPNShape *pHandle, QEvent *pEvento);
    void Selecionar(QWidget *pControle);
    void PosicionarHandles();
    void MostrarHandles(bool pVisivel);
    void Modificar(QWidget *pControle);
    bool Obrigatorio(const QWidget *pControle) const;
    void SetEditando(bool pEditando);
    void RegistrarParaEdicao(QWidget *pControle);
    void DevolverEstado(QWidget *pControle, const TRecord &pRegistro);
    void GravarElemento(QWidget *pControle, const TRecord &pRegistro);
    TJson *ElementoDe(const QString &pNome);
    void AtualizarListaRemovidos();
    void FecharEdicao();

    QString FFileName;
    QTimer *FTimerShow;
    QPointer<TfOtr_ManipulaLayoutRemovidos> FListaRemoveForm;
    QHash<QString, TEventsObjct> FListaEvt;
    QStringList FListaObrigatorios;
    TPNGuardado<TPNForm> FFormPai;
    QPointer<TfOtr_ManipulaLayoutBotoes> FEditModal;
    QHash<QWidget *, TRecord> FListaComponents;
    // The registered controls in the order they were registered, so saving is repeatable.
    QList<QPointer<QWidget>> FOrdemRegistro;
    QList<QPointer<QWidget>> FListaInvisivel;
    // The watched widget → the control it belongs to (a picker's search edit is the picker).
    QHash<QObject *, QPointer<QWidget>> FVigiados;
    QPointer<QWidget> FSelectedComponent;
    int FSelectedComponentWidthInitial = 0;
    int FSelectedComponentLeftInitial = 0;
    int FSelectedComponentHeigthInitial = 0;
    int FSelectedComponentTopInitial = 0;
    TPNGuardado<TPNShape> FShapeEsquerda;
    TPNGuardado<TPNShape> FShapeDireita;
    TPNGuardado<TPNShape> FShapeTop;
    TPNGuardado<TPNShape> FShapeBottom;
    TJson FJson = TJson::array();
    QPoint MouseDownPos;
    QPoint MouseDownPosAumento;
    bool DragEnabled = false;
    bool FAumentandoEsqueda = false;
    bool FAumentandoDireita = false;
    bool FAumentandoTop = false;
    bool FAumentandoBottom = false;
    bool FInicializado = false;
    bool FEditando = false;
};
