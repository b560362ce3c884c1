-- A unique index that existing rows would break is not attempted: before creating one, the
-- index procedure looks for rows that repeat the index's values and, finding any, stops the
-- script with a message naming them (their IDs and the values they share), so that the
-- script changes nothing and applies cleanly once those rows are fixed. As the index sees
-- them, a null equals a null, except that rows null in every column never conflict. A unique
-- index COMPUTED BY an expression is created without the search.
--
-- The unique indexes of earlier scripts come after this one (script 115), so that every
-- database upgraded to them, from whatever state, meets the search first.

CREATE OR ALTER EXCEPTION SYS_VALORES_REPETIDOS 'Rows repeat the values of a unique index';

SET TERM ^ ;

-- The rows of the table DEFINICAO names ('TABELA (COLUNA1, COLUNA2)') that share the values of
-- its columns, as "ID 3, 7 (1, 5); ID 10, 12 (2, null)"; empty when there are none. The report
-- stops after about 500 characters with "; ...".
CREATE OR ALTER PROCEDURE SYS_VALORES_REPETIDOS (DEFINICAO VARCHAR(400))
RETURNS (RELATO VARCHAR(1000))
AS
DECLARE VARIABLE TABELA VARCHAR(63);
DECLARE VARIABLE COLUNAS VARCHAR(400);
DECLARE VARIABLE RESTO VARCHAR(400);
DECLARE VARIABLE COLUNA VARCHAR(63);
DECLARE VARIABLE VALORES VARCHAR(2000) = '';
DECLARE VARIABLE CONDICAO VARCHAR(2000) = '';
DECLARE VARIABLE VALOR VARCHAR(1000);
DECLARE VARIABLE LINHAS VARCHAR(200);
DECLARE VARIABLE P INTEGER;
BEGIN
    RELATO = '';
    P = POSITION('(' IN DEFINICAO);
    TABELA = TRIM(LEFT(DEFINICAO, P - 1));
    COLUNAS = TRIM(SUBSTRING(DEFINICAO FROM P + 1));
    COLUNAS = TRIM(LEFT(COLUNAS, CHAR_LENGTH(COLUNAS) - 1));
    RESTO = COLUNAS;
    WHILE (RESTO <> '') DO
    BEGIN
        P = POSITION(',' IN RESTO);
        IF (P = 0) THEN
        BEGIN
            COLUNA = TRIM(RESTO);
            RESTO = '';
        END
        ELSE
        BEGIN
            COLUNA = TRIM(LEFT(RESTO, P - 1));
            RESTO = TRIM(SUBSTRING(RESTO FROM P + 1));
        END
        VALORES = VALORES || IIF(VALORES = '', '', ' || '', '' || ') || 'COALESCE(CAST(' || COLUNA
            || ' AS VARCHAR(250)), ''null'')';
        CONDICAO = CONDICAO || IIF(CONDICAO = '', '', ' OR ') || COLUNA || ' IS NOT NULL';
    END
    FOR EXECUTE STATEMENT 'SELECT ' || VALORES || ', CAST(SUBSTRING(LIST(ID, '', '') FROM 1 FOR 200) AS VARCHAR(200)) '
        || 'FROM (SELECT ID, ' || COLUNAS || ' FROM ' || TABELA || ' WHERE ' || CONDICAO || ' ORDER BY ID) R '
        || 'GROUP BY ' || COLUNAS || ' HAVING COUNT(*) > 1 '
        || 'ORDER BY MIN(ID)'
        INTO :VALOR, :LINHAS
    DO
    BEGIN
        IF (CHAR_LENGTH(RELATO) > 500) THEN
        BEGIN
            RELATO = RELATO || '; ...';
            LEAVE;
        END
        RELATO = RELATO || IIF(RELATO = '', '', '; ') || 'ID ' || LINHAS || ' (' || LEFT(VALOR, 100) || ')';
    END
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE SYS_GARANTIR_INDICE (INDICE VARCHAR(63), DEFINICAO VARCHAR(400),
    DESCENDENTE CHAR(1) = 'N', UNICO CHAR(1) = 'N')
AS
DECLARE VARIABLE REPETIDOS VARCHAR(1000) = '';
BEGIN
    INDICE = UPPER(TRIM(INDICE));
    IF (EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDICE)) THEN
        EXIT;
    IF (UNICO = 'S' AND POSITION(' COMPUTED ' IN UPPER(DEFINICAO)) = 0) THEN
        SELECT RELATO FROM SYS_VALORES_REPETIDOS(:DEFINICAO) INTO :REPETIDOS;
    IF (REPETIDOS <> '') THEN
        EXCEPTION SYS_VALORES_REPETIDOS 'The unique index ' || INDICE || ' on ' || TRIM(DEFINICAO)
            || ' cannot be created: these rows repeat its values: ' || REPETIDOS
            || '. Give each row values of its own (or remove the extra rows) and run the upgrade again.';
    EXECUTE STATEMENT 'CREATE ' || IIF(UNICO = 'S', 'UNIQUE ', '') || IIF(DESCENDENTE = 'S', 'DESCENDING ', '')
        || 'INDEX ' || INDICE || ' ON ' || DEFINICAO;
END^

SET TERM ; ^
