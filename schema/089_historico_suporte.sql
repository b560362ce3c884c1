-- The ticket query lists every ticket newest first and shows its first rows at once: a
-- descending index on the ticket's start lets the database read the newest tickets first
-- and stop after a page.

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_INICIO_DESC', 'NEW_SUPORTE (DATA_INICIAL)', 'S');
