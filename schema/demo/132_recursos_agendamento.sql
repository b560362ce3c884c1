-- The house's bookable resources and this week's bookings: the meeting room, a notebook and
-- the company car; the support technician (user SUPORTE) has the meeting room on Monday
-- morning for a customer meeting, the analyst (user ANALISTA) the notebook on Wednesday for an
-- internal training, and the car is booked all Thursday afternoon for a customer visit.
-- The support technician keeps the resources and books them; every key comes from its
-- generator, each booking placed from Monday of the current week at midnight.

INSERT INTO RECURSO (ID, DESCRICAO, OBSERVACAO)
    VALUES (NEXT VALUE FOR GEN_RECURSO, 'SALA DE REUNIÕES', 'Sala do primeiro andar, 8 lugares, com projetor');
INSERT INTO RECURSO (ID, DESCRICAO, OBSERVACAO)
    VALUES (NEXT VALUE FOR GEN_RECURSO, 'NOTEBOOK DE TREINAMENTO', 'Dell Latitude com a versão de demonstração instalada');
INSERT INTO RECURSO (ID, DESCRICAO, OBSERVACAO)
    VALUES (NEXT VALUE FOR GEN_RECURSO, 'CARRO DA EMPRESA', 'Fiat Strada, placa RTA-4B21');

INSERT INTO RECURSO_AGENDAMENTO (ID, FK_RECURSO, FK_USUARIO, FK_RESPONSAVEL, DATA_HORA_AGENDAMENTO, TIPO, CAPTION,
        DETALHES, START_AGE, FINISH, STATE, EVENTTYPE, OPTIONS)
    SELECT NEXT VALUE FOR GEN_RECURSO_AGENDAMENTO, R.ID, U.ID, U.FK_FUNCIONARIO, CURRENT_TIMESTAMP, B.TIPO, B.CAPTION,
        B.DETALHES,
        DATEADD(B.INICIO MINUTE TO CAST(CURRENT_DATE - EXTRACT(WEEKDAY FROM CURRENT_DATE) + B.DIA AS TIMESTAMP)),
        DATEADD(B.FIM MINUTE TO CAST(CURRENT_DATE - EXTRACT(WEEKDAY FROM CURRENT_DATE) + B.DIA AS TIMESTAMP)),
        0, 0, 1
    FROM (SELECT CAST('SALA DE REUNIÕES' AS VARCHAR(100)) RECURSO, CAST('SUPORTE' AS VARCHAR(60)) USUARIO, 2 TIPO,
                CAST('Reunião com o Mercado Serra Verde' AS VARCHAR(200)) CAPTION,
                CAST('Apresentar o cronograma de implantação' AS VARCHAR(200)) DETALHES, 1 DIA, 600 INICIO, 660 FIM
            FROM RDB$DATABASE
          UNION ALL SELECT 'NOTEBOOK DE TREINAMENTO', 'ANALISTA', 1, 'Treinamento da nova versão', 'Equipe de suporte',
                3, 840, 1020 FROM RDB$DATABASE
          UNION ALL SELECT 'CARRO DA EMPRESA', 'SUPORTE', 2, 'Visita de implantação', 'Levar o termo de aceite',
                4, 780, 1080 FROM RDB$DATABASE) B
    INNER JOIN RECURSO R ON R.DESCRICAO = B.RECURSO
    INNER JOIN SYS_USUARIO U ON U.NOME = B.USUARIO;

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, N.MODULO, N.DESCRICAO, 1, 0, 0, '[13]', 0
    FROM (SELECT CAST('TfCad_Recurso' AS VARCHAR(100)) MODULO, CAST('CADASTRO DE RECURSOS' AS VARCHAR(100)) DESCRICAO
            FROM RDB$DATABASE
          UNION ALL SELECT 'TfCad_RecursoAgendamento', 'AGENDAMENTO DE RECURSOS' FROM RDB$DATABASE
          UNION ALL SELECT 'TfOtr_MinhaAgenda', 'MINHA AGENDA' FROM RDB$DATABASE) N
    WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = N.MODULO);
-- 0 allows, 1 refuses: access, new, edit, delete.
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 0
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME = 'SUPORTE' AND M.MODULO IN ('TfCad_Recurso', 'TfCad_RecursoAgendamento', 'TfOtr_MinhaAgenda')
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO X WHERE X.FK_USUARIO = U.ID AND X.FK_MODULO = M.ID);
