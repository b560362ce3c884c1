#include "integrations/TOtr_DiceBearAPI.h"

#include "core/TAvatarUsuario.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "integrations/TTrabalhoSegundoPlano.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

namespace {

constexpr int kTempoMs = 5000;
const QByteArray kAssinaturaPng("\x89PNG\r\n\x1a\n", 8);

} // namespace

TOtr_DiceBearAPI::TOtr_DiceBearAPI(QObject *AOwner)
    : QObject(AOwner)
{
}

void TOtr_DiceBearAPI::INICIALIZAR()
{
    TAvatarUsuario::InstalarCarregador([](QObject *pContexto, TAvatarUsuario::TPronto pPronto) {
        TTrabalhoSegundoPlano::Executar(
            pContexto, [] { TOtr_DiceBearAPI().GetRandomAvatar(QString()); },
            [pPronto] { pPronto(TAvatarUsuario::Imagem()); },
            // The guest picture stays: a missing avatar is not worth a message.
            [](const QString &) {});
    });
}

QString TOtr_DiceBearAPI::ArquivoAvatar()
{
    return PastaBase + QStringLiteral("Avatar/avatar.png");
}

void TOtr_DiceBearAPI::GetRandomAvatar(const QString &pSeed)
{
    const QString semente = pSeed.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : pSeed;
    const QString endereco = TInstallSettings::Get(
        QStringLiteral("DICEBEAR_URL"), QStringLiteral("https://api.dicebear.com/9.x/bottts/png?seed=%1"))
                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(semente)));
    THttpCliente cliente;
    cliente.TimeoutMs = kTempoMs;
    const THttpResposta resposta = cliente.Get(endereco);
    QImage imagem;
    if (resposta.Status != 200 || !resposta.Corpo.startsWith(kAssinaturaPng)
        || !imagem.loadFromData(resposta.Corpo, "PNG"))
        throw TExceptionValidacao(QStringLiteral("Avatar não disponível."));
    const QString arquivo = ArquivoAvatar();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QSaveFile gravacao(arquivo);
    if (gravacao.open(QIODevice::WriteOnly)) {
        gravacao.write(resposta.Corpo);
        gravacao.commit();
    }
    TAvatarUsuario::Definir(imagem);
}
