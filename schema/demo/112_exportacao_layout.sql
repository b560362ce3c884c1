-- The export of layouts to another database of the house in the demonstration: the layouts and
-- reports the earlier demonstration scripts wrote are what it carries, so it needs no rows of
-- its own; the screen is granted to the administrator and the programmer.

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfExp_LayoutDinamico', 'TRANSFERÊNCIA DE LAYOUTS DINÂMICOS', 1, 0, 0,
        '[13]', 0
    FROM RDB$DATABASE
    WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = 'TfExp_LayoutDinamico');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME IN ('ADMIN', 'PROGRAMADOR') AND M.MODULO = 'TfExp_LayoutDinamico'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO UM WHERE UM.FK_USUARIO = U.ID AND UM.FK_MODULO = M.ID);
