-- The company groups' status, which the group lookup lists by (1 active, 2 inactive), and the
-- index the party lookups read their pages through: they list parties by name, a page at a
-- time. Each is added only where it is missing, since the party area completes these tables.

SET TERM ^ ;

EXECUTE BLOCK
AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS
                   WHERE RDB$RELATION_NAME = 'CADASTRO_GRUPO' AND RDB$FIELD_NAME = 'STATUS')) THEN
        EXECUTE STATEMENT 'ALTER TABLE CADASTRO_GRUPO ADD STATUS INTEGER DEFAULT 1 NOT NULL';
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDEX_SEGMENTS S
                   JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = S.RDB$INDEX_NAME
                   WHERE I.RDB$RELATION_NAME = 'CADASTRO' AND S.RDB$FIELD_NAME = 'RAZAO_SOCIAL'
                     AND S.RDB$FIELD_POSITION = 0 AND COALESCE(I.RDB$INDEX_TYPE, 0) = 0)) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_CADASTRO_RAZAO_SOCIAL ON CADASTRO (RAZAO_SOCIAL)';
END^

SET TERM ; ^
