-- Once the booking table of the resources script is committed: its indexes (a resource's
-- bookings by start, for the overlap check and the scheduler; the employee responsible) and
-- the key that keeps a booked resource from being deleted (FK_RECURSO_AGENDAMENTO_1).

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_RECURSO_AGENDAMENTO_PERIODO', 'RECURSO_AGENDAMENTO (FK_RECURSO, START_AGE)');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_RECURSO_AGENDAMENTO_RESP', 'RECURSO_AGENDAMENTO (FK_RESPONSAVEL)');

CREATE OR ALTER EXCEPTION SYS_RECURSO_INEXISTENTE 'Bookings name a resource that does not exist';

SET TERM ^ ;

-- Bookings of a resource no longer there are not touched: the script names them and stops,
-- so that it applies cleanly once they are fixed.
EXECUTE BLOCK
AS
DECLARE VARIABLE RESERVAS VARCHAR(1000);
BEGIN
    SELECT LIST(ID, ', ') FROM (SELECT FIRST 50 RA.ID FROM RECURSO_AGENDAMENTO RA
            WHERE RA.FK_RECURSO IS NOT NULL
                AND NOT EXISTS(SELECT 1 FROM RECURSO R WHERE R.ID = RA.FK_RECURSO) ORDER BY RA.ID)
        INTO :RESERVAS;
    IF (RESERVAS IS NOT NULL) THEN
        EXCEPTION SYS_RECURSO_INEXISTENTE 'FK_RECURSO_AGENDAMENTO_1 cannot be created: the bookings with ID '
            || RESERVAS || ' name a resource that does not exist. Fix or remove them and run the upgrade again.';
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS
            WHERE RDB$CONSTRAINT_NAME = 'FK_RECURSO_AGENDAMENTO_1')) THEN
        EXECUTE STATEMENT 'ALTER TABLE RECURSO_AGENDAMENTO ADD CONSTRAINT FK_RECURSO_AGENDAMENTO_1 '
            || 'FOREIGN KEY (FK_RECURSO) REFERENCES RECURSO (ID)';
END^

SET TERM ; ^
