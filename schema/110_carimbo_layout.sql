-- Every insert and update of a layout row is stamped with the server's time, the one clock
-- every workstation shares, as the layout store keeps it: days since 1899-12-30, the time of
-- day as the fraction; an update always gets a stamp later than the row's last one. A
-- transaction that carries rows over as they were (a copy keeping its source's stamp, a fix of
-- the customer that is no change of the layout) sets the context variable
-- SYS_RELATORIO_ITEM_SEM_CARIMBO to '1' for itself alone, so the trigger stays active for every
-- other writer meanwhile.
--
-- A report definition keeps when it was made or copied (DATE_TIME).

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('SYS_RELATORIO', 'DATE_TIME TIMESTAMP');

SET TERM ^ ;

CREATE OR ALTER TRIGGER SYS_RELATORIO_ITEM_BIU1 FOR SYS_RELATORIO_ITEM
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
DECLARE VARIABLE AGORA DOUBLE PRECISION;
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO') IS DISTINCT FROM '1') THEN
    BEGIN
        AGORA = DATEDIFF(MILLISECOND FROM TIMESTAMP '1899-12-30 00:00:00' TO CURRENT_TIMESTAMP) / 86400000e0;
        -- A change is told by its stamp: two writes of a row within one millisecond still differ.
        IF (UPDATING AND OLD.MODIFICADO IS NOT NULL AND AGORA <= OLD.MODIFICADO) THEN
            AGORA = OLD.MODIFICADO + 1e0 / 86400000e0;
        NEW.MODIFICADO = AGORA;
    END
END^

SET TERM ; ^
