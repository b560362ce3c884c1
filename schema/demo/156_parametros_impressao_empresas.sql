-- Every own company has its printing parameters, as a company's own database has them from the
-- start: the second company of 007 had none, so each login read its printing choices from a row
-- that was not there.

INSERT INTO PARAMETROS_IMPRESSO (FK_EMPRESA, NFSE_REGIME_ESPECIAL, NFSE_INCENTIVADOR_CULTURAL, MODELO_LAYOUT_PDV,
        FORCAR_TEMA_PARAMETROS)
    SELECT C.ID, 0, 'N', 0, 'N' FROM CADASTRO C
    WHERE C.CHK_EMPRESA = 'S' AND NOT EXISTS (SELECT 1 FROM PARAMETROS_IMPRESSO P WHERE P.FK_EMPRESA = C.ID);
