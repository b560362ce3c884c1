#pragma once
// The lookup definition: a caller fills the definition record and the display columns, calls
// Execute and reads the key of the row the user chose. Execute shows the classic lookup
// dialog (TfCns_Generica); the filter bar, the touch dialogs and the cache of built dialogs
// are not here yet, so every call builds its dialog anew and searches at once. The pools of
// reusable dialogs exist already, created empty at start-up.

#include "core/TConsultaColuna.h"
#include "core/Rtl_Variant.h"
#include "data/dataset/TField.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QWidget>

class TAbsTransaction;

// SQLSelect stops before WHERE; the other SQL parts carry no keywords.
struct TConsultaDef {
    QString SQLSelect;
    QString SQLFiltro;
    QString SQLAgrupamento;
    QString SQLOrdem;
    QString FieldResult;
    QString FormCaption;
    QString Tabela;
};

struct TGetTextRecord {
    QString Field;
    TField::TFieldGetTextEvent FieldGetTextEvent;
};

class TConsultaGenerica : public QObject {
    Q_OBJECT

public:
    struct TPoolDialogos {
        QQueue<QPointer<QWidget>> Fila;
        QHash<QString, QPointer<QWidget>> Registro;
    };

    explicit TConsultaGenerica(QObject *AOwner = nullptr);

    TConsultaDef vDefinicao;

    void AddColuna(const QString &pCaption, const QString &pField, int pWidth);
    void AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pFieldGetTextEvent);
    const TArrayOfConsultaColuna &Colunas() const { return vColuna; }
    const QList<TGetTextRecord> &GetTexts() const { return vGetText; }

    // The chosen row's FieldResult (Null when that column is null); unassigned when the user
    // leaves without choosing. The dialog queries in a transaction of its own; pTrans takes no
    // part. Errors of the query reach the caller.
    Variant Execute(TAbsTransaction *pTrans = nullptr);

    // Creates the three empty pools.
    static void INICIALIZAR();

private:
    TArrayOfConsultaColuna vColuna;
    QList<TGetTextRecord> vGetText;

    static TPoolDialogos FPoolGenerica;
    static TPoolDialogos FPoolGenericaTouch;
    static TPoolDialogos FPoolGenericaTouchFMX;
};
