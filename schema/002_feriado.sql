-- Holidays: the import of the background services writes them, the business-day helpers read them.
-- TIPO 1 is a national holiday (FK_EMPRESA Null, every company); 2 to 5 are the other kinds the
-- import writes for one company. Kinds 2 and 6 do not stop a business day.

CREATE GENERATOR GEN_FERIADO;

CREATE TABLE FERIADO (
    ID INTEGER NOT NULL,
    DESCRICAO VARCHAR(100),
    DIA INTEGER NOT NULL,
    MES INTEGER NOT NULL,
    ANO INTEGER NOT NULL,
    TIPO INTEGER NOT NULL,
    FK_EMPRESA INTEGER,
    DATA_HORA_IMPORTADO TIMESTAMP,
    CONSTRAINT PK_FERIADO PRIMARY KEY (ID)
);

-- Every business-day question looks a date up.
CREATE INDEX IX_FERIADO_DATA ON FERIADO (ANO, MES, DIA);
