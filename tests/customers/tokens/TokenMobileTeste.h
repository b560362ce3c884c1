#pragma once
// The ground of the mobile-token and Pix tests, on the token ground: the customers are legal
// persons; NORTE (50) meets every mobile prerequisite (systems status 1, replication, system
// "6501", the active tablet users "B.TABLET" and "A.TABLET" behind an inactive one and a Pix
// user, a satellite of central base 5) and has its main address; FILIAL (51) has system
// "1000" only, no replication and no tablet user, and its newest negativation row
// negativates it. The internet flag is up and the Pix client points nowhere until a test
// starts its server.

#include "TokenKioskTeste.h"

#include "core/TInstallSettings.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "support/TEnderecoSemResposta.h"

namespace TestCadastro {

class TBaseTokenMobile : public TBaseToken {
protected:
    static void SetUpTestSuite()
    {
        TBaseToken::SetUpTestSuite();
        static const bool iniciado = (T_SysControlledInicializationInternetStatus::INICIALIZAR(), true);
        Q_UNUSED(iniciado);
    }
    void SetUp() override
    {
        TBaseToken::SetUp();
        Executar({ "update CADASTRO set FISICA_JURIDICA = 'J' where ID in (50, 51, 52, 60)",
            "update CADASTRO set CHK_REPLICACAO = 'S' where ID = 50",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, CEP) "
            "values (1, 50, 0, 'RUA', 'DO NORTE', '77', '69000100')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, CEP) "
            "values (2, 50, 1, 'RUA', 'DA COBRANCA', '5', '69000999')",
            "insert into SISTEMA (ID, DESCRICAO) values (1000, 'ERP')",
            "insert into SISTEMA (ID, DESCRICAO) values (6501, 'MOBILE')",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (1, 50, 1000)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (2, 50, 6501)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (3, 51, 1000)",
            "insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
            "(1, 0, 0, 50, 'B.TABLET', 'b-senha')",
            "insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
            "(2, 0, 0, 50, 'A.TABLET', 'sénha1')",
            "insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
            "(3, 0, 1, 50, '0.INATIVO', 'x')",
            "insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
            "(4, 6, 0, 50, '0.PIX', 'y')",
            "set generator GEN_SYS_USER_SERVICE to 10",
            "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
            "(1, 51, 1, '2024-01-01 10:00')",
            "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
            "(2, 51, 0, '2024-02-01 10:00')",
            "set generator GEN_CADASTRO_NEGATIVACAO to 10" });
        TInstallSettings::Set(QStringLiteral("PIX_URL"),
            QStringLiteral("http://127.0.0.1:%1/api").arg(TestSupport::PortaRecusada()));
        SetGInternetStatus(true);
    }
    void TearDown() override
    {
        TInstallSettings::Clear();
        TBaseToken::TearDown();
    }
};

} // namespace TestCadastro
