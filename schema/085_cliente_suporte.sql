-- What the support customer screen's list reads of the billing address beside the customer:
-- its phones and contact (types as the party scripts made them).
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO_ENDERECO', 'FONE VARCHAR(20);CELULAR VARCHAR(20);FONE_OUTRO VARCHAR(20);CONTATO VARCHAR(100)');
