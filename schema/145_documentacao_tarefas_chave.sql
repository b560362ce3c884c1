-- One documentation per task: of two workstations starting the same task, one wins.
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UNQ_TAREFA_DOCUMENTACAO_TAREFA', 'TAREFA_DOCUMENTACAO (FK_TAREFA)', 'N', 'S');
