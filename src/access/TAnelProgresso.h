#pragma once
// The two circular indicators of the wait dialogs: a ring that fills with a percentage, and a
// ring of segments that turns while the length of the work is unknown.

#include <QColor>
#include <QWidget>

class QTimer;

class TAnelProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TAnelProgresso(QWidget *pParent = nullptr);

    int Valor() const { return FValor; }
    // Clamped to 0..100.
    void SetValor(int pValor);
    // The percentage written inside the ring.
    bool MostrarTexto() const { return FMostrarTexto; }
    void SetMostrarTexto(bool pMostrar);
    void SetCores(const QColor &pFundo, const QColor &pFrente, const QColor &pTexto);

protected:
    void paintEvent(QPaintEvent *pEvento) override;

private:
    int FValor = 0;
    bool FMostrarTexto = false;
    QColor FFundo = QColor(0xE0E0E0);
    QColor FFrente = QColor(0x2F80ED);
    QColor FTexto = QColor(0x333333);
};

class TIndicadorGiro : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegmentos = 12;

    // Turns one segment every pIntervaloMs while running.
    explicit TIndicadorGiro(int pIntervaloMs, QWidget *pParent = nullptr);

    void Iniciar();
    void Parar();
    bool Rodando() const;
    int Passo() const { return FPasso; }
    void SetCores(const QColor &pInativo, const QColor &pProgresso, const QColor &pTransicao);

protected:
    void paintEvent(QPaintEvent *pEvento) override;

private:
    QTimer *FTemporizador;
    int FPasso = 0;
    QColor FInativo = QColor(0xE0E0E0);
    QColor FProgresso = QColor(0x2F80ED);
    QColor FTransicao = QColor(0x9BC2F6);
};
