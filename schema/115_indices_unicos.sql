-- The values that identify a device or a customer are kept apart by unique indexes: the
-- access codes of the remote-access, mobile and kiosk tokens and of the mobile time clock
-- (TOKEN), one kiosk code per customer and authorised CNPJ, and a cost centre's code within
-- its account. Two workstations saving the same value at once cannot both store it: the
-- second write is refused, and its screen draws a new code or names the rule.
--
-- The first four were made by scripts 073 and 078 on the databases that applied them; here
-- they reach the databases that had not, after the search of script 114, so that a database
-- already holding repeated values stops with the rows to fix instead of failing half-way.

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_CADASTRO_TOKEN_ACRMT_TOKEN', 'CADASTRO_TOKEN_ACRMT (TOKEN)', 'N', 'S');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_CADASTRO_TOKEN_MOBILE_TOKEN', 'CADASTRO_TOKEN_MOBILE (TOKEN)', 'N', 'S');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_CADASTRO_TOKEN_KIOSK_TOKEN', 'CADASTRO_TOKEN_KIOSK (TOKEN)', 'N', 'S');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_CAD_CONTAS_ITEM_CODIGO', 'CAD_CONTAS_ITEM (FK_CAD_CONTAS, CODIGO)', 'N', 'S');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_TOKEN_MOBILE_PONTO_TOKEN', 'TOKEN_MOBILE_PONTO (TOKEN)', 'N', 'S');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_TOKEN_KIOSK_CLIENTE_CNPJ',
    'CADASTRO_TOKEN_KIOSK (FK_CADASTRO, CNPJ_AUTORIZADO)', 'N', 'S');
