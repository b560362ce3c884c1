#include "ui_vcl/scheduler/TSchedulerRecorrencia.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Enough for a daily series of three centuries; the bound only keeps a bad rule from looping.
constexpr int kMaxCiclos = 110000;

constexpr std::array<std::pair<TSchedulerFrequencia, const char *>, 4> kFrequencias { {
    { TSchedulerFrequencia::sfDiaria, "DAILY" },
    { TSchedulerFrequencia::sfSemanal, "WEEKLY" },
    { TSchedulerFrequencia::sfMensal, "MONTHLY" },
    { TSchedulerFrequencia::sfAnual, "YEARLY" },
} };

// Qt's day numbers 1..7 (Monday first).
constexpr std::array<const char *, 7> kDias { "MO", "TU", "WE", "TH", "FR", "SA", "SU" };

// The days of a week from its Sunday on, without repeats.
QList<int> DiasDaSemana(QList<int> pDias, const QDate &pInicio)
{
    if (pDias.isEmpty())
        pDias << pInicio.dayOfWeek();
    std::sort(pDias.begin(), pDias.end(), [](int pA, int pB) { return pA % 7 < pB % 7; });
    pDias.erase(std::unique(pDias.begin(), pDias.end()), pDias.end());
    return pDias;
}

} // namespace

QByteArray TSchedulerRecorrencia::Texto() const
{
    if (!Ativa())
        return {};
    QStringList partes;
    for (const auto &[frequencia, nome] : kFrequencias)
        if (frequencia == Frequencia)
            partes << u"FREQ="_s + QString::fromLatin1(nome);
    partes << u"INTERVAL="_s + QString::number(std::max(1, Intervalo));
    if (Frequencia == TSchedulerFrequencia::sfSemanal && !DiasSemana.isEmpty()) {
        QStringList dias;
        for (int dia : DiasDaSemana(DiasSemana, {}))
            dias << QString::fromLatin1(kDias[std::size_t(dia - 1)]);
        partes << u"BYDAY="_s + dias.join(u',');
    }
    if (Quantidade > 0)
        partes << u"COUNT="_s + QString::number(Quantidade);
    if (Ate.isValid())
        partes << u"UNTIL="_s + Ate.toString(u"yyyyMMdd"_s);
    return partes.join(u';').toLatin1();
}

std::optional<TSchedulerRecorrencia> TSchedulerRecorrencia::Ler(const QByteArray &pTexto)
{
    QString texto = QString::fromLatin1(pTexto).trimmed();
    if (texto.startsWith(u"RRULE:"_s, Qt::CaseInsensitive))
        texto.remove(0, 6);
    if (texto.isEmpty())
        return std::nullopt;
    TSchedulerRecorrencia regra;
    for (const QString &parte : texto.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual <= 0)
            return std::nullopt;
        const QString chave = parte.left(igual).trimmed().toUpper();
        const QString valor = parte.mid(igual + 1).trimmed().toUpper();
        bool numero = true;
        if (chave == u"FREQ"_s) {
            for (const auto &[frequencia, nome] : kFrequencias)
                if (valor == QLatin1String(nome))
                    regra.Frequencia = frequencia;
        } else if (chave == u"INTERVAL"_s)
            regra.Intervalo = valor.toInt(&numero);
        else if (chave == u"COUNT"_s)
            regra.Quantidade = valor.toInt(&numero);
        else if (chave == u"UNTIL"_s) {
            regra.Ate = QDate::fromString(valor.left(8), u"yyyyMMdd"_s);
            numero = regra.Ate.isValid();
        } else if (chave == u"BYDAY"_s) {
            for (const QString &dia : valor.split(u',', Qt::SkipEmptyParts)) {
                const auto achado = std::find_if(kDias.begin(), kDias.end(),
                    [&dia](const char *pNome) { return dia == QLatin1String(pNome); });
                if (achado == kDias.end())
                    return std::nullopt;
                regra.DiasSemana << int(achado - kDias.begin()) + 1;
            }
        } else if (chave != u"WKST"_s)
            return std::nullopt; // a rule part this scheduler cannot keep
        if (!numero || regra.Intervalo < 1 || regra.Quantidade < 0)
            return std::nullopt;
    }
    if (!regra.Ativa())
        return std::nullopt;
    return regra;
}

QList<TSchedulerRecorrencia::TOcorrencia> TSchedulerRecorrencia::OcorrenciasEntre(
    const QDateTime &pInicio, qint64 pDuracaoSeg, const QDateTime &pDe, const QDateTime &pAte) const
{
    QList<TOcorrencia> achadas;
    if (!Ativa() || !pInicio.isValid())
        return achadas;
    const int passo = std::max(1, Intervalo);
    const QDate primeiro = pInicio.date();
    const QList<int> dias = DiasDaSemana(DiasSemana, primeiro);
    int indice = 0;
    // False once the series or the window has ended.
    auto considerar = [&](const QDate &pDia) {
        const QDateTime inicio(pDia, pInicio.time());
        if (inicio < pInicio)
            return true;
        if ((Ate.isValid() && pDia > Ate) || (Quantidade > 0 && indice >= Quantidade) || inicio >= pAte)
            return false;
        if (inicio.addSecs(std::max<qint64>(pDuracaoSeg, 1)) > pDe)
            achadas.append({ indice, inicio });
        ++indice;
        return true;
    };
    for (int ciclo = 0; ciclo < kMaxCiclos; ++ciclo) {
        switch (Frequencia) {
        case TSchedulerFrequencia::sfNenhuma:
            return achadas;
        case TSchedulerFrequencia::sfDiaria:
            if (!considerar(primeiro.addDays(qint64(ciclo) * passo)))
                return achadas;
            break;
        case TSchedulerFrequencia::sfSemanal: {
            const QDate domingo = primeiro.addDays(-(primeiro.dayOfWeek() % 7) + qint64(ciclo) * passo * 7);
            for (int dia : dias)
                if (!considerar(domingo.addDays(dia % 7)))
                    return achadas;
            break;
        }
        case TSchedulerFrequencia::sfMensal: {
            // A month without the start's day (the 31st in April) has no occurrence.
            const QDate mes = QDate(primeiro.year(), primeiro.month(), 1).addMonths(ciclo * passo);
            if (mes > pAte.date())
                return achadas;
            if (primeiro.day() <= mes.daysInMonth()
                && !considerar(QDate(mes.year(), mes.month(), primeiro.day())))
                return achadas;
            break;
        }
        case TSchedulerFrequencia::sfAnual: {
            const QDate dia(primeiro.year() + ciclo * passo, primeiro.month(), primeiro.day());
            if (primeiro.year() + ciclo * passo > pAte.date().year())
                return achadas;
            if (dia.isValid() && !considerar(dia))
                return achadas;
            break;
        }
        }
    }
    return achadas;
}
