#pragma once
// Where each event goes in the scheduler's layouts, apart from any painting, so that a view
// only paints what was placed and finds what lies under the mouse.
//
// Day layout: one column per selected day, split into one column per resource when resources
// are grouped; y is the time of day (pAlturaHora pixels an hour from 0 at midnight). Events that
// overlap share their column side by side, each group of overlapping events as wide as the most
// that run at once. All-day events go to the strip above the hours, one row each. An event of
// no resource is shown in every resource's column.
// Month layout: six weeks from the Sunday on or before the first of the month, the events of
// each day in start order as far as the cell has room, the rest counted.
// Agenda layout: the days of the period that have events, each a heading line and its events.

#include "ui_vcl/scheduler/TSchedulerEvento.h"

#include <QList>
#include <QRectF>

#include <vector>

class TSchedulerArmazenamento;

struct TSchedulerColuna {
    QDate Dia;
    Variant RecursoID; // Null without resource grouping
    QString Recurso;
    QRectF Area; // x and width; y and height cover the day
};

struct TSchedulerCaixa {
    const TSchedulerEvento *Evento;
    int Coluna;
    QRectF Area;
};

struct TSchedulerDisposicaoDia {
    std::vector<TSchedulerColuna> Colunas;
    std::vector<TSchedulerCaixa> Caixas;
    std::vector<TSchedulerCaixa> CaixasDiaInteiro; // y within the all-day strip
    double AlturaDiaInteiro = 0;
};

struct TSchedulerCelulaMes {
    QDate Dia;
    QRectF Area;
    std::vector<const TSchedulerEvento *> Eventos; // those with room
    int Ocultos = 0;
};

struct TSchedulerLinhaAgenda {
    QDate Dia;
    const TSchedulerEvento *Evento; // nullptr: the day's heading
    double Y;
};

namespace TSchedulerDisposicao {

inline constexpr double kAlturaLinhaDiaInteiro = 20;
inline constexpr double kAlturaLinhaMes = 16;
inline constexpr double kAlturaTituloMes = 18;
inline constexpr double kAlturaLinhaAgenda = 22;

TSchedulerDisposicaoDia DisporDia(const TSchedulerArmazenamento &pArmazenamento, const QList<QDate> &pDias,
    const std::vector<TSchedulerRecurso> &pRecursos, double pLargura, double pAlturaHora);

QDate PrimeiroDiaMes(const QDate &pMes);
std::vector<TSchedulerCelulaMes> DisporMes(
    const TSchedulerArmazenamento &pArmazenamento, const QDate &pMes, const QSizeF &pTamanho);

std::vector<TSchedulerLinhaAgenda> DisporAgenda(
    const TSchedulerArmazenamento &pArmazenamento, const QDate &pDe, const QDate &pAte);

} // namespace TSchedulerDisposicao
