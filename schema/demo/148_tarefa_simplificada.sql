-- The simplified task entry for the programmer, who registers a task for himself or a colleague
-- of his team and finds it at once in his queue, and for the tester, who may open it but start
-- no entry.

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfCad_TarefaSimplificada', 'TAREFA SIMPLIFICADA', 1, 0, 0, '[13]', 0
    FROM RDB$DATABASE
    WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = 'TfCad_TarefaSimplificada');
-- 0 allows, 1 refuses: access, new, edit, delete.
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, IIF(U.NOME = 'PROGRAMADOR', 0, 1),
        IIF(U.NOME = 'PROGRAMADOR', 0, 1), IIF(U.NOME = 'PROGRAMADOR', 0, 1)
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME IN ('PROGRAMADOR', 'TESTADOR') AND M.MODULO = 'TfCad_TarefaSimplificada'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO X WHERE X.FK_USUARIO = U.ID AND X.FK_MODULO = M.ID);
