#include "dashboards/home/TOtr_AtualizacaoItem.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

void Registrar(const std::exception &pErro)
{
    qWarning("Atualização em segundo plano: %s", pErro.what());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The queue

TFilaSerial::TFilaSerial()
    : FBaseDados(std::make_unique<TAbsDataBase>(nullptr))
    , FTransaction(FBaseDados->GetNewAbsTransaction())
{
    // No thread owns the connection between runs: each run takes it into its pool thread and
    // lets it go at the end, so the objects a run creates on it belong to the thread using them.
    FBaseDados->moveToThread(nullptr);
}

TFilaSerial::~TFilaSerial() = default;

bool TFilaSerial::Executando() const
{
    std::lock_guard trava(FTrava);
    return FExecutando;
}

int TFilaSerial::Pendentes() const
{
    std::lock_guard trava(FTrava);
    return int(FQueue.size());
}

void TFilaSerial::Enfileirar(TOtr_AtualizacaoItem *pAtuItem)
{
    // A data object already queued once shares this connection; its run may be reading these
    // members now, so they are written only the first time.
    if (pAtuItem->FTransaction != FTransaction) {
        pAtuItem->destruirTransaction();
        pAtuItem->FDataBase = FBaseDados.get();
        pAtuItem->FTransaction = FTransaction;
    }
    {
        std::lock_guard trava(FTrava);
        FQueue.push_back({ pAtuItem, pAtuItem->FControle, TBaseDadosPadrao::BD()->UltimaConexao() });
    }
    ExecutarProxima();
}

void TFilaSerial::ExecutarProxima()
{
    TEntrada entrada;
    {
        std::lock_guard trava(FTrava);
        if (FExecutando || FQueue.empty() || FQueue.front().Controle->CopiaPendente)
            return;
        FExecutando = true;
        entrada = std::move(FQueue.front());
        FQueue.pop_front();
    }
    QThreadPool::globalInstance()->start([this, entrada] { Executar(entrada); });
}

void TFilaSerial::Executar(TEntrada pEntrada)
{
    TControleAtualizacao &controle = *pEntrada.Controle;
    bool rodar = false;
    {
        std::lock_guard trava(controle.Trava);
        rodar = !controle.Retirado;
        controle.Rodando = rodar;
    }
    bool carregou = false;
    if (rodar) {
        FBaseDados->moveToThread(QThread::currentThread());
        try {
            pEntrada.Item->FConexao = pEntrada.Conexao;
            pEntrada.Item->AtualizarBackGround();
            carregou = true;
        } catch (const std::exception &E) {
            Registrar(E);
        } catch (...) {
            Registrar(TExceptionErroInterno(u"Erro desconhecido na atualização."_s));
        }
        FBaseDados->moveToThread(nullptr);
        {
            std::lock_guard trava(controle.Trava);
            controle.Rodando = false;
        }
        controle.Terminou.notify_all();
    }
    {
        std::lock_guard trava(FTrava);
        controle.CopiaPendente = carregou;
        FExecutando = false;
    }
    if (carregou)
        QMetaObject::invokeMethod(
            qApp, [this, pEntrada] { Entregar(pEntrada); }, Qt::QueuedConnection);
    ExecutarProxima();
}

void TFilaSerial::Entregar(const TEntrada &pEntrada)
{
    // Only this thread frees data objects, so the flag cannot change under this step.
    if (!pEntrada.Controle->Retirado) {
        try {
            pEntrada.Item->CopiarParaExibicao();
        } catch (const std::exception &E) {
            Registrar(E);
        }
    }
    {
        std::lock_guard trava(FTrava);
        pEntrada.Controle->CopiaPendente = false;
    }
    ExecutarProxima();
}

// ---------------------------------------------------------------------------------------------
// The singleton

TOtr_AtualizacaoMeuSistemaBackground::TOtr_AtualizacaoMeuSistemaBackground()
    : FFilaSerial(std::make_unique<TFilaSerial>())
{
}

TOtr_AtualizacaoMeuSistemaBackground::~TOtr_AtualizacaoMeuSistemaBackground() = default;

TOtr_AtualizacaoMeuSistemaBackground *TOtr_AtualizacaoMeuSistemaBackground::getInstance()
{
    static TOtr_AtualizacaoMeuSistemaBackground instancia;
    return &instancia;
}

// ---------------------------------------------------------------------------------------------
// The data object

TOtr_AtualizacaoItem::TOtr_AtualizacaoItem(QObject *AOwner)
    : QObject(AOwner)
    , FControle(std::make_shared<TControleAtualizacao>())
{
}

TOtr_AtualizacaoItem::~TOtr_AtualizacaoItem()
{
    Retirar();
    destruirTransaction();
}

void TOtr_AtualizacaoItem::AfterConstruction()
{
    FDataBase = TBaseDadosPadrao::BD();
    FTransaction = FDataBase->GetNewAbsTransaction();
    FTransacaoPropria = true;
    TSysCfgGeral &geral = GSysCfg().Geral;
    FEmpresaID = geral.CfgDefault().EmpresaId;
    FMultiEmpresa = geral.MultiEmpresa;
    FDataSource = new TAbsDtSrc(this);
    FDataSet = new TAbsMemDataSet(this);
    FDataSource->SetDataSet(FDataSet);
    for (TAbsMemDataSet *dados : { FDataSet, FDataSetVirtual = new TAbsMemDataSet(this) }) {
        TPN_DataBase::SetFieldInSQL(RetornaSQL(), *dados, false, nullptr);
        dados->CreateDataSet();
    }
}

void TOtr_AtualizacaoItem::Retirar()
{
    std::unique_lock trava(FControle->Trava);
    FControle->Retirado = true;
    FControle->Terminou.wait(trava, [this] { return !FControle->Rodando; });
}

TField *TOtr_AtualizacaoItem::Campo(const QString &pFieldName)
{
    return &FDataSet->FieldByName(pFieldName);
}

void TOtr_AtualizacaoItem::Atualizar()
{
    TOtr_AtualizacaoMeuSistemaBackground::getInstance()->FilaSerial().Enfileirar(this);
}

void TOtr_AtualizacaoItem::AtualizarBackGround()
{
    if (!FTransaction || !FDataBase)
        throw TExceptionErroInterno(u"Não foi preparada a conexão com o Bando de Dados!"_s);
    if (TPN_Geral::IsMainThread())
        throw TExceptionErroInterno(u"Atualização não deve ser rodado no processo princial!"_s);
    if (!FDataBase->Conectar(FConexao))
        throw TExceptionErroInterno(u"Não foi possível conectar ao banco de dados!"_s);
    const quint32 chave = TPN_Geral::GetCurrentThreadID();
    TBaseDadosPadrao::RegisterTThread(chave, FDataBase);
    const auto encerrar = [this, chave] {
        SysCfgUnRegisterTThread(chave);
        TBaseDadosPadrao::UnRegisterTThread(chave);
        FDataBase->Desconectar(true);
    };
    try {
        SysCfgRegisterTThread(chave, FDataBase);
        CarregarVirtual();
    } catch (...) {
        encerrar();
        throw;
    }
    encerrar();
}

void TOtr_AtualizacaoItem::CarregarNaTransacao(TAbsTransaction *pTransaction)
{
    destruirTransaction();
    FTransaction = pTransaction;
    FDataBase = pTransaction->AbsDataBase();
    CarregarVirtual();
    CopiarParaExibicao();
}

void TOtr_AtualizacaoItem::CarregarVirtual()
{
    FDataSetVirtual->EmptyDataSet();
    TAbsLoader::LoadToDtSet(RetornaSQL(), FDataSetVirtual, FTransaction);
}

void TOtr_AtualizacaoItem::CopiarParaExibicao()
{
    FDataSet->EmptyDataSet();
    TAbsLoader::LoadToDtSet(FDataSetVirtual, FDataSet);
    FDataSet->First();
    if (FEventoAtualizaInterface)
        FEventoAtualizaInterface();
}

void TOtr_AtualizacaoItem::destruirTransaction()
{
    if (!FTransacaoPropria)
        return;
    try {
        while (FTransaction->InTransaction())
            FTransaction->Rollback();
        delete FTransaction;
        FTransaction = nullptr;
        FTransacaoPropria = false;
    } catch (...) {
        // Left as it was: the connection frees it with its other children.
    }
}

int TOtr_AtualizacaoItem::FuncionarioDoUsuario(int pUsuario) const
{
    if (!FDataBase || !FTransaction)
        return 0;
    // Read every time: the queue's connection serves every database the program opens.
    const Variant funcionario = FDataBase->GetLookup(
        Variant(pUsuario), u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), FTransaction, false);
    return funcionario.IsNullOrEmpty() ? 0 : funcionario.AsInteger();
}
