#include "billing/gnre/TOtr_GNRELayout.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"

#include <QDate>

#include <tuple>

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kNamespaceGnre = "http://www.gnre.pe.gov.br";
const QByteArray kNamespaceSoap = "http://www.w3.org/2003/05/soap-envelope";
const QByteArray kNamespaceServicos = "http://www.gnre.pe.gov.br/webservice/";

using TDocumentoXml = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar *X(const char *pTexto)
{
    return reinterpret_cast<const xmlChar *>(pTexto);
}

// One document under construction; names and texts are UTF-8.
class TConstrutor {
public:
    TConstrutor(const char *pRaiz, const QByteArray &pNamespace, const char *pPrefixo = nullptr)
        : FDocumento(xmlNewDoc(X("1.0")), &xmlFreeDoc)
    {
        FRaiz = xmlNewDocNode(FDocumento.get(), nullptr, X(pRaiz), nullptr);
        xmlDocSetRootElement(FDocumento.get(), FRaiz);
        xmlSetNs(FRaiz, xmlNewNs(FRaiz, X(pNamespace.constData()), pPrefixo ? X(pPrefixo) : nullptr));
    }

    xmlNodePtr Raiz() const { return FRaiz; }
    xmlDoc *Documento() const { return FDocumento.get(); }

    // A child with pTexto escaped; nothing when pTexto is empty.
    static xmlNodePtr Texto(xmlNodePtr pPai, const char *pNome, const QString &pTexto)
    {
        if (pTexto.isEmpty())
            return nullptr;
        return xmlNewTextChild(pPai, pPai->ns, X(pNome), X(pTexto.toUtf8().constData()));
    }
    // A child whose text already holds its markup characters as entities.
    static xmlNodePtr Marcado(xmlNodePtr pPai, const char *pNome, const QString &pTexto)
    {
        if (pTexto.isEmpty())
            return nullptr;
        return xmlNewChild(pPai, pPai->ns, X(pNome), X(pTexto.toUtf8().constData()));
    }
    static xmlNodePtr Grupo(xmlNodePtr pPai, const char *pNome)
    {
        return xmlNewChild(pPai, pPai->ns, X(pNome), nullptr);
    }
    static void Atributo(xmlNodePtr pNo, const char *pNome, const QString &pValor)
    {
        xmlNewProp(pNo, X(pNome), X(pValor.toUtf8().constData()));
    }

    QByteArray Gravar() const
    {
        xmlChar *texto = nullptr;
        int tamanho = 0;
        xmlDocDumpMemoryEnc(FDocumento.get(), &texto, &tamanho, "UTF-8");
        QByteArray bytes(reinterpret_cast<const char *>(texto), tamanho);
        xmlFree(texto);
        return bytes;
    }

private:
    TDocumentoXml FDocumento;
    xmlNodePtr FRaiz = nullptr;
};

QString Inteiro(const std::optional<int> &pValor)
{
    return pValor ? QString::number(*pValor) : QString();
}

QString Dinheiro(double pValor)
{
    return QString::number(pValor, 'f', 2);
}

QString Data(TDate pData)
{
    return pData == 0 ? QString() : Rtl::FormatDateTime(u"yyyy-mm-dd"_s, pData);
}

// A taxpayer's identification: CNPJ for kind 1, CPF for kind 2.
void Identificacao(xmlNodePtr pPai, const char *pNome, int pTipo, const QString &pDocumento)
{
    if (pDocumento.isEmpty())
        return;
    xmlNodePtr grupo = TConstrutor::Grupo(pPai, pNome);
    TConstrutor::Texto(grupo, pTipo == 2 ? "CPF" : "CNPJ", pDocumento);
}

void Referencia(xmlNodePtr pPai, const char *pNome, const TGnreGuiaLote::TReferencia &pReferencia)
{
    xmlNodePtr grupo = TConstrutor::Grupo(pPai, pNome);
    TConstrutor::Texto(grupo, "periodo", Inteiro(pReferencia.Periodo));
    TConstrutor::Texto(grupo, "mes", pReferencia.Mes);
    TConstrutor::Texto(grupo, "ano", pReferencia.Ano > 0 ? QString::number(pReferencia.Ano) : QString());
    TConstrutor::Texto(grupo, "parcela", Inteiro(pReferencia.Parcela));
}

void GuiaVersao100(xmlNodePtr pGuias, const TGnreGuiaLote &g)
{
    using C = TConstrutor;
    xmlNodePtr d = C::Grupo(pGuias, "TDadosGNRE");
    C::Texto(d, "c01_UfFavorecida", g.UFFavorecida);
    C::Texto(d, "c02_receita", Inteiro(g.Receita));
    C::Texto(d, "c25_detalhamentoReceita", Inteiro(g.DetalhamentoReceita));
    C::Texto(d, "c26_produto", Inteiro(g.Produto));
    C::Texto(d, "c27_tipoIdentificacaoEmitente", QString::number(g.TipoIdentificacaoEmitente));
    Identificacao(d, "c03_idContribuinteEmitente", g.TipoIdentificacaoEmitente, g.IdContribuinteEmitente);
    C::Texto(d, "c28_tipoDocOrigem", Inteiro(g.TipoDocOrigem));
    C::Texto(d, "c04_docOrigem", g.DocOrigem);
    if (g.ValorPrincipal)
        C::Texto(d, "c06_valorPrincipal", Dinheiro(*g.ValorPrincipal));
    if (g.ValorTotal)
        C::Texto(d, "c10_valorTotal", Dinheiro(*g.ValorTotal));
    C::Texto(d, "c14_dataVencimento", Data(g.DataVencimento));
    C::Texto(d, "c15_convenio", g.Convenio);
    C::Marcado(d, "c16_razaoSocialEmitente", g.RazaoSocialEmitente);
    C::Texto(d, "c17_inscricaoEstadualEmitente", g.InscricaoEstadualEmitente);
    C::Marcado(d, "c18_enderecoEmitente", g.EnderecoEmitente);
    C::Texto(d, "c19_municipioEmitente", g.MunicipioEmitente);
    C::Texto(d, "c20_ufEnderecoEmitente", g.UFEnderecoEmitente);
    C::Texto(d, "c21_cepEmitente", g.CepEmitente);
    C::Texto(d, "c22_telefoneEmitente", g.TelefoneEmitente);
    if (g.ComDestinatario) {
        C::Texto(d, "c34_tipoIdentificacaoDestinatario", QString::number(g.TipoIdentificacaoDestinatario));
        Identificacao(d, "c35_idContribuinteDestinatario", g.TipoIdentificacaoDestinatario,
            g.IdContribuinteDestinatario);
        C::Texto(d, "c36_inscricaoEstadualDestinatario", g.InscricaoEstadualDestinatario);
        C::Marcado(d, "c37_razaoSocialDestinatario", g.RazaoSocialDestinatario);
        C::Marcado(d, "c38_municipioDestinatario", g.MunicipioDestinatario);
    }
    C::Texto(d, "c33_dataPagamento", Data(g.DataPagamento));
    if (g.Referencia)
        Referencia(d, "c05_referencia", *g.Referencia);
    if (!g.CamposExtras.isEmpty()) {
        xmlNodePtr extras = C::Grupo(d, "c39_camposExtras");
        for (const TGnreGuiaLote::TCampoExtra &campo : g.CamposExtras) {
            xmlNodePtr extra = C::Grupo(extras, "campoExtra");
            C::Texto(extra, "codigo", QString::number(campo.Codigo));
            C::Texto(extra, "tipo", QString(campo.Tipo));
            C::Texto(extra, "valor", campo.Valor);
        }
    }
    C::Texto(d, "c42_identificadorGuia", g.IdentificadorGuia);
}

// Value kinds of layout 2.00: 11/21 the tax's principal/total, 12/22 the FECP's.
void Valor(xmlNodePtr pItem, const char *pTipo, double pValor)
{
    TConstrutor::Atributo(TConstrutor::Texto(pItem, "valor", Dinheiro(pValor)), "tipo", QLatin1String(pTipo));
}

void GuiaVersao200(xmlNodePtr pGuias, const TGnreGuiaLote &g)
{
    using C = TConstrutor;
    xmlNodePtr d = C::Grupo(pGuias, "TDadosGNRE");
    C::Atributo(d, "versao", u"2.00"_s);
    C::Texto(d, "ufFavorecida", g.UFFavorecida);
    C::Texto(d, "tipoGnre", u"0"_s);
    xmlNodePtr emitente = C::Grupo(d, "contribuinteEmitente");
    Identificacao(emitente, "identificacao", g.TipoIdentificacaoEmitente, g.IdContribuinteEmitente);
    C::Marcado(emitente, "razaoSocial", g.RazaoSocialEmitente);
    C::Marcado(emitente, "endereco", g.EnderecoEmitente);
    C::Texto(emitente, "municipio", g.MunicipioEmitente);
    C::Texto(emitente, "uf", g.UFEnderecoEmitente);
    C::Texto(emitente, "cep", g.CepEmitente);
    C::Texto(emitente, "telefone", g.TelefoneEmitente);

    xmlNodePtr item = C::Grupo(C::Grupo(d, "itensGNRE"), "item");
    C::Texto(item, "receita", Inteiro(g.Receita));
    C::Texto(item, "detalhamentoReceita", Inteiro(g.DetalhamentoReceita));
    if (xmlNodePtr documento = C::Texto(item, "documentoOrigem", g.DocOrigem); documento && g.TipoDocOrigem)
        C::Atributo(documento, "tipo", Inteiro(g.TipoDocOrigem));
    C::Texto(item, "produto", Inteiro(g.Produto));
    if (g.Referencia)
        Referencia(item, "referencia", *g.Referencia);
    C::Texto(item, "dataVencimento", Data(g.DataVencimento));
    const bool principal = g.ValorPrincipal.has_value();
    const double valor = principal ? *g.ValorPrincipal : g.ValorTotal.value_or(0);
    Valor(item, principal ? "11" : "21", valor);
    if (g.ValorFECP > 0)
        Valor(item, principal ? "12" : "22", g.ValorFECP);
    C::Texto(item, "convenio", g.Convenio);
    if (g.ComDestinatario) {
        xmlNodePtr destinatario = C::Grupo(item, "contribuinteDestinatario");
        Identificacao(
            destinatario, "identificacao", g.TipoIdentificacaoDestinatario, g.IdContribuinteDestinatario);
        C::Marcado(destinatario, "razaoSocial", g.RazaoSocialDestinatario);
        C::Marcado(destinatario, "municipio", g.MunicipioDestinatario);
    }
    if (!g.CamposExtras.isEmpty()) {
        xmlNodePtr extras = C::Grupo(item, "camposExtras");
        for (const TGnreGuiaLote::TCampoExtra &campo : g.CamposExtras) {
            xmlNodePtr extra = C::Grupo(extras, "campoExtra");
            C::Texto(extra, "codigo", QString::number(campo.Codigo));
            C::Texto(extra, "valor", campo.Valor);
        }
    }
    C::Texto(d, "valorGNRE", Dinheiro(valor + g.ValorFECP));
    C::Texto(d, "dataPagamento", Data(g.DataPagamento));
    C::Texto(d, "identificadorGuia", g.IdentificadorGuia);
}

// Reading answers by local names, whatever prefixes the peer chose.

bool Nomeado(xmlNodePtr pNo, const char *pNome)
{
    return pNo && pNo->type == XML_ELEMENT_NODE && xmlStrcmp(pNo->name, X(pNome)) == 0;
}

xmlNodePtr Filho(xmlNodePtr pPai, const char *pNome)
{
    for (xmlNodePtr no = pPai ? pPai->children : nullptr; no; no = no->next)
        if (Nomeado(no, pNome))
            return no;
    return nullptr;
}

QList<xmlNodePtr> Filhos(xmlNodePtr pPai, const char *pNome)
{
    QList<xmlNodePtr> filhos;
    for (xmlNodePtr no = pPai ? pPai->children : nullptr; no; no = no->next)
        if (Nomeado(no, pNome))
            filhos << no;
    return filhos;
}

xmlNodePtr Procurar(xmlNodePtr pNo, const char *pNome)
{
    for (xmlNodePtr no = pNo; no; no = no->next) {
        if (Nomeado(no, pNome))
            return no;
        if (xmlNodePtr achado = Procurar(no->children, pNome))
            return achado;
    }
    return nullptr;
}

QString Texto(xmlNodePtr pNo)
{
    if (!pNo)
        return {};
    xmlChar *conteudo = xmlNodeGetContent(pNo);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(conteudo)).trimmed();
    xmlFree(conteudo);
    return texto;
}

QString TextoDe(xmlNodePtr pPai, const char *pNome)
{
    return Texto(Filho(pPai, pNome));
}

// An attribute, or else a child element of that name.
QString Campo(xmlNodePtr pNo, const char *pNome)
{
    if (xmlChar *valor = xmlGetProp(pNo, X(pNome))) {
        const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(valor)).trimmed();
        xmlFree(valor);
        return texto;
    }
    return TextoDe(pNo, pNome);
}

bool Sim(const QString &pTexto)
{
    return pTexto == u"S"_s;
}

TDocumentoXml Ler(const QByteArray &pTexto)
{
    xmlInitParser();
    TDocumentoXml documento(
        xmlReadMemory(pTexto.constData(), int(pTexto.size()), "resposta.xml", nullptr, XML_PARSE_NONET),
        &xmlFreeDoc);
    if (!documento || !xmlDocGetRootElement(documento.get()))
        throw TExceptionRecursoNaoDisponivel(u"A resposta do WebService da GNRE não é um XML válido."_s);
    return documento;
}

QString CodigoInteiro(const QString &pCodigo)
{
    return QString::number(Rtl::StrToInt(pCodigo));
}

template <class T>
void LerCodigos(xmlNodePtr pReceita, const char *pLista, const char *pItem, TGNRELista<T> &pDestino)
{
    for (xmlNodePtr item : Filhos(Filho(pReceita, pLista), pItem))
        pDestino.push_back(
            std::make_unique<T>(CodigoInteiro(Campo(item, "codigo")), Campo(item, "descricao")));
}

std::unique_ptr<TGNREReceitas> LerReceita(xmlNodePtr r)
{
    auto receita = std::make_unique<TGNREReceitas>(CodigoInteiro(Campo(r, "codigo")), Campo(r, "descricao"));
    receita->courier = Sim(Campo(r, "courier"));
    receita->exigeDetalhamentoReceita = Sim(TextoDe(r, "exigeDetalhamentoReceita"));
    receita->exigeProduto = Sim(TextoDe(r, "exigeProduto"));
    receita->exigePeriodoReferencia = Sim(TextoDe(r, "exigePeriodoReferencia"));
    receita->exigePeriodoApuracao = Sim(TextoDe(r, "exigePeriodoApuracao"));
    receita->exigeParcela = Sim(TextoDe(r, "exigeParcela"));
    receita->exigeDocumentoOrigem = Sim(TextoDe(r, "exigeDocumentoOrigem"));
    receita->exigeContribuinteDestinatario = Sim(TextoDe(r, "exigeContribuinteDestinatario"));
    receita->exigeCampoAdicionais = Sim(TextoDe(r, "exigeCamposAdicionais"));
    const QString valor = TextoDe(r, "valorExigido");
    receita->exigeValor = valor.isEmpty() ? QChar() : valor.front();
    LerCodigos(r, "detalhamentosReceita", "detalhamentoReceita", receita->detalhementoReceitas);
    LerCodigos(r, "produtos", "produto", receita->produtos);
    LerCodigos(r, "periodosApuracao", "periodoApuracao", receita->periodoApuracao);
    LerCodigos(r, "tiposDocumentosOrigem", "tipoDocumentoOrigem", receita->tipoDocumentoOrigem);
    for (xmlNodePtr c : Filhos(Filho(r, "camposAdicionais"), "campoAdicional")) {
        auto campo = std::make_unique<TGNREReceitasCamposAdicionais>();
        campo->codigo = Rtl::StrToIntDef(Campo(c, "codigo"), 0);
        campo->titulo = Campo(c, "titulo");
        campo->obrigatorio = Sim(Campo(c, "obrigatorio"));
        campo->tamanho = Rtl::StrToIntDef(Campo(c, "tamanho"), 0);
        campo->casasDecimais = Rtl::StrToIntDef(Campo(c, "casasDecimais"), 0);
        const QString tipo = Campo(c, "tipo");
        campo->tipo = tipo.isEmpty() ? QChar() : tipo.front();
        receita->camposAdicionais.push_back(std::move(campo));
    }
    return receita;
}

TDateTime DataHora(const QString &pTexto)
{
    for (const QString &formato :
        { u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-ddTHH:mm:ss"_s, u"dd/MM/yyyy HH:mm:ss"_s })
        if (const QDateTime lida = QDateTime::fromString(pTexto.left(19), formato); lida.isValid())
            return Rtl::FromQDateTime(lida);
    return 0;
}

// Reading the guides of a layout 2.00 result.

QList<xmlNodePtr> Todos(xmlNodePtr pNo, const char *pNome)
{
    QList<xmlNodePtr> achados;
    for (xmlNodePtr no = pNo; no; no = no->next) {
        if (Nomeado(no, pNome))
            achados << no;
        else
            achados << Todos(no->children, pNome);
    }
    return achados;
}

// The document of a taxpayer's identification and its kind: 1 CNPJ, 2 CPF, 3 state
// registration, -1 without any.
std::pair<int, QString> Identificado(xmlNodePtr pIdentificacao)
{
    const std::pair<const char *, int> tipos[] = { { "CNPJ", 1 }, { "CPF", 2 }, { "IE", 3 } };
    for (const auto &[nome, tipo] : tipos)
        if (xmlNodePtr no = Filho(pIdentificacao, nome))
            return { tipo, Texto(no) };
    return { -1, QString() };
}

// YYYY-MM-DD; 0 when absent or not a day that exists.
TDate DataIso(const QString &pTexto)
{
    const QDate data = QDate::fromString(pTexto.left(10), u"yyyy-MM-dd"_s);
    return data.isValid() ? Rtl::EncodeDate(data.year(), data.month(), data.day()) : 0;
}

double Numero(const QString &pTexto)
{
    bool ok = false;
    const double valor = pTexto.toDouble(&ok);
    return ok ? valor : 0;
}

QString OuDoGuia(const QString &pDoEstado, const QString &pDoGuia)
{
    return pDoEstado.isEmpty() ? pDoGuia : pDoEstado;
}

// The values of the guide's items by kind: 11/12 principal (tax/FECP), 21/22 total, 31/32 fine,
// 41/42 interest, 51/52 monetary update. Without a principal it is what the total leaves.
void Valores(const QList<xmlNodePtr> &pItens, TGNREResultadoProcessado &g)
{
    double principal = 0, total = 0;
    bool temPrincipal = false;
    for (xmlNodePtr item : pItens)
        for (xmlNodePtr valor : Filhos(item, "valor")) {
            const QString tipo = Campo(valor, "tipo");
            const double quantia = Numero(Texto(valor));
            switch (tipo.left(1).toInt()) {
            case 1:
                principal += quantia;
                temPrincipal = true;
                break;
            case 2:
                total += quantia;
                break;
            case 3:
                g.Multa += quantia;
                break;
            case 4:
                g.Juros += quantia;
                break;
            case 5:
                g.AtualizacaoMonetaria += quantia;
                break;
            default:
                break;
            }
        }
    g.ValorPrincipal = temPrincipal ? principal : total - g.Multa - g.Juros - g.AtualizacaoMonetaria;
}

std::unique_ptr<TGNREResultadoProcessado> GuiaVersao200(xmlNodePtr pGuia, int pSequencia, const TGNREGuia &pEnviado)
{
    auto g = std::make_unique<TGNREResultadoProcessado>();
    g->SequenciaGuia = QString::number(pSequencia);
    g->UFFavorecida = TextoDe(pGuia, "ufFavorecida");
    xmlNodePtr emitente = Filho(pGuia, "contribuinteEmitente");
    std::tie(g->EmitenteTipoDoc, g->EmitenteDocumento) = Identificado(Filho(emitente, "identificacao"));
    g->EmitenteRazaoSocial = TextoDe(emitente, "razaoSocial");
    g->EmitenteEndereco = TextoDe(emitente, "endereco");
    g->EmitenteMunicipio = TextoDe(emitente, "municipio");
    g->EmitenteUF = TextoDe(emitente, "uf");
    g->EmitenteCEP = TextoDe(emitente, "cep");
    g->EmitenteTelefone = TextoDe(emitente, "telefone");

    const QList<xmlNodePtr> itens = Filhos(Filho(pGuia, "itensGNRE"), "item");
    xmlNodePtr item = itens.value(0);
    g->CodigoReceita = TextoDe(item, "receita");
    xmlNodePtr destinatario = Filho(item, "contribuinteDestinatario");
    QString documentoDestinatario;
    std::tie(g->DestinatarioTipoDoc, documentoDestinatario) = Identificado(Filho(destinatario, "identificacao"));
    g->DestinatarioDocumento = OuDoGuia(documentoDestinatario, pEnviado.c35_idContribuinteDestinatario.trimmed());
    g->DestinatarioMunicipio = OuDoGuia(TextoDe(destinatario, "municipio"), pEnviado.c38_municipioDestinatario);
    g->Produto = OuDoGuia(TextoDe(item, "produto"), pEnviado.c26_produto);
    g->NumDocOrigem = OuDoGuia(TextoDe(item, "documentoOrigem"), pEnviado.c04_docOrigem);
    g->Convenio = OuDoGuia(TextoDe(item, "convenio"), pEnviado.c15_convenio.trimmed());
    QStringList informacoes;
    for (xmlNodePtr informacao : Todos(Filho(pGuia, "informacoesComplementares"), "informacao"))
        informacoes << Texto(informacao);
    g->InformacoesCompl = informacoes.join(u' ');
    g->DataVencimento = DataIso(TextoDe(item, "dataVencimento"));
    g->DataLimitePagto = DataIso(TextoDe(pGuia, "dataLimitePagamento"));
    xmlNodePtr referencia = Filho(item, "referencia");
    g->PeriodoReferencia = TextoDe(referencia, "periodo");
    g->MesAnoReferencia = TextoDe(referencia, "mes") + TextoDe(referencia, "ano");
    g->Parcela = Rtl::StrToIntDef(TextoDe(referencia, "parcela"), 0);
    Valores(itens, *g);
    g->RepresentacaoNumerica = TextoDe(pGuia, "linhaDigitavel");
    g->CodigoBarras = TextoDe(pGuia, "codigoBarras");
    g->NroControle = TextoDe(pGuia, "nossoNumero");
    g->IdentGuia = TextoDe(pGuia, "identificadorGuia");
    return g;
}


} // namespace

QString TOtr_GNRELayout::VersaoDados(TGnreLayout pLayout)
{
    return pLayout == TGnreLayout::GnreLayout_200 ? u"2.00"_s : u"1.00"_s;
}

QString TOtr_GNRELayout::NomeServico(TGnreServico pServico)
{
    switch (pServico) {
    case TGnreServico::ConfigUF:
        return u"GnreConfigUF"_s;
    case TGnreServico::LoteRecepcao:
        return u"GnreLoteRecepcao"_s;
    case TGnreServico::ResultadoLote:
        return u"GnreResultadoLote"_s;
    }
    return {};
}

QString TOtr_GNRELayout::Acao(TGnreServico pServico)
{
    const QString operacao = pServico == TGnreServico::LoteRecepcao ? u"processar"_s : u"consultar"_s;
    return QString::fromLatin1(kNamespaceServicos) + NomeServico(pServico) + u'/' + operacao;
}

QByteArray TOtr_GNRELayout::ConsultaConfigUF(
    int pAmbiente, const QString &pUF, const std::optional<int> &pReceita, bool pCourier)
{
    TConstrutor c("TConsultaConfigUf", kNamespaceGnre);
    TConstrutor::Texto(c.Raiz(), "ambiente", QString::number(pAmbiente));
    TConstrutor::Texto(c.Raiz(), "uf", pUF);
    if (xmlNodePtr receita = TConstrutor::Texto(c.Raiz(), "receita", Inteiro(pReceita)))
        TConstrutor::Atributo(receita, "courier", pCourier ? u"S"_s : u"N"_s);
    return c.Gravar();
}

QByteArray TOtr_GNRELayout::Lote(const TGnreGuiaLote &pGuia, TGnreLayout pLayout)
{
    TConstrutor c("TLote_GNRE", kNamespaceGnre);
    xmlNodePtr guias = TConstrutor::Grupo(c.Raiz(), "guias");
    if (pLayout == TGnreLayout::GnreLayout_200) {
        TConstrutor::Atributo(c.Raiz(), "versao", u"2.00"_s);
        GuiaVersao200(guias, pGuia);
    } else {
        GuiaVersao100(guias, pGuia);
    }
    return c.Gravar();
}

QByteArray TOtr_GNRELayout::ConsultaLote(int pAmbiente, const QString &pRecibo, TGnreLayout pLayout)
{
    TConstrutor c("TConsLote_GNRE", kNamespaceGnre);
    TConstrutor::Texto(c.Raiz(), "ambiente", QString::number(pAmbiente));
    TConstrutor::Texto(c.Raiz(), "numeroRecibo", pRecibo);
    if (pLayout == TGnreLayout::GnreLayout_200) {
        TConstrutor::Atributo(c.Raiz(), "versao", u"2.00"_s);
        TConstrutor::Texto(c.Raiz(), "incluirPDFGuias", u"N"_s);
    }
    return c.Gravar();
}

QByteArray TOtr_GNRELayout::Envelope(TGnreServico pServico, TGnreLayout pLayout, const QByteArray &pDocumento)
{
    const QByteArray servico = kNamespaceServicos + NomeServico(pServico).toLatin1();
    TConstrutor c("Envelope", kNamespaceSoap, "soap12");
    xmlNodePtr cabecalho
        = TConstrutor::Grupo(xmlNewChild(c.Raiz(), c.Raiz()->ns, X("Header"), nullptr), "gnreCabecMsg");
    xmlSetNs(cabecalho, xmlNewNs(cabecalho, X(servico.constData()), nullptr));
    TConstrutor::Texto(cabecalho, "versaoDados", VersaoDados(pLayout));
    xmlNodePtr dados
        = TConstrutor::Grupo(xmlNewChild(c.Raiz(), c.Raiz()->ns, X("Body"), nullptr), "gnreDadosMsg");
    xmlSetNs(dados, xmlNewNs(dados, X(servico.constData()), nullptr));
    const TDocumentoXml documento = Ler(pDocumento);
    xmlAddChild(dados, xmlDocCopyNode(xmlDocGetRootElement(documento.get()), c.Documento(), 1));
    return c.Gravar();
}

QString TOtr_GNRELayout::Documento(const QByteArray &pResposta, const QString &pRaiz)
{
    const TDocumentoXml resposta = Ler(pResposta);
    xmlNodePtr raiz = xmlDocGetRootElement(resposta.get());
    xmlNodePtr no = Procurar(raiz, pRaiz.toUtf8().constData());
    if (!no) {
        if (xmlNodePtr falha = Procurar(raiz, "Fault")) {
            const QString motivo = Texto(Procurar(falha->children, "Reason"));
            throw TExceptionRecursoNaoDisponivel(u"O WebService da GNRE recusou o pedido: "_s
                + (motivo.isEmpty() ? Texto(Procurar(falha->children, "faultstring")) : motivo));
        }
        throw TExceptionRecursoNaoDisponivel(
            u"A resposta do WebService da GNRE não traz o documento "_s + pRaiz);
    }
    // Copied into a document of its own, so the namespaces it uses are declared on it.
    TDocumentoXml sozinho(xmlNewDoc(X("1.0")), &xmlFreeDoc);
    xmlDocSetRootElement(sozinho.get(), xmlDocCopyNode(no, sozinho.get(), 1));
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, sozinho.get(), xmlDocGetRootElement(sozinho.get()), 0, 0);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    return texto;
}

std::unique_ptr<TGNREConfigUFResposta> TOtr_GNRELayout::LerConfigUF(const QString &pDocumento)
{
    const TDocumentoXml documento = Ler(pDocumento.toUtf8());
    xmlNodePtr raiz = xmlDocGetRootElement(documento.get());
    auto config = std::make_unique<TGNREConfigUFResposta>();
    config->uf = TextoDe(raiz, "uf");
    xmlNodePtr situacao = Filho(raiz, "situacaoConsulta");
    config->situacaoConsulta.codigo = Rtl::StrToIntDef(TextoDe(situacao, "codigo"), 0);
    config->situacaoConsulta.descricao = TextoDe(situacao, "descricao");
    config->exigeUFFavorecida = Sim(TextoDe(raiz, "exigeUfFavorecida"));
    config->exigeReceita = Sim(TextoDe(raiz, "exigeReceita"));
    const QList<xmlNodePtr> receitas = Filhos(Filho(raiz, "receitas"), "receita");
    if (!receitas.isEmpty()) {
        xmlNodePtr primeira = receitas.front();
        config->exigeContribuinteEmitente = Sim(TextoDe(primeira, "exigeContribuinteEmitente"));
        config->exigeDataVencimento = Sim(TextoDe(primeira, "exigeDataVencimento"));
        config->exigeConvenio = Sim(TextoDe(primeira, "exigeConvenio"));
        config->exigeDataPagamento = Sim(TextoDe(primeira, "exigeDataPagamento"));
    }
    for (xmlNodePtr receita : receitas)
        config->receitas.push_back(LerReceita(receita));
    return config;
}

std::unique_ptr<TGNREGuiaRetorno> TOtr_GNRELayout::LerRetornoLote(const QString &pDocumento)
{
    const TDocumentoXml documento = Ler(pDocumento.toUtf8());
    xmlNodePtr raiz = xmlDocGetRootElement(documento.get());
    auto retorno = std::make_unique<TGNREGuiaRetorno>();
    retorno->ambiente
        = TextoDe(raiz, "ambiente") == u"2"_s ? TGNREAmbiente::Homologacao : TGNREAmbiente::Producao;
    xmlNodePtr situacao = Filho(raiz, "situacaoRecepcao");
    retorno->situacaoRecepcao.codigo = Rtl::StrToIntDef(TextoDe(situacao, "codigo"), 0);
    retorno->situacaoRecepcao.descricao = TextoDe(situacao, "descricao");
    xmlNodePtr recibo = Filho(raiz, "recibo");
    retorno->recibo.numero = TextoDe(recibo, "numero");
    retorno->recibo.dataHoraRecibo = DataHora(TextoDe(recibo, "dataHoraRecibo"));
    retorno->recibo.tempoEstimadoProc = Rtl::StrToIntDef(TextoDe(recibo, "tempoEstimadoProc"), 0);
    return retorno;
}

void TOtr_GNRELayout::LerGuiasVersao200(
    const QString &pDocumento, const TGNREGuia &pGuia, TGNREResultadoLoteRetorno &pLote)
{
    const TDocumentoXml documento = Ler(pDocumento.toUtf8());
    const QList<xmlNodePtr> guias = Todos(xmlDocGetRootElement(documento.get()), "guia");
    for (int i = 0; i < guias.size(); ++i) {
        const QList<xmlNodePtr> motivos = Filhos(Filho(guias[i], "motivosRejeicao"), "motivo");
        if (motivos.isEmpty()) {
            pLote.resultadoProcessado.push_back(GuiaVersao200(guias[i], i + 1, pGuia));
            continue;
        }
        for (xmlNodePtr motivo : motivos) {
            auto erro = std::make_unique<TGNREResultadoProcessadoErro>();
            erro->SequenciaGuia = QString::number(i + 1);
            erro->NomeCampo = TextoDe(motivo, "campo");
            // As in the lines of layout 1.00, the code is made of the text's digits alone.
            erro->CodigoMotivoRej = Rtl::StrToIntDef(TPN_String::GetNumber(TextoDe(motivo, "codigo")), 0);
            erro->DescricaoMotivoRej = TextoDe(motivo, "descricao");
            pLote.resultadoProcessadoErro.push_back(std::move(erro));
        }
    }
}
