-- The mobile tokens' screens and the Pix service users: the client id (UUID) and api key
-- (TOKEN) that the Pix service issues for a customer registered with it (SERVICO 6), kept on
-- its service-user row. A customer holds one Pix registration.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('SYS_USER_SERVICE', 'SERVICO INTEGER DEFAULT 0;STATUS INTEGER DEFAULT 0;FK_EMPRESA INTEGER;LOGIN VARCHAR(100);SENHA VARCHAR(200);UUID VARCHAR(100);TOKEN VARCHAR(200)');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_SYS_USER_SERVICE_EMPRESA', 'SYS_USER_SERVICE (FK_EMPRESA, SERVICO)');
