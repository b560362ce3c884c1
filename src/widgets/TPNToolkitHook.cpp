#include "widgets/TPNToolkitHook.h"

#include <QDebug>

namespace {

struct THooks {
    TPNToolkitHook::TSetup Setup;
    TPNToolkitHook::TKeyDown KeyDown;
    TPNToolkitHook::TExceptionShow ExceptionShow;
};

THooks &Hooks()
{
    static THooks hooks;
    return hooks;
}

} // namespace

void TPNToolkitHook::Instalar(TSetup pSetup, TKeyDown pKeyDown)
{
    Hooks().Setup = std::move(pSetup);
    Hooks().KeyDown = std::move(pKeyDown);
}

void TPNToolkitHook::InstalarExceptionShow(TExceptionShow pExceptionShow)
{
    Hooks().ExceptionShow = std::move(pExceptionShow);
}

void TPNToolkitHook::ExceptionShow(QObject *Sender, const std::exception &E)
{
    if (Hooks().ExceptionShow)
        Hooks().ExceptionShow(Sender, E);
    else
        qWarning() << E.what();
}

void TPNToolkitHook::SetupInterface(QObject *pComponent)
{
    if (Hooks().Setup)
        Hooks().Setup(pComponent);
}

void TPNToolkitHook::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
    QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    if (Hooks().KeyDown)
        Hooks().KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
}
