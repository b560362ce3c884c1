#pragma once
// The click handlers of menu actions, kept apart from the actions' signals so that the main
// controller can take an action's handler into its usage list and put its own in its place.
// Each action is connected once; Limpar drops every handler and its connection.

#include "shell/TOtr_MainController.h"

#include <QHash>
#include <QMetaObject>

class QAction;

class TCliquesMenu {
public:
    explicit TCliquesMenu(QObject *pContexto);
    ~TCliquesMenu();
    TCliquesMenu(const TCliquesMenu &) = delete;
    TCliquesMenu &operator=(const TCliquesMenu &) = delete;

    // The handler pAcao has now; empty for none.
    TClickHandler Handler(QAction *pAcao) const;
    bool Contem(QAction *pAcao) const;
    void Definir(QAction *pAcao, TClickHandler pHandler);
    void Limpar();

private:
    struct TClique {
        TClickHandler Handler;
        QMetaObject::Connection Clique;
        QMetaObject::Connection Destruicao;
    };
    QObject *FContexto;
    QHash<QAction *, TClique> FCliques;
};
