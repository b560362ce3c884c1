#include "data/TAbsDataBase.h"

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Threads.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TAbsEvent.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TCacheTBase.h"
#include "data/TPN_DataBase.h"
#include "data/fb/TFbClient.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

namespace {

constexpr int kClienteIdRelatorio = 9999;
// Seconds a server has to answer a new connection, and a call of the main thread.
constexpr const char *kChaveTempoConexao = "BANCO_TEMPO_CONEXAO";
constexpr double kTempoConexaoPadrao = 30;
constexpr const char *kChaveTempoEspera = "BANCO_TEMPO_ESPERA";
constexpr double kTempoEsperaPadrao = 60;

TAbsDataBase::TProvedorSysCfg &ProvedorSysCfg()
{
    static TAbsDataBase::TProvedorSysCfg provedor;
    return provedor;
}

TAbsDataBase::TReconectarAlerta &ReconectarAlerta()
{
    static TAbsDataBase::TReconectarAlerta reconectar;
    return reconectar;
}

// Only the main thread can own objects under the application object.
QObject *DonoPadrao()
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    return aplicacao && aplicacao->thread() == QThread::currentThread() ? aplicacao : nullptr;
}

QString SenhaConexao(const QString &pSenha, const QString &pSenhaCript)
{
    QString senha = pSenha;
    if (pSenhaCript == QLatin1String("S"))
        senha = Rtl::FromAnsi(
            TPN_Criptografia::DescriptografarAES256(Rtl::ToAnsi(pSenha.trimmed()), GetChaveSenhaAES256()));
    if (senha.toLower() == GetSenhaPadraoBanco())
        senha = senha.toLower();
    return senha;
}

// Seconds of an installation's setting as milliseconds; a value that is no number keeps the
// default.
int MilissegundosDe(const char *pChave, double pPadraoSegundos)
{
    bool ok = false;
    const double segundos
        = TInstallSettings::Get(QString::fromLatin1(pChave), QString()).trimmed().toDouble(&ok);
    return int((ok && segundos >= 0 ? segundos : pPadraoSegundos) * 1000.0);
}

// A generator name goes into the text of gen_id, so only a plain identifier is accepted.
void ValidarNomeGenerator(const QString &pNome)
{
    if (!TPN_DataBase::IsIdentificador(pNome))
        throw TExceptionErroInterno(QStringLiteral("Nome de generator inválido: %1").arg(pNome));
}

} // namespace

TAbsDataBase::TAbsDataBase()
    : TAbsDataBase(DonoPadrao())
{
}

TAbsDataBase::TAbsDataBase(QObject *AOwner, bool pDisconectOnDemand)
    : TAbsDataBase(AOwner)
{
    Q_UNUSED(pDisconectOnDemand);
}

TAbsDataBase::TAbsDataBase(QObject *AOwner)
    : QObject(AOwner)
    , FRelogio(&Rtl::Now)
{
    FTransaction = new TAbsTransaction(this);
    FTransactionReadOnly = new TAbsTransactionReadOnly(this);
    FTransaction->SetAbsDataBase(this);
    FTransactionReadOnly->SetAbsDataBase(this);
    FEvent = new TAbsEvent(this);
    FQuery = new TAbsQuery(this);
    FQuery->SetUniDirectional(true);
    FQuery->SetAbsTransaction(FTransactionReadOnly);
    FSQL = new TAbsSQL(this);
    FSQL->SetAbsTransaction(FTransaction);
    FSQLRead = new TAbsSQL(this);
    FSQLRead->SetAbsTransaction(FTransactionReadOnly);
    FStrPrc_Generator = new TAbsSQL(this);
    FStrPrc_Generator->SetAbsTransaction(FTransaction);
    FCacheTBase = std::make_unique<TCacheTBase>(this);
}

// The owned transactions, statements and listener are freed after this body; the
// attachment must be gone first, with their server objects.
TAbsDataBase::~TAbsDataBase()
{
    TPN_DataBase::ClearMetadataCache(this);
    FecharConexao(true);
}

TFbConnectParams TAbsDataBase::MontarParametrosConexao(int pPorta, const QString &pIP, const QString &pPath,
    const QString &pUsuario, const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript)
{
    TFbConnectParams parametros;
    parametros.Path = pPath;
    parametros.User = pUsuario;
    parametros.Password = SenhaConexao(pSenha, pSenhaCript);
    if (!pIP.trimmed().isEmpty()) {
        parametros.Host = pIP;
        if (pPorta > 0 && !pIP.contains(QLatin1Char('/')))
            parametros.Port = pPorta;
    }
    parametros.CharSet = pCharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252") : pCharacterSet;
    parametros.ConnectTimeout = (MilissegundosDe(kChaveTempoConexao, kTempoConexaoPadrao) + 999) / 1000;
    parametros.WaitLimitMs = MilissegundosDe(kChaveTempoEspera, kTempoEsperaPadrao);
    return parametros;
}

EFbError TAbsDataBase::TraduzirErroConexao(const EFbError &pErro)
{
    if (!pErro.IsLoginError())
        return pErro;
    return EFbError(QStringLiteral("Não foi possivel se conectar!") + QLatin1Char('\r')
            + QStringLiteral("Usuario ou senha do banco de dados invalida!"),
        pErro.Codes());
}

bool TAbsDataBase::Conectar(int pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
    const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript)
{
    const TFbConnectParams parametros
        = MontarParametrosConexao(pPorta, pIP, pPath, pUsuario, pSenha, pCharacterSet, pSenhaCript);
    TPN_DataBase::ClearMetadataCache(this);
    // The attachment is replaced below, possibly by one to another database.
    FCacheTBase->Clear();
    FUltimaConexao = TConexao { pIP, pPath, pUsuario, parametros.Password, pCharacterSet, pPorta };
    if (ConnectBefore)
        ConnectBefore(this);
    if (pPath.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado o path de conexão a base de dados!"));
    // Connecting again replaces the attachment; a dead one cannot refuse to close.
    FecharConexao(true);
    try {
        FDtBs = TFbAttachment::Connect(parametros);
    } catch (const EFbError &e) {
        // Another instance has the embedded file: the person can act on it as on a refused entry.
        if (TFbClient::IsFileInUse(e))
            throw TExceptionValidacao(e.Message());
        throw TraduzirErroConexao(e);
    }
    if (!TestConnected())
        return false;
    FEvent->SetDB(this);
    FIP = pIP;
    FDataBase = pPath;
    for (const TAfterConnect &ouvinte : FListAfterConnect)
        ouvinte(this);
    if (TPN_Geral::IsMainThread())
        PassoDaThreadPrincipal();
    if (ConnectAfter)
        ConnectAfter(this);
    for (const TAfterConnectConfig &ouvinte : FListAfterConnectConfig)
        ouvinte(this, ProvedorSysCfg() ? ProvedorSysCfg()() : nullptr);
    return true;
}

bool TAbsDataBase::Conectar(const TConexao &pConexao)
{
    return Conectar(pConexao.Porta, pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha,
        pConexao.CharSet, QStringLiteral("N"));
}

// Neither the user context nor the alert system may keep a connection from being used.
void TAbsDataBase::PassoDaThreadPrincipal()
{
    try {
        SetUserContexto();
        if (ReconectarAlerta() && inherits("TBaseDadosPadrao"))
            ReconectarAlerta()();
    } catch (...) {
    }
}

void TAbsDataBase::SetConexaoPadrao(const TConexao &pConexao)
{
    TPN_DataBase::ClearMetadataCache(this);
    FUltimaConexao = pConexao;
}

void TAbsDataBase::FecharConexao(bool pForcar)
{
    if (!FDtBs)
        return;
    Q_EMIT ConexaoFechando();
    try {
        FDtBs->Detach();
    } catch (...) {
        FDtBs.reset();
        if (!pForcar)
            throw;
    }
    FDtBs.reset();
}

void TAbsDataBase::Desconectar(bool pForcar)
{
    TPN_DataBase::ClearMetadataCache(this);
    FCacheTBase->Clear();
    FecharConexao(pForcar);
}

bool TAbsDataBase::Connected() const
{
    return FDtBs && FDtBs->IsAttached();
}

bool TAbsDataBase::TestConnected()
{
    if (!Connected())
        return false;
    try {
        FDtBs->Ping();
        return true;
    } catch (const EFbError &) {
        return false;
    }
}

bool TAbsDataBase::FullTestConnected()
{
    try {
        GetDateTime();
        return true;
    } catch (...) {
        return false;
    }
}

void TAbsDataBase::DesconectarInativo(bool pHabilitado, int pMiliSegundos)
{
    Q_UNUSED(pHabilitado);
    Q_UNUSED(pMiliSegundos);
    QThread::msleep(1);
}

TDateTime TAbsDataBase::GetDateTime()
{
    return EmTransacao(*FTransactionReadOnly, [&] {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select current_timestamp Data_Hora from RDB$DATABASE"));
        FQuery->Open();
        return FQuery->FieldByName(QStringLiteral("Data_Hora")).AsDateTime();
    });
}

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement)
{
    return EmTransacao(*FTransaction, [&] {
        if (FStrPrc_Generator->SQL().Count() == 0)
            FStrPrc_Generator->SQL().SetText(
                QStringLiteral("EXECUTE PROCEDURE SP_GET_GENERATOR(:GENERATOR_NAME)"));
        FStrPrc_Generator->Prepare();
        FStrPrc_Generator->ParamByName(QStringLiteral("GENERATOR_NAME")).SetAsString(pAutoIncrement);
        FStrPrc_Generator->ExecQuery();
        return FStrPrc_Generator->FieldByName(QStringLiteral("RESULT")).AsInteger();
    });
}

int TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans)
{
    std::unique_ptr<TAbsSQL> sql(pTrans->GetNewAbsSQL());
    return EmTransacao(*pTrans, [&] {
        sql->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR(:NOME);"));
        sql->ParamByName(QStringLiteral("NOME")).SetAsString(pAutoIncrement);
        sql->ExecQuery();
        return sql->FieldByName(QStringLiteral("result")).AsInteger();
    });
}

qint64 TAbsDataBase::GetAutoIncrementInt64(const QString &pAutoIncrement)
{
    std::unique_ptr<TAbsSQL> sql(FTransaction->GetNewAbsSQL());
    return EmTransacao(*FTransaction, [&] {
        sql->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR_INT64(:NOME);"));
        sql->ParamByName(QStringLiteral("NOME")).SetAsString(pAutoIncrement);
        sql->ExecQuery();
        return sql->FieldByName(QStringLiteral("result")).AsLargeInt();
    });
}

Variant TAbsDataBase::ProximoValorGenId(const QString &pAutoIncrement)
{
    ValidarNomeGenerator(pAutoIncrement);
    return EmTransacao(*FTransaction, [&] {
        FSQL->SQL().Clear();
        FSQL->SQL().SetText(QStringLiteral("select gen_id(") + pAutoIncrement
            + QStringLiteral(", 1) PrxNro from RDB$DATABASE"));
        FSQL->ExecQuery();
        return FSQL->FieldByName(QStringLiteral("PrxNro")).AsVariant();
    });
}

int TAbsDataBase::GetAutoIncrementNbr(const QString &pAutoIncrement)
{
    return ProximoValorGenId(pAutoIncrement).AsInteger();
}

QString TAbsDataBase::GetAutoIncrementStr(const QString &pAutoIncrement)
{
    return ProximoValorGenId(pAutoIncrement).AsString();
}

void TAbsDataBase::GetFields(
    const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado, TAbsTransaction *pTrans)
{
    pStrLst.clear();
    std::unique_ptr<TAbsQuery> propria(pTrans ? pTrans->GetNewAbsQuery() : nullptr);
    TAbsQuery &query = pTrans ? *propria : *FQuery;
    EmTransacao(pTrans ? *pTrans : *FTransactionReadOnly, [&] {
        query.Close();
        QStringList texto { QStringLiteral("select"), QStringLiteral("  R.RDB$FIELD_NAME Campo"),
            QStringLiteral("from RDB$RELATION_FIELDS R"),
            QStringLiteral("inner join RDB$FIELDS F on (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME)"),
            QStringLiteral("where R.RDB$RELATION_NAME = :TABELA") };
        if (pSomenteNaoCalculado)
            texto.append(QStringLiteral("and (f.RDB$COMPUTED_BLR is null)"));
        texto.append(QStringLiteral("order by RDB$FIELD_POSITION"));
        query.SetSQL(texto);
        query.ParamByName(QStringLiteral("TABELA")).SetAsString(pTblName.toUpper());
        query.Open();
        for (; !query.Eof(); query.Next())
            pStrLst.append(query.FieldByName(QStringLiteral("Campo")).AsString().toUpper().trimmed());
    });
}

void TAbsDataBase::GetFieldsFromSQL(const QString &pSQL, QStringList &pStrLst)
{
    EmTransacao(*FTransactionReadOnly, [&] {
        FQuery->Close();
        FQuery->SQL().SetText(pSQL);
        FQuery->Prepare();
        for (const TFieldDef &def : FQuery->FieldDefs().Items())
            pStrLst.append(def.Name);
        FQuery->Unprepare();
        FQuery->SQL().Clear();
    });
}

void TAbsDataBase::GetFieldsDID64(QStringList &pStrLst)
{
    pStrLst = QStringList { QStringLiteral("ID|BASE_LEGAL_CONTROLE"), QStringLiteral("ID|CADASTRO_NFE") };
    EmTransacao(*FTransactionReadOnly, [&] {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select (Trim(RDB$FIELD_NAME)||'|'||Trim(RDB$RELATION_NAME)) as "
                                             "Nome from RDB$RELATION_FIELDS  where "
                                             "RDB$FIELD_SOURCE  = 'D_ID64'"));
        FQuery->Open();
        for (; !FQuery->Eof(); FQuery->Next())
            pStrLst.append(FQuery->FieldByName(QStringLiteral("Nome")).AsString());
        FQuery->Close();
        FQuery->SQL().Clear();
    });
}

bool TAbsDataBase::FieldCalculated(const QString &pTblName, const QString &pField)
{
    return EmTransacao(*FTransactionReadOnly, [&] {
        FSQLRead->SQL().SetText(QStringLiteral(
            "select count(*) QTDE from RDB$RELATION_FIELDS RF inner join RDB$FIELDS F on (F.RDB$FIELD_NAME = "
            "RF.RDB$FIELD_SOURCE) where RF.RDB$RELATION_NAME = :TABELA and RF.RDB$FIELD_NAME = :CAMPO and "
            "F.RDB$COMPUTED_BLR is not null"));
        FSQLRead->ParamByName(QStringLiteral("TABELA")).SetAsString(pTblName.trimmed().toUpper());
        FSQLRead->ParamByName(QStringLiteral("CAMPO")).SetAsString(pField.trimmed().toUpper());
        FSQLRead->ExecQuery();
        return FSQLRead->FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    });
}

bool TAbsDataBase::ExecuteSQL(
    TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues)
{
    ExecuteSQLLinhas(pTransaction, pSQL, pValues);
    return true;
}

qint64 TAbsDataBase::ExecuteSQLLinhas(
    TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues)
{
    std::unique_ptr<TAbsSQL> proprio(pTransaction ? pTransaction->GetNewAbsSQL() : nullptr);
    TAbsSQL &sql = pTransaction ? *proprio : *FSQL;
    TAbsTransaction &transacao = pTransaction ? *pTransaction : *FTransaction;
    sql.SetAbsTransaction(&transacao);
    const auto porNome = qScopeGuard([&] { sql.SetParamBindByPosition(false); });
    sql.SetParamBindByPosition(true);
    sql.SQL().SetText(pSQL);
    return EmTransacao(transacao, [&] {
        sql.SetParamValues(pValues);
        sql.ExecQuery();
        return sql.RowsAffected();
    });
}

bool TAbsDataBase::ExecuteSQLSegundoPlano(
    TAbsTransaction *pTransaction, const QString &pSQL, const QList<Variant> &pValues)
{
    const TConexao conexao = pTransaction && pTransaction->AbsDataBase()
        ? pTransaction->AbsDataBase()->UltimaConexao()
        : FUltimaConexao;
    TPN_Threads::Run([conexao, pSQL, pValues] {
        std::unique_ptr<TAbsDataBase> base;
        try {
            base = std::make_unique<TAbsDataBase>(nullptr);
            if (!base->Conectar(conexao))
                throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não foi possivel se conectar!"));
            base->ExecuteSQL(nullptr, pSQL, pValues);
        } catch (const std::exception &e) {
            // The caller has been told true already; the tracker is the one left to know.
            TErrorReportSink::Send(e, kClienteIdRelatorio, QStringLiteral("ExecuteSQLSegundoPlano"));
        } catch (...) {
        }
        if (base)
            base->Desconectar(true);
    });
    return true;
}

TAbsTransaction *TAbsDataBase::GetNewAbsTransaction()
{
    auto *transacao = new TAbsTransaction(this);
    transacao->SetAbsDataBase(this);
    return transacao;
}

TAbsTransactionReadOnly *TAbsDataBase::GetNewAbsTransactionReadOnly()
{
    auto *transacao = new TAbsTransactionReadOnly(this);
    transacao->SetAbsDataBase(this);
    return transacao;
}

void TAbsDataBase::SetUserContexto()
{
    if (!TPN_Geral::IsMainThread())
        return;
    const int usuarioId = TDadosGerais::getInstance().UsuarioAtual().ID;
    if (usuarioId == 0)
        return;
    ExecuteSQL(
        nullptr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"), { Variant(usuarioId) });
}

void TAbsDataBase::INICIALIZAR()
{
    TBaseDadosPadrao::BD();
}

void TAbsDataBase::InstalarProvedorSysCfg(TProvedorSysCfg pProvedor)
{
    ProvedorSysCfg() = std::move(pProvedor);
}

void TAbsDataBase::InstalarReconectarAlerta(TReconectarAlerta pReconectar)
{
    ReconectarAlerta() = std::move(pReconectar);
}
