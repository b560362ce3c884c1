-- The receipt printer of each terminal: its model (ordinal of the printer-model list), whether
-- accents print in code page 1252 ('S') or are left out ('N'), the print queue and the company
-- whose logo heads the test page.

ALTER TABLE TERMINAL ADD NAO_FISCAL_TIPO_IMP_RDPRINT INTEGER;
ALTER TABLE TERMINAL ADD NAO_FISCAL_ACENTUACAO D_SIM_NAO;
ALTER TABLE TERMINAL ADD IMPRESSORA_ECF_NAO_FISCAL VARCHAR(250);
ALTER TABLE TERMINAL ADD FK_EMPRESA INTEGER;
ALTER TABLE TERMINAL ADD CONSTRAINT FK_TERMINAL_EMPRESA FOREIGN KEY (FK_EMPRESA) REFERENCES CADASTRO (ID);
