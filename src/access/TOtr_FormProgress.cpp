#include "access/TOtr_FormProgress.h"

#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr TColor kCorFundo = 15793151;
constexpr int kIntervaloMs = 500;

// The window to centre on: the application's active window, else none.
QWidget *JanelaPrincipal()
{
    if (QWidget *ativa = QApplication::activeWindow())
        return ativa;
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (janela->isVisible() && qobject_cast<TPNForm *>(janela))
            return janela;
    return nullptr;
}

} // namespace

TOtr_FormProgress::TOtr_FormProgress(QObject *Aowner)
    : QObject(Aowner)
{
}

void TOtr_FormProgress::Show(const QString &pCaption, bool pStayOnTop)
{
    if (pCaption.isEmpty())
        return;
    auto *form = new TPNForm();
    connect(qApp, &QCoreApplication::aboutToQuit, form, &QObject::deleteLater);
    form->SetCaption(QStringLiteral("Aguarde..."));
    form->SetBorderStyle(TFormBorderStyle::bsToolWindow);
    form->SetBorderIcons(0);
    form->setWindowFlag(Qt::Tool);
    form->setWindowFlag(Qt::WindowStaysOnTopHint, pStayOnTop);
    QPalette paleta = form->palette();
    paleta.setColor(QPalette::Window, ColorToQColor(kCorFundo));
    form->setPalette(paleta);
    form->setAutoFillBackground(true);
    form->setFixedSize(370, 50);
    auto *rotulo = form->Criar<TPNLabel>(QStringLiteral("Lbl"));
    QFont fonte = rotulo->font();
    fonte.setPixelSize(24);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setAttribute(Qt::WA_TranslucentBackground);
    rotulo->setText(pCaption);
    auto *leiaute = new QVBoxLayout(form);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(rotulo);
    // The window stays painted while the caller keeps the main thread busy between calls.
    auto *temporizador = new QTimer(form);
    temporizador->setInterval(kIntervaloMs);
    connect(temporizador, &QTimer::timeout, form, [] { QCoreApplication::processEvents(); });
    temporizador->start();
    if (const QWidget *principal = JanelaPrincipal())
        form->move(principal->frameGeometry().center() - QPoint(form->width() / 2, form->height() / 2));
    form->show();
    FFormProgress = form;
    FLbl = rotulo;
    QCoreApplication::processEvents();
}

void TOtr_FormProgress::Close()
{
    if (FFormProgress)
        FFormProgress->hide();
}
