-- The attendance window shows the customer's and the company group's notes before a ticket
-- is taken, and the satisfaction survey of a concluded ticket fills the text of the company's
-- survey template. The desk's totals read a technician's attendance intervals of a period.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO', 'CLIENTE_OBSERVACAO BLOB SUB_TYPE TEXT');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO_GRUPO', 'GRUPO_OBSERVACAO BLOB SUB_TYPE TEXT');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('INTEGRACAO_WP_TEMPLATE', 'MENSAGEM BLOB SUB_TYPE TEXT');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_NEW_SUPORTE_ATEND_TECNICO',
    'NEW_SUPORTE_ATENDIMENTO (FK_TECNICO, DATA_INICIAL)');
