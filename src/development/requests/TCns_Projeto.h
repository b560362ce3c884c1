#pragma once
// The projects list: by ID, part of the description (case as typed, bound, so a quote is
// matched as typed) and status; newest first. Filters serve one opening: Abrir clears them.

#include "data/TBasePesquisa.h"

#include <QString>

class TCns_Projeto : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr quint8 kSemStatus = 255;

    int FID = 0;
    QString FDescricao;
    quint8 FStatus = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // STATUS shown as "Aberto" or "Finalizado"; the cursor on the first row.
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
