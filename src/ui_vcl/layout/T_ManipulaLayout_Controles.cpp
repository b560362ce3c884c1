#include "ui_vcl/layout/T_ManipulaLayout_Controles.h"

#include "widgets/TPNControles.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <cmath>

namespace ManipulaLayout {

namespace {

QList<QWidget *> IrmaosComOrdem(QWidget *pControle)
{
    QWidget *pai = pControle->parentWidget();
    QList<QWidget *> irmaos;
    if (!pai)
        return irmaos;
    // The focus chain gives the present order; it runs through every widget of the window.
    QWidget *atual = pai;
    do {
        if (atual->parentWidget() == pai && !atual->isWindow() && EhJanela(atual) && !irmaos.contains(atual))
            irmaos << atual;
        atual = atual->nextInFocusChain();
    } while (atual && atual != pai);
    return irmaos;
}

} // namespace

bool EhDecorador(const QObject *pComponente)
{
    const int tag = TagOf(pComponente);
    return qobject_cast<const TPNLabel *>(pComponente) && tag <= -700 && tag >= -706;
}

bool EhEditavel(const QObject *pComponente)
{
    return qobject_cast<const TPNLabel *>(pComponente) || qobject_cast<const TPNEdit *>(pComponente)
        || qobject_cast<const TPNMemo *>(pComponente) || qobject_cast<const TPNImage *>(pComponente)
        || qobject_cast<const TPNButton *>(pComponente) || qobject_cast<const TPNComboBox *>(pComponente)
        || qobject_cast<const TPNCheckBox *>(pComponente) || qobject_cast<const TMultiSelect *>(pComponente);
}

bool EhJanela(const QObject *pComponente)
{
    return pComponente->isWidgetType()
        && (static_cast<const QWidget *>(pComponente)->focusPolicy() & Qt::TabFocus);
}

bool PossuiSomenteLeitura(const QObject *pComponente)
{
    return qobject_cast<const QLineEdit *>(pComponente) || qobject_cast<const QPlainTextEdit *>(pComponente)
        || qobject_cast<const TMultiSelect *>(pComponente);
}

bool SomenteLeitura(const QObject *pComponente)
{
    if (const auto *picker = qobject_cast<const TMultiSelect *>(pComponente))
        return picker->EdPesquisa()->isReadOnly();
    if (const auto *edit = qobject_cast<const QLineEdit *>(pComponente))
        return edit->isReadOnly();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(pComponente))
        return memo->isReadOnly();
    return false;
}

void SetSomenteLeitura(QObject *pComponente, bool pValor)
{
    if (auto *picker = qobject_cast<TMultiSelect *>(pComponente))
        picker->EdPesquisa()->setReadOnly(pValor);
    else if (auto *edit = qobject_cast<QLineEdit *>(pComponente))
        edit->setReadOnly(pValor);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(pComponente))
        memo->setReadOnly(pValor);
}

bool BloqueiaEntradaNaEdicao(const QObject *pComponente)
{
    return qobject_cast<const QAbstractButton *>(pComponente) || qobject_cast<const QComboBox *>(pComponente);
}

int TabOrder(QWidget *pControle)
{
    return static_cast<int>(IrmaosComOrdem(pControle).indexOf(pControle));
}

void SetTabOrder(QWidget *pControle, int pOrdem)
{
    QList<QWidget *> irmaos = IrmaosComOrdem(pControle);
    if (!irmaos.removeOne(pControle))
        return;
    irmaos.insert(qBound(0, pOrdem, static_cast<int>(irmaos.size())), pControle);
    for (qsizetype i = 1; i < irmaos.size(); ++i)
        QWidget::setTabOrder(irmaos.at(i - 1), irmaos.at(i));
}

int Inteiro(const TJson &pElemento, const char *pMembro)
{
    const auto membro = pElemento.find(pMembro);
    return membro != pElemento.end() && membro->is_number()
        ? static_cast<int>(std::lround(membro->get<double>()))
        : 0;
}

bool Booleano(const TJson &pElemento, const char *pMembro)
{
    const auto membro = pElemento.find(pMembro);
    return membro != pElemento.end() && membro->is_boolean() && membro->get<bool>();
}

QString Texto(const TJson &pElemento, const char *pMembro)
{
    const auto membro = pElemento.find(pMembro);
    return membro != pElemento.end() && membro->is_string()
        ? QString::fromStdString(membro->get<std::string>())
        : QString();
}

} // namespace ManipulaLayout
