#include "agenda/TCns_Feriado.h"

#include "core/TPN_Date.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDataFeriado
    = u"cast(F.ANO || '-' || lpad(F.MES, 2, '0') || '-' || lpad(F.DIA, 2, '0') as date)"_s;
const QString kDiaMes = u"LPAD(F.DIA, 2, 0) || '/' || LPAD(F.MES, 2, 0)"_s;

// A day or a month of one digit gets its leading zero, as the holidays' texts have it.
QString DoisDigitos(const QString &pParte)
{
    return pParte.size() == 1 ? u'0' + pParte : pParte;
}

void FaixaOuValor(QString &pFiltro, const QString &pCampo, int pInicio, int pFim)
{
    if (pInicio == 0)
        return;
    if (pFim == 0)
        TPN_DataBase::FiltraNro(pFiltro, pCampo, pInicio, TNumericoFiltro::Igual, true);
    else
        TPN_DataBase::FiltraNro(pFiltro, pCampo, pInicio, pFim);
}

} // namespace

QString TCns_Feriado::RetornaSQL()
{
    QString sql = u"select F.ID, F.DESCRICAO, F.DIA || '/' || F.MES || '/' || F.ANO as DATA, "_s
        + kDataFeriado
        + u" as DATA_FERIADO, Emp.RAZAO_SOCIAL as LKP_EMPRESA\nfrom FERIADO F\n"
          "left join CADASTRO Emp on Emp.ID = F.FK_EMPRESA"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by F.DATA_HORA_IMPORTADO DESC, F.ANO DESC, F.MES, F.DIA"_s;
}

void TCns_Feriado::FiltroData(QString &pFiltro)
{
    const qsizetype barras = FiltroPadrao.count(u'/');
    if (barras == 0)
        return;
    if (barras == 1) {
        const QString texto = DoisDigitos(FiltroPadrao.section(u'/', 0, 0)) + u'/'
            + DoisDigitos(FiltroPadrao.section(u'/', 1, 1));
        TPN_DataBase::FiltroGenerico(pFiltro, texto, { u"F.ID"_s, u"F.DESCRICAO"_s, kDiaMes },
            { TStringFiltro::IgualA, TStringFiltro::Contem, TStringFiltro::Contem });
        return;
    }
    while (FiltroPadrao.contains(u"//"_s))
        FiltroPadrao.replace(u"//"_s, u"/"_s);
    TPN_DataBase::FiltroGenerico(pFiltro, FiltroPadrao,
        { u"F.ID"_s, u"F.DESCRICAO"_s, kDiaMes + u" || '/' || F.ANO"_s },
        { TStringFiltro::IgualA, TStringFiltro::Contem, TStringFiltro::Contem });
}

QString TCns_Feriado::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"F.ID"_s, ID, TNumericoFiltro::Igual, true);
    if (EMPRESA != 0)
        TPN_DataBase::Filtro(
            filtro, u"F.FK_EMPRESA = "_s + QString::number(EMPRESA) + u" OR F.FK_EMPRESA IS NULL"_s, true);
    if (!DESCRICAO.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"F.DESCRICAO"_s, DESCRICAO, TStringFiltro::Contem, true);
    FaixaOuValor(filtro, u"F.DIA"_s, DIA, DIAFim);
    FaixaOuValor(filtro, u"F.MES"_s, MES, MESFim);
    if (TPN_Date::PeriodoValido(FPeriodoIni, FPeriodoFim))
        TPN_DataBase::Filtro(filtro,
            kDataFeriado + u" between "_s
                + TPN_DataBase::QuotedStr(Rtl::FormatDateTime(u"yyyy-mm-dd"_s, FPeriodoIni)) + u" and "_s
                + TPN_DataBase::QuotedStr(Rtl::FormatDateTime(u"yyyy-mm-dd"_s, FPeriodoFim)),
            true);
    FiltroData(filtro);
    return filtro;
}

void TCns_Feriado::LimpaFiltro()
{
    ID = 0;
    DESCRICAO.clear();
    DIA = 0;
    DIAFim = 0;
    MES = 0;
    MESFim = 0;
    EMPRESA = 0;
    FiltroPadrao.clear();
    FPeriodoIni = 0;
    FPeriodoFim = 0;
}
