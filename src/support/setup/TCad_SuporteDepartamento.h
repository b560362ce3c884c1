#pragma once
// The support departments (SUPORTE_DEPARTAMENTO): the technicians of one company department,
// how many grades (escalation levels) they use, the minutes a ticket may stay at each grade,
// how the waiting list is ordered and the e-mail account the department sends from. Its
// members (SUPORTE_DEPTO_INTEGRANTE) are a detail saved with it in one transaction.
//
// A person belongs to one support department at most, whichever department is on screen, and
// no member's grade exceeds the department's GRAU. The membership check reads the database
// itself, never the lookup memory, so a member saved a moment ago elsewhere is caught.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

class TCad_SuporteDepartamentoIntegrantes;

class TCad_SuporteDepartamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    TCad_SuporteDepartamentoIntegrantes *Integrantes() const { return FIntegrantes; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // STATUS "Ativo" and waiting list "Fila".
    virtual void DataSetNewRecord(TDataSet *pDataSet);

private:
    void DataSetBeforePost(TDataSet *pDataSet);

    TCad_SuporteDepartamentoIntegrantes *FIntegrantes = nullptr; // owned, as the detail
};

class TCad_SuporteDepartamentoIntegrantes : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Adds every employee of the company department who is not listed yet, each row posted
    // with its checks (no grade chosen). The rows reach the database with the department. An
    // error stops the loading; the rows added before it stay listed, the refused one does not.
    void Carregar();
    // Swaps the grades pGrauDe and pGrauPara among the members, row by row with each row's
    // checks: a swap above the department's GRAU stops at the first member it would lift,
    // the rows already swapped staying swapped and the refused one as it was.
    void Inverter(int pGrauDe, int pGrauPara);
    // Every member works in the department's company department and has a grade within its
    // GRAU; raises TExceptionValidacao on the first that does not.
    void Validar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // No grade until one is chosen (the record set starts numbers at 0, "Administrador").
    virtual void DataSetNewRecord(TDataSet *pDataSet);

private:
    void DataSetBeforePost(TDataSet *pDataSet);
    TBaseSistema &Departamento() const;
    int GrauDoDepartamento() const;
    bool Listado(const Variant &pCadastro) const;
    void IncluirCarregado(const Variant &pCadastro);
};

class TCns_SuporteDepartamento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr quint8 kSemStatus = 255;

    int ID = 0;
    QString Descricao;
    // 0 or 1 filters; any other value none.
    quint8 Status = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
