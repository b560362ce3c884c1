-- The appointment book searches its period by day (CAST(START_AGE AS DATE) between two dates);
-- an index on that expression serves it, which the index on START_AGE itself cannot.

EXECUTE PROCEDURE SYS_GARANTIR_INDICE('IX_AGENDA_START_DATA', 'AGENDA COMPUTED BY (CAST(START_AGE AS DATE))');
