#pragma once
// The finished tasks (awaiting the version or available) with their documentation, one row per
// task and documentation row, newest task first. Filters serve one opening: Abrir clears them.
// The documentation filter pairs the row's state with the task's flag: awaited is a task with no
// row and the flag 0, in production and not documented need the flag 0, documented the flag 1.

#include "data/TBasePesquisa.h"
#include "development/tasks/TCad_TarefaDocumentacao.h"
#include "development/tasks/TTarefaCampos.h"

class TCns_TarefaDocumentacao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FID = 0;
    int FVersao = 0;
    int FEmpresa = 0;
    int FTarefaID = 0;
    int FTipoTarefa = TTarefaCampos::kSemEnumerado;
    int FTarefaDoc = TTarefaCampos::kSemEnumerado;
    int FTipoSistema = TTarefaCampos::kSemEnumerado;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // TIPO_SISTEMA as "Genérico" or "Específico", STATUS as its documentation text; the first
    // row current.
    void AfterOpenDtSet() override;

    // The version before the newest (the second-highest VERSAO.ID), the list's default; 0
    // without one.
    static int VersaoPadrao();

    // The current row as the documentation's operations read it; Existe false without one.
    TLinhaDocumentacao Linha() const;
};
