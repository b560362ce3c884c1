#include "widgets/TPNTeclado.h"

#include "core/TTipoComum.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace TPNTeclado {

namespace {

constexpr std::array<std::pair<int, quint16>, 22> kTeclas = { {
    { Qt::Key_Backspace, VK_BACK },
    { Qt::Key_Tab, VK_TAB },
    { Qt::Key_Backtab, VK_TAB },
    { Qt::Key_Return, VK_RETURN },
    { Qt::Key_Enter, VK_RETURN },
    { Qt::Key_Shift, 16 },
    { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 },
    { Qt::Key_Escape, VK_ESCAPE },
    { Qt::Key_Space, 32 },
    { Qt::Key_PageUp, 33 },
    { Qt::Key_PageDown, 34 },
    { Qt::Key_End, 35 },
    { Qt::Key_Home, 36 },
    { Qt::Key_Left, 37 },
    { Qt::Key_Up, 38 },
    { Qt::Key_Right, 39 },
    { Qt::Key_Down, 40 },
    { Qt::Key_Insert, 45 },
    { Qt::Key_Delete, VK_DELETE },
    { Qt::Key_Menu, 93 },
    { Qt::Key_Pause, 19 },
} };

} // namespace

quint16 VirtualKey(int pQtKey)
{
    if (pQtKey >= Qt::Key_0 && pQtKey <= Qt::Key_9)
        return static_cast<quint16>('0' + (pQtKey - Qt::Key_0));
    if (pQtKey >= Qt::Key_A && pQtKey <= Qt::Key_Z)
        return static_cast<quint16>('A' + (pQtKey - Qt::Key_A));
    if (pQtKey >= Qt::Key_F1 && pQtKey <= Qt::Key_F24)
        return static_cast<quint16>(VK_F1 + (pQtKey - Qt::Key_F1));
    for (const auto &[qt, vk] : kTeclas)
        if (qt == pQtKey)
            return vk;
    return 0;
}

int QtKey(quint16 pVirtualKey)
{
    if (pVirtualKey >= '0' && pVirtualKey <= '9')
        return Qt::Key_0 + (pVirtualKey - '0');
    if (pVirtualKey >= 'A' && pVirtualKey <= 'Z')
        return Qt::Key_A + (pVirtualKey - 'A');
    if (pVirtualKey >= VK_F1 && pVirtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (pVirtualKey - VK_F1);
    for (const auto &[qt, vk] : kTeclas)
        if (vk == pVirtualKey && pVirtualKey != 0)
            return qt;
    return Qt::Key_unknown;
}

QChar KeyChar(const QKeyEvent &pEvento)
{
    switch (pEvento.key()) {
    case Qt::Key_Backspace:
        return QChar(VK_BACK);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(VK_RETURN);
    case Qt::Key_Escape:
        return QChar(VK_ESCAPE);
    default:
        break;
    }
    const QString texto = pEvento.text();
    return texto.size() == 1 && texto.at(0).isPrint() ? texto.at(0) : QChar();
}

void ClicarSeDisponivel(quint16 &Key, quint16 pTecla, QObject *pBotao)
{
    auto *botao = qobject_cast<QAbstractButton *>(pBotao);
    if (Key == 0 || Key != pTecla || !botao || !botao->isEnabled() || !botao->isVisible())
        return;
    botao->click();
    Key = 0;
}

void ClicarBotoesDoCadastro(
    quint16 &Key, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    const TTeclasPadrao &teclas = Teclas();
    ClicarSeDisponivel(Key, teclas.Novo, pBtn_Novo);
    ClicarSeDisponivel(Key, teclas.Editar, pBtn_Editar);
    ClicarSeDisponivel(Key, teclas.Gravar, pBtn_Gravar);
    ClicarSeDisponivel(Key, teclas.Cancelar, pBtn_Cancelar);
}

} // namespace TPNTeclado
