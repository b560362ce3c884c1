#include "core/TPN_Geral.h"
#include "core/TPN_Versao.h"

#include "core/Rtl_Format.h"
#include "core/TInstallSettings.h"
#include "core/TPN_String.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <atomic>
#include <unistd.h>

namespace {

struct TRgb {
    int Red;
    int Green;
    int Blue;
};

TRgb FromColor(TColor pColor)
{
    const auto value = static_cast<quint32>(pColor);
    return { int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu) };
}

TColor ToColor(const TRgb &pRgb)
{
    return static_cast<TColor>(pRgb.Red | (pRgb.Green << 8) | (pRgb.Blue << 16));
}

TRgb FromAlphaColor(TAlphaColor pColor)
{
    return { int((pColor >> 16) & 0xFFu), int((pColor >> 8) & 0xFFu), int(pColor & 0xFFu) };
}

TAlphaColor ToAlphaColor(quint32 pAlpha, const TRgb &pRgb)
{
    return (pAlpha << 24) | (quint32(pRgb.Red) << 16) | (quint32(pRgb.Green) << 8) | quint32(pRgb.Blue);
}

// The fraction is kept in single precision, as the callers' percentages always were.
float Fraction(float pPercentual)
{
    const float fraction = static_cast<float>(double(pPercentual) / 100.0);
    return qBound(0.0f, fraction, 1.0f);
}

TRgb Darken(const TRgb &pRgb, float pPercentual)
{
    const double keep = 1.0 - double(Fraction(pPercentual));
    auto channel = [keep](int pValue) { return int(Rtl::Round(pValue * keep)); };
    return { channel(pRgb.Red), channel(pRgb.Green), channel(pRgb.Blue) };
}

TRgb Lighten(const TRgb &pRgb, float pPercentual)
{
    const double fraction = Fraction(pPercentual);
    auto channel = [fraction](int pValue) { return int(Rtl::Round(pValue + (255 - pValue) * fraction)); };
    return { channel(pRgb.Red), channel(pRgb.Green), channel(pRgb.Blue) };
}

// ----------------------------------------------------------------------------------------------------

bool IsKeptInField(QChar pChar)
{
    static const QString symbols = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    const char16_t code = pChar.unicode();
    return code == u' ' || (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z')
        || (code >= u'a' && code <= u'z') || symbols.contains(pChar);
}

QChar FieldCharacter(QChar pChar)
{
    if (IsKeptInField(pChar))
        return pChar;
    static const QString from = QStringLiteral("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ");
    static const QString to = QStringLiteral("AAAAACEEEEIIIINOOOOOUUUU");
    const qsizetype index = from.indexOf(pChar);
    return index >= 0 ? to.at(index) : QLatin1Char(' ');
}

// Character by character, so that the length never changes.
QString UpperCase(QString pText)
{
    for (QChar &character : pText)
        character = character.toUpper();
    return pText;
}

enum class TCorte { MantemInicio, MantemFim };

QString FixedWidthField(const QString &pText, int pWidth, bool pFillRight, QChar pFill, TCorte pCorteADireita)
{
    const QChar fill = (pFill.unicode() < 128 && pFill.isLetterOrNumber()) ? pFill : QLatin1Char(' ');
    QString text = TPN_String::Trim(UpperCase(pText));
    for (QChar &character : text)
        character = FieldCharacter(character);
    const qsizetype width = qMax(0, pWidth);
    const QString padding(qMax<qsizetype>(0, width - text.size()), fill);
    QString field;
    if (!pFillRight)
        field = padding + text.right(width);
    else if (pCorteADireita == TCorte::MantemInicio)
        field = text.left(width) + padding;
    else
        field = text.right(width) + padding;
    return UpperCase(field);
}

// ----------------------------------------------------------------------------------------------------

QString TrackingKey(const QString &pCIEmpresa, qint64 pPedidoID)
{
    const QString empresa = pCIEmpresa.mid(20, 4) + pCIEmpresa.left(4);
    const QString key = TPN_Geral::Formatar(empresa, 8, false, QLatin1Char('0'))
        + TPN_Geral::Formatar(Rtl::IntToStr(pPedidoID), 12, false, QLatin1Char('0'));
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(Rtl::ToAnsi(key).toBase64())));
}

QString TrackingSite()
{
    QString site = TInstallSettings::Get(
        QStringLiteral("ACOMPANHAMENTO_URL"), QStringLiteral("https://acompanhamento.norvia.com.br"));
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

// The application's main window: its first top-level window that is neither a dialog nor a
// pop-up and has a native window.
QWindow *MainWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->type() == Qt::Window && window->handle())
            return window;
    return nullptr;
}

std::atomic<bool> GManipulandoCampos { false };

} // namespace

TColor TPN_Geral::EscureceCor(TColor BaseColor, float Percentual)
{
    return ToColor(Darken(FromColor(ColorToRGB(BaseColor)), Percentual));
}

TColor TPN_Geral::ClareiaCor(TColor BaseColor, float Percentual)
{
    return ToColor(Lighten(FromColor(ColorToRGB(BaseColor)), Percentual));
}

TAlphaColor TPN_Geral::EscureceAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return ToAlphaColor(BaseColor >> 24, Darken(FromAlphaColor(BaseColor), Percentual));
}

TAlphaColor TPN_Geral::ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual)
{
    return ToAlphaColor(BaseColor >> 24, Lighten(FromAlphaColor(BaseColor), Percentual));
}

TAlphaColor TPN_Geral::ColorToAlphaColor(TColor BaseColor)
{
    return ToAlphaColor(0xFFu, FromColor(BaseColor));
}

QString TPN_Geral::GerarEan13(const QString &pCodigo)
{
    int sum = 0;
    for (int position = 0; position < 12; ++position)
        sum += Rtl::StrToInt(pCodigo.mid(position, 1)) * (position % 2 == 0 ? 1 : 3);
    const int unit = sum % 10;
    return pCodigo + Rtl::IntToStr(unit == 0 ? 0 : 10 - unit);
}

QString TPN_Geral::GerarToken()
{
    return GerarToken([](quint32 pMaximo) { return QRandomGenerator::system()->bounded(pMaximo); });
}

QString TPN_Geral::GerarToken(const TFonteAleatoria &pFonte)
{
    static const QString symbols = QStringLiteral("0123456789bcdefghijklmnopqrstuvwxy");
    QString token;
    for (int i = 0; i < 5; ++i)
        token += symbols.at(int(pFonte(quint32(symbols.size()))));
    return token;
}

QString TPN_Geral::Formatar(
    const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita, QChar CaracterAcrescentar)
{
    return FixedWidthField(
        Texto, TamanhoDesejado, AcrescentarADireita, CaracterAcrescentar, TCorte::MantemInicio);
}

QString TPN_Geral::GetCampoFormatado(
    const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita, QChar pCharAcres)
{
    return FixedWidthField(pTexto, pTamanhoDesejado, pAcresDireita, pCharAcres, TCorte::MantemFim);
}

QString TPN_Geral::GerarLinkAcompanhamento(const QString &pCIEmpresa, qint64 pPedidoID)
{
    return TrackingSite() + QStringLiteral("/?key=") + TrackingKey(pCIEmpresa, pPedidoID);
}

QString TPN_Geral::GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, qint64 pPedidoID)
{
    return TrackingSite() + QStringLiteral("/os/?key=") + TrackingKey(pCIEmpresa, pPedidoID);
}

quint32 TPN_Geral::GetUniqueCardinal()
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 localMilliseconds
        = (now.toSecsSinceEpoch() + now.offsetFromUtc()) * 1000 + QTime::currentTime().msec();
    const auto thread = static_cast<quint32>(static_cast<qint32>(gettid()));
    const auto chance = static_cast<quint32>(QRandomGenerator::global()->bounded(16));
    return (static_cast<quint32>(localMilliseconds & 0xFFFFF) << 10) | (thread << 4) | chance;
}

bool TPN_Geral::isEnabledRtc_fase2027()
{
    return isEnabledRtc_fase2027(Rtl::Now());
}

bool TPN_Geral::isEnabledRtc_fase2027(TDateTime pAgora)
{
    return pAgora >= Rtl::EncodeDate(2027, 1, 1);
}

TAspectRatio TPN_Geral::GetAspectRatio()
{
    QWindow *window = MainWindow();
    QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return TAspectRatio::TAspRt_4_3;
    return GetAspectRatio(screen->geometry().width(), screen->geometry().height());
}

TAspectRatio TPN_Geral::GetAspectRatio(int pWidth, int pHeight)
{
    if (pHeight < 1 || double(pWidth) / pHeight < 1.5)
        return TAspectRatio::TAspRt_4_3;
    return TAspectRatio::TAspRt_16_9;
}

bool TPN_Geral::SistemaCompativelDashboard2()
{
    // Of the house's product lines only this program's is known here; the others join the
    // list with their own programs.
    static constexpr TTipoModuloSistema kCompativeis[] = { TTipoModuloSistema::TpMdlSistTipo_Caldrix };
    for (const TTipoModuloSistema sistema : kCompativeis)
        if (TPN_Versao::IsCurrentInternalName(sistema))
            return true;
    return false;
}

bool TPN_Geral::IsMainThread()
{
    return gettid() == getpid();
}

quint32 TPN_Geral::GetCurrentThreadID()
{
    return static_cast<quint32>(gettid());
}

bool TPN_Geral::ManipulandoCampos()
{
    return GManipulandoCampos.load();
}

void TPN_Geral::SetManipulandoCampos(bool pValue)
{
    GManipulandoCampos.store(pValue);
}

void TPN_Geral::RDprintSendMail(QObject *) { }

QImage TPN_Geral::ConvertFmxBitmapToVclBitmap(const QImage &b)
{
    QImage resultado(b.size(), QImage::Format_RGB32);
    if (b.isNull())
        return resultado;
    const QImage origem = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < origem.height(); ++y) {
        const auto *de = reinterpret_cast<const QRgb *>(origem.constScanLine(y));
        auto *para = reinterpret_cast<QRgb *>(resultado.scanLine(y));
        for (int x = 0; x < origem.width(); ++x)
            para[x] = qRgb(qRed(de[x]), qGreen(de[x]), qBlue(de[x]));
    }
    return resultado;
}
