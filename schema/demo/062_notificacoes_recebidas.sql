-- Notices the demonstration administrator received earlier on this machine, one of each kind:
-- a text, an image and a link, as the notice board sends them, so that "Notificações Recebidas"
-- has a history to search. They hang on the administrator's alert registration.

INSERT INTO ALERTA_LOG (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, DATA_HORA, FK_EMPRESA)
    SELECT NEXT VALUE FOR GEN_ALERTA_LOG, R.ID, 29, 'Manutenção programada', 'O servidor será reiniciado às 22h.',
        '{"tipo":0,"assunto":"Manutenção programada","mensagem":"O servidor será reiniciado às 22h."}',
        DATEADD(-180 MINUTE TO CURRENT_TIMESTAMP), R.FK_EMPRESA
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';
INSERT INTO ALERTA_LOG (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, DATA_HORA, FK_EMPRESA)
    SELECT NEXT VALUE FOR GEN_ALERTA_LOG, R.ID, 29, 'Novo logotipo', 'Veja o novo logotipo da empresa.',
        '{"tipo":1,"assunto":"Novo logotipo","mensagem":"Veja o novo logotipo da empresa.","dados":"data:image\/png;base64,iVBORw0KGgoAAAANSUhEUgAAABgAAAAQCAIAAACDRijCAAAAGklEQVR42mOQyz9BFcQwatCoQaMGjRpEGQIAJeL\/kF9oKyoAAAAASUVORK5CYII="}',
        DATEADD(-120 MINUTE TO CURRENT_TIMESTAMP), R.FK_EMPRESA
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';
INSERT INTO ALERTA_LOG (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, DATA_HORA, FK_EMPRESA)
    SELECT NEXT VALUE FOR GEN_ALERTA_LOG, R.ID, 29, 'Manual atualizado', 'O manual do sistema foi atualizado.',
        '{"tipo":2,"assunto":"Manual atualizado","mensagem":"O manual do sistema foi atualizado.","dados":"https:\/\/www.debian.org\/"}',
        DATEADD(-60 MINUTE TO CURRENT_TIMESTAMP), R.FK_EMPRESA
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';

-- The demonstration's staff user "SUPORTE" may send notices and read the ones received.
INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfCns_NotificacaoRecebida', 'NOTIFICAÇÕES RECEBIDAS', 1, 1, 7, '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO WHERE MODULO = 'TfCns_NotificacaoRecebida');
INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfOtr_PainelAviso', 'PAINEL DE AVISOS', 1, 5, 0, '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO WHERE MODULO = 'TfOtr_PainelAviso');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 0
    FROM SYS_USUARIO U, SYS_MODULO M WHERE U.NOME = 'SUPORTE'
        AND M.MODULO IN ('TfCns_NotificacaoRecebida', 'TfOtr_PainelAviso');
