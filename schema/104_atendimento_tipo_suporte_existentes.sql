-- The rows stored before the intervals kept their ticket's kind and the tickets the number of
-- their intervals get them now. Only a row still without its value is written, an interval only
-- when its ticket has a kind and a ticket only when it has intervals (one without any counts
-- none, as a new ticket does), so that running this again writes nothing.

UPDATE NEW_SUPORTE_ATENDIMENTO A SET A.TIPO_SUPORTE =
    (SELECT N.TIPO_SUPORTE FROM NEW_SUPORTE N WHERE N.ID = A.FK_NEW_SUPORTE)
WHERE A.TIPO_SUPORTE IS NULL
    AND EXISTS(SELECT 1 FROM NEW_SUPORTE N WHERE N.ID = A.FK_NEW_SUPORTE AND N.TIPO_SUPORTE IS NOT NULL);

UPDATE NEW_SUPORTE N SET N.CACHE_ATENDIMENTOS =
    (SELECT COUNT(*) FROM NEW_SUPORTE_ATENDIMENTO A WHERE A.FK_NEW_SUPORTE = N.ID)
WHERE N.CACHE_ATENDIMENTOS IS NULL
    AND EXISTS(SELECT 1 FROM NEW_SUPORTE_ATENDIMENTO A WHERE A.FK_NEW_SUPORTE = N.ID);
