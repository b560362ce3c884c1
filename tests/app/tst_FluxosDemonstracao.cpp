// A day's work through the program itself on the demonstration database: the program's login,
// the main window of the layout, the main menu's own entries. The support customer screen under
// "Cadastro" > "Clientes" opens in both layouts for both demonstration staff users, finds the
// customers, shows its pages and closes; the report explorer under "Desenvolvimento" >
// "Relatórios Dinâmicos" refuses the support user's delete with nothing changed and asks the
// administrator first, keeping the layout on "No". At the desk ("Suporte" > "Suporte" >
// "Atendimentos") the administrator, in no support department, is refused a new ticket before
// anything is numbered, and Mariana starts one for a demonstration customer, attends it, tags
// it on the form and pauses it.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "data/dataset/TField.h"
#include "platform/widgets/TPNControles.h"
#include "reports/designer/TRelExplorador.h"
#include "support/TRespostasModais.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui/vcl/grids/TMultiSelect.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class FluxosDemonstracao : public TDemonstracaoTeste {
protected:
    // What the tables of the layout store hold: live layouts, layouts in the bin, history rows.
    QString Layouts()
    {
        return Valor(u"select (select count(*) from SYS_RELATORIO_ITEM where DELETADO is null) || '|' || "
                     "(select count(*) from SYS_RELATORIO_ITEM where DELETADO is not null) || '|' || "
                     "(select count(*) from SYS_BACKUP_RELATORIO_ITEM) from RDB$DATABASE"_s)
            .AsString();
    }

    // Opens the report explorer from its menu entry; pAcao works in it while it runs modally,
    // then it is closed with Escape.
    void NoExplorador(const std::function<void(TRelExplorador &)> &pAcao)
    {
        bool executado = false;
        FModais.Adicionar([&](QWidget &pJanela) {
            QTimer::singleShot(0, &pJanela, [&, janela = &pJanela] {
                auto *explorador = qobject_cast<TRelExplorador *>(janela);
                EXPECT_TRUE(explorador) << janela->metaObject()->className();
                if (explorador)
                    pAcao(*explorador);
                executado = true;
                QTest::keyClick(janela, Qt::Key_Escape);
            });
        });
        ASSERT_TRUE(AbrirMenu(
            { u"Desenvolvimento"_s, u"Relatórios Dinâmicos"_s, u"Gerenciar Layouts Modo Administrativo"_s }));
        EXPECT_TRUE(executado) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(FModais.Inesperados, 0);
    }

    // The demonstration's kitchen layout chosen in the explorer, then "Excluir" clicked.
    static void ExcluirLayoutDeCozinha(TRelExplorador &pExplorador)
    {
        auto *arvore = pExplorador.findChild<QTreeWidget *>(u"Tvw_Pastas"_s);
        auto *itens = pExplorador.findChild<QTableWidget *>(u"Grd_Itens"_s);
        ASSERT_TRUE(arvore && itens);
        const QList<QTreeWidgetItem *> pastas
            = arvore->findItems(u"Impressão de Cozinha"_s, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(pastas.isEmpty());
        arvore->scrollToItem(pastas.first());
        QTest::mouseClick(
            arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(pastas.first()).center());
        ASSERT_GE(itens->rowCount(), 1);
        QTest::mouseClick(
            itens->viewport(), Qt::LeftButton, {}, itens->visualItemRect(itens->item(0, 0)).center());
        ASSERT_NE(pExplorador.ItemAtual(), 0);
        QTest::mouseClick(pExplorador.findChild<TPNButton *>(u"Btn_Excluir"_s), Qt::LeftButton);
    }

    // The attendance windows open now.
    static QList<TfCad_NovoSuporteMultiplo *> Atendimentos()
    {
        QList<TfCad_NovoSuporteMultiplo *> janelas;
        for (TPNForm *tela : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfCad_NovoSuporteMultiplo *>(tela); janela && janela->isVisible())
                janelas << janela;
        return janelas;
    }
    QString Numeracao()
    {
        return Valor(
            u"select gen_id(GEN_NEW_SUPORTE_PROTOCOLO, 0) || '|' || (select count(*) from NEW_SUPORTE) "
            "from RDB$DATABASE"_s)
            .AsString();
    }
    TfCad_NovoSuporte *AbrirMesa()
    {
        EXPECT_TRUE(AcionarMenu(u"Mn_SupNovoSuporte"_s));
        EXPECT_TRUE(TestSupport::AguardarTela([] {
            return fCad_NovoSuporte && fCad_NovoSuporte->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        return fCad_NovoSuporte.data();
    }
    // The dialogs a new ticket may show, answered as a person does: the customer picked by its
    // number, the group's open tickets passed with "Continuar", the customer's notes read.
    void ResponderNovoAtendimento(const QString &pNumero)
    {
        for (int i = 0; i < 3; ++i)
            FModais.Adicionar([pNumero](QWidget &pDialogo) {
                if (auto *numero = pDialogo.findChild<TPNButtonEdit *>(u"BtnEd_CNPJ"_s)) {
                    ASSERT_TRUE(QTest::qWaitFor([numero] { return numero->hasFocus(); }));
                    QTest::keyClicks(numero, pNumero);
                    QTest::keyClick(numero, Qt::Key_Return);
                } else if (auto *continuar = pDialogo.findChild<QAbstractButton *>(u"Btn_Continuar"_s))
                    QTest::mouseClick(continuar, Qt::LeftButton);
                else if (auto *ok = pDialogo.findChild<TPNButton *>(u"Btn_OK"_s)) {
                    ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 8000));
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else {
                    ADD_FAILURE() << pDialogo.metaObject()->className();
                    pDialogo.close();
                }
            });
    }

    TestSupport::TRespostasModais FModais;
};

// Its constructor used to make it a maximized MDI child before building its pages, so that its
// show handling met a page control still missing and the program crashed.
TEST_F(FluxosDemonstracao, TheCustomerScreenOpensFindsShowsItsPagesAndClosesInBothLayouts)
{
    // Mariana's own theme row chooses the dashboard whatever "Tema.ini" says.
    const struct {
        const char *Usuario;
        TLayout Layout;
    } casos[] = {
        { "ADMIN", TLayout::Classico },
        { "ADMIN", TLayout::Dashboard },
        { "SUPORTE", TLayout::Dashboard },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(
            std::string(caso.Usuario) + (caso.Layout == TLayout::Dashboard ? " dashboard" : " classic"));
        ASSERT_NE(Entrar(QString::fromLatin1(caso.Usuario), caso.Layout), 0);
        ASSERT_EQ(Layout(), caso.Layout);
        ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Clientes"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] {
            return fCad_ClienteSuporte && fCad_ClienteSuporte->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TfCad_ClienteSuporte &tela = *fCad_ClienteSuporte;
        auto *paginas = tela.findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s);
        ASSERT_TRUE(paginas);
        EXPECT_EQ(paginas->currentWidget()->objectName(), u"TabSht_Consulta"_s);

        TelaTeste::Clicar(tela.findChild<TPNButton *>(u"Btn_PesquisaSimples"_s));
        auto *grade = tela.findChild<TPNGrid *>(u"Grd_Grade"_s);
        ASSERT_TRUE(grade);
        ASSERT_TRUE(TestSupport::AguardarTela([grade] { return TelaTeste::Linhas(grade) > 0; }))
            << Mensagens.join(u'|').toStdString();
        TelaTeste::DuploClique(grade, 0);
        EXPECT_EQ(paginas->currentWidget()->objectName(), u"TabSht_Principal"_s);
        for (int pagina = 0; pagina < paginas->count(); ++pagina)
            if (paginas->isTabEnabled(pagina)) {
                TelaTeste::ClicarAba(paginas, pagina);
                EXPECT_EQ(paginas->currentIndex(), pagina);
            }
        auto *outras = tela.findChild<TPNPageControl *>(u"PgCtrl_Outros"_s);
        ASSERT_TRUE(outras);
        TelaTeste::ClicarAba(paginas, paginas->indexOf(tela.findChild<QWidget *>(u"TabSht_Principal"_s)));
        for (int pagina = 0; pagina < outras->count(); ++pagina)
            if (outras->isTabEnabled(pagina))
                TelaTeste::ClicarAba(outras, pagina);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();

        tela.Close();
        EXPECT_FALSE(tela.isVisible());
    }
}

// The login loads the user's support profile: Mariana's grade and job role are there for the
// desk and "Meus Chamados" without anything else loading them.
TEST_F(FluxosDemonstracao, TheLoginLoadsTheUsersSupportProfile)
{
    const int mariana = Entrar(u"SUPORTE"_s);
    const TSysCfgNorviaUsuario &perfil = GSysCfgNorvia().Usuario();
    EXPECT_EQ(perfil.UsuarioID, mariana);
    EXPECT_EQ(perfil.Grau, TSuporteDeptoGrau::TSprtDeptoGrau_Grau1);
    EXPECT_NE(quint8(perfil.Cargo), kNenhum);
    EXPECT_NE(perfil.FuncionarioID, 0);

    const int admin = Entrar(u"ADMIN"_s);
    EXPECT_EQ(GSysCfgNorvia().Usuario().UsuarioID, admin);
    EXPECT_EQ(quint8(GSysCfgNorvia().Usuario().Grau), kNenhum) << "no support department";
}

TEST_F(FluxosDemonstracao, TheSupportUsersDeleteInTheReportExplorerIsRefusedWithNothingChanged)
{
    Entrar(u"SUPORTE"_s);
    const QString antes = Layouts();
    NoExplorador([](TRelExplorador &pExplorador) { ExcluirLayoutDeCozinha(pExplorador); });
    EXPECT_EQ(Mensagens, QStringList { u"ACESSO RESTRITO!"_s });
    EXPECT_EQ(Layouts(), antes);
}

TEST_F(FluxosDemonstracao, TheAdministratorIsAskedBeforeADeleteAndNoKeepsTheLayout)
{
    Entrar(u"ADMIN"_s);
    const QString antes = Layouts();
    NoExplorador([](TRelExplorador &pExplorador) { ExcluirLayoutDeCozinha(pExplorador); });
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_TRUE(Mensagens.first().startsWith(u"Deseja enviar o layout"_s)) << Mensagens.first().toStdString();
    EXPECT_EQ(Layouts(), antes);
}

TEST_F(FluxosDemonstracao, ANewTicketNeedsASupportDepartmentAndIsAttendedTaggedAndPaused)
{
    Entrar(u"ADMIN"_s);
    TfCad_NovoSuporte *mesa = AbrirMesa();
    ASSERT_TRUE(mesa);
    const QString antes = Numeracao();
    ResponderNovoAtendimento(u"27865757000102"_s);
    QTest::mouseClick(mesa->Btn_Novo, Qt::LeftButton);
    ASSERT_EQ(Mensagens.size(), 1) << FModais.Inesperados;
    EXPECT_TRUE(Mensagens.first() == u"Técnico não cadastrado em um departamento!"_s
        || Mensagens.first() == u"Usuário não cadastrado como técnico!"_s)
        << Mensagens.first().toStdString();
    EXPECT_TRUE(Atendimentos().isEmpty()) << "no tab opens";
    EXPECT_EQ(Numeracao(), antes) << "no protocol number is drawn";

    FModais.Descartar();
    Entrar(u"SUPORTE"_s);
    mesa = AbrirMesa();
    ASSERT_TRUE(mesa);
    ResponderNovoAtendimento(u"27865757000102"_s);
    QTest::mouseClick(mesa->Btn_Novo, Qt::LeftButton);
    ASSERT_EQ(Atendimentos().size(), 1) << Mensagens.join(u'|').toStdString();
    TfCad_NovoSuporteMultiplo &janela = *Atendimentos().first();
    ASSERT_TRUE(janela.EmAtendimento());
    const int id = janela.Cadastro()->Campo(u"ID"_s)->AsInteger();

    // The Tag field stands on the form, where the window shows it.
    ASSERT_TRUE(janela.Mult_Tags->isVisible());
    const QRect tag(janela.Mult_Tags->mapTo(&janela, QPoint(0, 0)), janela.Mult_Tags->size());
    EXPECT_TRUE(janela.rect().contains(tag)) << tag.x() << "," << tag.y() << " in " << janela.width();
    const QString tagId = Valor(u"select min(ID) from SUPORTE_TAG where STATUS = 0"_s).AsString();
    QTest::keyClicks(janela.Mult_Tags->EdPesquisa(), tagId);
    QTest::keyClick(janela.Mult_Tags->EdPesquisa(), Qt::Key_Return);
    ASSERT_EQ(janela.Mult_Tags->Count(), 1);
    const auto digitar = [](QWidget *pCampo, const QString &pTexto) {
        pCampo->setFocus();
        QTest::keyClicks(pCampo, pTexto);
    };
    digitar(janela.DBED_Assunto, u"NOTA REJEITADA"_s);
    digitar(janela.DBMmo_Problema, u"Rejeicao 539 ao emitir."_s);
    digitar(janela.DBEd_Contato, u"CARLOS"_s);
    digitar(janela.DBEd_AcessoRemoto, u"anydesk 987"_s);
    digitar(janela.DBMm_AnaliseAtndmnt, u"Aguardando o contador."_s);
    janela.DBCmbBox_Contatado->setFocus();
    QTest::keyClick(janela.DBCmbBox_Contatado, Qt::Key_Down);
    QTest::keyClick(janela.DBCmbBox_Contatado, Qt::Key_Tab);

    // Closing the tab while attending says why it stays.
    Mensagens.clear();
    janela.Close();
    EXPECT_TRUE(janela.isVisible());
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_TRUE(Mensagens.first().contains(u"Finalizar [F10]"_s)) << Mensagens.first().toStdString();

    Mensagens.clear();
    FModais.Descartar();
    FModais.Adicionar([](QWidget &pEscolha) {
        auto *lista = pEscolha.findChild<QListWidget *>();
        ASSERT_TRUE(lista);
        const QList<QListWidgetItem *> pausar = lista->findItems(u"Pausar"_s, Qt::MatchContains);
        ASSERT_FALSE(pausar.isEmpty());
        lista->setFocus();
        while (lista->currentRow() < lista->row(pausar.first()))
            QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
    });
    QTest::keyClick(&janela, Qt::Key_F10);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select STATUS || '/' || coalesce(TAG, '') || '/' || coalesce(ASSUNTO, '') from NEW_SUPORTE "
              "where ID = %1"_s.arg(id))
            .AsString(),
        u"2/"_s + tagId + u"|/NOTA REJEITADA"_s);
    EXPECT_FALSE(janela.isVisible());
}

} // namespace
