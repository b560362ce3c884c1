#pragma once
// The common lookup catalogue: ready-made lookups over tables many screens share. Each member
// builds its lookup, runs it and returns the key of the chosen row, 0 when the user chose
// none. pWhere is SQL written by the calling code over the member's select, never text a
// user typed. For now the members the users screen calls.

#include <QString>

class TPN_ConsultaComum {
public:
    TPN_ConsultaComum() = delete;

    // Active parties with their accountant and employee flags, titled pTitulo, pWhere joined;
    // with pAddFiltro the five party filters (name, trade name, code, CPF, CNPJ).
    static int FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro = true,
        bool pConsultaAutomatica = false);
    // "Consulta de Grupo de Empresas": the active company groups.
    static int EmpresasGrupo();
};
