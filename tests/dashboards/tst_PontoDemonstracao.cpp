// The demonstration database as Mariana (user SUPORTE) finds it: her personal settings list
// the punches of the last five days, today first, and, once her role is the tester's, the
// dashboard's home panel shows the same days and her hour-bank balance.

#include "tst_DashboardTeste.h"

#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "dashboards/TfOtr_Dashboard.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TFrm_DashPontoFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/TDbSchema.h"
#include "data/T_ControleTBaseRegistro.h"
#include "services/TOtr_GlobalAlert.h"
#include "shell/TDM_LoadImages.h"

#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

class PontoDemonstracao : public TDashboardTeste {
protected:
    static void SetUpTestSuite()
    {
        TDashboardTeste::SetUpTestSuite();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
    }

    void SetUp() override
    {
        TDashboardTeste::SetUp();
        Executar(u"delete from SYS_USUARIO"_s);
        Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        auto anexo = TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(*anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(u"demo"_s));
        anexo.reset();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
        logado.Nome = u"SUPORTE"_s;
        logado.Funcionario = Valor(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = 'SUPORTE'"_s);
        TOtr_GlobalAlert::INICIALIZAR();
        TOtr_AtualizacaoApuracaoFuncionario::INICIALIZAR();
    }

    void TearDown() override
    {
        TfCfg_ConfiguracaoUsuario::InstalarApuracao({});
        TDashboardTeste::TearDown();
    }

    static QString Dia(int pDiasAtras)
    {
        return QString::number(QDate::currentDate().addDays(-pDiasAtras).day());
    }

    // Her week: yesterday she forgot the first punch, the day before her 12:00 punch was
    // discarded; each day back was punched a minute later.
    static QList<QStringList> Esperado()
    {
        return {
            { Dia(0), u"8:00 - 12:00 - 13:00 - 17:30"_s, u"8:30:00"_s },
            { Dia(1), u" - 12:01 - 13:01 - 17:31"_s, u"4:30:00"_s },
            { Dia(2), u"8:02 - 13:02 - 17:32"_s, u"4:30:00"_s },
            { Dia(3), u"8:03 - 12:03 - 13:03 - 17:33"_s, u"8:30:00"_s },
            { Dia(4), u"8:04 - 12:04 - 13:04 - 17:34"_s, u"8:30:00"_s },
        };
    }
};

TEST_F(PontoDemonstracao, SettingsListTheLastFiveDaysAndTheCardsShowThemWithTheBalance)
{
    TfCfg_ConfiguracaoUsuario tela;
    tela.show();
    auto *paginas = tela.Paginas();
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {}, paginas->tabBar()->tabRect(2).center());
    ASSERT_EQ(paginas->currentIndex(), 2);
    auto *horarios = qobject_cast<QTabWidget *>(tela.FindComponent(u"PgCtrl_Horarios"_s));
    EXPECT_EQ(horarios->currentWidget(), tela.FindComponent(u"TbSht_Batidas"_s));
    EXPECT_EQ(horarios->tabText(0), u"Minhas Batidas"_s);
    auto *grade = qobject_cast<QTableView *>(tela.FindComponent(u"DBCtrlGrid_Batidas"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == 5; }, 20000));
    QList<QStringList> linhas;
    for (int linha = 0; linha < 5; ++linha) {
        QStringList celulas;
        for (int coluna = 0; coluna < 3; ++coluna)
            celulas << grade->model()
                           ->index(linha, grade->horizontalHeader()->logicalIndex(coluna))
                           .data()
                           .toString();
        linhas << celulas;
    }
    EXPECT_EQ(linhas, Esperado());
    tela.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"MinhasBatidas.png"_s));

    Executar(u"update CADASTRO_FUNCAO set TIPO = 5 where DESCRICAO = 'ANALISTA DE SUPORTE'"_s);
    TfOtr_Dashboard painel;
    painel.resize(1800, 900);
    painel.show();
    TOtr_DashboardItemControllerFMX *carregador = painel.Form()->DashController();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return carregador->ThreadsAtivas() == 0 && carregador->FullLoaded(); }, 20000));
    auto *batidas = qobject_cast<TFrm_DashMinhasBatidasFMX *>(
        painel.Form()->Cartao(u"Frm_DashMinhasBatidasTesteFMX"_s));
    ASSERT_NE(batidas, nullptr);
    EXPECT_TRUE(batidas->Lbl_Erro->text().isEmpty()) << batidas->Erro().toStdString();
    QList<QStringList> card;
    for (int i = 0; i < TFrm_DashMinhasBatidasFMX::kLinhas; ++i)
        card << QStringList { batidas->lbl_dia[i]->text(), batidas->lbl_batida[i]->text(),
            batidas->lbl_trabalhada[i]->text() };
    EXPECT_EQ(card, Esperado());
    // Ten closed days of an hour, five full days of half an hour, two short days of 3:30 less,
    // and two hours taken off.
    EXPECT_EQ(qobject_cast<TFrm_DashBancoHorasFMX *>(painel.Form()->Cartao(u"Frm_DashBancoHorasTesteFMX"_s))
                  ->Lbl_Saldo->text(),
        u"3:30 h"_s);
    painel.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"PainelPonto.png"_s));
}

} // namespace
