#pragma once
// Default filters: a caller presets one filter of a lookup with them, and the dialog searches
// with it as it opens. The filter is found by its Field; the object stays the caller's and is
// read only during the Execute that passed it.

#include "core/Rtl_DateTime.h"
#include "lookup/TConsultaFiltro.h"

#include <QObject>

class TFiltroPadrao : public QObject {
    Q_OBJECT

public:
    TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo);

    const QString &Field() const { return FField; }
    TFiltroTipo FiltroTipo() const { return FFiltroTipo; }

protected:
    QString FField;
    TFiltroTipo FFiltroTipo;
};

class TFiltroPadraoPeriodo : public TFiltroPadrao {
    Q_OBJECT

public:
    TFiltroPadraoPeriodo(QObject *pOwner, const QString &pField, TDateTime pDataIni, TDateTime pDataFin);

    TDateTime DataIni() const { return FDataIni; }
    TDateTime DataFin() const { return FDataFin; }

private:
    TDateTime FDataIni;
    TDateTime FDataFin;
};

// Found only by a filter of the same Field and the same Mascara.
class TFiltroPadraoComMascara : public TFiltroPadrao {
    Q_OBJECT

public:
    TFiltroPadraoComMascara(
        QObject *pOwner, const QString &pField, const QString &pValor, const QString &pMascara);

    const QString &Valor() const { return FValor; }
    const QString &Mascara() const { return FMascara; }

private:
    QString FValor;
    QString FMascara;
};

// A text or composed-text filter (TpFltr_Texto, TpFltr_TextoComposto) with its value and,
// for a text filter, the index of its comparison in ComparacoesTexto().
class TFiltroPadraoTexto : public TFiltroPadrao {
    Q_OBJECT

public:
    // Another kind, or a comparison outside the list, is the caller's error (TExceptionErroInterno).
    TFiltroPadraoTexto(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo, const QString &pValor,
        int pComparacao = 0);

    const QString &Valor() const { return FValor; }
    int Comparacao() const { return FComparacao; }

private:
    QString FValor;
    int FComparacao;
};

// A whole-number or decimal filter (TpFltr_Inteiro, TpFltr_Numero) with its value.
class TFiltroPadraoNumero : public TFiltroPadrao {
    Q_OBJECT

public:
    // Another kind is the caller's error (TExceptionErroInterno).
    TFiltroPadraoNumero(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo, double pValor);

    double Valor() const { return FValor; }

private:
    double FValor;
};
