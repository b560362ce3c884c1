// The time clock on a real database: the balance procedures (current and consolidated, over a
// range), the five-day tally with its punches text, the display texts of balances and worked
// hours, a user without an employee, and the "Minhas Batidas" and "Banco de Horas" cards.

#include "tst_DashboardTeste.h"

#include "dashboards/fmx/TFrm_DashPontoFMX.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QDate>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmpresa = 20;
constexpr int kFuncionario = 10;
constexpr int kOutroFuncionario = 11;
constexpr int kApuracaoAberta = 1; // REPN_APURACAO_FUNCIONARIO of the open tally
constexpr int kApuracaoFechada = 2;

struct TBatida {
    int Posicao;
    const char *Hora;
    int Status;
};

QString Data(int pDiasAtras)
{
    return QDate::currentDate().addDays(-pDiasAtras).toString(Qt::ISODate);
}

// Programmer (user 1) is employee 10 of company 20; tester (user 2) has no employee.
class PontoFuncionario : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (20, 'EMPRESA', 'S')"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (10, 'PROGRAMADOR', 20)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (11, 'OUTRO', 20)"_s,
                u"update SYS_USUARIO set FK_FUNCIONARIO = 10 where ID = 1"_s,
                u"insert into REPN_APURACAO (ID, FK_EMPRESA, STATUS) values (1, 20, 0)"_s,
                u"insert into REPN_APURACAO (ID, FK_EMPRESA, STATUS) values (2, 20, 1)"_s,
                u"insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO) values (1, 1, 10)"_s,
                u"insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO) values (2, 2, 10)"_s,
                u"insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO) values (3, 1, 11)"_s,
            })
            Executar(sql);
    }

    // A tally day pDiasAtras before today with its punches in their slots.
    int Dia(int pDiasAtras, const QList<TBatida> &pBatidas, const QString &pTrabalhadas = u"08:00"_s,
        qint64 pBanco = 0, int pApuracao = kApuracaoAberta)
    {
        const int dia = ++FUltimoDia;
        Executar(
            u"insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, "
            "HORA_BANCO_HORAS) values (%1, %2, '%3', '1899-12-30 %4', %5)"_s.arg(dia)
                .arg(pApuracao)
                .arg(Data(pDiasAtras), pTrabalhadas)
                .arg(pBanco));
        for (const TBatida &batida : pBatidas) {
            const int id = ++FUltimaBatida;
            Executar(u"insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, HORA, STATUS) values "
                     "(%1, 10, '%2', '%3', %4)"_s.arg(id)
                         .arg(Data(pDiasAtras), QString::fromLatin1(batida.Hora))
                         .arg(batida.Status));
            Executar(u"update REPN_APURACAO_FUNCIONARIO_DIA set FK_REPN_BATIDA_%1 = %2 where ID = %3"_s
                         .arg(batida.Posicao)
                         .arg(id)
                         .arg(dia));
        }
        return dia;
    }

    void Ajuste(int pEmpresa, const QString &pData, qint64 pHora, const QString &pDia = u"null"_s)
    {
        Executar(u"insert into REPN_BANCO_HORAS_AJUSTE (ID, FK_CADASTRO, FK_EMPRESA, DATA, HORA, "
                 "FK_REPN_APU_FUN_DIA) values (%1, 10, %2, '%3', %4, %5)"_s.arg(++FUltimoAjuste)
                     .arg(pEmpresa)
                     .arg(pData)
                     .arg(pHora)
                     .arg(pDia));
    }

    void Carregar(TOtr_AtualizacaoItem &pObjeto)
    {
        FTransacao->StartTransaction();
        pObjeto.CarregarNaTransacao(FTransacao.get());
        FTransacao->Rollback();
    }

    // The rows of the tally as "DIA|BATIDAS|HORA_TRABALHADAS", in their order.
    QStringList Apuracao(int pUsuario)
    {
        TOtr_AtualizacaoApuracaoFuncionario apuracao;
        apuracao.FUsuario = pUsuario;
        Carregar(apuracao);
        QStringList linhas;
        for (TAbsMemDataSet &dados = *apuracao.DataSet(); !dados.Eof(); dados.Next())
            linhas << apuracao.Campo(u"DIA"_s)->Text() + u'|' + apuracao.Campo(u"BATIDAS"_s)->DisplayText()
                    + u'|' + apuracao.Campo(u"HORA_TRABALHADAS"_s)->DisplayText();
        return linhas;
    }

    qint64 Saldo(const QString &pChamada) { return Valor(u"select SALDO from "_s + pChamada).AsInt64(); }

    int FUltimoDia = 0;
    int FUltimaBatida = 0;
    int FUltimoAjuste = 0;
};

QString DiaDoMes(int pDiasAtras)
{
    return QString::number(QDate::currentDate().addDays(-pDiasAtras).day());
}

TEST(TextosPonto, BalancesAndWorkedHours)
{
    const std::pair<qint64, const char *> saldos[] = {
        { 5400000, "1:30 h" },
        { -90000000, "-25:00 h" },
        { -5400000, "-1:30 h" },
        { 0, "0:00 h" },
        { 59999, "0:00 h" },
        { 360000000, "100:00 h" },
    };
    for (const auto &[saldo, texto] : saldos)
        EXPECT_EQ(TOtr_AtualizacaoSaldoBancoHoras::TextoSaldo(saldo), QString::fromLatin1(texto)) << saldo;
    const std::pair<TDateTime, const char *> horas[] = {
        { Rtl::EncodeTime(8, 5, 0, 0), "8:05:00" },
        { 1 + Rtl::EncodeTime(2, 3, 4, 0), "26:03:04" },
        { 0, "0:00:00" },
    };
    for (const auto &[duracao, texto] : horas)
        EXPECT_EQ(TOtr_AtualizacaoApuracaoFuncionario::TextoHoras(duracao), QString::fromLatin1(texto))
            << texto;
}

TEST_F(PontoFuncionario, TallyListsTheLastFiveDaysTodayFirstWithThePunchesThatCount)
{
    Dia(6, { { 1, "08:00", 0 } });
    Dia(5, { { 1, "08:00", 0 } });
    Dia(0, { { 1, "08:00", 0 }, { 2, "12:00", 0 }, { 3, "13:00", 0 }, { 4, "17:30", 0 } }, u"08:05"_s);
    Dia(1, { { 1, "08:00", 0 }, { 2, "12:00", 2 }, { 3, "13:00", 0 }, { 4, "17:30", 0 } });
    Dia(2, { { 2, "12:00", 0 }, { 3, "13:00", 0 }, { 4, "17:30", 0 } }, u"05:30"_s);
    Dia(3, { { 1, "08:05", 1 } }, u"00:00"_s);
    Dia(4, { { 1, "07:00", 0 }, { 12, "23:59", 0 } });
    // Another employee's day of today is not the user's.
    Executar(
        u"insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA) values (90, 3, '%1')"_s
            .arg(Data(0)));
    const QStringList esperado {
        DiaDoMes(0) + u"|8:00 - 12:00 - 13:00 - 17:30|8:05:00"_s,
        DiaDoMes(1) + u"|8:00 - 13:00 - 17:30|8:00:00"_s,
        DiaDoMes(2) + u"| - 12:00 - 13:00 - 17:30|5:30:00"_s,
        DiaDoMes(3) + u"|8:05|0:00:00"_s,
        DiaDoMes(4) + u"|7:00 - 23:59|8:00:00"_s,
    };
    EXPECT_EQ(Apuracao(1), esperado);
}

TEST_F(PontoFuncionario, TheWorkedHoursSitRightAndTheDayAndPunchesLeft)
{
    TOtr_AtualizacaoApuracaoFuncionario apuracao;
    EXPECT_EQ(apuracao.Campo(u"DIA"_s)->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(apuracao.Campo(u"BATIDAS"_s)->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(apuracao.Campo(u"HORA_TRABALHADAS"_s)->Alignment(), TAlignment::taRightJustify);
}

TEST_F(PontoFuncionario, BackgroundRefreshBringsTheSameRowsToTheMainThread)
{
    Dia(0, { { 1, "08:00", 0 }, { 2, "12:00", 0 } });
    Dia(1, { { 1, "09:00", 0 } }, u"08:00"_s, 5400000);
    TOtr_AtualizacaoApuracaoFuncionario apuracao;
    apuracao.FUsuario = 1;
    TOtr_AtualizacaoSaldoBancoHoras saldo;
    saldo.FUsuario = 1;
    apuracao.Atualizar();
    saldo.Atualizar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saldo.DataSet()->RecordCount() == 1; }, 20000));
    EXPECT_EQ(apuracao.DataSet()->RecordCount(), 2);
    EXPECT_EQ(apuracao.Campo(u"BATIDAS"_s)->DisplayText(), u"8:00 - 12:00"_s) << "today first";
    EXPECT_EQ(saldo.Campo(u"SALDO_ATUAL"_s)->DisplayText(), u"1:30 h"_s);
}

TEST_F(PontoFuncionario, BalanceSumsTallyDaysAndAdjustmentsClosedOnlyWhenConsolidated)
{
    Dia(1, {}, u"08:00"_s, 3600000);
    const int hoje = Dia(0, {}, u"08:00"_s, -1800000);
    Dia(40, {}, u"08:00"_s, 7200000, kApuracaoFechada);
    Ajuste(kEmpresa, Data(10), -3600000);
    Ajuste(kEmpresa, Data(10), 600000, QString::number(hoje));
    Ajuste(99, Data(10), 99);
    Executar(u"insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_BANCO_HORAS) "
             "values (91, 3, '%1', 500000)"_s.arg(Data(0)));
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS(20, 10, 'N')"_s), 6000000);
    // Consolidated: the closed tally and the free adjustment only.
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS(20, 10, 'S')"_s), 3600000);
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS(99, 10, 'N')"_s), 99);
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS_DATA(20, 10, '%1', '%1', 'N')"_s.arg(Data(0))), -1800000);
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS_DATA(20, 10, '%1', '%2', 'N')"_s.arg(Data(15), Data(0))), -1200000);
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS_DATA(20, 10, '%1', '%2', 'S')"_s.arg(Data(15), Data(0))), -3600000);
    EXPECT_EQ(Saldo(u"SP_GET_BANCO_HORAS(20, 12, 'N')"_s), 0);

    TOtr_AtualizacaoSaldoBancoHoras saldo;
    saldo.FUsuario = 1;
    Carregar(saldo);
    ASSERT_EQ(saldo.DataSet()->RecordCount(), 1);
    EXPECT_EQ(saldo.Campo(u"SALDO_ATUAL"_s)->AsLargeInt(), 6000000);
    EXPECT_EQ(saldo.Campo(u"SALDO_ATUAL"_s)->DisplayText(), u"1:40 h"_s);
}

TEST_F(PontoFuncionario, UserWithoutAnEmployeeGetsNoRowFromEitherObject)
{
    Dia(0, { { 1, "08:00", 0 } });
    for (int usuario : { 2, 0 }) {
        SCOPED_TRACE(usuario);
        EXPECT_TRUE(Apuracao(usuario).isEmpty());
        TOtr_AtualizacaoSaldoBancoHoras saldo;
        saldo.FUsuario = usuario;
        Carregar(saldo);
        EXPECT_EQ(saldo.DataSet()->RecordCount(), 0);
    }
    EXPECT_EQ(Apuracao(1).size(), 1);
}

TEST_F(PontoFuncionario, CardsShowTheDaysTheyHaveAndTheBalance)
{
    Dia(0, { { 1, "08:00", 0 }, { 2, "12:00", 0 } }, u"04:00"_s, -14400000);
    Dia(1, { { 1, "09:00", 0 } }, u"08:30"_s, 1800000);
    TFrm_DashMinhasBatidasFMX batidas;
    Mostrar(batidas, QString());
    EXPECT_EQ(batidas.Lbl_Titulo->text(), u"Minhas Batidas"_s);
    EXPECT_EQ(batidas.MetaData()["DADOS"]["BATIDAS_1"], "8:00 - 12:00");
    EXPECT_EQ(batidas.lbl_dia[0]->text(), DiaDoMes(0));
    EXPECT_EQ(batidas.lbl_batida[0]->text(), u"8:00 - 12:00"_s);
    EXPECT_EQ(batidas.lbl_trabalhada[0]->text(), u"4:00:00"_s);
    EXPECT_EQ(batidas.lbl_dia[1]->text(), DiaDoMes(1));
    EXPECT_EQ(batidas.lbl_batida[1]->text(), u"9:00"_s);
    EXPECT_EQ(batidas.lbl_trabalhada[1]->text(), u"8:30:00"_s);
    for (int i = 2; i < TFrm_DashMinhasBatidasFMX::kLinhas; ++i)
        EXPECT_TRUE(batidas.lbl_dia[i]->text().isEmpty() && batidas.lbl_batida[i]->text().isEmpty()
            && batidas.lbl_trabalhada[i]->text().isEmpty())
            << i;
    EXPECT_FALSE(batidas.MetaData()["DADOS"].contains("DIA_3"));

    TFrm_DashBancoHorasFMX banco;
    Mostrar(banco, QString());
    EXPECT_EQ(banco.Lbl_Titulo->text(), u"Banco de Horas"_s);
    EXPECT_EQ(banco.Lbl_Saldo->text(), u"-3:30 h"_s);
    // Each card keeps the user's own cache row of its type.
    EXPECT_EQ(Linhas(u"FK_USUARIO = 1 and TIPO in (%1, %2)"_s.arg(int(TDashboardItem::TDshbdIt_MinhasBatidas))
                         .arg(int(TDashboardItem::TDshbdIt_BancoHoras))),
        2);
}

} // namespace
