#pragma once
// The customer-analysis and parcel-tracking icons beside a lookup field's caption. What they
// open belongs to the screen that binds the field: the icons only hand it the key (analysis)
// or the click (tracking).

#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QPointer>

// Beside a plain caption whose button edit holds the customer's key.
class T_LinkAnalyticsLabel : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabel(QWidget *AOwner = nullptr);

    TPN_Interface::T_AbrirAnaliseCliente AbrirAnaliseCliente;
    QPointer<TPNLabel> LLabel;
    QPointer<TPNButtonEdit> BtnEdit;

    // Raises the conversion error of a key that is not a number.
    void Clicar();
    void RzBtnEdVisible(QObject *Sender);
    void RzBtnEdEnabled(QObject *Sender);
};

// Beside the data-aware caption of a lookup field; the key is the row's key field.
class T_LinkAnalyticsLabelDB : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkAnalyticsLabelDB(QWidget *AOwner = nullptr);

    QPointer<TDataSet> DataSet;
    QString FieldName;
    QPointer<QWidget> LLabel;
    TPN_Interface::T_AbrirAnaliseCliente AbrirAnaliseCliente;

    void Clicar();
};

class T_LinkRastreioLabelDB : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkRastreioLabelDB(QWidget *AOwner = nullptr);

    QPointer<TDataSet> DataSet;
    QString FieldName;
    QPointer<QWidget> LLabel;
    TPN_Interface::T_AbrirRastreio AbrirRastreio;

    void Clicar();
};

void PosicionarLinkAnalise(T_LinkAnalyticsLabel *pLink);
void PosicionarLinkAnalise(T_LinkAnalyticsLabelDB *pLink);
void PosicionarLinkRastreio(T_LinkRastreioLabelDB *pLink);

// The binder's factories for a lookup field's caption.
QObject *CriarLinkAnalise(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const TPN_Interface::T_AbrirAnaliseCliente &pAbrir);
QObject *CriarLinkRastreio(QWidget *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
    const TPN_Interface::T_AbrirRastreio &pAbrir);
