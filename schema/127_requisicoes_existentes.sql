-- Once the request columns are committed: the requests stored before them read as generic,
-- without web or documentation change.
UPDATE REQUISICAO SET TIPO = 0 WHERE TIPO IS NULL;
UPDATE REQUISICAO SET WEB_ALTERACAO = 'N' WHERE WEB_ALTERACAO IS NULL;
UPDATE REQUISICAO SET DOCUMENTACAO = 'N' WHERE DOCUMENTACAO IS NULL;
