#include "access/TOtr_Consulta.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TPN_Criptografia.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>

namespace {

constexpr int kTamanhoMaximoValor = 2047;
// Another program holds the file for one read and one write; past this it is stuck.
constexpr int kEsperaTravaMs = 10000;

[[noreturn]] void ErroGravacao()
{
    throw EFCreateError(QStringLiteral("Unable to write to %1").arg(ArquivoPesquisaIni));
}

// QLockFile's own wait sleeps ever longer between tries (100 ms, 200 ms, ... 3.2 s), so beside
// a program writing key after key it looks only a handful of times in the whole wait and finds
// the file taken every time; trying every few milliseconds takes it between two writes.
bool Travar(QLockFile &pTrava)
{
    QElapsedTimer espera;
    espera.start();
    while (!pTrava.tryLock(0)) {
        if (pTrava.error() != QLockFile::LockFailedError || espera.elapsed() >= kEsperaTravaMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

void Gravar(const QString &pSection, const QString &pIdent, const QString &pValor)
{
    QLockFile trava(ArquivoPesquisaIni + QStringLiteral(".lock"));
    if (!Travar(trava))
        ErroGravacao();
    try {
        TIniFile::WriteValue(ArquivoPesquisaIni, pSection, pIdent, pValor);
    } catch (const Exception &) {
        ErroGravacao();
    }
}

} // namespace

void TOtr_Consulta::CriaPesquisaIni()
{
    QDir().mkpath(PastaBase);
    if (!QFile::exists(ArquivoPesquisaIni))
        Gravar(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
}

QString TOtr_Consulta::GetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    return TIniFile::ReadValue(ArquivoPesquisaIni, Section, Ident, Valor).left(kTamanhoMaximoValor);
}

bool TOtr_Consulta::GetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    return Rtl::StrToIntDef(TIniFile::ReadValue(ArquivoPesquisaIni, Section, Ident, QString()), Valor ? 1 : 0)
        != 0;
}

void TOtr_Consulta::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    Gravar(Section, Ident, Valor);
}

void TOtr_Consulta::SetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    Gravar(Section, Ident, Valor ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TOtr_Consulta::ChaveConsulta(const QString &pSQLSelect, const QString &pFormCaption)
{
    return QString::fromLatin1(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(pSQLSelect + pFormCaption)));
}

QString TOtr_Consulta::SecaoConsulta(const QString &pSQLSelect, const QString &pFormCaption)
{
    return QStringLiteral("PESQUISA_") + ChaveConsulta(pSQLSelect, pFormCaption);
}

QString TOtr_Consulta::ChaveIndiceFiltro(const QString &pChaveConsulta)
{
    return pChaveConsulta + QStringLiteral("_INDEX");
}

QString TOtr_Consulta::ChaveTipoFiltro(const QString &pField)
{
    return pField + QStringLiteral("_TIPO");
}
