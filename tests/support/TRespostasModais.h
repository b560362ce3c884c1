#pragma once
// Answers modal windows that code under test opens and waits on: each new modal window gets
// the next answer of the queue, in the order the windows appear. A window that finds the
// queue empty is closed, so that a test never hangs on a dialog it did not expect; the test
// sees it in Inesperados. A window shown again after it was hidden (a cached dialog) counts as
// a new one.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

class TRespostasModais {
public:
    using TResposta = std::function<void(QWidget &pJanela)>;

    TRespostasModais()
        : FVigia(*this)
    {
        QObject::connect(&FRelogio, &QTimer::timeout, [this] { Responder(); });
        FRelogio.start(5);
    }

    void Adicionar(TResposta pResposta) { FFila.enqueue(std::move(pResposta)); }
    // The answers no dialog has taken are dropped.
    void Descartar() { FFila.clear(); }
    bool Esgotadas() const { return FFila.isEmpty(); }

    int Inesperados = 0;

private:
    void Responder()
    {
        QWidget *janela = QApplication::activeModalWidget();
        if (!janela || janela == FUltima || !janela->isVisible())
            return;
        FUltima = janela;
        janela->installEventFilter(&FVigia);
        if (FFila.isEmpty()) {
            ++Inesperados;
            janela->close();
            return;
        }
        FFila.dequeue()(*janela);
    }

    // Forgets the last window when it hides.
    class TVigia : public QObject {
    public:
        explicit TVigia(TRespostasModais &pDono)
            : FDono(pDono)
        {
        }
        bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
        {
            if (pEvento->type() == QEvent::Hide && pObjeto == FDono.FUltima)
                FDono.FUltima = nullptr;
            return false;
        }

    private:
        TRespostasModais &FDono;
    };

    TVigia FVigia;
    QTimer FRelogio;
    QQueue<TResposta> FFila;
    QPointer<QWidget> FUltima;
};

} // namespace TestSupport
