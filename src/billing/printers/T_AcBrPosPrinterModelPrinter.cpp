#include "billing/printers/T_AcBrPosPrinterModelPrinter.h"

#include "access/TPN_Mensagem.h"
#include "billing/printers/TFrm_AcBrPosPrinterPreview.h"
#include "billing/printers/TSaidaRaw.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Imagem.h"
#include "data/T_TerminalCfgIni.h"
#include "widgets/TPNControles.h"

#include <QGuiApplication>
#include <QMap>
#include <QScopeGuard>
#include <QScreen>

namespace {

const QString kNomeClasse = QStringLiteral("T_AcBrPosPrinterModelPrinter");
const QString kTitulo = QStringLiteral("Caldrix");
const QString kLogoTeste = QStringLiteral("LOGO_EMPRESA");
constexpr int kAlturaImagem = 200;
constexpr int kPrimeiroModeloPos = int(TPrinterModeloTipo::Acbr_Texto);
constexpr int kUltimoModeloPos = int(TPrinterModeloTipo::Acbr_EscSunmi);

// The image shrunk to the receipt's height and turned into its one-bit raster.
QImage ImagemRecibo(QImage pImagem)
{
    TPN_Imagem::ImageResize(pImagem, kAlturaImagem);
    return TEscPosCodificador::RasterMonocromatico(pImagem);
}

QStringList PrimeiroTrabalhoTeste(TPrinterModeloTipo pModelo, bool pComLogo)
{
    QStringList linhas;
    if (pComLogo)
        linhas << QStringLiteral("</ce><bmp>") + kLogoTeste + QStringLiteral("</bmp>");
    linhas << QStringLiteral("</ae>MODELO: ") + PrinterModeloTipoTexto(pModelo).toUpper() << QString(48, u'-')
           << QStringLiteral("TESTE DE ACENTUACAO:")
           << QStringLiteral("PERDER PARA A RAZÃO, SEMPRE É GANHAR");
    return linhas;
}

QStringList SegundoTrabalhoTeste()
{
    const QString hifens(48, u'-');
    return { QStringLiteral("PERDER PARA A RAZÃO, SEMPRE É GANHAR"), hifens,
        QStringLiteral("PEQUENO:     <c>NORVIA SISTEMAS</c>"),
        QStringLiteral("NORMAL:      </fn>NORVIA SISTEMAS"),
        QStringLiteral("NEGRITO:     <n>NORVIA SISTEMAS</n>"),
        QStringLiteral("GRANDE:      <e>NORVIA SISTEMAS</e>"),
        QStringLiteral("EXTRAGRANDE: <e><a>NORVIA SISTEMAS</a></e>"), hifens, hifens, QString(), QString(),
        QString(), QString(), QStringLiteral("</corte_total>") };
}

TReciboPos ReciboDasLinhas(const QStringList &pLinhas)
{
    return TEscPosCodificador::LerMarcado(pLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Lines and columns count from 1.
void ValidarPosicao(int pLinha, int pColuna)
{
    if (pLinha < 1 || pColuna < 1)
        throw TExceptionValidacao(
            QStringLiteral("Posição de impressão inválida: linha %1, coluna %2.").arg(pLinha).arg(pColuna));
}

} // namespace

struct T_AcBrPosPrinterModelPrinter::TTerminal {
    int ID = 0;
    Variant Modelo;
    QString Acentuacao;
    QString Impressora;
    int Empresa = 0;
};

T_AcBrPosPrinterModelPrinter::T_AcBrPosPrinterModelPrinter(bool pShowDialog)
    : TPrinter(kNomeClasse, pShowDialog)
{
}

T_AcBrPosPrinterModelPrinter::~T_AcBrPosPrinterModelPrinter() = default;

TPrinter *T_AcBrPosPrinterModelPrinter::getInstance(bool pShowDialog)
{
    if (TPrinter *existente = Existente(kNomeClasse))
        return existente;
    return new T_AcBrPosPrinterModelPrinter(pShowDialog);
}

std::optional<TModeloPos> T_AcBrPosPrinterModelPrinter::FamiliaDoModelo(int pOrdinal)
{
    switch (pOrdinal) {
    case int(TPrinterModeloTipo::Acbr_Texto):
        return TModeloPos::Texto;
    case int(TPrinterModeloTipo::Acbr_EscPosEpson):
    case int(TPrinterModeloTipo::Acbr_EscEpsonP2):
    case int(TPrinterModeloTipo::Acbr_EscZJiang):
    case int(TPrinterModeloTipo::Acbr_EscGPrinter):
    case int(TPrinterModeloTipo::Acbr_EscSunmi):
        return TModeloPos::EscPos;
    case int(TPrinterModeloTipo::Acbr_EscBematech):
        return TModeloPos::EscBema;
    case int(TPrinterModeloTipo::Acbr_EscDaruma):
        return TModeloPos::Daruma;
    case int(TPrinterModeloTipo::Acbr_EscPosStar):
        return TModeloPos::StarLine;
    case int(TPrinterModeloTipo::Acbr_EscVox):
    case int(TPrinterModeloTipo::Acbr_EscDiebold):
    case int(TPrinterModeloTipo::Acbr_CustomPos):
    case int(TPrinterModeloTipo::Acbr_EscDatecs):
        return TModeloPos::EscPosCompativel;
    default:
        return std::nullopt;
    }
}

TModeloPos T_AcBrPosPrinterModelPrinter::ModeloImpressao(int pOrdinal)
{
    return FamiliaDoModelo(pOrdinal).value_or(TModeloPos::EscPos);
}

TModeloPos T_AcBrPosPrinterModelPrinter::ModeloTeste(int pOrdinal)
{
    const std::optional<TModeloPos> familia = FamiliaDoModelo(pOrdinal);
    if (!familia)
        throw TExceptionValidacao(QStringLiteral("Modelo não disponível!"));
    return *familia;
}

T_AcBrPosPrinterModelPrinter::TTerminal T_AcBrPosPrinterModelPrinter::LerTerminal()
{
    TTerminal terminal;
    terminal.ID = T_TerminalCfgIni::GetIniCodigo();
    const QList<Variant> valores = TBaseDadosPadrao::BD()->GetLookup(terminal.ID, QStringLiteral("ID"),
        QStringLiteral("TERMINAL"),
        QStringList { QStringLiteral("NAO_FISCAL_TIPO_IMP_RDPRINT"), QStringLiteral("NAO_FISCAL_ACENTUACAO"),
            QStringLiteral("IMPRESSORA_ECF_NAO_FISCAL"), QStringLiteral("FK_EMPRESA") });
    if (valores.size() == 4) {
        terminal.Modelo = valores.at(0);
        terminal.Acentuacao = valores.at(1).IsNullOrEmpty() ? QString() : valores.at(1).AsString();
        terminal.Impressora = valores.at(2).IsNullOrEmpty() ? QString() : valores.at(2).AsString();
        terminal.Empresa = valores.at(3).IsNullOrEmpty() ? 0 : valores.at(3).AsInteger();
    }
    return terminal;
}

void T_AcBrPosPrinterModelPrinter::Colocar(int pLinha, int pColuna, const QString &pTexto)
{
    while (FStringList.size() < pLinha)
        FStringList << QString(qMax(0, FQtdColunas), u' ');
    QString &linha = FStringList[pLinha - 1];
    if (linha.size() < pColuna)
        linha = linha.leftJustified(pColuna + pTexto.size() - 1, u' ');
    linha.replace(pColuna - 1, pTexto.size(), pTexto);
}

void T_AcBrPosPrinterModelPrinter::RegistrarTag(
    int pLinha, int pColuna, int pTamanho, const QString &pInicio, const QString &pFinal)
{
    FListTag.append({ pLinha - 1, pColuna, pTamanho, pInicio, pFinal });
}

void T_AcBrPosPrinterModelPrinter::Imp(int pLinha, int pColuna, const QString &pText)
{
    ValidarPosicao(pLinha, pColuna);
    Colocar(pLinha, pColuna, pText);
    RegistrarTag(pLinha, pColuna, int(pText.size()), QStringLiteral("</fn>"), QString());
}

void T_AcBrPosPrinterModelPrinter::ImpF(
    int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho)
{
    ValidarPosicao(pLinha, pColuna);
    Colocar(pLinha, pColuna, pText);
    if (pFonte.Contem(TGenericoTipoFonte::acbr_normal))
        return;
    QString inicio;
    QString final;
    for (const auto &[membro, abre, fecha] : {
             std::tuple { TGenericoTipoFonte::acbr_pequeno, "<c>", "</c>" },
             { TGenericoTipoFonte::acbr_normalnegrito, "<n>", "</n>" },
             { TGenericoTipoFonte::acbr_grande, "<e>", "</e>" },
             { TGenericoTipoFonte::acbr_extragrande, "<e><a>", "</a></e>" },
         }) {
        if (pFonte.Contem(membro)) {
            inicio = QString::fromLatin1(abre);
            final = QString::fromLatin1(fecha);
        }
    }
    RegistrarTag(pLinha, pColuna, pTamanho, inicio, final);
}

void T_AcBrPosPrinterModelPrinter::ImpImg(int pLinha, int pColuna, const TField &pField, TGenericofonte)
{
    ValidarPosicao(pLinha, pColuna);
    const std::unique_ptr<QImage> imagem = TPN_Imagem::ImageLoadFromDB(pField);
    if (!imagem || imagem->isNull())
        return;
    // Every image of the document is a raster of its own, named by its place in the document.
    const QString nome = QStringLiteral("IMAGEM_%1").arg(++FImagensColocadas);
    FPrinter.Imagens.insert(nome, ImagemRecibo(*imagem));
    Colocar(pLinha, pColuna, nome);
    RegistrarTag(
        pLinha, pColuna, int(nome.size()), QStringLiteral("</ce><bmp>"), QStringLiteral("</bmp></ae>"));
}

QList<QMap<int, QStringList>> T_AcBrPosPrinterModelPrinter::MarcacoesPorPosicao() const
{
    // An opening tag goes after the markup already at its position, a closing one before it,
    // so a later tag never splits an earlier one. Positions past the end of the line are lost.
    QList<QMap<int, QStringList>> marcacoes(FStringList.size());
    for (const TTags &tag : FListTag) {
        if (tag.Linha < 0 || tag.Linha >= FStringList.size())
            continue;
        const int fimLinha = int(FStringList.at(tag.Linha).size()) + 1;
        const auto dentro = [&](int pPosicao) { return pPosicao >= 1 && pPosicao <= fimLinha; };
        QMap<int, QStringList> &linha = marcacoes[tag.Linha];
        QStringList abertura = { tag.TagInicio };
        abertura.removeAll(QString());
        QStringList fechamento = { tag.TagFinal };
        fechamento.removeAll(QString());
        const int fim = tag.Inicio + tag.Tamanho;
        if (fim == tag.Inicio) {
            if (dentro(fim))
                linha[fim] = abertura + fechamento + linha.value(fim);
            continue;
        }
        if (dentro(tag.Inicio))
            linha[tag.Inicio] += abertura;
        if (dentro(fim))
            linha[fim] = fechamento + linha.value(fim);
    }
    return marcacoes;
}

TReciboPos T_AcBrPosPrinterModelPrinter::Recibo() const
{
    // The caller's texts may hold tags of their own, which format as well; every other
    // character, "#" and "¨" included, prints as typed.
    const QList<QMap<int, QStringList>> marcacoes = MarcacoesPorPosicao();
    TReciboPos recibo;
    QString texto;
    const auto soltarTexto = [&] {
        recibo += TEscPosCodificador::LerMarcado(texto);
        texto.clear();
    };
    for (qsizetype i = 0; i < FStringList.size(); ++i) {
        const QString &linha = FStringList.at(i);
        for (int p = 1; p <= linha.size() + 1; ++p) {
            const QStringList marcas = marcacoes.at(i).value(p);
            if (!marcas.isEmpty())
                soltarTexto();
            for (const QString &marca : marcas)
                recibo += TEscPosCodificador::LerMarcado(marca);
            if (p <= linha.size())
                texto += linha.at(p - 1);
        }
        texto += QStringLiteral("\r\n");
    }
    soltarTexto();
    return recibo;
}

void T_AcBrPosPrinterModelPrinter::Limpar()
{
    FStringList.clear();
    FListTag.clear();
    FPrinter.Imagens.clear();
}

void T_AcBrPosPrinterModelPrinter::Enviar(const QString &pDestino, const QByteArray &pTrabalho)
{
    TSaidaRaw::Enviar(TSaidaRaw::Porta(pDestino), pTrabalho.repeated(qMax(1, FNroCopias)), kTitulo);
}

void T_AcBrPosPrinterModelPrinter::ImprimirDireto()
{
    auto limpar = qScopeGuard([this] { Limpar(); });
    const TTerminal terminal = LerTerminal();
    if (terminal.Modelo.IsNullOrEmpty())
        throw TExceptionValidacao(
            QStringLiteral("O terminal %1 não tem o modelo da impressora configurado.").arg(terminal.ID));
    FPrinter.Modelo = ModeloImpressao(terminal.Modelo.AsInteger());
    if (terminal.Acentuacao == QLatin1String("S"))
        FPrinter.PaginaCodigo = TPaginaCodigoPos::pc1252;
    else if (terminal.Acentuacao == QLatin1String("N"))
        FPrinter.PaginaCodigo = TPaginaCodigoPos::nenhuma;
    Enviar(FImpressora, FPrinter.Codificar(Recibo()));
}

void T_AcBrPosPrinterModelPrinter::FinalizarDocumento()
{
    auto limpar = qScopeGuard([this] { Limpar(); });
    if (FImpressora.isEmpty())
        FPreview = true;
    if (!FPreview) {
        ImprimirDireto();
        return;
    }
    TFrm_AcBrPosPrinterPreview previa;
    previa.mm_Preview()->setPlainText(FStringList.join(u'\n'));
    if (FImpressora.trimmed().isEmpty())
        previa.SetSelecionarImpressora(true);
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        previa.resize(tela->availableGeometry().size());
    TPN_Mensagem::ExibirModal(previa);
    if (previa.SelecionarImpressora())
        FImpressora = previa.Impressora();
    if (previa.ModalResult() == mrOk && !FImpressora.trimmed().isEmpty())
        ImprimirDireto();
}

void T_AcBrPosPrinterModelPrinter::Testar()
{
    const TTerminal terminal = LerTerminal();
    if (terminal.Impressora.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Configure a impressora por favor"));
    auto semLogo = qScopeGuard([this] { FPrinter.Imagens.remove(kLogoTeste); });
    try {
        QImage logo;
        TPN_Imagem::GetLogoEmpresa(terminal.Empresa, logo);
        if (!logo.isNull())
            FPrinter.Imagens.insert(kLogoTeste, ImagemRecibo(logo));
    } catch (...) {
        // The test page prints without the logo.
    }
    for (int ordinal = kUltimoModeloPos; ordinal >= kPrimeiroModeloPos; --ordinal)
        for (const QByteArray &trabalho : TrabalhosTeste(TPrinterModeloTipo(ordinal)))
            Enviar(terminal.Impressora, trabalho);
}

QList<QByteArray> T_AcBrPosPrinterModelPrinter::TrabalhosTeste(TPrinterModeloTipo pModelo) const
{
    TEscPosCodificador codificador = FPrinter;
    codificador.Modelo = ModeloTeste(int(pModelo));
    codificador.PaginaCodigo = TPaginaCodigoPos::nenhuma;
    const QByteArray primeiro = codificador.Codificar(
        ReciboDasLinhas(PrimeiroTrabalhoTeste(pModelo, codificador.Imagens.contains(kLogoTeste))));
    codificador.PaginaCodigo = TPaginaCodigoPos::pc1252;
    return { primeiro, codificador.Codificar(ReciboDasLinhas(SegundoTrabalhoTeste())) };
}
