-- The stock work table that stock lookups fill in their before-block and then list from.
-- A global temporary table whose rows live only in the transaction that wrote them: each
-- lookup empties it before filling it, and that touches no other session's rows.

SET TERM ^ ;

EXECUTE BLOCK
AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ESTOQUE_TEMP')) THEN
        EXECUTE STATEMENT 'CREATE GLOBAL TEMPORARY TABLE ESTOQUE_TEMP (
            ID_PRODUTO BIGINT,
            ID_EMPRESA BIGINT,
            QUANTIDADE NUMERIC(18, 4),
            FILTRO VARCHAR(4000)
        ) ON COMMIT DELETE ROWS';
END^

SET TERM ; ^
