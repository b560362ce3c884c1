-- The companies' digital certificates, used to sign and send tax guides.
--
-- TIPO: 0 installed in a Windows certificate store (named by NFE_CERTIFICADO_NRO_SERIE; not
-- usable by this program), 1 PFX file (PATH, its bytes kept in CERTIFICADO_BLOB once read).
-- PASSWORD holds the PFX password in the reversible byte scrambling every client writes.
-- DATA_VENCIMENTO stays NULL until the program reads the certificate's expiry into it.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('CADASTRO_CERT_DIGITAL',
    'FK_EMPRESA INTEGER;TIPO INTEGER DEFAULT 1;NFE_CERTIFICADO_NRO_SERIE VARCHAR(100);PATH VARCHAR(500);CERTIFICADO_BLOB BLOB SUB_TYPE BINARY;PASSWORD VARCHAR(100);DATA_VENCIMENTO DATE');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_CERT_DIGITAL_EMPRESA', 'CADASTRO_CERT_DIGITAL (FK_EMPRESA)');
