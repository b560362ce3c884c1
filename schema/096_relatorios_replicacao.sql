-- What the replication reports read and no earlier script made: the base id of a central
-- replicator and the replication history the replication service writes (ULTIMO_STATUS
-- 0 "Em Erro!", 1 "Replicando", 2 "Destruindo", 3 "Auto-Correção", 4 "Desconectada",
-- 5 "Desativada", 6 "Conectado", 7 "Sem Status", 8 "B.D. Incompatível", 9 "Zerada",
-- 10 "Neg./Inativ.").

EXECUTE PROCEDURE SYS_GARANTIR_TABELA('REPLICADOR_CENTRAL', 'ID_BASE INTEGER');
EXECUTE PROCEDURE SYS_GARANTIR_TABELA('REPLICACAO_HISTORICO',
    'FK_REPLICADOR_SATELITE INTEGER;ULTIMO_STATUS INTEGER;DATA_HORA TIMESTAMP');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_REPL_HISTORICO_SATELITE',
    'REPLICACAO_HISTORICO (FK_REPLICADOR_SATELITE)');
EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_REPL_HISTORICO_STATUS', 'REPLICACAO_HISTORICO (ULTIMO_STATUS, DATA_HORA)');
