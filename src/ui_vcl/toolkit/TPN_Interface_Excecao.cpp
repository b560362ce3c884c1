#include "ui_vcl/toolkit/TPN_Interface.h"

#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "core/Rtl_DateTime.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_Versao.h"
#include "widgets/TPNMainForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <atomic>

namespace {

constexpr int kVersaoDesenvolvimento = 2099;
const QString kSeparador = QString(60, QLatin1Char('-'));

bool &Mostrando()
{
    static bool mostrando = false;
    return mostrando;
}

class TReentrada {
public:
    TReentrada() { Mostrando() = true; }
    ~TReentrada() { Mostrando() = false; }
};

std::atomic_bool &RelatarEmDesenvolvimento()
{
    static std::atomic_bool relatar = false;
    return relatar;
}

bool NuncaRelatada(const std::exception &E)
{
    return EhValidacao(E) || dynamic_cast<const TExceptionPDVMsg *>(&E)
        || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E);
}

// What a report needs of an exception, kept after the original is gone.
class TExcecaoRelatada : public Exception {
public:
    TExcecaoRelatada(const QString &pClasse, const QString &pMensagem)
        : Exception(pMensagem)
        , FClasse(pClasse.toLatin1())
    {
    }
    const char *ClassName() const noexcept override { return FClasse.constData(); }

private:
    QByteArray FClasse;
};

void Relatar(const TExcecaoRelatada &pExcecao, const QString &pClassName)
{
    if (QCoreApplication::closingDown())
        return;
    if (TPN_Versao::GetCurrentVersion().MajorVersion == kVersaoDesenvolvimento && !RelatarEmDesenvolvimento())
        return;
    TErrorReportSink::SendExibicao(pExcecao, pClassName);
}

QString TelaAtiva()
{
    TPNMainForm *principal = TPNMainForm::MainForm();
    if (!principal)
        return QStringLiteral("Janela Indisponível");
    TPNForm *ativa = principal->ActiveMDIChild();
    return (ativa ? ativa : principal)->Caption().toUpper();
}

void EscreverLog(const QString &pEntrada)
{
    QFile log(ArquivoLog);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw CannotOpenFile(ArquivoLog, log.errorString());
    // UTF-8, as every other text file of the program: accented captions and messages read as written.
    const QByteArray bytes = pEntrada.toUtf8();
    const bool escrito = log.write(bytes) == bytes.size() && log.flush();
    const QString erro = log.errorString();
    log.close();
    if (!escrito)
        throw EOSError(erro);
}

// A second exception while one is on screen is not shown, but it is neither lost: it is logged
// and reported like any other.
void GuardarExcecaoDuranteExibicao(QObject *pSender, const std::exception &E)
{
    if (EhValidacao(E))
        return;
    TPN_Interface::SendException(E, QString());
    try {
        TPN_Interface::ExceptionSave(pSender, E);
    } catch (const std::exception &) {
        // The display that is running reports its own failures; this one has no dialog to reach.
    }
}

} // namespace

void TPN_Interface::ExceptionShow(QObject *Sender, const std::exception &E)
{
    // The silent abort never reaches the display, as the run-time never hands it over.
    if (dynamic_cast<const EAbort *>(&E))
        return;
    if (Mostrando()) {
        GuardarExcecaoDuranteExibicao(Sender, E);
        return;
    }
    TReentrada reentrada;
    SendException(E, QString());
    bool touchNew = false;
    try {
        touchNew = TDadosGerais::getInstance().SistemaTouchNew();
    } catch (const Exception &) {
    }
    if (touchNew) {
        TPN_MensagemTouch::ExceptionShowNew(Sender, E);
    } else if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2) {
        TPN_MensagemDashboard2::ExceptionShow(Sender, E);
    } else {
        {
            T_ExceptionForm dialogo;
            dialogo.SetException(E);
        }
        if (!EhValidacao(E))
            ExceptionSave(Sender, E);
    }
}

void TPN_Interface::ExceptionSave(QObject *, const std::exception &E)
{
    if (dynamic_cast<const EAbort *>(&E))
        return;
    const QString quebra = QStringLiteral("\r\n");
    EscreverLog(TelaAtiva() + quebra + QStringLiteral("Data/Hora: ") + Rtl::DateTimeToStr(Rtl::Now())
        + QStringLiteral(" - ") + TPN_Sistema::GetIP() + quebra + ExceptionClassName(E) + quebra
        + ExceptionMessage(E) + quebra + kSeparador + quebra);
}

void TPN_Interface::SendException(const std::exception &E, const QString &pClassName)
{
    if (NuncaRelatada(E))
        return;
    const TExcecaoRelatada copia(ExceptionClassName(E), ExceptionMessage(E));
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return;
    if (QThread::currentThread() == aplicacao->thread()) {
        Relatar(copia, pClassName);
        return;
    }
    // Queued, never blocking: the main thread may itself be waiting for this worker.
    QMetaObject::invokeMethod(
        aplicacao, [copia, pClassName] { Relatar(copia, pClassName); }, Qt::QueuedConnection);
}

void TPN_Interface::SetRelatarEmDesenvolvimento(bool pRelatar)
{
    RelatarEmDesenvolvimento() = pRelatar;
}
