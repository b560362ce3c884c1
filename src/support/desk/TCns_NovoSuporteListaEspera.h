#pragma once
// Whether anything waits: the ID of at most one ticket "Em Espera" of a kind, in a
// department and grade and of a company when they are given. The desk lights "Atender [F6]"
// by it; other screens ask it the same.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "support/tickets/TNovoSuporteTextos.h"

class TCns_NovoSuporteListaEspera : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr qint8 kQualquerGrau = -1;

    // Kept for the callers; the question has no period.
    TDate DataIni = 0;
    TDate DataFim = 0;
    int EmpresaID = 0;
    qint8 Grau = kQualquerGrau;
    // A company department (CADASTRO_DEPARTAMENTO).
    int DepartamentoID = 0;
    TSuporteTipo SuporteTipo = TSuporteTipo::SupTp_Suporte;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
