#include "support/desk/TfOtr_MensagemSuporte.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

QString Aguarde(int pSegundos)
{
    return u"Aguarde "_s + QString::number(pSegundos) + u"..."_s;
}

} // namespace

TfOtr_MensagemSuporte::TfOtr_MensagemSuporte(QWidget *AOwner, const QStringList &pMensagem, int pSegundos)
    : TModalEscurecer(AOwner)
    , FSegundos(std::max(pSegundos, 1))
    , FTimer(new QTimer(this))
{
    setObjectName(u"fOtr_MensagemSuporte"_s);
    SetCaption(u"Notificação"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Kit(Lbl_Subtitulo, u"Lbl_Subtitulo"_s).Texto(u"Informações do Cliente, leia com atenção!"_s),
            Kit(Mmo_Mensagem, u"Mmo_Mensagem"_s).Fator(1),
            Linha { Estica(), Kit(Btn_OK, u"Btn_OK"_s) },
        });
    resize(520, 320);
    QString texto;
    for (const QString &linha : pMensagem)
        texto += linha + u"\n\n"_s;
    Mmo_Mensagem->setPlainText(texto);
    Mmo_Mensagem->setReadOnly(true);
    Btn_OK->setEnabled(false);
    Btn_OK->setText(Aguarde(FSegundos));
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    TPN_Botao::LigarClique(Btn_OK, this, [this] { SetModalResult(mrOk); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = FSegundos <= 0; };
    TPN_Interface::SetupInterface(this);
}

TfOtr_MensagemSuporte::~TfOtr_MensagemSuporte() = default;

void TfOtr_MensagemSuporte::Mostrar(QWidget *AOwner, const QStringList &pMensagem, int pSegundos)
{
    const auto aviso = std::make_unique<TfOtr_MensagemSuporte>(AOwner, pMensagem, pSegundos);
    aviso->ShowModal();
}

void TfOtr_MensagemSuporte::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    FTimer->start();
}

void TfOtr_MensagemSuporte::TimerTick()
{
    --FSegundos;
    if (FSegundos > 0) {
        Btn_OK->setText(Aguarde(FSegundos));
        return;
    }
    FTimer->stop();
    Btn_OK->setText(u"Fechar"_s);
    Btn_OK->setEnabled(true);
}

// Escape would close the notice before it was read.
void TfOtr_MensagemSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
