-- The demonstration administrator's alert registration and three alerts waiting for the first
-- start: a ticket handed over, a new interaction on a technical call and a notice. The machine
-- is claimed by `caldrix-db demo` for the machine it runs on.

-- The demonstration is a single-company installation: the registration is scoped to its company.
INSERT INTO ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS, FK_EMPRESA)
    SELECT NEXT VALUE FOR GEN_ALRT_REGISTRO, 'DEMONSTRACAO', U.ID, 2001, 0, P.FK_EMPRESA
    FROM SYS_USUARIO U CROSS JOIN PARAMETROS P WHERE U.NOME = 'ADMIN' AND P.ID = 1;

INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, MENSAGEM, ASSUNTO, TIPO, METADATA, DATA_HORA, EXIBIDO, CHAVE_ALERTA)
    SELECT NEXT VALUE FOR GEN_ALERTA, R.ID, 'Você possui um novo suporte', 'Novo Suporte Disponível', 25,
        '{"tipo_suporte":0}', DATEADD(-30 MINUTE TO CURRENT_TIMESTAMP), 'N', 'NovoSuporte'
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';
INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, MENSAGEM, ASSUNTO, TIPO, METADATA, DATA_HORA, EXIBIDO, CHAVE_ALERTA)
    SELECT NEXT VALUE FOR GEN_ALERTA, R.ID, 'Uma nova interação foi executada em um chamado técnico!',
        'Nova Interação - Norvia', 21, '{"id":1}', DATEADD(-20 MINUTE TO CURRENT_TIMESTAMP), 'N', 'Interacao'
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';
INSERT INTO ALERTA (ID, FK_ALRT_REGISTRO, MENSAGEM, ASSUNTO, TIPO, METADATA, DATA_HORA, EXIBIDO, CHAVE_ALERTA)
    SELECT NEXT VALUE FOR GEN_ALERTA, R.ID, 'Bem-vindo ao Caldrix!', 'Aviso Generico', 29,
        '{"tipo":0,"assunto":"Aviso Generico","mensagem":"Bem-vindo ao Caldrix!"}',
        DATEADD(-10 MINUTE TO CURRENT_TIMESTAMP), 'N', 'AvisoGenerico'
    FROM ALRT_REGISTRO R WHERE R.MAQUINA = 'DEMONSTRACAO';
