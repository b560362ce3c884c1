#pragma once
// The quick search of the ticket search screen: the 100 newest tickets of one kind whose
// subject and problem contain the text (or whose consultation protocol contains the
// protocol), together with the 100 newest attendances whose solution contains the text, each
// row once, newest first. INFORMACAO holds the upper-cased problem, and for an attendance the
// problem, two carriage returns and its solution. The caller passes upper-case texts; they
// are bound values.

#include "data/TBasePesquisa.h"
#include "support/history/TParametrosPesquisa.h"
#include "support/tickets/TNovoSuporteTextos.h"

class TCns_SuporteConsulta : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kLimite = 100;

    QString Descricao;
    QString Protocolo;
    // Kept by LimpaFiltro.
    TSuporteTipo TipoSuporte = TSuporteTipo::SupTp_Suporte;

    QString RetornaSQL() override;
    // The statement is complete without it.
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;

private:
    TParametrosPesquisa FParametros;
};
