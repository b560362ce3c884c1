#include "ui/vcl/TOtr_OnClickSecurity.h"

QStringList TOtr_OnClickSecurity::FLista;

void TOtr_OnClickSecurity::INICIALIZAR()
{
    FLista = QStringList();
}
