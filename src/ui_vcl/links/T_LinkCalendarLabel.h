#pragma once
// The calendar icon inside a masked date edit's right end, the edit's text kept clear of it: a
// click opens a small calendar next to the edit, inside the nearest container with room for
// it, and a picked day goes into the edit or its field. An edit with Tag -998 also offers a
// button under the calendar that hands the link to the installed parameters handler (the
// screen's default period).

#include "widgets/TPNControles.h"

#include <QPointer>

#include <functional>

#include <QCalendarWidget>

class T_LinkCalendarLabel : public TPNLabel {
    Q_OBJECT
public:
    static constexpr int kLarguraCalendario = 143;
    static constexpr int kAlturaCalendario = 129;
    static constexpr int kAlturaBotaoParametros = 23;

    using TAbrirParametros = std::function<void(T_LinkCalendarLabel *pLink)>;

    explicit T_LinkCalendarLabel(QWidget *AOwner = nullptr);

    QWidget *ParentEdit() const { return FParentEdit; }
    void SetParentEdit(QWidget *pEdit);
    bool ExibeBotaoParametros() const { return FExibeBotaoParametros; }
    void SetExibeBotaoParametros(bool pExibe) { FExibeBotaoParametros = pExibe; }
    QString IconePesquisaPadrao;
    QString TextoBotaoParametros = QStringLiteral("Alt Data Pad.");

    QCalendarWidget *Calendario() const { return FCalendar; }
    TPNButton *BotaoParametros() const { return FParameterButton; }

    void AtualizarIconePesquisaPadrao();
    void EditEnabled(QObject *Sender);
    void EditVisible(QObject *Sender);
    // The icon's click; raises the conversion error of an edit holding no valid date.
    void Abrir();
    // A day picked in the calendar.
    void Escolher(const QDate &pData);

    static void SetOnAbrirParametros(TAbrirParametros pHandler);

    // The container the calendar opens in, from the edit's parent upwards.
    static QWidget *ContainerDoCalendario(const QWidget *pEdit);
    // The calendar's top-left corner in pContainer: below the edit when it fits, else above;
    // right of the edit's right edge when there is room, else to its left.
    static QPoint PosicaoCalendario(const QWidget *pEdit, const QWidget *pContainer);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Esconder();
    bool BotaoOferecido() const;
    void PosicionarBotaoParametros();
    void FocoMudou(QWidget *pNovo);
    void AbrirParametros();

    QPointer<QWidget> FParentEdit;
    // Both may sit in another container, which may go first.
    QPointer<QCalendarWidget> FCalendar;
    QPointer<TPNButton> FParameterButton;
    bool FExibeBotaoParametros = false;
};

// The link beside a date edit, in the toolkit's size rule: 14 pixels wide for small fonts,
// font size + 10 otherwise.
void PosicionarLinkCalendario(T_LinkCalendarLabel *pLink);
QObject *CriarLinkCalendario(QWidget *pEdit);
