#pragma once
// The ground of the time-clock report tests: the party ground with two employees of the own
// company, Ana (schedule 10, with an hour bank) and Bruno (schedule 11, TIPO_BANCO_EXTRA 3, no
// hour bank), an open tally of March 2024 (1) and a closed one of February (2), Ana's days in
// March with punches, treatments and notes, and the PDF text of a report.

#include "../../support/TTextoPdf.h"
#include "../PontoTeste.h"

#include "core/TTipoComumEnums.h"

#include <functional>

#include <QTemporaryDir>

namespace TestPonto {

inline constexpr int kAna = 300;
inline constexpr int kBruno = 301;

class TBaseRelatorioPonto : public TBasePonto {
protected:
    void SetUp() override
    {
        TBasePonto::SetUp();
        Executar({
            "update CADASTRO set CNPJ_CPF = '11.222.333/0001-81', CHK_EMPRESA = 'S' where ID = 1",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_SINCRONIZAR_REP, STATUS, "
            "FK_EMPRESA, CNPJ_CPF) "
            "values (300, 'ANA PONTO', 'S', 'S', 1, 1, '123.456.789-09')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_SINCRONIZAR_REP, STATUS, "
            "FK_EMPRESA) "
            "values (301, 'BRUNO SEM BANCO', 'S', 'S', 1, 1)",
            "insert into REPN_HORARIO (ID, DESCRICAO, TIPO_HORARIO, TIPO_BANCO_EXTRA) values (10, "
            "'COMERCIAL', 0, 0)",
            "insert into REPN_HORARIO (ID, DESCRICAO, TIPO_HORARIO, TIPO_BANCO_EXTRA) values (11, 'SEM "
            "BANCO', 0, 3)",
            "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_REPN_HORARIO) values (400, 300, 10)",
            "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_REPN_HORARIO) values (401, 301, 11)",
            "insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI, DATA_FIM, STATUS) values (1, 1, "
            "'2024-03-01', "
            "'2024-03-31', 0)",
            "insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI, DATA_FIM, STATUS) values (2, 1, "
            "'2024-02-01', "
            "'2024-02-29', 1)",
            // A period total of 1 day 2 h 5 min and a bank total of -1:30.
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO, FK_HORARIO, "
            "TOTAL_H_TRABALHADAS, TOTAL_H_BANCO_HORAS) values (10, 1, 300, 10, '1899-12-31 02:05', -5400000)",
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO, FK_HORARIO, "
            "TOTAL_H_BANCO_HORAS) values (11, 1, 301, 11, 0)",
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO, FK_HORARIO) values "
            "(12, 2, "
            "300, 10)",
            // Punches: day 4 a full day; day 5 with a fifth punch in slot 8; day 6 an absence
            // (TIPO 2) and an included punch (STATUS 1) with its reason.
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (1, "
            "300, "
            "'2024-03-04', '2024-03-04', '08:02', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (2, "
            "300, "
            "'2024-03-04', '2024-03-04', '12:00', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (3, "
            "300, "
            "'2024-03-04', '2024-03-04', '13:05', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (4, "
            "300, "
            "'2024-03-04', '2024-03-04', '18:01', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (5, "
            "300, "
            "'2024-03-05', '2024-03-05', '08:00', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (6, "
            "300, "
            "'2024-03-05', '2024-03-05', '19:47', 0, 0)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO, JUSTIFICATIVA, "
            "FK_REPN_JUSTIFICATIVA) values (7, 300, '2024-03-06', '2024-03-06', '08:00', 1, 2, 'ATESTADO', "
            "21)",
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO, JUSTIFICATIVA) "
            "values "
            "(8, 300, '2024-03-06', '2024-03-06', '13:33', 1, 0, 'ESQUECEU A BATIDA')",
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, "
            "HORA_BANCO_HORAS, HORA_ABONO, HOR_DIA_SEMANA, HOR_ENTRADA_1, HOR_SAIDA_1, FK_REPN_BATIDA_1, "
            "FK_REPN_BATIDA_2, FK_REPN_BATIDA_3, FK_REPN_BATIDA_4) values (100, 10, '2024-03-04', "
            "'1899-12-30 09:00', 0, '1899-12-30 01:00', 2, '1899-12-30 08:00', '1899-12-30 12:00', 1, 2, 3, "
            "4)",
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_BANCO_HORAS, "
            "HORA_ABONO, "
            "FK_REPN_BATIDA_1, FK_REPN_BATIDA_8) values (101, 10, '2024-03-05', -5400000, '1899-12-30 "
            "02:00', 5, 6)",
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_BANCO_HORAS, "
            "FK_REPN_BATIDA_1, FK_REPN_BATIDA_2) values (102, 10, '2024-03-06', 0, 7, 8)",
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_BANCO_HORAS) "
            "values (103, "
            "11, '2024-03-04', 3600000)",
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_BANCO_HORAS) "
            "values (104, "
            "12, '2024-02-10', 7200000)",
            // Notes: six vacations (one ending on the tally's first day), a certificate a
            // punch points to and one no punch points to.
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(10, 300, 1, "
            "'2024-02-25 00:00', '2024-03-01 00:00')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(11, 300, 1, "
            "'2024-03-10 00:00', '2024-03-10 23:59')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(12, 300, 1, "
            "'2024-03-11 00:00', '2024-03-11 23:59')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(13, 300, 1, "
            "'2024-03-12 00:00', '2024-03-12 23:59')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(14, 300, 0, "
            "'2024-03-13 00:00', '2024-03-14 23:59')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(15, 300, 1, "
            "'2024-03-20 00:00', '2024-03-22 23:59')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(21, 300, 2, "
            "'2024-03-06 08:00', '2024-03-06 12:00')",
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(22, 300, 2, "
            "'2024-03-07 08:00', '2024-03-07 12:00')",
            // Outside the tally.
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(23, 300, 1, "
            "'2024-04-02 00:00', '2024-04-05 00:00')",
            "insert into REPN_BANCO_HORAS_AJUSTE (ID, FK_CADASTRO, FK_EMPRESA, DATA, HORA, OBSERVACAO, "
            "FK_REPN_APU_FUN_DIA) values (1, 300, 1, '2024-03-08 10:00', 0, 'AJUSTE ZERO', null)",
            "insert into REPN_BANCO_HORAS_AJUSTE (ID, FK_CADASTRO, FK_EMPRESA, DATA, HORA, OBSERVACAO, "
            "FK_REPN_APU_FUN_DIA) values (2, 300, 1, '2024-03-09 10:00', -1800000, 'ACERTO DO DIA', 101)",
        });
    }

    // The text of the PDF a module's GerarArquivo writes into a scratch folder.
    static QString Pdf(const std::function<QString(const QString &)> &pGerarArquivo)
    {
        QTemporaryDir pasta;
        return TestSupport::TextoDoPdf(pGerarArquivo(pasta.path()));
    }
};

} // namespace TestPonto
