#pragma once
// The static toolkit of the touch screens: their one-time set-up in two looks (the dashboard
// look, from the system colours; the point-of-sale look, from a palette of eleven named
// colours that views pick by StyleName), the palette itself, the keyboard protocol and the
// upper-case hook of edits. It holds no state but the palette, built on first use on the main
// thread.
//
// Start-up registers the two converters between blob fields and texts for data binding, a
// blob's bytes read and written as Windows-1252 text like the database's text.

#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "widgets/TPNComponente.h"
#include "widgets/TPNGuardado.h"

#include <QObject>
#include <QString>

#include <vector>

class TFmxEdit;
class TPNForm;

struct TCores {
    QString StyleName;
    TAlphaColor StyleColor = 0;
};

class TPN_InterfaceFMX {
public:
    TPN_InterfaceFMX() = delete;

    // Registers "NorviaBlobFieldToString" and "NorviaStringToBlobField", each only when not
    // yet registered, and has every colour load of the login rebuild the palette.
    static void INICIALIZAR();

    // Dashboard look of a form or frame and every component it owns.
    static void SetupInterface(QObject *pComponent);
    static void SetupInterface(QObject *pComponent, const TCoresSistema &pCores);
    // Point-of-sale look: colours from the palette; pCores only reaches nested frames.
    static void SetupInterfacePDV(QObject *pComponent);
    static void SetupInterfacePDV(QObject *pComponent, const TCoresSistema &pCores);

    // The palette colour of that exact name; 0 when the name is not in it.
    static TAlphaColor GetCor(const QString &pStyleName);
    // Rebuilds the palette from the current system colours (after the login loaded them).
    static void RecarregarCores();
    static std::vector<TCores> Paleta();

    // The first form above pFilho, starting at its parent; nullptr when none.
    static TPNForm *RetornaFormParent(QObject *pFilho);

    // Key is a virtual-key code.
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
        QObject *pBtn_LimparPesquisa);
};

// Forces upper case in an edit of the family while the user types (Tag 457 and password
// edits excepted), keeping the caret. Chains the edit's earlier OnChangeTracking and puts it
// back when removed.
class TPN_FMXUppercaseEditHook : public QObject {
    Q_OBJECT
public:
    TPN_FMXUppercaseEditHook(QObject *AOwner, TFmxEdit *AEdit);
    ~TPN_FMXUppercaseEditHook() override;

    // Acts on edits of the family only; a second call finds the hook by name.
    static void Install(QObject *AComponent);
    static void SetUppercaseEnabled(QObject *AComponent, bool AEnabled);
    static TPN_FMXUppercaseEditHook *Find(QObject *AComponent);

    bool UppercaseEnabled() const { return FUppercaseEnabled; }

private:
    struct THandler {
        TPN_FMXUppercaseEditHook *Hook;
        void operator()(QObject *Sender) const { Hook->ChangeTracking(Sender); }
    };

    void ChangeTracking(QObject *Sender);
    bool Aplica() const;

    TPNGuardado<TFmxEdit> FEdit;
    TNotifyEvent FOldOnChangeTracking;
    bool FUpdating = false;
    bool FUppercaseEnabled = true;
};

// Marks a form of the family as set up. The kit's forms have no activate, show or destroy
// handlers of their own for it to chain, so it carries no behaviour.
class TPN_FMXVCLModalOwnerHook : public QObject {
    Q_OBJECT
public:
    explicit TPN_FMXVCLModalOwnerHook(QObject *AOwner);

    static void Attach(TPNForm *AForm);
};
