-- The demo computer's terminal prints receipts on a thermal ESC/POS printer (model 8, "Pos
-- Epson") through the CUPS queue RECIBOS, with accents in code page 1252.
INSERT INTO TERMINAL (ID, COD_TERMINAL, NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, IMPRESSORA_ECF_NAO_FISCAL,
        FK_EMPRESA)
    VALUES (1, '1', 8, 'S', 'RECIBOS', 1);
SET GENERATOR GEN_TERMINAL TO 1;
