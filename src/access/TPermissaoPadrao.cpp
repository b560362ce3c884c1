#include "access/TPermissaoPadrao.h"

const QList<TSysModulo> *TPermissaoPadrao::FModulos = nullptr;
const QStringList *TPermissaoPadrao::FClassesLiberadas = nullptr;

void TPermissaoPadrao::INICIALIZAR()
{
    FModulos = nullptr;
    FClassesLiberadas = nullptr;
}
