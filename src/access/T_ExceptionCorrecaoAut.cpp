#include "access/T_ExceptionCorrecaoAut.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_Progress.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Process.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "core/TZipArquivo.h"
#include "core/T_Download.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

struct TReconhecimento {
    TTpException Tipo;
    const char *Texto;
};

const TReconhecimento kReconhecimentos[] = {
    { TTpException::TTpExcpt_Generator, "violation of PRIMARY or UNIQUE KEY constraint" },
    { TTpException::TTpExcpt_ElementNotExpected, "This element is not expected" },
    { TTpException::TTpExcpt_SchemaNotFound, "Nenhum arquivo de Schema" },
    { TTpException::TTpExcpt_InvalidSchema, "Schema inválido" },
    { TTpException::TTpExcpt_SchemaFileNotFound, "Sefaz retornou seguinte erro:Arquivo" },
};

const QString kResincronizarGeradores = QStringLiteral("EXECUTE PROCEDURE SP_SET_ALL_GENERATOR;");

QString Config(const char *pChave)
{
    return TInstallSettings::Get(QString::fromLatin1(pChave), QString());
}

QString EnderecoSchemas()
{
    const QString servidor = Config("CORRECAO_SERVIDOR");
    if (servidor.isEmpty())
        return QString();
    return servidor
        + TInstallSettings::Get(QStringLiteral("CORRECAO_ARQUIVO_SCHEMAS"),
            QStringLiteral("/repositorio/Schemas/Atual/Schemas.zip"));
}

// Plain HTTP only from a server on this machine, and only where a test asks for it.
bool EnderecoPermitido(const QString &pEndereco)
{
    const QUrl url(pEndereco, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
        && Config("CORRECAO_TESTE_HTTP_LOCAL") == QLatin1String("S");
}

QByteArray Sha256(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&arquivo))
        return QByteArray();
    return digest.result().toHex();
}

bool DigestConfere(const QString &pArquivo, const QString &pDigest)
{
    const QByteArray calculado = Sha256(pArquivo);
    return !calculado.isEmpty() && calculado == pDigest.trimmed().toLower().toLatin1();
}

// A file is free when it can be renamed to its ".tmp" name and back.
bool ArquivoLivre(const QString &pArquivo)
{
    const QFileInfo info(pArquivo);
    const QString temporario = info.dir().filePath(info.completeBaseName() + QStringLiteral(".tmp"));
    if (!QFile::rename(pArquivo, temporario))
        return false;
    return QFile::rename(temporario, pArquivo);
}

// The files directly in pOrigem over those of pDestino that are not in use; how many.
int CopiarArquivosLivres(const QDir &pOrigem, const QDir &pDestino)
{
    int copiados = 0;
    for (const QFileInfo &arquivo : pOrigem.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString destino = pDestino.filePath(arquivo.fileName());
        if ((!QFileInfo::exists(destino) || ArquivoLivre(destino))
            && TPN_Sistema::SubstituirArquivo(arquivo.filePath(), destino).isEmpty())
            ++copiados;
    }
    return copiados;
}

// The unpacked files, and those of each first-level folder into the folder of that name
// when it exists; deeper folders are not copied.
int CopiarDesempacotados(const QDir &pDesempacotados, const QDir &pPasta)
{
    int copiados = CopiarArquivosLivres(pDesempacotados, pPasta);
    for (const QString &subpasta : pDesempacotados.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pPasta.exists(subpasta))
            copiados += CopiarArquivosLivres(
                QDir(pDesempacotados.filePath(subpasta)), QDir(pPasta.filePath(subpasta)));
    }
    return copiados;
}

void ResincronizarGeradores(TAbsTransaction *pTransaction)
{
    if (pTransaction) {
        pTransaction->AbsDataBase()->ExecuteSQL(pTransaction, kResincronizarGeradores, {});
        return;
    }
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const std::unique_ptr<TAbsTransaction> transacao(base->GetNewAbsTransaction());
    base->ExecuteSQL(transacao.get(), kResincronizarGeradores, {});
}

bool AtualizarSchemas()
{
    Tf_Progress progresso;
    progresso.SetTitulo(QStringLiteral("Processo pode demorar alguns minutos"));
    progresso.SetButtonCancelar(false);
    progresso.Show();
    const QString destino = T_ExceptionCorrecaoAut::PastaSchemas();
    // The copy installed with the program first, so that the archive's newer files win.
    const QString instalados = QCoreApplication::applicationDirPath() + QStringLiteral("/Schemas");
    if (QFileInfo(instalados).isDir())
        TPN_Sistema::CopiarArquivos(instalados, destino);
    const TAtualizacaoPasta resultado = T_ExceptionCorrecaoAut::AtualizarPasta(destino, EnderecoSchemas(),
        Config("CORRECAO_SHA256_SCHEMAS"),
        [&progresso](QObject *pSender, const QString &, int pPos, int pMax, TProgressOperacao pOperacao) {
            progresso.Progress(pSender, QStringLiteral("Baixando Arquivo!"), pPos, pMax, pOperacao);
        });
    progresso.Close();
    if (resultado != TAtualizacaoPasta::Aplicada)
        TPN_Mensagem::Aviso(T_ExceptionCorrecaoAut::TextoAtualizacao(resultado));
    return resultado == TAtualizacaoPasta::Aplicada;
}

} // namespace

bool T_ExceptionCorrecaoAut::verificaCorrecaoAut(
    const QString &pErro, TTpException &pTipoExcept, nlohmann::ordered_json &pMetaData)
{
    pMetaData = nullptr;
    const QString erro = pErro.toUpper();
    for (const TReconhecimento &r : kReconhecimentos) {
        if (TPN_String::StrInStr(QString::fromUtf8(r.Texto).toUpper(), erro)) {
            pTipoExcept = r.Tipo;
            return true;
        }
    }
    return false;
}

void T_ExceptionCorrecaoAut::executeCorrecaoAuto(
    TTpException pTipoExcept, const nlohmann::ordered_json &, bool &pReiniciar, TAbsTransaction *pTransaction)
{
    pReiniciar = false;
    if (pTipoExcept == TTpException::TTpExcpt_Generator) {
        ResincronizarGeradores(pTransaction);
        pReiniciar = true;
    } else {
        pReiniciar = AtualizarSchemas();
    }
}

void T_ExceptionCorrecaoAut::reiniciarSistema()
{
    QApplication::closeAllWindows();
    for (const QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible())
            return;
    }
    // The new instance starts only once this one has ended and released its database, so the
    // two never run side by side.
    TPN_Process::PedirReinicio({ QCoreApplication::applicationFilePath(), { QStringLiteral("restarting") },
        QCoreApplication::applicationDirPath() });
    QCoreApplication::exit(0);
}

void T_ExceptionCorrecaoAut::CorrecaoClick(TTpException pTipoExcept, const nlohmann::ordered_json &pMetaData)
{
    bool reiniciar = false;
    try {
        executeCorrecaoAuto(pTipoExcept, pMetaData, reiniciar, nullptr);
    } catch (const std::exception &E) {
        TPN_Mensagem::Aviso(
            QStringLiteral("A correção automática não pôde ser concluída:\r") + MensagemDaCausa(E));
        return;
    }
    if (reiniciar
        && TPN_Mensagem::Confirmacao(
            QStringLiteral("Auto correção executada!\rDeseja reiniciar o sistema?"), true))
        reiniciarSistema();
}

TAtualizacaoPasta T_ExceptionCorrecaoAut::AtualizarPasta(const QString &pPasta, const QString &pEndereco,
    const QString &pDigest, const TAbsProgressEvent &pProgresso)
{
    if (pEndereco.isEmpty() || pDigest.trimmed().isEmpty())
        return TAtualizacaoPasta::NaoConfigurada;
    if (!EnderecoPermitido(pEndereco))
        return TAtualizacaoPasta::EnderecoInseguro;
    const QDir pasta(pPasta);
    QDir temporaria(pasta.filePath(QStringLiteral("tempdll")));
    temporaria.removeRecursively();
    const auto limpar = qScopeGuard([&temporaria] { temporaria.removeRecursively(); });
    if (!temporaria.mkpath(QStringLiteral(".")))
        return TAtualizacaoPasta::DownloadFalhou;
    const QString arquivo = temporaria.filePath(QStringLiteral("SemRegistro.zip"));
    T_Download download;
    if (!download.DownloadFile(pEndereco, arquivo, false, pProgresso) || !QFileInfo::exists(arquivo))
        return TAtualizacaoPasta::DownloadFalhou;
    if (!DigestConfere(arquivo, pDigest))
        return TAtualizacaoPasta::DigestDiferente;
    const QString desempacotados = temporaria.filePath(QStringLiteral("arquivos"));
    if (TZipArquivo::Extrair(arquivo, desempacotados, &ArquivoLivre) != TZipArquivo::TResultado::Extraido)
        return TAtualizacaoPasta::ArquivoInvalido;
    if (CopiarDesempacotados(QDir(desempacotados), pasta) == 0)
        return TAtualizacaoPasta::NadaSubstituido;
    return TAtualizacaoPasta::Aplicada;
}

QString T_ExceptionCorrecaoAut::TextoAtualizacao(TAtualizacaoPasta pResultado)
{
    switch (pResultado) {
    case TAtualizacaoPasta::Aplicada:
        break;
    case TAtualizacaoPasta::NaoConfigurada:
        return QStringLiteral("A atualização dos schemas não está configurada nesta instalação.");
    case TAtualizacaoPasta::EnderecoInseguro:
        return QStringLiteral("O endereço de atualização dos schemas precisa usar HTTPS.");
    case TAtualizacaoPasta::DownloadFalhou:
        return QStringLiteral("Não foi possível baixar o arquivo de atualização dos schemas.");
    case TAtualizacaoPasta::DigestDiferente:
        return QStringLiteral(
            "O arquivo de atualização dos schemas não confere com o esperado e foi descartado.");
    case TAtualizacaoPasta::ArquivoInvalido:
        return QStringLiteral("O arquivo de atualização dos schemas é inválido e foi descartado.");
    case TAtualizacaoPasta::NadaSubstituido:
        return QStringLiteral("Nenhum arquivo de schema pôde ser substituído.");
    }
    return QString();
}

QString T_ExceptionCorrecaoAut::PastaSchemas()
{
    return TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("Schemas/");
}
