#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNComponente.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/links/T_LinkAnalyticsLabel.h"
#include "ui_vcl/links/T_LinkCalendarLabel.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

constexpr quint16 kTeclaF5 = 116;

TFonteContatos &FonteContatos()
{
    static TFonteContatos fonte;
    return fonte;
}

QString DDDDaEmpresa()
{
    const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    if (empresa == 0)
        return QString();
    const QList<Variant> fones = TBaseDadosPadrao::BD()->GetLookup(Variant(empresa), QStringLiteral("FK_CADASTRO"),
        QStringLiteral("CADASTRO_ENDERECO"), QStringList { QStringLiteral("FONE"), QStringLiteral("CELULAR") });
    for (const Variant &fone : fones) {
        const QString digitos = fone.IsNullOrEmpty() ? QString() : TPN_String::GetNumber(fone.AsString());
        if (!digitos.isEmpty())
            return digitos.left(2);
    }
    return QString();
}

bool EditEditavel(const QWidget *pEdit)
{
    const auto *linha = qobject_cast<const QLineEdit *>(pEdit);
    return pEdit->isEnabled() && !(linha && linha->isReadOnly());
}

} // namespace

T_LinkPhoneLabel::T_LinkPhoneLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Celular);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(15);
    setFont(fonte);
    TPN_Tema::MarcarFonteDeIcone(this);
    setText(QString(glifo.Codigo));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    SetTag(-999);
    OnClick = [this](QObject *) {
        try {
            Executar();
        } catch (const std::exception &erro) {
            TPN_Interface::ExceptionShow(this, erro);
        }
    };
}

void T_LinkPhoneLabel::SetParentEdit(QWidget *pEdit)
{
    if (FParentEdit)
        FParentEdit->removeEventFilter(this);
    FParentEdit = pEdit;
    if (!pEdit)
        return;
    setParent(pEdit->parentWidget());
    pEdit->installEventFilter(this);
    raise();
}

void T_LinkPhoneLabel::InstalarFonteContatos(TFonteContatos pFonte)
{
    FonteContatos() = std::move(pFonte);
}

TConsultaContatos T_LinkPhoneLabel::ConsultaContatos(int pUsuario)
{
    TConsultaContatos consulta;
    consulta.Caption = QStringLiteral("Consulta");
    consulta.SQLSelect = QStringList { QStringLiteral("SELECT DISTINCT"), QStringLiteral("master.NOME,"),
        QStringLiteral("detalhe.TIPO,"), QStringLiteral("detalhe.DADO"),
        QStringLiteral("FROM EMAIL_GOOGLE_DETALHE detalhe"),
        QStringLiteral("INNER JOIN EMAIL_GOOGLE_MASTER master ON master.ID = detalhe.FK_EMAIL_GOOGLE_MASTER") }
                             .join(QLatin1Char('\r'));
    // Only the logged-in user's contacts: the user id is a number from the session, never text.
    consulta.SQLFiltro = QStringLiteral("DADO IS NOT NULL and TIPO = 1 and master.FK_SYS_USUARIO = %1")
                             .arg(pUsuario);
    consulta.SQLOrdem = QStringLiteral("NOME");
    consulta.FieldResult = QStringLiteral("DADO");
    return consulta;
}

QString T_LinkPhoneLabel::ComDDD(const QString &pNumero)
{
    if (pNumero.size() >= 10)
        return pNumero;
    const QString ddd = DDDDaEmpresa();
    if (ddd.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Telefone sem DDD."));
    return ddd + pNumero;
}

void T_LinkPhoneLabel::Executar()
{
    QWidget *edit = FParentEdit;
    if (!edit)
        return;
    if (edit->focusPolicy() != Qt::NoFocus && edit->isEnabled())
        edit->setFocus();
    QCoreApplication::processEvents();
    if (!EditEditavel(edit))
        return;
    const TFonteContatos &fonte = FonteContatos();
    const int usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    if (!fonte.Escolher || (fonte.Sincronizar && !fonte.Sincronizar(usuario)))
        return;
    const QString escolhido = fonte.Escolher(ConsultaContatos(usuario));
    const QString numero = TPN_String::GetNumber(escolhido);
    if (escolhido.isEmpty())
        return;
    Escrever(ComDDD(numero));
}

void T_LinkPhoneLabel::Escrever(const QString &pNumero)
{
    TPNFieldDataLink *dados = TPNFieldDataLink::De(FParentEdit);
    TDataSet *dataSet = dados ? dados->DataSet() : nullptr;
    if (dataSet) {
        if (dataSet->State() != dsInsert && dataSet->State() != dsEdit)
            dataSet->Edit();
        // The mask "(99)99999-9999;0;" keeps only the digits in the field.
        dataSet->FieldByName(dados->FieldName()).SetAsString(pNumero);
    } else if (auto *linha = qobject_cast<QLineEdit *>(FParentEdit.data())) {
        linha->setText(TPN_Validacao::setFoneMask(pNumero, false));
    }
    FParentEdit->setFocus();
    QCoreApplication::processEvents();
}

bool T_LinkPhoneLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FParentEdit) {
        if (pEvento->type() == QEvent::KeyPress
            && TPNTeclado::VirtualKey(static_cast<QKeyEvent *>(pEvento)->key()) == kTeclaF5) {
            OnClick(this);
            return true;
        }
        if (pEvento->type() == QEvent::EnabledChange)
            setEnabled(FParentEdit->isEnabled());
        else if (pEvento->type() == QEvent::Show || pEvento->type() == QEvent::Hide)
            setVisible(FParentEdit->isVisibleTo(FParentEdit->parentWidget()));
    }
    return TPNLabel::eventFilter(pObjeto, pEvento);
}

// ---- copy -----------------------------------------------------------------------------------

T_LinkCopiaIcon::T_LinkCopiaIcon(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { Copiar(); };
}

void T_LinkCopiaIcon::Copiar()
{
    if (!OwnerLabel || OwnerLabel->text().isEmpty())
        return;
    QApplication::clipboard()->setText(OwnerLabel->text());
    TPN_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência"));
}

// ---- resize hook ----------------------------------------------------------------------------

TFormResizeHook::TFormResizeHook(QWidget *pForm)
    : QObject(pForm)
    , FForm(pForm)
{
    setObjectName(QStringLiteral("TFormResizeHook"));
    pForm->installEventFilter(this);
}

TFormResizeHook *TFormResizeHook::CreateFor(QWidget *pForm)
{
    return new TFormResizeHook(pForm);
}

bool TFormResizeHook::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The event filter sees the resize before the form; the form's own handling runs first.
    if (pObjeto == FForm && pEvento->type() == QEvent::Resize) {
        FForm->removeEventFilter(this);
        QCoreApplication::sendEvent(FForm, pEvento);
        FForm->installEventFilter(this);
        FixAllIconPosition(FForm);
        return true;
    }
    return QObject::eventFilter(pObjeto, pEvento);
}

void TResizeHook::Inject(QWidget *pForm)
{
    if (!pForm || pForm->findChild<TFormResizeHook *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    TFormResizeHook::CreateFor(pForm);
}

void FixAllIconPosition(QWidget *pForm)
{
    if (!pForm)
        return;
    // Caption links are their caption's children, placed by their caption's own rule.
    ReposicionarLinksDosRotulos(pForm);
    for (T_LinkCalendarLabel *link : pForm->findChildren<T_LinkCalendarLabel *>())
        PosicionarLinkCalendario(link);
}
