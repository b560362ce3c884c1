#pragma once
// The machinery of the one-time set-up walk: the per-walk context, the hidden marker that a
// set-up leaves on its form or frame, the per-component phase records, and the treatments the
// walk applies.
//
// Phases: 0 standard theming, 1 added behaviours (never recorded), 2 dashboard theming, 3 the
// set-up of a container is complete; these count as done only under the same set-up key.
// 10 and above are resources created once per component whatever the key (bit n - 10).

#include "core/TTipoComum.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TPNInterfaceSetupMarker;

class TSetupContext {
public:
    explicit TSetupContext(const TCoresSistema &pCores);

    void RegistrarComponente(QObject *pComponent);
    void AssociarMarcador(TPNInterfaceSetupMarker *pMarcador) { Marcador = pMarcador; }
    QList<QObject *> ComponentesVisitados() const;
    void RemoverComponente(QObject *pComponent);

    TCoresSistema Cores;
    int SistemaAtual = 0;
    QString CopyrightAtual;
    bool SistemaTouch = false;
    bool SistemaTouchNew = false;
    bool SistemaTouchFontePadrao = false;
    int EmpresaID = 0;
    bool Dashboard2 = false;
    bool LayoutPDVTouch = false;
    bool PermiteConfigurarGrid = true;
    QString Chave;
    TPNInterfaceSetupMarker *Marcador = nullptr;

    // Every field of the colours in declaration order, then the session values, joined by "|".
    static QString MontarChave(const TSetupContext &pContexto);

private:
    QList<QPointer<QObject>> FComponentesPercorridos;
};

class TPNInterfaceSetupState {
public:
    bool FaseJaExecutada(const QString &pChave, int pFase) const;
    void MarcarFase(const QString &pChave, int pFase);

    QString FChavePadrao;
    QString FChaveDashboard2;
    QString FChaveSetupCompleto;
    quint32 FRecursosCriados = 0;
};

// Hidden, owned by the form or frame it marks; one with a context proves the set-up done.
class TPNInterfaceSetupMarker : public QObject {
    Q_OBJECT
public:
    TPNInterfaceSetupMarker(QObject *AOwner, TSetupContext *pContexto);
    ~TPNInterfaceSetupMarker() override;

    TSetupContext *Contexto() const { return FContexto.get(); }
    bool FaseJaExecutada(QObject *pComponent, const QString &pChave, int pFase) const;
    void MarcarFase(QObject *pComponent, const QString &pChave, int pFase);
    void AssumirContexto(std::unique_ptr<TSetupContext> pContexto);
    // Gives back a context not yet taken over.
    std::unique_ptr<TSetupContext> LiberarContexto() { return std::move(FContexto); }
    void LimparEstados() { FEstados.clear(); }
    void RegistrarComponenteAuxiliar(QObject *pComponent);
    void MapearComponentesAuxiliares(const QList<QObject *> &pComponentes);
    QList<QObject *> ComponentesAuxiliares() const;

private:
    void Vigiar(QObject *pComponent);
    void ComponenteDestruido(QObject *pComponent);

    std::unique_ptr<TSetupContext> FContexto;
    QHash<QObject *, TPNInterfaceSetupState> FEstados;
    QList<QObject *> FAuxiliares;
    QList<QObject *> FVigiados;
};

// The treatments of the walk, installed by the parts that own them (theming, decorations,
// options link, deferred links). A treatment not installed leaves the component as it is.
struct TEtapasSetup {
    std::function<void(QObject *pComponent, const TCoresSistema &pCores)> TemaPadrao;
    // Companions made with the standard theming (calendar, list and eraser icons), each once
    // per component through its resource phase.
    std::function<void(QObject *pComponent, TSetupContext &pContexto)> Decoracoes;
    std::function<void(QObject *pComponent, TSetupContext &pContexto)> Adicionais;
    std::function<void(QObject *pComponent, const TCoresSistema &pCores)> TemaDashboard2;
    std::function<void(QObject *pForm, bool pPermiteEditarLayout)> CriarOpcoesForm;
    std::function<void(QObject *pForm)> IniciarLinksAdiados;
    // Touch mode: hooks the on-screen input to the editable controls of a form or frame.
    std::function<void(QObject *pComponent)> TecladoTouch;
};

TEtapasSetup &EtapasSetup();

// The class dispatch caches, each kept by its own section file; start-up empties them.
struct TCacheDespacho {
    std::function<qsizetype()> Entradas;
    std::function<void()> Limpar;
};
TCacheDespacho CacheDespachoSetup();
TCacheDespacho CacheDespachoBinding();
TCacheDespacho CacheLookupsBinding();

// The system numbers for which a screen gets no options link (the house's other products).
QList<int> &SistemasSemOpcoesForm();

// An open batch of bindings on one data source: its dataset's controls stay disabled until 100 ms
// after the last binding, or until the next key press or click, whichever is sooner. Owned by the
// data source, so a freed source ends its batch; ending it enables the controls it disabled, so a
// dataset that outlives its source is not left with its controls off.
class TPNInterfaceDataSourceBatchState : public QObject {
    Q_OBJECT
public:
    TPNInterfaceDataSourceBatchState(QObject *pDataSource, qint64 pIdentificador);
    ~TPNInterfaceDataSourceBatchState() override;

    qint64 Identificador;
    bool AplicouDesativacao = false;
    qint64 ProximaAtivacao = 0; // monotonic milliseconds
    bool TarefaAtiva = false;
    QPointer<QObject> DataSetDesativado;
};

// Screens that implement this get no options link.
class IFormSemOpcoes {
public:
    virtual ~IFormSemOpcoes() = default;
};
