#include "data/TPN_Anexo.h"

#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TPN_Anexo::TConfirmacao &Confirmacao()
{
    static TPN_Anexo::TConfirmacao confirmacao;
    return confirmacao;
}

// Each opened copy has a folder of its own, so two attachments of one name never meet; the
// folders go when the program ends.
std::vector<std::unique_ptr<QTemporaryDir>> &PastasAbertas()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> pastas;
    return pastas;
}

QString NomeSemPastas(const QString &pNome)
{
    return pNome.mid(std::max(pNome.lastIndexOf(u'\\'), pNome.lastIndexOf(u'/')) + 1);
}

} // namespace

QString TPN_Anexo::ExtensaoDoNome(const QString &pFileName)
{
    const QString nome = NomeSemPastas(pFileName);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto < 0 ? QString() : nome.mid(ponto + 1, 4);
}

void TPN_Anexo::InstalarConfirmacao(TConfirmacao pConfirmacao)
{
    Confirmacao() = std::move(pConfirmacao);
}

QString TPN_Anexo::NomeSeguro(const QString &pNome)
{
    static const QRegularExpression proibidos(u"[\\x00-\\x1f<>:\"|?*]"_s);
    QString nome = NomeSemPastas(pNome).replace(proibidos, u"_"_s).trimmed();
    // No hidden file and no "." or "..".
    while (nome.startsWith(u'.'))
        nome.remove(0, 1);
    return nome.isEmpty() ? u"anexo"_s : nome;
}

bool TPN_Anexo::ExecutaCodigo(const QString &pNome)
{
    static const QStringList tipos { u"exe"_s, u"com"_s, u"bat"_s, u"cmd"_s, u"msi"_s, u"scr"_s, u"pif"_s,
        u"cpl"_s, u"lnk"_s, u"reg"_s, u"hta"_s, u"vbs"_s, u"vbe"_s, u"js"_s, u"jse"_s, u"wsf"_s, u"ps1"_s,
        u"jar"_s, u"sh"_s, u"bash"_s, u"py"_s, u"pl"_s, u"rb"_s, u"run"_s, u"bin"_s, u"desktop"_s,
        u"appimage"_s, u"deb"_s, u"rpm"_s, u"apk"_s };
    const QString nome = NomeSemPastas(pNome);
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto >= 0 && tipos.contains(nome.mid(ponto + 1).toLower());
}

void TPN_Anexo::AbrirAnexo(const QByteArray &pConteudo, const QString &pNome)
{
    AbrirAnexo(pConteudo, pNome, nullptr);
}

void TPN_Anexo::AbrirAnexo(const QByteArray &pConteudo, const QString &pNome, QObject *pDono)
{
    const QString nome = NomeSeguro(pNome);
    if (ExecutaCodigo(nome)
        && !(Confirmacao()
            && Confirmacao()(u"O anexo \"%1\" é um programa ou script e pode executar comandos neste "
                             "computador.\rDeseja realmente abri-lo?"_s.arg(nome))))
        return;
    auto pasta = std::make_unique<QTemporaryDir>(TPN_Sistema::GetTempDir() + u"anexo-XXXXXX"_s);
    if (!pasta->isValid())
        throw CannotCreateFile(pasta->path(), pasta->errorString());
    const QString caminho = QDir(pasta->path()).filePath(nome);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size())
        throw CannotCreateFile(caminho, arquivo.errorString());
    arquivo.close();
    if (pDono)
        QObject::connect(pDono, &QObject::destroyed,
            [copia = std::shared_ptr<QTemporaryDir>(std::move(pasta))]() mutable { copia.reset(); });
    else
        PastasAbertas().push_back(std::move(pasta));
    TPN_Sistema::LinkTo(caminho);
}
