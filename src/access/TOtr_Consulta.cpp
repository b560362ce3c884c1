#include "access/TOtr_Consulta.h"

#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kTamanhoMaximoValor = 2047;

void Gravar(const QString &pSection, const QString &pIdent, const QString &pValor)
{
    TIniFile ini(ArquivoPesquisaIni);
    ini.WriteString(pSection, pIdent, pValor);
    try {
        ini.UpdateFile();
    } catch (const Exception &) {
        throw EFCreateError(QStringLiteral("Unable to write to %1").arg(ArquivoPesquisaIni));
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
    return TIniFile(ArquivoPesquisaIni).ReadString(Section, Ident, Valor).left(kTamanhoMaximoValor);
}

bool TOtr_Consulta::GetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    return TIniFile(ArquivoPesquisaIni).ReadBool(Section, Ident, Valor);
}

void TOtr_Consulta::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    Gravar(Section, Ident, Valor);
}

void TOtr_Consulta::SetIniBool(const QString &Section, const QString &Ident, bool Valor)
{
    Gravar(Section, Ident, Valor ? QStringLiteral("1") : QStringLiteral("0"));
}
