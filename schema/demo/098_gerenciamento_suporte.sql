-- Rows for the support management screen: in the department SUPORTE, at grades 2 and 3 (the
-- support user Mariana works grade 1, so her desk's "Atender [F6]" takes the same ticket as
-- before), two waiting tickets a grade, two in attendance and one paused, held by Camila and
-- Diego; and a month of finished tickets of the kind "Suporte" over the last 30 days, one
-- attendance each, some over their grade's limit, with tags and contact channels, for the
-- statistics tab. They are the customer MERCADO GAMA's, so that the desk's tickets of the other
-- demonstration customers stay as they were. Subjects begin with "Gerência:". The support user
-- may open the screen. Keys come from the generators.

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE DEPARTAMENTO INTEGER;
DECLARE VARIABLE CLIENTE INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE USUARIO INTEGER;
DECLARE VARIABLE TECNICO INTEGER;
DECLARE VARIABLE SUPORTE INTEGER;
DECLARE VARIABLE INICIO TIMESTAMP;
DECLARE VARIABLE MINUTOS INTEGER;
DECLARE VARIABLE GRAU INTEGER;
DECLARE VARIABLE TAG_NOTA INTEGER;
DECLARE VARIABLE TAG_IMPRESSORA INTEGER;
BEGIN
    SELECT MIN(ID) FROM CADASTRO_DEPARTAMENTO WHERE DESCRICAO = 'SUPORTE' INTO :DEPARTAMENTO;
    SELECT FIRST 1 ID FROM CADASTRO WHERE CNPJ_CPF = '33.444.555/0001-30' INTO :CLIENTE;
    SELECT MIN(ID) FROM SUPORTE_TAG WHERE DESCRICAO = 'NOTA FISCAL' INTO :TAG_NOTA;
    SELECT MIN(ID) FROM SUPORTE_TAG WHERE DESCRICAO = 'IMPRESSORA' INTO :TAG_IMPRESSORA;
    IF (DEPARTAMENTO IS NULL OR CLIENTE IS NULL) THEN
        EXIT;
    IF (EXISTS(SELECT 1 FROM NEW_SUPORTE WHERE ASSUNTO STARTING WITH 'Gerência:')) THEN
        EXIT;

    -- The queue: N 0 to 3 waiting (grades 2, 2, 3, 3), 4 and 5 in attendance, 6 paused.
    N = 0;
    WHILE (N < 7) DO
    BEGIN
        SELECT FIRST 1 U.ID, U.FK_FUNCIONARIO FROM SYS_USUARIO U
            WHERE U.NOME = IIF(MOD(:N, 2) = 0, 'CAMILA', 'DIEGO') INTO :USUARIO, :TECNICO;
        IF (USUARIO IS NOT NULL AND TECNICO IS NOT NULL) THEN
            INSERT INTO NEW_SUPORTE (ID, PROTOCOLO, FK_NORVIA, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO,
                    FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, CONTATO, ASSUNTO, PROBLEMA,
                    DATA_INICIAL, QTD_TENTATIVAS, FAIXA_IMPACTO, FAIXA_URGENCIA)
                VALUES (NEXT VALUE FOR GEN_NEW_SUPORTE, LPAD(NEXT VALUE FOR GEN_NEW_SUPORTE_PROTOCOLO, 10, '0'), 1,
                    :CLIENTE, :TECNICO, :USUARIO, :DEPARTAMENTO, IIF(:N < 4, 1, IIF(:N < 6, 0, 2)), 0,
                    IIF(:N < 4, 2 + :N / 2, 2 + MOD(:N, 2)), 0, 'RENATA',
                    'Gerência: ' || DECODE(:N, 0, 'Nota rejeitada', 1, 'Impressora sem papel', 2, 'Backup parado',
                        3, 'Erro no fechamento', 4, 'Cadastro de produto', 5, 'Certificado vencido',
                        'Aguardando o cliente'),
                    'O cliente pediu ajuda com o sistema.', DATEADD(-(20 + 25 * :N) MINUTE TO CURRENT_TIMESTAMP),
                    0, 1 + MOD(:N, 3), 1 + MOD(:N * 2, 3));
        N = N + 1;
    END

    -- A month of finished tickets, two a day from 08:00 on, with one attendance each.
    N = 0;
    WHILE (N < 60) DO
    BEGIN
        SELECT FIRST 1 U.ID, U.FK_FUNCIONARIO FROM SYS_USUARIO U
            WHERE U.NOME = IIF(MOD(:N, 2) = 0, 'CAMILA', 'DIEGO') INTO :USUARIO, :TECNICO;
        IF (USUARIO IS NOT NULL AND TECNICO IS NOT NULL) THEN
        BEGIN
            INICIO = DATEADD(8 + MOD(:N * 5, 9) HOUR TO CAST(CURRENT_DATE - 30 + :N / 2 AS TIMESTAMP));
            MINUTOS = 10 + MOD(:N * 17, 80);
            GRAU = 1 + MOD(:N, 3);
            SUPORTE = NEXT VALUE FOR GEN_NEW_SUPORTE;
            INSERT INTO NEW_SUPORTE (ID, PROTOCOLO, FK_NORVIA, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO,
                    FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, CONTATO, ASSUNTO, PROBLEMA,
                    SOLUCAO, TAG, DATA_INICIAL, DATA_FINAL, QTD_ATENDIMENTO, QTD_TENTATIVAS)
                VALUES (:SUPORTE, LPAD(NEXT VALUE FOR GEN_NEW_SUPORTE_PROTOCOLO, 10, '0'), 1, :CLIENTE, :TECNICO,
                    :USUARIO, :DEPARTAMENTO, IIF(MOD(:N, 7) = 6, 4, 3), 0, :GRAU, MOD(:N, 4), 'RENATA',
                    'Gerência: atendimento ' || (:N + 1), 'Dúvida do cliente no uso do sistema.', 'Cliente orientado.',
                    IIF(MOD(:N, 3) = 0, '|' || :TAG_NOTA || '|', IIF(MOD(:N, 3) = 1,
                        '|' || :TAG_NOTA || '|' || :TAG_IMPRESSORA || '|', NULL)),
                    :INICIO, DATEADD(:MINUTOS MINUTE TO :INICIO), 1, 0);
            INSERT INTO NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_USUARIO_DIGITACAO, FK_TECNICO,
                    FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO)
                VALUES (NEXT VALUE FOR GEN_NEW_SUPORTE_ATENDIMENTO, :SUPORTE, :USUARIO, :TECNICO, :DEPARTAMENTO,
                    :GRAU, :INICIO, DATEADD(:MINUTOS MINUTE TO :INICIO), 'Cliente orientado por telefone.');
        END
        N = N + 1;
    END
END^

SET TERM ; ^

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfOtr_GerenciamentoNovoSuporte', 'GERENCIAMENTO DE SUPORTE', 1, 0, 0,
        '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO M WHERE M.MODULO = 'TfOtr_GerenciamentoNovoSuporte');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M
    WHERE U.NOME = 'SUPORTE' AND M.MODULO = 'TfOtr_GerenciamentoNovoSuporte'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO X WHERE X.FK_USUARIO = U.ID AND X.FK_MODULO = M.ID);
