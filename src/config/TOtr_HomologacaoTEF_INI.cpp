#include "config/TOtr_HomologacaoTEF_INI.h"

#include "core/TIniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {

const QString kSecao = QStringLiteral("GERAL");

QPointer<TOtr_HomologacaoTEF_INI> &InstanciaUnica()
{
    static QPointer<TOtr_HomologacaoTEF_INI> instancia;
    return instancia;
}

TDate LerData(const TIniFile &pIni, const QString &pChave)
{
    TDateTime data = 0;
    const QString texto = pIni.ReadString(kSecao, pChave, QString());
    if (texto.isEmpty() || !Rtl::TryStrToDate(texto, data))
        return 0;
    return data;
}

} // namespace

TOtr_HomologacaoTEF_INI::TOtr_HomologacaoTEF_INI(QObject *AOwner)
    : QObject(AOwner)
{
}

void TOtr_HomologacaoTEF_INI::INICIALIZAR()
{
    InstanciaUnica() = new TOtr_HomologacaoTEF_INI(QCoreApplication::instance());
}

TOtr_HomologacaoTEF_INI *TOtr_HomologacaoTEF_INI::Instancia()
{
    return InstanciaUnica();
}

void TOtr_HomologacaoTEF_INI::LoadIni()
{
    LoadIni(QCoreApplication::applicationDirPath() + QStringLiteral("/TefHomologacao.ini"));
}

void TOtr_HomologacaoTEF_INI::LoadIni(const QString &pArquivo)
{
    if (!QFileInfo::exists(pArquivo))
        return;
    const TIniFile ini(pArquivo);
    CNPJ = ini.ReadString(kSecao, QStringLiteral("CNPJ"), QString());
    DataValidade = LerData(ini, QStringLiteral("DATA_VALIDADE"));
}
