-- Rows for the support management and paused attendances reports. Two tickets paused after
-- their attendances, in the department "SUPORTE NÍVEL 3", so that the paused list shows a
-- second department beside SUPORTE: GRAO DOURADO's at the administrative grade, held by Camila
-- after one call, and RODA VIVA's at grade 5, held by Diego after two calls. Their subjects
-- begin with "Pausado:". The management figures read the month of finished tickets of demo 098,
-- whose grades have the time limits of demo 063. The support user may open both reports.

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE DEPARTAMENTO INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE CLIENTE INTEGER;
DECLARE VARIABLE USUARIO INTEGER;
DECLARE VARIABLE TECNICO INTEGER;
DECLARE VARIABLE SUPORTE INTEGER;
DECLARE VARIABLE INICIO TIMESTAMP;
BEGIN
    SELECT MIN(ID) FROM CADASTRO_DEPARTAMENTO WHERE DESCRICAO = 'SUPORTE NÍVEL 3' INTO :DEPARTAMENTO;
    IF (DEPARTAMENTO IS NULL) THEN
        SELECT MIN(ID) FROM CADASTRO_DEPARTAMENTO WHERE DESCRICAO = 'SUPORTE' INTO :DEPARTAMENTO;
    IF (DEPARTAMENTO IS NULL) THEN
        EXIT;
    IF (EXISTS(SELECT 1 FROM NEW_SUPORTE WHERE ASSUNTO STARTING WITH 'Pausado:')) THEN
        EXIT;

    N = 0;
    WHILE (N < 2) DO
    BEGIN
        CLIENTE = NULL;
        USUARIO = NULL;
        TECNICO = NULL;
        SELECT FIRST 1 ID FROM CADASTRO WHERE FANTASIA = IIF(:N = 0, 'GRAO DOURADO', 'RODA VIVA')
            ORDER BY ID INTO :CLIENTE;
        SELECT FIRST 1 U.ID, U.FK_FUNCIONARIO FROM SYS_USUARIO U
            WHERE U.NOME = IIF(:N = 0, 'CAMILA', 'DIEGO') ORDER BY U.ID INTO :USUARIO, :TECNICO;
        IF (CLIENTE IS NOT NULL AND USUARIO IS NOT NULL AND TECNICO IS NOT NULL) THEN
        BEGIN
            INICIO = DATEADD(570 MINUTE TO CAST(CURRENT_DATE - 2 - 3 * :N AS TIMESTAMP));
            SUPORTE = NEXT VALUE FOR GEN_NEW_SUPORTE;
            INSERT INTO NEW_SUPORTE (ID, PROTOCOLO, FK_NORVIA, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO,
                    FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, CONTATO, ASSUNTO, PROBLEMA,
                    DATA_INICIAL, QTD_ATENDIMENTO, QTD_TENTATIVAS)
                VALUES (:SUPORTE, LPAD(NEXT VALUE FOR GEN_NEW_SUPORTE_PROTOCOLO, 10, '0'), 1, :CLIENTE, :TECNICO,
                    :USUARIO, :DEPARTAMENTO, 2, 0, IIF(:N = 0, 0, 5), 0, IIF(:N = 0, 'PAULO', 'SIMONE'),
                    'Pausado: ' || IIF(:N = 0, 'Servidor sem espaço em disco', 'Integração fiscal com erro'),
                    IIF(:N = 0, 'O backup parou por falta de espaço.', 'As notas não chegam à contabilidade.'),
                    :INICIO, :N + 1, :N + 1);
            INSERT INTO NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_USUARIO_DIGITACAO, FK_TECNICO,
                    FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO)
                VALUES (NEXT VALUE FOR GEN_NEW_SUPORTE_ATENDIMENTO, :SUPORTE, :USUARIO, :TECNICO, :DEPARTAMENTO,
                    IIF(:N = 0, 0, 5), DATEADD(15 MINUTE TO :INICIO), DATEADD(50 MINUTE TO :INICIO),
                    IIF(:N = 0, 'Arquivos antigos apagados; aguardando o cliente liberar o disco novo.',
                        'Certificado reinstalado; aguardando o retorno da contabilidade.'));
            IF (N = 1) THEN
                INSERT INTO NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_USUARIO_DIGITACAO, FK_TECNICO,
                        FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO)
                    VALUES (NEXT VALUE FOR GEN_NEW_SUPORTE_ATENDIMENTO, :SUPORTE, :USUARIO, :TECNICO, :DEPARTAMENTO,
                        5, DATEADD(1 DAY TO :INICIO), DATEADD(1445 MINUTE TO :INICIO),
                        'Liguei de novo: a contabilidade ainda não respondeu.');
        END
        N = N + 1;
    END
END^

SET TERM ; ^

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, T.MODULO, T.DESCRICAO, 1, 4, 7, '[13]', 0
    FROM (SELECT 'TfRel_GerenciamentoSuporte' MODULO,
                'RELATÓRIO - Caldrix - GERENCIAMENTO DO SUPORTE' DESCRICAO FROM RDB$DATABASE
          UNION ALL SELECT 'TfRel_AtendimentoPausado', 'RELATÓRIO - Caldrix - ATENDIMENTOS PAUSADOS'
              FROM RDB$DATABASE) T
    WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = T.MODULO);
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 0
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME = 'SUPORTE' AND M.MODULO IN ('TfRel_GerenciamentoSuporte', 'TfRel_AtendimentoPausado')
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO X WHERE X.FK_USUARIO = U.ID AND X.FK_MODULO = M.ID);
