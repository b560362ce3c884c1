#include "services/TTrd_Alert.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TEsperaLinha.h"
#include "data/TPN_DataBase.h"
#include "services/TAlertTipo.h"
#include "services/TChamadaPrincipal.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString kNomeClasse = u"TTrd_Alert"_s;

// One row, handed to the main thread as the alert it becomes.
void ExibirNoServico(const TAlert &pLinha)
{
    if (TOtr_GlobalAlert::isEnabled())
        TOtr_GlobalAlert::getInstance().ShowAlert(pLinha.ID, pLinha.FTipo, pLinha.FTitulo, pLinha.FMensagem,
            pLinha.FMetaData, pLinha.FData, pLinha.FEmpresa, true);
}

// Also the rows the decision deleted: then the update touches nothing. One statement and one
// commit for every row of a read, however many rows it found, on the thread's own connection:
// the commit waits for the disk, which the windows must not. A row a main-thread delete still
// holds is waited for.
void MarcarExibidos(TAbsDataBase &pBanco, const QList<int> &pIds)
{
    QString filtro;
    TPN_DataBase::FiltraNros(filtro, u"ID"_s, pIds, false);
    const QString sql = u"UPDATE ALERTA SET EXIBIDO = :EXIBIDO where "_s + filtro;
    TEsperaLinha::ExecutarOuFalhar([&] { pBanco.ExecuteSQL(nullptr, sql, { Variant(u"S"_s) }); });
}

} // namespace

TTrd_Alert *TTrd_Alert::FInstancia = nullptr;
std::unique_ptr<QMutex> TTrd_Alert::FLockFila;

void TTrd_Alert::INICIALIZAR()
{
    FInstancia = nullptr;
    FLockFila = std::make_unique<QMutex>();
}

TTrd_Alert::TTrd_Alert(int pRegistroId)
    : FRegistroId(pRegistroId)
    , FConexao(TBaseDadosPadrao::BD()->UltimaConexao())
    , FEstado(std::make_shared<TEstado>())
{
    if (FInstancia)
        throw Exception(u"Violação do padrão singleton em TTrd_Alert"_s);
    if (!FLockFila)
        FLockFila = std::make_unique<QMutex>();
    FInstancia = this;
    FThread = std::thread([this] { Execute(); });
}

TTrd_Alert::~TTrd_Alert()
{
    {
        std::lock_guard trava(FEstado->Mutex);
        FEstado->Terminar = true;
    }
    FEstado->Acordar.notify_all();
    if (FThread.joinable())
        FThread.join();
    // The copy of the password goes with the object, overwritten first.
    FConexao.Senha.fill(u'\0');
    FConexao.Senha.clear();
    FInstancia = nullptr;
}

void TTrd_Alert::AddLista(const QString &pString)
{
    try {
        QMutexLocker trava(FLockFila.get());
        FLista.append(pString);
    } catch (...) {
        // The signal below wakes the thread for what is queued already.
    }
    {
        std::lock_guard trava(FEstado->Mutex);
        FEstado->Sinalizado = true;
    }
    FEstado->Acordar.notify_all();
}

void TTrd_Alert::Execute()
{
    FDB = std::make_unique<TAbsDataBase>(nullptr);
    FTrans.reset(FDB->GetNewAbsTransactionReadOnly());
    FQuery.reset(FTrans->GetNewAbsQuery());
    while (Esperar()) {
        try {
            Passo();
        } catch (...) {
            Reportar(std::current_exception());
        }
    }
    Desconectar();
}

bool TTrd_Alert::Esperar()
{
    std::unique_lock trava(FEstado->Mutex);
    FEstado->Acordar.wait(trava, [this] { return FEstado->Sinalizado || FEstado->Terminar; });
    FEstado->Sinalizado = false; // auto-reset
    return !FEstado->Terminar;
}

void TTrd_Alert::Passo()
{
    if (!FDB->TestConnected())
        FDB->Conectar(
            FConexao.Porta, FConexao.IP, FConexao.Alias, FConexao.User, FConexao.Senha, QString(), u"N"_s);
    for (QString nome = Retirar(); !nome.isEmpty(); nome = Retirar()) {
        const int tipo = BuscarTipo(nome);
        if (tipo != kAlertTipoNenhum)
            EnviarAlertas(tipo);
        std::lock_guard trava(FEstado->Mutex);
        if (FEstado->Terminar)
            return;
    }
}

QString TTrd_Alert::Retirar()
{
    QMutexLocker trava(FLockFila.get());
    return FLista.isEmpty() ? QString() : FLista.takeFirst();
}

void TTrd_Alert::EnviarAlertas(int pTipo)
{
    QList<int> exibidos;
    std::exception_ptr erro;
    try {
        LerTipo(pTipo, exibidos);
    } catch (...) {
        erro = std::current_exception();
    }
    // What was shown is marked, also when a later row failed.
    if (!exibidos.isEmpty())
        MarcarExibidos(*FDB, exibidos);
    if (erro)
        std::rethrow_exception(erro);
}

void TTrd_Alert::LerTipo(int pTipo, QList<int> &pExibidos)
{
    FTrans->StartTransaction();
    try {
        if (FQuery->SQL().Count() == 0)
            FQuery->SQL().SetText(u"SELECT * FROM ALERTA WHERE TIPO = :TIPO AND EXIBIDO = :EXIBIDO AND "
                                  "FK_ALRT_REGISTRO = :FK_ALRT_REGISTRO"_s);
        FQuery->ParamByName(u"TIPO"_s).SetAsInteger(pTipo);
        FQuery->ParamByName(u"EXIBIDO"_s).SetAsString(u"N"_s);
        FQuery->ParamByName(u"FK_ALRT_REGISTRO"_s).SetAsInteger(FRegistroId);
        for (FQuery->Open(); !FQuery->Eof(); FQuery->Next()) {
            const TAlert linha { FQuery->FieldByName(u"ID"_s).AsInteger(), pTipo,
                FQuery->FieldByName(u"ASSUNTO"_s).AsString(), FQuery->FieldByName(u"MENSAGEM"_s).AsString(),
                FQuery->FieldByName(u"METADATA"_s).AsString(),
                FQuery->FieldByName(u"DATA_HORA"_s).AsDateTime(),
                FQuery->FieldByName(u"FK_EMPRESA"_s).AsInteger() };
            if (!Sincronizar([linha] { ExibirNoServico(linha); }))
                break;
            pExibidos << linha.ID;
        }
        FQuery->Close();
        FTrans->Rollback();
    } catch (...) {
        FQuery->Close();
        FTrans->Rollback();
        throw;
    }
}

bool TTrd_Alert::Sincronizar(std::function<void()> pTrabalho)
{
    return TChamadaPrincipal::Executar(FEstado, &TEstado::Terminar, std::move(pTrabalho));
}

// The error goes to the error log and the crash report from the main thread; the loop goes on
// and reconnects at the next wake-up.
void TTrd_Alert::Reportar(std::exception_ptr pErro)
{
    Sincronizar([pErro] {
        try {
            std::rethrow_exception(pErro);
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionSave(nullptr, E);
            TPN_Interface::SendException(E, kNomeClasse);
        } catch (...) {
        }
    });
}

void TTrd_Alert::Desconectar()
{
    try {
        while (FTrans->InTransaction())
            FTrans->Rollback();
    } catch (...) {
    }
    FQuery.reset();
    FTrans.reset();
    try {
        FDB->Desconectar(true);
    } catch (...) {
    }
    FDB.reset();
}
