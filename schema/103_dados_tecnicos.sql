-- The technical-data review shows when the customer was last edited beside who did it.
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO', 'DATA_HORA_ULTIMA_ALTERACAO TIMESTAMP');
