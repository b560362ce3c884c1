#include "support/setup/TTextosSuporte.h"

using namespace Qt::StringLiterals;

namespace TTextosSuporte {

const QStringList &Graus()
{
    static const QStringList textos { u"Administrador"_s, u"Grau 1"_s, u"Grau 2"_s, u"Grau 3"_s, u"Grau 4"_s,
        u"Grau 5"_s, u"Grau 6"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &SimNao()
{
    static const QStringList textos { u"Sim"_s, u"Não"_s };
    return textos;
}

const QStringList &ListaEspera()
{
    static const QStringList textos { u"Fila"_s, u"Pontuação"_s };
    return textos;
}

} // namespace TTextosSuporte
