-- The bug call about the boleto's due date generated the development task about the boleto's
-- interest, so the calls' "Tarefa" page shows that task's timeline and data.

UPDATE CHAMADO_TECNICO C
SET C.FK_TAREFA = (SELECT FIRST 1 T.ID FROM TAREFA T WHERE T.ASSUNTO = 'BOLETO SAI SEM JUROS' ORDER BY T.ID)
WHERE C.DESCRICAO = 'BOLETO SAI COM VENCIMENTO ERRADO' AND C.FK_TAREFA IS NULL;
