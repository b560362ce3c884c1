-- A service's login belongs to one service user, whatever its letter case: two workstations
-- typing the same login at one moment both pass the record's check, which sees committed rows
-- only, and the unique index refuses the second write. A row without a login (the Pix service
-- keeps none) indexes as null, which a unique index does not compare.
--
-- A database whose rows already repeat a login is not touched: the script stops naming them
-- (their IDs and the login they share), so that it changes nothing and applies cleanly once they
-- are fixed.

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE REPETIDOS VARCHAR(1000);
BEGIN
    IF (EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UX_SYS_USER_SERVICE_LOGIN')) THEN
        EXIT;
    SELECT CAST(LIST('ID ' || IDS || ' (' || CHAVE || ')', '; ') AS VARCHAR(1000))
        FROM (SELECT FIRST 20 SERVICO || '|' || UPPER(TRIM(LOGIN)) CHAVE,
                CAST(LIST(ID, ', ') AS VARCHAR(200)) IDS
            FROM SYS_USER_SERVICE
            WHERE TRIM(COALESCE(LOGIN, '')) <> ''
            GROUP BY 1 HAVING COUNT(*) > 1)
        INTO :REPETIDOS;
    IF (REPETIDOS IS NOT NULL) THEN
        EXCEPTION SYS_VALORES_REPETIDOS 'UX_SYS_USER_SERVICE_LOGIN cannot be created: these service users '
            || 'share a login in one service: ' || REPETIDOS
            || '. Give each one a login of its own (or remove the extra rows) and run the upgrade again.';
END^

SET TERM ; ^

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('UX_SYS_USER_SERVICE_LOGIN',
    'SYS_USER_SERVICE COMPUTED BY (IIF(TRIM(COALESCE(LOGIN, '''')) = '''', NULL, SERVICO || ''|'' || UPPER(TRIM(LOGIN))))',
    'N', 'S');
