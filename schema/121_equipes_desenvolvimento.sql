-- The developer teams: a team's name, status (0 active, 1 inactive) and whether its work is
-- tested (TESTE 0 "Sim", 1 "Não": a finished request of its tasks skips the test), and its
-- members, each user once per team. Deleting a team takes its members with it; a team that
-- tasks name cannot be deleted (FK_TAREFA_6). Each foreign key carries its own index.
--
-- Rows that would break a rule are not touched: the script stops naming them (their IDs), so
-- that it changes nothing and applies cleanly once they are fixed.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('PROG_EQUIPE', 'DESCRICAO VARCHAR(100);STATUS INTEGER DEFAULT 0;TESTE INTEGER DEFAULT 0 NOT NULL');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('PROG_EQUIPE_USUARIO', 'FK_EQUIPE INTEGER;FK_USUARIO INTEGER');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('TAREFA', 'FK_EQUIPE INTEGER');

CREATE OR ALTER EXCEPTION SYS_EQUIPE_INEXISTENTE 'Rows name a developer team that does not exist';

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE REPETIDOS VARCHAR(1000) = '';
DECLARE VARIABLE MEMBROS VARCHAR(1000);
DECLARE VARIABLE TAREFAS VARCHAR(1000);
BEGIN
    SELECT RELATO FROM SYS_VALORES_REPETIDOS('PROG_EQUIPE_USUARIO (FK_EQUIPE, FK_USUARIO)') INTO :REPETIDOS;
    IF (REPETIDOS <> '') THEN
        EXCEPTION SYS_VALORES_REPETIDOS 'UNQ_PROG_EQUIPE_USUARIO cannot be created: these members are listed '
            || 'twice in one team: ' || REPETIDOS || '. Remove the extra rows and run the upgrade again.';
    SELECT LIST(ID, ', ') FROM (SELECT FIRST 50 EQU.ID FROM PROG_EQUIPE_USUARIO EQU
            WHERE EQU.FK_EQUIPE IS NOT NULL
                AND NOT EXISTS(SELECT 1 FROM PROG_EQUIPE EQ WHERE EQ.ID = EQU.FK_EQUIPE) ORDER BY EQU.ID)
        INTO :MEMBROS;
    IF (MEMBROS IS NOT NULL) THEN
        EXCEPTION SYS_EQUIPE_INEXISTENTE 'FK_PROG_EQUIPE_USUARIO_1 cannot be created: the members with ID '
            || MEMBROS || ' name a team that does not exist. Fix or remove them and run the upgrade again.';
    SELECT LIST(ID, ', ') FROM (SELECT FIRST 50 T.ID FROM TAREFA T
            WHERE T.FK_EQUIPE IS NOT NULL
                AND NOT EXISTS(SELECT 1 FROM PROG_EQUIPE EQ WHERE EQ.ID = T.FK_EQUIPE) ORDER BY T.ID)
        INTO :TAREFAS;
    IF (TAREFAS IS NOT NULL) THEN
        EXCEPTION SYS_EQUIPE_INEXISTENTE 'FK_TAREFA_6 cannot be created: the tasks with ID ' || TAREFAS
            || ' name a team that does not exist. Fix them and run the upgrade again.';

    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS
            WHERE RDB$CONSTRAINT_NAME = 'UNQ_PROG_EQUIPE_USUARIO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE PROG_EQUIPE_USUARIO ADD CONSTRAINT UNQ_PROG_EQUIPE_USUARIO '
            || 'UNIQUE (FK_EQUIPE, FK_USUARIO)';
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS
            WHERE RDB$CONSTRAINT_NAME = 'FK_PROG_EQUIPE_USUARIO_1')) THEN
        EXECUTE STATEMENT 'ALTER TABLE PROG_EQUIPE_USUARIO ADD CONSTRAINT FK_PROG_EQUIPE_USUARIO_1 '
            || 'FOREIGN KEY (FK_EQUIPE) REFERENCES PROG_EQUIPE (ID) ON DELETE CASCADE';
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'FK_TAREFA_6')) THEN
        EXECUTE STATEMENT 'ALTER TABLE TAREFA ADD CONSTRAINT FK_TAREFA_6 '
            || 'FOREIGN KEY (FK_EQUIPE) REFERENCES PROG_EQUIPE (ID)';
END^

SET TERM ; ^
