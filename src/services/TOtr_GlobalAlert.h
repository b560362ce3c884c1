#pragma once
// The process-wide alert service. Any part of the program raises an alert with AddEvento: one
// ALERTA row for every registered running copy that should receive it, and the type's
// database event posted at commit. Each running copy registers its user and machine
// (ALRT_REGISTRO, one topic row per alert type in ALRT_REGISTRO_TOPICO), subscribes to the
// events of its open topics and lets the delivery thread (TTrd_Alert) hand new rows to
// ShowAlert on the main thread, which lists them and raises the bell counter.
//
// The machine is the serial number of the first disk that reports one, else the system's
// machine id, so two machines never share a registration.

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"
#include "data/TAbsDataBase.h"
#include "services/TAlertTipo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QLabel;
class QWidget;
class TAbsTransaction;
class TTrd_Alert;
class TAlertEntrada;
class TfOtr_AlertCentral;
class TfOtr_AlertPopup;
class T_AlertConfig;

// The click action of a type's handler, with the alert's JSON payload.
using TOnClickEvent = std::function<void(const QString &pMetaData)>;

// One alert type in the settings list.
struct TAlertConfig {
    int FTipo = 0;
    QString FCaption;
};

// One listed alert.
struct TAlert {
    int ID = 0;
    int FTipo = 0;
    QString FTitulo;
    QString FMensagem;
    QString FMetaData;
    TDateTime FData = 0;
    int FEmpresa = 0;
    TOnClickEvent FEvent;
    QPointer<TAlertEntrada> FMainPanel;
    QPointer<TfOtr_AlertPopup> FPopup;
};

class TOtr_GlobalAlert : public QObject {
    Q_OBJECT

public:
    ~TOtr_GlobalAlert() override;

    // Stops a running service and clears the singleton; installs the shell's and the data
    // layer's hooks into the service.
    static void INICIALIZAR();
    static bool isEnabled();
    static TOtr_GlobalAlert &getInstance();
    // Program end: the delivery thread is stopped and joined and the service freed; the
    // shell's hooks start no new service afterwards (a main window's deferred start may still
    // fire while the program ends), until INICIALIZAR runs again.
    static void Finalizar();
    static QString Maquina();

    // pUsuarios empty: every user; pSistema empty: every product line; pEmpresa 0 or less: no
    // company; pRegistroId 0 or less: every registration. On its own transaction a failed
    // statement rolls everything back; on the caller's the error reaches the caller.
    static void AddEvento(TAlertTipo pTipo, const QList<int> &pUsuarios, const QString &pAssunto,
        const QString &pMensagem, const QString &pMetaData, const QList<TTipoModuloSistema> &pSistema,
        int pEmpresa = 0, TAbsTransaction *pTransaction = nullptr, int pRegistroId = 0);
    // The alert of a save: AddEvento with these arguments once pTransaction (the save's) has
    // committed, on the service's own transaction. The save stands whatever the alert does, so
    // nothing is raised: a failure is told to the user apart (kAlertaNaoEnviado and its cause).
    static void AddEventoAposGravar(TAbsTransaction &pTransaction, TAlertTipo pTipo,
        const QList<int> &pUsuarios, const QString &pAssunto, const QString &pMensagem,
        const QString &pMetaData, const QList<TTipoModuloSistema> &pSistema);
    static const QString kAlertaNaoEnviado;
    // The de-duplication digest of an alert: lower-case hex MD5 of the 8-bit key.
    static QString DigestoAlerta(
        int pTipo, const QString &pAssunto, const QString &pMensagem, const QString &pMetaData);
    static constexpr int kTamanhoMensagem = 500;

    // Registration, topics, pending alerts, history, delivery thread and subscription of the
    // logged user; an error rolls the pending-alert marking and the trimming back.
    void Inicializa();
    // After the default connection reconnected: subscribe again and show what is pending.
    void Reconectar();
    // A database event arrived: the delivery thread reads its type.
    void EventoRecebido(const QString &pEvento);

    // The types in type order, filled once.
    const QList<TAlertConfig> &LoadCentral();
    bool GetConfigGeral();
    void SetConfigGeral(bool pAtivo);
    // True when the type's topic is open to the user (STATUS 0) and not silenced.
    bool GetConfig(int pTipo);
    void SetConfig(int pTipo, bool pAtivo);
    bool SomAtivo() const { return FSomAtivo; }
    void SetSomAtivo(bool pAtivo);

    // The bell of the main window: its number and the shape behind it.
    void SetDisplay(QLabel *pLabel, QWidget *pShape);
    void AtualizarContador();
    // The display decision of one alert row.
    void ShowAlert(int pId, int pAlert, const QString &pAssunto, const QString &pMensagem,
        const QString &pMetaData, TDateTime pData, int pEmpresa, bool pExibePopUp);
    // Counter to 0, every popup hidden, every entry marked for the sweep and every listed alert
    // deleted.
    void ClearAll();

    // One handler per type; a second one for a type raises.
    void AddAlertClass(int pTipo, T_AlertConfig *pClass);
    T_AlertConfig *AlertClass(int pTipo) const { return FClasses.value(pTipo); }
    // A handler going away.
    void RemoverAlertClass(T_AlertConfig *pClass);
    // The central window, made on first use.
    TfOtr_AlertCentral &AlertCentral();
    // Shows the central and hides every popup, giving their slots back.
    void OpenCentral();
    // The text window of an alert whose type has no handler.
    void OpenDialog(const TAlert &pAlert);

    // The screen slots taken by visible popups.
    QList<int> &ShowingList() { return FShowingList; }
    // The lowest free slot.
    int GetFreePosition() const;
    // An entry clicked: its click action runs with the payload (the text window without
    // one), then the row is deleted and the alert leaves the list.
    void AbrirAlerta(int pId);
    // An entry dismissed: as AbrirAlerta without the click action.
    void FecharAlerta(int pId);
    // Silences the alert's type for this registration and dismisses it; the exempt types
    // refuse.
    void SilenciarAlerta(int pId);
    // The sweep: frees the entries marked for removal and the hidden popups.
    void TimerDeleteTimer();
    QTimer &TimerDelete() { return FTimerDelete; }
    static constexpr int kIntervaloVarredura = 100000;

    // The registration of this process; found or created on first use.
    int RegistroId();
    // Inicializa has run through.
    bool Iniciado() const { return FIniciado; }
    int EmpresaID() const { return FEmpresaID; }
    // The product line whose alert types are shown: this program's from Inicializa on; the
    // house's other lines run the same service under their own code.
    int SistemaAtual() const { return FSistemaAtual; }
    void SetSistemaAtual(int pSistema) { FSistemaAtual = pSistema; }
    bool BarraModular() const { return FBarraModular; }
    int AlertCount() const { return FAlertCount; }
    const QMap<int, TAlert> &AlertList() const { return FAlertList; }
    TAbsDataBase *DB() const { return FDB; }
    TTrd_Alert *Thread() const { return FThread.get(); }

    static constexpr int SistemaCaldrix = 2001;
    // The history's summary entry.
    static constexpr int kIdResumo = -9999;

private:
    TOtr_GlobalAlert();

    void RegistrarMaquina();
    void SincronizarTopicos();
    void AssinarEventos();
    void ExibirPendentes();
    void CarregarHistorico();
    void LerSomAtivo();
    void Executar(const QString &pSQL, const QList<Variant> &pValores);
    void ExcluirAlerta(int pId);
    bool TopicoPermitido(const TAlertTipoInfo &pInfo) const;
    int EscopoEmpresa() const;
    bool DetectarBarraModular() const;
    void MontarEntrada(TAlert &pAlert, bool pPopup);
    // Hides the popup and the central entry of an alert (a listed one keeps its data).
    void Retirar(TAlert &pAlert);
    void RetirarCopiaSubstituida(int pId, int pAlert, const QString &pAssunto, const QString &pMensagem,
        const QString &pMetaData, int pEmpresa);
    // Whether the row pId is still in ALERTA.
    bool AlertaGravado(int pId);
    void RemoverDaLista(int pId);

    static std::unique_ptr<TOtr_GlobalAlert> FInstancia;
    static inline bool FEncerrado = false;

    // The default connection. A singleton left to the end of the program outlives it, so the
    // pointer must notice its deletion.
    QPointer<TAbsDataBase> FDB;
    std::unique_ptr<TAbsTransaction> FTrans;
    std::unique_ptr<TTrd_Alert> FThread;
    QPointer<QLabel> FLabel;
    QPointer<QWidget> FShape;
    QMap<int, TAlert> FAlertList;
    QList<TAlertConfig> FAlertListAll;
    QMap<int, T_AlertConfig *> FClasses; // the handlers, which the program block owns
    QList<int> FShowingList;
    QList<QPointer<TAlertEntrada>> FPaineis; // every entry built, until the sweep frees it
    QList<QPointer<TfOtr_AlertPopup>> FPopups;
    std::unique_ptr<TfOtr_AlertCentral> FAlertCentral;
    QTimer FTimerDelete;
    int FAlertCount = 0;
    bool FBarraModular = false;
    bool FIniciado = false;
    int FEmpresaID = -1;
    QString FMaquinaSerial;
    int FSistemaAtual = SistemaCaldrix;
    int FRegistroId = 0;
    bool FSomAtivo = false;
};
