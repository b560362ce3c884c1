#include "access/T_EmailProgress.h"

#include "access/Tf_Progress.h"
#include "core/Rtl_Format.h"

namespace {

constexpr int kPassosDoGiro = 1000;

} // namespace

T_EmailProgressBase::T_EmailProgressBase(QObject *AOwner)
    : QObject(AOwner)
{
}

QString T_EmailProgressBase::TextoEnvio() const
{
    return QStringLiteral("Enviando E-Mail %1/%2").arg(FEmailAtual).arg(FQuantEmails);
}

void T_EmailProgressBase::ShowMessage(const QString &pMessage)
{
    Atualizar(pMessage, 0, 0);
}

void T_EmailProgressBase::WorkBeginEvent(QObject *, TWorkMode, qint64)
{
    Atualizar(TextoEnvio(), PosicaoInicio(), MaximoInicio());
}

void T_EmailProgressBase::WorkEvent(QObject *, TWorkMode, qint64 AWorkCount)
{
    if (++FCount > kPassosDoGiro)
        FCount = 0;
    const QString kilobytes = Rtl::FormatFloat(QStringLiteral(",0"), AWorkCount / 1024.0);
    Atualizar(
        TextoEnvio() + QStringLiteral(" ( ") + kilobytes + QStringLiteral("Kb )"), FCount, kPassosDoGiro);
}

void T_EmailProgressBase::WorkEndEvent(QObject *, TWorkMode)
{
    Atualizar(TextoEnvio(), 10, 10);
}

T_EmailProgress::T_EmailProgress(QObject *AOwner)
    : T_EmailProgressBase(AOwner)
    , FProgress(new Tf_Progress(this))
{
    FProgress->SetButtonCancelar(false);
    FProgress->SetProgressBarVisivel(false);
    FProgress->Show();
}

T_EmailProgress::~T_EmailProgress()
{
    FProgress->Close();
}

void T_EmailProgress::Atualizar(const QString &pMensagem, int pPos, int pMax)
{
    FProgress->Progress(nullptr, pMensagem, pPos, pMax, TProgressOperacao::ProgressOp_Atualizar);
}

T_EmailNewProgress::T_EmailNewProgress(QObject *AOwner)
    : T_EmailProgressBase(AOwner)
{
}

void T_EmailNewProgress::Atualizar(const QString &pMensagem, int pPos, int pMax)
{
    if (FOnProgress)
        FOnProgress(nullptr, pMensagem, pPos, pMax, TProgressOperacao::ProgressOp_Atualizar);
}
