#include "ui_vcl/scheduler/TSchedulerDisposicao.h"

#include "ui_vcl/scheduler/TSchedulerArmazenamento.h"

#include <algorithm>

namespace TSchedulerDisposicao {

namespace {

std::vector<TSchedulerColuna> Colunas(
    const QList<QDate> &pDias, const std::vector<TSchedulerRecurso> &pRecursos, double pLargura)
{
    std::vector<TSchedulerRecurso> recursos = pRecursos;
    if (recursos.empty())
        recursos.push_back({ Variant::Null(), QString() });
    std::vector<TSchedulerColuna> colunas;
    const double largura = pDias.isEmpty() ? 0 : pLargura / double(pDias.size() * qsizetype(recursos.size()));
    for (const QDate &dia : pDias)
        for (const TSchedulerRecurso &recurso : recursos)
            colunas.push_back(
                { dia, recurso.ID, recurso.Nome, QRectF(double(colunas.size()) * largura, 0, largura, 0) });
    return colunas;
}

double Minutos(const QDateTime &pMomento, const QDate &pDia)
{
    if (pMomento.date() < pDia)
        return 0;
    if (pMomento.date() > pDia)
        return 24 * 60;
    return pMomento.time().msecsSinceStartOfDay() / 60000.0;
}

// Side by side: each event takes the first lane free at its start; a group ends where no
// event of it runs any more, and all its events share the group's count of lanes.
void DisporColuna(std::vector<const TSchedulerEvento *> &pEventos, int pColuna, const TSchedulerColuna &pArea,
    double pAlturaHora, std::vector<TSchedulerCaixa> &pCaixas)
{
    std::stable_sort(
        pEventos.begin(), pEventos.end(), [](const TSchedulerEvento *pA, const TSchedulerEvento *pB) {
            return pA->Inicio != pB->Inicio ? pA->Inicio < pB->Inicio : pA->Fim > pB->Fim;
        });
    constexpr double kMinimo = 15; // minutes: a short event stays readable
    std::size_t inicioGrupo = pCaixas.size();
    std::vector<double> fimFaixas;
    double fimGrupo = -1;
    auto fecharGrupo = [&] {
        const double faixas = double(std::max<std::size_t>(fimFaixas.size(), 1));
        for (std::size_t i = inicioGrupo; i < pCaixas.size(); ++i) {
            QRectF &area = pCaixas[i].Area;
            const double largura = pArea.Area.width() / faixas;
            area.setLeft(pArea.Area.left() + area.left() * largura);
            area.setWidth(largura);
        }
        inicioGrupo = pCaixas.size();
        fimFaixas.clear();
    };
    for (const TSchedulerEvento *evento : pEventos) {
        const double de = Minutos(evento->Inicio, pArea.Dia);
        const double ate = std::max(Minutos(evento->Fim, pArea.Dia), de + kMinimo);
        if (de >= fimGrupo)
            fecharGrupo();
        auto livre
            = std::find_if(fimFaixas.begin(), fimFaixas.end(), [de](double pFim) { return pFim <= de; });
        const std::size_t faixa = std::size_t(livre - fimFaixas.begin());
        if (livre == fimFaixas.end())
            fimFaixas.push_back(ate);
        else
            *livre = ate;
        fimGrupo = std::max(fimGrupo, ate);
        // The lane is kept in the left edge until the group's width is known.
        pCaixas.push_back({ evento, pColuna,
            QRectF(double(faixa), de / 60 * pAlturaHora, 1, (ate - de) / 60 * pAlturaHora) });
    }
    fecharGrupo();
}

} // namespace

TSchedulerDisposicaoDia DisporDia(const TSchedulerArmazenamento &pArmazenamento, const QList<QDate> &pDias,
    const std::vector<TSchedulerRecurso> &pRecursos, double pLargura, double pAlturaHora)
{
    TSchedulerDisposicaoDia disposicao;
    disposicao.Colunas = Colunas(pDias, pRecursos, pLargura);
    if (pDias.isEmpty())
        return disposicao;
    const auto [primeiro, ultimo] = std::minmax_element(pDias.begin(), pDias.end());
    const std::vector<const TSchedulerEvento *> periodo
        = pArmazenamento.EventosEntre(InicioDoDia(*primeiro), InicioDoDia(ultimo->addDays(1)));
    int linhasDiaInteiro = 0;
    for (int coluna = 0; coluna < int(disposicao.Colunas.size()); ++coluna) {
        TSchedulerColuna &area = disposicao.Colunas[std::size_t(coluna)];
        area.Area.setHeight(24 * pAlturaHora);
        const QDateTime de = InicioDoDia(area.Dia);
        const QDateTime ate = InicioDoDia(area.Dia.addDays(1));
        std::vector<const TSchedulerEvento *> doDia;
        int linha = 0;
        for (const TSchedulerEvento *evento : periodo) {
            if (!evento->DoRecurso(area.RecursoID) || !evento->Sobrepoe(de, ate))
                continue;
            if (evento->DiaInteiro())
                disposicao.CaixasDiaInteiro.push_back({ evento, coluna,
                    QRectF(area.Area.left(), linha++ * kAlturaLinhaDiaInteiro, area.Area.width(),
                        kAlturaLinhaDiaInteiro) });
            else
                doDia.push_back(evento);
        }
        linhasDiaInteiro = std::max(linhasDiaInteiro, linha);
        DisporColuna(doDia, coluna, area, pAlturaHora, disposicao.Caixas);
    }
    disposicao.AlturaDiaInteiro = std::max(linhasDiaInteiro, 1) * kAlturaLinhaDiaInteiro;
    return disposicao;
}

QDate PrimeiroDiaMes(const QDate &pMes)
{
    const QDate primeiro(pMes.year(), pMes.month(), 1);
    return primeiro.addDays(-(primeiro.dayOfWeek() % 7)); // Qt: Monday 1 .. Sunday 7
}

std::vector<TSchedulerCelulaMes> DisporMes(
    const TSchedulerArmazenamento &pArmazenamento, const QDate &pMes, const QSizeF &pTamanho)
{
    constexpr int kSemanas = 6;
    const QDate inicio = PrimeiroDiaMes(pMes);
    const double largura = pTamanho.width() / 7;
    const double altura = pTamanho.height() / kSemanas;
    const int cabem = std::max(0, int((altura - kAlturaTituloMes) / kAlturaLinhaMes));
    const std::vector<const TSchedulerEvento *> periodo
        = pArmazenamento.EventosEntre(InicioDoDia(inicio), InicioDoDia(inicio.addDays(7 * kSemanas)));
    std::vector<TSchedulerCelulaMes> celulas;
    for (int i = 0; i < 7 * kSemanas; ++i) {
        TSchedulerCelulaMes celula;
        celula.Dia = inicio.addDays(i);
        celula.Area = QRectF((i % 7) * largura, (i / 7) * altura, largura, altura);
        const QDateTime de = InicioDoDia(celula.Dia);
        const QDateTime ate = InicioDoDia(celula.Dia.addDays(1));
        for (const TSchedulerEvento *evento : periodo)
            if (evento->Sobrepoe(de, ate)) {
                if (int(celula.Eventos.size()) < cabem)
                    celula.Eventos.push_back(evento);
                else
                    ++celula.Ocultos;
            }
        // The last line tells how many more there are.
        if (celula.Ocultos > 0 && !celula.Eventos.empty()) {
            celula.Eventos.pop_back();
            ++celula.Ocultos;
        }
        celulas.push_back(std::move(celula));
    }
    return celulas;
}

std::vector<TSchedulerLinhaAgenda> DisporAgenda(
    const TSchedulerArmazenamento &pArmazenamento, const QDate &pDe, const QDate &pAte)
{
    std::vector<TSchedulerLinhaAgenda> linhas;
    double y = 0;
    for (QDate dia = pDe; dia <= pAte; dia = dia.addDays(1)) {
        const std::vector<const TSchedulerEvento *> doDia
            = pArmazenamento.EventosEntre(InicioDoDia(dia), InicioDoDia(dia.addDays(1)));
        if (doDia.empty())
            continue;
        linhas.push_back({ dia, nullptr, y });
        y += kAlturaLinhaAgenda;
        for (const TSchedulerEvento *evento : doDia) {
            linhas.push_back({ dia, evento, y });
            y += kAlturaLinhaAgenda;
        }
    }
    return linhas;
}

} // namespace TSchedulerDisposicao
