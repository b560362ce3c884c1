#include "agenda/timeclock/TPontoTextos.h"

#include "core/Rtl_Format.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kMsHora = 3'600'000;
constexpr qint64 kMsMinuto = 60'000;
constexpr double kMsDia = 86'400'000.0;

QString TresDecimais(double pHoras)
{
    Rtl::TFormatSettings brasil;
    brasil.DecimalSeparator = u',';
    brasil.ThousandSeparator = u'.';
    return Rtl::FormatFloat(u"0.000"_s, pHoras, brasil);
}

// A duration to whole milliseconds, so that a fraction read back as 0.99999 of a minute
// still counts as the minute.
qint64 Milissegundos(TDateTime pDuracao)
{
    return std::llround(pDuracao * kMsDia);
}

} // namespace

namespace TPontoTextos {

QString BancoHoras(qint64 pMilissegundos, bool pSegundos)
{
    const qint64 valor = pMilissegundos < 0 ? -pMilissegundos : pMilissegundos;
    QString texto = (pMilissegundos < 0 ? u"-"_s : QString()) + QString::number(valor / kMsHora) + u':'
        + QString::number((valor / kMsMinuto) % 60).rightJustified(2, u'0');
    if (pSegundos)
        texto += u':' + QString::number((valor / 1000) % 60).rightJustified(2, u'0');
    return texto;
}

QString BancoHorasCentesimal(qint64 pMilissegundos)
{
    return TresDecimais(double(pMilissegundos) / kMsHora);
}

QString Hora(TDateTime pDuracao)
{
    const qint64 valor = Milissegundos(pDuracao);
    return QString::number(valor / kMsHora).rightJustified(2, u'0') + u':'
        + QString::number((valor / kMsMinuto) % 60).rightJustified(2, u'0');
}

QString HoraCentesimal(TDateTime pDuracao)
{
    const qint64 valor = Milissegundos(pDuracao);
    const qint64 horas = valor / kMsHora;
    const qint64 minutos = (valor / kMsMinuto) % 60;
    const qint64 segundos = (valor / 1000) % 60;
    return TresDecimais(horas + minutos / 60.0 + segundos / 3600.0);
}

QString CargaHoraria(qint64 pSegundos)
{
    if (pSegundos == 0)
        return QString();
    return QString::asprintf("%.2lld:%.2lld", pSegundos / 3600, (pSegundos / 60) % 60);
}

QString DataSemZeros(TDateTime pData)
{
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(pData, ano, mes, dia);
    return u"%1/%2/%3"_s.arg(dia).arg(mes).arg(ano);
}

} // namespace TPontoTextos
