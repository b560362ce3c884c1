#include "ui/vcl/TPN_Interface.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TIniFile.h"
#include "core/TPN_Versao.h"
#include "core/TTipoComum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPointer>

namespace {

const QString kEdicaoGenerica = QStringLiteral("NorviaGenerico");

// Hands every event of the application to the toolkit's listeners, in order.
class TDespachanteMensagens : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        for (const auto &ouvinte : TPN_Interface::ApplicationMessageListeners())
            if (ouvinte && ouvinte(pObjeto, pEvento))
                return true;
        return false;
    }
};

QPointer<TDespachanteMensagens> &Despachante()
{
    static QPointer<TDespachanteMensagens> despachante;
    return despachante;
}

void InstalarDespachante()
{
    delete Despachante().data();
    if (QCoreApplication *aplicacao = QCoreApplication::instance()) {
        Despachante() = new TDespachanteMensagens(aplicacao);
        aplicacao->installEventFilter(Despachante());
    }
}

// A font already in the install folder is kept; a missing source is skipped.
void CopiarERegistrarFontes()
{
    const QDir origem(QCoreApplication::applicationDirPath());
    for (const QString &arquivo : TPN_Interface::ArquivosFontesIcones()) {
        const QString destino = PastaBase + arquivo;
        if (!QFile::exists(destino) && QFile::exists(origem.filePath(arquivo)))
            QFile::copy(origem.filePath(arquivo), destino);
    }
    for (const QString &arquivo : TPN_Interface::ArquivosFontesIcones())
        if (QFile::exists(PastaBase + arquivo))
            QFontDatabase::addApplicationFont(PastaBase + arquivo);
}

bool EdicaoGenerica()
{
    return TPN_Versao::GetCurrentVersionInformation().LegalCopyright == kEdicaoGenerica;
}

void DecidirLayout()
{
    if (!EdicaoGenerica()) {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        return;
    }
    const TIniFile tema(PastaBase + QStringLiteral("Tema.ini"));
    const QString secao = QStringLiteral("TEMA");
    CoresSistema().Tipo = tema.ReadString(secao, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"))
            == QLatin1String("S")
        ? TSysTheme::TSysTheme_Dashboard2
        : TSysTheme::TSysTheme_Padrao;
    if (tema.ReadSimNao(secao, QStringLiteral("UTILIZA_TOUCH_NEW")))
        TDadosGerais::getInstance().SetSistemaTouchNew(true);
}

} // namespace

void TPN_Interface::INICIALIZAR()
{
    ApplicationMessageListeners() = { &TPN_Interface::ApplicationEventsMessage };
    InstalarDespachante();
    try {
        QDir().mkpath(PastaBase);
        CopiarERegistrarFontes();
        DecidirLayout();
    } catch (...) {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    }
}

bool TPN_Interface::ApplicationEventsMessage(QObject *, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress && pEvento->type() != QEvent::ShortcutOverride)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(pEvento);
    if (!tecla->modifiers().testFlag(Qt::ControlModifier))
        return false;
    switch (tecla->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
    case Qt::Key_F6:
        // Accepting the override keeps the key from firing a shortcut; the key press that
        // follows is then consumed too.
        pEvento->accept();
        return true;
    default:
        return false;
    }
}

QList<TPN_Interface::TApplicationMessageListener> &TPN_Interface::ApplicationMessageListeners()
{
    static QList<TApplicationMessageListener> ouvintes;
    return ouvintes;
}

const QStringList &TPN_Interface::ArquivosFontesIcones()
{
    static const QStringList arquivos = {
        QStringLiteral("Font Awesome 5 Brands-Regular-400.otf"),
        QStringLiteral("Font Awesome 5 Pro-Light-300.otf"),
        QStringLiteral("Font Awesome 5 Pro-Regular-400.otf"),
        QStringLiteral("Font Awesome 5 Pro-Solid-900.otf"),
    };
    return arquivos;
}
