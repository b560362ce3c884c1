// The follow-up screen as its users work it, offscreen on an embedded database: a weekly
// follow-up created by typing, a contact started from it opening a ticket in the attendance
// window with its tags, and the ticket's finishing putting the follow-up back for a week later;
// the technician checks of "Acompanhar", the offer to finish past the end date, the refusals
// of edits, responsible users, the list's colours and count, and the permission of the record
// buttons.

#include "AcompanhamentoTeste.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/followup/TfCad_Acompanhamento.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "widgets/TPNControles.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaAcompanhamento : public TAcompanhamentoTeste {
protected:
    void TearDown() override
    {
        if (FTela && FTela->Cadastro()->EmEdicao())
            FTela->Cadastro()->Cancelar();
        FTela.reset();
        TAcompanhamentoTeste::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfCad_Acompanhamento>();
        FTela->resize(1200, 860);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    template <class T = QAbstractButton> T *C(const char *pNome) { return Componente<T>(*FTela, pNome); }
    QAbstractItemView *Grade(const char *pNome = "Grd_Grade") { return C<QAbstractItemView>(pNome); }
    QTabWidget *Paginas() { return C<QTabWidget>("PgCtrl_Cadastro"); }
    bool Mostra(int pLinhas, const char *pGrade = "Grd_Grade")
    {
        return QTest::qWaitFor([&] { return Grade(pGrade)->model() && Linhas(Grade(pGrade)) == pLinhas; });
    }
    void Pesquisar() { Clicar(C("BtBtn_Pesquisar")); }

    // Follow-up pID listed alone and shown on "Principal", as a double click on its row does.
    void Mostrar(int pID)
    {
        ClicarAba(Paginas(), 0);
        Digitar(C<QLineEdit>("Ed_Codigo"), QString::number(pID));
        Pesquisar();
        ASSERT_TRUE(Mostra(1));
        DuploCliqueVisivel(Grade(), 0);
        ASSERT_EQ(Paginas()->currentIndex(), 1);
        ASSERT_EQ(FTela->Cadastro()->Campo(u"ID"_s)->AsInteger(), pID);
    }

    static void TeclarEm(QWidget *pCampo, const QString &pTexto)
    {
        pCampo->setFocus();
        QTest::keyClicks(pCampo, pTexto);
        QTest::keyClick(pCampo, Qt::Key_Return);
    }

    // The next contact a week from today: past weekends and, with pFeriado, past a holiday of the
    // customer put on the working day it would fall on.
    QString UmaSemana(bool pFeriado)
    {
        const auto util = [](QDate pDia) {
            while (pDia.dayOfWeek() >= 6)
                pDia = pDia.addDays(1);
            return pDia;
        };
        QDate dia = util(Rtl::ToQDate(Valor(u"select current_date + 7 from RDB$DATABASE"_s).AsDateTime()));
        if (pFeriado) {
            Executar(u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA) values (1, "
                     "'ANIVERSARIO DA CIDADE', %1, %2, %3, 3, 500)"_s.arg(dia.day())
                         .arg(dia.month())
                         .arg(dia.year()));
            dia = util(dia.addDays(1));
        }
        return dia.toString(u"yyyy-MM-dd"_s);
    }

    QString Estado(int pID)
    {
        return Texto(
            u"select A.STATUS || '|' || coalesce(cast(A.PROXIMA_DATA as varchar(10)), '-') || '|' || "
            "(select count(*) from ACOMPANHAMENTO_ITEM I where I.FK_ACOMPANHAMENTO = A.ID) || '|' || "
            "(select count(*) from ACOMPANHAMENTO_ITEM I where I.FK_ACOMPANHAMENTO = A.ID and "
            "I.DATA_HORA_FIM is null) from ACOMPANHAMENTO A where A.ID = %1"_s.arg(pID));
    }

    // The empty view on "Consulta" that "Acompanhar" leaves, whatever happened.
    void EsperarVistaVazia()
    {
        EXPECT_EQ(Paginas()->currentIndex(), 0);
        EXPECT_TRUE(FTela->Cadastro()->DtSet()->IsEmpty());
        EXPECT_EQ(Linhas(Grade()), 0);
    }

    std::unique_ptr<TfCad_Acompanhamento> FTela;
};

// Ana, as a new user of the screen would, plans weekly contacts with a customer, starts the
// first one and finishes its ticket.
class FluxoAcompanhamento : public TelaAcompanhamento, public ::testing::WithParamInterface<bool> { };

TEST_P(FluxoAcompanhamento, AWeeklyFollowUpOpensATicketWithItsTagsAndComesBackAWeekLater)
{
    const bool feriado = GetParam();
    Abrir();
    Clicar(C("Btn_Novo"));
    ASSERT_TRUE(FTela->EmEdicao());
    Digitar(C<QLineEdit>("DBBtnEd_Cliente"), u"500"_s);
    Digitar(C<QLineEdit>("DBEd_Assunto"), u"implantacao do caixa"_s);
    Escolher(C<QComboBox>("DBCmbBox_Frequencia"), u"Semanal"_s);
    TeclarEm(FTela->Mult_Tags->EdPesquisa(), u"3"_s);
    TeclarEm(FTela->Mult_Tags->EdPesquisa(), u"7"_s);
    const QDate hoje = Rtl::ToQDate(Valor(u"select current_date from RDB$DATABASE"_s).AsDateTime());
    Digitar(C<QLineEdit>("DBMskEd_DataIni"), hoje.toString(u"ddMMyyyy"_s));
    Digitar(C<QLineEdit>("DBMskEd_DataTermino"), hoje.addDays(90).toString(u"ddMMyyyy"_s));
    QTest::keyClick(FTela.get(), Qt::Key_F10);
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Deseja \"recalcular\" a proxima data de contato?"_s));
    const int id = Valor(u"select max(ID) from ACOMPANHAMENTO"_s).AsInteger();
    EXPECT_EQ(
        Texto(u"select FK_CLIENTE || '|' || FK_VENDEDOR || '|' || ASSUNTO || '|' || TAG || '|' || FREQUENCIA "
              "|| '|' || FK_USUARIO from ACOMPANHAMENTO where ID = %1"_s.arg(id)),
        u"500|600|IMPLANTACAO DO CAIXA|3|7||1|6"_s);
    EXPECT_EQ(Estado(id), u"0|%1|0|0"_s.arg(hoje.addDays(7).toString(u"yyyy-MM-dd"_s)));
    ASSERT_TRUE(Mostra(1)) << "the list shows the saved follow-up";

    DuploCliqueVisivel(Grade(), 0);
    ASSERT_EQ(Paginas()->currentIndex(), 1);
    QTest::keyClick(FTela.get(), Qt::Key_F6);
    EsperarVistaVazia();
    ASSERT_EQ(Janelas().size(), 1) << Dialogos.join(u'\n').toStdString();
    TfCad_NovoSuporteMultiplo &janela = *Janelas().first();
    EXPECT_EQ(janela.Mult_Tags->Count(), 2);
    const int ticket
        = Valor(u"select FK_SUPORTE from ACOMPANHAMENTO_ITEM where FK_ACOMPANHAMENTO = %1"_s.arg(id))
              .AsInteger();
    EXPECT_EQ(Texto(u"select FK_EMPRESA || '|' || TAG from NEW_SUPORTE where ID = %1"_s.arg(ticket)),
        u"500|3|7|"_s);
    EXPECT_EQ(Texto(u"select STATUS from ACOMPANHAMENTO where ID = %1"_s.arg(id)), u"1"_s);

    const QString proxima = UmaSemana(feriado);
    janela.show();
    Preencher(janela);
    Finalizar(janela, 0);
    EXPECT_EQ(Texto(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(ticket)), u"3"_s)
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Estado(id), u"0|%1|1|0"_s.arg(proxima));
}

INSTANTIATE_TEST_SUITE_P(Acompanhamento, FluxoAcompanhamento, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &pInfo) {
        return pInfo.param ? "FeriadoNaSemanaSeguinte" : "SemFeriado";
    });

TEST_F(TelaAcompanhamento, TheTechnicianChecksOfAcompanhar)
{
    Executar(
        u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (11, 'DANIEL', 1, 0, 104)"_s);
    Executar(
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) values (106, 'GABRIEL', "
        "'GABRIEL', 'S', 1)"_s);
    Executar(
        u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (12, 'GABRIEL', 1, 0, 106)"_s);
    Executar(u"insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (80, 106, 1)"_s);
    struct TCaso {
        int Usuario;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { kDiego, "Usuário não cadastrado como técnico!" },
        { 11, "Técnico não possui um grau específico!" },
        { 12, "Técnico não cadastrado em um departamento!" },
    };
    Abrir();
    for (const TCaso &caso : casos) {
        const int id = Acompanhamento(0, 1);
        Logar(caso.Usuario);
        Dialogos.clear();
        Mostrar(id);
        Clicar(C("Btn_Acompanhar"));
        EXPECT_TRUE(Mostrou(QString::fromUtf8(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
        EsperarVistaVazia();
        EXPECT_EQ(Estado(id).section(u'|', 2), u"0|0"_s) << "no contact";
        EXPECT_TRUE(Janelas().isEmpty());
    }

    // The department's administrator grade may start a contact.
    const int id = Acompanhamento(0, 1);
    Entrar(kBruno, 102, 0);
    Mostrar(id);
    Clicar(C("Btn_Acompanhar"));
    EXPECT_EQ(Janelas().size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Estado(id).section(u'|', 2), u"1|1"_s);
}

// Starting a contact on a follow-up in contact or finished is refused; once the desk refuses
// to open the ticket nothing stays behind: no contact without a ticket.
TEST_F(TelaAcompanhamento, NoContactIsLeftWithoutATicket)
{
    const int emAcompanhamento = Acompanhamento(1, 1);
    const int finalizado = Acompanhamento(2, 1);
    Abrir();
    for (int id : { emAcompanhamento, finalizado }) {
        Dialogos.clear();
        Mostrar(id);
        Clicar(C("Btn_Acompanhar"));
        EXPECT_TRUE(
            Mostrou(u"Não é possível acompanhar um registro \"FINALIZADO\" / \"EM ACOMPANHAMENTO\""_s));
        EsperarVistaVazia();
    }

    // Carla's grade needs the right to start tickets; Eva may start them but not open the window.
    const int daCarla = Acompanhamento(0, 1, kCarla);
    Logar(kCarla, TUsuarioTipo::UsTp_Usuario);
    Permitir(kCarla, "FuncIniciarSuporte", false);
    Dialogos.clear();
    Mostrar(daCarla);
    Clicar(C("Btn_Acompanhar"));
    EXPECT_TRUE(Mostrou(u"Este Usuário não pode Iniciar Novo Suporte!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Estado(daCarla).section(u'|', 0, 0), u"0"_s);
    EXPECT_EQ(Estado(daCarla).section(u'|', 2), u"0|0"_s);

    const int daEva = Acompanhamento(0, 1, kEva);
    Logar(kEva, TUsuarioTipo::UsTp_Usuario);
    Permitir(kEva, "TfCad_NovoSuporteMultiplo", false);
    Dialogos.clear();
    Mostrar(daEva);
    Clicar(C("Btn_Acompanhar"));
    EXPECT_TRUE(Mostrou(u"Usuário não tem permissão para acessar essa tela!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Estado(daEva).section(u'|', 0, 0), u"0"_s) << "back to waiting";
    EXPECT_EQ(Estado(daEva).section(u'|', 2), u"0|0"_s) << "the contact without a ticket is gone";
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE where FK_EMPRESA = 500 and ID > 100"_s).AsInteger(), 0);
}

// The ticket of a contact and its link to the contact are one write: when a later step of it
// fails, neither is stored, the contact goes and the follow-up waits again, as before the click.
TEST_F(TelaAcompanhamento, AFailingStepOfTheContactsTicketLeavesNothingHalfWritten)
{
    Executar(u"create exception E_TESTE_ACOMPANHAMENTO 'passo recusado'"_s);
    const std::pair<const char *, const char *> passos[] = {
        { "the link of the contact to its ticket",
            "create trigger TESTE_RECUSA for ACOMPANHAMENTO_ITEM before update as begin "
            "if (new.FK_SUPORTE is not null) then exception E_TESTE_ACOMPANHAMENTO; end" },
        { "the ticket's first interval",
            "create trigger TESTE_RECUSA for NEW_SUPORTE_ATENDIMENTO before insert as begin "
            "exception E_TESTE_ACOMPANHAMENTO; end" },
    };
    Abrir();
    for (const auto &[passo, gatilho] : passos) {
        SCOPED_TRACE(passo);
        Executar(QString::fromLatin1(gatilho));
        const int id = Acompanhamento(0, 1);
        Dialogos.clear();
        Mostrar(id);
        Clicar(C("Btn_Acompanhar"));
        // The exception's own words are the engine's, which reach only the log.
        EXPECT_TRUE(Mostrou(u"O banco de dados recusou a operação, que não foi concluída."_s))
            << Dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(Mostrou(u"passo recusado"_s)) << Dialogos.join(u'\n').toStdString();
        EsperarVistaVazia();
        EXPECT_EQ(Estado(id).section(u'|', 0, 0), u"0"_s) << "back to waiting";
        EXPECT_EQ(Estado(id).section(u'|', 2), u"0|0"_s) << "no contact left";
        EXPECT_EQ(
            Valor(u"select count(*) from NEW_SUPORTE where FK_EMPRESA = 500 and ID > 100"_s).AsInteger(), 0)
            << "no ticket without its contact";
        FecharJanelas();
        Executar(u"drop trigger TESTE_RECUSA"_s);
    }
}

TEST_F(TelaAcompanhamento, PastItsEndTheFollowUpOffersToFinish)
{
    const int id = Acompanhamento(0, 5);
    Executar(u"update ACOMPANHAMENTO set DATA_FIM = current_date + 2 where ID = %1"_s.arg(id));
    const QString pergunta
        = u"A data do Próximo Contato é maior que a Data de Termino, deseja finalizar o acompanhamento?"_s;
    Entrar(kBruno, 102, 0);
    Abrir();
    FSim = false;
    Mostrar(id);
    Clicar(C("Btn_Acompanhar"));
    EXPECT_TRUE(Mostrou(pergunta));
    EXPECT_EQ(Estado(id).section(u'|', 0, 0), u"1"_s) << "no starts the contact anyway";
    EXPECT_EQ(Janelas().size(), 1);
    FecharJanelas();

    const int outro = Acompanhamento(0, 5);
    Executar(u"update ACOMPANHAMENTO set DATA_FIM = current_date + 2 where ID = %1"_s.arg(outro));
    FSim = true;
    Dialogos.clear();
    Mostrar(outro);
    Clicar(C("Btn_Acompanhar"));
    EXPECT_TRUE(Mostrou(u"Acompanhamento finalizado!"_s));
    EXPECT_EQ(Estado(outro).section(u'|', 0, 0), u"2"_s);
    EXPECT_EQ(Estado(outro).section(u'|', 2), u"0|0"_s);
    EXPECT_TRUE(Janelas().isEmpty());
    EsperarVistaVazia();
}

TEST_F(TelaAcompanhamento, FollowUpsInContactOrFinishedAreNotEdited)
{
    const QString recusa
        = u"Nao e possivel alterar/excluir um registro  que já esteja \"FINALIZADO\"/ \"EM ACOMPANHAMENTO\""_s;
    Abrir();
    for (int status : { 1, 2 }) {
        const int id = Acompanhamento(status, 1);
        for (const char *botao : { "Btn_Editar", "Btn_Excluir" }) {
            Dialogos.clear();
            Mostrar(id);
            ClicarAba(Paginas(), 0);
            ClicarLinha(Grade(), 0);
            Clicar(C(botao));
            EXPECT_TRUE(Mostrou(recusa)) << botao << Dialogos.join(u'\n').toStdString();
            EXPECT_FALSE(FTela->EmEdicao());
        }
        EXPECT_EQ(Valor(u"select count(*) from ACOMPANHAMENTO where ID = %1"_s.arg(id)).AsInteger(), 1);
    }
    const int aguardando = Acompanhamento(0, 1);
    Mostrar(aguardando);
    ClicarAba(Paginas(), 0);
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Editar"));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Paginas()->currentIndex(), 1);
    EXPECT_FALSE(C("Btn_Acompanhar")->isEnabled());
    EXPECT_FALSE(C<QLineEdit>("DBBtnEd_Vendedor")->isEnabled());
}

TEST_F(TelaAcompanhamento, ResponsibleUsersAreNamedOnceAndMustExist)
{
    const int id = Acompanhamento(0, 1);
    Abrir();
    Mostrar(id);
    ClicarAba(Paginas(), 0);
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Editar"));
    auto *usuario = C<QLineEdit>("BtnEd_Usuario");
    TeclarEm(usuario, u"7"_s);
    // The grid follows its rows once the screen's binding pause is over.
    EXPECT_TRUE(Mostra(1, "Grd_Usuarios"));
    EXPECT_TRUE(usuario->text().isEmpty());
    TeclarEm(usuario, u"7"_s);
    EXPECT_TRUE(Mostrou(u"Usuário já cadastrado no acompanhamento!"_s));
    TeclarEm(usuario, u"77"_s);
    EXPECT_TRUE(Mostrou(u"Usuário não encontrado!"_s));
    EXPECT_TRUE(usuario->text().isEmpty());
    TeclarEm(usuario, u"8"_s);
    ASSERT_TRUE(Mostra(2, "Grd_Usuarios"));

    // Delete in the edit goes to the grid, Delete in the grid removes its row.
    usuario->setFocus();
    QTest::keyClick(usuario, Qt::Key_Delete);
    EXPECT_TRUE(Grade("Grd_Usuarios")->hasFocus());
    QTest::keyClick(Grade("Grd_Usuarios"), Qt::Key_Delete);
    Clicar(C("Btn_Gravar"));
    EXPECT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from ACOMPANHAMENTO_USUARIO where FK_ACOMPANHAMENTO = %1"_s.arg(id))
                  .AsInteger(),
        1);
}

// Removing every chip keeps the tags the follow-up had.
TEST_F(TelaAcompanhamento, TagsAreSavedInChipOrderAndNoChipKeepsThem)
{
    Executar(u"update SUPORTE_TAG set STATUS = 1 where ID = 7"_s);
    const int id = Acompanhamento(0, 1);
    Abrir();
    Mostrar(id);
    EXPECT_EQ(FTela->Mult_Tags->Count(), 1) << "an inactive tag is no chip";
    ClicarAba(Paginas(), 0);
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Editar"));
    FTela->Mult_Tags->Clear();
    Clicar(C("Btn_Gravar"));
    EXPECT_EQ(Texto(u"select TAG from ACOMPANHAMENTO where ID = %1"_s.arg(id)), u"3|7|"_s);

    Mostrar(id);
    ClicarAba(Paginas(), 0);
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Editar"));
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (9, 'REDE', 0)"_s);
    TeclarEm(FTela->Mult_Tags->EdPesquisa(), u"9"_s);
    Clicar(C("Btn_Gravar"));
    EXPECT_EQ(Texto(u"select TAG from ACOMPANHAMENTO where ID = %1"_s.arg(id)), u"3|9|"_s)
        << "the inactive tag leaves at a save that keeps a chip";
}

TEST_F(TelaAcompanhamento, RowsOfInactiveOrNegativatedCustomersAreGrey)
{
    Acompanhamento(1, 0, kUsuario, kInativo);
    Acompanhamento(0, 0, kUsuario, 500);
    Acompanhamento(2, 0, kUsuario, 503);
    Acompanhamento(1, 0, kUsuario, 503);
    Acompanhamento(0, 3, kUsuario, 503);
    Acompanhamento(0, 0, kUsuario, kNegativado);
    Abrir();
    Pesquisar();
    ASSERT_TRUE(Mostra(6));
    Grade()->clearSelection();
    const QImage imagem = Grade()->viewport()->grab().toImage();
    const int coluna = qobject_cast<QTableView *>(Grade())->horizontalHeader()->logicalIndex(0);
    QList<QColor> cores;
    for (int linha = 0; linha < 6; ++linha) {
        const QRect celula = Grade()->visualRect(Grade()->model()->index(linha, coluna));
        cores << imagem.pixelColor(celula.right() - 2, celula.center().y());
    }
    const QList<QColor> esperadas { QColor(255, 149, 149), QColor(255, 255, 128), QColor(166, 202, 240),
        QColor(192, 220, 192), QColor(192, 192, 192), QColor(192, 192, 192) };
    EXPECT_EQ(cores, esperadas);
}

TEST_F(TelaAcompanhamento, TheCountFollowsTheListAndIsZeroAfterClearing)
{
    Acompanhamento(0, 0);
    Acompanhamento(0, 4);
    Acompanhamento(2, 0);
    Abrir();
    Escolher(C<QComboBox>("CmbBox_Status"), u"Finalizado"_s);
    Pesquisar();
    ASSERT_TRUE(Mostra(1));
    Clicar(C("Btn_TotalRegistros"));
    EXPECT_EQ(C("Btn_TotalRegistros")->text(), u"Total de Registros: 1"_s);
    Escolher(C<QComboBox>("CmbBox_Status"), u"Todos"_s);
    Pesquisar();
    Clicar(C("Btn_TotalRegistros"));
    EXPECT_EQ(C("Btn_TotalRegistros")->text(), u"Total de Registros: 3"_s);
    EXPECT_EQ(Linhas(Grade()), 3) << "the grid keeps its rows";

    Escolher(C<QComboBox>("CmbBox_Status"), u"Aguardando"_s);
    Digitar(C<QLineEdit>("Ed_Assunto"), u"IMPLANTACAO"_s);
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_EQ(C("Btn_TotalRegistros")->text(), u"Total de Registros"_s);
    EXPECT_EQ(C<QComboBox>("CmbBox_Status")->currentText(), u"Todos"_s);
    EXPECT_TRUE(C<QLineEdit>("Ed_Assunto")->text().isEmpty());
    Clicar(C("Btn_TotalRegistros"));
    EXPECT_EQ(C("Btn_TotalRegistros")->text(), u"Total de Registros: 0"_s);
}

TEST_F(TelaAcompanhamento, WithoutTheRightNoFollowUpIsCreatedOrFinished)
{
    const int id = Acompanhamento(0, 1, kAna);
    Logar(kAna, TUsuarioTipo::UsTp_Usuario);
    Permitir(kAna, "FuncAcompanhamentoCadEdExc", false);
    Abrir();
    Clicar(C("Btn_Novo"));
    EXPECT_TRUE(Mostrou(u"Você não tem permissão para executar essa ação!"_s));
    EXPECT_FALSE(FTela->EmEdicao());
    Dialogos.clear();
    Mostrar(id);
    QTest::keyClick(FTela.get(), Qt::Key_F8);
    EXPECT_TRUE(Mostrou(u"Você não tem permissão para executar essa ação!"_s));
    EXPECT_EQ(Estado(id).section(u'|', 0, 0), u"0"_s);
}

TEST_F(TelaAcompanhamento, FinishingAndTheSatisfactionFlag)
{
    const int id = Acompanhamento(0, 1);
    Abrir();
    Mostrar(id);
    EXPECT_EQ(C("MnBtn_Flag")->text(), u"Satisfeito"_s);
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(2)).center());
    });
    Clicar(C("MnBtn_Flag"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return C("MnBtn_Flag")->text() == u"Muito Insatisfeito"_s; }));
    EXPECT_EQ(Texto(u"select FLAG_IMPACTO from ACOMPANHAMENTO where ID = %1"_s.arg(id)), u"2"_s);

    QTest::keyClick(FTela.get(), Qt::Key_F8);
    EXPECT_TRUE(Mostrou(u"Deseja realmente finalizar o Acompanhamento desse cliente?"_s));
    EXPECT_TRUE(Mostrou(u"Acompanhamento finalizado com sucesso!"_s));
    EXPECT_EQ(Estado(id).section(u'|', 0, 0), u"2"_s);
    EXPECT_EQ(FTela->Cadastro()->Campo(u"ID"_s)->AsInteger(), id) << "the same follow-up is shown again";
    Dialogos.clear();
    QTest::keyClick(FTela.get(), Qt::Key_F8);
    EXPECT_TRUE(Mostrou(u"Não é possível finalizar um registro \"FINALIZADO\""_s));
}

TEST_F(TelaAcompanhamento, ThePendingSearchAndTheHomeCardsFollowUp)
{
    const int hoje = Acompanhamento(0, 0);
    const int atrasado = Acompanhamento(0, -2);
    Acompanhamento(0, 2);
    Acompanhamento(1, -2);
    Abrir();
    FTela->PesquisaPendente();
    ASSERT_TRUE(Mostra(2));
    FTela->PesquisaPorID(atrasado);
    EXPECT_EQ(Paginas()->currentIndex(), 1);
    EXPECT_EQ(FTela->Cadastro()->Campo(u"ID"_s)->AsInteger(), atrasado);
    EXPECT_EQ(Linhas(Grade()), 1);
    EXPECT_NE(hoje, atrasado);
}

} // namespace

namespace {

TEST_F(TelaAcompanhamento, AnEmptyNewFollowUpAsksForTheStartDateFirst)
{
    Abrir();
    Clicar(C("Btn_Novo"));
    QTest::keyClick(FTela.get(), Qt::Key_F10);
    ASSERT_EQ(Dialogos.size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Digite a data inicial!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao()) << "a refused save leaves the follow-up in edit";
    EXPECT_EQ(Valor(u"select count(*) from ACOMPANHAMENTO"_s).AsInteger(), 0);
}

} // namespace
