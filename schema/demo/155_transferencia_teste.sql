-- "Transferir" on "Meus Testes" in the demonstration: the task of the exchange coupon printed
-- without the seller changes the released report "Vendas por Vendedor", so the report is linked
-- to it and the tester sees its layout on the request panel; the tester may open the layout
-- transfer that the button brings up, to carry the tested layout to another database.

UPDATE SYS_RELATORIO R SET R.FK_TAREFA = (SELECT FIRST 1 T.ID FROM TAREFA T
        WHERE T.ASSUNTO = 'CUPOM DE TROCA SEM O VENDEDOR' ORDER BY T.ID)
    WHERE R.UUID = '{4D7A1E52-6C3B-4F09-A8D2-5E1B7C9F0A44}' AND R.FK_TAREFA IS NULL;

INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME = 'TESTADOR' AND M.MODULO = 'TfExp_LayoutDinamico'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO UM WHERE UM.FK_USUARIO = U.ID AND UM.FK_MODULO = M.ID);
