#include "billing/TOtr_GNREWebService.h"

#include "billing/TOtr_GNREXml.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <thread>

namespace {

std::unique_ptr<TOtr_GNREWebService> &Instancia()
{
    static std::unique_ptr<TOtr_GNREWebService> instancia;
    return instancia;
}

QString ComSeparador(const QString &pPasta)
{
    return pPasta.endsWith(u'/') ? pPasta : pPasta + u'/';
}

// The copy runs while the program starts; its failure is raised where a schema is needed.
std::shared_future<void> CopiarEsquemas(const QString &pOrigem, const QString &pDestino)
{
    std::packaged_task<void()> copia([pOrigem, pDestino] {
        if (QFileInfo(pOrigem).isDir())
            TPN_Sistema::CopiarArquivos(pOrigem, pDestino);
    });
    std::shared_future<void> fim = copia.get_future().share();
    std::thread(std::move(copia)).detach();
    return fim;
}

} // namespace

TOtr_GNREWebService &TOtr_GNREWebService::getInstance()
{
    if (!Instancia())
        Instancia() = std::make_unique<TOtr_GNREWebService>();
    return *Instancia();
}

void TOtr_GNREWebService::INICIALIZAR()
{
    Instancia().reset();
}

QString TOtr_GNREWebService::EsquemasDoPrograma()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Schemas");
}

TOtr_GNREWebService::TOtr_GNREWebService(const QString &pEsquemasDoPrograma)
    : FTransaction(TBaseDadosPadrao::BD()->GetNewAbsTransaction())
    , FPastaXSD(ComSeparador(TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("Schemas")))
    , FPastaXML(ComSeparador(TConstanteInitialization::GetPastaInstalacao() + QStringLiteral("Gnre")))
    , FCopiaEsquemas(CopiarEsquemas(pEsquemasDoPrograma, FPastaXSD))
{
}

TOtr_GNREWebService::~TOtr_GNREWebService()
{
    // The copy thread holds only its own copies of the paths, but a copy still running must
    // not be cut off while the program ends.
    FCopiaEsquemas.wait();
    if (FTransaction) {
        if (FTransaction->InTransaction())
            FTransaction->Rollback();
        delete FTransaction.data();
    }
}

void TOtr_GNREWebService::setCertificado(int pEmpresaID)
{
    FCertificado = {};
    FLayout = GSysCfg().Empresa(pEmpresaID).Fiscal().NFe().GNRELayout;
    FCertificado = TOtr_GNRECertificado::Carregar(*TBaseDadosPadrao::BD(), *FTransaction, pEmpresaID);
}

void TOtr_GNREWebService::ExigirEsquema(const QString &pArquivo)
{
    FCopiaEsquemas.get();
    if (!QFileInfo::exists(FPastaXSD + pArquivo))
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Arquivo XSD de validação não encontrado! - ") + FPastaXSD + pArquivo);
}

QByteArray TOtr_GNREWebService::AssinarEValidar(const QByteArray &pXml, const QString &pArquivoXsd)
{
    ExigirEsquema(pArquivoXsd);
    const QByteArray assinado = TOtr_GNREXml::Assinar(pXml, FCertificado);
    TOtr_GNREXml::Validar(assinado, FPastaXSD + pArquivoXsd);
    return assinado;
}

QString TOtr_GNREWebService::SalvarArquivo(const QString &pNome, const QString &pTexto) const
{
    static const QRegularExpression kFimDeLinha(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = pTexto.split(kFimDeLinha);
    if (linhas.last().isEmpty())
        linhas.removeLast();
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + QStringLiteral("\r\n");
    if (!QDir().mkpath(FPastaXML))
        throw EFCreateError(QStringLiteral("Não foi possível criar a pasta ") + FPastaXML);
    const QString caminho = FPastaXML + pNome;
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Rtl::ToAnsi(texto)) < 0 || !arquivo.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return caminho;
}
