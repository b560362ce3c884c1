#pragma once
// The alert service as the personal settings use it: the registration of the logged-in user on
// this machine for this program (ALRT_REGISTRO, with one topic row per alert type this program
// shows, ALRT_REGISTRO_TOPICO), its general switch, its sound switch and the silenced types.
// The alerts themselves, their delivery and their handlers come with the alert subsystem.
//
// The machine is the serial number of the first disk that reports one (/sys/block), else the
// system's machine id.

#include "core/Rtl_Variant.h"

#include <QList>
#include <QString>

#include <memory>

struct TAlertTipoInfo {
    int Tipo;
    QString Caption;
    // The product lines (system codes) that receive and show the type.
    QList<int> Sistemas;
};

// This program's rows of the alert-type table, in type order.
const QList<TAlertTipoInfo> &AlertTipoInfo();

struct TAlertCentralItem {
    int Tipo;
    QString FCaption;
};

class TOtr_GlobalAlert {
public:
    // Clears the singleton.
    static void INICIALIZAR();
    // True when the single instance exists; no side effect.
    static bool isEnabled();

    // The service of the logged-in user; its registration is found, or created with its topic
    // rows, on first use for that user.
    static TOtr_GlobalAlert &getInstance();
    static QString Maquina();

    // The alert types in type order, filled once.
    const QList<TAlertCentralItem> &LoadCentral();

    bool GetConfigGeral() const;
    void SetConfigGeral(bool pAtivo);
    // True when the type's topic is open to the user (STATUS 0) and not silenced.
    bool GetConfig(int pTipo) const;
    void SetConfig(int pTipo, bool pAtivo);

    bool SomAtivo() const { return FSomAtivo; }
    void SetSomAtivo(bool pAtivo);

    int RegistroId() const { return FRegistroId; }
    static constexpr int SistemaCaldrix = 2001;

private:
    explicit TOtr_GlobalAlert(int pUsuario);
    void Registrar();
    void Executar(const QString &pSQL, const QList<Variant> &pValores) const;

    static std::unique_ptr<TOtr_GlobalAlert> FInstancia;

    int FUsuario = 0;
    int FRegistroId = 0;
    bool FSomAtivo = false;
    QList<TAlertCentralItem> FCentral;
};
