-- The demonstration administrator: user "ADMIN", password "CALDRIX" (salted scheme).

INSERT INTO SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_EMPRESA, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA)
    VALUES (NEXT VALUE FOR GEN_SYS_USUARIO, 'ADMIN', 1, 0, 1, 1, 'c4ld71x0a',
        '5db310f68c6d1e7181cfadc0f84480b77f4098db');
