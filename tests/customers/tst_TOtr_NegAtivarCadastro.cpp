#include "ClienteTeste.h"

#include "customers/TOtr_NegAtivarCadastro.h"
#include "data/TAbsTransaction.h"

using TestCadastro::TBaseCliente;

namespace {

const QString kNegativar = QStringLiteral("Deseja Realmente Negativar o Cliente ? ");
const QString kReativar = QStringLiteral("Deseja Realmente Reativar o Cliente ? ");

class NegAtivar : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (80, 'DEVEDOR', 'S', "
                   "1)" });
        FNegAtivar = std::make_unique<TOtr_NegAtivarCadastro>(nullptr);
        FNegAtivar->Fk_Cadastro = 80;
    }

    int Passos() { return Valor(QStringLiteral("select count(*) from CADASTRO_NEGATIVACAO")).AsInteger(); }

    std::unique_ptr<TOtr_NegAtivarCadastro> FNegAtivar;
};

TEST_F(NegAtivar, StepsAlternateAndAnswerTheFinancialState)
{
    EXPECT_FALSE(TOtr_NegAtivarCadastro::CadastroNegativado(80)) << "no history";
    FNegAtivar->Observacao = QStringLiteral("Três mensalidades em atraso");
    FNegAtivar->ObservacaoOperador = QStringLiteral("Avisado por telefone");
    Respostas << true;
    FNegAtivar->Executar();
    EXPECT_TRUE(TOtr_NegAtivarCadastro::CadastroNegativado(80));
    EXPECT_EQ(Valor(QStringLiteral("select OPERACAO from CADASTRO_NEGATIVACAO")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select FK_USUARIO from CADASTRO_NEGATIVACAO")).AsInteger(), 8);
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO from CADASTRO_NEGATIVACAO")).AsString(),
        QStringLiteral("Três mensalidades em atraso"));
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO_OPERADOR from CADASTRO_NEGATIVACAO")).AsString(),
        QStringLiteral("Avisado por telefone"));
    EXPECT_FALSE(Valor(QStringLiteral("select DATA_HORA from CADASTRO_NEGATIVACAO")).IsNull());

    Respostas << true;
    FNegAtivar->Executar();
    EXPECT_FALSE(TOtr_NegAtivarCadastro::CadastroNegativado(80)) << "reactivated";
    Respostas << true;
    FNegAtivar->Executar();
    EXPECT_TRUE(TOtr_NegAtivarCadastro::CadastroNegativado(80));
    EXPECT_EQ(Perguntas, QStringList({ kNegativar, kReativar, kNegativar }));
    EXPECT_EQ(Passos(), 3) << "the history only grows";
}

TEST_F(NegAtivar, NoRollsBackAndAbortsSilently)
{
    Respostas << false;
    EXPECT_THROW(FNegAtivar->Executar(), EAbort);
    EXPECT_EQ(Passos(), 0);
    EXPECT_FALSE(FNegAtivar->Transaction()->InTransaction());
    EXPECT_EQ(Perguntas, QStringList({ kNegativar }));

    FNegAtivar->Fk_Cadastro = 0;
    FNegAtivar->Executar();
    EXPECT_EQ(Perguntas.size(), 1) << "party 0: no question";
    EXPECT_EQ(Passos(), 0);
}

// Steps of the same time are told apart by their ID, the later one deciding.
TEST_F(NegAtivar, EqualTimesAreOrderedByID)
{
    Executar({ "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (1, 80, 1, "
               "'2026-05-01 10:00')",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (2, 80, 0, "
        "'2026-05-01 10:00')",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (3, 80, 1, "
        "'2026-04-01 10:00')",
        "set generator GEN_CADASTRO_NEGATIVACAO to 3" });
    EXPECT_TRUE(TOtr_NegAtivarCadastro::CadastroNegativado(80));
    Respostas << true;
    FNegAtivar->Executar();
    EXPECT_EQ(Perguntas, QStringList({ kReativar }));
    EXPECT_FALSE(TOtr_NegAtivarCadastro::CadastroNegativado(80));
    EXPECT_EQ(Valor(QStringLiteral("select OPERACAO from CADASTRO_NEGATIVACAO where ID = 4")).AsInteger(), 1);
}

// The later ID decides whichever of two steps of one time was written first: the order the
// database keeps them in is no order.
TEST_F(NegAtivar, TheLaterIdDecidesWhicheverStepWasWrittenFirst)
{
    const char *reativa = "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
                          "(%1, 80, 1, '2026-05-01 10:00')";
    const char *negativa = "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
                           "(%1, 80, 0, '2026-05-01 10:00')";
    for (const bool negativaPorUltimo : { true, false })
        for (const bool naOrdem : { true, false }) {
            SCOPED_TRACE(std::string(negativaPorUltimo ? "negativated last" : "reactivated last")
                + (naOrdem ? ", written in order" : ", written in reverse"));
            Executar({ "delete from CADASTRO_NEGATIVACAO" });
            const QString primeiro = QString::fromLatin1(negativaPorUltimo ? reativa : negativa).arg(1);
            const QString segundo = QString::fromLatin1(negativaPorUltimo ? negativa : reativa).arg(2);
            for (const QString &sql :
                naOrdem ? QStringList { primeiro, segundo } : QStringList { segundo, primeiro })
                Executar({ sql.toUtf8().constData() });
            EXPECT_EQ(TOtr_NegAtivarCadastro::CadastroNegativado(80), negativaPorUltimo);
        }
}

} // namespace
