-- The screen layouts that users rearranged at run time, one row per screen identifier, shared
-- by every user and terminal of the database. SCHEMAS holds the JSON array of the controls.

CREATE GENERATOR GEN_SYS_MANIPULA_CAMPOS;

CREATE TABLE SYS_MANIPULA_CAMPOS (
    ID INTEGER NOT NULL,
    IDENTIFICADOR_FORM VARCHAR(50) NOT NULL,
    SCHEMAS BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_SYS_MANIPULA_CAMPOS PRIMARY KEY (ID),
    CONSTRAINT UQ_SYS_MANIPULA_CAMPOS_FORM UNIQUE (IDENTIFICADOR_FORM)
);
