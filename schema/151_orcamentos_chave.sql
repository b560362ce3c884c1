-- Once the attachment table of the quotes script is committed: the key that takes a quote's
-- attachments with it (FK_ORCAMENTO_ANEXO_1).

SET TERM ^ ;

-- Attachments of a quote no longer there are left alone: the key is added once none is left.
EXECUTE BLOCK
AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS
            WHERE RDB$CONSTRAINT_NAME = 'FK_ORCAMENTO_ANEXO_1')
        AND NOT EXISTS(SELECT 1 FROM ORCAMENTO_ANEXO A
            WHERE NOT EXISTS(SELECT 1 FROM ORCAMENTO O WHERE O.ID = A.FK_ORCAMENTO))) THEN
        EXECUTE STATEMENT 'ALTER TABLE ORCAMENTO_ANEXO ADD CONSTRAINT FK_ORCAMENTO_ANEXO_1 '
            || 'FOREIGN KEY (FK_ORCAMENTO) REFERENCES ORCAMENTO (ID) ON DELETE CASCADE';
END^

SET TERM ; ^
