#include "access/Tf_Progress.h"

#include "access/TModoInterface.h"
#include "access/Tf_ProgressFMX.h"
#include "access/Tf_ProgressVCL.h"

#include <QCoreApplication>

namespace {

void ProcessarPendentes()
{
    QCoreApplication::processEvents();
}

class TJanelaDownload : public TDownloadJanelaProgresso {
public:
    explicit TJanelaDownload(QObject *pOwner)
        : FJanela(new Tf_Progress(pOwner))
    {
        FJanela->SetButtonCancelar(false);
        FJanela->Show();
    }
    ~TJanelaDownload() override
    {
        FJanela->Close();
        delete FJanela;
    }
    TAbsProgressEvent Progresso() override { return FJanela->ComoEvento(); }

private:
    Tf_Progress *FJanela;
};

} // namespace

double TFormProgress::Percentual(int pPos, int pMax)
{
    if (pMax < 1)
        return 0;
    return qBound(0.0, double(pPos) * 100.0 / double(pMax), 100.0);
}

void TFormProgress::Progress(
    QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case TProgressOperacao::ProgressOp_Atualizar:
        Atualizar(Percentual(pPos, pMax), pMensagem);
        break;
    case TProgressOperacao::ProgressOp_Show:
        Form().show();
        break;
    case TProgressOperacao::ProgressOp_Hide:
        Form().Close();
        break;
    }
    ProcessarPendentes();
}

void TFormProgress::Cancelar(QObject *pSender)
{
    if (ButtonCancelar() && FCancelEvent)
        FCancelEvent(pSender);
}

Tf_Progress::Tf_Progress(QObject *AOwner)
    : QObject(AOwner)
    , FUsaFMX(TModoInterface::SistemaTouchNew())
{
    if (FUsaFMX)
        FProgress = std::make_unique<Tf_ProgressFMX>();
    else
        FProgress = std::make_unique<Tf_ProgressVCL>();
    FProgress->FCancelEvent = [this](QObject *) {
        if (OnCancel)
            OnCancel(this);
    };
}

Tf_Progress::~Tf_Progress() = default;

void Tf_Progress::Show()
{
    FProgress->Form().show();
    ProcessarPendentes();
}

void Tf_Progress::Hide()
{
    FProgress->Form().hide();
    ProcessarPendentes();
}

void Tf_Progress::Close()
{
    FProgress->Form().Close();
    ProcessarPendentes();
}

void Tf_Progress::Progress(
    QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    FProgress->Progress(pSender, pMensagem, pPos, pMax, pOperacao);
}

TAbsProgressEvent Tf_Progress::ComoEvento()
{
    return [this](QObject *pSender, const QString &pMensagem, int pPos, int pMax,
               TProgressOperacao pOperacao) { Progress(pSender, pMensagem, pPos, pMax, pOperacao); };
}

QString Tf_Progress::Titulo() const
{
    return FProgress->Titulo();
}

void Tf_Progress::SetTitulo(const QString &pTitulo)
{
    FProgress->SetTitulo(pTitulo);
}

QString Tf_Progress::Mensagem() const
{
    return FProgress->Mensagem();
}

void Tf_Progress::SetMensagem(const QString &pMensagem)
{
    FProgress->SetMensagem(pMensagem);
}

bool Tf_Progress::ButtonCancelar() const
{
    return FProgress->ButtonCancelar();
}

void Tf_Progress::SetButtonCancelar(bool pVisivel)
{
    FProgress->SetButtonCancelar(pVisivel);
}

bool Tf_Progress::ProgressBarVisivel() const
{
    return FProgress->ProgressBarVisivel();
}

void Tf_Progress::SetProgressBarVisivel(bool pVisivel)
{
    FProgress->SetProgressBarVisivel(pVisivel);
}

bool Tf_Progress::Showing() const
{
    return FProgress->Form().isVisible();
}

void Tf_Progress::SetVisible(bool pVisivel)
{
    if (pVisivel)
        Show();
    else
        Hide();
}

std::unique_ptr<TDownloadJanelaProgresso> Tf_Progress::JanelaDownload(QObject *pOwner)
{
    return std::make_unique<TJanelaDownload>(pOwner);
}
