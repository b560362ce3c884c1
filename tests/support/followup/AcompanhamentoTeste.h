#pragma once
// What the follow-up tests share, on top of the desk tests' people, customers and the
// logged-in technician Ana: the house (1) flagged as a company, customers 500 to 503 marked as
// customers (500 sold by seller 600 VENDAS LTDA, 501 negativated, 502 inactive), the tags 3
// "NOTA FISCAL" and 7 "IMPRESSORA", and follow-ups written straight to the table.
//
// Users: 3 ADMIN (administrator), 4 EVA (grade 1 of support department 5), 6 ANA (grade 3 of
// department 6), 7 BRUNO (administrator grade of department 6), 8 CARLA (grade 2 of 6),
// 9 DIEGO (no employee), 10 FABIO (grade 1 of department 5).

#include "../desk/MesaSuporteTeste.h"

#include "support/followup/TCad_Acompanhamento.h"

class TAcompanhamentoTeste : public TMesaSuporteTeste {
protected:
    static constexpr int kFabio = 10;
    static constexpr int kVendedor = 600;
    static constexpr int kNegativado = 501;
    static constexpr int kInativo = 502;

    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        for (const char *sql : kDados)
            Executar(QString::fromUtf8(sql));
    }

    // A follow-up written to the table; pDias is the next contact from today, null without one.
    int Acompanhamento(int pStatus, std::optional<int> pDias, int pUsuario = kUsuario, int pCliente = 500,
        const QString &pAssunto = QStringLiteral("IMPLANTACAO"), int pFrequencia = 1)
    {
        const int id
            = Valor(QStringLiteral("select gen_id(GEN_ACOMPANHAMENTO, 1) from RDB$DATABASE")).AsInteger();
        Executar(
            QStringLiteral("insert into ACOMPANHAMENTO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, ASSUNTO, "
                           "FREQUENCIA, STATUS, FLAG_IMPACTO, PROXIMA_DATA, DATA_INI, DATA_FIM, TAG) values "
                           "(%1, 1, %2, %3, '%4', %5, %6, 0, %7, current_date - 10, current_date + 60, "
                           "'3|7|')")
                .arg(id)
                .arg(pCliente)
                .arg(pUsuario)
                .arg(pAssunto)
                .arg(pFrequencia)
                .arg(pStatus)
                .arg(pDias ? QStringLiteral("current_date + %1").arg(*pDias) : QStringLiteral("null")));
        return id;
    }

    // A contact of follow-up pAcompanhamento, open, linked to ticket pSuporte (0: none); a later
    // contact starts later.
    int Contato(int pAcompanhamento, int pSuporte = 0)
    {
        const int id = Valor(QStringLiteral("select gen_id(GEN_ACOMPANHAMENTO_ITEM, 1) from RDB$DATABASE"))
                           .AsInteger();
        Executar(QStringLiteral(
            "insert into ACOMPANHAMENTO_ITEM (ID, FK_ACOMPANHAMENTO, FK_USUARIO, "
            "DATA_HORA_INICIO, FK_SUPORTE) values (%1, %2, 3, dateadd(%1 minute to timestamp '2026-03-02 "
            "08:00:00'), %3)")
                     .arg(id)
                     .arg(pAcompanhamento)
                     .arg(pSuporte == 0 ? QStringLiteral("null") : QString::number(pSuporte)));
        return id;
    }

    void Responsavel(int pAcompanhamento, int pUsuario)
    {
        Executar(
            QStringLiteral("insert into ACOMPANHAMENTO_USUARIO (ID, FK_ACOMPANHAMENTO, FK_USUARIO) values "
                           "(gen_id(GEN_ACOMPANHAMENTO_USUARIO, 1), %1, %2)")
                .arg(pAcompanhamento)
                .arg(pUsuario));
    }

    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }

private:
    static constexpr const char *kDados[] = {
        "update CADASTRO set CHK_EMPRESA = 'S' where ID = 1",
        "update CADASTRO set CHK_CLIENTE = 'S' where ID between 500 and 503",
        "update CADASTRO set STATUS = 2 where ID = 502",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_VENDEDOR, STATUS) values (600, 'VENDAS LTDA', "
        "'VENDAS', 'S', 1)",
        "update CADASTRO set FK_VENDEDOR = 600 where ID = 500",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (1, 501, "
        "'2026-01-05 10:00:00', 0)",
        "insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'NOTA FISCAL', 0)",
        "insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (7, 'IMPRESSORA', 0)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (10, 'FABIO', 1, 0, 105)",
        "set generator GEN_ACOMPANHAMENTO to 20",
    };
};
