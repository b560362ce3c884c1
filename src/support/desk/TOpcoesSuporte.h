#pragma once
// The "Mais Opções" menu the desk and the attendance windows share, with the ways it opens
// into the other screens about the customer at hand. The screens of later parts (technical
// calls, the customer group, the ticket history and search) open by class name through the
// main window, which tells that a screen this build lacks is not available yet.

#include <QString>
#include <Qt>

#include <functional>
#include <initializer_list>
#include <utility>

class QMenu;
class QWidget;
class TPNButton;
class TAbsDataBase;

namespace TOpcoesSuporte {

enum class TOpcao : quint8 {
    ChamadoBug,
    ChamadoSugestao,
    Eventos,
    AgendarContato,
    CadastroCliente,
    GrupoEmpresa,
    Autorizacao,
    Historico,
    Consulta
};

// The nine items in order, each running pAcao with its option; the items keep the texts the
// users know ("Chamado Técnico - BUG  [Ctrl + B]", ...).
QMenu *CriarMenu(QWidget *pDono, const std::function<void(TOpcao)> &pAcao);

// What an option does for customer pCliente (0: none chosen) from screen pTela.
void Executar(TOpcao pOpcao, int pCliente, QWidget *pTela);

// Opens a screen by class name through the main window; without one, the notice that the
// screen is not available.
void AbrirTela(const QString &pFormClass);

// The customer's company group (CADASTRO.FK_CADASTRO_GRUPO); 0 without one.
int GrupoDoCliente(int pCliente);

// The menu's keys on the ticket screens: F4 the history, Ctrl+B, Ctrl+S and Ctrl+E the bug and
// suggestion calls and the events. A key of theirs runs pAcao and is consumed (true).
bool Atalho(quint16 &Key, Qt::KeyboardModifiers Shift, const std::function<void(TOpcao)> &pAcao);
// A function key of a button of pBotoes ((key, button) pairs) is consumed and clicks its button
// when that is enabled and shown (true); any other key is left alone.
bool TeclaDeBotao(quint16 &Key, std::initializer_list<std::pair<quint16, TPNButton *>> pBotoes);

} // namespace TOpcoesSuporte
