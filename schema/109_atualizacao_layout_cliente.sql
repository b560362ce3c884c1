-- The log of the layouts' updates at the customers: one row per update of a layout
-- (SYS_RELATORIO_ITEM; for a dynamic report, its layout) at the customer ID_CLIENTE (the
-- customer's CADASTRO.ID written as text). TIPO 0 is an update recorded by hand on the update
-- screen, 1 one the customer's own system recorded; DATA_HORA is the database server's time.
-- The keys come from GEN_SYS_RELATORIO_ATU_LOG, which the table's guarantee makes.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('SYS_RELATORIO_ATU_LOG',
    'ID_CLIENTE VARCHAR(20);TIPO INTEGER DEFAULT 0;FK_RELATORIO_ITEM INTEGER;FK_SYS_USUARIO INTEGER;'
    || 'DATA_HORA TIMESTAMP');
-- The screen lists the log of one layout.
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_SYS_RELATORIO_ATU_LOG_ITEM', 'SYS_RELATORIO_ATU_LOG (FK_RELATORIO_ITEM)');
