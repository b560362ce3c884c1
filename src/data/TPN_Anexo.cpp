#include "data/TPN_Anexo.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/dataset/TField.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>
#include <memory>

namespace {

const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado!");
const QString kMaiorQue10mb = QStringLiteral("O Arquivo não pode ser maior que 10mb!");

// Names come from Windows-style paths as well as from local ones.
QString NomeSemPastas(const QString &pFileName)
{
    const qsizetype barra = std::max(pFileName.lastIndexOf(u'\\'), pFileName.lastIndexOf(u'/'));
    return pFileName.mid(barra + 1);
}

QString CaminhoLocal(const QString &pFileName)
{
    return QString(pFileName).replace(u'\\', u'/');
}

void JuntarPaginas(const QStringList &pArquivos, const QString &pDestino)
{
    // The pages keep pointing into their documents until the result is written.
    std::list<QPDF> origens;
    QPDF destino;
    destino.emptyPDF();
    QPDFPageDocumentHelper paginasDestino(destino);
    for (const QString &arquivo : pArquivos) {
        QPDF &origem = origens.emplace_back();
        origem.processFile(QFile::encodeName(CaminhoLocal(arquivo)).constData());
        for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(origem).getAllPages())
            paginasDestino.addPage(pagina, false);
    }
    // Written beside the target and moved over it only when complete, so a failed merge never
    // leaves a previous file that would read as success.
    QSaveFile saida(CaminhoLocal(pDestino));
    if (!saida.open(QIODevice::WriteOnly))
        throw CannotCreateFile(pDestino, saida.errorString());
    QPDFWriter escritor(destino);
    escritor.setOutputMemory();
    escritor.write();
    std::shared_ptr<Buffer> conteudo = escritor.getBufferSharedPointer();
    saida.write(
        reinterpret_cast<const char *>(conteudo->getBuffer()), static_cast<qint64>(conteudo->getSize()));
    if (!saida.commit())
        throw CannotCreateFile(pDestino, saida.errorString());
}

} // namespace

bool TPN_Anexo::VerificaTamanhoMaximo(const QString &pFileName)
{
    const qint64 tamanho = TPN_Sistema::GetFileSize(pFileName);
    if (tamanho < 0)
        throw TExceptionValidacao(kArquivoNaoEncontrado);
    if (tamanho <= TamanhoMaximo)
        return true;
    throw TExceptionValidacao(kMaiorQue10mb + u'\r' + QStringLiteral("Arquivo: ") + NomeSemPastas(pFileName));
}

QString TPN_Anexo::NewFile(
    const QString &pFileName, TField &pAnexo, qint64 pLimite, const QString &pMensagemExcesso)
{
    const QString excesso = pMensagemExcesso.isEmpty() ? kMaiorQue10mb : pMensagemExcesso;
    // A local name may hold a backslash; only a path that names no file is read Windows-style.
    QFile arquivo(QFileInfo(pFileName).isFile() ? pFileName : CaminhoLocal(pFileName));
    if (!QFileInfo(arquivo).isFile())
        throw TExceptionValidacao(kArquivoNaoEncontrado);
    if (arquivo.size() > pLimite)
        throw TExceptionValidacao(excesso);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pFileName, arquivo.errorString());
    // One byte past the limit is enough to tell a file that grew since its size was read.
    const QByteArray conteudo = arquivo.read(pLimite + 1);
    if (conteudo.size() > pLimite)
        throw TExceptionValidacao(excesso);
    pAnexo.SetAsBytes(conteudo);
    return NomeSemPastas(pFileName);
}

void TPN_Anexo::ExigirDono(const TField &pDono, const QString &pMensagem)
{
    if (pDono.IsNull() || pDono.AsInteger() != TDadosGerais::getInstance().UsuarioAtual().ID)
        throw TExceptionValidacao(pMensagem);
}

QString TPN_Anexo::GetExtensao(const QString &pFile)
{
    return pFile.mid(pFile.indexOf(u'.') + 1, 4);
}

bool TPN_Anexo::UnitPDFByList(const QStringList &pArquivos, const QString &pFileNameDestino)
{
    QStringList origens;
    for (const QString &arquivo : pArquivos)
        if (!arquivo.isEmpty())
            origens << arquivo;
    try {
        JuntarPaginas(origens, pFileNameDestino);
    } catch (...) {
        return false;
    }
    return QFileInfo::exists(CaminhoLocal(pFileNameDestino));
}

bool TPN_Anexo::UnitPDF(const QString &pArquivo1, const QString &pArquivo2, const QString &pFileNameDestino)
{
    return UnitPDFByList({ pArquivo1, pArquivo2 }, pFileNameDestino);
}
