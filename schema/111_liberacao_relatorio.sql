-- The release of dynamic reports: the tester who released a report is kept with it.

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('SYS_RELATORIO', 'FK_USUARIO_LIBERACAO INTEGER');
