#include "shell/TOtr_GlobalSearchMenu.h"

TOtr_GlobalSearchMenu *TOtr_GlobalSearchMenu::FInstancia = nullptr;

void TOtr_GlobalSearchMenu::INICIALIZAR()
{
    FInstancia = nullptr;
}
