#include "services/TOtr_ApiUtilNorvia.h"

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "services/T_SysControlledInicializationInternetStatus.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

#include <array>

namespace {

using TJson = TOtr_ApiUtilNorvia::TJson;

constexpr std::array<const char *, 12> kNomesControllers
    = { "ANALYTICS", "BASELEGAL", "TEF", "FATURA", "RELDINAMICO", "MODULOPERFIL", "ASSINATURAAC",
          "NOTIFICACAO", "NORVIA", "REPLICACAO", "CONTINGENCIA", "CALENDARIO" };
static_assert(kNomesControllers.size() == size_t(TApiUtilControllers::TApUtlUsr_Calendario) + 1);

const QString kErroSemInternet
    = QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!");
const QString kErroNaoIdentificado
    = QStringLiteral("Ocorreu um erro não identificado ao consultar API Util Norvia!");
const QString kErroSemToken = QStringLiteral("A API Util Norvia não devolveu o token de acesso!");

QString NomeController(TApiUtilControllers pController)
{
    return QString::fromLatin1(kNomesControllers[size_t(pController)]);
}

QString UsuarioController(TApiUtilControllers pController)
{
    const QString nome = NomeController(pController);
    return TInstallSettings::Get(
        QStringLiteral("APIUTIL_USUARIO_") + nome, QStringLiteral("caldrix_") + nome.toLower());
}

QString SenhaController(TApiUtilControllers pController)
{
    return TInstallSettings::Get(QStringLiteral("APIUTIL_SENHA_") + NomeController(pController), QString());
}

QString UrlBase()
{
    if (TDadosGerais::getInstance().HomologacaoAPIUtil())
        return TInstallSettings::Get(QStringLiteral("APIUTIL_URL_HOMOLOGACAO"),
            QStringLiteral("https://apiutil-homologacao.norvia.com.br/api"));
    return TInstallSettings::Get(
        QStringLiteral("APIUTIL_URL"), QStringLiteral("https://apiutil.norvia.com.br/api"));
}

QByteArray CorpoAnsi(const QString &pTexto)
{
    return Rtl::ToAnsi(pTexto);
}

QByteArray CorpoDocumento(const TJson &pDados)
{
    return CorpoAnsi(QString::fromStdString(pDados.dump()));
}

// Every occurrence of each placeholder, whatever its case, becomes its value encoded for a query.
QString PreencherRecurso(QString pRecurso, const QList<QPair<QString, QString>> &pValores)
{
    for (const auto &[nome, valor] : pValores)
        pRecurso.replace(QLatin1Char('{') + nome + QLatin1Char('}'),
            QString::fromLatin1(QUrl::toPercentEncoding(valor)), Qt::CaseInsensitive);
    return pRecurso;
}

QString TextoDoValor(const TJson &pValor)
{
    return pValor.is_string() ? QString::fromStdString(pValor.get<std::string>())
                              : QString::fromStdString(pValor.dump());
}

QString MembroTexto(const TJson &pObjeto, const char *pNome)
{
    if (!pObjeto.is_object())
        return {};
    const auto membro = pObjeto.find(pNome);
    return membro != pObjeto.end() && membro->is_string() ? QString::fromStdString(membro->get<std::string>())
                                                          : QString();
}

TJson LerJson(const QString &pTexto)
{
    try {
        return TJson::parse(pTexto.toStdString());
    } catch (const TJson::exception &e) {
        throw Exception(
            QStringLiteral("Resposta inválida da API Util Norvia: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

TOtr_ApiUtilNorvia::TOtr_ApiUtilNorvia(QObject *pOwner)
    : QObject(pOwner)
    , FUrl(UrlBase())
    , FRelogio([] { return QDateTime::currentDateTime(); })
{
    FClient.Cookies = true;
    FClient.SemProxy = true;
    FClient.TimeoutMs = kTimeoutRespostaMs;
    FClient.Cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
}

bool TOtr_ApiUtilNorvia::VerificaInternet() const
{
    // Workers try the request and learn of a missing connection from the transport error.
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (aplicacao && QThread::currentThread() == aplicacao->thread())
        return GetGInternetStatus();
    return true;
}

bool TOtr_ApiUtilNorvia::ErroSemInternet()
{
    FResponseCode = 0;
    FResponse.clear();
    FErro = kErroSemInternet;
    return false;
}

void TOtr_ApiUtilNorvia::RequestCompleted(const THttpResposta &pResposta)
{
    FResponseCode = int(pResposta.Status);
    FResponse = QString::fromUtf8(pResposta.Corpo);
    FErro.clear();
}

void TOtr_ApiUtilNorvia::RequestError(const THttpResposta &pResposta)
{
    FResponseCode = 0;
    FResponse.clear();
    FErro = pResposta.Erro;
}

void TOtr_ApiUtilNorvia::Requisitar(const QByteArray &pVerbo, const QString &pUrl, const QByteArray &pCorpo)
{
    const THttpResposta resposta = FClient.Enviar(pVerbo, pUrl, pCorpo);
    if (resposta.Erro.isEmpty())
        RequestCompleted(resposta);
    else
        RequestError(resposta);
}

void TOtr_ApiUtilNorvia::TrataErroResposta(const QString &pResposta)
{
    TJson documento;
    try {
        documento = TJson::parse(pResposta.toStdString());
    } catch (const TJson::exception &) {
        FErro = pResposta;
        return;
    }
    if (!documento.is_object())
        throw Exception(QStringLiteral("Resposta inválida da API Util Norvia: ") + pResposta);
    if (documento.contains("erro"))
        FErro = TextoDoValor(documento["erro"]);
    else if (documento.contains("error"))
        FErro = TextoDoValor(documento["error"]);
    else
        FErro = kErroNaoIdentificado;
}

// Status 200 succeeds; another status takes its error text from the reply; a transport
// failure keeps the text RequestError left.
bool TOtr_ApiUtilNorvia::Concluir()
{
    if (FResponseCode == 200)
        return true;
    if (FErro.isEmpty())
        TrataErroResposta(FResponse);
    return false;
}

TJson TOtr_ApiUtilNorvia::LerResposta() const
{
    return LerJson(FResponse);
}

bool TOtr_ApiUtilNorvia::login(const QString &pControllername, const QString &pPassword, TJson &pResultado)
{
    pResultado = TJson();
    if (!VerificaInternet())
        return ErroSemInternet();
    FClient.Cabecalhos.removeIf([](const auto &pCabecalho) { return pCabecalho.first == "Authorization"; });
    TJson credenciais = TJson::object();
    credenciais["username"] = pControllername.toStdString();
    credenciais["password"] = pPassword.toStdString();
    Requisitar("POST", FUrl + QStringLiteral("/v2/sys/login"), CorpoDocumento(credenciais));
    if (!Concluir())
        return false;
    pResultado = LerResposta();
    return true;
}

// A reply without a token is a failed login, so nothing is cached and the next call tries again.
QString TOtr_ApiUtilNorvia::RetornaBearer(TApiUtilControllers pController)
{
    const auto cache = FBearer.find(pController);
    if (cache != FBearer.end() && FRelogio() <= cache->second.Expire)
        return cache->second.Bearer;
    TJson resposta;
    if (!login(UsuarioController(pController), SenhaController(pController), resposta))
        throw TExceptionErroInterno(FErro);
    const QString token = MembroTexto(resposta, "access_token");
    if (token.isEmpty()) {
        FErro = kErroSemToken;
        throw TExceptionErroInterno(FErro);
    }
    FBearer.erase(pController);
    FBearer.emplace(pController, TRecBearer { token, FRelogio().addSecs(kValidadeTokenMinutos * 60) });
    return token;
}

bool TOtr_ApiUtilNorvia::Executar(TApiUtilControllers pController, const TPedido &pPedido)
{
    if (!VerificaInternet())
        return ErroSemInternet();
    QString token;
    try {
        token = RetornaBearer(pController);
    } catch (const TExceptionErroInterno &) {
        return false;
    }
    FClient.Cabecalhos.removeIf([](const auto &pCabecalho) { return pCabecalho.first == "Authorization"; });
    FClient.Cabecalhos.append(qMakePair(QByteArray("Authorization"), "bearer " + token.toUtf8()));
    const QString url = FUrl + QLatin1Char('/') + QLatin1String(pPedido.Versao) + QLatin1Char('/')
        + PreencherRecurso(pPedido.Recurso, pPedido.Valores);
    Requisitar(pPedido.Verbo, url, pPedido.Corpo);
    return Concluir();
}

bool TOtr_ApiUtilNorvia::ExecutarResposta(
    TApiUtilControllers pController, const TPedido &pPedido, TJson &pResposta)
{
    pResposta = TJson();
    if (!Executar(pController, pPedido))
        return false;
    pResposta = LerResposta();
    return true;
}

bool TOtr_ApiUtilNorvia::EnviaDados(
    TApiUtilControllers pController, const char *pVersao, const QString &pRecurso, const TJson &pDados)
{
    return Executar(pController, { "POST", pVersao, pRecurso, {}, CorpoDocumento(pDados) });
}

bool TOtr_ApiUtilNorvia::EnviaDadosRetorno(TApiUtilControllers pController, const char *pVersao,
    const QString &pRecurso, const TJson &pDados, TJson &pResposta)
{
    return ExecutarResposta(
        pController, { "POST", pVersao, pRecurso, {}, CorpoDocumento(pDados) }, pResposta);
}

// The tax-reform tables are large: the longer time-outs stay for the later calls as well.
bool TOtr_ApiUtilNorvia::ConsultaLonga(TApiUtilControllers pController, const char *pVersao,
    const QString &pRecurso, const QString &pUpdateAt, TJson &pResposta)
{
    FClient.ConexaoTimeoutMs = kTimeoutConexaoLongoMs;
    FClient.TimeoutMs = kTimeoutRespostaLongoMs;
    return ExecutarResposta(pController,
        { "GET", pVersao, pRecurso + QStringLiteral("?update_at={update_at}"), { { "update_at", pUpdateAt } },
            {} },
        pResposta);
}

bool TOtr_ApiUtilNorvia::ConsultaToken(
    TApiUtilControllers pController, const QString &pRecurso, QString &pClientId, QString &pClientSecret)
{
    pClientId.clear();
    pClientSecret.clear();
    TJson resposta;
    if (!ExecutarResposta(pController, { "GET", "v1", pRecurso, {}, {} }, resposta))
        return false;
    const AnsiString chave = Rtl::ToAnsi(TInstallSettings::Get(
        QStringLiteral("APIUTIL_CHAVE_TOKEN"), QStringLiteral("Norvia#ApiUtil@Tokens2026")));
    pClientId = Rtl::FromAnsi(
        TPN_Criptografia::DescriptografarAES256(Rtl::ToAnsi(MembroTexto(resposta, "client_id")), chave));
    pClientSecret = Rtl::FromAnsi(
        TPN_Criptografia::DescriptografarAES256(Rtl::ToAnsi(MembroTexto(resposta, "client_secret")), chave));
    return true;
}

bool TOtr_ApiUtilNorvia::ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado,
    const QString &pCidade, TJson &pResultado)
{
    return ExecutarResposta(pController,
        { "GET", "v1", QStringLiteral("calendario/feriados?ano={ano}&estado={estado}&cidade={cidade}"),
            { { "ano", QString::number(pAno) }, { "estado", pEstado }, { "cidade", pCidade } }, {} },
        pResultado);
}

bool TOtr_ApiUtilNorvia::ConsultaTokenGoogle(
    TApiUtilControllers pController, QString &pClientId, QString &pClientSecret)
{
    return ConsultaToken(pController, QStringLiteral("tokens/googletoken"), pClientId, pClientSecret);
}

bool TOtr_ApiUtilNorvia::ConsultaTokenMicrosoft(
    TApiUtilControllers pController, QString &pClientId, QString &pClientSecret)
{
    return ConsultaToken(pController, QStringLiteral("tokens/microsofttoken"), pClientId, pClientSecret);
}

bool TOtr_ApiUtilNorvia::logBaseLegal(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("baselegal/logbaselegal"), pDados);
}

bool TOtr_ApiUtilNorvia::analyticsConfiguracaoMobile(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("analytics/configuracaomobile"), pDados);
}

bool TOtr_ApiUtilNorvia::analyticsControleTerminal(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("analytics/configuracaoterminal"), pDados);
}

bool TOtr_ApiUtilNorvia::analyticsParametros(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("analytics/parametros"), pDados);
}

bool TOtr_ApiUtilNorvia::analyticsParametrosImpresso(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("analytics/parametrosimpresso"), pDados);
}

bool TOtr_ApiUtilNorvia::analyticsTerminalKiosk(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("analytics/terminalkiosk"), pDados);
}

bool TOtr_ApiUtilNorvia::AtualizaReplicadorSatelite(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v1", QStringLiteral("replicacao/atualizareplicadorsatelite"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::CadastraAtualizacao(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v2", QStringLiteral("replicacao/cadastroatualiza"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::AtualizaOperacao(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v1", QStringLiteral("replicacao/atualizaoperacao"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ReplicadorAtualizacaoBase(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v1", QStringLiteral("replicacao/replicadoratualizacaobase"), pDados);
}

bool TOtr_ApiUtilNorvia::ReplicadorCentral(
    TApiUtilControllers pController, int pTipo, int pIDCliente, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v1", QStringLiteral("replicacao/replicador_central?tipo={tipo}&id_cliente={id_cliente}"),
            { { "tipo", QString::number(pTipo) }, { "id_cliente", QString::number(pIDCliente) } }, {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo,
    const QString &pToken, const QString &pTipos, TJson &pJsonDocument)
{
    QString recurso = QStringLiteral("replicacao/consultaoperacao");
    TValores valores;
    const TValores chaves = { { "protocolo", pProtocolo }, { "token", pToken }, { "tipo", pTipos } };
    for (const auto &[chave, valor] : chaves) {
        if (valor.trimmed().isEmpty())
            continue;
        recurso += (valores.isEmpty() ? QLatin1Char('?') : QLatin1Char('&')) + chave + QStringLiteral("={")
            + chave + QLatin1Char('}');
        valores.append({ chave, valor });
    }
    return ExecutarResposta(pController, { "GET", "v1", recurso, valores, {} }, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::AtualizarLayoutCliente(
    TApiUtilControllers pController, const QString &pParametro, TJson &pResultado)
{
    return ExecutarResposta(pController,
        { "POST", "v2", QStringLiteral("relatorio/atualizar_cliente"), {}, CorpoAnsi(pParametro) },
        pResultado);
}

bool TOtr_ApiUtilNorvia::ConsultarRelatorios(
    TApiUtilControllers pController, const QString &pParametro, TJson &pResultado)
{
    return ExecutarResposta(pController,
        { "POST", "v2", QStringLiteral("relatorio/modificacao"), {}, CorpoAnsi(pParametro) }, pResultado);
}

bool TOtr_ApiUtilNorvia::ConsultarRelatoriosCliente(
    TApiUtilControllers pController, const QString &pEmpresaID, const QString &pData, TJson &pResultado)
{
    return ExecutarResposta(pController,
        { "GET", "v2",
            QStringLiteral("relatorio/modificacao_cliente?id_cliente={id_cliente}&date_time={date_time}"),
            { { "id_cliente", pEmpresaID }, { "date_time", pData } }, {} },
        pResultado);
}

bool TOtr_ApiUtilNorvia::CambioDolar(TApiUtilControllers pController, TJson &pResultado)
{
    return ExecutarResposta(
        pController, { "GET", "v1", QStringLiteral("cambio/cambiodolar"), {}, {} }, pResultado);
}

bool TOtr_ApiUtilNorvia::ConsultaAliquota(
    TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument)
{
    return ConsultaLonga(
        pController, "v1", QStringLiteral("reformatributaria/aliquota"), pUpdateAt, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ConsultacClassTrib(
    TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument)
{
    return ConsultaLonga(
        pController, "v2", QStringLiteral("reformatributaria/cclasstrib"), pUpdateAt, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ConsultaIBSMunicipal(
    TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument)
{
    return ConsultaLonga(
        pController, "v1", QStringLiteral("reformatributaria/ibsmunicipal"), pUpdateAt, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ConsultaListaServicoNacional(
    TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument)
{
    return ConsultaLonga(pController, "v1", QStringLiteral("reformatributaria/listaserviconacional"),
        pUpdateAt, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::ContingenciaFiscal(
    TApiUtilControllers pController, const QString &pUF, TJson &pResultado)
{
    return ExecutarResposta(pController,
        { "GET", "v1", QStringLiteral("contingencia/contingenciafiscal?UF={uf}"), { { "uf", pUF } }, {} },
        pResultado);
}

bool TOtr_ApiUtilNorvia::norviaTefAtualizaTerminal(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("tef/atualizaterminal"), pDados);
}

bool TOtr_ApiUtilNorvia::norviaTefCadastraTerminal(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("tef/cadastraterminal"), pDados);
}

bool TOtr_ApiUtilNorvia::norviaTefSalvaTerminais(TApiUtilControllers pController, const TJson &pDados)
{
    return EnviaDados(pController, "v2", QStringLiteral("tef/salvaterminais"), pDados);
}

namespace {

// The TEF queries of one customer share their shape.
QList<QPair<QString, QString>> Cliente(int pIdCliente)
{
    return { { "id_cliente", QString::number(pIdCliente) } };
}

} // namespace

bool TOtr_ApiUtilNorvia::norviaTefConsultaMensalidade(
    TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v2", QStringLiteral("tef/consultamensalidade?cliente_id={id_cliente}"), Cliente(pIdCliente),
            {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::norviaTefConsultaQuantidadeTerminais(
    TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v2", QStringLiteral("tef/consultaqtdterminais?cliente_id={id_cliente}"),
            Cliente(pIdCliente), {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::norviaTefConsultaTerminal(TApiUtilControllers pController, int pIdCliente,
    const QString &pMaquina, const QString &pNroSerie, TJson &pJsonDocument)
{
    TValores valores = Cliente(pIdCliente);
    valores.append({ { "nomemaquina", pMaquina }, { "nro_serie", pNroSerie } });
    return ExecutarResposta(pController,
        { "GET", "v2",
            QStringLiteral(
                "tef/consultaterminal?cliente_id={id_cliente}&maquina={nomemaquina}&nro_serie={nro_serie}"),
            valores, {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::norviaTefRetornaTerminais(
    TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v2", QStringLiteral("tef/retornaterminais?cliente_id={id_cliente}"), Cliente(pIdCliente),
            {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::generateAssinaturaAC(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v3", QStringLiteral("assinaturas/assinaturasat"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::generateFatura(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v2", QStringLiteral("fatura/generatefatura"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::generateFaturaPDF(
    TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument)
{
    return EnviaDadosRetorno(
        pController, "v2", QStringLiteral("fatura/generatefaturapdf"), pDados, pJsonDocument);
}

bool TOtr_ApiUtilNorvia::generateNotaServicoNorvia(
    TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v2", QStringLiteral("fiscal/generatenotaservico?cliente_id={id_cliente}"),
            Cliente(pIdCliente), {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::GeraCoordenada(
    TApiUtilControllers pController, const QString &pEndereco, const QString &pUser, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v1", QStringLiteral("util/localizacao?endereco={endereco}&user={user}"),
            { { "endereco", pEndereco }, { "user", pUser } }, {} },
        pJsonDocument);
}

bool TOtr_ApiUtilNorvia::moduloPorPerfil(TApiUtilControllers pController, TJson &pResultado)
{
    return ExecutarResposta(
        pController, { "GET", "v2", QStringLiteral("modulos/modulosporperfil"), {}, {} }, pResultado);
}

bool TOtr_ApiUtilNorvia::ValidaUsuario(
    TApiUtilControllers pController, const QString &pUsuario, const QString &pSenha)
{
    return Executar(pController,
        { "GET", "v1", QStringLiteral("norvia/validausuario?user={user}&password={password}"),
            { { "user", pUsuario }, { "password", pSenha } }, {} });
}

bool TOtr_ApiUtilNorvia::NotificacaoCliente(TApiUtilControllers pController, int pIdCliente, int pIdSistema,
    const QDateTime &pDataHora, TJson &pJsonDocument)
{
    return ExecutarResposta(pController,
        { "GET", "v3",
            QStringLiteral(
                "notificacao/"
                "notificacao?empresa_id={id_empresa}&sistema_id={id_sistema}&data_hora={hora_data}"),
            { { "id_empresa", QString::number(pIdCliente) }, { "id_sistema", QString::number(pIdSistema) },
                { "hora_data", pDataHora.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")) } },
            {} },
        pJsonDocument);
}
