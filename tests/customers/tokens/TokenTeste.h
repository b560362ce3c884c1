#pragma once
// The ground of the access-token tests: on the customer ground (Ana, 8, answering questions
// from a queue), two systems customers with their systems, a central base with a satellite of
// the first, a customer outside the systems business, two remote-access tokens, and a random
// source that draws the codes a test scripts.

#include "../ClienteTeste.h"

#include "customers/tokens/TOtr_GeraToken.h"

#include <QQueue>

namespace TestToken {

inline const QString kSimbolos = QStringLiteral("0123456789bcdefghijklmnopqrstuvwxy");

class TBaseToken : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (5, 'GRUPO SUL', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, FK_CADASTRO_GRUPO) values (20, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', "
            "'33.000.167/0001-01', 'S', 'S', 1, 1, 5)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS) values (21, 'PADARIA PAO DOURADO LTDA', 'PAO DOURADO', '60.746.948/0001-12', "
            "'S', "
            "'S', 1, 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS) values (22, 'LOJA SEM SISTEMAS', 'SEM SISTEMAS', '11.222.333/0001-81', 'S', "
            "'N', 1, "
            "1)",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, CEP) "
            "values "
            "(1, 20, 0, 'AV', 'PAULISTA', '1000', '01310100')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, CEP) "
            "values "
            "(2, 20, 1, 'RUA', 'DA COBRANCA', '7', '01000000')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, CEP) "
            "values "
            "(3, 22, 0, 'RUA', 'SEM NOME', '10', '88000000')",
            "set generator GEN_CADASTRO_ENDERECO to 10",
            "insert into SISTEMA (ID, DESCRICAO) values (1, 'NORVIA ERP')",
            "insert into SISTEMA (ID, DESCRICAO) values (2, 'NORVIA PDV')",
            "insert into SISTEMA (ID, DESCRICAO) values (3, 'NORVIA LOJA VIRTUAL')",
            "set generator GEN_SISTEMA to 10",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (1, 20, 1)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (2, 20, 2)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (3, 21, 2)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (4, 21, 3)",
            "set generator GEN_CADASTRO_SISTEMA to 10",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO) values (5, 'CENTRAL SP')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, DESCRICAO) values (7, "
            "20, "
            "5, 'LOJA BOA VISTA')",
            "insert into CADASTRO_TOKEN_ACRMT (ID, FK_CADASTRO, DESCRICAO, TOKEN, FK_BASE_CENTRAL, "
            "FK_USUARIO) "
            "values (1, 20, 'MATRIZ', 'bc12d', 5, 7)",
            "insert into CADASTRO_TOKEN_ACRMT (ID, FK_CADASTRO, DESCRICAO, TOKEN, FK_USUARIO) values (2, 21, "
            "'FILIAL', 'x9y8w', 7)",
            "set generator GEN_CADASTRO_TOKEN_ACRMT to 10",
            "insert into CADASTRO_TOKEN_ACRMT_IT (ID, FK_TOKEN, FK_SISTEMA, TIPO) values (1, 1, 1, 0)",
            "insert into CADASTRO_TOKEN_ACRMT_IT (ID, FK_TOKEN, FK_SISTEMA, TIPO) values (2, 1, 2, 1)",
            "insert into CADASTRO_TOKEN_ACRMT_IT (ID, FK_TOKEN, FK_SISTEMA, TIPO) values (3, 2, 2, 1)",
            "set generator GEN_CADASTRO_TOKEN_ACRMT_IT to 10",
        });
    }

    void TearDown() override
    {
        TOtr_GeraToken::InstalarFonte({});
        TBaseCliente::TearDown();
    }

    // The draws spell pCodigos one after the other; a draw beyond them fails the test.
    void Sortear(const QStringList &pCodigos)
    {
        FSorteios.clear();
        for (const QString &codigo : pCodigos)
            for (QChar simbolo : codigo)
                FSorteios.enqueue(quint32(kSimbolos.indexOf(simbolo)));
        TOtr_GeraToken::InstalarFonte([this](quint32) -> quint32 {
            if (FSorteios.isEmpty()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0;
            }
            return FSorteios.dequeue();
        });
    }

    int SorteiosRestantes() const { return int(FSorteios.size()); }

    static QList<int> Ids(TDataSet &pDtSet, const char *pCampo = "ID")
    {
        QList<int> ids;
        for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next())
            ids << pDtSet.FieldByName(QString::fromLatin1(pCampo)).AsInteger();
        return ids;
    }

    // "system:type" of each item row, in row order.
    static QStringList Itens(TDataSet &pItens)
    {
        QStringList itens;
        for (pItens.First(); !pItens.Eof(); pItens.Next())
            itens << pItens.FieldByName(QStringLiteral("FK_SISTEMA")).AsString() + u':'
                    + pItens.FieldByName(QStringLiteral("TIPO")).AsString();
        return itens;
    }

    QString ItensGravados(int pToken)
    {
        return Valor(
            QStringLiteral("select list(FK_SISTEMA || ':' || TIPO, ' ') from (select FK_SISTEMA, TIPO "
                           "from CADASTRO_TOKEN_ACRMT_IT where FK_TOKEN = %1 order by FK_SISTEMA)")
                .arg(pToken))
            .AsString();
    }

private:
    QQueue<quint32> FSorteios;
};

} // namespace TestToken
