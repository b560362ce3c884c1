#include "ui_vcl/scheduler/TScheduler.h"

#include "access/TPN_Mensagem.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TScheduler::TScheduler(QWidget *pDono)
    : QWidget(pDono)
    , FArmazenamento(new TSchedulerArmazenamento(this))
    , FNavegador(new QCalendarWidget(this))
{
    setObjectName(u"Scheduler"_s);
    FNavegador->setObjectName(u"SchedulerNavegador"_s);
    FNavegador->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FNavegador->setFirstDayOfWeek(Qt::Sunday);
    FNavegador->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FVisao = new TSchedulerVisao(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FNavegador, 0, Qt::AlignTop);
    layout->addWidget(FVisao, 1);
    connect(FNavegador, &QCalendarWidget::clicked, this, &TScheduler::IrPara);
    connect(FArmazenamento, &TSchedulerArmazenamento::Alterado, FVisao, &TSchedulerVisao::Invalidar);
    IrPara(QDate::currentDate());
}

void TScheduler::SetVisaoTipo(TSchedulerVisaoTipo pTipo)
{
    if (FTipo == pTipo)
        return;
    FTipo = pTipo;
    IrPara(FData);
}

void TScheduler::SelecionarDias(const QList<QDate> &pDias)
{
    QList<QDate> dias = pDias;
    std::sort(dias.begin(), dias.end());
    dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
    if (dias.isEmpty())
        return;
    FTipo = TSchedulerVisaoTipo::svDia;
    FDias = dias;
    FData = dias.first();
    Atualizar();
}

void TScheduler::SelecionarPeriodo(const QDate &pDe, const QDate &pAte)
{
    if (!pDe.isValid() || pAte < pDe)
        return;
    FDias.clear();
    for (QDate dia = pDe; dia <= pAte; dia = dia.addDays(1))
        FDias << dia;
    // A period that holds today (a year around it) keeps today in the navigator, so that it
    // shows the month the list shows, not the period's first one.
    const QDate hoje = QDate::currentDate();
    FData = hoje >= pDe && hoje <= pAte ? hoje : pDe;
    Atualizar();
}

void TScheduler::IrPara(const QDate &pDia)
{
    FData = pDia.isValid() ? pDia : QDate::currentDate();
    FDias.clear();
    switch (FTipo) {
    case TSchedulerVisaoTipo::svDia:
        FDias << FData;
        break;
    case TSchedulerVisaoTipo::svSemana:
    case TSchedulerVisaoTipo::svAgenda: {
        const QDate domingo = FData.addDays(-(FData.dayOfWeek() % 7));
        for (int i = 0; i < 7; ++i)
            FDias << domingo.addDays(i);
        break;
    }
    case TSchedulerVisaoTipo::svMes: {
        const QDate inicio = TSchedulerDisposicao::PrimeiroDiaMes(FData);
        for (int i = 0; i < 42; ++i)
            FDias << inicio.addDays(i);
        break;
    }
    }
    Atualizar();
}

void TScheduler::Atualizar()
{
    FNavegador->setSelectedDate(FData);
    FVisao->Invalidar();
    Q_EMIT PeriodoAlterado(PrimeiroDia(), UltimoDia());
}

QDate TScheduler::PrimeiroDia() const
{
    return FDias.isEmpty() ? FData : FDias.first();
}

QDate TScheduler::UltimoDia() const
{
    return FDias.isEmpty() ? FData : FDias.last();
}

void TScheduler::SetAgruparPorRecurso(bool pAgrupar)
{
    FAgrupar = pAgrupar;
    FVisao->Invalidar();
}

std::vector<TSchedulerRecurso> TScheduler::RecursosVisiveis() const
{
    return FAgrupar ? FArmazenamento->Recursos() : std::vector<TSchedulerRecurso>();
}

bool TScheduler::Alvo(const TSchedulerEvento &pEvento, bool pExcluir, TSchedulerEvento &pAlvo)
{
    pAlvo = pEvento;
    if (!pEvento.Ocorrencia())
        return true;
    const TSchedulerEvento *serie = FArmazenamento->Serie(pEvento.ID);
    TEscolhaOcorrencia escolha = TEscolhaOcorrencia::Serie;
    if (FArmazenamento->GuardaExcecoes())
        escolha = EscolherOcorrencia(window(), pEvento, pExcluir);
    switch (escolha) {
    case TEscolhaOcorrencia::Cancelada:
        return false;
    case TEscolhaOcorrencia::Ocorrencia:
        pAlvo = pEvento.ExcecaoDaOcorrencia(pExcluir ? kSchedulerTipoExcluida : kSchedulerTipoAlterada);
        return true;
    case TEscolhaOcorrencia::Serie:
        if (serie)
            pAlvo = *serie;
        return true;
    }
    return true;
}

TScheduler::TEscolhaOcorrencia TScheduler::EscolherOcorrencia(
    QWidget *pDono, const TSchedulerEvento &pOcorrencia, bool pExcluir)
{
    const auto T = [](const QString &pTexto) { return TSchedulerConfiguracao::Texto(pTexto); };
    TPNForm dialogo(pDono);
    dialogo.setObjectName(u"SchedulerOcorrencia"_s);
    dialogo.SetCaption(pExcluir ? T(u"Confirm Delete"_s) : T(u"Open Recurring Item"_s));
    dialogo.SetBorderStyle(TFormBorderStyle::bsDialog);
    // Over the window it asks about, as the editor that follows it, also without a window manager.
    dialogo.SetPosition(TPosition::poOwnerFormCenter);
    auto *pergunta = new QLabel(&dialogo);
    pergunta->setObjectName(u"lbPergunta"_s);
    pergunta->setWordWrap(true);
    pergunta->setText((pExcluir
            ? T(u"\"%1\" is a recurring event. Do you want to delete only this occurrence or the series?"_s)
            : T(u"\"%1\" is a recurring event. Do you want to open only this occurrence or the series?"_s))
                          .arg(pOcorrencia.Caption));
    auto *ocorrencia = new QRadioButton(
        pExcluir ? T(u"Delete this occurrence"_s) : T(u"Open this occurrence"_s), &dialogo);
    ocorrencia->setObjectName(u"rbOcorrencia"_s);
    ocorrencia->setChecked(true);
    auto *serie = new QRadioButton(pExcluir ? T(u"Delete the series"_s) : T(u"Open the series"_s), &dialogo);
    serie->setObjectName(u"rbSerie"_s);
    auto *ok = new TPNButton(&dialogo);
    ok->setObjectName(u"btnOk"_s);
    ok->setText(T(u"&OK"_s));
    ok->setDefault(true);
    auto *cancelar = new TPNButton(&dialogo);
    cancelar->setObjectName(u"btnCancel"_s);
    cancelar->setText(T(u"&Cancel"_s));
    connect(ok, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrOk); });
    connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrCancel); });
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addWidget(pergunta);
    layout->addWidget(ocorrencia);
    layout->addWidget(serie);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    layout->addLayout(botoes);
    if (dialogo.ShowModal() != mrOk)
        return TEscolhaOcorrencia::Cancelada;
    return ocorrencia->isChecked() ? TEscolhaOcorrencia::Ocorrencia : TEscolhaOcorrencia::Serie;
}

bool TScheduler::EditarEvento(const TSchedulerEvento &pEvento)
{
    TSchedulerEvento evento;
    if (!Alvo(pEvento, false, evento))
        return false;
    if (OnAntesEditar)
        OnAntesEditar(evento);
    std::unique_ptr<TSchedulerEditorEvento> editor
        = FFabricaEditor ? FFabricaEditor(window()) : TSchedulerConfiguracao::CriarEditor(window());
    editor->SetRecursos(FArmazenamento->Recursos());
    const TModalResult resultado = editor->Executar(
        evento, false, [this](TSchedulerEvento &pEditado) { FArmazenamento->Gravar(pEditado); });
    editor.reset();
    if (resultado == kSchedulerResultadoExcluir)
        return ExcluirEvento(evento, true);
    return resultado == mrOk;
}

bool TScheduler::NovoEvento(const QDateTime &pInicio, const QDateTime &pFim, const Variant &pRecurso,
    bool pDiaInteiro, const TSchedulerRecorrencia &pRecorrencia)
{
    TSchedulerEvento evento = FArmazenamento->NovoEvento(pInicio, pFim, pRecurso);
    evento.SetDiaInteiro(pDiaInteiro);
    if (pRecorrencia.Ativa())
        evento.SetRecorrencia(pRecorrencia);
    return EditarEvento(evento);
}

bool TScheduler::IrParaData()
{
    TPNForm dialogo(window());
    dialogo.setObjectName(u"SchedulerIrParaData"_s);
    dialogo.SetCaption(TSchedulerConfiguracao::Texto(u"Go &to Date..."_s));
    dialogo.SetBorderStyle(TFormBorderStyle::bsDialog);
    auto *data = new TPNDateEdit(&dialogo);
    data->setObjectName(u"deData"_s);
    data->setDisplayFormat(u"dd/MM/yyyy"_s);
    data->setCalendarPopup(true);
    data->setDate(FData);
    auto *ok = new TPNButton(&dialogo);
    ok->setObjectName(u"btnOk"_s);
    ok->setText(TSchedulerConfiguracao::Texto(u"&OK"_s));
    ok->setDefault(true);
    auto *cancelar = new TPNButton(&dialogo);
    cancelar->setObjectName(u"btnCancel"_s);
    cancelar->setText(TSchedulerConfiguracao::Texto(u"&Cancel"_s));
    connect(ok, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrOk); });
    connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.SetModalResult(mrCancel); });
    auto *layout = new QHBoxLayout(&dialogo);
    layout->addWidget(data, 1);
    layout->addWidget(ok);
    layout->addWidget(cancelar);
    if (dialogo.ShowModal() != mrOk)
        return false;
    IrPara(data->date());
    return true;
}

bool TScheduler::ExcluirEvento(const TSchedulerEvento &pEvento, bool pConfirmado)
{
    TSchedulerEvento alvo;
    if (!Alvo(pEvento, true, alvo))
        return false;
    // Choosing between the occurrence and the series, where it was asked, is the confirmation.
    pConfirmado = pConfirmado || (pEvento.Ocorrencia() && FArmazenamento->GuardaExcecoes());
    if (OnAntesExcluir) {
        if (!OnAntesExcluir(alvo))
            return false;
    } else if (!pConfirmado
        && !TPN_Mensagem::Confirmacao(TSchedulerConfiguracao::Texto(u"&Delete"_s) + u"?"_s, false))
        return false;
    if (alvo.Excecao())
        FArmazenamento->ExcluirOcorrencia(alvo);
    else
        FArmazenamento->Excluir(alvo);
    return true;
}

TSchedulerAparencia TScheduler::Aparencia(const TSchedulerEvento &pEvento) const
{
    TSchedulerAparencia aparencia { false, TSchedulerConfiguracao::PincelEstado(pEvento.Estado) };
    if (OnDesenharEvento)
        OnDesenharEvento(pEvento, aparencia);
    return aparencia;
}
