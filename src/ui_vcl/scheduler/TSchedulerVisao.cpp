#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QColor kCorSemRotulo(0xDD, 0xE8, 0xF7);
const QColor kCorLinha(0xD0, 0xD7, 0xE2);
const QColor kCorCabecalho(0xF2, 0xF4, 0xF7);
constexpr double kLarguraEstado = 6;
constexpr double kAlturaRecurso = 20;

QLocale Local()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QString T(const char *pTexto)
{
    return TSchedulerConfiguracao::Texto(QString::fromUtf8(pTexto));
}

QColor CorDoEvento(const TSchedulerEvento &pEvento)
{
    if (pEvento.CorRotulo.IsNullOrEmpty() || pEvento.CorRotulo.AsInteger() == 0)
        return kCorSemRotulo;
    return ColorToQColor(pEvento.CorRotulo.AsInteger());
}

} // namespace

void PintarEventoScheduler(QPainter &pPintor, const QRectF &pArea, const TSchedulerEvento &pEvento,
    bool pComHora, const TSchedulerAparencia &pAparencia)
{
    const QRectF area = pArea.adjusted(1, 1, -1, -1);
    const QColor cor = CorDoEvento(pEvento);
    if (!pAparencia.Transparente)
        pPintor.fillRect(area, cor);
    const QRectF estado(area.left(), area.top(), std::min(kLarguraEstado, area.width()), area.height());
    pPintor.fillRect(estado, Qt::white);
    pPintor.fillRect(estado, pAparencia.PincelEstado);
    pPintor.setPen(cor.darker(160));
    pPintor.drawRect(area);
    const QRectF texto = area.adjusted(kLarguraEstado + 3, 1, -2, -1);
    if (texto.width() < 4)
        return;
    pPintor.setPen(!pAparencia.Transparente && cor.lightness() < 110 ? Qt::white : Qt::black);
    QString linha = pEvento.Caption;
    if (pComHora)
        linha = pEvento.Inicio.time().toString(u"HH:mm"_s) + u' ' + linha;
    if (!pEvento.Local.isEmpty() && texto.height() >= 2 * pPintor.fontMetrics().height())
        linha += u'\n' + pEvento.Local;
    pPintor.drawText(texto, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, linha);
}

TSchedulerVisao::TSchedulerVisao(TScheduler *pScheduler)
    : QAbstractScrollArea(pScheduler)
    , FScheduler(pScheduler)
{
    setObjectName(u"SchedulerVisao"_s);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(kAlturaHora / 2);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void TSchedulerVisao::Invalidar()
{
    FDisposto = false;
    viewport()->update();
}

bool TSchedulerVisao::VisaoDia() const
{
    const TSchedulerVisaoTipo tipo = FScheduler->VisaoTipo();
    return tipo == TSchedulerVisaoTipo::svDia || tipo == TSchedulerVisaoTipo::svSemana;
}

double TSchedulerVisao::LarguraCorpo() const
{
    return std::max(0, viewport()->width() - kLarguraRegua);
}

double TSchedulerVisao::AlturaTopo() const
{
    return kAlturaCabecalho + (FScheduler->AgruparPorRecurso() ? kAlturaRecurso : 0) + FDia.AlturaDiaInteiro;
}

void TSchedulerVisao::Dispor()
{
    const TSchedulerArmazenamento &armazenamento = *FScheduler->Armazenamento();
    FDia = {};
    FMes.clear();
    FAgenda.clear();
    switch (FScheduler->VisaoTipo()) {
    case TSchedulerVisaoTipo::svDia:
    case TSchedulerVisaoTipo::svSemana:
        FDia = TSchedulerDisposicao::DisporDia(armazenamento, FScheduler->DiasSelecionados(),
            FScheduler->RecursosVisiveis(), LarguraCorpo(), kAlturaHora);
        break;
    case TSchedulerVisaoTipo::svMes:
        FMes = TSchedulerDisposicao::DisporMes(armazenamento, FScheduler->DataAtual(),
            QSizeF(viewport()->width(), std::max(0, viewport()->height() - kAlturaCabecalho)));
        break;
    case TSchedulerVisaoTipo::svAgenda:
        FAgenda = TSchedulerDisposicao::DisporAgenda(
            armazenamento, FScheduler->PrimeiroDia(), FScheduler->UltimoDia());
        break;
    }
    FDisposto = true;
    AjustarRolagem();
}

void TSchedulerVisao::AjustarRolagem()
{
    double conteudo = 0;
    double visivel = viewport()->height();
    if (VisaoDia()) {
        conteudo = 24 * kAlturaHora;
        visivel -= AlturaTopo();
    } else if (FScheduler->VisaoTipo() == TSchedulerVisaoTipo::svAgenda && !FAgenda.empty()) {
        conteudo = FAgenda.back().Y + TSchedulerDisposicao::kAlturaLinhaAgenda;
    }
    QScrollBar *barra = verticalScrollBar();
    barra->setRange(0, std::max(0, int(conteudo - visivel)));
    barra->setPageStep(std::max(1, int(visivel)));
}

void TSchedulerVisao::DisporSeNecessario()
{
    if (!FDisposto)
        Dispor();
}

void TSchedulerVisao::RolarPara(const QTime &pHora)
{
    DisporSeNecessario();
    verticalScrollBar()->setValue(int(pHora.msecsSinceStartOfDay() / 3600000.0 * kAlturaHora));
}

void TSchedulerVisao::resizeEvent(QResizeEvent *pEvento)
{
    QAbstractScrollArea::resizeEvent(pEvento);
    Invalidar();
}

void TSchedulerVisao::paintEvent(QPaintEvent *)
{
    DisporSeNecessario();
    QPainter pintor(viewport());
    pintor.setRenderHint(QPainter::TextAntialiasing);
    if (VisaoDia())
        PintarDia(pintor);
    else if (FScheduler->VisaoTipo() == TSchedulerVisaoTipo::svMes)
        PintarMes(pintor);
    else
        PintarAgenda(pintor);
}

QRectF TSchedulerVisao::NoViewport(const TSchedulerCaixa &pCaixa, bool pDiaInteiro) const
{
    const double topo
        = pDiaInteiro ? AlturaTopo() - FDia.AlturaDiaInteiro : AlturaTopo() - verticalScrollBar()->value();
    return pCaixa.Area.translated(kLarguraRegua, topo);
}

void TSchedulerVisao::PintarDia(QPainter &pPintor)
{
    const double topo = AlturaTopo();
    const double deslocamento = topo - verticalScrollBar()->value();
    const double largura = viewport()->width();
    // Hours and half hours under everything; the heading is painted over them last.
    pPintor.save();
    pPintor.setClipRect(QRectF(0, topo, largura, viewport()->height() - topo));
    for (int hora = 0; hora < 24; ++hora) {
        const double y = deslocamento + hora * kAlturaHora;
        pPintor.setPen(kCorLinha);
        pPintor.drawLine(QPointF(kLarguraRegua, y), QPointF(largura, y));
        pPintor.setPen(kCorLinha.lighter(110));
        pPintor.drawLine(
            QPointF(kLarguraRegua, y + kAlturaHora / 2.0), QPointF(largura, y + kAlturaHora / 2.0));
        pPintor.setPen(Qt::darkGray);
        pPintor.drawText(QRectF(0, y, kLarguraRegua - 4, kAlturaHora / 2.0),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1:00").arg(hora, 2, 10, QLatin1Char('0')));
    }
    for (const TSchedulerColuna &coluna : FDia.Colunas) {
        pPintor.setPen(kCorLinha);
        pPintor.drawLine(QPointF(kLarguraRegua + coluna.Area.left(), topo),
            QPointF(kLarguraRegua + coluna.Area.left(), viewport()->height()));
    }
    const QRectF visivel(0, topo, largura, viewport()->height() - topo);
    for (const TSchedulerCaixa &caixa : FDia.Caixas) {
        const QRectF area = NoViewport(caixa, false);
        if (area.intersects(visivel))
            PintarEventoScheduler(pPintor, area, *caixa.Evento, true, FScheduler->Aparencia(*caixa.Evento));
    }
    pPintor.restore();

    pPintor.fillRect(QRectF(0, 0, largura, topo), kCorCabecalho);
    const QLocale local = Local();
    const bool agrupado = FScheduler->AgruparPorRecurso();
    for (std::size_t i = 0; i < FDia.Colunas.size(); ++i) {
        const TSchedulerColuna &coluna = FDia.Colunas[i];
        const double x = kLarguraRegua + coluna.Area.left();
        // A day's heading spans its resource columns.
        const bool primeiraDoDia = i == 0 || FDia.Colunas[i - 1].Dia != coluna.Dia;
        pPintor.setPen(kCorLinha.darker(120));
        if (primeiraDoDia) {
            std::size_t j = i;
            while (j < FDia.Colunas.size() && FDia.Colunas[j].Dia == coluna.Dia)
                ++j;
            const double ate = kLarguraRegua + FDia.Colunas[j - 1].Area.right();
            pPintor.drawRect(QRectF(x, 0, ate - x, kAlturaCabecalho));
            pPintor.setPen(coluna.Dia == QDate::currentDate() ? Qt::darkBlue : Qt::black);
            pPintor.drawText(QRectF(x, 0, ate - x, kAlturaCabecalho), Qt::AlignCenter,
                local.toString(coluna.Dia, u"ddd dd/MM"_s));
        }
        if (agrupado) {
            pPintor.setPen(kCorLinha.darker(120));
            const QRectF area(x, kAlturaCabecalho, coluna.Area.width(), kAlturaRecurso);
            pPintor.drawRect(area);
            pPintor.setPen(Qt::black);
            pPintor.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                pPintor.fontMetrics().elidedText(coluna.Recurso, Qt::ElideRight, int(area.width()) - 4));
        }
    }
    for (const TSchedulerCaixa &caixa : FDia.CaixasDiaInteiro)
        PintarEventoScheduler(
            pPintor, NoViewport(caixa, true), *caixa.Evento, false, FScheduler->Aparencia(*caixa.Evento));
    pPintor.setPen(kCorLinha.darker(140));
    pPintor.drawLine(QPointF(0, topo), QPointF(largura, topo));
}

void TSchedulerVisao::PintarMes(QPainter &pPintor)
{
    const QLocale local = Local();
    const double largura = viewport()->width() / 7.0;
    pPintor.fillRect(QRectF(0, 0, viewport()->width(), kAlturaCabecalho), kCorCabecalho);
    for (int dia = 0; dia < 7 && dia < int(FMes.size()); ++dia)
        pPintor.drawText(QRectF(dia * largura, 0, largura, kAlturaCabecalho), Qt::AlignCenter,
            local.dayName(FMes[std::size_t(dia)].Dia.dayOfWeek(), QLocale::ShortFormat));
    const int mes = FScheduler->DataAtual().month();
    for (const TSchedulerCelulaMes &celula : FMes) {
        const QRectF area = celula.Area.translated(0, kAlturaCabecalho);
        if (celula.Dia.month() != mes)
            pPintor.fillRect(area, kCorCabecalho);
        pPintor.setPen(kCorLinha);
        pPintor.drawRect(area);
        pPintor.setPen(celula.Dia == QDate::currentDate() ? Qt::darkBlue : Qt::black);
        pPintor.drawText(
            area.adjusted(2, 1, -3, 0), Qt::AlignRight | Qt::AlignTop, QString::number(celula.Dia.day()));
        double y = area.top() + TSchedulerDisposicao::kAlturaTituloMes;
        for (const TSchedulerEvento *evento : celula.Eventos) {
            PintarEventoScheduler(pPintor,
                QRectF(area.left() + 1, y, area.width() - 2, TSchedulerDisposicao::kAlturaLinhaMes), *evento,
                !evento->DiaInteiro(), FScheduler->Aparencia(*evento));
            y += TSchedulerDisposicao::kAlturaLinhaMes;
        }
        if (celula.Ocultos > 0) {
            pPintor.setPen(Qt::darkGray);
            pPintor.drawText(
                QRectF(area.left() + 4, y, area.width() - 8, TSchedulerDisposicao::kAlturaLinhaMes),
                Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+%1").arg(celula.Ocultos));
        }
    }
}

void TSchedulerVisao::PintarAgenda(QPainter &pPintor)
{
    const QLocale local = Local();
    const double deslocamento = -verticalScrollBar()->value();
    const double largura = viewport()->width();
    constexpr double altura = TSchedulerDisposicao::kAlturaLinhaAgenda;
    std::vector<TSchedulerRecurso> recursos = FScheduler->Armazenamento()->Recursos();
    auto nomeDoRecurso = [&recursos](const Variant &pID) {
        for (const TSchedulerRecurso &recurso : recursos)
            if (!pID.IsNullOrEmpty() && recurso.ID.AsString() == pID.AsString())
                return recurso.Nome;
        return QString();
    };
    for (const TSchedulerLinhaAgenda &linha : FAgenda) {
        const QRectF area(0, linha.Y + deslocamento, largura, altura);
        if (area.bottom() < 0 || area.top() > viewport()->height())
            continue;
        if (!linha.Evento) {
            pPintor.fillRect(area, kCorCabecalho);
            pPintor.setPen(Qt::black);
            pPintor.drawText(area.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                local.toString(linha.Dia, QLocale::LongFormat));
            continue;
        }
        const TSchedulerEvento &evento = *linha.Evento;
        const QString horario = evento.DiaInteiro()
            ? QString()
            : evento.Inicio.time().toString(u"HH:mm"_s) + u" - "_s + evento.Fim.time().toString(u"HH:mm"_s);
        pPintor.setPen(Qt::black);
        pPintor.drawText(QRectF(8, area.top(), 100, altura), Qt::AlignLeft | Qt::AlignVCenter, horario);
        PintarEventoScheduler(pPintor, QRectF(110, area.top(), std::max(0.0, largura * 0.6 - 110), altura),
            evento, false, FScheduler->Aparencia(evento));
        pPintor.setPen(Qt::darkGray);
        pPintor.drawText(QRectF(largura * 0.6 + 6, area.top(), largura * 0.4 - 12, altura),
            Qt::AlignLeft | Qt::AlignVCenter,
            QStringList { evento.Local, nomeDoRecurso(evento.RecursoID) }.join(u"  "_s).trimmed());
        pPintor.setPen(kCorLinha);
        pPintor.drawLine(area.bottomLeft(), area.bottomRight());
    }
}

std::vector<std::pair<QRectF, const TSchedulerEvento *>> TSchedulerVisao::AreasVisiveis() const
{
    std::vector<std::pair<QRectF, const TSchedulerEvento *>> areas;
    if (VisaoDia()) {
        // The all-day strip lies over the hours.
        for (const TSchedulerCaixa &caixa : FDia.CaixasDiaInteiro)
            areas.emplace_back(NoViewport(caixa, true), caixa.Evento);
        for (const TSchedulerCaixa &caixa : FDia.Caixas) {
            const QRectF area = NoViewport(caixa, false);
            if (area.bottom() > AlturaTopo())
                areas.emplace_back(
                    area.adjusted(0, std::max(0.0, AlturaTopo() - area.top()), 0, 0), caixa.Evento);
        }
    } else if (FScheduler->VisaoTipo() == TSchedulerVisaoTipo::svMes) {
        for (const TSchedulerCelulaMes &celula : FMes) {
            double y = celula.Area.top() + kAlturaCabecalho + TSchedulerDisposicao::kAlturaTituloMes;
            for (const TSchedulerEvento *evento : celula.Eventos) {
                areas.emplace_back(
                    QRectF(celula.Area.left(), y, celula.Area.width(), TSchedulerDisposicao::kAlturaLinhaMes),
                    evento);
                y += TSchedulerDisposicao::kAlturaLinhaMes;
            }
        }
    } else {
        for (const TSchedulerLinhaAgenda &linha : FAgenda)
            if (linha.Evento)
                areas.emplace_back(QRectF(0, linha.Y - verticalScrollBar()->value(), viewport()->width(),
                                       TSchedulerDisposicao::kAlturaLinhaAgenda),
                    linha.Evento);
    }
    return areas;
}

QRect TSchedulerVisao::AreaDoEvento(const Variant &pID)
{
    DisporSeNecessario();
    for (const auto &[area, evento] : AreasVisiveis())
        if (evento->ID.AsString() == pID.AsString() && area.intersects(QRectF(viewport()->rect())))
            return area.toAlignedRect().intersected(viewport()->rect());
    return {};
}

const TSchedulerEvento *TSchedulerVisao::EventoEm(const QPoint &pPonto)
{
    DisporSeNecessario();
    for (const auto &[area, evento] : AreasVisiveis())
        if (area.contains(pPonto))
            return evento;
    return nullptr;
}

bool TSchedulerVisao::HorarioEm(
    const QPoint &pPonto, QDateTime &pInicio, Variant &pRecurso, bool &pDiaInteiro)
{
    DisporSeNecessario();
    if (FScheduler->VisaoTipo() == TSchedulerVisaoTipo::svMes) {
        for (const TSchedulerCelulaMes &celula : FMes)
            if (celula.Area.translated(0, kAlturaCabecalho).contains(pPonto)) {
                pInicio = InicioDoDia(celula.Dia);
                pRecurso = Variant::Null();
                pDiaInteiro = true;
                return true;
            }
        return false;
    }
    if (!VisaoDia() || pPonto.x() < kLarguraRegua)
        return false;
    const double topoDiaInteiro = AlturaTopo() - FDia.AlturaDiaInteiro;
    if (pPonto.y() < topoDiaInteiro)
        return false;
    for (const TSchedulerColuna &coluna : FDia.Colunas) {
        const double x = pPonto.x() - kLarguraRegua;
        if (x < coluna.Area.left() || x >= coluna.Area.right())
            continue;
        pRecurso = coluna.RecursoID;
        pDiaInteiro = pPonto.y() < AlturaTopo();
        if (pDiaInteiro) {
            pInicio = InicioDoDia(coluna.Dia);
            return true;
        }
        const double y = pPonto.y() - AlturaTopo() + verticalScrollBar()->value();
        const int meiaHora = std::clamp(int(y / (kAlturaHora / 2.0)), 0, 47);
        pInicio = InicioDoDia(coluna.Dia).addSecs(meiaHora * 30 * 60);
        return true;
    }
    return false;
}

void TSchedulerVisao::CriarEm(const QPoint &pPonto, bool pDiaInteiro, bool pRecorrente)
{
    QDateTime inicio;
    Variant recurso;
    bool diaInteiro = false;
    if (!HorarioEm(pPonto, inicio, recurso, diaInteiro)) {
        inicio = QDateTime(FScheduler->DataAtual(), QTime(8, 0));
        recurso = Variant::Null();
    }
    diaInteiro = diaInteiro || pDiaInteiro;
    if (diaInteiro)
        inicio = InicioDoDia(inicio.date());
    TSchedulerRecorrencia semanal;
    if (pRecorrente)
        semanal.Frequencia = TSchedulerFrequencia::sfSemanal;
    FScheduler->NovoEvento(
        inicio, diaInteiro ? inicio.addDays(1) : inicio.addSecs(30 * 60), recurso, diaInteiro, semanal);
}

void TSchedulerVisao::mouseDoubleClickEvent(QMouseEvent *pEvento)
{
    if (pEvento->button() != Qt::LeftButton)
        return;
    const QPoint ponto = pEvento->position().toPoint();
    ExecutarProtegido(this, [this, ponto] {
        if (const TSchedulerEvento *evento = EventoEm(ponto)) {
            FScheduler->EditarEvento(*evento);
            return;
        }
        QDateTime inicio;
        Variant recurso;
        bool diaInteiro = false;
        if (HorarioEm(ponto, inicio, recurso, diaInteiro))
            CriarEm(ponto, false);
    });
}

void TSchedulerVisao::contextMenuEvent(QContextMenuEvent *pEvento)
{
    const QPoint ponto = pEvento->pos(); // viewport coordinates, as for the mouse
    QMenu menu(this);
    menu.setObjectName(u"SchedulerMenu"_s);
    if (const TSchedulerEvento *evento = EventoEm(ponto)) {
        const TSchedulerEvento copia = *evento;
        menu.addAction(T("&Open"), this,
            [this, copia] { ExecutarProtegido(this, [&] { FScheduler->EditarEvento(copia); }); });
        menu.addAction(T("&Delete"), this,
                [this, copia] { ExecutarProtegido(this, [&] { FScheduler->ExcluirEvento(copia); }); })
            ->setObjectName(u"SchedulerExcluir"_s);
    } else {
        menu.addAction(T("&New Event"), this,
            [this, ponto] { ExecutarProtegido(this, [&] { CriarEm(ponto, false); }); });
        menu.addAction(T("New All Day &Event"), this,
            [this, ponto] { ExecutarProtegido(this, [&] { CriarEm(ponto, true); }); });
        menu.addAction(T("New &Recurring Event"), this,
                [this, ponto] { ExecutarProtegido(this, [&] { CriarEm(ponto, false, true); }); })
            ->setObjectName(u"SchedulerNovoRecorrente"_s);
        menu.addSeparator();
        menu.addAction(T("T&oday"), this, [this] { FScheduler->IrPara(QDate::currentDate()); });
        menu.addAction(T("Go &to Date..."), this,
                [this] { ExecutarProtegido(this, [&] { FScheduler->IrParaData(); }); })
            ->setObjectName(u"SchedulerIrParaData"_s);
        QDateTime inicio;
        Variant recurso;
        bool diaInteiro = false;
        if (HorarioEm(ponto, inicio, recurso, diaInteiro)
            && FScheduler->VisaoTipo() != TSchedulerVisaoTipo::svDia) {
            const QDate dia = inicio.date();
            menu.addAction(T("Go to This &Day"), this, [this, dia] {
                FScheduler->SetVisaoTipo(TSchedulerVisaoTipo::svDia);
                FScheduler->IrPara(dia);
            });
        }
    }
    menu.exec(pEvento->globalPos());
}
