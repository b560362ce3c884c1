#include "platform/widgets/TPNToolkitHook.h"

namespace {

struct THooks {
    TPNToolkitHook::TSetup Setup;
    TPNToolkitHook::TKeyDown KeyDown;
};

THooks &Hooks()
{
    static THooks hooks;
    return hooks;
}

} // namespace

void TPNToolkitHook::Instalar(TSetup pSetup, TKeyDown pKeyDown)
{
    Hooks() = { std::move(pSetup), std::move(pKeyDown) };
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
