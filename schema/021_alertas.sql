-- The alerts themselves: one ALERTA row per alert and receiving registration, the procedure
-- that posts an alert type's database event at commit, and the indexes of the reads that
-- deliver alerts, start a running copy and de-duplicate an alert raised again.

CREATE GENERATOR GEN_ALERTA;

-- EXIBIDO 'N' until the receiver showed it; MD5 is the de-duplication digest of the alert;
-- CHAVE_ALERTA the database event name of its type; FK_EMPRESA null without a company.
CREATE TABLE ALERTA (
    ID INTEGER NOT NULL,
    FK_ALRT_REGISTRO INTEGER NOT NULL,
    MENSAGEM VARCHAR(500),
    ASSUNTO VARCHAR(250),
    TIPO INTEGER,
    METADATA BLOB SUB_TYPE TEXT,
    DATA_HORA TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    EXIBIDO D_SIM_NAO DEFAULT 'N',
    CHAVE_ALERTA VARCHAR(63),
    FK_EMPRESA INTEGER,
    MD5 VARCHAR(32),
    CONSTRAINT PK_ALERTA PRIMARY KEY (ID)
);

-- The delivery thread reads a type's rows not yet shown to its registration; the start-up
-- reads a registration's pending and shown rows, newest first.
CREATE INDEX IDX_ALERTA_ENTREGA ON ALERTA (FK_ALRT_REGISTRO, TIPO, EXIBIDO);
CREATE INDEX IDX_ALERTA_INICIO ON ALERTA (FK_ALRT_REGISTRO, EXIBIDO, DATA_HORA);
CREATE INDEX IDX_ALERTA_MD5 ON ALERTA (MD5, FK_ALRT_REGISTRO);
-- The receivers of an alert: registrations joined with their topic of the type.
CREATE INDEX IDX_ALRT_REGISTRO_TOPICO_TIPO ON ALRT_REGISTRO_TOPICO (FK_ALRT_REGISTRO, TIPO);
CREATE INDEX IDX_ALRT_REGISTRO_MAQUINA ON ALRT_REGISTRO (MAQUINA, FK_SYS_USUARIO);

SET TERM ^ ;

-- Every connection subscribed to the name receives the event when the transaction commits.
CREATE OR ALTER PROCEDURE EXECUTE_EVENT (EVENTO VARCHAR(63))
AS
BEGIN
    POST_EVENT :EVENTO;
END^

SET TERM ; ^
