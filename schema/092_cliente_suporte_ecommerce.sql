-- The e-commerce page of the support customer screen: the hosting of a customer's store
-- (CADASTRO_HOSPEDAGEM; STATUS 0 active, 1 inactive; disk quota and use in megabytes) on one of
-- the hosting plans, and on the customer the store's version and build, whether it is in
-- production (ECM_LOJA_PRODUCAO 0 in development, 1 in production) and its set-up stages
-- (ECM_JSON_ETAPAS, a JSON object whose first member lists each stage's caption and status).
-- The plans (HOSPEDAGEM_PLANO) and the store's modules (ECM_*) are older tables.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO_HOSPEDAGEM',
    'FK_CADASTRO INTEGER;FK_HOSPEDAGEM_PLANO INTEGER;USUARIO_PAINEL VARCHAR(100);DATA_ULTIMA_ATUALIZACAO TIMESTAMP;EMAIL_RECUPERACAO VARCHAR(200);STATUS INTEGER DEFAULT 0;DATA_INATIVACAO TIMESTAMP;TOTAL_DISCO_USADO_MB INTEGER;TOTAL_DISCO_MB INTEGER;FK_SERVIDOR INTEGER');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_CADASTRO_HOSPEDAGEM_CAD', 'CADASTRO_HOSPEDAGEM (FK_CADASTRO)');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO',
    'FK_ECM_VERSAO INTEGER;ECM_BUILDATUAL VARCHAR(50);ECM_LOJA_PRODUCAO INTEGER;ECM_JSON_ETAPAS BLOB SUB_TYPE TEXT');
