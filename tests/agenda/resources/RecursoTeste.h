#pragma once
// The ground of the resource tests: the appointment-book ground (employees ANA 20 and BRUNO
// 21, user 7 ADMIN) with four resources, 3 "SALA DE REUNIÕES", 4 "NOTEBOOK", 5 "SALA DE
// TREINAMENTO" and 6 "COPO D'ÁGUA", and one booking (1) of resource 3 from 10:00 to 11:00 on
// 10 March 2026 by ANA.

#include "../AgendaTeste.h"
#include "TelaRecurso.h"

#include "core/Rtl_DateTime.h"

#include <QDateTime>

namespace TestRecurso {

class TBaseRecurso : public TestAgenda::TBaseAgenda {
protected:
    static constexpr int kSala = 3;
    static constexpr int kNotebook = 4;
    static constexpr int kSalaTreinamento = 5;
    static constexpr int kCopo = 6;
    static constexpr int kReserva = 1;

    void SetUp() override
    {
        TBaseAgenda::SetUp();
        Executar({ "insert into RECURSO (ID, DESCRICAO) values (3, 'SALA DE REUNIÕES')",
            "insert into RECURSO (ID, DESCRICAO) values (4, 'NOTEBOOK')",
            "insert into RECURSO (ID, DESCRICAO) values (5, 'SALA DE TREINAMENTO')",
            "insert into RECURSO (ID, DESCRICAO) values (6, 'COPO D''ÁGUA')",
            "set generator GEN_RECURSO to 10",
            "insert into RECURSO_AGENDAMENTO (ID, FK_RECURSO, FK_RESPONSAVEL, CAPTION, START_AGE, FINISH, "
            "STATE, "
            "TIPO) values (1, 3, 20, 'Reunião de vendas', timestamp '2026-03-10 10:00', "
            "timestamp '2026-03-10 11:00', 0, 2)",
            "set generator GEN_RECURSO_AGENDAMENTO to 10" });
    }

    // 10 March 2026 at pHora ("10:15").
    static QDateTime Dia(const char *pHora)
    {
        return QDateTime(QDate(2026, 3, 10), QTime::fromString(QString::fromLatin1(pHora), u"hh:mm"));
    }
    static TDateTime Momento(const char *pHora) { return Rtl::FromQDateTime(Dia(pHora)); }
};

} // namespace TestRecurso
