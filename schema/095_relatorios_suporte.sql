-- The general support report lists attendances newest first by default: with a descending
-- index on their start the engine walks the attendances in that order instead of sorting every
-- joined row before the first one comes out.

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_ATEND_INI_DESC', 'NEW_SUPORTE_ATENDIMENTO (DATA_INICIAL)', 'S');
