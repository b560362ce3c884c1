#include "ui_vcl/scheduler/TSchedulerEditorEvento.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

QString T(const char *pTexto)
{
    return TSchedulerConfiguracao::Texto(QString::fromUtf8(pTexto));
}

template <class TControle> TControle *Controle(QWidget *pDono, const QString &pNome)
{
    auto *controle = new TControle(pDono);
    controle->setObjectName(pNome);
    return controle;
}

QTimeEdit *CriarHora(QWidget *pDono, const QString &pNome)
{
    auto *hora = Controle<QTimeEdit>(pDono, pNome);
    hora->setDisplayFormat(u"HH:mm"_s);
    return hora;
}

QWidget *Lado(QWidget *pDono, QWidget *pA, QWidget *pB)
{
    auto *linha = new QWidget(pDono);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pA, 1);
    if (pB)
        layout->addWidget(pB, 2);
    return linha;
}

// The reminder's choices, in minutes before the start.
constexpr std::array<int, 10> kMinutosLembrete { 0, 5, 10, 15, 30, 60, 120, 240, 1440, 2880 };
constexpr int kMinutosLembretePadrao = 15;

QString TextoMinutos(int pMinutos)
{
    auto plural = [](int pQuantidade, const char *pUm, const char *pVarios) -> QString {
        return QString::number(pQuantidade) + u' ' + T(pQuantidade == 1 ? pUm : pVarios);
    };
    if (pMinutos > 0 && pMinutos % 1440 == 0)
        return plural(pMinutos / 1440, "day", "days");
    if (pMinutos > 0 && pMinutos % 60 == 0)
        return plural(pMinutos / 60, "hour", "hours");
    return plural(pMinutos, "minute", "minutes");
}

// Controls side by side in one row widget of the form.
QWidget *Linha(QWidget *pDono, std::initializer_list<QWidget *> pControles)
{
    auto *linha = new QWidget(pDono);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *controle : pControles)
        layout->addWidget(controle);
    layout->addStretch(1);
    return linha;
}

} // namespace

TSchedulerEditorEvento::TSchedulerEditorEvento(QWidget *pDono)
    : TPNForm(pDono)
{
    SetBorderStyle(TFormBorderStyle::bsDialog);
    teSubject = Controle<TPNEdit>(this, u"teSubject"_s);
    teLocation = Controle<TPNEdit>(this, u"teLocation"_s);
    deStart = Controle<TPNDateEdit>(this, u"deStart"_s);
    teStart = CriarHora(this, u"teStart"_s);
    deEnd = Controle<TPNDateEdit>(this, u"deEnd"_s);
    teEnd = CriarHora(this, u"teEnd"_s);
    cbAllDayEvent = Controle<TPNCheckBox>(this, u"cbAllDayEvent"_s);
    icbShowTimeAs = Controle<TPNComboBox>(this, u"icbShowTimeAs"_s);
    icbLabel = Controle<TPNComboBox>(this, u"icbLabel"_s);
    meMessage = Controle<TPNMemo>(this, u"meMessage"_s);
    btnOk = Controle<TPNButton>(this, u"btnOk"_s);
    btnCancel = Controle<TPNButton>(this, u"btnCancel"_s);
    btnDelete = Controle<TPNButton>(this, u"btnDelete"_s);
    btnOk->setText(T("&OK"));
    btnCancel->setText(T("&Cancel"));
    btnDelete->setText(T("&Delete"));

    FCorpo = new QVBoxLayout(this);
    FGrupo = new QFormLayout;
    FCorpo->addLayout(FGrupo);
    MontarAgendamento();
    FCorpo->addWidget(meMessage, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnDelete);
    botoes->addStretch(1);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancel);
    FCorpo->addLayout(botoes);

    connect(
        btnOk, &QPushButton::clicked, this, [this] { ExecutarProtegido(this, [this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(
        btnDelete, &QPushButton::clicked, this, [this] { ExecutarProtegido(this, [this] { Excluir(); }); });
    connect(cbAllDayEvent, &QCheckBox::toggled, this, [this] {
        if (!FCarregando)
            cbAllDayEventPropertiesChange();
    });
    OnCloseQuery = [this](QObject *, bool &pPodeFechar) { PerguntarAoFechar(pPodeFechar); };
    MarcarAlteracoes();
}

void TSchedulerEditorEvento::MontarAgendamento()
{
    cbResource = Controle<TPNComboBox>(this, u"cbResource"_s);
    cbReminder = Controle<TPNCheckBox>(this, u"cbReminder"_s);
    cbReminderMinutes = Controle<TPNComboBox>(this, u"cbReminderMinutes"_s);
    for (int minutos : kMinutosLembrete)
        cbReminderMinutes->addItem(TextoMinutos(minutos), minutos);
    cbRecurrence = Controle<TPNComboBox>(this, u"cbRecurrence"_s);
    for (const char *frequencia : { "Não se repete", "Diária", "Semanal", "Mensal", "Anual" })
        cbRecurrence->addItem(QString::fromUtf8(frequencia));
    seRecurrenceInterval = Controle<QSpinBox>(this, u"seRecurrenceInterval"_s);
    seRecurrenceInterval->setRange(1, 99);
    seRecurrenceInterval->setPrefix(u"a cada "_s);
    QList<QWidget *> dias;
    for (const char *dia : { "Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb" }) {
        auto *caixa = Controle<TPNCheckBox>(this, u"cbRecurrenceDay"_s + QString::number(dias.size()));
        caixa->setText(QString::fromUtf8(dia));
        cbRecurrenceDays << caixa;
        dias << caixa;
    }
    cbRecurrenceEnd = Controle<TPNComboBox>(this, u"cbRecurrenceEnd"_s);
    for (const char *fim : { "Sem data final", "Após", "Até" })
        cbRecurrenceEnd->addItem(QString::fromUtf8(fim));
    seRecurrenceCount = Controle<QSpinBox>(this, u"seRecurrenceCount"_s);
    seRecurrenceCount->setRange(1, 999);
    seRecurrenceCount->setSuffix(u" ocorrências"_s);
    deRecurrenceUntil = Controle<TPNDateEdit>(this, u"deRecurrenceUntil"_s);
    deRecurrenceUntil->setDisplayFormat(u"dd/MM/yyyy"_s);

    FAgendamento = new QFormLayout;
    FLinhaRecurso = cbResource;
    FAgendamento->addRow(u"Recurso"_s, cbResource);
    FAgendamento->addRow(T("Reminder:"), Linha(this, { cbReminder, cbReminderMinutes }));
    FAgendamento->addRow(u"Repetição"_s, Linha(this, { cbRecurrence, seRecurrenceInterval }));
    auto *linhaDias = new QWidget(this);
    auto *layoutDias = new QHBoxLayout(linhaDias);
    layoutDias->setContentsMargins(0, 0, 0, 0);
    for (QWidget *dia : std::as_const(dias))
        layoutDias->addWidget(dia);
    layoutDias->addStretch(1);
    FLinhaDias = linhaDias;
    FAgendamento->addRow(QString(), linhaDias);
    FLinhaTermino = Linha(this, { cbRecurrenceEnd, seRecurrenceCount, deRecurrenceUntil });
    FAgendamento->addRow(u"Término"_s, FLinhaTermino);
    FCorpo->addLayout(FAgendamento);
    FAgendamento->setRowVisible(FLinhaRecurso, false);

    for (QComboBox *combo :
        { static_cast<QComboBox *>(cbRecurrence), static_cast<QComboBox *>(cbRecurrenceEnd) })
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { AtualizarRecorrencia(); });
    connect(cbReminder, &QCheckBox::toggled, cbReminderMinutes, &QWidget::setEnabled);
}

void TSchedulerEditorEvento::AtualizarRecorrencia()
{
    const auto frequencia = TSchedulerFrequencia(std::max(0, cbRecurrence->currentIndex()));
    const bool repete = frequencia != TSchedulerFrequencia::sfNenhuma;
    seRecurrenceInterval->setVisible(repete);
    FAgendamento->setRowVisible(FLinhaDias, frequencia == TSchedulerFrequencia::sfSemanal);
    FAgendamento->setRowVisible(FLinhaTermino, repete);
    seRecurrenceCount->setVisible(cbRecurrenceEnd->currentIndex() == 1);
    deRecurrenceUntil->setVisible(cbRecurrenceEnd->currentIndex() == 2);
    // A week of no day checked repeats on the start's day.
    if (frequencia == TSchedulerFrequencia::sfSemanal
        && std::none_of(cbRecurrenceDays.begin(), cbRecurrenceDays.end(),
            [](const TPNCheckBox *pDia) { return pDia->isChecked(); }))
        cbRecurrenceDays[deStart->date().dayOfWeek() % 7]->setChecked(true);
}

void TSchedulerEditorEvento::SetRecursos(const std::vector<TSchedulerRecurso> &pRecursos)
{
    FRecursos = pRecursos;
    cbResource->clear();
    cbResource->addItem(u"Todos"_s);
    for (const TSchedulerRecurso &recurso : pRecursos)
        cbResource->addItem(recurso.Nome);
    FAgendamento->setRowVisible(FLinhaRecurso, !pRecursos.empty());
}

int TSchedulerEditorEvento::IndiceDoRecurso(const Variant &pID) const
{
    if (pID.IsNullOrEmpty() || pID.AsString().trimmed().isEmpty())
        return 0;
    for (std::size_t i = 0; i < FRecursos.size(); ++i)
        if (!FRecursos[i].ID.IsNullOrEmpty() && FRecursos[i].ID.AsString() == pID.AsString().trimmed())
            return int(i) + 1;
    return -1;
}

Variant TSchedulerEditorEvento::RecursoEscolhido() const
{
    const int indice = cbResource->currentIndex();
    return indice > 0 && indice <= int(FRecursos.size()) ? FRecursos[std::size_t(indice - 1)].ID
                                                         : Variant::Null();
}

TSchedulerRecorrencia TSchedulerEditorEvento::RecorrenciaEditada() const
{
    TSchedulerRecorrencia regra;
    regra.Frequencia = TSchedulerFrequencia(std::max(0, cbRecurrence->currentIndex()));
    if (!regra.Ativa())
        return regra;
    regra.Intervalo = seRecurrenceInterval->value();
    if (regra.Frequencia == TSchedulerFrequencia::sfSemanal)
        for (int i = 0; i < cbRecurrenceDays.size(); ++i)
            if (cbRecurrenceDays[i]->isChecked())
                regra.DiasSemana << (i == 0 ? 7 : i);
    if (cbRecurrenceEnd->currentIndex() == 1)
        regra.Quantidade = seRecurrenceCount->value();
    else if (cbRecurrenceEnd->currentIndex() == 2)
        regra.Ate = deRecurrenceUntil->date();
    return regra;
}

void TSchedulerEditorEvento::CarregarAgendamento()
{
    cbResource->setCurrentIndex(IndiceDoRecurso(FEvento.RecursoID));

    cbReminder->setChecked(FEvento.Lembrete());
    cbReminderMinutes->setEnabled(FEvento.Lembrete());
    const int minutos = FEvento.Lembrete() ? FEvento.MinutosLembrete() : kMinutosLembretePadrao;
    if (cbReminderMinutes->findData(minutos) < 0)
        cbReminderMinutes->addItem(TextoMinutos(minutos), minutos);
    cbReminderMinutes->setCurrentIndex(cbReminderMinutes->findData(minutos));

    // A rule of a form this editor cannot show stays as it was: its controls are locked, as
    // they are for an occurrence changed on its own.
    const std::optional<TSchedulerRecorrencia> lida = FEvento.Recorrencia();
    FRegraAlheia = !lida && !FEvento.TipoEvento.IsNullOrEmpty()
        && FEvento.TipoEvento.AsInteger() == kSchedulerTipoSerie;
    const TSchedulerRecorrencia regra = lida.value_or(TSchedulerRecorrencia {});
    FRegraCarregada = regra;
    for (TPNCheckBox *dia : std::as_const(cbRecurrenceDays))
        dia->setChecked(false);
    for (int dia : regra.DiasSemana)
        cbRecurrenceDays[dia % 7]->setChecked(true);
    seRecurrenceInterval->setValue(regra.Intervalo);
    seRecurrenceCount->setValue(regra.Quantidade > 0 ? regra.Quantidade : 10);
    deRecurrenceUntil->setDate(regra.Ate.isValid() ? regra.Ate : FEvento.Inicio.date().addMonths(1));
    cbRecurrenceEnd->setCurrentIndex(regra.Quantidade > 0 ? 1 : regra.Ate.isValid() ? 2 : 0);
    cbRecurrence->setCurrentIndex(int(regra.Frequencia));
    AtualizarRecorrencia();
    for (QWidget *controle : std::initializer_list<QWidget *> { cbRecurrence, seRecurrenceInterval,
             FLinhaDias, cbRecurrenceEnd, seRecurrenceCount, deRecurrenceUntil })
        controle->setEnabled(!FRegraAlheia && !FEvento.Excecao());
    FInicioCarregado = FEvento.Inicio;
}

// Writes the reminder and the rule only when they changed, so an event saved for its other
// fields keeps whatever another program stored there.
void TSchedulerEditorEvento::GravarAgendamento()
{
    if (FAgendamento->isRowVisible(FLinhaRecurso) && cbResource->currentIndex() >= 0)
        FEvento.RecursoID = RecursoEscolhido();
    const bool lembrete = cbReminder->isChecked();
    const int minutos = cbReminderMinutes->currentData().toInt();
    if (lembrete != FEvento.Lembrete()
        || (lembrete && (minutos != FEvento.MinutosLembrete() || FEvento.Inicio != FInicioCarregado)))
        FEvento.SetLembrete(lembrete, minutos);
    const TSchedulerRecorrencia regra = RecorrenciaEditada();
    // An occurrence taken out of its series repeats nothing of its own.
    if (!FRegraAlheia && !FEvento.Excecao() && !(regra == FRegraCarregada))
        FEvento.SetRecorrencia(regra);
}

void TSchedulerEditorEvento::MarcarAlteracoes()
{
    auto marcar = [this] {
        if (!FCarregando)
            FModificado = true;
    };
    for (QLineEdit *edit : { static_cast<QLineEdit *>(teSubject), static_cast<QLineEdit *>(teLocation) })
        connect(edit, &QLineEdit::textEdited, this, marcar);
    for (QDateTimeEdit *edit : std::initializer_list<QDateTimeEdit *> { deStart, teStart, deEnd, teEnd })
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, marcar);
    connect(cbAllDayEvent, &QCheckBox::toggled, this, marcar);
    for (QComboBox *combo : { static_cast<QComboBox *>(icbShowTimeAs), static_cast<QComboBox *>(icbLabel) })
        connect(combo, &QComboBox::activated, this, marcar);
    connect(meMessage, &QPlainTextEdit::textChanged, this, marcar);
    for (QCheckBox *caixa : cbRecurrenceDays)
        connect(caixa, &QCheckBox::toggled, this, marcar);
    connect(cbReminder, &QCheckBox::toggled, this, marcar);
    for (QComboBox *combo :
        { static_cast<QComboBox *>(cbResource), static_cast<QComboBox *>(cbReminderMinutes),
            static_cast<QComboBox *>(cbRecurrence), static_cast<QComboBox *>(cbRecurrenceEnd) })
        connect(combo, &QComboBox::activated, this, marcar);
    for (QSpinBox *numero : { seRecurrenceInterval, seRecurrenceCount })
        connect(numero, &QSpinBox::valueChanged, this, marcar);
    connect(deRecurrenceUntil, &QDateTimeEdit::dateTimeChanged, this, marcar);
}

QLabel *TSchedulerEditorEvento::AdicionarItem(const QString &pCaption, QWidget *pControle, QWidget *pSegundo)
{
    auto *rotulo = new QLabel(pCaption, this);
    FGrupo->addRow(rotulo, pSegundo ? Lado(this, pControle, pSegundo) : pControle);
    return rotulo;
}

void TSchedulerEditorEvento::MostrarItem(QWidget *pControle, bool pVisivel)
{
    QWidget *campo = pControle;
    // An item of two controls sits in a row widget of its own.
    if (FGrupo->indexOf(campo) < 0 && campo->parentWidget() && FGrupo->indexOf(campo->parentWidget()) >= 0)
        campo = campo->parentWidget();
    FGrupo->setRowVisible(campo, pVisivel);
}

void TSchedulerEditorEvento::MontarLayout()
{
    AdicionarItem(T("Subject"), teSubject);
    AdicionarItem(T("Location"), teLocation);
    AdicionarItem(T("Start"), deStart, teStart);
    AdicionarItem(T("End:"), deEnd, teEnd);
    AdicionarItem(QString(), cbAllDayEvent);
    AdicionarItem(QString(), icbShowTimeAs);
    AdicionarItem(QString(), icbLabel);
}

void TSchedulerEditorEvento::Montar()
{
    if (FMontado)
        return;
    FMontado = true;
    MontarLayout();
}

TModalResult TSchedulerEditorEvento::Executar(
    TSchedulerEvento &pEvento, bool pSomenteLeitura, TGravar pGravar)
{
    Montar();
    FEvento = pEvento;
    FGravar = std::move(pGravar);
    FCarregando = true;
    try {
        PrepararControles();
        CarregarValores();
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
    FModificado = false;
    if (pSomenteLeitura)
        SetSomenteLeitura(true);
    const TModalResult resultado = ShowModal();
    if (resultado == mrOk)
        pEvento = FEvento;
    return resultado;
}

void TSchedulerEditorEvento::SetSomenteLeitura(bool pSomenteLeitura)
{
    FSomenteLeitura = pSomenteLeitura;
    AtualizarSomenteLeitura(pSomenteLeitura);
}

void TSchedulerEditorEvento::PrepararControles()
{
    icbShowTimeAs->clear();
    for (const char *estado : { "Free", "Tentative", "Busy", "Out of Office" })
        icbShowTimeAs->addItem(T(estado));
    icbLabel->clear();
    icbLabel->addItem(T("None"), QVariant());
    for (const TSchedulerRotulo &rotulo : TSchedulerConfiguracao::Rotulos())
        icbLabel->addItem(rotulo.Caption, rotulo.Cor);
    // The caption every editor of the program gives it.
    cbAllDayEvent->setText(u"Dia inteiro"_s);
}

void TSchedulerEditorEvento::CarregarValores()
{
    teSubject->setText(FEvento.Caption);
    teLocation->setText(FEvento.Local);
    meMessage->setPlainText(FEvento.Mensagem);
    const bool diaInteiro = FEvento.DiaInteiro();
    cbAllDayEvent->setChecked(diaInteiro);
    deStart->setDate(FEvento.Inicio.date());
    teStart->setTime(FEvento.Inicio.time());
    // An all-day event ends at the midnight after its last day, which the editor shows.
    deEnd->setDate(diaInteiro ? FEvento.Fim.date().addDays(-1) : FEvento.Fim.date());
    teEnd->setTime(FEvento.Fim.time());
    teStart->setEnabled(!diaInteiro);
    teEnd->setEnabled(!diaInteiro);
    icbShowTimeAs->setCurrentIndex(FEvento.Estado < icbShowTimeAs->count() ? FEvento.Estado : -1);
    const int rotulo
        = FEvento.CorRotulo.IsNullOrEmpty() ? 0 : icbLabel->findData(FEvento.CorRotulo.AsInteger());
    icbLabel->setCurrentIndex(std::max(rotulo, 0));
    CarregarAgendamento();
}

QDateTime TSchedulerEditorEvento::InicioEditado() const
{
    return cbAllDayEvent->isChecked() ? InicioDoDia(deStart->date())
                                      : QDateTime(deStart->date(), teStart->time());
}

QDateTime TSchedulerEditorEvento::FimEditado() const
{
    return cbAllDayEvent->isChecked() ? InicioDoDia(deEnd->date().addDays(1))
                                      : QDateTime(deEnd->date(), teEnd->time());
}

bool TSchedulerEditorEvento::ValidarOk()
{
    if (FimEditado() < InicioEditado())
        throw TExceptionValidacao(T("The end date you entered occurs before the start date."));
    const TSchedulerRecorrencia regra = RecorrenciaEditada();
    if (regra.Frequencia == TSchedulerFrequencia::sfSemanal && regra.DiasSemana.isEmpty())
        throw TExceptionValidacao(u"Selecione ao menos um dia da semana para a repetição!"_s);
    if (regra.Ate.isValid() && regra.Ate < deStart->date())
        throw TExceptionValidacao(u"A repetição termina antes do início do agendamento!"_s);
    return true;
}

void TSchedulerEditorEvento::GravarValores()
{
    FEvento.Caption = teSubject->text();
    FEvento.Local = teLocation->text();
    FEvento.Mensagem = meMessage->toPlainText();
    FEvento.Inicio = InicioEditado();
    FEvento.Fim = FimEditado();
    FEvento.SetDiaInteiro(cbAllDayEvent->isChecked());
    if (icbShowTimeAs->currentIndex() >= 0)
        FEvento.Estado = icbShowTimeAs->currentIndex();
    if (icbLabel->isVisibleTo(this)) {
        const QVariant cor = icbLabel->currentData();
        FEvento.CorRotulo = cor.isValid() ? Variant(cor.toInt()) : Variant::Null();
    }
    GravarAgendamento();
}

void TSchedulerEditorEvento::AtualizarSomenteLeitura(bool pSomenteLeitura)
{
    for (QWidget *controle : std::initializer_list<QWidget *> { teSubject, teLocation, deStart, teStart,
             deEnd, teEnd, cbAllDayEvent, icbShowTimeAs, icbLabel, btnOk, btnDelete, cbResource, cbReminder,
             cbReminderMinutes, cbRecurrence, seRecurrenceInterval, FLinhaDias, cbRecurrenceEnd,
             seRecurrenceCount, deRecurrenceUntil })
        controle->setEnabled(!pSomenteLeitura);
    meMessage->setReadOnly(pSomenteLeitura);
}

void TSchedulerEditorEvento::btnOkClick()
{
    if (!ValidarOk())
        return;
    Confirmar();
    SetModalResult(mrOk);
}

// The store works on a copy, so that a refused store leaves the event as the editor had it.
void TSchedulerEditorEvento::Confirmar()
{
    GravarValores();
    if (!FGravar)
        return;
    TSchedulerEvento gravado = FEvento;
    FGravar(gravado);
    FEvento = gravado;
}

void TSchedulerEditorEvento::cbAllDayEventPropertiesChange()
{
    const bool diaInteiro = cbAllDayEvent->isChecked();
    teStart->setEnabled(!diaInteiro);
    teEnd->setEnabled(!diaInteiro);
}

void TSchedulerEditorEvento::Excluir()
{
    if (FEvento.Novo()) {
        SetModalResult(mrCancel);
        return;
    }
    const QString pergunta = FModificado
        ? T("This item has been changed. Are you sure you want to delete it?")
        : T("&Delete") + u"?"_s;
    if (TPN_Mensagem::Confirmacao(pergunta, false))
        SetModalResult(kSchedulerResultadoExcluir);
}

void TSchedulerEditorEvento::PerguntarAoFechar(bool &pPodeFechar)
{
    if (ModalResult() != mrNone)
        return;
    AntesDeFechar();
    if (!FModificado || FSomenteLeitura)
        return;
    if (!TPN_Mensagem::Confirmacao(T("Do you want to save changes?")))
        return;
    try {
        if (ValidarOk()) {
            Confirmar();
            SetModalResult(mrOk);
            return;
        }
    } catch (const std::exception &E) {
        TPN_Interface::ExceptionShow(this, E);
    }
    pPodeFechar = false;
}
