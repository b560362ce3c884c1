#include "data/TBaseDadosPadrao.h"

#include "core/Rtl_DateTime.h"
#include "core/TConstanteInitialization.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsCustomQuery.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <map>

namespace {

constexpr int kClienteIdRelatorio = 9999;
// Lines kept in memory before they go to the file: a long trace must not fill the memory.
constexpr qsizetype kLinhasPorGravacao = 3000;

struct TRegistroBD {
    TBaseDadosPadrao *Instancia = nullptr;
    std::map<QString, TAbsDataBase *> Conexoes;
    TBaseDadosPadrao::TGetEspecificoID ChaveEspecifica;
    QMutex Lock; // the registry and the trace lines
};

TRegistroBD &Registro()
{
    static TRegistroBD registro;
    return registro;
}

QString ChaveDaThreadAtual()
{
    const TBaseDadosPadrao::TGetEspecificoID &chave = Registro().ChaveEspecifica;
    return chave ? chave() : QString::number(TPN_Geral::GetCurrentThreadID());
}

} // namespace

TBaseDadosPadrao::TBaseDadosPadrao()
    : TAbsDataBase()
{
}

TBaseDadosPadrao::~TBaseDadosPadrao()
{
    if (FLogGerar) {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        QMutexLocker locker(&Registro().Lock);
        SalvarLog();
    }
    if (Registro().Instancia == this)
        Registro().Instancia = nullptr;
}

TAbsDataBase *TBaseDadosPadrao::BD()
{
    if (TPN_Geral::IsMainThread()) {
        if (!Registro().Instancia)
            Registro().Instancia = new TBaseDadosPadrao();
        return Registro().Instancia;
    }
    if (TAbsDataBase *conexao = GetRegisterTThread(ChaveDaThreadAtual()))
        return conexao;
    const TExceptionRecursoNaoDisponivel erro(QStringLiteral(
        "TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!"));
    TErrorReportSink::Send(erro, kClienteIdRelatorio, QStringLiteral("TBaseDadosPadrao em TThread"));
    throw erro;
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb)
{
    TAbsDataBase *anterior = nullptr;
    {
        QMutexLocker locker(&Registro().Lock);
        TAbsDataBase *&registrada = Registro().Conexoes[pThreadID];
        if (registrada != pDb)
            anterior = std::exchange(registrada, pDb);
    }
    delete anterior;
    return pDb;
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(quint32 pThreadID, TAbsDataBase *pDb)
{
    return RegisterTThread(QString::number(pThreadID), pDb);
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(const QString &pThreadID)
{
    QMutexLocker locker(&Registro().Lock);
    const auto item = Registro().Conexoes.find(pThreadID);
    if (item == Registro().Conexoes.end())
        return nullptr;
    TAbsDataBase *conexao = item->second;
    Registro().Conexoes.erase(item);
    return conexao;
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(quint32 pThreadID)
{
    return UnRegisterTThread(QString::number(pThreadID));
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(const QString &pThreadID)
{
    QMutexLocker locker(&Registro().Lock);
    const auto item = Registro().Conexoes.find(pThreadID);
    return item == Registro().Conexoes.end() ? nullptr : item->second;
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(quint32 pThreadID)
{
    return GetRegisterTThread(QString::number(pThreadID));
}

void TBaseDadosPadrao::AddonGetEspecificoID(TGetEspecificoID pEventSession)
{
    Registro().ChaveEspecifica = std::move(pEventSession);
}

void TBaseDadosPadrao::INICIALIZAR()
{
    TRegistroBD &registro = Registro();
    registro.ChaveEspecifica = nullptr;
    registro.Instancia = nullptr;
    QMutexLocker locker(&registro.Lock);
    registro.Conexoes.clear();
}

QString TBaseDadosPadrao::NomeArquivoLog()
{
    return QStringLiteral("SQLNorvia_") + Rtl::FormatDateTime(QStringLiteral("yyyy-mm-dd_hh-nn"), Rtl::Now())
        + QStringLiteral(".log");
}

void TBaseDadosPadrao::SetLogGerar(bool pValue)
{
    if (pValue) {
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &pClasse, const QString &pObjeto, const QString &pMensagem) {
                Rastrear(pClasse, pObjeto, pMensagem);
            });
    } else if (FLogGerar) {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        QMutexLocker locker(&Registro().Lock);
        SalvarLog();
    }
    FLogGerar = pValue;
}

// Called on the thread that sent the command.
void TBaseDadosPadrao::Rastrear(const QString &pClasse, const QString &pObjeto, const QString &pMensagem)
{
    QMutexLocker locker(&Registro().Lock);
    FStr.append(QStringLiteral("Data Hora: ") + Rtl::DateTimeToStr(Rtl::Now()));
    FStr.append(pClasse + QLatin1Char('.') + pObjeto + QStringLiteral(": ") + pMensagem);
    FStr.append(QString());
    if (FStr.size() >= kLinhasPorGravacao)
        SalvarLog();
}

// Runs under the lock. Without the install folder nothing is written.
void TBaseDadosPadrao::SalvarLog()
{
    const QStringList linhas = std::exchange(FStr, QStringList());
    if (linhas.isEmpty() || !QDir(PastaBase).exists())
        return;
    QFile arquivo(QDir(PastaBase).filePath(NomeArquivoLog()));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    arquivo.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
