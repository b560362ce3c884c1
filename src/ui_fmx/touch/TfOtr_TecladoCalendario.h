#pragma once
// The touch calendar of date fields: month and year buttons over a calendar; a tapped day is
// written into the field as "dd/mm/yyyy" (a date edit takes the date) and closes the picker.

#include "ui_fmx/touch/TfOtr_TecladoSeletor.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class TPNButton;
class TPNPanel;

class TfOtr_TecladoCalendario : public TfOtr_TecladoSeletor {
    Q_OBJECT
public:
    static constexpr int kLargura = 640;
    static constexpr int kAltura = 252;

    TfOtr_TecladoCalendario(TPNForm *AOwner, QWidget *pSender);

    QCalendarWidget *Cld_Data() const { return FCld_Data; }
    QDate Data() const;
    void SetData(const QDate &pData);
    // The caption of Pn_Data: the month's name and the year.
    QString TituloMes() const;

    void Btn_AnoAnteriorClick() { SetData(Data().addMonths(-12)); }
    void Btn_AnoProximoClick() { SetData(Data().addMonths(12)); }
    void Btn_MesAnteriorClick() { SetData(Data().addMonths(-1)); }
    void Btn_MesProximoClick() { SetData(Data().addMonths(1)); }
    void Cld_DataChange();
    void Cld_DataClick();
    void Btn_FecharClick() { Fechar(); }

private:
    TPNButton *NovoBotao(const QString &pNome, const QString &pTexto, int pEsquerda, int pAltura);

    TPNPanel *FPanel1;
    TPNPanel *FPn_Data;
    QLabel *FLbl_Mes;
    QCalendarWidget *FCld_Data;
    TPNButton *FBtn_Fechar;
};
