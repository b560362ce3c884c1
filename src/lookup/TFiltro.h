#pragma once
// The filters of a dynamic report as its filter screen uses them: one TFiltro per row of
// SYS_RELATORIO_FILTROS, in position order, owned by the screen's configuration.
//
// Enumerated filters carry their options as "{[" + label ":" value pairs separated by "," +
// "]}"; the value -1 means all. Every filter but the composite date period and the enumeration
// without "Todos" gets the option "Todos:-1" first, unless its text already has one (in any
// letter case).

#include "core/TTipoComumEnums.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

struct TOpcaoEnumerada {
    QString Rotulo;
    QString Valor;
};

// The options of an enumeration text; an empty list for a text that holds none.
QList<TOpcaoEnumerada> OpcoesEnumeradas(const QString &pTexto);
// pTexto with "Todos:-1" put first where the rule above asks for it.
QString OpcoesComTodos(const QString &pTexto, TRelDinamicoTipoDado pTipoDado);

class TFiltro : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int ID = 0;
    QString Descricao;
    TRelDinamicoTipoDado TipoDado = TRelDinamicoTipoDado::RelDinTpDt_Integer;
    TRelDinamicoTipoLkp TipoLookup = TRelDinamicoTipoLkp::RelDinTpLkp_Apuracao;
    bool Obrigatorio = false;
    QString TipoEnumerado;
    bool FiltroManual = true;
    QString ParametroNome;
    QString ParametroNome2;
    QString ValorInicial;
    QString ValorInicial2;
    QString ParametroAtivacao;
    int Posicao = 0;
    // The controls the filter screen makes for the filter; the screen owns them.
    QPointer<QWidget> ControlA;
    QPointer<QWidget> ControlB;
    QPointer<QWidget> ControlC;

    // The initial values with their macros resolved for the logged-in session. The second one
    // is resolved for the periods only; the year of a month/year filter stands as written.
    QString ValorInicialConvertido() const;
    QString ValorInicial2Convertido() const;

    // The filters of report pRelatorio on the default connection, owned by pDono. An
    // additional field's options, when it has any, stand in for the row's own.
    static QList<TFiltro *> Carregar(int pRelatorio, QObject *pDono);
};
