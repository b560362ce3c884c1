-- The development rows of the dashboards and lookup catalogues, written before requests moved
-- their tasks, brought in line with the request record: every request in a version, which the
-- record needs to load it, and every task of the dashboards in the status its request and
-- version give it. Keys of the dashboards' rows were given by hand; the rows the
-- dashboards took from generators are found by their subject.

-- The version cards' requests were typed before requests had a status: each takes the one its
-- last test run gave it, finished when it passed, in error when it failed.
UPDATE REQUISICAO SET STATUS = 4 WHERE ID IN (1, 2, 4, 5, 7, 8, 10, 11) AND STATUS IS NULL;
UPDATE REQUISICAO SET STATUS = 2 WHERE ID IN (3, 6, 9, 12) AND STATUS IS NULL;

-- The lookup catalogues' requests go into the version in development.
UPDATE REQUISICAO SET FK_VERSAO = (SELECT MIN(ID) FROM VERSAO WHERE DESCRICAO = '3.05.12') WHERE FK_VERSAO IS NULL;

-- The dashboards' tasks follow their request as its saves and the version moves leave them:
-- in development with the request, awaiting test once it is finished, re-evaluated or its
-- error contested, in test while tested or in error, and once the test is finished (or the
-- manual written after it) awaiting the version, or available when the version is. Among them
-- the three errors passed in test in 3.05.12 and the import of products wait for that version,
-- the scale integration and the bank slip layout are in development, and the price lookup that
-- failed in test is back in test.
UPDATE TAREFA T SET T.STATUS = (
        SELECT CASE
                WHEN R.STATUS = 0 THEN 5
                WHEN R.STATUS IN (1, 3, 6) THEN 6
                WHEN R.STATUS IN (2, 7) THEN 7
                WHEN R.STATUS IN (4, 5) THEN IIF(V.STATUS = 2, 9, 8)
            END
        FROM TAREFA_REQUISICAO TR
        JOIN REQUISICAO R ON R.ID = TR.FK_REQUISICAO
        JOIN VERSAO V ON V.ID = R.FK_VERSAO
        WHERE TR.FK_TAREFA = T.ID)
WHERE (T.ID BETWEEN 1 AND 12 OR T.ID BETWEEN 101 AND 112
        OR T.ASSUNTO IN ('ERRO NO DESCONTO DO PEDIDO', 'QUEDA AO EMITIR NFC-E', 'IMPORTACAO DE PRODUTOS',
            'INTEGRACAO COM BALANCA', 'AJUSTE NO LAYOUT DO BOLETO', 'CONSULTA DE PRECOS'))
    AND EXISTS (SELECT 1 FROM TAREFA_REQUISICAO TR JOIN REQUISICAO R ON R.ID = TR.FK_REQUISICAO
        WHERE TR.FK_TAREFA = T.ID AND R.STATUS IS NOT NULL);
