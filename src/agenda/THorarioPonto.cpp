#include "agenda/THorarioPonto.h"

#include "data/dataset/TField.h"

#include <cmath>

THorarioPonto::THorarioPonto(TDateTime pValor)
    : FMilissegundos(std::llround(pValor * kMilissegundosDia))
{
}

THorarioPonto THorarioPonto::DoCampo(const TField &pCampo)
{
    return pCampo.IsNull() ? THorarioPonto() : THorarioPonto(pCampo.AsDateTime());
}

THorarioPonto THorarioPonto::DoTexto(const QString &pTexto)
{
    return THorarioPonto(Rtl::TimeOf(Rtl::StrToTime(pTexto.trimmed()))).HoraDoDia();
}

THorarioPonto THorarioPonto::DeMinutos(int pMinutos)
{
    THorarioPonto horario;
    horario.FMilissegundos = qint64(pMinutos) * 60'000;
    return horario;
}

THorarioPonto THorarioPonto::HoraDoDia() const
{
    THorarioPonto horario;
    horario.FMilissegundos = FMilissegundos % kMilissegundosDia;
    return horario;
}

THorarioPonto THorarioPonto::NoDiaSeguinte() const
{
    THorarioPonto horario = HoraDoDia();
    horario.FMilissegundos += kMilissegundosDia;
    return horario;
}

THorarioPonto THorarioPonto::MaisUmDia() const
{
    THorarioPonto horario = *this;
    horario.FMilissegundos += kMilissegundosDia;
    return horario;
}

QString THorarioPonto::Texto() const
{
    const qint64 minutos = HoraDoDia().FMilissegundos / 60'000;
    return QString::asprintf("%02lld:%02lld", minutos / 60, minutos % 60);
}

THorarioPonto DuracaoPar(THorarioPonto pEntrada, THorarioPonto pSaida)
{
    if (!pEntrada.Usado() || !pSaida.Usado())
        return {};
    return THorarioPonto::DeMinutos(int((pSaida.Milissegundos() - pEntrada.Milissegundos()) / 60'000));
}

QString TextoDuracao(THorarioPonto pDuracao)
{
    const qint64 minutos = pDuracao.Milissegundos() / 60'000;
    const qint64 absoluto = minutos < 0 ? -minutos : minutos;
    return QString::asprintf("%s%02lld:%02lld", minutos < 0 ? "-" : "", absoluto / 60, absoluto % 60);
}
