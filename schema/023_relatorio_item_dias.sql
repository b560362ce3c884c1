-- The layouts' change and recycle-bin stamps as day numbers: days since 1899-12-30 with the
-- time of day as the fraction, the form the report explorer and the layout copies write.
-- Existing rows keep their moment: a change time becomes its day number; a layout in the
-- recycle bin ('S') is stamped with its last change, or with this migration's time when it has
-- none; a live one ('N' or nothing) gets no stamp. Folders without a parent become top-level
-- folders, and the folder generator continues after the highest folder.

UPDATE SYS_RELATORIO_PASTA SET PARENT_ID = 0 WHERE PARENT_ID IS NULL;

UPDATE SYS_RELATORIO_ITEM SET
    MODIFICADO_DIAS = MODIFICADO - CAST('1899-12-30 00:00:00' AS TIMESTAMP),
    DELETADO_DIAS = CASE WHEN DELETADO = 'S'
        THEN COALESCE(MODIFICADO, LOCALTIMESTAMP) - CAST('1899-12-30 00:00:00' AS TIMESTAMP) END;

ALTER TABLE SYS_RELATORIO_ITEM DROP MODIFICADO;
ALTER TABLE SYS_RELATORIO_ITEM DROP DELETADO;
ALTER TABLE SYS_RELATORIO_ITEM ALTER COLUMN MODIFICADO_DIAS TO MODIFICADO;
ALTER TABLE SYS_RELATORIO_ITEM ALTER COLUMN DELETADO_DIAS TO DELETADO;

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE MAIOR INTEGER;
BEGIN
    SELECT COALESCE(MAX(ABS(ID)), 0) FROM SYS_RELATORIO_PASTA INTO :MAIOR;
    IF (MAIOR > GEN_ID(GEN_SYS_RELATORIO_PASTA, 0)) THEN
        EXECUTE STATEMENT 'SET GENERATOR GEN_SYS_RELATORIO_PASTA TO ' || MAIOR;
END^

SET TERM ; ^
