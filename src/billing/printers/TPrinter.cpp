#include "billing/printers/TPrinter.h"

#include "core/TExceptions.h"

#include <QCoreApplication>

TPrinter::TPrinter(const QString &pNomeClasse, bool pShowDialog)
    : QObject(nullptr)
    , FShowDialog(pShowDialog)
{
    if (Existente(pNomeClasse))
        throw TExceptionErroInterno(QStringLiteral("Violação de singleton"));
    setObjectName(pNomeClasse);
    setParent(QCoreApplication::instance());
}

TPrinter::~TPrinter() = default;

TPrinter *TPrinter::Existente(const QString &pNomeClasse)
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return nullptr;
    return aplicacao->findChild<TPrinter *>(pNomeClasse, Qt::FindDirectChildrenOnly);
}
