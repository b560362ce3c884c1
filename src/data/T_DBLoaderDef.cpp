#include "data/T_DBLoaderDef.h"

#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TConexao.h"
#include "data/TPN_DataBase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

constexpr int kClienteIdRelatorio = 9999;
constexpr int kPausaEntrega = 100;
constexpr int kPausaFinal = 10;
// The process ends soon after the preloader: a load blocked in a server call must not hold
// the exit for long.
constexpr int kEsperaDestruicao = 3000;

const QString CR = QStringLiteral("\r");

std::unique_ptr<T_DBLoaderDef> &InstanciaUnica()
{
    static std::unique_ptr<T_DBLoaderDef> instancia;
    return instancia;
}

QString TextoCasasDecimais(const QString &pTabela)
{
    return QStringList { QStringLiteral("select (rf.rdb$field_name)nome, (Cast( (f.rdb$field_scale * -1) as "
                                        "Integer))casas from rdb$relation_fields rf"),
        QStringLiteral("inner join  rdb$fields f on (rf.rdb$field_source = f.rdb$field_name)"),
        QStringLiteral("inner join   rdb$types t on ( (t.rdb$field_name = 'RDB$FIELD_TYPE') and "
                       "(f.rdb$field_type = t.rdb$type) )"),
        QStringLiteral("and (rf.rdb$relation_name =") + TPN_DataBase::QuotedStr(pTabela)
            + QStringLiteral(")") }
        .join(CR);
}

QString TextoListasOS()
{
    return QStringLiteral("Select OMD.ID, OMD.DESCRICAO as MODELO, OMT.ID as FK_MONTADORA, OMT.DESCRICAO as "
                          "MONTADORA from OS_AUTO_MODELO OMD")
        + CR + QStringLiteral("inner join  OS_AUTO_MONTADORA OMT on (OMD.FK_OS_AUTO_MONTADORA = OMT.ID)");
}

void Desfazer(TAbsTransaction *pTransacao) noexcept
{
    try {
        if (pTransacao && pTransacao->InTransaction())
            pTransacao->Rollback();
    } catch (...) {
        // The load's own error is the one worth reporting.
    }
}

} // namespace

// ----------------------------------------------------------------------------------------------

TDBDef_OsMontadora &TDBDef_Os::Montadora(int pID, const QString &pDescricao)
{
    for (const auto &montadora : Montadoras) {
        if (montadora->ID == pID)
            return *montadora;
    }
    Montadoras.push_back(std::make_unique<TDBDef_OsMontadora>(TDBDef_OsMontadora { pID, pDescricao }));
    MontadorasIDStr.append(QString::number(pID));
    MontadorasDescStr.append(pDescricao);
    return *Montadoras.back();
}

void TDBDef_Os::AddModelo(int pID, const QString &pDescricao, TDBDef_OsMontadora &pMontadora)
{
    Modelos.push_back(std::make_unique<TDBDef_OsModelo>(TDBDef_OsModelo { pID, pDescricao, &pMontadora }));
    ModelosIDStr.append(QString::number(pID));
    ModelosDescStr.append(pDescricao);
}

// ----------------------------------------------------------------------------------------------

T_DBLoaderThead::T_DBLoaderThead(T_DBLoaderDef *pDestino)
    : FDestino(pDestino)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void T_DBLoaderThead::Terminate()
{
    requestInterruption();
    QMutexLocker locker(&FLockPausa);
    FPausa.wakeAll();
}

void T_DBLoaderThead::Pausa(int pMiliSegundos)
{
    QMutexLocker locker(&FLockPausa);
    if (!Terminated())
        FPausa.wait(&FLockPausa, QDeadlineTimer(pMiliSegundos));
}

void T_DBLoaderThead::run()
{
    std::unique_ptr<TAbsDataBase> base = Conectar();
    if (base) {
        const quint32 chave = TPN_Geral::GetCurrentThreadID();
        TBaseDadosPadrao::RegisterTThread(chave, base.get());
        Carregar(*base);
        TBaseDadosPadrao::UnRegisterTThread(chave);
        base->Desconectar(true);
    }
}

// A failed connection is not reported: the thread just ends.
std::unique_ptr<TAbsDataBase> T_DBLoaderThead::Conectar() const
{
    try {
        auto base = std::make_unique<TAbsDataBase>(nullptr);
        if (base->Conectar(FPorta, FIP, FPath, FUsuario, FSenha, QString(), QStringLiteral("N")))
            return base;
    } catch (...) {
    }
    return nullptr;
}

void T_DBLoaderThead::Carregar(TAbsDataBase &pBase)
{
    // Declared in this order so that the statements go before their transaction.
    std::unique_ptr<TAbsTransaction> transacao;
    std::unique_ptr<TAbsQuery> tabelas;
    std::unique_ptr<TAbsQuery> leitura;
    try {
        transacao.reset(pBase.GetNewAbsTransactionReadOnly());
        tabelas.reset(transacao->GetNewAbsQuery());
        leitura.reset(transacao->GetNewAbsQuery());
        FTempOS = std::make_shared<TDBDef_Os>();
        transacao->StartTransaction();
        LerTabelas(pBase, *transacao, *tabelas, *leitura);
        if (!Terminated() && LerListasOS(*leitura)) {
            NaThreadPrincipal(
                [configOS = FTempOS](T_DBLoaderDef &pDestino) { pDestino.SetConfigOS(configOS); });
            Pausa(kPausaEntrega);
        }
        transacao->Commit();
    } catch (...) {
        Desfazer(transacao.get());
        Reportar(std::current_exception());
        Pausa(kPausaFinal);
    }
}

void T_DBLoaderThead::LerTabelas(
    TAbsDataBase &pBase, TAbsTransaction &pTransacao, TAbsQuery &pTabelas, TAbsQuery &pLeitura)
{
    pTabelas.SQL().SetText(
        QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0;"));
    pTabelas.Open();
    for (; !pTabelas.Eof() && !Terminated(); pTabelas.Next()) {
        const QString tabela
            = TPN_String::Trim(pTabelas.FieldByName(QStringLiteral("RDB$RELATION_NAME")).AsString());
        if (!LerDefinicao(pBase, pTransacao, pLeitura, tabela))
            break;
        NaThreadPrincipal(
            [definicao = FAddNaLista](T_DBLoaderDef &pDestino) { pDestino.AddNaLista(definicao); });
        Pausa(kPausaEntrega);
    }
    pTabelas.Close();
}

bool T_DBLoaderThead::LerDefinicao(
    TAbsDataBase &pBase, TAbsTransaction &pTransacao, TAbsQuery &pLeitura, const QString &pTabela)
{
    FAddNaLista = T_TabelaDefinicoes();
    FAddNaLista.TableName = pTabela;
    FAddNaLista.SQL_Insert = TPN_DataBase::GetSQLInsert(&pBase, pTabela);
    FAddNaLista.SQL_Update = TPN_DataBase::GetSQLUpdate(&pBase, pTabela, QStringLiteral("%s"));
    FAddNaLista.SQL_Delete = TPN_DataBase::GetSQLDelete(pTabela, QStringLiteral("%s"));
    FAddNaLista.Keys = TPN_DataBase::GetKeys(pTabela, &pTransacao);
    FAddNaLista.DSimNao = TPN_DataBase::GetDSimNao(pTabela, &pTransacao);
    pLeitura.SQL().SetText(TextoCasasDecimais(pTabela));
    if (!LerCasasDecimais(pLeitura))
        return false;
    FAddNaLista.DDecimal = TPN_DataBase::GetFieldsDDecimal(pTabela, &pTransacao);
    return !Terminated();
}

bool T_DBLoaderThead::LerCasasDecimais(TAbsQuery &pLeitura)
{
    pLeitura.Open();
    for (; !pLeitura.Eof() && !Terminated(); pLeitura.Next()) {
        FAddNaLista.CasasDescimais.append(
            TRecordPadrao { TPN_String::Trim(pLeitura.FieldByName(QStringLiteral("NOME")).AsString()),
                pLeitura.FieldByName(QStringLiteral("CASAS")).AsInteger() });
    }
    pLeitura.Close();
    return !Terminated();
}

bool T_DBLoaderThead::LerListasOS(TAbsQuery &pLeitura)
{
    pLeitura.SQL().SetText(TextoListasOS());
    pLeitura.Open();
    for (; !pLeitura.Eof() && !Terminated(); pLeitura.Next()) {
        TDBDef_OsMontadora &montadora
            = FTempOS->Montadora(pLeitura.FieldByName(QStringLiteral("FK_MONTADORA")).AsInteger(),
                pLeitura.FieldByName(QStringLiteral("MONTADORA")).AsString());
        FTempOS->AddModelo(pLeitura.FieldByName(QStringLiteral("ID")).AsInteger(),
            pLeitura.FieldByName(QStringLiteral("MODELO")).AsString(), montadora);
    }
    pLeitura.Close();
    return !Terminated();
}

// On the main thread, so that the report follows every definition handed over before it.
void T_DBLoaderThead::Reportar(std::exception_ptr pErro)
{
    const QString classe = QString::fromLatin1(metaObject()->className());
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return;
    QMetaObject::invokeMethod(
        aplicacao,
        [pErro, classe] {
            try {
                std::rethrow_exception(pErro);
            } catch (const std::exception &erro) {
                TErrorReportSink::Send(erro, kClienteIdRelatorio, classe);
            } catch (...) {
            }
        },
        Qt::QueuedConnection);
}

void T_DBLoaderThead::NaThreadPrincipal(std::function<void(T_DBLoaderDef &pDestino)> pPasso)
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return;
    QMetaObject::invokeMethod(
        aplicacao,
        [destino = FDestino, passo = std::move(pPasso)] {
            if (destino)
                passo(*destino);
        },
        Qt::QueuedConnection);
}

// ----------------------------------------------------------------------------------------------

T_DBLoaderDef::T_DBLoaderDef(QObject *AOwner)
    : QObject(AOwner)
    , FConfigOS(std::make_shared<TDBDef_Os>())
{
    if (InstanciaUnica())
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
}

T_DBLoaderDef::~T_DBLoaderDef()
{
    Parar(kEsperaDestruicao);
}

void T_DBLoaderDef::INICIALIZAR()
{
    auto instancia = std::make_unique<T_DBLoaderDef>();
    InstanciaUnica() = std::move(instancia);
}

T_DBLoaderDef *T_DBLoaderDef::Instancia()
{
    return InstanciaUnica().get();
}

void T_DBLoaderDef::Carregar()
{
    const TConexao conexao = TBaseDadosPadrao::BD()->UltimaConexao();
    // Frees itself when finished.
    auto *thead = new T_DBLoaderThead(this);
    thead->FIP = conexao.IP;
    thead->FPath = conexao.Alias;
    thead->FUsuario = conexao.User;
    thead->FSenha = conexao.Senha;
    thead->FPorta = conexao.Porta;
    // Queued after every hand-over of the thread, so it is the last to arrive.
    connect(thead, &QThread::finished, this, &T_DBLoaderDef::CargaTerminada, Qt::QueuedConnection);
    FThead = thead;
    thead->start();
}

const T_TabelaDefinicoes *T_DBLoaderDef::Pesquisar(const QString &pTabela, TAbsDataBase *pConexao) const
{
    if (!pConexao || pConexao != TBaseDadosPadrao::BD())
        return nullptr;
    const QString procurada = pTabela.toUpper();
    for (const auto &definicao : FListaDef) {
        if (TPN_String::Trim(definicao->TableName).toUpper() == procurada)
            return definicao.get();
    }
    return nullptr;
}

void T_DBLoaderDef::AddNaLista(T_TabelaDefinicoes pDefinicao)
{
    FListaDef.push_back(std::make_unique<T_TabelaDefinicoes>(std::move(pDefinicao)));
    Q_EMIT DefinicaoAdicionada(FListaDef.back()->TableName);
}

void T_DBLoaderDef::SetConfigOS(std::shared_ptr<TDBDef_Os> pConfigOS)
{
    FConfigOS = pConfigOS ? std::move(pConfigOS) : std::make_shared<TDBDef_Os>();
}

bool T_DBLoaderDef::Parar(int pMiliSegundos)
{
    if (!FThead)
        return true;
    FThead->Terminate();
    return FThead->wait(QDeadlineTimer(pMiliSegundos));
}
