#include "data/T_TerminalCfgIni.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TIniFile.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSecao = QStringLiteral("TERMINAL");
const QString kTerminalId = QStringLiteral("TERMINAL_ID");

QString ArquivoIni()
{
    return TDadosGerais::getInstance().PathTerminalIni();
}

void Gravar(const std::function<void(TIniFile &)> &pAlteracao)
{
    QDir().mkpath(PastaBase);
    QDir().mkpath(QFileInfo(ArquivoIni()).absolutePath());
    TIniFile ini(ArquivoIni());
    pAlteracao(ini);
    ini.UpdateFile();
}

} // namespace

int T_TerminalCfgIni::GetIniCodigo()
{
    if (!QFile::exists(ArquivoIni()))
        return 0;
    const TIniFile ini(ArquivoIni());
    const int id = ini.ReadInteger(kSecao, kTerminalId, 0);
    if (id != 0)
        return id;
    const int codigo = ini.ReadInteger(kSecao, QStringLiteral("TERMINAL"), 0);
    if (codigo == 0)
        return 0;
    const Variant encontrado = TBaseDadosPadrao::BD()->GetLookup(
        codigo, QStringLiteral("COD_TERMINAL"), QStringLiteral("TERMINAL"), QStringLiteral("ID"));
    if (encontrado.IsNullOrEmpty())
        return 0;
    SetIniInt(kSecao, kTerminalId, encontrado.AsInteger());
    return encontrado.AsInteger();
}

bool T_TerminalCfgIni::VerificaExistenciaArquivo(bool pCheckID)
{
    if (!QFile::exists(ArquivoIni()))
        return false;
    if (!pCheckID)
        return true;
    const Variant linha = TBaseDadosPadrao::BD()->GetLookup(
        GetIniCodigo(), QStringLiteral("ID"), QStringLiteral("TERMINAL"), QStringLiteral("ID"));
    return !linha.IsNullOrEmpty();
}

void T_TerminalCfgIni::CriaTerminalIni(int pCodTerminal)
{
    SetIniInt(kSecao, kTerminalId, pCodTerminal);
}

int T_TerminalCfgIni::GetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    return TIniFile(ArquivoIni()).ReadInteger(Section, Ident, Valor);
}

void T_TerminalCfgIni::SetIniInt(const QString &Section, const QString &Ident, int Valor)
{
    Gravar([&](TIniFile &pIni) { pIni.WriteInteger(Section, Ident, Valor); });
}

void T_TerminalCfgIni::SetIniStr(const QString &Section, const QString &Ident, const QString &Valor)
{
    Gravar([&](TIniFile &pIni) { pIni.WriteString(Section, Ident, Valor); });
}
