#include "access/T_Login.h"

#include <QRandomGenerator>

int T_Login::FEscolhaAleatoria = 0;

void T_Login::INICIALIZAR()
{
    FEscolhaAleatoria = QRandomGenerator::global()->bounded(4);
}
