// "Meu Sistema" with cards defined here, on a real database: the permitted cards at their
// default places, a card that fails while created listed in the error log while the others
// work, the arrangement kept from one opening to the next, the ten-minute rule and the forced
// refresh of "Atualizar", hidden cards left alone, the "Exibir" menu and "Padrão".

#include "tst_CartaoMeuSistemaTeste.h"

#include "access/Tf_Log.h"
#include "core/IMainForm.h"
#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"
#include "shell/TAlertCommon.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "widgets/TPNControles.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

const TDefCartao kErros { u"Requisições com Erro no Teste"_s, u"{11111111-1111-1111-1111-111111111111}"_s,
    TTamanho::Tm_M, 0, 0, true };
const TDefCartao kVersoes { u"Ultimas versões lançadas"_s, u"{22222222-2222-2222-2222-222222222222}"_s,
    TTamanho::Tm_M, 355, 0, true };
const TDefCartao kSuporte { u"Meus Suportes Externos"_s, u"{33333333-3333-3333-3333-333333333333}"_s,
    TTamanho::Tm_M, 610, 0, false };
const TDefCartao kBanco { u"Banco de Horas"_s, u"{44444444-4444-4444-4444-444444444444}"_s, TTamanho::Tm_P,
    713, 0, true };

TCartaoMeuSistema Cartao(const TDefCartao &pDef, bool pPermitido = true)
{
    return TCartaoMeuSistema {
        u"TCartaoTeste"_s, u"Erro ao carregar "_s + pDef.Descricao, [pPermitido] { return pPermitido; },
        [pDef](QWidget *AOwner) -> TFrm_AtualizacaoItem * { return CriarCartao<TCartaoTeste>(AOwner, pDef); }
    };
}

TCartaoMeuSistema CartaoQueFalha()
{
    return TCartaoMeuSistema { u"TCartaoFalho"_s, u"Erro ao carregar Suporte Externo"_s, [] { return true; },
        [](QWidget *) -> TFrm_AtualizacaoItem * { throw TExceptionValidacao(u"Sem acesso à tabela"_s); } };
}

class MeuSistema : public TDashboardTeste {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(FilaOciosa());
        FForm.reset();
        TDashboardTeste::TearDown();
    }

    TfOtr_AtualizacaoMeuSistema &Abrir(const QList<TCartaoMeuSistema> &pCartoes)
    {
        FForm.reset(new TfOtr_AtualizacaoMeuSistema(nullptr, pCartoes));
        FForm->resize(1400, 900);
        FForm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        return *FForm;
    }

    // Closes as the user does; the form goes once the close has completed.
    void Fechar()
    {
        QPointer<TfOtr_AtualizacaoMeuSistema> form(FForm.release());
        form->Close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 5000));
    }

    QList<TCartaoMeuSistema> Padrao() const
    {
        return { Cartao(kErros), Cartao(kVersoes), Cartao(kSuporte), Cartao(kBanco) };
    }

    TPNPanel *Painel(const QString &pDescricao) const
    {
        for (TPNPanel *painel : FForm->Paineis())
            if (TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(painel)->GetDescricao() == pDescricao)
                return painel;
        return nullptr;
    }

    TCartaoTeste *CartaoDe(const QString &pDescricao) const
    {
        TPNPanel *painel = Painel(pDescricao);
        return painel ? static_cast<TCartaoTeste *>(TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(painel))
                      : nullptr;
    }

    QList<int> Atualizacoes() const
    {
        QList<int> contagens;
        for (TPNPanel *painel : FForm->Paineis())
            contagens << static_cast<TCartaoTeste *>(TfOtr_AtualizacaoMeuSistema::CartaoDoPainel(painel))
                             ->Atualizacoes;
        return contagens;
    }

    // The "Exibir" menu's items as "caption:checked".
    QStringList ItensDoMenu() const
    {
        QStringList itens;
        for (const QAction *item : FForm->MenuVisible()->actions())
            itens << item->text() + (item->isChecked() ? u":S"_s : u":N"_s);
        return itens;
    }

    void ClicarNoMenu(const QString &pDescricao)
    {
        QMenu *menu = FForm->MenuVisible();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
        for (QAction *item : menu->actions())
            if (item->text() == pDescricao) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                return;
            }
        ADD_FAILURE() << "no item " << pDescricao.toStdString();
    }

    std::unique_ptr<TfOtr_AtualizacaoMeuSistema> FForm;
};

TEST_F(MeuSistema, ANewUserSeesThePermittedCardsAtTheirDefaultPlaces)
{
    TfOtr_AtualizacaoMeuSistema &form
        = Abrir({ Cartao(kErros), Cartao(kVersoes, false), Cartao(kSuporte), Cartao(kBanco) });
    EXPECT_EQ(form.Caption(), u"Meu Sistema"_s);
    ASSERT_EQ(form.Controle()->Count(), 3) << "the card without permission is never made";
    EXPECT_EQ(form.Paineis().size(), 3);
    EXPECT_FALSE(Painel(kVersoes.Descricao));
    EXPECT_THROW(form.Controle()->Get(3), EArgumentOutOfRangeException);

    struct TCaso {
        TDefCartao Def;
        QRect Geometria;
        bool Visivel;
    };
    for (const TCaso &caso : {
             TCaso { kErros, QRect(0, 0, 350, 300), true },
             TCaso { kSuporte, QRect(610, 0, 350, 300), false },
             TCaso { kBanco, QRect(713, 0, 280, 180), true },
         }) {
        TPNPanel *painel = Painel(caso.Def.Descricao);
        ASSERT_TRUE(painel) << caso.Def.Descricao.toStdString();
        EXPECT_EQ(painel->Tag(), -2);
        EXPECT_EQ(painel->parentWidget(), form.Pn_Principal);
        EXPECT_EQ(painel->geometry(), caso.Geometria) << caso.Def.Descricao.toStdString();
        EXPECT_EQ(!painel->isHidden(), caso.Visivel) << caso.Def.Descricao.toStdString();
    }
    EXPECT_EQ(form.Log()->NroErros(), 0);
    EXPECT_FALSE(form.Log()->isVisible());
    EXPECT_EQ(form.Timer()->interval(), 300000);
    EXPECT_TRUE(form.Timer()->isActive());
    // For a person to look at.
    form.grab().save(u"MeuSistema.png"_s);
}

TEST_F(MeuSistema, ACardThatFailsIsListedAndTheOthersWork)
{
    TfOtr_AtualizacaoMeuSistema &form = Abrir({ Cartao(kErros), CartaoQueFalha(), Cartao(kBanco) });
    EXPECT_EQ(form.Controle()->Count(), 2);
    EXPECT_EQ(form.Log()->NroErros(), 1);
    EXPECT_TRUE(form.Log()->isVisible());
    ASSERT_FALSE(form.Log()->Linhas().isEmpty());
    EXPECT_EQ(form.Log()->Linhas().first(), u"Erros ao carregar Meu Sistema"_s) << "the log's heading";
    const QString log = form.Log()->Linhas().join(u'\n');
    EXPECT_TRUE(log.contains(u"Ocorreu o seguinte erro: TExceptionValidacao"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Sem acesso à tabela"_s));
    EXPECT_TRUE(log.contains(u"Erro ao carregar Suporte Externo"_s));

    QTest::mouseClick(form.Btn_Atualizar, Qt::LeftButton);
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 1 }));
}

TEST_F(MeuSistema, TheArrangementStaysFromOneOpeningToTheNext)
{
    Abrir(Padrao());
    TPNPanel *banco = Painel(kBanco.Descricao);
    TPNLabel *titulo = CartaoDe(kBanco.Descricao)->Lbl_Titulo;
    const QPoint inicio = titulo->mapToGlobal(QPoint(10, 10));
    QTest::mousePress(titulo, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(titulo, titulo->mapFromGlobal(inicio + QPoint(-200, 150)));
    QTest::mouseRelease(titulo, Qt::LeftButton, {}, titulo->mapFromGlobal(inicio + QPoint(-200, 150)));
    ASSERT_EQ(banco->pos(), QPoint(513, 150));
    QTest::mouseClick(CartaoDe(kErros.Descricao)->Img_Fechar, Qt::LeftButton);
    ASSERT_TRUE(Painel(kErros.Descricao)->isHidden());
    Fechar();

    const auto gravado = [this](const TDefCartao &pDef, const char *pParametro) {
        return Valor(
            u"select VALOR from SYS_ATUALIZACAO where FK_SYS_USUARIO = 1 and UUID = '%1' and PARAMETRO = '%2'"_s
                .arg(pDef.UUID, QString::fromLatin1(pParametro)))
            .AsString();
    };
    EXPECT_EQ(gravado(kBanco, "LEFT"), u"513"_s);
    EXPECT_EQ(gravado(kBanco, "TOP"), u"150"_s);
    EXPECT_EQ(gravado(kErros, "VISIBLE"), u"FALSE"_s);
    EXPECT_EQ(gravado(kSuporte, "VISIBLE"), u"FALSE"_s);
    EXPECT_EQ(gravado(kVersoes, "COR"), u"CLGREEN"_s);

    Abrir(Padrao());
    EXPECT_EQ(Painel(kBanco.Descricao)->pos(), QPoint(513, 150));
    EXPECT_TRUE(Painel(kErros.Descricao)->isHidden());
    EXPECT_FALSE(Painel(kVersoes.Descricao)->isHidden());
    EXPECT_TRUE(Painel(kSuporte.Descricao)->isHidden());
}

TEST_F(MeuSistema, AGarbledStoredPlaceGivesWayToTheDefault)
{
    int id = 0;
    for (const auto &[parametro, valor] :
        { std::pair { "LEFT", "meio" }, { "TOP", "77" }, { "COR", "AZULZINHO" } })
        Executar(
            u"insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values (%1, 1, '%2', '%3', '%4')"_s
                .arg(++id)
                .arg(kVersoes.UUID, QString::fromLatin1(parametro), QString::fromLatin1(valor)));
    Abrir(Padrao());
    EXPECT_EQ(Painel(kVersoes.Descricao)->pos(), QPoint(355, 77));
}

TEST_F(MeuSistema, RefreshesRunOncePerTenMinutesUnlessForced)
{
    TfOtr_AtualizacaoMeuSistema &form = Abrir(Padrao());
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(form.AtualizarEm(agora));
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 1, 0, 1 })) << "the hidden card is not refreshed";
    EXPECT_FALSE(form.AtualizarEm(agora.addSecs(599)));
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 1, 0, 1 }));
    EXPECT_TRUE(form.AtualizarEm(agora.addSecs(600)));
    EXPECT_EQ(Atualizacoes(), (QList<int> { 2, 2, 0, 2 }));

    form.Atualizar();
    EXPECT_EQ(Atualizacoes(), (QList<int> { 2, 2, 0, 2 }));
    QTest::mouseClick(form.Btn_Atualizar, Qt::LeftButton);
    EXPECT_EQ(Atualizacoes(), (QList<int> { 3, 3, 0, 3 }));
    QTest::mouseClick(form.Lbl_Atualizar, Qt::LeftButton);
    EXPECT_EQ(Atualizacoes(), (QList<int> { 4, 4, 0, 4 })) << "the caption does what its button does";
}

TEST_F(MeuSistema, TheShowMenuSwitchesCardsOneAfterTheOther)
{
    TfOtr_AtualizacaoMeuSistema &form = Abrir(Padrao());
    QTest::mouseClick(form.Btn_Exibir, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MenuVisible()->isVisible(); }, 5000));
    EXPECT_EQ(ItensDoMenu(),
        (QStringList { u"Requisições com Erro no Teste:S"_s, u"Ultimas versões lançadas:S"_s,
            u"Meus Suportes Externos:N"_s, u"Banco de Horas:S"_s }));

    ClicarNoMenu(kSuporte.Descricao);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Painel(kSuporte.Descricao)->isHidden(); }, 5000));
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 1, 1, 1 })) << "showing one refreshes every shown card";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MenuVisible()->isVisible(); }, 5000))
        << "the menu comes back";
    EXPECT_EQ(ItensDoMenu().at(2), u"Meus Suportes Externos:S"_s);

    ClicarNoMenu(kErros.Descricao);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Painel(kErros.Descricao)->isHidden(); }, 5000));
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 2, 2, 2 }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MenuVisible()->isVisible(); }, 5000));
    EXPECT_EQ(ItensDoMenu().at(0), u"Requisições com Erro no Teste:N"_s);
    form.MenuVisible()->hide();
}

TEST_F(MeuSistema, DefaultPutsEveryCardBack)
{
    TfOtr_AtualizacaoMeuSistema &form = Abrir(Padrao());
    TPNPanel *erros = Painel(kErros.Descricao);
    TPNPanel *suporte = Painel(kSuporte.Descricao);
    erros->move(400, 400);
    erros->hide();
    suporte->show();
    suporte->resize(10, 10);
    CartaoDe(kBanco.Descricao)->SetColor(0x00A1470D);

    QTest::mouseClick(form.Lbl_ExibirTodos, Qt::LeftButton);
    EXPECT_EQ(erros->geometry(), QRect(0, 0, 350, 300));
    EXPECT_FALSE(erros->isHidden());
    EXPECT_TRUE(suporte->isHidden()) << "hidden by default";
    EXPECT_EQ(suporte->size(), QSize(350, 300));
    EXPECT_EQ(CartaoDe(kBanco.Descricao)->Color(), 0x8000);
    EXPECT_EQ(Atualizacoes(), (QList<int> { 1, 1, 0, 1 }));
}

TEST_F(MeuSistema, TypingALetterOpensTheGlobalSearchWithIt)
{
    TOtr_GlobalSearchMenu::INICIALIZAR();
    TfOtr_AtualizacaoMeuSistema &form = Abrir(Padrao());
    QTest::keyClick(&form, Qt::Key_R);
    EXPECT_FALSE(TOtr_GlobalSearchMenu::Existe()) << "no search while the menu index is empty";

    auto evento = std::make_unique<GlobalSearch::TEventos>();
    evento->Caption = u"Requisições"_s;
    TOtr_GlobalSearchMenu::getInstance().Adicionar(std::move(evento));
    QTest::keyClick(&form, Qt::Key_Escape);
    TAlertCommon *popup = TOtr_GlobalSearchMenu::getInstance().MenuCentral();
    EXPECT_FALSE(popup->isVisible());
    QTest::keyClick(&form, Qt::Key_R);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(dynamic_cast<IGlobalSearch *>(popup)->getPesquisaText(), u"r"_s);
    TOtr_GlobalSearchMenu::INICIALIZAR();
}

TEST_F(MeuSistema, TheTimerRunsOnlyWhileThePanelIsActive)
{
    TfOtr_AtualizacaoMeuSistema &form = Abrir(Padrao());
    QWidget outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    EXPECT_FALSE(form.Timer()->isActive());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.Timer()->isActive());
}

} // namespace
