// The "Meu Sistema" cards on the demonstration database, offscreen: which cards each user may
// have (rights, and the four rules of the time-clock cards), the grid or the no-rows picture as
// the queued rows arrive, a click on a row making it current and offering "Abrir" and
// "Cancelar", and the follow-up card read on the main thread.

#include "tst_PainelDashboard.h"

#include "../support/TTextosCortados.h"

#include "dashboards/home/TCartoesMeuSistema.h"
#include "dashboards/home/TFrm_AtualizacaoCartoes.h"
#include "dashboards/home/TOtr_AtualizacaoItens.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QMenu>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

class CartoesMeuSistema : public TPainelDashboardTeste {
protected:
    void TearDown() override
    {
        FPainel.reset();
        TPainelDashboardTeste::TearDown();
    }

    // The card classes pNome may have, in creation order.
    QStringList Permitidos(const QString &pNome)
    {
        Entrar(pNome);
        QStringList classes;
        for (const TCartaoMeuSistema &cartao : ::CartoesMeuSistema())
            if (cartao.GetPermicao())
                classes << cartao.Classe;
        return classes;
    }

    // A card made as the home form makes it, in a panel of its own.
    template <class TCartao> TCartao &Criar()
    {
        FPainel = std::make_unique<QWidget>();
        FPainel->resize(400, 340);
        auto *cartao = CriarCartao<TCartao>(FPainel.get());
        FPainel->show();
        return *cartao;
    }

    static bool Entregue(TOtr_AtualizacaoItem &pDados, int pLinhas)
    {
        return QTest::qWaitFor([&] { return pDados.DataSet()->RecordCount() == pLinhas; }, 20000);
    }

    static QMenu *MenuAberto()
    {
        QMenu *menu = nullptr;
        const bool aberto = QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; },
            5000);
        return aberto ? menu : nullptr;
    }

    static void Clicar(QMenu &pMenu, const QString &pTexto)
    {
        for (QAction *acao : pMenu.actions())
            if (acao->text() == pTexto) {
                QTest::mouseClick(&pMenu, Qt::LeftButton, {}, pMenu.actionGeometry(acao).center());
                return;
            }
        ADD_FAILURE() << "no menu item " << pTexto.toStdString();
    }

    std::unique_ptr<QWidget> FPainel;
};

TEST_F(CartoesMeuSistema, EachUserGetsTheCardsHisRightsAllow)
{
    const struct {
        QString Usuario;
        QStringList Cartoes;
    } casos[] = {
        { u"TESTADOR"_s, { u"TFrm_UltimasVersoes"_s } },
        { u"PROGRAMADOR"_s, { u"TFrm_AtualizacaoRequisicaoErro"_s, u"TFrm_UltimasVersoes"_s } },
        { u"SUPORTE"_s,
            { u"TFrm_UltimasVersoes"_s, u"TFrm_AtualizacaoItemSuporteExterno"_s,
                u"TFrm_AtualizacaoTarefaSuporte"_s, u"TFrm_AtualizacaoDominioExpirarem"_s,
                u"TFrm_PercentualDisco"_s, u"TFrm_Acompanhamento"_s, u"TFrm_SaldoBancoHoras"_s,
                u"TFrm_ApuracaoFuncionario"_s } },
        { u"ADMIN"_s,
            { u"TFrm_AtualizacaoRequisicaoErro"_s, u"TFrm_UltimasVersoes"_s,
                u"TFrm_AtualizacaoItemSuporteExterno"_s, u"TFrm_AtualizacaoTarefaSuporte"_s,
                u"TFrm_AtualizacaoDominioExpirarem"_s, u"TFrm_PercentualDisco"_s,
                u"TFrm_Acompanhamento"_s } },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Permitidos(caso.Usuario), caso.Cartoes) << caso.Usuario.toStdString();
}

TEST_F(CartoesMeuSistema, TimeClockCardsNeedEmployeeSynchronisedHourBankAndTheReport)
{
    const QString funcionario = u"(select FK_FUNCIONARIO from SYS_USUARIO where NOME = 'SUPORTE')"_s;
    const QString horario
        = u"(select FK_REPN_HORARIO from CADASTRO_FUNCIONARIO where FK_CADASTRO = "_s + funcionario + u")"_s;
    const struct {
        const char *Caso;
        QStringList Mudancas;
        bool Permitido;
    } casos[] = {
        { "synchronised employee whose schedule keeps an hour bank", {}, true },
        { "punches not synchronised",
            { u"update CADASTRO set CHK_SINCRONIZAR_REP = 'N' where ID = "_s + funcionario }, false },
        { "schedule without hour bank (3)",
            { u"update REPN_HORARIO set TIPO_BANCO_EXTRA = 3 where ID = "_s + horario }, false },
        { "schedule without hour-bank mode",
            { u"update REPN_HORARIO set TIPO_BANCO_EXTRA = null where ID = "_s + horario }, false },
        { "no report right",
            { u"delete from SYS_USUARIO_MODULO where FK_MODULO in (select ID from SYS_MODULO where MODULO in "
              "('TfRel_BancoHoras', 'TfRel_BatidasPonto'))"_s },
            false },
        { "no employee", { u"update SYS_USUARIO set FK_FUNCIONARIO = null where NOME = 'SUPORTE'"_s },
            false },
    };
    for (const auto &caso : casos) {
        for (const QString &sql : caso.Mudancas)
            Executar(sql);
        const QStringList permitidos = Permitidos(u"SUPORTE"_s);
        EXPECT_EQ(permitidos.contains(u"TFrm_SaldoBancoHoras"_s), caso.Permitido) << caso.Caso;
        EXPECT_EQ(permitidos.contains(u"TFrm_ApuracaoFuncionario"_s), caso.Permitido) << caso.Caso;
    }
}

TEST_F(CartoesMeuSistema, TheGridOrTheNoRowsPictureFollowsTheDeliveredRows)
{
    Entrar(u"SUPORTE"_s);
    auto &tarefas = Criar<TFrm_AtualizacaoTarefaSuporte>();
    const int esperadas
        = Valor(u"select count(*) from TAREFA_SUPORTE T join SYS_USUARIO U on U.NOME = 'SUPORTE' "
                "where T.STATUS = 0 and T.FK_RESPONSAVEL = U.FK_FUNCIONARIO"_s)
              .AsInteger();
    ASSERT_GT(esperadas, 0) << "the demonstration's task waiting for Mariana";
    EXPECT_FALSE(tarefas.TemRegistro());
    tarefas.Atualizar();
    EXPECT_TRUE(tarefas.Img_SemRegistro->isVisible()) << "before the queued rows arrive";
    ASSERT_TRUE(Entregue(*tarefas.FTarefaSuporte, esperadas));
    EXPECT_TRUE(tarefas.DBCtrlGrid_Dados->isVisible());
    EXPECT_FALSE(tarefas.Img_SemRegistro->isVisible());
    EXPECT_EQ(tarefas.DBCtrlGrid_Dados->model()->rowCount(), esperadas);

    Executar(u"update TAREFA_SUPORTE set STATUS = 1"_s);
    tarefas.Atualizar();
    ASSERT_TRUE(Entregue(*tarefas.FTarefaSuporte, 0));
    EXPECT_FALSE(tarefas.DBCtrlGrid_Dados->isVisible());
    EXPECT_TRUE(tarefas.Img_SemRegistro->isVisible());
}

// A desktop font larger than the card was designed for: the release days and the company names
// take the room the version column leaves, and every text the rows paint shows whole.
TEST_F(CartoesMeuSistema, TheLatestVersionsCardShowsItsDaysWholeInALargerFont)
{
    Entrar(u"SUPORTE"_s);
    auto &versoes = Criar<TFrm_UltimasVersoes>();
    TDBCtrlGrid &grade = *versoes.DBCtrlGrid_Dados;
    QFont fonte = grade.font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.25);
    grade.setFont(fonte);
    versoes.Atualizar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return versoes.TemRegistro(); }, 20000));
    QCoreApplication::processEvents();
    const QString dia = grade.Texto(0, u"DBLbl_Data"_s);
    ASSERT_FALSE(dia.isEmpty());
    EXPECT_GE(grade.Larguras().value(2), QFontMetrics(fonte).horizontalAdvance(dia)) << dia.toStdString();
    EXPECT_EQ(TestSupport::TextosCortados(*FPainel), QStringList());
}

TEST_F(CartoesMeuSistema, ClickingARowMakesItCurrentAndCancelOpensNothing)
{
    Entrar(u"SUPORTE"_s);
    auto &visitas = Criar<TFrm_AtualizacaoItemSuporteExterno>();
    const int esperadas
        = Valor(u"select count(*) from SUPORTE_EXTERNO S join SYS_USUARIO U on U.NOME = 'SUPORTE' "
                "where S.FK_CADASTRO_SUPORTE = U.FK_FUNCIONARIO and "
                "cast(S.DATA_HORA_INI as date) >= current_date"_s)
              .AsInteger();
    ASSERT_GE(esperadas, 2) << "Mariana's visits of today";
    visitas.Atualizar();
    ASSERT_TRUE(Entregue(*visitas.FConsulta, esperadas));
    TDBCtrlGrid &grade = *visitas.DBCtrlGrid_Dados;
    const QRect segunda = grade.visualRect(grade.model()->index(1, 0));
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, segunda.center());
    EXPECT_EQ(visitas.FConsulta->DataSet()->RecNo(), 2);
    QMenu *menu = MenuAberto();
    ASSERT_TRUE(menu);
    QStringList itens;
    for (QAction *acao : menu->actions())
        itens << acao->text();
    EXPECT_EQ(itens, QStringList({ u"Abrir"_s, u"Cancelar"_s }));
    const int telas = TPNForm::Forms().size();
    Clicar(*menu, u"Cancelar"_s);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(TPNForm::Forms().size(), telas);
    EXPECT_EQ(grade.Texto(1, u"DbLbl_Cliente"_s), visitas.FConsulta->Campo(u"LKP_CLIENTE"_s)->DisplayText());
}

TEST_F(CartoesMeuSistema, FollowUpsAreReadAtOnceAtMostTenNotFinished)
{
    Entrar(u"ADMIN"_s);
    auto &acompanhamentos = Criar<TFrm_Acompanhamento>();
    EXPECT_FALSE(acompanhamentos.TemRegistro());
    QTest::mouseDClick(acompanhamentos.DBCtrlGrid_Dados->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    const int abertos = Valor(u"select count(*) from ACOMPANHAMENTO where STATUS <> 2"_s).AsInteger();
    ASSERT_GT(abertos, 0);
    acompanhamentos.Atualizar();
    EXPECT_EQ(acompanhamentos.DBCtrlGrid_Dados->model()->rowCount(), std::min(abertos, 10));
    EXPECT_TRUE(acompanhamentos.DBCtrlGrid_Dados->isVisible());
    EXPECT_FALSE(acompanhamentos.Img_SemRegistro->isVisible());
}

TEST_F(CartoesMeuSistema, BalanceShowsTheHourBankTextOfTheUser)
{
    Entrar(u"SUPORTE"_s);
    auto &saldo = Criar<TFrm_SaldoBancoHoras>();
    saldo.Atualizar();
    ASSERT_TRUE(Entregue(*saldo.FBancoHoras, 1));
    const QString esperado = saldo.FBancoHoras->Campo(u"SALDO_ATUAL"_s)->DisplayText();
    EXPECT_TRUE(esperado.endsWith(u" h"_s)) << esperado.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return saldo.DBLbl_SaldoAtual->text() == esperado; }, 5000))
        << saldo.DBLbl_SaldoAtual->text().toStdString();
    EXPECT_TRUE(saldo.Pnl_SaldoAtual->isVisible());
}

} // namespace
