#pragma once
// Who the logged-in user is at the support desk: his employee party (SYS_USUARIO.FK_FUNCIONARIO,
// "the technician"), that employee's company department, his membership of a support
// department (SUPORTE_DEPTO_INTEGRANTE: grade and department) and that department's settings.
// Every read goes through the connection's cached lookup.

#include "core/Rtl_Variant.h"

#include <QString>

class TAbsTransaction;

namespace TTecnicoSuporte {

// The logged-in user's employee party; Null when he is no employee.
Variant Tecnico(TAbsTransaction *pTrans);
// The employee's company department (CADASTRO_FUNCIONARIO.FK_DEPARTAMENTO); Null when unknown.
Variant DepartamentoEmpresa(const Variant &pTecnico, TAbsTransaction *pTrans);
// The employee's grade in his support department; Null when he is no member.
Variant Grau(const Variant &pTecnico, TAbsTransaction *pTrans);

struct TIntegrante {
    int Tecnico = 0;
    int Grau = 0;
    int Departamento = 0; // SUPORTE_DEPARTAMENTO.ID
};
// The logged-in technician and his membership; raises TExceptionErroInterno "Usuário não
// cadastrado como técnico!" without an employee and pSemDepartamento without a grade or a
// department.
TIntegrante Integrante(TAbsTransaction *pTrans, const QString &pSemDepartamento);
// The same membership, refused with a plain message (TExceptionValidacao): for a screen that
// checks it before it writes or numbers anything.
void ValidarIntegrante(const QString &pSemDepartamento);
// One column of the support department pDepartamento.
Variant Departamento(int pDepartamento, const QString &pCampo, TAbsTransaction *pTrans);

} // namespace TTecnicoSuporte
