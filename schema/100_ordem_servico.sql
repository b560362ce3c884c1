-- Service orders (manual external tickets, NEW_SUPORTE with TIPO_SUPORTE 4): the extra row of
-- each one, with the service given (CATEGORIA 0 first installation, 1 continued installation,
-- 2 support asked by the customer, 3 training at the company, 4 other) and the technician's
-- arrival at and departure from the customer.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('NEW_SUPORTE_EXTERNO_M',
    'FK_NEW_SUPORTE INTEGER;CATEGORIA INTEGER DEFAULT 0;DATA_INICIAL TIMESTAMP;DATA_FINAL TIMESTAMP');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_EXTERNO_M_SUP', 'NEW_SUPORTE_EXTERNO_M (FK_NEW_SUPORTE)');
-- The service-order list and report filter by kind and order by the start.
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_TIPO_INICIAL', 'NEW_SUPORTE (TIPO_SUPORTE, DATA_INICIAL)');
