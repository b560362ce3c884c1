#include "services/TTrd_Trabalhador.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "services/TChamadaPrincipal.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TRegistro {
    std::mutex Mutex;
    std::vector<std::unique_ptr<TTrd_Trabalhador>> Trabalhadores;
    QHash<QString, int> Iniciados;
    TTrd_Trabalhador::TAmbiente Ambiente;
};

TRegistro &Registro()
{
    static TRegistro registro;
    return registro;
}

} // namespace

TTrd_Trabalhador::TTrd_Trabalhador(QString pNomeClasse)
    : FNomeClasse(std::move(pNomeClasse))
    , FConexao(TBaseDadosPadrao::BD()->UltimaConexao())
{
    std::lock_guard trava(Registro().Mutex);
    FAmbiente = Registro().Ambiente;
}

TTrd_Trabalhador::~TTrd_Trabalhador()
{
    Parar();
    if (FThread.joinable())
        FThread.join();
    // The copy of the password goes with the object, overwritten first.
    FConexao.Senha.fill(u'\0');
    FConexao.Senha.clear();
}

void TTrd_Trabalhador::InstalarAmbiente(TAmbiente pAmbiente)
{
    std::lock_guard trava(Registro().Mutex);
    Registro().Ambiente = std::move(pAmbiente);
}

void TTrd_Trabalhador::Registrar(TTrd_Trabalhador *pTrabalhador)
{
    static const bool paradaNoFim = QCoreApplication::instance()
        && QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &PararTodos);
    Q_UNUSED(paradaNoFim);
    {
        std::lock_guard trava(Registro().Mutex);
        Registro().Trabalhadores.emplace_back(pTrabalhador);
        ++Registro().Iniciados[pTrabalhador->FNomeClasse];
    }
    pTrabalhador->FThread = std::thread([pTrabalhador] { pTrabalhador->Rodar(); });
}

void TTrd_Trabalhador::PararTodos()
{
    std::vector<std::unique_ptr<TTrd_Trabalhador>> trabalhadores;
    {
        std::lock_guard trava(Registro().Mutex);
        trabalhadores.swap(Registro().Trabalhadores);
        Registro().Iniciados.clear();
    }
    for (const auto &trabalhador : trabalhadores)
        trabalhador->Parar();
    // A worker may be waiting for the main thread, so this one keeps running its events.
    for (const auto &trabalhador : trabalhadores)
        while (!trabalhador->Terminado())
            if (TChamadaPrincipal::NaThreadPrincipal())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            else
                QThread::msleep(20);
    trabalhadores.clear();
}

int TTrd_Trabalhador::EmExecucao()
{
    std::lock_guard trava(Registro().Mutex);
    int ativos = 0;
    for (const auto &trabalhador : Registro().Trabalhadores)
        ativos += !trabalhador->Terminado();
    return ativos;
}

int TTrd_Trabalhador::Iniciados(const QString &pClasse)
{
    std::lock_guard trava(Registro().Mutex);
    return Registro().Iniciados.value(pClasse);
}

bool TTrd_Trabalhador::BaseHospedada()
{
    const QString dominio = TInstallSettings::Get(u"BASE_HOSPEDADA_DOMINIO"_s, QString());
    return !dominio.isEmpty() && TBaseDadosPadrao::BD()->UltimaConexao().IP.contains(dominio);
}

void TTrd_Trabalhador::Parar()
{
    {
        std::lock_guard trava(FEstado->Mutex);
        FEstado->Parar = true;
    }
    FEstado->Acordar.notify_all();
}

bool TTrd_Trabalhador::PedidoParar() const
{
    std::lock_guard trava(FEstado->Mutex);
    return FEstado->Parar;
}

bool TTrd_Trabalhador::Aguarda(int pMs)
{
    if (FAmbiente.Espera) {
        if (!PedidoParar() && !FAmbiente.Espera(FNomeClasse, pMs))
            Parar();
        return !PedidoParar();
    }
    std::unique_lock trava(FEstado->Mutex);
    FEstado->Acordar.wait_for(trava, std::chrono::milliseconds(pMs), [this] { return FEstado->Parar; });
    return !FEstado->Parar;
}

QDateTime TTrd_Trabalhador::Agora() const
{
    return FAmbiente.Relogio ? FAmbiente.Relogio() : QDateTime::currentDateTime();
}

void TTrd_Trabalhador::Conectar()
{
    if (!FDB->Connected() && !FDB->Conectar(FConexao))
        throw Exception(u"Não foi possível conectar ao banco de dados"_s);
}

void TTrd_Trabalhador::Desconectar() noexcept
{
    try {
        FDB->Desconectar(true);
    } catch (...) {
    }
}

void TTrd_Trabalhador::Reportar(const std::exception &E) const
{
    TPN_Interface::SendException(E, FNomeClasse);
}

bool TTrd_Trabalhador::Sincronizar(std::function<void()> pTrabalho)
{
    return TChamadaPrincipal::Executar(FEstado, &TEstado::Parar, std::move(pTrabalho));
}

void TTrd_Trabalhador::Rodar()
{
    try {
        FDB = std::make_unique<TAbsDataBase>(nullptr);
        Execute();
    } catch (...) {
        // An error that leaves a worker's loop ends the worker; the loops report their own.
    }
    if (FDB) {
        Desconectar();
        FDB.reset();
    }
    FTerminado = true;
}

QStringList ListaConfigurada(const QString &pChave, const QString &pPadrao)
{
    QStringList itens;
    for (const QString &parte : TInstallSettings::Get(pChave, pPadrao).split(u','))
        if (!parte.trimmed().isEmpty())
            itens << parte.trimmed();
    return itens;
}

QList<int> ListaNumerosConfigurada(const QString &pChave, const QString &pPadrao)
{
    QList<int> numeros;
    for (const QString &item : ListaConfigurada(pChave, pPadrao)) {
        bool ok = false;
        const int numero = item.toInt(&ok);
        if (ok)
            numeros << numero;
    }
    return numeros;
}
