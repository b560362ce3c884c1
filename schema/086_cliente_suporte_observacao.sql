-- The support team's notes about a customer, kept on the customer's row beside the notes of
-- its company group (CADASTRO_GRUPO.GRUPO_OBSERVACAO).

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO', 'CLIENTE_OBSERVACAO BLOB SUB_TYPE TEXT');
