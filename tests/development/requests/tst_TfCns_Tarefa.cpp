// "Consulta de Tarefas" and its referenced-task picker typed into as a person does, offscreen on
// an embedded database: each search field and the filter it sets, the messages for a pasted
// code or an impossible date, the user's teams as chips and F4 bringing them back, a record link
// showing one task, row colours and the detail viewer, "Acompanhamento" for one or every team
// with the failed test painted, the "Anexo" action, and the picker's select, close and size.

#include "../../support/desk/MesaSuporteTeste.h"
#include "AcompanhamentoTeste.h"

#include "core/TPN_Sistema.h"
#include "core/TTarefaTipo.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TCns_TarefaGeral.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "development/requests/TfCns_Tarefa.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class ConsultaTarefas : public TAcompanhamentoTeste {
protected:
    void SetUp() override
    {
        TAcompanhamentoTeste::SetUp();
        Tarefa({ .ID = 4001, .Status = 5, .Tipo = 1, .Equipe = 1, .Projeto = 1, .Assunto = "FRETE" });
        Tarefa({ .ID = 4002,
            .Status = 0,
            .Tipo = 2,
            .Cliente = 504,
            .Sistema = 2401,
            .Versao = 30,
            .Equipe = 2,
            .Assunto = "BOLETO",
            .Data = "'2026-04-10 10:00:00'",
            .Reuniao = 1 });
        Tarefa({ .ID = 4003,
            .Status = 1,
            .Usuario = kPedro,
            .Equipe = 0,
            .Assunto = "CUPOM",
            .Data = "'2026-03-31 23:00:00'" });
        Item(40010, 4001, 1, "'2026-03-05 10:00:00'", "CALCULAR O FRETE PELA TABELA");
        Repasse(4001, 4001, kPedro);
        Requisicao({ .ID = 4002, .Versao = 30, .Programador = kPaulo, .Cliente = 504, .Sistema = 2401 });
        Repasse(4002, 4002, kPaulo, 4002);
        Execucao(1, 4002, kOtavio);
        Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 3)"_s);
    }
    void TearDown() override
    {
        TPN_Sistema::InstalarAbridor({});
        FTela.reset();
        TAcompanhamentoTeste::TearDown();
    }

    TfCns_Tarefa &Abrir()
    {
        FTela = std::make_unique<TfCns_Tarefa>();
        FTela->resize(1300, 850);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        return *FTela;
    }
    // Types pTexto and leaves the edit with Tab, as the lookup boxes expect.
    static void Informar(QLineEdit *pEdit, const QString &pTexto)
    {
        Digitar(pEdit, pTexto);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    static void Data(TPNMaskEdit *pEdit, const QString &pDigitos)
    {
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClick(pEdit, Qt::Key_Home);
        QTest::keyClicks(pEdit, pDigitos);
    }
    static void Colar(QLineEdit *pEdit, const QString &pTexto)
    {
        QApplication::clipboard()->setText(pTexto);
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    }
    QList<int> Ids() const
    {
        TDataSet &linhas = *FTela->Consulta()->DtSet();
        QList<int> ids;
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The grid fills from the event loop.
    static bool MostraLinhas(const QAbstractItemView *pGrade, int pLinhas)
    {
        return QTest::qWaitFor([pGrade, pLinhas] { return Linhas(pGrade) == pLinhas; });
    }
    QStringList Chips() const { return FTela->Mult_Equipe->RetornarListaLookup(); }

    // Task pID of team pEquipe in development with its request handed to Pedro, one approved
    // item; a request status of 2 sends it back from test with an error.
    void EmDesenvolvimento(int pID, int pEquipe, const char *pAssunto, int pStatusRequisicao = 0)
    {
        Tarefa({ .ID = pID, .Status = 4, .Equipe = pEquipe, .Assunto = pAssunto });
        Executar(u"update TAREFA set STATUS = 5 where ID = %1"_s.arg(pID));
        Requisicao({ .ID = pID, .Status = pStatusRequisicao, .Problema = "ACERTAR O FRETE" });
        Repasse(pID, pID, kPedro, pID);
        Item(pID * 10, pID, 1);
    }
    void PedirMenuTarefa()
    {
        QListView *cartao = FTela->Grd_TarefasDesenvolvimento->CartaoTarefa();
        FTela->Grd_TarefasDesenvolvimento->Niveis()->setCurrentWidget(cartao);
        QContextMenuEvent evento(
            QContextMenuEvent::Mouse, QPoint(20, 10), cartao->viewport()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(cartao->viewport(), &evento);
    }
    void EscolherAnexo()
    {
        QMenu *menu = FTela->Grd_TarefasDesenvolvimento->MenuTarefa();
        ASSERT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    std::unique_ptr<TfCns_Tarefa> FTela;
};

TEST_F(ConsultaTarefas, EachFieldNarrowsTheSearchToTheTasksItNames)
{
    // Paulo is in no team, so his chips are empty and nothing is left out by team.
    Logar(kPaulo);
    TfCns_Tarefa &tela = Abrir();
    ASSERT_TRUE(Chips().isEmpty());
    EXPECT_EQ(tela.PgCtrl_Principal->currentWidget(), tela.TabSht_Consulta);
    EXPECT_EQ(tela.PgCtrl_Principal->tabText(0), u"Acompanhamento"_s);
    struct TCaso {
        const char *Nome;
        std::function<void()> Digitar;
        QList<int> Esperado;
    };
    const TCaso casos[] = {
        { "nothing", [] {}, { 4001, 4002, 4003 } },
        { "code", [&] { TelaTeste::Digitar(tela.Ed_Codigo, u"4002"_s); }, { 4002 } },
        { "customer", [&] { Informar(tela.BtnEd_Cliente, u"504"_s); }, { 4002 } },
        { "version of the request", [&] { Informar(tela.BtnEd_Versao, u"30"_s); }, { 4002 } },
        { "project", [&] { Informar(tela.BtnEd_Projeto, u"1"_s); }, { 4001 } },
        { "system", [&] { Informar(tela.BtnEd_Sistema, u"2401"_s); }, { 4002 } },
        { "company group", [&] { Informar(tela.BtnEd_EmpresaGrupo, u"7"_s); }, { 4002 } },
        { "requester", [&] { Informar(tela.BtnEd_Usuario, QString::number(kPedro)); }, { 4003 } },
        { "developer", [&] { Informar(tela.BtnEd_Programador, QString::number(kPedro)); }, { 4001 } },
        { "tester", [&] { Informar(tela.BtnEd_Tester, QString::number(kOtavio)); }, { 4002 } },
        { "type", [&] { Escolher(tela.CmbBox_Tipo, TTarefaTipo::Textos().at(2)); }, { 4002 } },
        { "status", [&] { Escolher(tela.CmbBox_Status, u"Em Desenvolvimento"_s); }, { 4001 } },
        { "version meeting", [&] { Escolher(tela.CmbBox_ReuniaoVersao, u"Sim"_s); }, { 4002 } },
        { "subject in any case", [&] { TelaTeste::Digitar(tela.Ed_Assunto, u"fre"_s); }, { 4001 } },
        { "solicitation text",
            [&] {
                tela.Mmo_Descricao->setFocus();
                QTest::keyClicks(tela.Mmo_Descricao, u"pela tabela"_s);
            },
            { 4001 } },
        { "whole period, its end day whole",
            [&] {
                Data(tela.MskEd_DataIni, u"01032026"_s);
                Data(tela.MskEd_DataFin, u"31032026"_s);
            },
            { 4001, 4003 } },
        { "one date of the period adds nothing", [&] { Data(tela.MskEd_DataIni, u"01042026"_s); },
            { 4001, 4002, 4003 } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QTest::keyClick(tela.Ed_Codigo, Qt::Key_F4);
        caso.Digitar();
        Clicar(tela.Btn_Pesquisar);
        EXPECT_EQ(Ids(), caso.Esperado) << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(MostraLinhas(tela.Grd_Consulta, caso.Esperado.size())) << Linhas(tela.Grd_Consulta);
    }
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    // A code that names no row clears the box and its label on leaving.
    Informar(tela.BtnEd_Cliente, u"999"_s);
    EXPECT_TRUE(tela.BtnEd_Cliente->text().isEmpty());
    Informar(tela.BtnEd_Cliente, u"504"_s);
    EXPECT_FALSE(tela.Lbl_Cliente->text().isEmpty());
}

TEST_F(ConsultaTarefas, APastedCodeOrAnImpossibleDateIsToldAndTheLastResultStays)
{
    Logar(kPaulo);
    TfCns_Tarefa &tela = Abrir();
    Clicar(tela.Btn_Pesquisar);
    ASSERT_EQ(Ids(), (QList<int> { 4001, 4002, 4003 }));
    struct TCaso {
        const char *Nome;
        std::function<void()> Digitar;
        QString Mensagem;
    };
    const TCaso casos[] = {
        { "pasted code", [&] { Colar(tela.Ed_Codigo, u"4001 or 1=1"_s); },
            u"O código \"4001 or 1=1\" não é um número de tarefa."_s },
        { "impossible date",
            [&] {
                Data(tela.MskEd_DataIni, u"31022026"_s);
                Data(tela.MskEd_DataFin, u"10032026"_s);
            },
            u"A data \"31/02/2026\" do período não é uma data válida."_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QTest::keyClick(tela.Ed_Codigo, Qt::Key_F4);
        Clicar(tela.Btn_Pesquisar);
        ASSERT_TRUE(MostraLinhas(tela.Grd_Consulta, 3));
        Dialogos.clear();
        caso.Digitar();
        Clicar(tela.Btn_Pesquisar);
        ASSERT_EQ(Dialogos.size(), 1);
        EXPECT_TRUE(Dialogos.constFirst().contains(caso.Mensagem)) << Dialogos.constFirst().toStdString();
        EXPECT_EQ(Ids(), (QList<int> { 4001, 4002, 4003 })) << "nothing was searched";
        EXPECT_TRUE(MostraLinhas(tela.Grd_Consulta, 3));
    }
}

TEST_F(ConsultaTarefas, TheUsersTeamsAreTheDefaultChipsAndF4PutsThemBack)
{
    TfCns_Tarefa &tela = Abrir();
    EXPECT_EQ(Chips(), QStringList { u"RETAGUARDA"_s });
    Clicar(tela.Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> { 4001 }) << "a task without a team is not found by the default chips";

    // A typed team joins only when it is one of the user's; then an inactive one is accepted.
    Digitar(tela.Mult_Equipe->EdPesquisa(), u"2"_s);
    QTest::keyClick(tela.Mult_Equipe->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(Chips(), QStringList { u"RETAGUARDA"_s });
    EXPECT_TRUE(tela.Mult_Equipe->EditText().isEmpty());
    Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 2, 3)"_s);
    Digitar(tela.Mult_Equipe->EdPesquisa(), u"2"_s);
    QTest::keyClick(tela.Mult_Equipe->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(Chips(), (QStringList { u"RETAGUARDA"_s, u"ANTIGA"_s }));
    Clicar(tela.Btn_Pesquisar);
    EXPECT_EQ(Ids(), (QList<int> { 4001, 4002 }));

    // F4 empties the page and the grid and loads the user's teams again.
    Executar(u"delete from PROG_EQUIPE_USUARIO where ID = 2"_s);
    Digitar(tela.Ed_Assunto, u"frete"_s);
    QTest::keyClick(tela.Ed_Assunto, Qt::Key_F4);
    EXPECT_EQ(Chips(), QStringList { u"RETAGUARDA"_s });
    EXPECT_TRUE(tela.Ed_Assunto->text().isEmpty());
    EXPECT_TRUE(MostraLinhas(tela.Grd_Consulta, 0));
    EXPECT_TRUE(tela.Ed_Codigo->hasFocus());
    Clicar(tela.Btn_LimparFiltro);
    EXPECT_EQ(Chips(), QStringList { u"RETAGUARDA"_s }) << "the button does what F4 does";
}

TEST_F(ConsultaTarefas, ARecordLinkShowsExactlyThatTaskWhateverTheCriteria)
{
    TfCns_Tarefa &tela = Abrir();
    Escolher(tela.CmbBox_Status, u"Disponível"_s);
    Colar(tela.Ed_Codigo, u"abc"_s);
    // Team 2 is not among the chips and the status differs: the link still finds its task.
    tela.getRegistro(4002, Variant());
    EXPECT_EQ(Ids(), QList<int> { 4002 });
    EXPECT_TRUE(MostraLinhas(tela.Grd_Consulta, 1));
    EXPECT_EQ(tela.PgCtrl_Principal->currentWidget(), tela.TabSht_Consulta);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(ConsultaTarefas, RowsTakeTheirStatusColourAndADoubleClickShowsTheTask)
{
    EXPECT_EQ(TfCns_Tarefa::CorStatus(0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(TfCns_Tarefa::CorStatus(1), QColor(0x6C, 0xCF, 0x5F));
    EXPECT_EQ(TfCns_Tarefa::CorStatus(5), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(TfCns_Tarefa::CorStatus(9), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_FALSE(TfCns_Tarefa::CorStatus(10).isValid());
    Logar(kPaulo);
    TfCns_Tarefa &tela = Abrir();
    // The legend names every status.
    for (const char *legenda :
        { "Aguardando Analise", "Em Desenvolvimento", "Aguardando Versão", "Disponivel" }) {
        bool achou = false;
        for (const QLabel *rotulo : tela.TabSht_Consulta->findChildren<QLabel *>())
            achou = achou || rotulo->text() == QString::fromUtf8(legenda);
        EXPECT_TRUE(achou) << legenda;
    }
    Clicar(tela.Btn_Pesquisar);
    ASSERT_TRUE(MostraLinhas(tela.Grd_Consulta, 3));
    tela.Grd_Consulta->setCurrentIndex({});
    const QAbstractItemModel *modelo = tela.Grd_Consulta->model();
    // The model holds every field of the query; the subject is found by its field, not by place.
    const int colunaAssunto = TPNGridDataLink::De(tela.Grd_Consulta)->ColunaDoCampo(u"TarefaAssunto"_s);
    ASSERT_GE(colunaAssunto, 0);
    for (int linha = 0; linha < 3; ++linha) {
        const QString assunto = modelo->index(linha, colunaAssunto).data().toString();
        const int status = assunto == u"FRETE"_s ? 5 : assunto == u"BOLETO"_s ? 0 : 1;
        // The grid may stand scrolled sideways; the cell is brought into view as a person would.
        tela.Grd_Consulta->scrollTo(modelo->index(linha, colunaAssunto));
        const QImage imagem = tela.Grd_Consulta->viewport()->grab().toImage();
        const QRect celula = tela.Grd_Consulta->visualRect(modelo->index(linha, colunaAssunto));
        ASSERT_FALSE(celula.isEmpty()) << assunto.toStdString();
        const QPoint ponto(celula.right() - 3, celula.center().y());
        const QPoint fisico = ponto * imagem.devicePixelRatio();
        EXPECT_EQ(imagem.pixelColor(fisico).rgb(), TfCns_Tarefa::CorStatus(status).rgb())
            << assunto.toStdString();
    }

    QString mostrado;
    FModais.Adicionar([&](QWidget &pJanela) {
        if (auto *assunto = pJanela.findChild<TPNEdit *>(u"DBEd_TarefaAssunto"_s))
            mostrado = QString::fromLatin1(pJanela.metaObject()->className()) + u'|' + assunto->text();
        pJanela.close();
    });
    const QModelIndexList frete
        = modelo->match(modelo->index(0, colunaAssunto), Qt::DisplayRole, u"FRETE"_s, 1, Qt::MatchExactly);
    ASSERT_EQ(frete.size(), 1);
    DuploCliqueVisivel(tela.Grd_Consulta, frete.first().row());
    EXPECT_EQ(mostrado, u"TfCns_TarefaDetalhe|FRETE"_s);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(ConsultaTarefas, FollowUpOfABlankTeamCoversEveryTeamAndPaintsAFailedTest)
{
    EmDesenvolvimento(5001, 1, "CALCULO DO FRETE");
    EmDesenvolvimento(5002, 2, "OUTRA EQUIPE");
    EmDesenvolvimento(5003, 1, "DEVOLVIDA DO TESTE", 2);
    Executar(u"update TAREFA set STATUS = 7 where ID = 5003"_s);
    TfCns_Tarefa &tela = Abrir();
    ClicarAba(tela.PgCtrl_Principal, 0);
    ASSERT_EQ(tela.PgCtrl_Principal->currentWidget(), tela.TabSht_Acompanhamento);
    EXPECT_FALSE(
        tela.PgCtrl_Acompanhamento->isTabVisible(tela.PgCtrl_Acompanhamento->indexOf(tela.TabSht_Pontuacao)));
    // The newest version is filled in on showing; it does not narrow the development grid.
    EXPECT_EQ(tela.BtnEd_VersaoAcompanhamento->text(), u"30"_s);
    EXPECT_EQ(tela.Lbl_VersaoAcompanhamento->text(), u"3.0"_s);
    TGradeAcompanhamento &grade = *tela.Grd_TarefasDesenvolvimento;

    Clicar(tela.Btn_PesquisarAcompanhamento);
    // 4001 of the common rows is in development too.
    EXPECT_EQ(grade.QuantidadeTarefas(), 4) << Dialogos.join(u'\n').toStdString();
    const QAbstractItemModel *tarefas = grade.ModeloTarefas();
    for (int linha = 0; linha < tarefas->rowCount(); ++linha) {
        const bool devolvida = tarefas->index(linha, 0).data().toString() == u"DEVOLVIDA DO TESTE"_s;
        const QVariant fundo = tarefas->index(linha, 0).data(Qt::BackgroundRole);
        if (devolvida)
            EXPECT_EQ(fundo.value<QBrush>().color(), QColor(0xFF, 0x95, 0x95));
        else
            EXPECT_FALSE(fundo.isValid()) << linha;
    }
    EXPECT_EQ(tela.VersaoAc(), 30);
    EXPECT_EQ(tela.EquipeAc(), 0);

    Informar(tela.BtnEd_Equipe, u"1"_s);
    EXPECT_EQ(tela.Lbl_Equipe->text(), u"RETAGUARDA"_s);
    Clicar(tela.Btn_PesquisarAcompanhamento);
    EXPECT_EQ(grade.QuantidadeTarefas(), 3);
    EXPECT_EQ(tela.EquipeAc(), 1);
    // The levels of the selected task read back from the grid's models.
    QTreeView *lista = grade.GradeTarefas();
    const QModelIndexList frete = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
        u"CALCULO DO FRETE"_s, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(frete.size(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(frete.first()).center());
    EXPECT_EQ(grade.TarefaAtual(), 5001);
    EXPECT_EQ(grade.ModeloTarefa()->index(0, 0).data().toString(), u"5001"_s);
    EXPECT_EQ(grade.ModeloRequisicao()->index(0, 0).data().toString(), u"5001"_s);
    EXPECT_GE(grade.ModeloHistorico()->rowCount(), 1);
    EXPECT_EQ(tarefas->headerData(5, Qt::Horizontal).toString(), u"Status"_s);
    const QString foto
        = QDir(QCoreApplication::applicationDirPath()).filePath(u"TfCns_Tarefa_Acompanhamento.png"_s);
    EXPECT_TRUE(tela.grab().save(foto));

    // A team that is not the user's names nothing and is cleared.
    Informar(tela.BtnEd_Equipe, u"2"_s);
    EXPECT_TRUE(tela.BtnEd_Equipe->text().isEmpty());
    EXPECT_TRUE(tela.Lbl_Equipe->text().isEmpty());
}

TEST_F(ConsultaTarefas, TheTaskCardsAttachmentActionTellsAnEmptyTaskAndOpensTheChosenCopy)
{
    EmDesenvolvimento(5001, 1, "CALCULO DO FRETE");
    TfCns_Tarefa &tela = Abrir();
    ClicarAba(tela.PgCtrl_Principal, 0);
    Informar(tela.BtnEd_Equipe, u"1"_s);
    Clicar(tela.Btn_PesquisarAcompanhamento);
    ASSERT_EQ(tela.Grd_TarefasDesenvolvimento->TarefaAtual(), 5001);

    PedirMenuTarefa();
    EscolherAnexo();
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.constFirst().contains(u"Essa tarefa não possui anexos!"_s))
        << Dialogos.constFirst().toStdString();

    Executar(u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, ANEXO_TIPO, DESCRICAO, FK_USUARIO, DATE_TIME, "
             "MOMENTO_ORIGEM) values (77, 5001, 'tabela de frete', 'txt', '../../tabela.txt', 3, "
             "current_timestamp, 0)"_s);
    QStringList filtros;
    TExecutorConsulta::TSubstituto anexo([&filtros](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        filtros << pConsulta.vDefinicao.SQLFiltro;
        return Variant(77);
    });
    QStringList abertos;
    TPN_Sistema::InstalarAbridor([&abertos](const QUrl &pEndereco) {
        abertos << pEndereco.toLocalFile();
        return true;
    });
    Dialogos.clear();
    PedirMenuTarefa();
    EscolherAnexo();
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    ASSERT_EQ(filtros.size(), 1);
    EXPECT_TRUE(filtros.constFirst().contains(u"A.FK_TAREFA = 5001"_s)) << filtros.constFirst().toStdString();
    ASSERT_EQ(abertos.size(), 1);
    const QFileInfo copia(abertos.constFirst());
    EXPECT_EQ(copia.fileName(), u"tabela.txt"_s);
    EXPECT_TRUE(copia.absoluteFilePath().startsWith(TPN_Sistema::GetTempDir()))
        << copia.absoluteFilePath().toStdString();
    QFile arquivo(copia.absoluteFilePath());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("tabela de frete"));
}

// ---- the picker ---------------------------------------------------------------------------------

class SeletorTarefa : public ConsultaTarefas {
protected:
    // The picker shown modally by its caller's protocol; pAcoes runs on it once it shows.
    int Selecionar(std::function<void(TfCns_TarefaRef &)> pAcoes)
    {
        FDono = std::make_unique<QWidget>();
        FModais.Adicionar([this, pAcoes](QWidget &pJanela) {
            auto *seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela);
            if (!seletor) {
                pJanela.close();
                return;
            }
            FTamanho = seletor->size();
            FAbasVisiveis.clear();
            for (int aba = 0; aba < seletor->PgCtrl_Principal->count(); ++aba)
                if (seletor->PgCtrl_Principal->isTabVisible(aba))
                    FAbasVisiveis << seletor->PgCtrl_Principal->tabText(aba);
            // A failed assertion returns from pAcoes early: the picker is closed all the same, so
            // that the modal loop ends and the test reports instead of hanging.
            QTimer::singleShot(0, seletor, [this, seletor, pAcoes] {
                pAcoes(*seletor);
                FAbertoAoFim = seletor->isVisible();
                if (FAbertoAoFim)
                    seletor->close();
            });
        });
        auto seletor = std::make_unique<TfCns_TarefaRef>(FDono.get());
        EXPECT_FALSE(seletor->isVisible()) << "not shown when created";
        seletor->ShowModal();
        return seletor->GetTarefaID();
    }

    std::unique_ptr<QWidget> FDono;
    QSize FTamanho;
    QStringList FAbasVisiveis;
    bool FAbertoAoFim = false;
};

TEST_F(SeletorTarefa, SelectingWithoutARowKeepsItOpenAndAChosenTaskIsReturned)
{
    bool aberto = false;
    const int escolhida = Selecionar([&](TfCns_TarefaRef &pSeletor) {
        EXPECT_TRUE(pSeletor.btn_SelecionarTarefa->font().bold());
        EXPECT_EQ(pSeletor.btn_SelecionarTarefa->text(), u"Selecionar Tarefa"_s);
        EXPECT_FALSE(pSeletor.CmbBox_ReuniaoVersao->isVisible());
        EXPECT_FALSE(pSeletor.Lbl_ReuniaoVersao->isVisible());
        QTest::mouseClick(pSeletor.btn_SelecionarTarefa, Qt::LeftButton);
        aberto = pSeletor.isVisible();
        Digitar(pSeletor.Ed_Codigo, u"4001"_s);
        QTest::mouseClick(pSeletor.Btn_Pesquisar, Qt::LeftButton);
        ASSERT_TRUE(MostraLinhas(pSeletor.Grd_Consulta, 1));
        ClicarLinha(pSeletor.Grd_Consulta, 0);
        QTest::mouseClick(pSeletor.btn_SelecionarTarefa, Qt::LeftButton);
    });
    EXPECT_TRUE(aberto) << "an empty list selects nothing";
    EXPECT_EQ(escolhida, 4001);
    EXPECT_EQ(FAbasVisiveis, QStringList { u"Consulta"_s });
    // Runs on a desktop-sized screen (see the test's set-up in CMake): on Qt's small default
    // offscreen screen 85 % is narrower than the search page needs, and the page's minimum wins.
    const QSize tela = QGuiApplication::primaryScreen()->size();
    ASSERT_GE(tela.width(), 1600) << "not on the desktop-sized screen";
    EXPECT_EQ(FTamanho, QSize(int(tela.width() * 0.85), int(tela.height() * 0.85)));
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(SeletorTarefa, ClosingOtherwiseReturnsZeroEvenWithARowCurrent)
{
    const int escolhida = Selecionar([&](TfCns_TarefaRef &pSeletor) {
        // The default chips (the user's team) find the one task of that team.
        QTest::mouseClick(pSeletor.Btn_Pesquisar, Qt::LeftButton);
        ASSERT_TRUE(MostraLinhas(pSeletor.Grd_Consulta, 1));
        ClicarLinha(pSeletor.Grd_Consulta, 0);
        QTest::keyClick(pSeletor.Grd_Consulta, Qt::Key_Escape);
    });
    EXPECT_FALSE(FAbertoAoFim) << "Esc closes the picker";
    EXPECT_EQ(escolhida, 0);
}

TEST_F(SeletorTarefa, ADoubleClickShowsTheViewerInsteadOfSelecting)
{
    QString mostrado;
    bool continuaAberto = false;
    const int escolhida = Selecionar([&](TfCns_TarefaRef &pSeletor) {
        FModais.Adicionar([&](QWidget &pJanela) {
            if (auto *assunto = pJanela.findChild<TPNEdit *>(u"DBEd_TarefaAssunto"_s))
                mostrado = assunto->text();
            pJanela.close();
        });
        Digitar(pSeletor.Ed_Codigo, u"4001"_s);
        QTest::mouseClick(pSeletor.Btn_Pesquisar, Qt::LeftButton);
        ASSERT_TRUE(MostraLinhas(pSeletor.Grd_Consulta, 1));
        DuploCliqueVisivel(pSeletor.Grd_Consulta, 0);
        continuaAberto = pSeletor.isVisible();
    });
    EXPECT_EQ(mostrado, u"FRETE"_s);
    EXPECT_TRUE(continuaAberto);
    EXPECT_EQ(escolhida, 0);
}

} // namespace
