-- The permission modules as the programs of the house register them: a description, the
-- kind, group and subgroup, the programs that use each module ("[13]" is this one), the
-- kinds of permission a module offers and the screens it refers to. CODIGO is the short
-- code of the simple module-access test.

ALTER TABLE SYS_MODULO
    ADD CODIGO VARCHAR(5),
    ADD DESCRICAO VARCHAR(80),
    ADD TIPO SMALLINT,
    ADD GRUPO SMALLINT,
    ADD SUBGRUPO SMALLINT,
    ADD SISTEMA VARCHAR(200),
    ADD PERMISSAO_MODULO SMALLINT,
    ADD PERMISSOES_REFERENCIADAS VARCHAR(500);

CREATE INDEX IX_SYS_MODULO_CODIGO ON SYS_MODULO (CODIGO);
