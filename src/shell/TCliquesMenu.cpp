#include "shell/TCliquesMenu.h"

#include <QAction>

TCliquesMenu::TCliquesMenu(QObject *pContexto)
    : FContexto(pContexto)
{
}

TCliquesMenu::~TCliquesMenu()
{
    Limpar();
}

TClickHandler TCliquesMenu::Handler(QAction *pAcao) const
{
    return FCliques.value(pAcao).Handler;
}

bool TCliquesMenu::Contem(QAction *pAcao) const
{
    return FCliques.contains(pAcao);
}

void TCliquesMenu::Definir(QAction *pAcao, TClickHandler pHandler)
{
    if (auto clique = FCliques.find(pAcao); clique != FCliques.end()) {
        clique->Handler = std::move(pHandler);
        return;
    }
    TClique clique { std::move(pHandler), {}, {} };
    clique.Clique = QObject::connect(pAcao, &QAction::triggered, FContexto, [this, pAcao] {
        if (const TClickHandler handler = Handler(pAcao))
            handler(pAcao);
    });
    // A deleted action takes its handler with it, so no later action can find it at the same address.
    clique.Destruicao
        = QObject::connect(pAcao, &QObject::destroyed, FContexto, [this, pAcao] { FCliques.remove(pAcao); });
    FCliques.insert(pAcao, std::move(clique));
}

void TCliquesMenu::Limpar()
{
    for (const TClique &clique : std::as_const(FCliques)) {
        QObject::disconnect(clique.Clique);
        QObject::disconnect(clique.Destruicao);
    }
    FCliques.clear();
}
