-- The administrator's due appointments get the category their caption names, so that the
-- pending-appointment window of their alert shows its colour; and the customers report's
-- "Situação" offers the values the customers' STATUS_SISTEMAS holds (1 active, 2 inactive),
-- so that its default "Ativo" lists the active customers. Both only where the earlier rows
-- left them otherwise, so that a database made before keeps what its user changed.

UPDATE AGENDA A SET A.FK_CATEGORIA = (SELECT FIRST 1 C.ID FROM AGENDA_CATEGORIA C WHERE C.DESCRICAO = CASE A.CAPTION
        WHEN 'Ligar para a Serra Verde' THEN 'LIGAÇÃO'
        WHEN 'Visita técnica atrasada' THEN 'VISITA'
        WHEN 'Reunião esquecida' THEN 'REUNIÃO'
        ELSE 'COBRANÇA' END ORDER BY C.ID)
    WHERE A.FK_CATEGORIA IS NULL AND A.CAPTION IN ('Ligar para a Serra Verde', 'Visita técnica atrasada',
        'Reunião esquecida', 'Cobrar mensalidade de agosto');

UPDATE SYS_RELATORIO_FILTROS SET TIPO_ENUMERADO = '{[Ativo:1,Inativo:2]}'
    WHERE ID = 2 AND FK_SYS_RELATORIO = 1 AND TIPO_ENUMERADO = '{[Ativo:0,Inativo:1]}';
