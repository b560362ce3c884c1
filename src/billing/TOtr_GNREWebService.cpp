#include "billing/TOtr_GNREWebService.h"

#include "access/Tf_Progress.h"
#include "billing/TOtr_GNREXml.h"
#include "billing/gnre/TDMRel_GnreImpressao.h"
#include "billing/gnre/TOtr_ACBrGNREGuiaRL.h"
#include "billing/gnre/TOtr_GnreGerador.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "core/TProxyCfgIni.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;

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

constexpr int kRecepcaoTimeoutMs = 60000;
const QString kProcessando = u"Ainda em Processamento, tentando novamente!"_s;

// Runs pTrabalho on a thread of its own while the main thread keeps painting, taking no user
// input, so that the progress window stays drawn and nothing starts a second exchange.
template <class F> auto EnquantoPinta(F pTrabalho)
{
    auto futuro = std::async(std::launch::async, std::move(pTrabalho));
    while (futuro.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return futuro.get();
}

void EsperarPintando(int pMs)
{
    QEventLoop espera;
    QTimer::singleShot(pMs, &espera, &QEventLoop::quit);
    espera.exec(QEventLoop::ExcludeUserInputEvents);
}

bool EmBranco(const QString &pTexto)
{
    return pTexto.trimmed().isEmpty();
}

int ComoInteiro(const QString &pTexto)
{
    return Rtl::StrToIntDef(pTexto.trimmed(), 0);
}

double Arredondar4(double pValor)
{
    return std::round(pValor * 10000.0) / 10000.0;
}

// A text answer of the user; a cancelled box keeps its default.
QString Perguntar(const QString &pTitulo, const QString &pPergunta, const QString &pPadrao = QString())
{
    return TPN_Geral::InputBoxStayOnTop(pTitulo, pPergunta, pPadrao, true);
}

// pValor when it names an entry of pLista, else the code the user picks in pLista.
template <class T>
QString CodigoDaLista(const QString &pValor, const TGNRELista<T> &pLista, const QString &pTitulo)
{
    if (!EmBranco(pValor) && TOtr_GnreGerador::ValidaTipoBasico(pValor, pLista))
        return pValor;
    return pLista[size_t(TOtr_GnreGerador::EscolheTipoBasico(pTitulo, pLista))]->codigo;
}

QString DoGuiaOuPerguntado(const QString &pValor, const QString &pPergunta)
{
    return EmBranco(pValor) ? Perguntar(u"Emitente"_s, pPergunta) : pValor;
}

void CompletarEmitente(const TGNREGuia &G, TGnreGuiaLote &N)
{
    N.RazaoSocialEmitente = TOtr_GnreGerador::RetiraCaracteresInvalidos(
        DoGuiaOuPerguntado(G.c16_razaoSocialEmitente, u"Razão Social:"_s));
    N.EnderecoEmitente = TOtr_GnreGerador::RetiraCaracteresInvalidos(
        DoGuiaOuPerguntado(G.c18_enderecoEmitente, u"Endereço:"_s));
    N.MunicipioEmitente = DoGuiaOuPerguntado(G.c19_municipioEmitente, u"Cod. Municipio:"_s);
    N.UFEnderecoEmitente = DoGuiaOuPerguntado(G.c20_ufEnderecoEmitente, u"UF:"_s);
    N.CepEmitente = DoGuiaOuPerguntado(G.c21_cepEmitente, u"CEP:"_s);
    N.TelefoneEmitente = DoGuiaOuPerguntado(G.c22_telefoneEmitente, u"Telefone:"_s);
}

void CompletarDestinatario(const TGNREGuia &G, TGnreGuiaLote &N)
{
    N.ComDestinatario = true;
    N.InscricaoEstadualDestinatario = G.c36_inscricaoEstadualDestinatario.trimmed();
    N.TipoIdentificacaoDestinatario = G.c34_tipoIdentificacaoDestinatario;
    N.IdContribuinteDestinatario = G.c35_idContribuinteDestinatario;
    const QString nome = EmBranco(G.c37_razaoSocialDestinatario)
        ? Perguntar(u"Destinatario"_s, u"Razão Social:"_s)
        : G.c37_razaoSocialDestinatario;
    N.RazaoSocialDestinatario = TOtr_GnreGerador::RetiraCaracteresInvalidos(nome);
    if (!EmBranco(G.c38_municipioDestinatario))
        N.MunicipioDestinatario = TOtr_GnreGerador::RetiraCaracteresInvalidos(G.c38_municipioDestinatario);
}

void CompletarDocumentoOrigem(const TGNREGuia &G, const TGNREReceitas &E, TGnreGuiaLote &N)
{
    const int tipo
        = ComoInteiro(CodigoDaLista(G.c28_tipoDocOrigem, E.tipoDocumentoOrigem, u"Tipo Documento Origem"_s));
    N.TipoDocOrigem = tipo;
    const QString numero = EmBranco(G.c04_docOrigem)
        ? Perguntar(u"Digite o Nro do Documento"_s, u"Nro Doc. :"_s)
        : G.c04_docOrigem;
    // These document types are NF-e kinds, identified by their access key.
    N.DocOrigem = tipo >= 22 && tipo <= 24 ? G.c39_camposExtrasNFEChAsc : numero;
}

void CompletarReferencia(const TGNREGuia &G, const TGNREReceitas &E, TGnreGuiaLote &N)
{
    TGnreGuiaLote::TReferencia referencia;
    if (E.exigePeriodoApuracao)
        referencia.Periodo
            = ComoInteiro(E.periodoApuracao[size_t(TOtr_GnreGerador::EscolheTipoBasico(
                                                u"Periodo de Referencia"_s, E.periodoApuracao))]
                              ->codigo);
    referencia.Mes = QStringLiteral("%1").arg(G.c05_referencia.Mes, 2, 10, QLatin1Char('0'));
    referencia.Ano = G.c05_referencia.Ano;
    if (N.UFFavorecida != u"BA"_s)
        referencia.Parcela = 1;
    N.Referencia = referencia;
}

bool FalaDaNFe(const QString &pTitulo)
{
    const QString titulo = pTitulo.toUpper();
    return titulo.contains(u"DANFE"_s) || titulo.contains(u"NFE"_s)
        || titulo.contains(u"FISCAL ELETRONICA"_s);
}

void CompletarCamposExtras(const TGNREGuia &G, const TGNREReceitas &E, TGnreGuiaLote &N)
{
    for (const auto &campo : E.camposAdicionais) {
        const QString resposta = Perguntar(u"Gnre - Campo Extra"_s, campo->titulo,
            FalaDaNFe(campo->titulo) ? G.c39_camposExtrasNFEChAsc : QString());
        if (EmBranco(resposta))
            continue;
        const QString valor = campo->tipo == u'D'
            ? Rtl::FormatDateTime(u"yyyy-mm-dd"_s, Rtl::StrToDate(resposta.trimmed()))
            : resposta;
        N.CamposExtras.append({ campo->codigo, campo->tipo, valor });
    }
}

// The guide as the state's configuration C asks for it, completed from G and the user's answers.
TGnreGuiaLote Completar(const TGNREGuia &G, const TGNREConfigUFResposta &C)
{
    if (EmBranco(G.c01_ufFavorecida))
        throw TExceptionValidacao(u"UF Favorecida não pode estar em branco;"_s);
    TGnreGuiaLote N;
    N.UFFavorecida = G.c01_ufFavorecida.trimmed();

    const QString R
        = C.exigeReceita ? CodigoDaLista(G.c02_Receita, C.receitas, u"Receitas"_s) : G.c02_Receita;
    if (C.exigeReceita && !EmBranco(R))
        N.Receita = ComoInteiro(R);
    const int indice = TOtr_GnreGerador::IndexTipoBasico(R, C.receitas);
    if (indice < 0)
        throw EArgumentOutOfRangeException(
            u"A receita %1 não consta da configuração da UF %2."_s.arg(R.trimmed(), N.UFFavorecida));
    const TGNREReceitas &E = *C.receitas[size_t(indice)];

    if (C.exigeReceita && E.exigeDetalhamentoReceita) {
        const QString detalhe
            = CodigoDaLista(G.c25_detalhamentoReceita, E.detalhementoReceitas, u"Detalhamento de Receita"_s);
        if (!EmBranco(detalhe))
            N.DetalhamentoReceita = ComoInteiro(detalhe);
    }
    if (E.exigeProduto) {
        const QString produto = CodigoDaLista(G.c26_produto, E.produtos, u"Produtos"_s);
        if (!EmBranco(produto))
            N.Produto = ComoInteiro(produto);
    }
    N.TipoIdentificacaoEmitente = G.c27_tipoIdentificacaoEmitente;
    N.IdContribuinteEmitente = G.c03_idContribuinteEmitente;
    N.IdentificadorGuia = G.c42_identificadorGuia;
    if (E.exigeDocumentoOrigem)
        CompletarDocumentoOrigem(G, E, N);
    if (E.exigeValor == u'P')
        N.ValorPrincipal = Arredondar4(G.c06_valorPrincipal);
    else
        N.ValorTotal = Arredondar4(G.c06_valorPrincipal);
    N.ValorFECP = Arredondar4(G.ValorFECP);
    if (C.exigeDataVencimento)
        N.DataVencimento = G.c14_dataVencimento;
    if (C.exigeConvenio)
        N.Convenio = G.c15_convenio.isEmpty() ? Perguntar(u"Convenio"_s, u"Nro Convenio"_s) : G.c15_convenio;
    if (C.exigeContribuinteEmitente)
        CompletarEmitente(G, N);
    if (E.exigeContribuinteDestinatario)
        CompletarDestinatario(G, N);
    if (C.exigeDataPagamento)
        N.DataPagamento = G.c33_dataPagamento;
    if (E.exigePeriodoReferencia)
        CompletarReferencia(G, E, N);
    CompletarCamposExtras(G, E, N);
    return N;
}

// The file's text: the document without its declaration, since the file is in the ANSI code page.
QString SemDeclaracao(const QString &pXml)
{
    static const QRegularExpression kDeclaracao(u"^\\s*<\\?xml[^>]*\\?>\\s*"_s);
    return QString(pXml).remove(kDeclaracao);
}

TGnreSituacaoLote Situacao(const TGNREResultadoLoteRetorno &pLote)
{
    TGnreSituacaoLote situacao { pLote.situacaoProcess.codigo, pLote.situacaoProcess.descricao, {} };
    for (const auto &erro : pLote.resultadoProcessadoErro)
        situacao.Rejeicoes.append(
            { QString::number(erro->CodigoMotivoRej), erro->DescricaoMotivoRej, erro->NomeCampo });
    return situacao;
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
    Espera = &EsperarPintando;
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
        throw EFCreateError(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    return caminho;
}

QString TOtr_GNREWebService::UrlServico(TGnreServico pServico, const QString &pUF, int pAmbiente)
{
    const bool homologacao = pAmbiente == TGNREAmbiente::Homologacao;
    const QString servico = TOtr_GNRELayout::NomeServico(pServico);
    const QString sufixo = (homologacao ? u"HOMOLOGACAO_"_s : u"PRODUCAO_"_s) + servico.toUpper();
    const QString portal = homologacao ? u"https://www.testegnre.pe.gov.br/gnreWS/services/"_s
                                       : u"https://www.gnre.pe.gov.br/gnreWS/services/"_s;
    const QString geral = TInstallSettings::Get(u"GNRE_URL_"_s + sufixo, portal + servico);
    return TInstallSettings::Get(u"GNRE_URL_"_s + pUF.trimmed().toUpper() + u'_' + sufixo, geral);
}

void TOtr_GNREWebService::Progresso(const QString &pMensagem, int pPasso)
{
    constexpr int kPassos = 3;
    if (FJanela) {
        FJanela->Show();
        FJanela->Progress(nullptr, pMensagem, pPasso, kPassos, TProgressOperacao::ProgressOp_Atualizar);
    }
    if (FOnProgress)
        FOnProgress(nullptr, pMensagem, pPasso, kPassos, TProgressOperacao::ProgressOp_Atualizar);
}

std::unique_ptr<TGNREResultado> TOtr_GNREWebService::ProcessarGNRE(TGNREGuia &pGNRE, bool pCourier)
{
    FJanela = std::make_unique<Tf_Progress>();
    FJanela->SetButtonCancelar(false);
    FJanela->SetTitulo(u"GNRE"_s);
    const auto fechar = qScopeGuard([this] { FJanela->Close(); });

    Progresso(u"Consultando Configurações do WebService"_s, 1);
    auto resultado = std::make_unique<TGNREResultado>();
    resultado->GNREGuia = &pGNRE;
    FGNRE = &pGNRE;
    FCourier = pCourier;
    ConfigurarWebService();
    ConsultarConfigUF();

    Progresso(u"Gerando/Enviando a GNRE"_s, 2);
    resultado->GNRERetornoGuia = EnviarLote();

    const QString recibo = resultado->GNRERetornoGuia->recibo.numero;
    TOtr_GNRESondagem sondagem(
        [&] {
            resultado->GNREConsultaResult = ConsultarLote(pGNRE, recibo);
            return Situacao(*resultado->GNREConsultaResult);
        },
        Espera, [this](const QString &pMensagem) { Progresso(pMensagem, 3); });
    sondagem.Aguardar(resultado->GNRERetornoGuia->recibo.tempoEstimadoProc);

    FJanela->Hide();
    Imprimir(pGNRE.cControleInterno_PathArquivoLoteRet, true);
    return resultado;
}

void TOtr_GNREWebService::ConfigurarWebService()
{
    FHttp = THttpCliente();
    FHttp.TimeoutMs = kRecepcaoTimeoutMs;
    FHttp.ArquivoCA = TInstallSettings::Get(u"GNRE_ARQUIVO_CA"_s, QString());
    FHttp.CertificadoPfx = FCertificado.Pfx;
    FHttp.SenhaCertificado = FCertificado.Senha;
    FHttp.Proxy = TProxyCfgIni::RetornaConfigsProxy();
}

void TOtr_GNREWebService::Validar(const QByteArray &pXml, const QString &pArquivoXsd)
{
    ExigirEsquema(pArquivoXsd);
    TOtr_GNREXml::Validar(pXml, FPastaXSD + pArquivoXsd);
}

QString TOtr_GNREWebService::Postar(TGnreServico pServico, const QByteArray &pDocumento, const QString &pRaiz)
{
    const QString url = UrlServico(pServico, FGNRE->c01_ufFavorecida, FAmbiente);
    const QByteArray envelope = TOtr_GNRELayout::Envelope(pServico, FLayout, pDocumento);
    THttpCliente cliente = FHttp;
    cliente.Cabecalhos = { { "Content-Type",
        "application/soap+xml; charset=utf-8; action=\"" + TOtr_GNRELayout::Acao(pServico).toUtf8() + '"' } };
    const THttpResposta resposta
        = EnquantoPinta([cliente, url, envelope] { return cliente.Enviar("POST", url, envelope); });
    if (resposta.Status == 0)
        throw TExceptionRecursoNaoDisponivel(
            u"Não foi possível falar com o WebService da GNRE (%1): %2"_s.arg(url, resposta.Erro));
    try {
        return TOtr_GNRELayout::Documento(resposta.Corpo, pRaiz);
    } catch (const TExceptionRecursoNaoDisponivel &) {
        if (resposta.Status < 400)
            throw;
        // A refusal without a SOAP fault is named by its HTTP status.
        throw TExceptionRecursoNaoDisponivel(
            u"O WebService da GNRE (%1) respondeu com o erro HTTP %2."_s.arg(url).arg(resposta.Status));
    }
}

void TOtr_GNREWebService::ConsultarConfigUF()
{
    ExigirEsquema(kEsquemaConfigUF);
    if (EmBranco(FGNRE->c01_ufFavorecida))
        throw TExceptionValidacao(u"UF Favorecida não pode estar em branco;"_s);
    // Without a revenue code the state answers all of its own, for the user to pick from.
    const QString receita = FGNRE->c02_Receita.trimmed();
    const QByteArray consulta
        = TOtr_GNRELayout::ConsultaConfigUF(FAmbiente, FGNRE->c01_ufFavorecida.trimmed(),
            receita.isEmpty() ? std::nullopt : std::optional(Rtl::StrToInt(receita)), FCourier);
    Validar(consulta, kEsquemaConfigUF);
    auto config = TOtr_GNRELayout::LerConfigUF(Postar(TGnreServico::ConfigUF, consulta, u"TConfigUf"_s));
    constexpr int kConsultaRealizada = 450;
    if (config->situacaoConsulta.codigo != kConsultaRealizada)
        throw TExceptionValidacao(u"Erro ao Consultar Configurações :"_s
            + QString::number(config->situacaoConsulta.codigo) + u" - "_s
            + config->situacaoConsulta.descricao);
    config->ambiente = FAmbiente;
    FConfigUF = std::move(config);
}

QString TOtr_GNREWebService::NomeArquivo(const QString &pSufixo) const
{
    return u"GNRE_REF_"_s + FGNRE->c04_docOrigem.trimmed() + pSufixo + u".xml"_s;
}

std::unique_ptr<TGNREGuiaRetorno> TOtr_GNREWebService::EnviarLote()
{
    ExigirEsquema(kEsquemaLote);
    FJanela->Hide();
    const TGnreGuiaLote guia = Completar(*FGNRE, *FConfigUF);
    FJanela->Show();
    const QByteArray lote = AssinarEValidar(TOtr_GNRELayout::Lote(guia, FLayout), kEsquemaLote);
    const QString resposta = Postar(TGnreServico::LoteRecepcao, lote, u"TRetLote_GNRE"_s);
    FGNRE->cControleInterno_PathArquivo
        = SalvarArquivo(NomeArquivo(QString()), SemDeclaracao(QString::fromUtf8(lote)));
    FGNRE->cControleInterno_PathArquivoRet = SalvarArquivo(NomeArquivo(u"_Ret"_s), resposta);
    auto retorno = TOtr_GNRELayout::LerRetornoLote(resposta);
    TOtr_GNRESondagem::ConferirRecepcao(
        retorno->situacaoRecepcao.codigo, retorno->situacaoRecepcao.descricao);
    return retorno;
}

std::unique_ptr<TGNREResultadoLoteRetorno> TOtr_GNREWebService::ConsultarLote(
    const TGNREGuia &pGuia, const QString &pRecibo)
{
    ExigirEsquema(kEsquemaConsultaLote);
    const QByteArray consulta = TOtr_GNRELayout::ConsultaLote(FAmbiente, pRecibo, FLayout);
    Validar(consulta, kEsquemaConsultaLote);
    const QString resposta = Postar(TGnreServico::ResultadoLote, consulta, u"TResultLote_GNRE"_s);
    auto lote = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(pGuia, resposta);
    lote->numeroRecibo = pRecibo;
    if (lote->situacaoProcess.codigo != 400 && lote->situacaoProcess.codigo != 401)
        FGNRE->cControleInterno_PathArquivoLoteRet = SalvarArquivo(NomeArquivo(u"_RetLote"_s), resposta);
    return lote;
}

void TOtr_GNREWebService::Imprimir(const QString &pXMLLote, bool pFile)
{
    auto guia = std::make_unique<TOtr_ACBrGNREGuiaRL>();
    guia->Imprimir(pXMLLote, pFile);
    // Once the preview holds it, the print goes with the preview.
    if (guia->parent())
        guia.release();
}

void TOtr_GNREWebService::ImprimirGNRE(const TGNRELista<TGNREResultadoProcessado> &pListResultadoProcessado)
{
    (new TDMRel_GnreImpressao)->Gerar(pListResultadoProcessado);
}
