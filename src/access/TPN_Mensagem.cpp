#include "access/TPN_Mensagem.h"

#include "access/T_ExceptionForm.h"
#include "core/TExceptions.h"
#include "platform/widgets/TPNControles.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTempoToastPadrao = 3000;

TPN_Mensagem::TExibicao &Exibicao()
{
    static TPN_Mensagem::TExibicao exibicao;
    return exibicao;
}

TPN_Mensagem::TSalvarExcecao &Salvar()
{
    static TPN_Mensagem::TSalvarExcecao salvar;
    return salvar;
}

TPNForm *NovoAviso(const QString &pTitulo, const QString &pMensagem, QWidget *pDono)
{
    auto *dialogo = new TPNForm(pDono);
    dialogo->setWindowFlag(Qt::Window);
    dialogo->SetCaption(pTitulo);
    auto *texto = dialogo->Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"));
    texto->setText(pMensagem);
    texto->setWordWrap(true);
    auto *leiaute = new QVBoxLayout(dialogo);
    leiaute->addWidget(texto);
    return dialogo;
}

void MostrarExcecao(QObject *pSender, const std::exception &E)
{
    T_ExceptionForm dialogo;
    dialogo.SetException(E);
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPN_Mensagem::ExceptionSave(pSender, E);
}

} // namespace

void TPN_Mensagem::Aviso(const QString &pMensagem, TPNForm *pForm)
{
    std::unique_ptr<TPNForm> dialogo(NovoAviso(QStringLiteral("Aviso"), pMensagem, pForm));
    auto *ok = dialogo->Criar<TPNButton>(QStringLiteral("Btn_Ok"));
    ok->setText(QStringLiteral("OK"));
    ok->OnClick = [form = dialogo.get()](QObject *) { form->SetModalResult(mrOk); };
    dialogo->layout()->addWidget(ok);
    ExibirModal(*dialogo);
}

void TPN_Mensagem::Toast(const QString &pMensagem, int pTempo)
{
    TPNForm *aviso = NovoAviso(QString(), pMensagem, nullptr);
    aviso->setObjectName(QStringLiteral("fToast"));
    aviso->SetBorderStyle(TFormBorderStyle::bsNone);
    aviso->setAttribute(Qt::WA_ShowWithoutActivating);
    aviso->show();
    QTimer::singleShot(pTempo > 0 ? pTempo : kTempoToastPadrao, aviso, &QObject::deleteLater);
}

void TPN_Mensagem::InstalarExibicao(TExibicao pExibicao)
{
    Exibicao() = std::move(pExibicao);
}

void TPN_Mensagem::ExibirModal(TPNForm &pDialogo)
{
    if (Exibicao())
        Exibicao()(pDialogo);
    else
        pDialogo.ShowModal();
}

void TPN_Mensagem::InstalarExceptionSaver(TSalvarExcecao pSalvar)
{
    Salvar() = std::move(pSalvar);
}

void TPN_Mensagem::ExceptionSave(QObject *pSender, const std::exception &E)
{
    if (Salvar())
        Salvar()(pSender, E);
}

void TPN_MensagemDashboard2::ExceptionShow(QObject *Sender, const std::exception &E)
{
    MostrarExcecao(Sender, E);
}

void TPN_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    MostrarExcecao(Sender, E);
}
