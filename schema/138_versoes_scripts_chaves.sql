-- The foreign keys of the systems and versions, once the tables of 138_versoes_scripts exist:
-- a system or a version that builds, releases, requests, scripts or product lists name cannot
-- be deleted; a version's stage history and a release's systems go with it. Rows that would
-- break a rule are not touched: the script stops naming them, so that it changes nothing and
-- applies cleanly once they are fixed.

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
            SELECT 'FK_VERSAO_LOG_VERSAO' R, 'VERSAO_LOG' T, 'FK_VERSAO' C, 'VERSAO' A, ' ON DELETE CASCADE' X
                FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_PROGRAMA_VERSAO', 'VERSAO_PROGRAMA', 'FK_VERSAO', 'VERSAO', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_PROGRAMA_SISTEMA', 'VERSAO_PROGRAMA', 'FK_SISTEMA', 'SISTEMA', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LIBERACAO_VERSAO', 'VERSAO_LIBERACAO', 'FK_VERSAO', 'VERSAO', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LIBERACAO_SIS_LIB', 'VERSAO_LIBERACAO_SISTEMA', 'FK_VERSAO_LIBERACAO',
                'VERSAO_LIBERACAO', ' ON DELETE CASCADE' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LIBERACAO_SIS_SIS', 'VERSAO_LIBERACAO_SISTEMA', 'FK_SISTEMA', 'SISTEMA', ''
                FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_SCRIPT_VERSAO', 'VERSAO_SCRIPT', 'FK_VERSAO', 'VERSAO', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_SCRIPT_SISTEMA', 'VERSAO_SCRIPT', 'FK_SISTEMA', 'SISTEMA', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_VERSAO_LISTA_PRODUTO_VERSAO', 'VERSAO_LISTA_PRODUTO', 'FK_VERSAO', 'VERSAO', ''
                FROM RDB$DATABASE
            UNION ALL SELECT 'FK_REQUISICAO_VERSAO', 'REQUISICAO', 'FK_VERSAO', 'VERSAO', '' FROM RDB$DATABASE
            UNION ALL SELECT 'FK_REQUISICAO_SISTEMA', 'REQUISICAO', 'FK_SISTEMA', 'SISTEMA', '' FROM RDB$DATABASE)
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

SET TERM ; ^

