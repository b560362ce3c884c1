#pragma once
// Lets screens below the classic toolkit (the login dialogs) and the kit's own controls get its
// set-up walk, key protocol and exception display without depending on it: the toolkit
// installs them at start-up. Until then the set-up does nothing, keys pass untouched and an
// exception is only written to the debug output.

#include <QtCore/qnamespace.h>
#include <QtGlobal>

#include <exception>
#include <functional>

class QObject;

class TPNToolkitHook {
public:
    using TSetup = std::function<void(QObject *pComponent)>;
    using TKeyDown
        = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)>;

    using TExceptionShow = std::function<void(QObject *Sender, const std::exception &E)>;

    TPNToolkitHook() = delete;

    // Empty functions uninstall.
    static void Instalar(TSetup pSetup, TKeyDown pKeyDown);

    static void InstalarExceptionShow(TExceptionShow pExceptionShow);

    static void SetupInterface(QObject *pComponent);
    // Any button may be nullptr.
    static void KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    // For errors of event handlers, which cannot propagate through Qt's event delivery.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
};
