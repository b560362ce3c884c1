#pragma once
// Keys as the original's handlers see them: Windows virtual-key codes (the values of
// TTeclasPadrao) and a character for key presses. Qt keys without a virtual-key code give 0,
// which every handler reads as "no key".

#include <QChar>
#include <QtGlobal>

class QKeyEvent;
class QObject;

namespace TPNTeclado {

inline constexpr quint16 VK_BACK = 8;
inline constexpr quint16 VK_TAB = 9;
inline constexpr quint16 VK_RETURN = 13;
inline constexpr quint16 VK_ESCAPE = 27;
inline constexpr quint16 VK_DELETE = 46;
inline constexpr quint16 VK_F1 = 112;
inline constexpr quint16 VK_F2 = 113;
inline constexpr quint16 VK_F3 = 114;
inline constexpr quint16 VK_F4 = 115;
inline constexpr quint16 VK_F5 = 116;
inline constexpr quint16 VK_F6 = 117;
inline constexpr quint16 VK_F10 = 121;

quint16 VirtualKey(int pQtKey);
// The Qt key of a virtual-key code; Qt::Key_unknown for 0 and unknown codes.
int QtKey(quint16 pVirtualKey);
// The character a key press hands to OnKeyPress: its text, #8 for Backspace, #13 for Enter,
// #27 for Escape; the null character when the key types nothing.
QChar KeyChar(const QKeyEvent &pEvento);

// Clicks pBotao when Key is pTecla and the button can be used, and consumes the key.
void ClicarSeDisponivel(quint16 &Key, quint16 pTecla, QObject *pBotao);
// The standard keys of a record screen (new, edit, save, cancel) click their buttons.
void ClicarBotoesDoCadastro(
    quint16 &Key, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);

} // namespace TPNTeclado
