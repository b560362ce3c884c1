#pragma once
// The holidays (FERIADO) with their date texts and company: by id, company (holidays of every
// company included), part of the description, a day or range of days, a month or range of
// months, a date period, and the free text of a lookup typed as a date ("7/9", "7/9/2024").
// The newest import comes first. Filters hold for one Abrir.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"

class TCns_Feriado : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    QString DESCRICAO;
    int DIA = 0;
    int DIAFim = 0;
    int MES = 0;
    int MESFim = 0;
    int EMPRESA = 0;
    // Used only when it holds "/"; "//" is read as "/".
    QString FiltroPadrao;

    TDateTime PeriodoIni() const { return FPeriodoIni; }
    void SetPeriodoIni(TDateTime pData) { FPeriodoIni = pData; }
    TDateTime PeriodoFim() const { return FPeriodoFim; }
    void SetPeriodoFim(TDateTime pData) { FPeriodoFim = pData; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

private:
    void FiltroData(QString &pFiltro);

    TDateTime FPeriodoIni = 0;
    TDateTime FPeriodoFim = 0;
};
