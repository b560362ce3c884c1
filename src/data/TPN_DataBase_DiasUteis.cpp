#include "data/TPN_DataBase.h"

#include "core/TPN_Date.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

namespace {

TAbsDataBase &BaseDe(TAbsTransaction *pTrans)
{
    if (pTrans && pTrans->AbsDataBase())
        return *pTrans->AbsDataBase();
    return *TBaseDadosPadrao::BD();
}

// Only numbers enter the text, so it stays the same for the same day and company and the
// lookup cache can answer it.
QString CondicaoFeriado(TDateTime pData, int pEmpresa)
{
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(pData, ano, mes, dia);
    return QStringLiteral("(DIA =") + QString::number(dia) + QStringLiteral(" AND MES=")
        + QString::number(mes) + QStringLiteral(" AND ANO=") + QString::number(ano) + QStringLiteral(")")
        + QStringLiteral("AND (TIPO NOT IN( ") + QStringLiteral("2") + QStringLiteral(",")
        + QStringLiteral("6") + QStringLiteral("))") + QStringLiteral("AND (FK_EMPRESA = ")
        + QString::number(pEmpresa)
        + QStringLiteral(" OR FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc");
}

bool DiaNaoUtil(TDateTime pData, int pEmpresa, TAbsTransaction *pTrans)
{
    return TPN_Date::FinalDeSemana(pData) || TPN_DataBase::Feriado(pData, pEmpresa, pTrans);
}

TDate PrimeiroUtilDesde(TDateTime pData, int pEmpresa, TAbsTransaction *pTrans)
{
    while (DiaNaoUtil(pData, pEmpresa, pTrans))
        pData += 1;
    return pData;
}

} // namespace

bool TPN_DataBase::Feriado(TDateTime pData, int pEmpresa, TAbsTransaction *pTrans)
{
    // The key test "1 = 1" always holds; the condition does the work. No transaction is
    // handed on, so the lookup runs on the connection's own read-only one.
    return !BaseDe(pTrans)
                .GetLookup(Variant(QStringLiteral("1")), QStringLiteral("1"), QStringLiteral("FERIADO"),
                    QStringLiteral("FIRST 1 ID"), CondicaoFeriado(pData, pEmpresa), nullptr, true)
                .IsNullOrEmpty();
}

bool TPN_DataBase::DiaUtil(TDate pDate, int pEmpresa)
{
    return !DiaNaoUtil(pDate, pEmpresa, nullptr);
}

TDate TPN_DataBase::ProximoDiaUtil(
    int pDiasAContar, TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans)
{
    return PrimeiroUtilDesde(pDataInicial + pDiasAContar, pEmpresa, pTrans);
}

TDate TPN_DataBase::ProximoDiaUtil(TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans)
{
    return ProximoDiaUtil(0, pDataInicial, pEmpresa, pTrans);
}

TDate TPN_DataBase::AnteriorDiaUtil(
    int pDiasAContar, TDateTime pDataInicial, int pEmpresa, TAbsTransaction *pTrans)
{
    TDate candidato = pDataInicial - pDiasAContar;
    while (DiaNaoUtil(candidato, pEmpresa, pTrans))
        candidato -= 1;
    return candidato;
}

TDate TPN_DataBase::ProximoDiaUtilSequencial(
    int pDiaUtilDoMes, int pMes, int pAno, int pEmpresa, TAbsTransaction *pTrans)
{
    const int quantidade = pDiaUtilDoMes == 0 ? 1 : pDiaUtilDoMes;
    const TDate vesperaDoMes = Rtl::EncodeDate(pAno, pMes, 1) - 1;
    TDate dia = TPN_Date::LastDayOfMonth(vesperaDoMes, false);
    for (int i = 0; i < quantidade; ++i)
        dia = PrimeiroUtilDesde(dia + 1, pEmpresa, pTrans);
    return dia;
}
