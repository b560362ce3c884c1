-- Rows the reports of the "Relatórios" menu print on their first page with their default
-- filters.
--
-- The Boa Vista branch that closed down was closed at the tax office at the end of August: the
-- report of inactive customers, whose default period starts with that year, lists it.
UPDATE CADASTRO SET DATA_ENCERRAMENTO_RECEITA = '2026-08-31'
    WHERE CNPJ_CPF = '22.333.444/0001-09' AND DATA_ENCERRAMENTO_RECEITA IS NULL;

-- The support management report sets the current month beside the three before it; the finished
-- tickets of demo 098 cover the last 30 days only. MERCADO GAMA's tickets of the second and third
-- month back, every third day from the 1st, finished in one attendance by Camila or Diego,
-- give those columns their figures. They stay more than 70 days back, so the reports over the
-- last two months print as before. Subjects begin with "Gerência anterior:".
SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE DEPARTAMENTO INTEGER;
DECLARE VARIABLE CLIENTE INTEGER;
DECLARE VARIABLE MES INTEGER;
DECLARE VARIABLE DIA INTEGER;
DECLARE VARIABLE USUARIO INTEGER;
DECLARE VARIABLE TECNICO INTEGER;
DECLARE VARIABLE SUPORTE INTEGER;
DECLARE VARIABLE INICIO TIMESTAMP;
DECLARE VARIABLE MINUTOS INTEGER;
DECLARE VARIABLE GRAU INTEGER;
BEGIN
    SELECT MIN(ID) FROM CADASTRO_DEPARTAMENTO WHERE DESCRICAO = 'SUPORTE' INTO :DEPARTAMENTO;
    SELECT FIRST 1 ID FROM CADASTRO WHERE CNPJ_CPF = '33.444.555/0001-30' INTO :CLIENTE;
    IF (DEPARTAMENTO IS NULL OR CLIENTE IS NULL) THEN
        EXIT;
    IF (EXISTS(SELECT 1 FROM NEW_SUPORTE WHERE ASSUNTO STARTING WITH 'Gerência anterior:')) THEN
        EXIT;

    MES = 2;
    WHILE (MES <= 3) DO
    BEGIN
        DIA = 0;
        WHILE (DIA < 28) DO
        BEGIN
            INICIO = DATEADD(9 + MOD(DIA, 7) HOUR TO CAST(DATEADD(DIA DAY TO
                DATEADD(-MES MONTH TO CURRENT_DATE - EXTRACT(DAY FROM CURRENT_DATE) + 1)) AS TIMESTAMP));
            SELECT FIRST 1 U.ID, U.FK_FUNCIONARIO FROM SYS_USUARIO U
                WHERE U.NOME = IIF(MOD(:DIA, 2) = 0, 'CAMILA', 'DIEGO') INTO :USUARIO, :TECNICO;
            IF (INICIO < CURRENT_DATE - 70 AND USUARIO IS NOT NULL AND TECNICO IS NOT NULL) THEN
            BEGIN
                MINUTOS = 15 + MOD(DIA * 13, 70);
                GRAU = 1 + MOD(DIA, 3);
                SUPORTE = NEXT VALUE FOR GEN_NEW_SUPORTE;
                INSERT INTO NEW_SUPORTE (ID, PROTOCOLO, FK_NORVIA, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO,
                        FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, CONTATO, ASSUNTO,
                        PROBLEMA, SOLUCAO, DATA_INICIAL, DATA_FINAL, QTD_ATENDIMENTO, QTD_TENTATIVAS)
                    VALUES (:SUPORTE, LPAD(NEXT VALUE FOR GEN_NEW_SUPORTE_PROTOCOLO, 10, '0'), 1, :CLIENTE,
                        :TECNICO, :USUARIO, :DEPARTAMENTO, IIF(MOD(:DIA, 9) = 6, 4, 3), 0, :GRAU, MOD(:DIA, 4),
                        'RENATA', 'Gerência anterior: atendimento ' || (:DIA / 3 + 1),
                        'Dúvida do cliente no fechamento do mês.', 'Cliente orientado.', :INICIO,
                        DATEADD(:MINUTOS MINUTE TO :INICIO), 1, 0);
                INSERT INTO NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_USUARIO_DIGITACAO, FK_TECNICO,
                        FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO)
                    VALUES (NEXT VALUE FOR GEN_NEW_SUPORTE_ATENDIMENTO, :SUPORTE, :USUARIO, :TECNICO,
                        :DEPARTAMENTO, :GRAU, :INICIO, DATEADD(:MINUTOS MINUTE TO :INICIO),
                        'Cliente orientado por telefone.');
            END
            DIA = DIA + 3;
        END
        MES = MES + 1;
    END
END^

SET TERM ; ^
