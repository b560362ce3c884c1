#include "ui/vcl/scheduler/TSchedulerEditorEvento.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "ui/vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>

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
    cbAllDayEvent->setText(T("All day event"));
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
}

void TSchedulerEditorEvento::AtualizarSomenteLeitura(bool pSomenteLeitura)
{
    for (QWidget *controle : std::initializer_list<QWidget *> { teSubject, teLocation, deStart, teStart,
             deEnd, teEnd, cbAllDayEvent, icbShowTimeAs, icbLabel, btnOk, btnDelete })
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
