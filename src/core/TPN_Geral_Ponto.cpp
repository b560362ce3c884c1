#include "core/TPN_Geral.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <cstdlib>

namespace {

// Minutes east of Greenwich now, daylight time included.
int CurrentOffsetMinutes()
{
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

QString TwoDigits(int pValue)
{
    return QStringLiteral("%1").arg(pValue, 2, 10, QLatin1Char('0'));
}

[[noreturn]] void RaiseCreateError(const QString &pFileName, const QString &pReason)
{
    throw CannotCreateFile(pFileName, pReason);
}

QString NewPunchFileName()
{
    const QString name = QStringLiteral("batidas_")
        + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".repn");
    // An unusable temporary folder reads as empty; never fall back to the root folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty())
        RaiseCreateError(name, QStringLiteral("The temporary folder does not exist."));
    return folder + QLatin1Char('/') + name;
}

void WriteWholeFile(const QString &pFileName, const QByteArray &pContent)
{
    QFile file(pFileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(pContent) == pContent.size() && file.flush();
    if (written)
        return;
    const QString reason = file.errorString();
    if (file.isOpen()) {
        file.close();
        file.remove();
    }
    RaiseCreateError(pFileName, reason);
}

} // namespace

int TPN_Geral::GetFusoHorarioPC()
{
    const int bias = -CurrentOffsetMinutes();
    return -(bias / 60);
}

int TPN_Geral::GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao)
{
    switch (pFusoHorarioPonto) {
    case TFusoHorarioPonto::TFsHrPt_Automatico:
        return GetFusoHorarioPC();
    case TFusoHorarioPonto::TFsHrPt_FernandoNoronha:
        return -2;
    case TFusoHorarioPonto::TFsHrPt_Brasilia:
        return pHorarioVerao == THorarioVeraoPonto::THrVerao_Sim ? -2 : -3;
    case TFusoHorarioPonto::TFsHrPt_Amazonas:
        return -4;
    case TFusoHorarioPonto::TFsHrPt_Acre:
        return -5;
    }
    return GetFusoHorarioPC(); // a value outside the five members answers like the automatic choice
}

TDateTime TPN_Geral::GetDataHoraConvertida(TDateTime pDataHora, int pFusoOrigem, int pFusoDestino)
{
    return Rtl::IncMinute(pDataHora, qint64(pFusoDestino - pFusoOrigem) * 60);
}

QString TPN_Geral::GetFusoHorarioAtualFormatado()
{
    // The sign comes from the whole offset, so a zone less than an hour west stays negative.
    const int offset = CurrentOffsetMinutes();
    const int minutes = std::abs(offset);
    return (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + TwoDigits(minutes / 60)
        + TwoDigits(minutes % 60);
}

QString TPN_Geral::GetFusoHorarioDBFormatado(int pFusoHorarioDB)
{
    return (pFusoHorarioDB < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + TwoDigits(std::abs(pFusoHorarioDB)) + QStringLiteral("00");
}

QString TPN_Geral::GetCodigoHash(const QString &pNSR, const Variant &pCPFFunc, const QString &pDataMarcacao,
    const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
    const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor)
{
    const QString cpf = pCPFFunc.IsNull() ? QString() : pCPFFunc.AsString();
    const QString joined = pNSR + cpf + pDataMarcacao + pHoraMarcacao + Rtl::IntToStr(pFusoMarcacao)
        + pDataRegisto + pHoraRegistro + Rtl::IntToStr(pFusoRegistro) + pIdentColetor;
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TPN_Geral::GetCRC16Registro(const AnsiString &pRegistro)
{
    quint16 crc = 0;
    for (const char byte : pRegistro) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0x8408u : crc >> 1;
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

QString TPN_Geral::GetArquivoBatida(const nlohmann::ordered_json &pJsonArray)
{
    // Bytes that are not UTF-8 become U+FFFD instead of aborting the dump; the code page
    // conversion then writes them as '?'.
    const std::string json
        = pJsonArray.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const QString fileName = NewPunchFileName();
    WriteWholeFile(fileName, Rtl::ToAnsi(QString::fromStdString(json)).toBase64());
    return fileName;
}
