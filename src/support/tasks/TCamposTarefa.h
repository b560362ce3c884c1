#pragma once
// The code edits the task screens and dialogs share: the responsible employee and the
// department, each named as it is left and filled from its lookup, and the file edit whose
// folder button picks any file ("Anexos").

#include <QString>

class TCad_TarefaSuporte;
class TPNButtonEdit;
class TPNForm;
class TPNLabel;

namespace TCamposTarefa {

// CADASTRO.RAZAO_SOCIAL of an employee.
void NomeDoResponsavel(TPNButtonEdit *pEdit, TPNLabel *pRotulo);
// CADASTRO_DEPARTAMENTO.DESCRICAO.
void NomeDoDepartamento(TPNButtonEdit *pEdit, TPNLabel *pRotulo);
// The employee lookup's, or the department lookup's, choice into pEdit; the focus moves on.
void EscolherResponsavel(TPNForm *pTela, TPNButtonEdit *pEdit);
void EscolherDepartamento(TPNForm *pTela, TPNButtonEdit *pEdit);
// The chosen file's path into pEdit; nothing when cancelled.
void EscolherArquivo(TPNForm *pTela, TPNButtonEdit *pEdit);
// The task's attachment opened with the desktop's program, or saved to a file the user picks;
// "Essa tarefa não possui anexos!" without a task (or, to open, without content).
void AbrirAnexo(TCad_TarefaSuporte &pTarefa);
void SalvarAnexo(TCad_TarefaSuporte &pTarefa);
bool TemAnexo(TCad_TarefaSuporte &pTarefa);
// The department of the employee pResponsavel (CADASTRO_FUNCIONARIO), 0 without one.
int DepartamentoDoFuncionario(int pResponsavel);

} // namespace TCamposTarefa
