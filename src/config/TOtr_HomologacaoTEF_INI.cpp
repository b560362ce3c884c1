#include "config/TOtr_HomologacaoTEF_INI.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TOtr_HomologacaoTEF_INI> &InstanciaUnica()
{
    static QPointer<TOtr_HomologacaoTEF_INI> instancia;
    return instancia;
}

} // namespace

TOtr_HomologacaoTEF_INI::TOtr_HomologacaoTEF_INI(QObject *AOwner)
    : QObject(AOwner)
{
}

void TOtr_HomologacaoTEF_INI::INICIALIZAR()
{
    InstanciaUnica() = new TOtr_HomologacaoTEF_INI(QCoreApplication::instance());
}

TOtr_HomologacaoTEF_INI *TOtr_HomologacaoTEF_INI::Instancia()
{
    return InstanciaUnica();
}
