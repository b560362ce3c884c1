-- The cure the exception dialogs offer for a primary-key collision: generators that fell
-- behind the data are brought up to the highest key already stored.

SET TERM ^ ;

-- Every generator GEN_<table> whose table has a one-column integer primary key is raised to
-- that column's highest value. Generators are never moved back, so keys already handed out
-- stay unique; other generators are left alone. Names come from the catalogue and are quoted.
CREATE PROCEDURE SP_SET_ALL_GENERATOR
AS
DECLARE VARIABLE GERADOR VARCHAR(63);
DECLARE VARIABLE TABELA VARCHAR(63);
DECLARE VARIABLE COLUNA VARCHAR(63);
DECLARE VARIABLE MAIOR BIGINT;
DECLARE VARIABLE ATUAL BIGINT;
BEGIN
    FOR SELECT TRIM(G.RDB$GENERATOR_NAME), TRIM(R.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME)
          FROM RDB$GENERATORS G
          JOIN RDB$RELATIONS R
            ON R.RDB$RELATION_NAME = SUBSTRING(G.RDB$GENERATOR_NAME FROM 5)
          JOIN RDB$RELATION_CONSTRAINTS C
            ON C.RDB$RELATION_NAME = R.RDB$RELATION_NAME
           AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
          JOIN RDB$INDEX_SEGMENTS S
            ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME
          JOIN RDB$RELATION_FIELDS RF
            ON RF.RDB$RELATION_NAME = R.RDB$RELATION_NAME
           AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME
          JOIN RDB$FIELDS F
            ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
         WHERE COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0
           AND G.RDB$GENERATOR_NAME STARTING WITH 'GEN_'
           AND F.RDB$FIELD_TYPE IN (7, 8, 16)
           AND COALESCE(F.RDB$FIELD_SCALE, 0) = 0
           AND (SELECT COUNT(*) FROM RDB$INDEX_SEGMENTS S2
                 WHERE S2.RDB$INDEX_NAME = C.RDB$INDEX_NAME) = 1
          INTO :GERADOR, :TABELA, :COLUNA
    DO
    BEGIN
        EXECUTE STATEMENT 'SELECT MAX("' || REPLACE(COLUNA, '"', '""') || '") FROM "'
            || REPLACE(TABELA, '"', '""') || '"' INTO :MAIOR;
        EXECUTE STATEMENT 'SELECT GEN_ID("' || REPLACE(GERADOR, '"', '""') || '", 0) FROM RDB$DATABASE'
            INTO :ATUAL;
        IF (MAIOR > ATUAL) THEN
            EXECUTE STATEMENT 'SELECT GEN_ID("' || REPLACE(GERADOR, '"', '""') || '", '
                || (MAIOR - ATUAL) || ') FROM RDB$DATABASE' INTO :ATUAL;
    END
END^

SET TERM ; ^
