#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

namespace {

const QString kDataVazia = QStringLiteral("/  /");
const QString kHoraVazia = QStringLiteral(":");
constexpr int kCorObrigatorio = 9803263;

QLineEdit *EditDe(QObject *Sender)
{
    return qobject_cast<QLineEdit *>(Sender);
}

// The text as the original's masked edit holds it: blanks of the mask included.
QString TextoDe(const QLineEdit *pEdit)
{
    return pEdit->inputMask().isEmpty() ? pEdit->text() : pEdit->displayText();
}

bool PodeFocar(const QWidget *pControle)
{
    return pControle->isEnabled() && pControle->isVisible() && pControle->focusPolicy() != Qt::NoFocus;
}

void Focar(QWidget *pControle)
{
    if (PodeFocar(pControle))
        pControle->setFocus();
}

[[noreturn]] void Recusar(QLineEdit *pEdit, const QString &pMensagem, bool pLimpar)
{
    if (pLimpar && PodeFocar(pEdit))
        pEdit->clear();
    Focar(pEdit);
    throw TExceptionValidacao(pMensagem);
}

TDateTime DataValida(const QString &pTexto)
{
    const TDateTime data = Rtl::StrToDate(pTexto);
    const int ano = Rtl::YearOf(data);
    if (ano < 1900 || ano > 2100)
        throw EConvertError(QStringLiteral("Year out of range"));
    return data;
}

bool DataVazia(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty() || pTexto.trimmed() == kDataVazia;
}

void ValidarData(QObject *Sender, bool pLimpar)
{
    QLineEdit *edit = EditDe(Sender);
    if (!edit)
        return;
    const QString texto = TextoDe(edit);
    if (texto.trimmed() == kDataVazia)
        return;
    try {
        edit->setText(Rtl::DateToStr(DataValida(texto)));
    } catch (const Exception &) {
        Recusar(edit, QStringLiteral("Data invalida!"), pLimpar);
    }
}

// The bound data-entry roles that switch between browse and edit.
bool EhCampoDeDados(const QWidget *pControle)
{
    const bool papel = qobject_cast<const TPNEdit *>(pControle)
        || qobject_cast<const TPNComboBox *>(pControle) || qobject_cast<const TPNCheckBox *>(pControle)
        || qobject_cast<const TPNImage *>(pControle) || qobject_cast<const TPNMemo *>(pControle)
        || qobject_cast<const TPNDateEdit *>(pControle);
    return papel && TPNFieldDataLink::De(pControle);
}

QList<QWidget *> FilhosDiretos(QWidget *pForm)
{
    return pForm ? pForm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly) : QList<QWidget *>();
}

} // namespace

void TPN_Interface::HabilitaCampos(QWidget *pForm, bool pEnabled)
{
    for (QWidget *filho : FilhosDiretos(pForm)) {
        if (EhCampoDeDados(filho))
            filho->setEnabled(pEnabled);
        else if (filho->inherits("T_PanelParent"))
            HabilitaCampos(filho, pEnabled);
    }
}

void TPN_Interface::VisibleCampos(QWidget *pForm, bool pVisible)
{
    for (QWidget *filho : FilhosDiretos(pForm))
        filho->setVisible(pVisible);
}

void TPN_Interface::ValidaCampos(QObject *pComponent)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pComponent);
    if (!dono)
        return;
    const QColor destaque(
        kCorObrigatorio & 0xFF, (kCorObrigatorio >> 8) & 0xFF, (kCorObrigatorio >> 16) & 0xFF);
    for (QObject *componente : dono->Components()) {
        QWidget *controle = nullptr;
        if (auto *edit = qobject_cast<TPNEdit *>(componente); edit && TPNFieldDataLink::De(edit))
            controle = edit->text().trimmed().isEmpty() ? edit : nullptr;
        else if (auto *memo = qobject_cast<TPNMemo *>(componente); memo && TPNFieldDataLink::De(memo))
            controle = memo->toPlainText().trimmed().isEmpty() ? memo : nullptr;
        if (!controle)
            continue;
        QPalette paleta = controle->palette();
        paleta.setColor(QPalette::Base, destaque);
        controle->setPalette(paleta);
    }
}

void TPN_Interface::ExitDateValid(QObject *Sender)
{
    ValidarData(Sender, false);
}

void TPN_Interface::ExitDateValidSemBloquear(QObject *Sender)
{
    ValidarData(Sender, true);
}

void TPN_Interface::ExitDateTimeValid(QObject *Sender)
{
    QLineEdit *edit = EditDe(Sender);
    if (!edit || TextoDe(edit).trimmed().isEmpty())
        return;
    try {
        edit->setText(Rtl::DateTimeToStr(Rtl::StrToDateTime(TextoDe(edit))));
    } catch (const Exception &) {
        Recusar(edit, QStringLiteral("Data/Hora invalida!"), false);
    }
}

void TPN_Interface::ExitTimeValid(QObject *Sender)
{
    QLineEdit *edit = EditDe(Sender);
    if (!edit || TextoDe(edit).trimmed() == kHoraVazia)
        return;
    try {
        edit->setText(Rtl::FormatDateTime(QStringLiteral("hh:nn"), Rtl::StrToTime(TextoDe(edit))));
    } catch (const Exception &) {
        Recusar(edit, QStringLiteral("Hora invalida!"), false);
    }
}

void TPN_Interface::ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender)
{
    QLineEdit *inicio = EditDe(pEditDataIni);
    if (!inicio)
        throw TExceptionErroInterno(
            QStringLiteral("pEditDataIni precisa ser um TCustomEdit do periodo inicial!"));
    ExitDateValidSemBloquear(Sender);
    ExitDateValidSemBloquear(pEditDataIni);
    QLineEdit *fim = EditDe(Sender);
    if (!fim || DataVazia(TextoDe(fim)))
        return;
    const QString mensagem = QStringLiteral("Data de início deve ser menor ou igual a data final!");
    // A period with an end needs its start: the user is sent to the empty start date.
    if (DataVazia(TextoDe(inicio)))
        Recusar(inicio, mensagem, false);
    if (Rtl::DateOf(Rtl::StrToDate(TextoDe(inicio))) > Rtl::DateOf(Rtl::StrToDate(TextoDe(fim))))
        Recusar(fim, mensagem, true);
}

void TPN_Interface::LimpaFiltros(QWidget *pForm)
{
    for (QWidget *filho : FilhosDiretos(pForm)) {
        const bool filtro = qobject_cast<TPNMaskEdit *>(filho) || qobject_cast<TPNButtonEdit *>(filho);
        if (filtro && !filho->isEnabled())
            static_cast<QLineEdit *>(filho)->clear();
    }
}
