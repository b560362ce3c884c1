#pragma once
// The stored themes: a user's own row (SYS_CORES, a detail of the user record) and the
// system's default row (SYS_CORES_PARAMETROS, a detail of the parameter record), and how
// either row becomes the colours of the running program.
//
// TIPO, MODELO_NAVEGACAO and MENU_DINAMICO are ordinals shown as texts; a text that is not
// one of them (compared exactly) stores -1.

#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;

// "Padrao", "Avancado (Será desativado em breve)", "AlphaControls", "Dashboard 2.0".
const QStringList &TextosTipoTema();
// "Abas", "Lista".
const QStringList &TextosModeloNavegacao();
// "Automático", "Sim", "Não".
const QStringList &TextosMenuDinamico();

class TCad_CoresSistemaUsuario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_CoresSistemaParametros : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TTemaSistema {
public:
    TTemaSistema() = delete;

    // The built-in theme a dashboard row names: its TEMA when that is a dashboard entry of
    // the catalogue, else the default dashboard theme.
    static int TemaDashboard(const TDataSet &pLinha);
    // Maps a theme row onto pCores. pDashboard: the row is a dashboard row (TIPO 3) and the
    // running program offers the dashboard layout; every other row is applied as a classic
    // one. A background image that is not blank replaces ImagemInicial.
    static void Aplicar(const TDataSet &pLinha, bool pDashboard, TCoresSistema &pCores);
};
