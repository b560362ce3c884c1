-- The company's WhatsApp configuration (013) gets no credentials here, so that sending hands off
-- to the browser. A notification draft not yet sent; the support user may open its screen.

INSERT INTO MOBILE_NOTIFICACAO (ID, TITULO, TEXTO, TOPICO, FK_SYS_USUARIO)
    SELECT NEXT VALUE FOR GEN_MOBILE_NOTIFICACAO, 'Manutenção programada',
        'O suporte estará em manutenção no sábado das 8h às 12h.', 'clientes', U.ID
    FROM SYS_USUARIO U WHERE U.NOME = 'ADMIN';

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'TfCad_NotificacaoMobile', 'NOTIFICAÇÕES MOBILE', 1, 0, 0, '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO WHERE MODULO = 'TfCad_NotificacaoMobile');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M WHERE U.NOME = 'SUPORTE' AND M.MODULO = 'TfCad_NotificacaoMobile';
