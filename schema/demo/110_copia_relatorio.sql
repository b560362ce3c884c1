-- The copy of reports in the demonstration: the house's reports and the kitchen layout can be
-- copied for "MERCADO BOA VISTA LTDA", a customer the demonstration already has (script 028).
-- The administrator and the analyst may use the copy screen.

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfOtr_CopiaRelatorioSistema', 'CÓPIA DE RELATÓRIOS DO SISTEMA', 1, 0, 0,
        '[13]', 0
    FROM RDB$DATABASE
    WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = 'TfOtr_CopiaRelatorioSistema');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME IN ('ADMIN', 'ANALISTA') AND M.MODULO = 'TfOtr_CopiaRelatorioSistema'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO UM WHERE UM.FK_USUARIO = U.ID AND UM.FK_MODULO = M.ID);
