#include "support/desk/TAnexosSuporte.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsDtSet.h"
#include "data/TOtr_Functions.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTime>

using namespace Qt::StringLiterals;

namespace TAnexosSuporte {

namespace {

const QString kSemAnexo = u"Não há anexo!"_s;

bool TemLinha(const TBaseSistema &pAnexos)
{
    const TAbsDtSet *linhas = pAnexos.DtSet();
    return linhas && linhas->Active() && !linhas->IsEmpty();
}

// One file as a new row; the row is dropped when the file cannot be loaded.
void AnexarArquivo(TCad_NovoSuporteAnexo &pAnexos, const QString &pArquivo)
{
    TPN_Anexo::VerificaTamanhoMaximo(pArquivo);
    IncluirLinha(pAnexos, [&] { pAnexos.NewFile(pArquivo); });
}

} // namespace

void IncluirLinha(TBaseSistema &pAnexos, const std::function<void()> &pPreencher)
{
    pAnexos.Incluir();
    try {
        pPreencher();
        pAnexos.Gravar();
    } catch (...) {
        pAnexos.Cancelar();
        throw;
    }
}

void Anexar(TCad_NovoSuporteAnexo &pAnexos, QWidget *pTela)
{
    for (const QString &arquivo : TDialogoArquivo::AbrirVarios(QString(), u"Anexos|*.*"_s, pTela))
        AnexarArquivo(pAnexos, arquivo);
}

// The picture is written to the user's private temporary folder only to be loaded, and is
// removed again once it is in the row.
void Colar(TCad_NovoSuporteAnexo &pAnexos)
{
    ColarImagem([&pAnexos](const QString &pArquivo) { AnexarArquivo(pAnexos, pArquivo); });
}

bool ColarImagem(const std::function<void(const QString &pArquivo)> &pCarregar)
{
    const QImage imagem = QGuiApplication::clipboard()->image();
    if (imagem.isNull())
        return false;
    const QString arquivo = TPN_Sistema::GetTempDir() + u"Anexo_Copia_"_s
        + QTime::currentTime().toString(u"hh.mm.ss"_s) + u".jpg"_s;
    if (!imagem.save(arquivo, "JPG"))
        throw TExceptionErroInterno(u"Não foi possível gravar a imagem colada!"_s);
    const auto remover = qScopeGuard([&arquivo] { QFile::remove(arquivo); });
    pCarregar(arquivo);
    return true;
}

void Abrir(TBaseSistema &pAnexos, const QString &pSemAnexo)
{
    if (!TemLinha(pAnexos))
        throw TExceptionValidacao(pSemAnexo.isEmpty() ? kSemAnexo : pSemAnexo);
    Abrir(*pAnexos.DtSet(), pSemAnexo, nullptr);
}

void Download(TBaseSistema &pAnexos)
{
    if (!TemLinha(pAnexos))
        throw TExceptionValidacao(kSemAnexo);
    Download(*pAnexos.DtSet(), kSemAnexo);
}

void Abrir(const TDataSet &pLinhas, const QString &pSemAnexo, QObject *pDono)
{
    if (!pLinhas.Active() || pLinhas.IsEmpty() || pLinhas.FieldByName(u"ANEXO"_s).IsNull())
        throw TExceptionValidacao(pSemAnexo.isEmpty() ? kSemAnexo : pSemAnexo);
    const QByteArray conteudo = pLinhas.FieldByName(u"ANEXO"_s).AsBytes();
    const QString nome = pLinhas.FieldByName(u"DESCRICAO"_s).AsString();
    if (pDono)
        TPN_Anexo::AbrirAnexo(conteudo, nome, pDono);
    else
        TPN_Anexo::AbrirAnexo(conteudo, nome);
}

void Download(const TDataSet &pLinhas, const QString &pSemAnexo)
{
    if (!pLinhas.Active() || pLinhas.IsEmpty())
        throw TExceptionValidacao(pSemAnexo);
    TOtr_Functions::SalvarAnexo(pLinhas, u"ANEXO"_s, pLinhas.FieldByName(u"ANEXO_TIPO"_s).AsString(),
        pLinhas.FieldByName(u"DESCRICAO"_s).AsString());
}

void Excluir(TCad_NovoSuporteAnexo &pAnexos, const QString &pPergunta)
{
    if (!TemLinha(pAnexos))
        return;
    TPN_Anexo::ExigirDono(
        *pAnexos.Campo(u"FK_USUARIO"_s), u"Não é possivel excluir um registo de outro usuario!"_s);
    if (TPN_Mensagem::Confirmacao(pPergunta, true))
        pAnexos.Excluir();
}

TPN_Layout::TItem Botoes(TPNButton *&pAbrir, TPNButton *&pDownload, TPNButton *&pExcluir, TPNButton *&pAnexar,
    TPNButton *&pColar)
{
    using namespace TPN_Layout;
    return Linha {
        Kit(pAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
        Kit(pDownload, u"Btn_AnexoDownload"_s).Texto(u"Download Anexo"_s),
        Kit(pExcluir, u"Btn_AnexoExcluir"_s).Texto(u"Excluir"_s),
        Kit(pAnexar, u"Btn_Anexar"_s).Texto(u"Anexar"_s),
        Kit(pColar, u"Btn_ColarAnexo"_s).Texto(u"Colar Anexo [Ctrl+V]"_s),
        Estica(),
    };
}

QString Caption(const TBaseSistema &pAnexos)
{
    const TAbsDtSet *linhas = pAnexos.DtSet();
    const int quantidade = linhas && linhas->Active() ? linhas->RecordCount() : 0;
    return u"Anexos("_s + QString::number(quantidade) + u')';
}

} // namespace TAnexosSuporte
