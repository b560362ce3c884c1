-- Indexes that must keep a column's values apart (the access codes given to customers) are
-- ensured unique. The procedure gains the argument in a script of its own, so that databases
-- made before it take the new form before any later script calls it.
--
--   EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_AGENDA_CODIGO', 'AGENDA (CODIGO)', 'N', 'S');

SET TERM ^ ;

CREATE OR ALTER PROCEDURE SYS_GARANTIR_INDICE (INDICE VARCHAR(63), DEFINICAO VARCHAR(400),
    DESCENDENTE CHAR(1) = 'N', UNICO CHAR(1) = 'N')
AS
BEGIN
    INDICE = UPPER(TRIM(INDICE));
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDICE)) THEN
        EXECUTE STATEMENT 'CREATE ' || IIF(UNICO = 'S', 'UNIQUE ', '') || IIF(DESCENDENTE = 'S', 'DESCENDING ', '')
            || 'INDEX ' || INDICE || ' ON ' || DEFINICAO;
END^

SET TERM ; ^
