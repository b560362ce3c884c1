-- Base objects every table and procedure of the system relies on.

-- Yes/no flag: 'S' or 'N'.
CREATE DOMAIN D_SIM_NAO AS CHAR(1) DEFAULT 'N' CHECK (VALUE IN ('S', 'N'));
-- 64-bit identifiers.
CREATE DOMAIN D_ID64 AS BIGINT;
-- Percentages (discounts, rates), four decimals.
CREATE DOMAIN D_PERCENTUAL AS NUMERIC(18, 4);
-- Quantities of items, four decimals.
CREATE DOMAIN D_QUANTIDADE AS NUMERIC(18, 4);
-- Amounts of money, two decimals.
CREATE DOMAIN D_MONETARIO AS NUMERIC(18, 2);
-- Tax amounts, two decimals.
CREATE DOMAIN D_IMPOSTO_VALOR AS NUMERIC(18, 2);
-- Weights in kilograms, three decimals.
CREATE DOMAIN D_PESO AS NUMERIC(18, 3);
-- Totals of documents, two decimals.
CREATE DOMAIN D_TOTAL AS NUMERIC(18, 2);
-- Amounts in a foreign currency and exchange rates, four decimals.
CREATE DOMAIN D_MOEDA_ESTRANGEIRA AS NUMERIC(18, 4);
-- Values with one decimal.
CREATE DOMAIN D_VALOR_EXTENDIDO_1 AS NUMERIC(18, 1);
-- Values with three decimals.
CREATE DOMAIN D_VALOR_EXTENDIDO_3 AS NUMERIC(18, 3);
-- Values with four decimals.
CREATE DOMAIN D_VALOR_EXTENDIDO_4 AS NUMERIC(18, 4);
-- Values with seven decimals.
CREATE DOMAIN D_VALOR_EXTENDIDO_7 AS NUMERIC(18, 7);
-- Unit prices of products, four decimals.
CREATE DOMAIN D_VALOR_PRODUTO AS NUMERIC(18, 4);

CREATE EXCEPTION E_GENERATOR_INEXISTENTE 'Generator inexistente';

CREATE GENERATOR GEN_TERMINAL;

CREATE TABLE TERMINAL (
    ID INTEGER NOT NULL,
    COD_TERMINAL VARCHAR(60),
    CONSTRAINT PK_TERMINAL PRIMARY KEY (ID)
);

SET TERM ^ ;

-- Records the logged-in user for the rest of the session (triggers read it back).
CREATE PROCEDURE SP_SET_USUARIO_ID (PUSUARIO_ID INTEGER)
AS
BEGIN
    RDB$SET_CONTEXT('USER_SESSION', 'USUARIO_ID', :PUSUARIO_ID);
END^

-- The generator name arrives as text and becomes part of a dynamic statement, so it is
-- resolved against the catalogue first and then used quoted: no caller text reaches the
-- statement itself. Unquoted (case-folded) and exact names are both found.
CREATE PROCEDURE SP_GET_GENERATOR_NOME (GENERATOR_NAME VARCHAR(63))
RETURNS (RESULT VARCHAR(70))
AS
DECLARE VARIABLE NOME VARCHAR(63);
BEGIN
    NOME = NULL;
    SELECT FIRST 1 TRIM(G.RDB$GENERATOR_NAME)
      FROM RDB$GENERATORS G
     WHERE G.RDB$GENERATOR_NAME = TRIM(:GENERATOR_NAME)
        OR G.RDB$GENERATOR_NAME = UPPER(TRIM(:GENERATOR_NAME))
     ORDER BY IIF(G.RDB$GENERATOR_NAME = TRIM(:GENERATOR_NAME), 0, 1)
      INTO :NOME;
    IF (NOME IS NULL) THEN
        EXCEPTION E_GENERATOR_INEXISTENTE 'Generator inexistente: ' || COALESCE(:GENERATOR_NAME, '');
    RESULT = '"' || REPLACE(NOME, '"', '""') || '"';
END^

-- Next value of a generator. SUSPEND makes it selectable; EXECUTE PROCEDURE returns the
-- same single row.
CREATE PROCEDURE SP_GET_GENERATOR (GENERATOR_NAME VARCHAR(63))
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE NOME VARCHAR(70);
BEGIN
    EXECUTE PROCEDURE SP_GET_GENERATOR_NOME(:GENERATOR_NAME) RETURNING_VALUES :NOME;
    EXECUTE STATEMENT 'SELECT GEN_ID(' || NOME || ', 1) FROM RDB$DATABASE' INTO :RESULT;
    SUSPEND;
END^

CREATE PROCEDURE SP_GET_GENERATOR_INT64 (GENERATOR_NAME VARCHAR(63))
RETURNS (RESULT BIGINT)
AS
DECLARE VARIABLE NOME VARCHAR(70);
BEGIN
    EXECUTE PROCEDURE SP_GET_GENERATOR_NOME(:GENERATOR_NAME) RETURNING_VALUES :NOME;
    EXECUTE STATEMENT 'SELECT GEN_ID(' || NOME || ', 1) FROM RDB$DATABASE' INTO :RESULT;
    SUSPEND;
END^

-- One row per integer of a comma-separated list ("1, 2,3"); blanks and empty items are
-- skipped, anything else that is not an integer fails the conversion.
CREATE PROCEDURE SP_GET_CONJUNTO_INTEIRO (PCONJUNTO VARCHAR(32000))
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE RESTO VARCHAR(32000);
DECLARE VARIABLE POSICAO INTEGER;
DECLARE VARIABLE ITEM VARCHAR(32000);
BEGIN
    RESTO = COALESCE(PCONJUNTO, '');
    WHILE (CHAR_LENGTH(RESTO) > 0) DO
    BEGIN
        POSICAO = POSITION(',' IN RESTO);
        IF (POSICAO = 0) THEN
        BEGIN
            ITEM = RESTO;
            RESTO = '';
        END
        ELSE
        BEGIN
            ITEM = SUBSTRING(RESTO FROM 1 FOR POSICAO - 1);
            RESTO = SUBSTRING(RESTO FROM POSICAO + 1);
        END
        ITEM = TRIM(ITEM);
        IF (ITEM <> '') THEN
        BEGIN
            RESULT = CAST(ITEM AS INTEGER);
            SUSPEND;
        END
    END
END^

SET TERM ; ^
