-- Rows the scripts write with their keys (countries, municipalities, layouts, colours, and any
-- other table's seed rows) leave their generator behind, so the first row a user adds takes a
-- key that exists. Every generator GEN_<table> or GEN_<table>_ID of a table with an integer ID
-- moves past its table's highest key; a generator already past it stays where it is.

SET TERM ^ ;
EXECUTE BLOCK
AS
DECLARE VARIABLE GERADOR VARCHAR(63);
DECLARE VARIABLE TABELA VARCHAR(63);
DECLARE VARIABLE ATUAL BIGINT;
DECLARE VARIABLE MAIOR BIGINT;
BEGIN
    FOR SELECT TRIM(G.RDB$GENERATOR_NAME), TRIM(R.RDB$RELATION_NAME)
        FROM RDB$GENERATORS G
        JOIN RDB$RELATIONS R ON TRIM(G.RDB$GENERATOR_NAME) IN ('GEN_' || TRIM(R.RDB$RELATION_NAME),
            'GEN_' || TRIM(R.RDB$RELATION_NAME) || '_ID')
        JOIN RDB$RELATION_FIELDS F ON F.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND F.RDB$FIELD_NAME = 'ID'
        JOIN RDB$FIELDS T ON T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE AND T.RDB$FIELD_TYPE IN (7, 8, 16)
            AND T.RDB$FIELD_SCALE = 0
        WHERE COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL
        INTO :GERADOR, :TABELA
    DO BEGIN
        EXECUTE STATEMENT 'SELECT GEN_ID(' || GERADOR || ', 0), (SELECT COALESCE(MAX(ID), 0) FROM ' || TABELA
            || ') FROM RDB$DATABASE' INTO :ATUAL, :MAIOR;
        IF (MAIOR > ATUAL) THEN
            EXECUTE STATEMENT 'ALTER SEQUENCE ' || GERADOR || ' RESTART WITH ' || MAIOR;
    END
END^
SET TERM ; ^
