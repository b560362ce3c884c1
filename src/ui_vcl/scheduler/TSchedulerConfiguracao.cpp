#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"

#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"

#include <QHash>
#include <QMap>

namespace {

TSchedulerConfiguracao::TFabricaEditor &Fabrica()
{
    static TSchedulerConfiguracao::TFabricaEditor fabrica;
    return fabrica;
}

// Free, tentative, busy and away, as the control shows them unless a screen family sets its own.
QMap<int, QBrush> &Pinceis()
{
    static QMap<int, QBrush> pinceis { { 0, QBrush(QColor(0x4F, 0x81, 0xBD)) },
        { 1, QBrush(QColor(0x4F, 0x81, 0xBD), Qt::BDiagPattern) }, { 2, QBrush(QColor(0x1F, 0x3F, 0x8F)) },
        { 3, QBrush(QColor(0x80, 0x00, 0x80)) } };
    return pinceis;
}

QHash<QString, QString> &Textos()
{
    static QHash<QString, QString> textos;
    return textos;
}

} // namespace

void TSchedulerConfiguracao::SetEditorForm(TFabricaEditor pFabrica)
{
    Fabrica() = std::move(pFabrica);
}

std::unique_ptr<TSchedulerEditorEvento> TSchedulerConfiguracao::CriarEditor(QWidget *pDono)
{
    if (Fabrica())
        return Fabrica()(pDono);
    return std::make_unique<TSchedulerEditorEvento>(pDono);
}

QBrush TSchedulerConfiguracao::PincelEstado(int pEstado)
{
    return Pinceis().value(pEstado, QBrush(Qt::white));
}

void TSchedulerConfiguracao::SetPincelEstado(int pEstado, const QBrush &pPincel)
{
    Pinceis().insert(pEstado, pPincel);
}

int TSchedulerConfiguracao::QuantidadeEstados()
{
    return Pinceis().isEmpty() ? 0 : Pinceis().lastKey() + 1;
}

QList<TSchedulerRotulo> &TSchedulerConfiguracao::Rotulos()
{
    static QList<TSchedulerRotulo> rotulos;
    return rotulos;
}

QString TSchedulerConfiguracao::Texto(const QString &pOriginal)
{
    return Textos().value(pOriginal, pOriginal);
}

void TSchedulerConfiguracao::SetTexto(const QString &pOriginal, const QString &pTraducao)
{
    Textos().insert(pOriginal, pTraducao);
}
