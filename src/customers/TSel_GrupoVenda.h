#pragma once
// Sales groups (CADASTRO_GRUPO_VENDA) gather the house's sellers and the customers they may
// see (CADASTRO_GRUPO_VENDA_ITEM: TIPO 0 a customer, 1 a seller). TSel_GrupoVenda lists the
// groups in which the logged-in user's employee sells, for the user to tick the groups of a
// new customer; IncluirClienteGrupo files the customer into the ticked ones.

#include "data/TBaseSelecao.h"
#include "data/TBaseSistema.h"

class TCad_GrupoVenda : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// A detail of the group: its members, with the party's name as LKP_CADASTRO.
class TCad_GrupoVendaItem : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int TipoCliente = 0;
    static constexpr int TipoVendedor = 1;

protected:
    void CreateBefore() override;
};

class TSel_GrupoVenda : public TBaseSelecao {
    Q_OBJECT

public:
    using TBaseSelecao::TBaseSelecao;

    // The seller's groups, first row current.
    void Abrir() override;
    QString RetornaSQLSelecao() override;
    void LimpaFiltro() override { }

    // Files pClienteId as a customer of every ticked group, all in one transaction; a group
    // that already holds the customer is left as it is. Raises TExceptionValidacao when no
    // group is ticked; on a database error nothing is filed.
    void IncluirClienteGrupo(int pClienteId);

protected:
    void AfterConstruction() override;

private:
    void IncluirNoGrupo(int pGrupoId, int pClienteId);

    TCad_GrupoVenda *FGrupo = nullptr; // owned
    TCad_GrupoVendaItem *FItem = nullptr; // owned by FGrupo
};
