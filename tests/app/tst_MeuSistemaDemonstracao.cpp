// "Meu Sistema" through the program itself on the demonstration database, in the classic
// layout: Mariana, who never arranged her panel, finds the cards her rights allow at their
// default places; she drags one, shows two more through "Exibir", hides one with its close
// icon, opens a visit, a task and a follow-up from their rows (and "Cancelar" opens nothing),
// closes the panel and opens it again from the bar's "Meu Sistema": the arrangement is kept in
// SYS_ATUALIZACAO under each card's UUID; "Padrão" brings the defaults back. The programmer
// finds his request whose test failed on the card shown by default; the request screen, not in
// this version yet, answers with the screens' notice.

#include "DemonstracaoTeste.h"

#include "app/TCaldrixApplication.h"
#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"
#include "dashboards/TfOtr_Dashboard.h"
#include "dashboards/home/TFrm_AtualizacaoCartoes.h"
#include "dashboards/home/TOtr_AtualizacaoItens.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TfCad_Requisicao.h"
#include "shell/Tfrm_BarraModularMainController.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/followup/TCad_Acompanhamento.h"
#include "support/followup/TCns_Acompanhamento.h"
#include "support/followup/TfCad_Acompanhamento.h"
#include "support/onsite/TfCad_AgendaSuporteExterno.h"
#include "support/tasks/TfOtr_ExecutarTarefa.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class MeuSistemaDemonstracao : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        // Mariana's own theme picks the dashboard layout; here she works in the classic one.
        FObservador->Executar(
            u"delete from SYS_CORES where FK_USUARIO = (select ID from SYS_USUARIO where NOME = 'SUPORTE')"_s);
    }

    // The shown screen of class TTela, waited for.
    template <class TTela> static TTela *Tela()
    {
        TTela *tela = nullptr;
        const bool aberta = QTest::qWaitFor(
            [&] {
                for (TPNForm *form : TPNForm::Forms())
                    if (auto *achada = qobject_cast<TTela *>(form); achada && achada->isVisible())
                        tela = achada;
                return tela != nullptr;
            },
            10000);
        return aberta ? tela : nullptr;
    }
    static TfOtr_AtualizacaoMeuSistema *Painel() { return Tela<TfOtr_AtualizacaoMeuSistema>(); }

    // The description of every card panel of pPainel shown, in creation order.
    static QStringList Visiveis(TfOtr_AtualizacaoMeuSistema &pPainel)
    {
        QStringList cartoes;
        for (TPNPanel *painel : pPainel.Paineis())
            if (!painel->isHidden())
                cartoes << TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(painel)->GetDescricao();
        return cartoes;
    }

    static QMenu *MenuAberto()
    {
        QMenu *menu = nullptr;
        const bool aberto = QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; },
            5000);
        return aberto ? menu : nullptr;
    }

    static bool Escolher(const QString &pTexto)
    {
        QMenu *menu = MenuAberto();
        if (!menu)
            return false;
        for (QAction *acao : menu->actions())
            if (acao->text() == pTexto) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
                return true;
            }
        return false;
    }

    // "Exibir" pressed and the card pDescricao switched in its menu, which is then closed.
    static void Alternar(TfOtr_AtualizacaoMeuSistema &pPainel, const QString &pDescricao)
    {
        QTest::mouseClick(pPainel.Btn_Exibir, Qt::LeftButton);
        EXPECT_TRUE(Escolher(pDescricao)) << pDescricao.toStdString();
        if (QMenu *menu = MenuAberto())
            QTest::keyClick(menu, Qt::Key_Escape);
    }

    // The first row of pCartao's grid clicked once its rows have come.
    static void ClicarPrimeiraLinha(TFrm_AtualizacaoLista &pCartao, bool pDuplo = false)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return pCartao.TemRegistro(); }, 20000))
            << pCartao.GetDescricao().toStdString();
        TDBCtrlGrid &grade = *pCartao.DBCtrlGrid_Dados;
        const QPoint ponto = grade.visualRect(grade.model()->index(0, 0)).center();
        if (pDuplo)
            QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        else
            QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
    }

    QString Arranjo(const QString &pUUID, const QString &pParametro)
    {
        return Valor(
            u"select VALOR from SYS_ATUALIZACAO where UUID = '%1' and PARAMETRO = '%2' and FK_SYS_USUARIO = "
            "(select ID from SYS_USUARIO where NOME = 'SUPORTE')"_s.arg(pUUID, pParametro))
            .AsString();
    }
};

TEST_F(MeuSistemaDemonstracao, MarianaArrangesHerPanelOpensHerWorkAndFindsItAsSheLeftIt)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    ASSERT_EQ(Layout(), TLayout::Classico);
    TfOtr_AtualizacaoMeuSistema *painel = Painel();
    ASSERT_TRUE(painel);
    QStringList permitidos;
    for (TPNPanel *cartao : painel->Paineis())
        permitidos << TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(cartao)->GetDescricao();
    EXPECT_EQ(permitidos,
        QStringList({ u"Ultimas versões lançadas"_s, u"Meus Suportes Externos"_s, u"Tarefa de Suporte"_s,
            u"Domínios Perto de Expirarem"_s, u"Percentual Disco E-commerce"_s, u"Acompanhamento"_s,
            u"Banco de Horas"_s, u"Apuração Últimos 5 Dias"_s }));
    const QStringList ponto = { u"Banco de Horas"_s, u"Apuração Últimos 5 Dias"_s };
    EXPECT_EQ(Visiveis(*painel), QStringList({ u"Ultimas versões lançadas"_s }) + ponto);
    auto *versoes = painel->findChild<TFrm_UltimasVersoes *>();
    ASSERT_TRUE(versoes);
    EXPECT_EQ(versoes->parentWidget()->pos(), QPoint(355, 0));

    // Dragged by its title.
    QTest::mousePress(versoes->Lbl_Titulo, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(versoes->Lbl_Titulo, QPoint(165, 210));
    QTest::mouseRelease(versoes->Lbl_Titulo, Qt::LeftButton, {}, QPoint(165, 210));
    const QPoint arrastado = versoes->parentWidget()->pos();
    EXPECT_EQ(arrastado, QPoint(500, 200));

    Alternar(*painel, u"Meus Suportes Externos"_s);
    Alternar(*painel, u"Tarefa de Suporte"_s);
    Alternar(*painel, u"Acompanhamento"_s);
    EXPECT_EQ(Visiveis(*painel),
        QStringList({ u"Ultimas versões lançadas"_s, u"Meus Suportes Externos"_s, u"Tarefa de Suporte"_s,
            u"Acompanhamento"_s }) + ponto);

    // A visit of today: "Cancelar" opens nothing, "Abrir" the scheduling screen on that visit.
    auto *visitas = painel->findChild<TFrm_AtualizacaoItemSuporteExterno *>();
    ASSERT_TRUE(visitas);
    ClicarPrimeiraLinha(*visitas);
    const int telas = TPNForm::Forms().size();
    ASSERT_TRUE(Escolher(u"Cancelar"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(TPNForm::Forms().size(), telas);
    ClicarPrimeiraLinha(*visitas);
    const int visita = visitas->FConsulta->Campo(u"SUP_EXTERNO_ID"_s)->AsInteger();
    ASSERT_TRUE(Escolher(u"Abrir"_s));
    auto *agenda = Tela<TfCad_AgendaSuporteExterno>();
    ASSERT_TRUE(agenda) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return agenda->DBEd_ID->text() == QString::number(visita); }, 10000))
        << agenda->DBEd_ID->text().toStdString();

    // The task waiting for her opens in the execution screen.
    auto *tarefas = painel->findChild<TFrm_AtualizacaoTarefaSuporte *>();
    ASSERT_TRUE(tarefas);
    ClicarPrimeiraLinha(*tarefas);
    const int tarefa = tarefas->FTarefaSuporte->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select FK_RESPONSAVEL from TAREFA_SUPORTE where ID = %1"_s.arg(tarefa)).AsInteger(),
        Valor(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger());
    ASSERT_TRUE(Escolher(u"Abrir"_s));
    auto *execucao = Tela<TfOtr_ExecutarTarefa>();
    ASSERT_TRUE(execucao) << Mensagens.join(u'|').toStdString();
    auto *rotulo = execucao->findChild<QLabel *>(u"DBLbl_ID"_s);
    ASSERT_TRUE(rotulo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rotulo->text() == QString::number(tarefa); }, 10000))
        << rotulo->text().toStdString();

    // A follow-up due opens with a double-click.
    auto *acompanhamentos = painel->findChild<TFrm_Acompanhamento *>();
    ASSERT_TRUE(acompanhamentos);
    ClicarPrimeiraLinha(*acompanhamentos, true);
    auto *acompanhamento = Tela<TfCad_Acompanhamento>();
    ASSERT_TRUE(acompanhamento) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(acompanhamento->Cadastro()->Campo(u"ID"_s)->AsInteger(),
        acompanhamentos->FConsulta->Campo(u"ID"_s)->AsInteger());

    // Hidden with its close icon.
    QTest::mouseClick(tarefas->Img_Fechar, Qt::LeftButton);
    EXPECT_TRUE(tarefas->parentWidget()->isHidden());

    painel->close();
    QPointer<TfOtr_AtualizacaoMeuSistema> fechado = painel;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fechado; }, 5000)) << "released once closed";
    const QString uuidVersoes = u"{DB773D6F-7D80-4F3B-A73B-EDBF0C647EA3}"_s;
    EXPECT_EQ(Arranjo(uuidVersoes, u"LEFT"_s), u"500"_s);
    EXPECT_EQ(Arranjo(uuidVersoes, u"TOP"_s), u"200"_s);
    EXPECT_EQ(Arranjo(uuidVersoes, u"VISIBLE"_s), u"TRUE"_s);
    EXPECT_EQ(Arranjo(u"{12E06C60-40E8-4BA8-8437-725D5AB6EBC7}"_s, u"VISIBLE"_s), u"FALSE"_s);
    EXPECT_EQ(Arranjo(u"{CE1645E1-6ACE-41F3-921F-311084B67FD5}"_s, u"VISIBLE"_s), u"TRUE"_s);

    auto *principal = qobject_cast<TfMain *>(FMain.get());
    ASSERT_TRUE(principal);
    QTest::mouseClick(principal->frm_BarraModular->JvArwBtn_MeuSistema, Qt::LeftButton);
    painel = Painel();
    ASSERT_TRUE(painel);
    EXPECT_EQ(painel->findChild<TFrm_UltimasVersoes *>()->parentWidget()->pos(), arrastado);
    EXPECT_EQ(Visiveis(*painel),
        QStringList({ u"Ultimas versões lançadas"_s, u"Meus Suportes Externos"_s, u"Acompanhamento"_s }) + ponto);

    QTest::mouseClick(painel->Btn_ExibirTodos, Qt::LeftButton);
    EXPECT_EQ(Visiveis(*painel), QStringList({ u"Ultimas versões lançadas"_s }) + ponto);
    EXPECT_EQ(painel->findChild<TFrm_UltimasVersoes *>()->parentWidget()->pos(), QPoint(355, 0));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

// The panel comes to the front when it is the screen a person goes to, not whenever the main
// window is active again: a dialog closed over another screen leaves that screen in front.
TEST_F(MeuSistemaDemonstracao, ADialogClosedOverAnotherScreenLeavesThatScreenInFront)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    ASSERT_EQ(Layout(), TLayout::Classico);
    TfOtr_AtualizacaoMeuSistema *painel = Painel();
    ASSERT_TRUE(painel);
    ASSERT_TRUE(AbrirMenu({ u"Suporte"_s, u"Suporte"_s, u"Suporte Interno"_s }));
    auto *mesa = Tela<TFCad_NovoSuporteInterno>();
    ASSERT_TRUE(mesa) << Mensagens.join(u'|').toStdString();
    QMdiSubWindow *moldura = mesa->MdiSubWindow();
    ASSERT_TRUE(moldura && moldura->mdiArea());
    ASSERT_EQ(moldura->mdiArea()->activeSubWindow(), moldura) << "the screen opened in front";

    // "Novo [F2]" asks for the customer; Escape gives up.
    TestSupport::TRespostasModais modais;
    bool perguntou = false;
    modais.Adicionar([&](QWidget &pDialogo) {
        perguntou = true;
        QTest::keyClick(&pDialogo, Qt::Key_Escape);
    });
    QTest::mouseClick(mesa->Btn_Novo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return perguntou && !QApplication::activeModalWidget(); }, 5000));
    // The main window active again, as the window system makes it once the dialog is gone.
    FMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FMain.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(moldura->mdiArea()->activeSubWindow(), moldura);
    EXPECT_TRUE(moldura->isMaximized());
    EXPECT_FALSE(painel->MdiSubWindow()->isMaximized() && painel->MdiSubWindow()->isVisible())
        << "the panel over the screen";

    // Chosen in the bar, the panel comes to the front, maximized.
    auto *principal = qobject_cast<TfMain *>(FMain.get());
    ASSERT_TRUE(principal);
    QTest::mouseClick(principal->frm_BarraModular->JvArwBtn_MeuSistema, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Painel(), painel);
    EXPECT_EQ(moldura->mdiArea()->activeSubWindow(), painel->MdiSubWindow());
    EXPECT_TRUE(painel->MdiSubWindow()->isMaximized());
    EXPECT_TRUE(painel->Timer()->isActive());
}

TEST_F(MeuSistemaDemonstracao, TheProgrammerSeesHisRequestWhoseTestFailed)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s), 0);
    TfOtr_AtualizacaoMeuSistema *painel = Painel();
    ASSERT_TRUE(painel);
    EXPECT_EQ(Visiveis(*painel),
        QStringList({ u"Requisições com Erro no Teste"_s, u"Ultimas versões lançadas"_s }));
    auto *requisicoes = painel->findChild<TFrm_AtualizacaoRequisicaoErro *>();
    ASSERT_TRUE(requisicoes);
    EXPECT_EQ(requisicoes->parentWidget()->pos(), QPoint(0, 0));
    ClicarPrimeiraLinha(*requisicoes);
    const int requisicao = requisicoes->FRequisicaoErro->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select R.STATUS || ' ' || U.NOME from REQUISICAO R join SYS_USUARIO U on U.ID = "
                    "R.FK_PROGRAMADOR where R.ID = %1"_s.arg(requisicao))
                  .AsString(),
        u"2 PROGRAMADOR"_s);
    ASSERT_TRUE(Escolher(u"Abrir Digitação"_s));
    // "Minhas Requisições" comes up on that request, in edit.
    EXPECT_TRUE(QTest::qWaitFor(
        [requisicao] {
            return fCad_Requisicao && fCad_Requisicao->EmEdicao()
                && fCad_Requisicao->Cadastro()->Campo(u"ID"_s)->AsInteger() == requisicao;
        },
        5000))
        << Mensagens.join(u'\n').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
}

// With every card hidden the panel says what its cards show and where they are chosen; its
// button opens that choice, and the first card chosen takes the notice's place.
TEST_F(MeuSistemaDemonstracao, AnEmptyPanelSaysWhatItsCardsShowAndHowToChooseThem)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    TfOtr_AtualizacaoMeuSistema *painel = Painel();
    ASSERT_TRUE(painel);
    EXPECT_FALSE(painel->Pn_SemCartoes->isVisible());
    for (const QString &cartao : Visiveis(*painel))
        Alternar(*painel, cartao);
    ASSERT_TRUE(Visiveis(*painel).isEmpty());
    EXPECT_TRUE(painel->Pn_SemCartoes->isVisible());
    const QString aviso = painel->Lbl_SemCartoes->text();
    EXPECT_TRUE(aviso.contains(u"Nenhum cartão está sendo exibido"_s)) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(u"Meus Suportes Externos"_s)) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(u"\"Exibir\""_s)) << aviso.toStdString();
    painel->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"MeuSistemaSemCartoes.png"_s));
    QTest::mouseClick(painel->Btn_EscolherCartoes, Qt::LeftButton);
    ASSERT_TRUE(Escolher(u"Banco de Horas"_s));
    if (QMenu *menu = MenuAberto())
        QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(Visiveis(*painel), QStringList { u"Banco de Horas"_s });
    EXPECT_FALSE(painel->Pn_SemCartoes->isVisible());
}

// Mariana's own layout: no card dashboard or page of the dashboard's home panel is hers, which
// then says what it shows and how each of its pages is given, instead of standing empty.
TEST_F(MeuSistemaDemonstracao, TheDashboardHomePanelWithoutPagesSaysHowToHaveThem)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s, TLayout::Dashboard), 0);
    TfOtr_Dashboard *painel = Tela<TfOtr_Dashboard>();
    ASSERT_TRUE(painel);
    for (const QAbstractButton *botao : painel->Pnl_Opcoes->findChildren<QAbstractButton *>())
        EXPECT_FALSE(botao->isVisible()) << botao->objectName().toStdString();
    EXPECT_EQ(painel->TbCtrl_Principal->currentWidget(), painel->TbSht_SemPaineis);
    EXPECT_TRUE(painel->Lbl_SemPaineis->isVisible());
    EXPECT_TRUE(painel->Lbl_SemPaineis->text().contains(u"Peça ao administrador"_s));
    EXPECT_EQ(painel->Lbl_TituloTela->text(), u"Meu Sistema"_s);

    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Dashboard), 0);
    painel = Tela<TfOtr_Dashboard>();
    ASSERT_TRUE(painel);
    EXPECT_NE(painel->TbCtrl_Principal->currentWidget(), painel->TbSht_SemPaineis) << "his dashboards";
}

// The home panel's window, an inner window of the main window, shows the program's icon.
TEST_F(MeuSistemaDemonstracao, ThePanelsWindowShowsTheProgramsIcon)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    TfOtr_AtualizacaoMeuSistema *painel = Painel();
    ASSERT_TRUE(painel && painel->MdiSubWindow());
    const QImage programa = TCaldrixApplication::IconePrograma().pixmap(32, 32).toImage();
    EXPECT_EQ(painel->MdiSubWindow()->windowIcon().pixmap(32, 32).toImage(), programa);
    EXPECT_EQ(painel->windowIcon().pixmap(32, 32).toImage(), programa);
}

} // namespace
