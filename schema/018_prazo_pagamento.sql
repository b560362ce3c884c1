-- What the lookups of payment terms and payment types show and filter on: the kind of a term
-- (TIPO: 0 counted from the issue date, 1 fixed days) and whether a payment type is still in
-- use (STATUS: 0 active).

ALTER TABLE FATURA_PRAZO ADD TIPO INTEGER DEFAULT 0;
ALTER TABLE TIPO_PAGAMENTO ADD STATUS INTEGER DEFAULT 0;
