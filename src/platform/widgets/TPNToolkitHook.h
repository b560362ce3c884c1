#pragma once
// Lets screens below the classic toolkit (the login dialogs) get its set-up walk and key
// protocol without depending on it: the toolkit installs both at start-up. Until then the
// set-up does nothing and keys pass untouched.

#include <QtGlobal>

#include <functional>

class QObject;

class TPNToolkitHook {
public:
    using TSetup = std::function<void(QObject *pComponent)>;
    using TKeyDown
        = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)>;

    TPNToolkitHook() = delete;

    // Empty functions uninstall.
    static void Instalar(TSetup pSetup, TKeyDown pKeyDown);

    static void SetupInterface(QObject *pComponent);
    // Any button may be nullptr.
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
};
