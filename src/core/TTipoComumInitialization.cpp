#include "core/TTipoComumInitialization.h"

#include "core/Rtl_Format.h"
#include "core/TTipoComum.h"

namespace {

// Windows virtual-key codes, which the key handler's translation produces.
constexpr quint16 VK_ESCAPE = 27;
constexpr quint16 VK_F2 = 113;
constexpr quint16 VK_F3 = 114;
constexpr quint16 VK_F4 = 115;
constexpr quint16 VK_F9 = 120;
constexpr quint16 VK_F10 = 121;

} // namespace

void TTipoComumInitialization::INICIALIZAR()
{
    Rtl::FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");

    TTeclasPadrao &teclas = Teclas();
    teclas.Novo = VK_F2;
    teclas.Editar = VK_F3;
    teclas.Excluir = 0; // no key of the protocol presses a Delete button
    teclas.Gravar = VK_F10;
    teclas.Cancelar = VK_F9;
    teclas.Fechar = VK_ESCAPE;
    teclas.LimparPesquisa = VK_F4;
}
