#pragma once
// The ground of the support customer screen's tests: the customer ground with a few customers
// support looks at.
//
//   40 PADARIA ALFA   group 10 (Preferencial), replication on, a satellite of its own in central
//                     5 (server 1) of its group beside 41's: "Multiloja"; two systems
//   41 PADARIA BETA   group 10, replication on, its satellite in central 5: "Multiloja"
//   42 MERCADO GAMA   group 11 (Normal), replication on, the only satellite of central 6:
//                     "Apenas Backup"
//   43 LOJA DELTA     no group, replication off: "Não Possui"; negativated
//   44 LOJA EPSILON   group 10, replication on, no satellite of its own: "Não Configurada"
//   45 SEM ENDERECO   a collection address only: never listed
//   46 ZETA INATIVA   inactive systems status
//   47 FORNECEDOR XI  no customer

#include "customers/ClienteTeste.h"

#include "data/dataset/TDataSet.h"

namespace TestClienteSuporte {

class TBaseClienteSuporte : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, TIPO_ATENDIMENTO) values (10, 'GRUPO PAO', "
            "1, 1)",
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS, TIPO_ATENDIMENTO) values (11, 'GRUPO GAMA', "
            "1, 0)",
            "insert into VERSAO (ID, DESCRICAO) values (3, 'VERSAO 3')",
            "insert into SISTEMA (ID, DESCRICAO) values (1, 'NORVIA ERP')",
            "insert into SISTEMA (ID, DESCRICAO) values (2, 'NORVIA PDV')",
        });
        const char *clientes[][6] = {
            { "40", "PADARIA ALFA", "11.222.333/0001-81", "10", "S", "1" },
            { "41", "PADARIA BETA", "22.333.444/0001-09", "10", "S", "1" },
            { "42", "MERCADO GAMA", "33.444.555/0001-30", "11", "S", "1" },
            { "43", "LOJA DELTA", "111.444.777-35", "null", "N", "1" },
            { "44", "LOJA EPSILON", "44.555.666/0001-72", "10", "S", "1" },
            { "45", "SEM ENDERECO", "55.666.777/0001-05", "null", "N", "1" },
            { "46", "ZETA INATIVA", "66.777.888/0001-41", "null", "N", "2" },
        };
        for (const auto &c : clientes)
            FObservador->Executar(
                QStringLiteral(
                    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, FK_CADASTRO_GRUPO, "
                    "CHK_REPLICACAO, "
                    "STATUS_SISTEMAS, CHK_CLIENTE, CHK_SISTEMAS, STATUS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, "
                    "FK_VERSAO, TIPO_SISTEMA, REGIME_APURACAO_ICMS) values (%1, '%2', '%2', '%3', %4, '%5', "
                    "%6, 'S', 'S', 1, 'J', 9, 3, "
                    "0, 0)")
                    .arg(QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2]),
                        QString::fromLatin1(c[3]), QString::fromLatin1(c[4]), QString::fromLatin1(c[5])));
        Executar({
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, CHK_FORNECEDOR, STATUS, STATUS_SISTEMAS) "
            "values (47, 'FORNECEDOR XI', 'N', 'S', 1, 1)",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE, "
            "CONTATO) "
            "select 100 + ID, ID, 0, 'RUA ' || ID, 'LAGES', 'SC', '(49) 3222-11' || ID, 'CONTATO ' || ID "
            "from CADASTRO where ID between 40 and 47 and ID <> 45",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (145, 45, 1, 'RUA COBRANCA', 'LAGES', 'SC')",
            "set generator GEN_CADASTRO_ENDERECO to 200",
            "insert into REPLICADOR_SERVIDOR (ID, DESCRICAO, TIPO_REPLICACAO) values (1, 'SERVIDOR SUL', 4)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_GRUPO, FK_REPLICADOR_SERVIDOR) "
            "values (5, 'CENTRAL PAO', '10.0.0.5', 'pao', 10, 1)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (6, 'CENTRAL GAMA', 11)",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS, ID_BASE, "
            "ATIVO) "
            "values (1, 40, 5, '10.0.5.40', 'alfa', 40, 'S')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (2, 41, 5)",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (3, 42, 6)",
            "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) "
            "values (1, 43, '2024-01-10 10:00', 0)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (1, 40, 1, 0)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2, 40, 2, 0)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (3, 42, 2, 0)",
        });
    }

    static QList<int> Ids(TDataSet &pDtSet)
    {
        QList<int> ids;
        for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next())
            ids << pDtSet.FieldByName(QStringLiteral("ID")).AsInteger();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

} // namespace TestClienteSuporte
