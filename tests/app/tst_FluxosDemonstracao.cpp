// A day's work through the program itself on the demonstration database: the program's login,
// the main window of the layout, the main menu's own entries. The support customer screen under
// "Cadastro" > "Clientes" opens in both layouts for both demonstration staff users, finds the
// customers, shows its pages and closes; the report explorer under "Desenvolvimento" >
// "Relatórios Dinâmicos" refuses the support user's delete with nothing changed and asks the
// administrator first, keeping the layout on "No". At the desk ("Suporte" > "Suporte" >
// "Atendimentos") the administrator, in no support department, is refused a new ticket before
// anything is numbered, and Mariana starts one for a demonstration customer, attends it, tags
// it on the form and pauses it, and "Consulta de Suporte" finds it by its number; "Atender"
// gives her the next waiting ticket. On "Meus Chamados" she raises a bug call with a file; its
// forward is left to the responsible department, and her delete there is refused; Paulo, of that
// department, forwards her bug call to the test department. The administrator plans a follow-up
// for a customer on "Acompanhamento" and finds it by that customer, schedules an external visit
// and confirms it, and saves two fixed reports and a dynamic one as PDF files that list the
// demonstration's rows.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "customers/reports/TfRel_ClienteDadoCadastral.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TFrm_TarefaLog.h"
#include "fixedreports/TfRel_SuporteHorarioFuncionamento.h"
#include "reportengine/TRptViewer.h"
#include "reports/TfRel_Visualizador.h"
#include "reports/designer/TRelExplorador.h"
#include "support/TRespostasModais.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/calls/TfCad_MeuChamadoTecnico.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/followup/TfCad_Acompanhamento.h"
#include "support/history/TCns_SuporteNovo.h"
#include "support/history/TFCns_SuporteNovo.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "support/onsite/TfCad_AgendaSuporteExterno.h"
#include "support/onsite/TfOtr_ConfirmaSuporteExterno.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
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
    void ResponderNovoAtendimento(const QString &pNumero)
    {
        TDemonstracaoTeste::ResponderNovoAtendimento(FModais, pNumero);
    }
    void Finalizar(TfCad_NovoSuporteMultiplo &pJanela, const QString &pOpcao)
    {
        FinalizarAtendimento(FModais, pJanela, pOpcao);
    }
    // A ticket's state, tag and subject as stored.
    QString Estado(int pID)
    {
        return Valor(u"select STATUS || '/' || coalesce(TAG, '') || '/' || coalesce(ASSUNTO, '') "
                     "from NEW_SUPORTE where ID = %1"_s.arg(pID))
            .AsString();
    }
    // The first row of pGrade with a cell showing pTexto; -1 when none does.
    static int LinhaComTexto(const QAbstractItemView *pGrade, const QString &pTexto)
    {
        const QAbstractItemModel *modelo = pGrade->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                if (modelo->index(linha, coluna).data().toString().trimmed() == pTexto)
                    return linha;
        return -1;
    }

    // A demonstration customer's key by its CNPJ's digits.
    int Cliente(const char *pCnpj)
    {
        return Valor(u"select ID from CADASTRO where replace(replace(replace(CNPJ_CPF, '.', ''), '/', ''), "
                     "'-', '') = '%1'"_s.arg(QLatin1String(pCnpj)))
            .AsInteger();
    }
    // pTexto typed into the box and Tab pressed, as a person leaves it.
    static void Preencher(QLineEdit *pCaixa, const QString &pTexto)
    {
        TelaTeste::Digitar(pCaixa, pTexto);
        QTest::keyClick(pCaixa, Qt::Key_Tab);
    }

    // "PDF" chosen in the preview's file type, "Salvar" clicked and the file dialog answered with
    // pNome in the test's folder; the preview closed, then the file's text as poppler reads it.
    QString SalvarEmPdf(TfRel_Visualizador &pPrevia, const QString &pNome)
    {
        return PdfDaPrevia(pPrevia, FPasta.filePath(pNome + u".pdf"_s));
    }
    static void Contem(const QString &pTexto, const QStringList &pEsperados)
    {
        for (const QString &esperado : pEsperados)
            EXPECT_TRUE(pTexto.contains(esperado)) << esperado.toStdString() << "\n" << pTexto.toStdString();
    }

    // pBotao's menu opened with a click and its entry pTexto clicked.
    static void EscolherNoMenu(QPushButton *pBotao, const QString &pTexto)
    {
        bool clicou = false;
        QTimer::singleShot(0, [&clicou, pTexto] {
            if (!QTest::qWaitFor(
                    [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 2000))
                return;
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *acao : menu->actions())
                if (acao->text() == pTexto) {
                    clicou = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
                    return;
                }
            menu->close();
        });
        TelaTeste::Clicar(pBotao);
        EXPECT_TRUE(clicou) << pTexto.toStdString();
    }

    TestSupport::TRespostasModais FModais;
    QTemporaryDir FPasta;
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

// Every change of the layout store the explorer offers, and the designer it opens on a layout
// (by "Editar" and by a double click), tried by the support user, who may open the explorer and
// run layouts but holds no new, edit or delete right: each is refused, nothing is written.
TEST_F(FluxosDemonstracao, EveryChangeOfTheSupportUserInTheReportExplorerIsRefusedWithNothingChanged)
{
    Entrar(u"SUPORTE"_s);
    // A new, renamed, moved, restored or edited row changes one of these figures.
    const auto loja = [this] {
        QStringList figuras { Layouts() };
        for (const char *figura : { "count(*) from SYS_RELATORIO_PASTA", "sum(ID) from SYS_RELATORIO_PASTA",
                 "sum(char_length(DESCRICAO)) from SYS_RELATORIO_PASTA",
                 "sum(PARENT_ID) from SYS_RELATORIO_PASTA", "sum(ID) from SYS_RELATORIO_ITEM",
                 "sum(char_length(DESCRICAO)) from SYS_RELATORIO_ITEM",
                 "sum(FK_SYS_RELATORIO_PASTA) from SYS_RELATORIO_ITEM",
                 "count(DELETADO) from SYS_RELATORIO_ITEM",
                 "count(distinct MODIFICADO) from SYS_RELATORIO_ITEM",
                 "max(MODIFICADO) from SYS_RELATORIO_ITEM" })
            figuras << Valor(u"select "_s + QString::fromLatin1(figura)).AsString();
        return figuras.join(u'#');
    };
    const QString antes = loja();
    int tentadas = 0;
    NoExplorador(FModais, [&](TRelExplorador &pExplorador) {
        const auto clicar = [&](const char *pBotao) {
            auto *botao = pExplorador.findChild<TPNButton *>(QString::fromLatin1(pBotao));
            ASSERT_TRUE(botao) << pBotao;
            QTest::mouseClick(botao, Qt::LeftButton);
            ++tentadas;
        };
        auto *nome = pExplorador.findChild<TPNEdit *>(u"Edt_Nome"_s);
        ASSERT_TRUE(nome);
        // The kitchen layout chosen ("Excluir" is clicked on it), then each other action.
        ExcluirLayoutDeCozinha(pExplorador);
        ++tentadas;
        QTest::keyClicks(nome, u"Pasta do suporte"_s);
        for (const char *botao :
            { "Btn_NovaPasta", "Btn_Renomear", "Btn_NovoLayout", "Btn_Editar", "Btn_Restaurar" })
            clicar(botao);
        auto *destino = pExplorador.findChild<TPNComboBox *>(u"Cmb_Destino"_s);
        ASSERT_TRUE(destino && destino->count() > 1);
        destino->setFocus();
        QTest::keyClick(destino, Qt::Key_Down);
        clicar("Btn_Mover");
        auto *itens = pExplorador.findChild<QTableWidget *>(u"Grd_Itens"_s);
        QTest::mouseDClick(
            itens->viewport(), Qt::LeftButton, {}, itens->visualItemRect(itens->item(0, 0)).center());
        ++tentadas;
    });
    EXPECT_EQ(Mensagens, QStringList(tentadas, u"ACESSO RESTRITO!"_s));
    EXPECT_EQ(tentadas, 8);
    EXPECT_EQ(loja(), antes);
}

TEST_F(FluxosDemonstracao, TheAdministratorIsAskedBeforeADeleteAndNoKeepsTheLayout)
{
    Entrar(u"ADMIN"_s);
    const QString antes = Layouts();
    NoExplorador(FModais, [](TRelExplorador &pExplorador) { ExcluirLayoutDeCozinha(pExplorador); });
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_TRUE(Mensagens.first().startsWith(u"Deseja enviar o layout"_s)) << Mensagens.first().toStdString();
    EXPECT_EQ(Layouts(), antes);
}

TEST_F(FluxosDemonstracao, ANewTicketNeedsASupportDepartmentAndIsAttendedTaggedPausedAndFoundByItsNumber)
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
    Finalizar(janela, u"Pausar"_s);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Estado(id), u"2/"_s + tagId + u"|/NOTA REJEITADA"_s);
    EXPECT_FALSE(janela.isVisible());

    // "Consulta de Suporte" finds it by its number alone.
    ASSERT_TRUE(AbrirMenu({ u"Suporte"_s, u"Suporte"_s, u"Consulta de Suporte"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return FCns_SuporteNovo && FCns_SuporteNovo->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TFCns_SuporteNovo &consulta = *FCns_SuporteNovo;
    const QString numero = Valor(u"select PROTOCOLO from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString();
    ASSERT_FALSE(numero.isEmpty());
    TelaTeste::Digitar(consulta.Ed_Protocolo, numero);
    TelaTeste::Clicar(consulta.Btn_Pesquisa);
    ASSERT_TRUE(TestSupport::AguardarTela([&consulta] {
        return TelaTeste::Linhas(consulta.DBGrd_Dados) > 0;
    })) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(TelaTeste::Linhas(consulta.DBGrd_Dados), 1);
    EXPECT_EQ(consulta.ConsultaPrincipal().DtSet()->FieldByName(u"ID"_s).AsInteger(), id);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    consulta.Close();

    // Back on the desk the paused ticket is taken up with "Editar [F3]" and finished as done,
    // its tag kept.
    TelaTeste::Clicar(mesa->Btn_AtualizarInfo);
    ASSERT_TRUE(TestSupport::AguardarTela([mesa, &numero] {
        return LinhaComTexto(mesa->DBGrd_Suporte, numero) >= 0;
    })) << "the desk lists the paused ticket";
    TelaTeste::ClicarLinha(mesa->DBGrd_Suporte, LinhaComTexto(mesa->DBGrd_Suporte, numero));
    ASSERT_EQ(mesa->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(), id);
    TelaTeste::Clicar(mesa->Btn_Editar);
    ASSERT_EQ(Atendimentos().size(), 1) << Mensagens.join(u'|').toStdString();
    TfCad_NovoSuporteMultiplo &retomada = *Atendimentos().first();
    ASSERT_TRUE(retomada.EmAtendimento()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(retomada.Mult_Tags->Count(), 1);
    digitar(retomada.DBMm_AnaliseAtndmnt, u"Contador corrigiu o cadastro."_s);
    Mensagens.clear();
    FModais.Descartar();
    Finalizar(retomada, u"Finalizar como Concluido"_s);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Estado(id), u"3/"_s + tagId + u"|/NOTA REJEITADA"_s);
    EXPECT_EQ(Valor(u"select count(*) || '/' || count(DATA_FINAL) from NEW_SUPORTE_ATENDIMENTO "
                    "where FK_NEW_SUPORTE = %1"_s.arg(id))
                  .AsString(),
        u"2/2"_s)
        << "both attendances closed";
    EXPECT_FALSE(retomada.isVisible());
}

// Mariana refreshes her desk and takes the next waiting ticket with "Atender [F6]": it is hers
// and in attendance in the database, and no other waiting ticket changed.
TEST_F(FluxosDemonstracao, AWaitingTicketIsTakenWithAtender)
{
    Entrar(u"SUPORTE"_s);
    const int tecnico = GSysCfgNorvia().Usuario().FuncionarioID;
    ASSERT_NE(tecnico, 0);
    TfCad_NovoSuporte *mesa = AbrirMesa();
    ASSERT_TRUE(mesa);
    TelaTeste::Clicar(mesa->Btn_AtualizarInfo);
    const QString espera = u"select list(ID || ':' || coalesce(FK_TECNICO, 0), ',') from "
                           "(select ID, FK_TECNICO from NEW_SUPORTE where STATUS = 1 order by ID)"_s;
    const QString antes = Valor(espera).AsString();
    ASSERT_FALSE(antes.isEmpty()) << "the demonstration has waiting tickets";
    ResponderNovoAtendimento(QString());
    TelaTeste::Clicar(mesa->Btn_Atender);
    ASSERT_EQ(Atendimentos().size(), 1) << FModais.Inesperados << " " << Mensagens.join(u'|').toStdString();
    TfCad_NovoSuporteMultiplo &janela = *Atendimentos().first();
    EXPECT_TRUE(janela.EmAtendimento());
    const int id = janela.Cadastro()->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(
        Valor(u"select STATUS || '/' || FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString(),
        u"0/%1"_s.arg(tecnico));
    QStringList restantes = antes.split(u',');
    EXPECT_EQ(
        restantes.removeIf([id](const QString &pLinha) { return pLinha.startsWith(u"%1:"_s.arg(id)); }), 1)
        << "a ticket that was waiting";
    EXPECT_EQ(Valor(espera).AsString(), restantes.join(u','));
    EXPECT_EQ(FModais.Inesperados, 0);
}

// The administrator books Mariana for a visit to a demonstration customer tonight on "Agendar
// Suporte Externo"; on "Confirmar Suporte Externo" the visit is listed, confirmed with the note
// of the call, and leaves the list.
TEST_F(FluxosDemonstracao, AnExternalVisitIsScheduledAndThenConfirmed)
{
    Entrar(u"ADMIN"_s);
    const int cliente = Cliente("27865757000102");
    const int tecnico = Valor(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
    ASSERT_NE(cliente, 0);
    const int antes = Valor(u"select count(*) from SUPORTE_EXTERNO"_s).AsInteger();
    ASSERT_TRUE(AbrirMenu({ u"Suporte"_s, u"Suporte Externo"_s, u"Agendar Suporte Externo"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_AgendaSuporteExterno && fCad_AgendaSuporteExterno->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_AgendaSuporteExterno &agenda = *fCad_AgendaSuporteExterno;
    TelaTeste::Clicar(agenda.Btn_Novo);
    ASSERT_EQ(agenda.PgCtrl_Cadastro->currentWidget(), agenda.TabSht_Principal);
    Preencher(agenda.DBEd_HoraInicio, u"2100"_s);
    Preencher(agenda.DBEd_HoraFim, u"2200"_s);
    Preencher(agenda.DBBtnED_Cliente, QString::number(cliente));
    Preencher(agenda.DBBtnEd_CadSuporte, QString::number(tecnico));
    // The name labels show the customer and the technician the codes name.
    const QString nome = u"select trim(FANTASIA) from CADASTRO where ID = %1"_s;
    const QString nomeCliente = Valor(nome.arg(cliente)).AsString();
    const QString nomeTecnico = Valor(nome.arg(tecnico)).AsString();
    ASSERT_FALSE(nomeCliente.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return agenda.DBLbl_Cliente->text().trimmed() == nomeCliente
            && agenda.DBLbl_CadSuporte->text().trimmed() == nomeTecnico;
    })) << agenda.DBLbl_Cliente->text().toStdString()
        << " / " << agenda.DBLbl_CadSuporte->text().toStdString();
    TelaTeste::Clicar(agenda.Btn_Gravar);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(Valor(u"select count(*) from SUPORTE_EXTERNO"_s).AsInteger(), antes + 1);
    const int visita = Valor(u"select max(ID) from SUPORTE_EXTERNO"_s).AsInteger();
    const QString gravada
        = u"select FK_CLIENTE || '/' || FK_CADASTRO_SUPORTE || '/' || STATUS || '/' || "
          "CONFIRMACAO || '/' || extract(hour from DATA_HORA_INI) || '-' || "
          "extract(hour from DATA_HORA_FIM) from SUPORTE_EXTERNO where ID = %1"_s.arg(visita);
    EXPECT_EQ(Valor(gravada).AsString(), u"%1/%2/0/0/21-22"_s.arg(cliente).arg(tecnico));
    agenda.Close();

    ASSERT_TRUE(AbrirMenu({ u"Suporte"_s, u"Suporte Externo"_s, u"Confirmar Suporte Externo"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fOtr_ConfirmaSuporteExterno && fOtr_ConfirmaSuporteExterno->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfOtr_ConfirmaSuporteExterno &confirmacao = *fOtr_ConfirmaSuporteExterno;
    TelaTeste::Clicar(confirmacao.Btn_Atualizar);
    const auto linhaDaVisita = [&confirmacao, visita] {
        TDataSet &lista = *confirmacao.Consulta()->DtSet();
        int linha = 0;
        for (lista.First(); !lista.Eof(); lista.Next(), ++linha)
            if (lista.FieldByName(u"SUP_EXTERNO_ID"_s).AsInteger() == visita)
                return linha;
        return -1;
    };
    const int linha = linhaDaVisita();
    ASSERT_GE(linha, 0) << "the new visit waits for its confirmation";
    TelaTeste::DuploClique(confirmacao.DBGrid_Calendario, linha);
    ASSERT_EQ(confirmacao.PgCtrl_Cadastro->currentWidget(), confirmacao.TabSht_Principal);
    confirmacao.Mm_Confirmacao->setFocus();
    QTest::keyClicks(confirmacao.Mm_Confirmacao, u"Confirmado com Carlos por telefone."_s);
    TelaTeste::Clicar(confirmacao.Btn_Confirmar);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(gravada).AsString(), u"%1/%2/0/1/21-22"_s.arg(cliente).arg(tecnico));
    EXPECT_TRUE(Valor(u"select OBSERVACAO from SUPORTE_EXTERNO where ID = %1"_s.arg(visita))
                    .AsString()
                    .contains(u"Confirmado com Carlos por telefone."_s));
    EXPECT_EQ(linhaDaVisita(), -1) << "a confirmed visit leaves the list";
    confirmacao.Close();
}

// The administrator plans monthly contacts with a demonstration customer on "Acompanhamento" and
// finds the follow-up again by that customer on the screen's list.
TEST_F(FluxosDemonstracao, AFollowUpForACustomerIsAddedAndListedForThatCustomer)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    const int cliente = Cliente("27865757000102");
    ASSERT_NE(cliente, 0);
    const int antes = Valor(u"select count(*) from ACOMPANHAMENTO"_s).AsInteger();
    ASSERT_TRUE(AbrirMenu({ u"Suporte"_s, u"Suporte"_s, u"Acompanhamento"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_Acompanhamento && fCad_Acompanhamento->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_Acompanhamento &tela = *fCad_Acompanhamento;
    TelaTeste::Clicar(tela.findChild<TPNButton *>(u"Btn_Novo"_s));
    ASSERT_TRUE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
    Preencher(tela.DBBtnEd_Cliente, QString::number(cliente));
    TelaTeste::Digitar(tela.DBEd_Assunto, u"revisao do contrato"_s);
    TelaTeste::Escolher(tela.DBCmbBox_Frequencia, u"Mensal"_s);
    const QDate hoje = QDate::currentDate();
    Preencher(tela.DBMskEd_DataIni, hoje.toString(u"ddMMyyyy"_s));
    Preencher(tela.DBMskEd_DataTermino, hoje.addDays(180).toString(u"ddMMyyyy"_s));
    QTest::keyClick(&tela, Qt::Key_F10);
    ASSERT_FALSE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(Valor(u"select count(*) from ACOMPANHAMENTO"_s).AsInteger(), antes + 1);
    const int id = Valor(u"select max(ID) from ACOMPANHAMENTO"_s).AsInteger();
    const QString gravado = u"select FK_CLIENTE || '|' || ASSUNTO || '|' || STATUS from ACOMPANHAMENTO "
                            "where ID = %1"_s.arg(id);
    EXPECT_EQ(Valor(gravado).AsString(), u"%1|REVISAO DO CONTRATO|0"_s.arg(cliente));

    // The list, searched by the customer alone, shows it.
    auto *paginas = tela.findChild<QTabWidget *>(u"PgCtrl_Cadastro"_s);
    ASSERT_TRUE(paginas);
    TelaTeste::ClicarAba(paginas, 0);
    Preencher(tela.BtnEd_Cliente, QString::number(cliente));
    TelaTeste::Clicar(tela.findChild<TPNButton *>(u"BtBtn_Pesquisar"_s));
    auto *grade = tela.findChild<TPNGrid *>(u"Grd_Grade"_s);
    ASSERT_TRUE(grade);
    ASSERT_TRUE(TestSupport::AguardarTela([grade] { return TelaTeste::Linhas(grade) > 0; }))
        << Mensagens.join(u'|').toStdString();
    const int porCliente
        = Valor(u"select count(*) from ACOMPANHAMENTO where FK_CLIENTE = %1"_s.arg(cliente)).AsInteger();
    EXPECT_EQ(TelaTeste::Linhas(grade), porCliente);
    QStringList assuntos;
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            assuntos << grade->model()->index(linha, coluna).data().toString();
    EXPECT_TRUE(assuntos.contains(u"REVISAO DO CONTRATO"_s)) << assuntos.join(u'|').toStdString();
    tela.Close();
    EXPECT_FALSE(tela.isVisible());
}

// Mariana raises a bug call for a demonstration customer on "Meus Chamados" and attaches a log to
// its conversation. A new bug call belongs to the third support level, so her forward from "Mais
// Opções" is refused with the plain rule and the call stays where it is.
TEST_F(FluxosDemonstracao, ABugCallWithAnAttachmentIsRaisedAndOnlyItsDepartmentMayForwardIt)
{
    const int mariana = Entrar(u"SUPORTE"_s);
    const QString cliente
        = Valor(u"select first 1 ID from CADASTRO where CHK_CLIENTE = 'S' and STATUS <> 2 order by ID"_s)
              .AsString();
    const QString sistema = Valor(u"select first 1 ID from SISTEMA order by ID"_s).AsString();
    const QString versao = Valor(u"select first 1 ID from VERSAO order by ID desc"_s).AsString();
    ASSERT_TRUE(AbrirMenu({ u"Chamado Técnico"_s, u"Meus Chamados"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_MeuChamadoTecnico && fCad_MeuChamadoTecnico->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_MeuChamadoTecnico &tela = *fCad_MeuChamadoTecnico;
    const int antes = Valor(u"select count(*) from CHAMADO_TECNICO"_s).AsInteger();
    TelaTeste::Clicar(tela.Btn_Novo);
    ASSERT_EQ(tela.PgCtrl_Cadastro->currentWidget(), tela.TbSht_Principal);
    Preencher(tela.DBBtnEd_Cliente, cliente);
    Preencher(tela.DBBtnEd_Sistema, sistema);
    Preencher(tela.DBBtnEd_Versao, versao);
    Preencher(tela.DBEd_Descricao, u"tela trava ao emitir nfc-e"_s);
    QTest::keyClick(&tela, Qt::Key_F10);
    ASSERT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO"_s).AsInteger(), antes + 1);
    const int id = Valor(u"select max(ID) from CHAMADO_TECNICO"_s).AsInteger();
    EXPECT_EQ(Valor(u"select FK_CLIENTE || '/' || FK_USUARIO || '/' || TIPO || '/' || DESCRICAO "
                    "from CHAMADO_TECNICO where ID = %1"_s.arg(id))
                  .AsString(),
        u"%1/%2/0/TELA TRAVA AO EMITIR NFC-E"_s.arg(cliente).arg(mariana));

    ASSERT_TRUE(TestSupport::AguardarTela([&tela, id] {
        return LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)) >= 0;
    })) << "saving lists the new call";
    TelaTeste::ClicarLinha(tela.DBGrd_Consulta, LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)));
    TelaTeste::ClicarAba(tela.PgCtrl_Cadastro, tela.PgCtrl_Cadastro->indexOf(tela.TbSht_Interacao));
    ASSERT_EQ(tela.PgCtrl_Cadastro->currentWidget(), tela.TbSht_Interacao);
    const QString arquivo = FPasta.filePath(u"log_nfce.txt"_s);
    {
        QFile log(arquivo);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("Timeout na SEFAZ");
    }
    TDialogoArquivo::InstalarAbertura(
        [arquivo](const QString &, const QString &, const QString &, const QString &) { return arquivo; });
    TelaTeste::Clicar(tela.Btn_Anexar);
    TDialogoArquivo::InstalarAbertura({});
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select list(DESCRICAO) from CHAMADO_TECNICO_ANEXO where FK_CHAMADO = %1"_s.arg(id))
                  .AsString(),
        u"log_nfce.txt"_s);

    const QString departamento = u"select DEPTO_RESPONSAVEL from CHAMADO_TECNICO where ID = %1"_s.arg(id);
    const int daAutora = Valor(departamento).AsInteger();
    Mensagens.clear();
    EscolherNoMenu(tela.Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
    EXPECT_EQ(Mensagens, QStringList { u"Apenas o departamento responsável pode repassar o chamado!"_s });
    EXPECT_EQ(Valor(departamento).AsInteger(), daAutora);
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_INTERACAO where FK_CHAMADO = %1 and "
                    "cast(INTERACAO as varchar(1000)) starting with 'Repassado'"_s.arg(id))
                  .AsInteger(),
        0);
    EXPECT_FALSE(tela.Cadastro()->EmEdicao()) << "the screen is free to close";
    EXPECT_EQ(FModais.Inesperados, 0);
    FModais.Descartar();
}

// Two fixed reports and a dynamic one, each from its menu entry with the screen's defaults, saved
// from the preview as a PDF: the PDF lists the demonstration's rows.
// Paulo, of the third support level a new bug call belongs to, forwards Mariana's call from "Meus
// Chamados": a bug of that level goes straight to the test department, the call says so in its
// conversation and Paulo is told.
TEST_F(FluxosDemonstracao, TheResponsibleDepartmentForwardsABugCallToTheTestDepartment)
{
    ASSERT_NE(Entrar(u"SUPORTE3"_s), 0);
    // Mariana's bug call, waiting in the third level with nobody of it on the call yet.
    const int id = Valor(u"select gen_id(GEN_CHAMADO_TECNICO, 1) from RDB$DATABASE"_s).AsInteger();
    FObservador->Executar(
        u"insert into CHAMADO_TECNICO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
        "DESCRICAO, SOLICITACAO, STATUS, TIPO, SITUACAO, DEPTO_RESPONSAVEL, ORIGEM, DATA_HORA) "
        "select %1, 1, (select first 1 ID from CADASTRO where CHK_CLIENTE = 'S' and STATUS <> 2 order by "
        "ID), "
        "U.ID, (select first 1 ID from SISTEMA order by ID), (select first 1 ID from VERSAO order by ID "
        "desc), "
        "'NFC-E REJEITADA NA CONTINGENCIA', 'Problema: rejeicao 999.', 0, 0, 0, %2, 0, current_timestamp "
        "from SYS_USUARIO U where U.NOME = 'SUPORTE'"_s.arg(id)
            .arg(int(TCargoTipo::CarTp_Suporte3)));
    const QString departamento = u"select DEPTO_RESPONSAVEL from CHAMADO_TECNICO where ID = %1"_s.arg(id);
    ASSERT_EQ(Valor(departamento).AsInteger(), int(TCargoTipo::CarTp_Suporte3));
    ASSERT_TRUE(AbrirMenu({ u"Chamado Técnico"_s, u"Meus Chamados"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_MeuChamadoTecnico && fCad_MeuChamadoTecnico->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_MeuChamadoTecnico &tela = *fCad_MeuChamadoTecnico;
    if (auto *pesquisar = tela.findChild<QAbstractButton *>(u"Btn_Pesquisar"_s);
        pesquisar && pesquisar->isVisible())
        TelaTeste::Clicar(pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&tela, id] {
        return LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)) >= 0;
    })) << "the department's call is listed; "
        << Mensagens.join(u'|').toStdString();
    TelaTeste::ClicarLinha(tela.DBGrd_Consulta, LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)));
    TelaTeste::ClicarAba(tela.PgCtrl_Cadastro, tela.PgCtrl_Cadastro->indexOf(tela.TbSht_Interacao));
    ASSERT_EQ(tela.PgCtrl_Cadastro->currentWidget(), tela.TbSht_Interacao);

    Mensagens.clear();
    EscolherNoMenu(tela.Btn_MaisOpcoes, u"Repassar p/ Departamento"_s);
    EXPECT_EQ(Mensagens, QStringList { u"BUG repassado para o departamento de TESTE!"_s });
    EXPECT_EQ(Valor(departamento).AsInteger(), int(TCargoTipo::CarTp_Teste));
    EXPECT_EQ(
        Valor(u"select count(*) from CHAMADO_TECNICO_INTERACAO where FK_CHAMADO = %1 and "
              "cast(INTERACAO as varchar(1000)) starting with 'Repassado para Departamento: '"_s.arg(id))
            .AsInteger(),
        1);
    EXPECT_FALSE(tela.Cadastro()->EmEdicao()) << "the screen is free to close";
    FModais.Descartar();
}

TEST_F(FluxosDemonstracao, TwoFixedReportsAndADynamicOneGoToPdfWithTheDemonstrationRows)
{
    Entrar(u"ADMIN"_s);
    {
        SCOPED_TRACE("Dados Cadastrais");
        const QString cliente
            = Valor(u"select RAZAO_SOCIAL from CADASTRO where ID = %1"_s.arg(Cliente("27865757000102")))
                  .AsString();
        ASSERT_TRUE(AbrirMenu({ u"Relatórios"_s, u"Relatórios de Clientes"_s, u"Dados Cadastrais"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] {
            return fRel_ClienteDadoCadastral && fRel_ClienteDadoCadastral->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TelaTeste::Clicar(fRel_ClienteDadoCadastral->btnGerar);
        TfRel_Visualizador *previa = PreviaPronta();
        ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        Contem(
            SalvarEmPdf(*previa, u"dados_cadastrais"_s), { u"CADASTRO DE CLIENTES - ANALITICO"_s, cliente });
        fRel_ClienteDadoCadastral->Close();
    }
    {
        SCOPED_TRACE("Horario de Funcionamento");
        const QString padaria
            = Valor(u"select FANTASIA from CADASTRO where ID = %1"_s.arg(Cliente("60746948000112")))
                  .AsString();
        ASSERT_TRUE(AbrirMenu(
            { u"Relatórios"_s, u"Relatórios de Clientes"_s, u"Horario de Funcionamento dos Clientes"_s }));
        ASSERT_TRUE(TestSupport::AguardarTela([] {
            return fRel_SuporteHorarioFuncionamento && fRel_SuporteHorarioFuncionamento->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TfRel_SuporteHorarioFuncionamento &tela = *fRel_SuporteHorarioFuncionamento;
        TestSupport::Escolher(tela.CmbBox_Tipo, u"Analítico"_s);
        TelaTeste::Clicar(tela.Btn_Pesquisar);
        TfRel_Visualizador *previa = PreviaPronta();
        ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        Contem(SalvarEmPdf(*previa, u"horario"_s), { padaria });
        tela.Close();
    }
    {
        SCOPED_TRACE("Clientes por Cidade");
        ASSERT_TRUE(AbrirMenu({ u"Relatórios"_s, u"Cadastros"_s, u"Clientes"_s }));
        TPNForm *filtros = nullptr;
        ASSERT_TRUE(TestSupport::AguardarTela([&filtros] {
            for (TPNForm *tela : TPNForm::Forms())
                if (tela->objectName() == u"ifSysRelatorio_1"_s && tela->isVisible())
                    filtros = tela;
            return filtros != nullptr;
        })) << Mensagens.join(u'|').toStdString();
        TelaTeste::Clicar(filtros->findChild<QPushButton *>(u"Btn_Gerar"_s));
        TfRel_Visualizador *previa = PreviaPronta();
        ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        Contem(SalvarEmPdf(*previa, u"clientes_por_cidade"_s),
            { u"CLIENTES POR CIDADE"_s, u"MERCADO BOA VISTA LTDA"_s });
        filtros->Close();
    }
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

// Mariana may not delete on her call screens: each entry's delete says "ACESSO RESTRITO!" and
// the calls, their messages and files stay as they were.
TEST_F(FluxosDemonstracao, TheSupportUsersGuardedActionsAreRefusedWithNothingChanged)
{
    Entrar(u"SUPORTE"_s);
    const QString chamados
        = u"select (select count(*) || '/' || coalesce(sum(STATUS), 0) from CHAMADO_TECNICO) "
          "|| '/' || (select count(*) from CHAMADO_TECNICO_INTERACAO) || '/' || "
          "(select count(*) from CHAMADO_TECNICO_ANEXO) from RDB$DATABASE"_s;
    const struct {
        const char *Entrada;
        const char *Botao;
    } casos[] = {
        { "Meus Chamados", "Btn_Excluir" },
        { "Meus Chamados - Sugestão", "Btn_Excluir" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Entrada);
        const QString antes = Valor(chamados).AsString();
        ASSERT_TRUE(AbrirMenu({ u"Chamado Técnico"_s, QString::fromUtf8(caso.Entrada) }));
        TfCad_MeuChamadoTecnico *tela = nullptr;
        ASSERT_TRUE(TestSupport::AguardarTela([&tela, &caso] {
            tela = QString::fromUtf8(caso.Entrada).endsWith(u"Sugestão"_s)
                ? fCad_MeuChamadoTecnicoSugestao.data()
                : fCad_MeuChamadoTecnico.data();
            return tela && tela->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TelaTeste::Clicar(tela->Btn_Pesquisar);
        if (TelaTeste::Linhas(tela->DBGrd_Consulta) > 0)
            TelaTeste::ClicarLinha(tela->DBGrd_Consulta, 0);
        Mensagens.clear();
        TelaTeste::Clicar(tela->findChild<TPNButton *>(QString::fromLatin1(caso.Botao)));
        EXPECT_EQ(Mensagens, QStringList { u"ACESSO RESTRITO!"_s });
        EXPECT_EQ(Valor(chamados).AsString(), antes);
        tela->Close();
    }
}

// Paulo of the third support level opens, from "Meus Chamados", a bug call that generated a
// development task: its "Tarefa" page draws the task's timeline from the task's own history and
// shows the task's data.
TEST_F(FluxosDemonstracao, ACallsTaskPageDrawsTheLinkedTasksTimeline)
{
    // The demonstration's own call about the boleto generated its task.
    EXPECT_EQ(Valor(u"select T.ASSUNTO from CHAMADO_TECNICO C join TAREFA T on T.ID = C.FK_TAREFA "
                    "where C.DESCRICAO = 'BOLETO SAI COM VENCIMENTO ERRADO'"_s)
                  .AsString(),
        u"BOLETO SAI SEM JUROS"_s);
    ASSERT_NE(Entrar(u"SUPORTE3"_s), 0);
    const int tarefa = Valor(u"select first 1 ID from TAREFA where STATUS = 1 order by ID"_s).AsInteger();
    ASSERT_NE(tarefa, 0);
    const int id = Valor(u"select gen_id(GEN_CHAMADO_TECNICO, 1) from RDB$DATABASE"_s).AsInteger();
    FObservador->Executar(
        u"insert into CHAMADO_TECNICO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
        "DESCRICAO, SOLICITACAO, STATUS, TIPO, SITUACAO, DEPTO_RESPONSAVEL, ORIGEM, DATA_HORA, FK_TAREFA) "
        "select %1, 1, (select first 1 ID from CADASTRO where CHK_CLIENTE = 'S' and STATUS <> 2 order by "
        "ID), "
        "U.ID, (select first 1 ID from SISTEMA order by ID), (select first 1 ID from VERSAO order by ID "
        "desc), "
        "'NFC-E SEM QRCODE', 'Problema: QR code vazio.', 0, 0, 0, %2, 0, current_timestamp, %3 "
        "from SYS_USUARIO U where U.NOME = 'SUPORTE'"_s.arg(id)
            .arg(int(TCargoTipo::CarTp_Suporte3))
            .arg(tarefa));
    ASSERT_TRUE(AbrirMenu({ u"Chamado Técnico"_s, u"Meus Chamados"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_MeuChamadoTecnico && fCad_MeuChamadoTecnico->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_MeuChamadoTecnico &tela = *fCad_MeuChamadoTecnico;
    if (auto *pesquisar = tela.findChild<QAbstractButton *>(u"Btn_Pesquisar"_s);
        pesquisar && pesquisar->isVisible())
        TelaTeste::Clicar(pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&tela, id] {
        return LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)) >= 0;
    })) << Mensagens.join(u'|').toStdString();
    TelaTeste::ClicarLinha(tela.DBGrd_Consulta, LinhaComTexto(tela.DBGrd_Consulta, QString::number(id)));
    TelaTeste::ClicarAba(tela.PgCtrl_Cadastro, tela.PgCtrl_Cadastro->indexOf(tela.TbSht_Tarefa));
    ASSERT_EQ(tela.PgCtrl_Cadastro->currentWidget(), tela.TbSht_Tarefa);
    auto *linhaDoTempo = tela.TbSht_Tarefa->findChild<TFrm_TarefaLog *>();
    ASSERT_NE(linhaDoTempo, nullptr) << "development's page is installed";
    EXPECT_EQ(tela.TarefaMostrada(), tarefa);
    // The statuses the task entered, as its history holds them.
    QList<int> entradas;
    const QString historico
        = Valor(u"select list(distinct STATUS) from TAREFA_STATUS_LOG where FK_TAREFA = %1"_s.arg(tarefa))
              .AsString();
    for (const QString &status : historico.split(u','))
        entradas << status.toInt();
    std::sort(entradas.begin(), entradas.end());
    EXPECT_EQ(linhaDoTempo->EtapasEntradas(), entradas);
    EXPECT_EQ(linhaDoTempo->EtapasMostradas().first(), 0);
    auto *numero = tela.TbSht_Tarefa->findChild<TPNEdit *>(u"DBEd_ID"_s);
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->text(), QString::number(tarefa));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select FK_TAREFA from CHAMADO_TECNICO where ID = %1"_s.arg(id)).AsInteger(), tarefa)
        << "looking changes nothing";
    FModais.Descartar();
}

// Mariana attends a customer with an available task: a double click on the task in the
// attendance's "Tarefas" page opens the task's detail on that very task.
TEST_F(FluxosDemonstracao, ADoubleClickInTheAttendancesTasksOpensTheDetailOfThatTask)
{
    const int cliente = Cliente("27865757000102");
    const int tarefa = Valor(u"select max(ID) from TAREFA"_s).AsInteger();
    FObservador->Executar(
        u"update TAREFA set FK_CADASTRO = %1, STATUS = 9 where ID = %2"_s.arg(cliente).arg(tarefa));
    Entrar(u"SUPORTE"_s);
    TfCad_NovoSuporte *mesa = AbrirMesa();
    ASSERT_TRUE(mesa);
    ResponderNovoAtendimento(u"27865757000102"_s);
    QTest::mouseClick(mesa->Btn_Novo, Qt::LeftButton);
    ASSERT_EQ(Atendimentos().size(), 1) << Mensagens.join(u'|').toStdString();
    TfCad_NovoSuporteMultiplo &janela = *Atendimentos().first();
    FModais.Descartar();
    TPNGrid *tarefas = janela.DBGrd_Tarefas;
    if (TPNPageControl *paginas = janela.TbSht_Tarefas->PageControl())
        TelaTeste::ClicarAba(paginas, paginas->indexOf(janela.TbSht_Tarefas));
    ASSERT_TRUE(TestSupport::AguardarTela([tarefas] { return TelaTeste::Linhas(tarefas) >= 1; }))
        << Mensagens.join(u'|').toStdString();
    int mostrada = 0;
    QString janela2;
    FModais.Adicionar([&mostrada, &janela2](QWidget &pJanela) {
        janela2 = QString::fromLatin1(pJanela.metaObject()->className());
        if (auto *detalhe = qobject_cast<TfCns_TarefaDetalhe *>(&pJanela))
            mostrada = detalhe->findChild<TPNEdit *>(u"DBEd_ID"_s)->text().toInt();
        pJanela.close();
    });
    // The grid shows the subject alone.
    const int assunto = TPNGridDataLink::De(tarefas)->ColunaDoCampo(u"ASSUNTO"_s);
    const QPoint celula = tarefas->visualRect(tarefas->model()->index(0, assunto)).center();
    QTest::mouseClick(tarefas->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(tarefas->viewport(), Qt::LeftButton, {}, celula);
    EXPECT_EQ(mostrada, tarefa) << janela2.toStdString() << " " << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_EQ(Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(tarefa)).AsInteger(), 9);
    FModais.Descartar();
}

// The administrator registers a customer from the dashboard layout's menu; the support
// technician then opens a ticket for her on his desk, found by the CPF typed.
TEST_F(FluxosDemonstracao, ACustomerRegisteredOnTheDashboardGetsATicketOnTheSupportDesk)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Dashboard), 0);
    ASSERT_EQ(Layout(), TLayout::Dashboard);
    // The demonstration issues invoices: an active customer's billing address is asked whole.
    const int cliente = RegistrarCliente(u"Joana Martins Prado"_s, u"Joana"_s, u"40817326553"_s,
        { .UF = u"SC"_s, .Cep = u"88010400"_s, .Logradouro = u"Rua Felipe Schmidt"_s, .Numero = u"120"_s,
            .Bairro = u"Centro"_s, .Cidade = u"Florianopolis"_s, .Pais = u"Brasil"_s });
    ASSERT_NE(cliente, 0) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select CNPJ_CPF || '|' || FISICA_JURIDICA || '|' || CHK_CLIENTE || '|' || CHK_SISTEMAS || '|' "
                    "|| STATUS || '|' || STATUS_SISTEMAS || '|' || CONTRIBUINTE_ICMS from CADASTRO where ID = %1"_s
                      .arg(cliente))
                  .AsString(),
        u"408.173.265-53|F|S|S|1|1|9"_s);
    EXPECT_EQ(Valor(u"select E.CEP || '|' || E.LOGRADOURO || '|' || E.NUMERO || '|' || E.CIDADE || '|' || M.UF || '|' "
                    "|| P.DESCRICAO from CADASTRO_ENDERECO E join UF_MUNICIPIO_IBGE M on M.ID = E.FK_UF_MUNICIPIO_IBGE "
                    "join PAISES P on P.ID = E.FK_PAISES where E.TIPO_ENDERECO = 0 and E.FK_CADASTRO = %1"_s.arg(cliente))
                  .AsString(),
        u"88010400|RUA FELIPE SCHMIDT|120|FLORIANOPOLIS|SC|BRASIL"_s);

    FModais.Descartar();
    Entrar(u"SUPORTE"_s);
    TfCad_NovoSuporte *mesa = AbrirMesa();
    ASSERT_TRUE(mesa);
    ResponderNovoAtendimento(u"40817326553"_s);
    QTest::mouseClick(mesa->Btn_Novo, Qt::LeftButton);
    ASSERT_EQ(Atendimentos().size(), 1) << Mensagens.join(u'|').toStdString();
    TfCad_NovoSuporteMultiplo &janela = *Atendimentos().first();
    ASSERT_TRUE(janela.EmAtendimento());
    const int ticket = janela.Cadastro()->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select FK_EMPRESA from NEW_SUPORTE where ID = %1"_s.arg(ticket)).AsInteger(), cliente);
    FModais.Descartar();
}

} // namespace
