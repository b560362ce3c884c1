-- What keeps systems and versions whole, once the tables of 138_versoes_scripts exist. The
-- tables of this part (releases and their systems, version scripts, product lists) point at
-- SISTEMA and VERSAO by foreign keys; a release's systems go with it, and so does a version's
-- stage history. Requests, tasks and builds, which other parts write and which may hold codes
-- of rows not kept here, are checked by the records of systems and versions before a delete.
--
-- Rows that would break a key are not touched: the script stops naming them, so that it
-- changes nothing and applies cleanly once they are fixed.

CREATE OR ALTER EXCEPTION SYS_VERSAO_INEXISTENTE 'Rows name a system or a version that does not exist';

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE RESTRICAO VARCHAR(63);
DECLARE VARIABLE TABELA VARCHAR(63);
DECLARE VARIABLE COLUNA VARCHAR(63);
DECLARE VARIABLE ALVO VARCHAR(63);
DECLARE VARIABLE ACAO VARCHAR(30);
DECLARE VARIABLE ORFAOS VARCHAR(1000);
BEGIN
    FOR SELECT R, T, C, A, X FROM (
            SELECT 'FK_VERSAO_LIBERACAO_VERSAO' R, 'VERSAO_LIBERACAO' T, 'FK_VERSAO' C, 'VERSAO' A, '' X
                FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LIBERACAO_SIS_LIB', 'VERSAO_LIBERACAO_SISTEMA', 'FK_VERSAO_LIBERACAO',
                'VERSAO_LIBERACAO', ' ON DELETE CASCADE' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LIBERACAO_SIS_SIS', 'VERSAO_LIBERACAO_SISTEMA', 'FK_SISTEMA', 'SISTEMA', ''
                FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_SCRIPT_VERSAO', 'VERSAO_SCRIPT', 'FK_VERSAO', 'VERSAO', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_SCRIPT_SISTEMA', 'VERSAO_SCRIPT', 'FK_SISTEMA', 'SISTEMA', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LISTA_PRODUTO_VERSAO', 'VERSAO_LISTA_PRODUTO', 'FK_VERSAO', 'VERSAO', ''
                FROM RDB$DATABASE)
        INTO :RESTRICAO, :TABELA, :COLUNA, :ALVO, :ACAO
    DO BEGIN
        IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = :RESTRICAO)) THEN
        BEGIN
            ORFAOS = NULL;
            EXECUTE STATEMENT 'SELECT LIST(ID, '', '') FROM (SELECT FIRST 50 X.ID FROM ' || TABELA || ' X '
                || 'WHERE X.' || COLUNA || ' IS NOT NULL AND NOT EXISTS(SELECT 1 FROM ' || ALVO || ' Y '
                || 'WHERE Y.ID = X.' || COLUNA || ') ORDER BY X.ID)' INTO :ORFAOS;
            IF (ORFAOS IS NOT NULL) THEN
                EXCEPTION SYS_VERSAO_INEXISTENTE RESTRICAO || ' cannot be created: the rows of ' || TABELA
                    || ' with ID ' || ORFAOS || ' name in ' || COLUNA || ' a row of ' || ALVO
                    || ' that does not exist. Fix them and run the upgrade again.';
            EXECUTE STATEMENT 'ALTER TABLE ' || TABELA || ' ADD CONSTRAINT ' || RESTRICAO || ' FOREIGN KEY ('
                || COLUNA || ') REFERENCES ' || ALVO || ' (ID)' || ACAO;
        END
    END
END^

CREATE OR ALTER TRIGGER VERSAO_AD_LOG FOR VERSAO ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
    DELETE FROM VERSAO_LOG WHERE FK_VERSAO = OLD.ID;
END^

SET TERM ; ^
