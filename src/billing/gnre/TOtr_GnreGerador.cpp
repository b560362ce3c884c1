#include "billing/gnre/TOtr_GnreGerador.h"

#include "access/TPN_Mensagem.h"
#include "billing/gnre/TOtr_GNRELayout.h"
#include "billing/gnre/TfOtr_GnreConsultaTipoComum.h"
#include "core/TExceptions.h"

#include <QXmlStreamReader>

namespace {

// A slice of a fixed-width line by its 1-based position; shorter or empty past the end.
QString Fatia(const QString &pLinha, int pPosicao, int pLargura)
{
    return pLinha.mid(pPosicao - 1, pLargura).trimmed();
}

int Inteiro(const QString &pTexto, int pPadrao)
{
    bool ok = false;
    const int valor = pTexto.trimmed().toInt(&ok);
    return ok ? valor : pPadrao;
}

// A value in cents.
double Centavos(const QString &pTexto)
{
    bool ok = false;
    const qint64 centavos = pTexto.toLongLong(&ok);
    return ok ? centavos / 100.0 : 0;
}

// ddmmyyyy; "00" as the day means no date, and a day that does not exist gives 0 as well.
TDate Data(const QString &pTexto)
{
    if (pTexto.startsWith(QStringLiteral("00")))
        return 0;
    bool dia = false, mes = false, ano = false;
    const int d = pTexto.mid(0, 2).toInt(&dia);
    const int m = pTexto.mid(2, 2).toInt(&mes);
    const int a = pTexto.mid(4, 4).toInt(&ano);
    TDate data = 0;
    if (pTexto.size() != 8 || !dia || !mes || !ano || !Rtl::TryEncodeDate(a, m, d, data))
        return 0;
    return data;
}

// The reason code is made of the slice's digits alone: a stray letter or space between them is
// dropped.
int SoDigitos(const QString &pTexto)
{
    QString digitos;
    for (const QChar c : pTexto)
        if (c.isDigit())
            digitos += c;
    return digitos.isEmpty() ? 0 : digitos.toInt();
}

QString OuDaGuia(const QString &pFatia, const QString &pDaGuia)
{
    return pFatia.isEmpty() ? pDaGuia : pFatia;
}

std::unique_ptr<TGNREResultadoProcessado> LinhaGuia(const QString &l, const TGNREGuia &pGuia)
{
    auto g = std::make_unique<TGNREResultadoProcessado>();
    g->SequenciaGuia = Fatia(l, 2, 4);
    g->UFFavorecida = Fatia(l, 7, 2);
    g->CodigoReceita = Fatia(l, 9, 6);
    g->EmitenteTipoDoc = Inteiro(Fatia(l, 15, 1), -1);
    g->EmitenteDocumento = Fatia(l, 16, 16);
    g->EmitenteRazaoSocial = Fatia(l, 32, 60);
    g->EmitenteEndereco = Fatia(l, 92, 60);
    g->EmitenteMunicipio = Fatia(l, 152, 50);
    g->EmitenteUF = Fatia(l, 202, 2);
    g->EmitenteCEP = Fatia(l, 204, 8);
    g->EmitenteTelefone = Fatia(l, 212, 11);
    g->DestinatarioTipoDoc = Inteiro(Fatia(l, 223, 1), -1);
    g->DestinatarioDocumento = OuDaGuia(Fatia(l, 224, 16), pGuia.c35_idContribuinteDestinatario);
    g->DestinatarioMunicipio = OuDaGuia(Fatia(l, 240, 50), pGuia.c38_municipioDestinatario);
    g->Produto = OuDaGuia(Fatia(l, 290, 255), pGuia.c26_produto);
    g->NumDocOrigem = OuDaGuia(Fatia(l, 545, 18), pGuia.c04_docOrigem);
    g->Convenio = OuDaGuia(Fatia(l, 563, 30), pGuia.c15_convenio);
    g->InformacoesCompl = Fatia(l, 593, 300);
    g->DataVencimento = Data(Fatia(l, 893, 8));
    g->DataLimitePagto = Data(Fatia(l, 901, 8));
    g->PeriodoReferencia = Fatia(l, 909, 1);
    g->MesAnoReferencia = Fatia(l, 910, 6);
    g->Parcela = Inteiro(Fatia(l, 916, 3), 0);
    g->ValorPrincipal = Centavos(Fatia(l, 919, 15));
    g->AtualizacaoMonetaria = Centavos(Fatia(l, 934, 15));
    g->Juros = Centavos(Fatia(l, 949, 15));
    g->Multa = Centavos(Fatia(l, 964, 15));
    g->RepresentacaoNumerica = Fatia(l, 979, 48);
    g->CodigoBarras = Fatia(l, 1027, 44);
    g->QtdVias = Inteiro(Fatia(l, 1071, 1), 0);
    g->NroControle = Fatia(l, 1072, 16);
    g->IdentGuia = Fatia(l, 1088, 10);
    g->GeradaContingencia = Fatia(l, 1098, 1) == QLatin1String("S");
    return g;
}

std::unique_ptr<TGNREResultadoProcessadoErro> LinhaRejeicao(const QString &l)
{
    auto e = std::make_unique<TGNREResultadoProcessadoErro>();
    e->SequenciaGuia = Fatia(l, 2, 4);
    e->NomeCampo = Fatia(l, 6, 30);
    e->CodigoMotivoRej = SoDigitos(Fatia(l, 36, 3));
    e->DescricaoMotivoRej = Fatia(l, 39, 355);
    return e;
}

// What the document carries, read in one pass so that a document that is not well-formed
// yields nothing.
struct TDocumentoLote {
    QString Ambiente;
    bool TemAmbiente = false;
    QString NumeroRecibo;
    bool TemSituacao = false;
    QString SituacaoCodigo;
    QString SituacaoDescricao;
    bool TemResultado = false;
    QString Resultado;
};

TDocumentoLote LerDocumento(const QString &pXml)
{
    TDocumentoLote doc;
    QXmlStreamReader xml(pXml);
    bool ambienteLido = false, reciboLido = false;
    int profundidade = 0;
    int profundidadeSituacao = 0; // of the status node while inside it
    bool codigoLido = false, descricaoLido = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (profundidade == profundidadeSituacao)
                profundidadeSituacao = 0;
            --profundidade;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++profundidade;
        const QStringView nome = xml.qualifiedName();
        QString *destino = nullptr;
        if (profundidadeSituacao > 0 && profundidade == profundidadeSituacao + 1) {
            if (nome == QLatin1String("codigo") && !codigoLido) {
                codigoLido = true;
                destino = &doc.SituacaoCodigo;
            } else if (nome == QLatin1String("descricao") && !descricaoLido) {
                descricaoLido = true;
                destino = &doc.SituacaoDescricao;
            }
        } else if (profundidade >= 2 && !doc.TemSituacao && nome == QLatin1String("ns1:situacaoProcess")) {
            doc.TemSituacao = true;
            profundidadeSituacao = profundidade;
            continue;
        }
        if (!destino && profundidade == 2) {
            if (nome == QLatin1String("ambiente") && !ambienteLido) {
                ambienteLido = doc.TemAmbiente = true;
                destino = &doc.Ambiente;
            } else if (nome == QLatin1String("numeroRecibo") && !reciboLido) {
                reciboLido = true;
                destino = &doc.NumeroRecibo;
            } else if (nome == QLatin1String("resultado") && !doc.TemResultado) {
                doc.TemResultado = true;
                destino = &doc.Resultado;
            }
        }
        if (destino) {
            *destino = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            --profundidade; // readElementText consumed the end element
        }
    }
    if (xml.hasError())
        throw EConvertError(QStringLiteral("XML inválido (linha %1, coluna %2): %3")
                                .arg(xml.lineNumber())
                                .arg(xml.columnNumber())
                                .arg(xml.errorString()));
    return doc;
}

// Whether the (well-formed) document is a result of layout 2.00: its root or one of its guide
// elements says so in the attribute "versao", however the markup quotes it or prefixes names.
bool Layout200(const QString &pXml)
{
    const auto versao200 = [](const QXmlStreamAttributes &pAtributos) {
        for (const QXmlStreamAttribute &atributo : pAtributos)
            if (atributo.name() == QLatin1String("versao")
                && atributo.value().trimmed() == QLatin1String("2.00"))
                return true;
        return false;
    };
    QXmlStreamReader xml(pXml);
    bool raiz = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if ((raiz || xml.name() == QLatin1String("guia")) && versao200(xml.attributes()))
            return true;
        raiz = false;
    }
    return false;
}

} // namespace

int TOtr_GnreGerador::EscolheTipoBasico(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos)
{
    for (;;) {
        const int indice = TOtr_GnreConsultaTipoComum::Consultar(pTitulo, pTiposBasicos);
        if (indice != -1)
            return indice;
        if (TPN_Mensagem::Confirmacao(QStringLiteral("Deseja desistir da emissão da guia GNRE?"), false))
            throw EAbort(QString());
    }
}

QString TOtr_GnreGerador::RetiraCaracteresInvalidos(const QString &pString)
{
    QString texto = pString.trimmed();
    texto.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    texto.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    texto.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    texto.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    texto.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return texto;
}

bool TOtr_GnreGerador::ValidaTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos)
{
    return IndexTipoBasico(pCodigo, pTiposBasicos) != -1;
}

int TOtr_GnreGerador::IndexTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos)
{
    for (size_t i = 0; i < pTiposBasicos.size(); ++i)
        if (pTiposBasicos[i]->codigo == pCodigo)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<TGNREResultadoLoteRetorno> TOtr_GnreGerador::RetornoProcessamentoLoteGnre(
    const TGNREGuia &pGuia, const QString &pRetornoProcessamentoLoteGnre)
{
    const TDocumentoLote doc = LerDocumento(pRetornoProcessamentoLoteGnre);
    auto lote = std::make_unique<TGNREResultadoLoteRetorno>();
    if (doc.TemSituacao) {
        lote->situacaoProcess.codigo = Inteiro(doc.SituacaoCodigo, 0);
        lote->situacaoProcess.descricao = doc.SituacaoDescricao;
    }
    lote->ambiente = doc.TemAmbiente ? Inteiro(doc.Ambiente, -1) : -1;
    lote->numeroRecibo = doc.NumeroRecibo;
    if (lote->situacaoProcess.codigo == 400 || lote->situacaoProcess.codigo == 401)
        return lote;
    // Layout 2.00 carries its guides as XML elements instead of lines.
    if (Layout200(pRetornoProcessamentoLoteGnre)) {
        TOtr_GNRELayout::LerGuiasVersao200(pRetornoProcessamentoLoteGnre, pGuia, *lote);
        return lote;
    }
    if (doc.TemResultado) {
        lote->resultado = doc.Resultado.split(QLatin1Char('\n'));
        for (QString &linha : lote->resultado)
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
        if (!lote->resultado.isEmpty() && lote->resultado.last().isEmpty())
            lote->resultado.removeLast();
    }
    for (const QString &linha : std::as_const(lote->resultado)) {
        if (linha.startsWith(QLatin1Char('0')))
            lote->ProtocoloLote = Fatia(linha, 17, 10);
        else if (linha.startsWith(QLatin1Char('1')))
            lote->resultadoProcessado.push_back(LinhaGuia(linha, pGuia));
        else if (linha.startsWith(QLatin1Char('2')))
            lote->resultadoProcessadoErro.push_back(LinhaRejeicao(linha));
    }
    return lote;
}
