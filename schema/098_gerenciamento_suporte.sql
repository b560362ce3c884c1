-- The support management figures read a period of tickets and of attendance intervals by their
-- ending: a plain index on the tickets' DATA_FINAL serves the range, and a descending one on the
-- intervals' DATA_FINAL hands the newest endings out first.

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_FINAL', 'NEW_SUPORTE (DATA_FINAL)');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_ATEND_FIM_DESC', 'NEW_SUPORTE_ATENDIMENTO (DATA_FINAL)', 'S');
