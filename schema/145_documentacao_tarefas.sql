-- The documentation of the new functions that reach the customers: one row per documented task
-- (TAREFA_DOCUMENTACAO) with who started it, when it was started and finished, where it is
-- published and a note. STATUS 1 in production, 2 documented, 3 declared not documented (0,
-- awaited, is a task without a row). TAREFA.DOCUMENTADO is 1 while the task's documentation is
-- finished.
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('TAREFA_DOCUMENTACAO',
    'FK_TAREFA INTEGER NOT NULL;FK_USUARIO INTEGER;STATUS SMALLINT DEFAULT 1;DATA_HORA_INICIO TIMESTAMP;DATA_HORA_FIM TIMESTAMP;LINK VARCHAR(500);OBSERVACAO BLOB SUB_TYPE TEXT');
