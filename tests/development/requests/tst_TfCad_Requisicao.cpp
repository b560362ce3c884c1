// "Minhas Requisições" as the developer uses it, offscreen on an embedded database: his own
// requests listed, a solution edited and written with its task, a finished request refused for
// edit, a request finished into test and a test error contested with a typed reason, the list's
// refresh keeping its row and never touching the request in edit, a request opened in edit
// by another screen, the search panel's filters, the request's customer, system, version and
// kind picked and written, the solution's template, and the pages under the request: tests,
// task, history, attachments and referenced tasks, changed with the task and written with it.

#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "development/requests/TAcoesRequisicao.h"
#include "development/requests/TFrm_RequisicaoTeste.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/requests/TfCad_Requisicao.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "widgets/TPNControles.h"

#include <QQueue>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace TRequisicaoStatus;

namespace {

class TelaRequisicao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPedro;
        logado.Nome = u"PEDRO"_s;
    }
    void TearDown() override
    {
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }
    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Requisicao>();
        FTela->resize(1200, 800);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int Pagina() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(); }
    void Pesquisar(int pLinhas)
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([this, pLinhas] { return Linhas(Lista()) == pLinhas; }))
            << Linhas(Lista()) << " " << Dialogos.join(u'\n').toStdString();
    }
    // Request pID alone in the list, its row clicked.
    void Escolher(int pID)
    {
        Digitar(FTela->Ed_ID, QString::number(pID));
        Pesquisar(1);
        ClicarLinha(Lista(), 0);
    }
    int ColunaID() const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == u"ID"_s)
                return coluna;
        return 0;
    }
    QStringList Listados() const
    {
        QStringList ids;
        for (int linha = 0; linha < Linhas(Lista()); ++linha)
            ids << Lista()->model()->index(linha, ColunaID()).data().toString();
        return ids;
    }
    int LinhaAtual() const { return Lista()->currentIndex().row(); }
    QString IdAtual() const { return Lista()->model()->index(LinhaAtual(), ColunaID()).data().toString(); }
    // The request panel showing request pID.
    bool Mostra(int pID) const
    {
        return QTest::qWaitFor([this, pID] { return FTela->DBLbl_ID->text() == QString::number(pID); }, 2000);
    }
    void Tique()
    {
        QSignalSpy tique(&FTela->Timer1(), &QTimer::timeout);
        EXPECT_TRUE(tique.wait(5000));
    }

    std::unique_ptr<TfCad_Requisicao> FTela;
};

TEST_F(TelaRequisicao, TheListHoldsTheDevelopersOwnRequestsAndRefreshesEveryThirtySeconds)
{
    const int primeira = RequisicaoGravada(ReqSt_Desenvolvimento);
    const int segunda = RequisicaoGravada(ReqSt_ErroTeste);
    const int dePaulo = RequisicaoGravada(ReqSt_Desenvolvimento);
    Executar(u"update REQUISICAO set FK_PROGRAMADOR = %1 where ID = %2"_s.arg(kPaulo).arg(dePaulo));
    AbrirTela();
    EXPECT_EQ(FTela->Timer1().interval(), 30000);
    EXPECT_TRUE(FTela->Timer1().isActive());
    EXPECT_FALSE(Botao("Btn_Novo")->isVisible());
    EXPECT_FALSE(Botao("Btn_Excluir")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 2; }, 2000))
        << "listed as the screen shows";
    Pesquisar(2);
    EXPECT_TRUE(Listados().contains(QString::number(primeira)));
    EXPECT_TRUE(Listados().contains(QString::number(segunda)));
    EXPECT_FALSE(Listados().contains(QString::number(dePaulo)));

    // The row stays where it was, and a request that appeared meanwhile is listed. The second
    // row, since the refresh's fall-back is the first.
    ClicarLinha(Lista(), 1);
    ASSERT_EQ(LinhaAtual(), 1);
    const QString escolhida = IdAtual();
    const int nova = RequisicaoGravada(ReqSt_Teste);
    FTela->Timer1().setInterval(10);
    Tique();
    EXPECT_EQ(Linhas(Lista()), 3);
    EXPECT_TRUE(Listados().contains(QString::number(nova)));
    ASSERT_GE(LinhaAtual(), 0);
    EXPECT_EQ(IdAtual(), escolhida);

    // The status filter: "Erro no Teste" alone.
    FTela->Timer1().stop();
    TelaTeste::Escolher(FTela->CmbBox_Status, u"Erro no Teste"_s);
    Pesquisar(1);
    EXPECT_EQ(Listados(), (QStringList { QString::number(segunda) }));
}

// The solution typed on "Principal" is written with the task in one save; the refresh in
// between neither reloads the request nor loses what was typed.
TEST_F(TelaRequisicao, EditAndSaveWriteTheRequestAndItsTaskWhileTheRefreshLeavesTheEditAlone)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    AbrirTela();
    Escolher(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_FALSE(Botao("Btn_Finalizar")->isEnabled());
    EXPECT_FALSE(Botao("Btn_Contestar")->isEnabled());
    EXPECT_TRUE(FTela->CadTarefa()->EmEdicao()) << "the task is edited with its request";
    FTela->DBm_Problema->setFocus();
    QTest::keyClick(FTela->DBm_Problema, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(FTela->DBm_Problema, u"CORRIGIDO O CALCULO DO ICMS"_s);

    FTela->Timer1().setInterval(10);
    Tique();
    Tique();
    FTela->Timer1().stop();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"CORRIGIDO O CALCULO DO ICMS"_s);

    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->CadTarefa()->EmEdicao());
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(), u"CORRIGIDO O CALCULO DO ICMS"_s);
    EXPECT_EQ(StatusTarefa(tarefa), TTarefaStatus::TrfSts_EmDesenvolvimento);

    // Cancel asks first and releases both records.
    Escolher(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    Dialogos.clear();
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_TRUE(Mostrou(u"Deseja cancelar a inclusão ou a edição deste registro?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_FALSE(FTela->CadTarefa()->EmEdicao());
    auto outra = Carregada(id);
    EXPECT_NO_THROW(outra->Editar()) << "nothing is left registered as being edited";
    outra->Cancelar();
}

TEST_F(TelaRequisicao, OnlyRequestsInDevelopmentOrInTestErrorAreEdited)
{
    const std::pair<int, bool> casos[] = { { ReqSt_Desenvolvimento, true }, { ReqSt_ErroTeste, true },
        { ReqSt_Teste, false }, { ReqSt_TesteFinalizado, false }, { ReqSt_ErroContestado, false } };
    for (const auto &[status, editavel] : casos) {
        SCOPED_TRACE(status);
        const int id = RequisicaoGravada(status);
        if (!FTela)
            AbrirTela();
        Escolher(id);
        Dialogos.clear();
        Clicar(Botao("Btn_Editar"));
        EXPECT_EQ(FTela->EmEdicao(), editavel);
        EXPECT_EQ(Mostrou(u"Não é possivel Editar uma Requisição Finalizada!"_s), !editavel)
            << Dialogos.join(u'\n').toStdString();
        if (FTela->EmEdicao()) {
            Clicar(Botao("Btn_Cancelar"));
            ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
        }
    }
}

TEST_F(TelaRequisicao, FinishSendsARequestToTestAndContestRejectsATestErrorWithAReason)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    AbrirTela();
    Escolher(id);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Requisicao finalizada! "_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), ReqSt_Teste);
    EXPECT_FALSE(Coluna("REQUISICAO", "DATA_FIM", id).IsNull());
    EXPECT_EQ(StatusTarefa(tarefa), TTarefaStatus::TrfSts_AguardandoTeste);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);

    // A request in test cannot be contested; a test error can, with 15 characters.
    Escolher(id);
    Dialogos.clear();
    Clicar(Botao("Btn_Contestar"));
    EXPECT_TRUE(Mostrou(u"Somente Requisições em Erro podem ser Contestadas!"_s))
        << Dialogos.join(u'\n').toStdString();
    Executar(u"update REQUISICAO set STATUS = 2 where ID = %1"_s.arg(id));
    const QString antes = Coluna("REQUISICAO", "PROBLEMA", id).AsString();
    for (const QString &motivo : { u"CURTO DEMAIS 14"_s.left(14), u"O ERRO E DA BASE"_s }) {
        FModais.Adicionar([&](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_Observacao *>(&pJanela);
            ASSERT_NE(dialogo, nullptr);
            QTest::keyClicks(dialogo->Mem_Observacao, motivo);
            QTest::keyClick(dialogo->Mem_Observacao, Qt::Key_F10);
        });
        Escolher(id);
        Dialogos.clear();
        Clicar(Botao("Btn_Contestar"));
    }
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_TRUE(Mostrou(u"Erro contestado!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), ReqSt_ErroContestado);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(),
        antes + TAcoesRequisicao::TextoContestacao(u"O ERRO E DA BASE"_s));
}

// The start of a task and the card of requests in error open one request in edit, whoever's
// list it is on; a second one while editing is ignored.
TEST_F(TelaRequisicao, GetRequisicaoOpensTheRequestInEditAndIsIgnoredWhileEditing)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    const int outra = RequisicaoGravada(ReqSt_ErroTeste);
    AbrirTela();
    IObtemRequisicao &tela = *FTela;
    tela.GetRequisicao(id, true);
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(Mostra(id)) << FTela->DBLbl_ID->text().toStdString();
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"SOLUCAO %1"_s.arg(id));
    // Typed at the end, the solution keeps what it had.
    FTela->DBm_Problema->setFocus();
    QTest::keyClick(FTela->DBm_Problema, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(FTela->DBm_Problema, u" FEITO"_s);
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"SOLUCAO %1 FEITO"_s.arg(id));
    tela.GetRequisicao(outra, false);
    EXPECT_TRUE(Mostra(id));
    EXPECT_TRUE(FTela->EmEdicao());
    Clicar(Botao("Btn_Cancelar"));
    ASSERT_FALSE(FTela->EmEdicao());

    tela.GetRequisicao(outra, false);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(Mostra(outra)) << FTela->DBLbl_ID->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }));
    EXPECT_EQ(Listados(), (QStringList { QString::number(outra) }));
}

// The request-error reminder with the screen narrowed by its search panel: every request of the
// developer listed, the panel emptied, and the next refresh does not narrow the list again.
TEST_F(TelaRequisicao, TheReminderListsEveryRequestOfTheDeveloperAndClearsTheSearchPanel)
{
    const int emErro = RequisicaoGravada(ReqSt_ErroTeste);
    const int outra = RequisicaoGravada(ReqSt_Desenvolvimento);
    AbrirTela();
    TelaTeste::Escolher(FTela->CmbBox_Status, u"Em Desenvolvimento"_s);
    Escolher(outra);
    ASSERT_EQ(Listados(), (QStringList { QString::number(outra) }));

    FTela->ListarRequisicoesDoUsuario();
    const QStringList todas { QString::number(emErro), QString::number(outra) };
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listados() == todas; }, 2000)) << Listados().join(u',').toStdString();
    EXPECT_TRUE(FTela->Ed_ID->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Status->currentIndex(), 0);
    FTela->Timer1().setInterval(10);
    Tique();
    FTela->Timer1().stop();
    EXPECT_EQ(Listados(), todas) << "test errors first, none hidden by the refresh";
}

// "Finalizar" acts on the request the user sees, whatever the 30 s refresh did to the list: a
// list opened on one request keeps it, and a request shown on "Principal" that left the
// search's rows is still the one finished.
TEST_F(TelaRequisicao, FinishActsOnTheRequestShownWhateverTheRefreshDid)
{
    struct TCaso {
        const char *Nome;
        // Shows pMostrada while the search panel would list pOutra.
        std::function<void(int pMostrada, int pOutra)> Preparar;
        bool ListaFicaNaMostrada;
    };
    const TCaso casos[] = {
        { "opened by an alert on one request",
            [this](int pMostrada, int pOutra) {
                Escolher(pOutra);
                FTela->GetRequisicao(pMostrada, false);
            },
            true },
        { "the shown request left the search's rows",
            [this](int pMostrada, int pOutra) {
                Executar(u"update REQUISICAO set PROBLEMA = 'ICMS ' || ID where ID in (%1, %2)"_s.arg(pMostrada)
                             .arg(pOutra));
                Digitar(FTela->Ed_Problema, u"ICMS"_s);
                Pesquisar(2);
                const QModelIndex celula
                    = Lista()->model()->index(int(Listados().indexOf(QString::number(pMostrada))), ColunaID());
                QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualRect(celula).center());
                ClicarAba(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro"), TfCadastroPadrao::PgPrincipal);
                Executar(u"update REQUISICAO set PROBLEMA = 'CORRIGIDO' where ID = %1"_s.arg(pMostrada));
            },
            false },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const int mostrada = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento).second;
        const int outra = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento).second;
        AbrirTela();
        caso.Preparar(mostrada, outra);
        ASSERT_TRUE(Mostra(mostrada)) << FTela->DBLbl_ID->text().toStdString();
        FTela->Timer1().setInterval(10);
        Tique();
        FTela->Timer1().stop();
        EXPECT_EQ(IdAtual(), QString::number(caso.ListaFicaNaMostrada ? mostrada : outra));
        EXPECT_TRUE(Mostra(mostrada)) << "the refresh leaves the request shown alone";
        Dialogos.clear();
        Clicar(Botao("Btn_Finalizar"));
        EXPECT_TRUE(Mostrou(u"Requisicao finalizada! "_s)) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Coluna("REQUISICAO", "STATUS", mostrada).AsInteger(), ReqSt_Teste);
        EXPECT_EQ(Coluna("REQUISICAO", "STATUS", outra).AsInteger(), ReqSt_Desenvolvimento);
        FTela.reset();
    }
}

} // namespace

namespace {

// A start brings the screen up and opens the request in edit at once, before the window has
// been shown: the solution is there all the same.
TEST_F(TelaRequisicao, ARequestOpenedInEditAsTheScreenComesUpShowsItsSolution)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    Executar(u"update REQUISICAO set PROBLEMA = 'Caminho: ' || ascii_char(13) || ascii_char(13) || 'Fim' where ID = %1"_s.arg(id));
    FTela = std::make_unique<TfCad_Requisicao>();
    FTela->resize(1200, 800);
    FTela->show();
    FTela->GetRequisicao(id, true);
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return FTela->DBm_Problema->toPlainText().startsWith(u"Caminho: "_s); }, 2000))
        << FTela->DBm_Problema->toPlainText().toStdString();
}

} // namespace

namespace {

// The search panel, the record's codes and the pages under the request.
class TelaRequisicaoCompleta : public TelaRequisicao {
protected:
    void SetUp() override
    {
        TelaRequisicao::SetUp();
        Executar(u"update CADASTRO set FANTASIA = RAZAO_SOCIAL"_s);
        Executar(u"insert into SISTEMA (ID, DESCRICAO) values (11, 'FISCAL')"_s);
        Executar(u"insert into VERSAO (ID, DESCRICAO) values (21, '2.0')"_s);
    }
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        TelaRequisicao::TearDown();
    }
    // A request of a task of kind pTipo, with its customer, system, version, start and meeting.
    int Requisicao(int pCliente, int pSistema, int pVersao, const char *pInicio, int pTipo, int pReuniao)
    {
        const auto [tarefa, id]
            = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
        Executar(
            u"update REQUISICAO set FK_CADASTRO = %1, FK_SISTEMA = %2, FK_VERSAO = %3, DATA_INICIO = '%4' "
            "where ID = %5"_s.arg(pCliente)
                .arg(pSistema)
                .arg(pVersao)
                .arg(QString::fromLatin1(pInicio))
                .arg(id));
        Executar(
            u"update TAREFA set TIPO = %1, REUNIAO_VERSAO = %2 where ID = %3"_s.arg(pTipo).arg(pReuniao).arg(
                tarefa));
        FTarefas[id] = tarefa;
        return id;
    }
    static void DigitarData(TPNMaskEdit *pData, const QString &pDigitos)
    {
        pData->setFocus();
        QTest::keyClick(pData, Qt::Key_Home);
        QTest::keyClicks(pData, pDigitos);
    }
    // The list after "Pesquisar", sorted.
    QStringList Pesquisados()
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        QTest::qWaitFor([this] { return Linhas(Lista()) > 0; }, 2000);
        QStringList ids = Listados();
        ids.sort();
        return ids;
    }
    // Every lookup answered, in turn, with the keys of pChaves; titles and conditions kept.
    std::unique_ptr<TExecutorConsulta::TSubstituto> Responder(QList<int> pChaves)
    {
        auto fila = std::make_shared<QQueue<int>>();
        for (int chave : pChaves)
            fila->enqueue(chave);
        return std::make_unique<TExecutorConsulta::TSubstituto>(
            [this, fila](TConsultaGenerica &pConsulta, TAbsTransaction *) {
                FConsultas << pConsulta.vDefinicao.FormCaption + u'|' + pConsulta.vDefinicao.SQLFiltro;
                return fila->isEmpty() ? Variant() : Variant(fila->dequeue());
            });
    }
    // A solicitation item of pTarefa, analysed on pAnalise (null: not yet).
    void Item(int pTarefa, int pItem, const QString &pTexto, const QString &pAnalise)
    {
        Executar(
            u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, FK_USUARIO_SOLICITACAO, FK_USUARIO_ANALISE, "
            "DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, DATA_SOLICITACAO, DATA_ANALISE) values (%1, %2, 1, 3, "
            "21, '%3', 'ANALISE %3', '2026-03-01 08:00:00', %4)"_s.arg(pItem)
                .arg(pTarefa)
                .arg(pTexto, pAnalise));
    }
    void Anexo(int pTarefa, int pAnexo, int pUsuario)
    {
        Executar(
            u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, ANEXO_TIPO, DESCRICAO, FK_USUARIO, DATE_TIME, "
            "MOMENTO_ORIGEM) values (%1, %2, 'PDF', 'pdf', 'anexo%1.pdf', %3, '2026-03-01 08:00:00', 1)"_s
                .arg(pAnexo)
                .arg(pTarefa)
                .arg(pUsuario));
    }
    TPNPageControl *Informacoes() const { return FTela->PgCtrl_Informacoes; }
    QString Aba(TPNTabSheet *pAba) const { return Informacoes()->tabText(Informacoes()->indexOf(pAba)); }
    // Request pID chosen in the list and shown on "Principal" by a double click.
    void Abrir(int pID)
    {
        auto *paginas = Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro");
        if (Pagina() != TfCadastroPadrao::PgConsulta)
            ClicarAba(paginas, TfCadastroPadrao::PgConsulta);
        ASSERT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
        Digitar(FTela->Ed_ID, QString::number(pID));
        Pesquisar(1);
        const QPoint celula = Lista()->visualRect(Lista()->model()->index(0, ColunaID())).center();
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, celula);
        QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, celula);
        ASSERT_TRUE(Mostra(pID)) << FTela->DBLbl_ID->text().toStdString()
                                 << Dialogos.join(u'\n').toStdString() << " page " << Pagina() << " rows "
                                 << Linhas(Lista()) << " grid " << Lista()->height();
    }

    QMap<int, int> FTarefas;
};

TEST_F(TelaRequisicaoCompleta, TheSearchPanelFiltersByCustomerSystemVersionStartKindAndMeeting)
{
    const int primeira = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    const int segunda = Requisicao(504, 11, 21, "2026-03-05 09:00:00", 0, 1);
    const QString um = QString::number(primeira);
    const QString dois = QString::number(segunda);
    AbrirTela();
    FTela->Timer1().stop();
    ASSERT_EQ(Pesquisados(), (QStringList { um, dois }));

    struct TCaso {
        const char *Nome;
        std::function<void()> Preencher;
        QStringList Esperados;
    };
    const TCaso casos[] = {
        { "customer", [this] { Digitar(FTela->BtnEd_Empresa, u"504"_s); }, { dois } },
        { "system", [this] { Digitar(FTela->BtnEd_Sistema, u"11"_s); }, { dois } },
        { "version", [this] { Digitar(FTela->BtnEd_Versao, u"20"_s); }, { um } },
        { "start day alone", [this] { DigitarData(FTela->MskEd_Inicial, u"02032026"_s); }, { um } },
        { "start period",
            [this] {
                DigitarData(FTela->MskEd_Inicial, u"01032026"_s);
                DigitarData(FTela->MskEd_Final, u"04032026"_s);
            },
            { um } },
        { "end day alone is ignored", [this] { DigitarData(FTela->MskEd_Final, u"02032026"_s); },
            { um, dois } },
        { "task kind", [this] { TelaTeste::Escolher(FTela->Cmb_TipoConsulta, u"Erro"_s); }, { dois } },
        { "other task kind", [this] { TelaTeste::Escolher(FTela->Cmb_TipoConsulta, u"Nova Função"_s); },
            { um } },
        { "version meeting", [this] { TelaTeste::Escolher(FTela->CmbBox_ReuniaoVersao, u"Sim"_s); },
            { dois } },
        { "no version meeting", [this] { TelaTeste::Escolher(FTela->CmbBox_ReuniaoVersao, u"Não"_s); },
            { um } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        caso.Preencher();
        EXPECT_EQ(Pesquisados(), caso.Esperados) << Dialogos.join(u'\n').toStdString();
        // F4 empties the whole panel, dates and combos included, and closes the list.
        FTela->Ed_ID->setFocus();
        QTest::keyClick(FTela->Ed_ID, Qt::Key_F4);
        EXPECT_EQ(Linhas(Lista()), 0);
        EXPECT_TRUE(FTela->BtnEd_Empresa->text().isEmpty());
        EXPECT_TRUE(FTela->Lbl_Empresa->text().isEmpty());
        EXPECT_EQ(FTela->Cmb_TipoConsulta->currentIndex(), 0);
        EXPECT_EQ(FTela->CmbBox_ReuniaoVersao->currentIndex(), 0);
        EXPECT_EQ(FTela->MskEd_Inicial->text().remove(QRegularExpression(u"[^0-9]"_s)), QString());
        EXPECT_TRUE(FTela->Ed_ID->hasFocus());
    }

    // An impossible start refuses the search.
    DigitarData(FTela->MskEd_Inicial, u"31022026"_s);
    Dialogos.clear();
    Clicar(Botao("BtBtn_Pesquisar"));
    EXPECT_TRUE(Mostrou(u"Data invalida!"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaRequisicaoCompleta, TheSearchCodesShowTheirNamesAndAnUnknownCodeIsCleared)
{
    AbrirTela();
    Digitar(FTela->BtnEd_Empresa, u"504"_s);
    QTest::keyClick(FTela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Empresa->text(), u"LIBERADA"_s);
    Digitar(FTela->BtnEd_Sistema, u"11"_s);
    QTest::keyClick(FTela->BtnEd_Sistema, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Sistema->text(), u"FISCAL"_s);
    // A supplier is no customer.
    Digitar(FTela->BtnEd_Empresa, u"502"_s);
    QTest::keyClick(FTela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Empresa->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_Empresa->text().isEmpty());
    // F5 picks a version through its lookup.
    const auto versao = Responder({ 21 });
    FTela->BtnEd_Versao->setFocus();
    QTest::keyClick(FTela->BtnEd_Versao, Qt::Key_F5);
    EXPECT_EQ(FTela->BtnEd_Versao->text(), u"21"_s);
    QTest::keyClick(FTela->BtnEd_Versao, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Versao->text(), u"2.0"_s);
}

TEST_F(TelaRequisicaoCompleta, InEditTheCustomerSystemVersionAndKindArePickedAndWrittenWithTheRequest)
{
    const int id = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    AbrirTela();
    Abrir(id);
    for (QWidget *campo : std::initializer_list<QWidget *> {
             FTela->DBBtnEd_Empresa, FTela->DBBtnEd_Sistema, FTela->DBBtnEd_Versao, FTela->DBCmb_Tipo })
        EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString() << " in browse";
    EXPECT_TRUE(FTela->DBm_Problema->isEnabled() && FTela->DBm_Problema->isReadOnly()) << "read, not written";
    EXPECT_EQ(FTela->DBLbl_Sistema->text(), u"GESTAO"_s);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();

    const auto consultas = Responder({ 11, 21, 504 });
    FTela->DBBtnEd_Sistema->setFocus();
    QTest::keyClick(FTela->DBBtnEd_Sistema, Qt::Key_F5);
    EXPECT_EQ(FTela->DBBtnEd_Sistema->text(), u"11"_s);
    EXPECT_EQ(FTela->DBLbl_Sistema->text(), u"FISCAL"_s);
    FTela->DBBtnEd_Versao->setFocus();
    QTest::keyClick(FTela->DBBtnEd_Versao, Qt::Key_F5);
    EXPECT_EQ(FTela->DBBtnEd_Versao->text(), u"21"_s);
    FTela->DBBtnEd_Empresa->Botao()->trigger();
    EXPECT_EQ(FTela->DBBtnEd_Empresa->text(), u"504"_s);
    ASSERT_EQ(FConsultas.size(), 3);
    EXPECT_TRUE(FConsultas[2].contains(u"CADASTRO_NEGATIVACAO"_s))
        << "only customers not blocked are offered";
    TelaTeste::Escolher(FTela->DBCmb_Tipo, u"Específico"_s);

    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "FK_SISTEMA", id).AsInteger(), 11);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_VERSAO", id).AsInteger(), 21);
    EXPECT_EQ(Coluna("REQUISICAO", "FK_CADASTRO", id).AsInteger(), 504);
    EXPECT_EQ(Coluna("REQUISICAO", "TIPO", id).AsInteger(), 1);
}

// The template fills an empty solution as the page changes; it reaches the database only with
// a save.
TEST_F(TelaRequisicaoCompleta, AnEmptySolutionReceivesTheTemplateWrittenOnlyBySaving)
{
    const int vazia = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    const int escrita = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    Executar(u"update REQUISICAO set PROBLEMA = null where ID = %1"_s.arg(vazia));
    AbrirTela();
    Abrir(escrita);
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"SOLUCAO %1"_s.arg(escrita));

    Abrir(vazia);
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), TfCad_Requisicao::ModeloSolucao());
    EXPECT_FALSE(FTela->Cadastro()->EmEdicao()) << "shown, not written";
    EXPECT_TRUE(Coluna("REQUISICAO", "PROBLEMA", vazia).IsNull());

    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), TfCad_Requisicao::ModeloSolucao());
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    // Stored with the program's line end, a lone carriage return.
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", vazia).AsString(),
        QString(TfCad_Requisicao::ModeloSolucao()).replace(u'\n', u'\r'));
}

TEST_F(TelaRequisicaoCompleta, ThePagesShowTheTestsTaskHistoryAttachmentsAndReferencedTasks)
{
    const int id = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    const int tarefa = FTarefas[id];
    const int outra = TarefaGravada(TTarefaStatus::TrfSts_AnaliseAprovada);
    Item(tarefa, 1, u"PRIMEIRO"_s, u"'2026-03-01 10:00:00'"_s);
    Item(tarefa, 2, u"ULTIMO"_s, u"'2026-03-02 10:00:00'"_s);
    Anexo(tarefa, 900, kPaulo);
    AbrirTela();
    Abrir(id);
    EXPECT_EQ(FTela->Frm_RequisicaoTeste->FRequisicao, id);
    EXPECT_EQ(Componente<TPNLabel>(*FTela, "DBLbl_IDTarefa")->text(), QString::number(tarefa));
    EXPECT_TRUE(FTela->DBm_SolicitacaoAnalise->toPlainText().contains(u"ULTIMO"_s))
        << FTela->DBm_SolicitacaoAnalise->toPlainText().toStdString();
    EXPECT_TRUE(FTela->DBm_SolicitacaoAnalise->isReadOnly());
    ClicarAba(Informacoes(), Informacoes()->indexOf(FTela->TbSht_HistoricoTarefa));
    EXPECT_EQ(FTela->Scb_HistoricoTarefa->findChildren<TPNPanel *>(u"Pnl_Historico"_s).size(), 2);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(1)"_s);

    // Browsing changes nothing under the request.
    TFrm_TarefaAnexo &anexos = *FTela->Frm_Anexo;
    TFrm_TarefaReferenciada &referencias = *FTela->Frm_TarefaReferenciada;
    EXPECT_TRUE(anexos.Btn_AnexoAbrir->isEnabled());
    EXPECT_FALSE(anexos.Btn_Anexar->isEnabled());
    EXPECT_FALSE(referencias.Btn_Incluir->isEnabled());

    // In edit: a file attached from the development and a referenced task typed in, both written
    // with the task by "Gravar [F10]".
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    ClicarAba(Informacoes(), Informacoes()->indexOf(FTela->TbSht_Anexos));
    const QString arquivo = Arquivo(u"log.txt"_s);
    TDialogoArquivo::InstalarAbertura(
        [arquivo](const QString &, const QString &, const QString &, const QString &) { return arquivo; });
    Clicar(anexos.Btn_Anexar);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(2)"_s);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 1) << "not before the save";

    ClicarAba(Informacoes(), Informacoes()->indexOf(FTela->TbSht_TarefaReferenciada));
    EXPECT_FALSE(referencias.DBEd_TarefaReferenciada->isEnabled());
    Clicar(referencias.Btn_Incluir);
    EXPECT_TRUE(referencias.DBEd_TarefaReferenciada->hasFocus());
    EXPECT_FALSE(referencias.Btn_Incluir->isEnabled());
    QTest::keyClicks(referencias.DBEd_TarefaReferenciada, QString::number(outra));
    QTest::keyClick(referencias.DBEd_TarefaReferenciada, Qt::Key_Tab);
    TelaTeste::Escolher(referencias.DBCmb_TipoTarefaRef, u"Nova Função"_s);
    Digitar(referencias.DBEd_DescTarefaRef, u"mesma rotina"_s);
    Clicar(referencias.Btn_Gravar);
    EXPECT_TRUE(referencias.Btn_Incluir->isEnabled()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&referencias] { return Linhas(referencias.DBgrd_TarefaReferenciada) == 1; }, 2000));

    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s,
                  u"FK_TAREFA = %1 and MOMENTO_ORIGEM = 2 and DESCRICAO = 'log.txt' and "
                  "FK_USUARIO = %2"_s.arg(tarefa)
                      .arg(kPedro)),
        1);
    EXPECT_EQ(
        Contar(u"TAREFA_REFERENCIADA"_s,
            u"FK_TAREFA = %1 and FK_TAREFA_REFERENCIADA = %2 and TIPO = 1 and DESCRICAO = 'MESMA ROTINA'"_s
                .arg(tarefa)
                .arg(outra)),
        1);
    EXPECT_EQ(Coluna("TAREFA", "QTDE_REFERENCIA", tarefa).AsInteger(), 1);

    // Changes under a cancelled edit are dropped: the reference deleted and the attachment of
    // another user kept.
    Abrir(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    ClicarAba(Informacoes(), Informacoes()->indexOf(FTela->TbSht_TarefaReferenciada));
    ClicarLinha(referencias.DBgrd_TarefaReferenciada, 0);
    Dialogos.clear();
    Clicar(referencias.Btn_Excluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o registro selecionado?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(referencias.DBgrd_TarefaReferenciada), 0);
    Clicar(Botao("Btn_Cancelar"));
    ASSERT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(
        QTest::qWaitFor([&referencias] { return Linhas(referencias.DBgrd_TarefaReferenciada) == 1; }, 2000))
        << "the deleted row is back on the screen";
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 1);
    // A save after the cancel writes nothing of the dropped change.
    Abrir(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 1);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"FK_TAREFA = %1"_s.arg(tarefa)), 2);
}

// F5 in the referenced-task field opens the picker; closed without a choice, the field keeps
// what it had.
TEST_F(TelaRequisicaoCompleta, F5InTheReferencedTaskOpensThePicker)
{
    const int id = Requisicao(500, 10, 20, "2026-03-02 09:00:00", 1, 0);
    AbrirTela();
    Abrir(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    TFrm_TarefaReferenciada &referencias = *FTela->Frm_TarefaReferenciada;
    ClicarAba(Informacoes(), Informacoes()->indexOf(FTela->TbSht_TarefaReferenciada));
    Clicar(referencias.Btn_Incluir);
    bool seletor = false;
    FModais.Adicionar([&seletor](QWidget &pJanela) {
        seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela) != nullptr;
        pJanela.close();
    });
    QTest::keyClick(referencias.DBEd_TarefaReferenciada, Qt::Key_F5);
    EXPECT_TRUE(seletor);
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_TRUE(referencias.DBEd_TarefaReferenciada->text().isEmpty());
    Clicar(referencias.Btn_Cancelar);
    Clicar(Botao("Btn_Cancelar"));
}

} // namespace
