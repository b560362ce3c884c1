#pragma once
// The read-only detail of a development task, which the development area (above support)
// installs at start-up. The desk's task grids open it on the row's task; until it is installed
// the screen's "not available" notice is shown.

#include <functional>

class QWidget;

namespace TDetalheTarefaSuporte {

// Shows task pTarefa modally over pDono.
using TAbrir = std::function<void(QWidget *pDono, int pTarefa)>;

void Instalar(TAbrir pAbrir);
// Nothing for task 0.
void Abrir(QWidget *pDono, int pTarefa);

} // namespace TDetalheTarefaSuporte
