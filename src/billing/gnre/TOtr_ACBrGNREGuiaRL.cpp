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

void TOtr_ACBrGNREGuiaRL::MostrarGuia()
{
    const TGNREResultadoProcessado &primeira = *FLote->resultadoProcessado.front();
    const QString titulo = Titulo(primeira.CodigoReceita, primeira.NumDocOrigem);
    int anteriores = 0;
    for (TPNForm *form : TPNForm::Forms())
        if (qobject_cast<TfRel_Visualizador *>(form) && form->objectName().contains(kPrefixoJanela)
            && form->Caption().contains(titulo))
            ++anteriores;
    const QString caption = anteriores > 0 ? titulo + u" - "_s + QString::number(anteriores) : titulo;

    // The window is named and captioned before the main window gives it its tab, since the
    // main window finds a tab by its caption when the window closes.
    (new TDMRel_GnreImpressao)
        ->Gerar(FLote->resultadoProcessado, titulo,
            [this, caption, identificador = primeira.IdentGuia](TfRel_Visualizador &pJanela) {
                Nomear(pJanela, caption, identificador);
            });
}

void TOtr_ACBrGNREGuiaRL::Nomear(TfRel_Visualizador &pJanela, const QString &pCaption, const QString &pIdentificador)
{
    // Naming the window only marks it as a guide's; the preview stays open as far as it got.
    try {
        setParent(&pJanela);
        pJanela.setObjectName(kPrefixoJanela + QString::number(QRandomGenerator::global()->bounded(10000000)));
        pJanela.setToolTip(pIdentificador);
        pJanela.SetCaption(pCaption);
        pJanela.Btn_EnviarViaEMail->setVisible(true);
        pJanela.Btn_EnviarViaEMail->OnClick = nullptr;
        TPN_Botao::LigarClique(pJanela.Btn_EnviarViaEMail, &pJanela,
            [this, botao = pJanela.Btn_EnviarViaEMail] { Btn_EmailClick(botao); });
        TPN_Interface::SetupInterface(&pJanela);
    } catch (const std::exception &) {
    }
}

TfRel_Visualizador *TOtr_ACBrGNREGuiaRL::PreviewDe(QObject *pControle)
{
    for (QObject *objeto = pControle; objeto; objeto = objeto->parent())
        if (auto *janela = qobject_cast<TfRel_Visualizador *>(objeto))
            return janela;
    return nullptr;
}

void TOtr_ACBrGNREGuiaRL::Btn_EmailClick(QObject *Sender)
{
    // The preview that holds the button, not the top-level window: inside the main window
    // that would be the main window itself.
    const TfRel_Visualizador *janela = PreviewDe(Sender);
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
