#include "billing/gnre/TOtr_ACBrGNREGuiaRL.h"

#include "billing/gnre/TDMRel_GnreImpressao.h"
#include "billing/gnre/TOtr_GnreGerador.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/TOtr_EMailSendClass.h"
#include "reports/TfRel_Visualizador.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString kPrefixoJanela = u"ImpGnre_"_s;

// The identifier names files: only letters, digits, "-" and "_" of it are kept.
QString IdentificadorSeguro(const QString &pIdentificador)
{
    return QString(pIdentificador).remove(QRegularExpression(u"[^A-Za-z0-9_-]"_s));
}

QString LerDocumento(const QString &pXml, bool pFile)
{
    if (!pFile)
        return pXml;
    QFile arquivo(pXml);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(u"Não foi possível abrir o arquivo \"%1\": %2"_s.arg(pXml, arquivo.errorString()));
    // The service writes its documents in ANSI; the declaration names their encoding.
    const QByteArray bytes = arquivo.readAll();
    return bytes.contains("encoding=\"UTF-8\"") || bytes.contains("encoding=\"utf-8\"")
        ? QString::fromUtf8(bytes)
        : QString::fromLatin1(bytes);
}

} // namespace

TOtr_ACBrGNREGuiaRL::TOtr_ACBrGNREGuiaRL(QObject *AOwner)
    : QObject(AOwner)
{
}

TOtr_ACBrGNREGuiaRL::~TOtr_ACBrGNREGuiaRL() = default;

QString TOtr_ACBrGNREGuiaRL::Titulo(const QString &pCodigoReceita, const QString &pNumDocOrigem)
{
    if (pCodigoReceita == u"100099"_s)
        return u"GNRE (ST) nro:"_s + pNumDocOrigem;
    if (pCodigoReceita == u"100102"_s)
        return u"GNRE (DIFAL) nro:"_s + pNumDocOrigem;
    if (pCodigoReceita == u"100129"_s)
        return u"GNRE (FCP) nro:"_s + pNumDocOrigem;
    return u"GNRE nro:"_s + pNumDocOrigem;
}

QString TOtr_ACBrGNREGuiaRL::ArquivoEmail(const QString &pIdentificador)
{
    return QDir(TPN_Sistema::GetTempDir()).filePath(u"GNRe_"_s + IdentificadorSeguro(pIdentificador) + u".pdf"_s);
}

void TOtr_ACBrGNREGuiaRL::Imprimir(const QString &pXml, bool pFile)
{
    FLote = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(TGNREGuia(), LerDocumento(pXml, pFile));
    if (FLote->resultadoProcessado.empty())
        throw TExceptionValidacao(u"O retorno do lote não tem nenhuma guia para imprimir."_s);
    MostrarGuia();
}

TfRel_Visualizador *TOtr_ACBrGNREGuiaRL::PreviewSemNome()
{
    const QList<TPNForm *> formularios = TPNForm::Forms();
    for (auto it = formularios.crbegin(); it != formularios.crend(); ++it)
        if (auto *janela = qobject_cast<TfRel_Visualizador *>(*it); janela && !janela->objectName().startsWith(kPrefixoJanela))
            return janela;
    return nullptr;
}

void TOtr_ACBrGNREGuiaRL::MostrarGuia()
{
    const TGNREResultadoProcessado &primeira = *FLote->resultadoProcessado.front();
    const QString titulo = Titulo(primeira.CodigoReceita, primeira.NumDocOrigem);
    int anteriores = 0;
    for (TPNForm *form : TPNForm::Forms())
        if (qobject_cast<TfRel_Visualizador *>(form) && form->objectName().contains(kPrefixoJanela)
            && form->Caption().contains(titulo))
            ++anteriores;

    (new TDMRel_GnreImpressao)->Gerar(FLote->resultadoProcessado, titulo);

    // Naming the window only marks it as a guide's; the preview stays open as far as it got.
    try {
        TfRel_Visualizador *janela = PreviewSemNome();
        if (!janela)
            return;
        setParent(janela);
        janela->setObjectName(kPrefixoJanela + QString::number(QRandomGenerator::global()->bounded(10000000)));
        janela->setToolTip(primeira.IdentGuia);
        janela->SetCaption(anteriores > 0 ? titulo + u" - "_s + QString::number(anteriores) : titulo);
        janela->Btn_EnviarViaEMail->setVisible(true);
        janela->Btn_EnviarViaEMail->OnClick = nullptr;
        TPN_Botao::LigarClique(janela->Btn_EnviarViaEMail, janela, [this, janela] { Btn_EmailClick(janela->Btn_EnviarViaEMail); });
        TPN_Interface::SetupInterface(janela);
    } catch (const std::exception &) {
    }
}

void TOtr_ACBrGNREGuiaRL::Btn_EmailClick(QObject *Sender)
{
    QWidget *janela = qobject_cast<QWidget *>(Sender) ? qobject_cast<QWidget *>(Sender)->window() : nullptr;
    const QString identificador = janela ? janela->toolTip() : QString();
    const QString arquivo = ArquivoEmail(identificador);
    // A guide sent before goes with the PDF written then.
    if (!QFile::exists(arquivo)) {
        const QString gerado = (new TDMRel_GnreImpressao)
                                   ->GerarArquivo(FLote->resultadoProcessado, TPN_Sistema::GetTempDir());
        if (!QFile::rename(gerado, arquivo))
            QFile::remove(gerado);
    }
    TOtr_EMailSendClass::SendEmail(arquivo);
}
