// The ticket search, history and query screens driven as a person: finishing a paused ticket
// from the history (and a user who is no technician refused), the customer's opening hours on
// the search's data tab, the history browser's openers and searches, the ticket query's
// filters and its record links.

#include "../../ui_vcl/MenusTeste.h"
#include "../desk/MesaSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/TConsultasRespondidas.h"
#include "support/customer/TClienteSuporteFuncionamento.h"
#include "support/history/TCns_SuporteNovo.h"
#include "support/history/TDadosSuporte.h"
#include "support/history/TFCns_HistoricoNovoSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/history/TFCns_SuporteNovo.h"
#include "ui_vcl/T_DynamicLabelOpEsp.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QMenu>
#include <QPlainTextEdit>

#include <deque>
#include <optional>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelasHistorico : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (13, 'VELHA', 1)"_s);
    }

    // A ticket of Ana in state pStatus with every field finishing asks for and one closed
    // attendance.
    int Completo(int pStatus)
    {
        const int id = Gravado(pStatus, kAna);
        Executar(
            u"update NEW_SUPORTE set ASSUNTO = 'Impressora', PROBLEMA = 'Nao imprime', CONTATO = 'JOAO', "
            "ACESSO_REMOTO = '123 456', TAG = '3|13|' where ID = %1"_s.arg(id));
        Executar(
            u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL, "
            "SOLUCAO) values (gen_id(GEN_NEW_SUPORTE_ATENDIMENTO, 1), %1, 101, '2026-03-02 08:00:00', "
            "'2026-03-02 08:20:00', 'Primeira conversa')"_s.arg(id));
        return id;
    }
    int Atendimentos(int pSuporte)
    {
        return Valor(
            u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1"_s.arg(pSuporte))
            .AsInteger();
    }
    int AtendimentosAbertos(int pSuporte)
    {
        return Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 "
                     "and DATA_FINAL is null"_s.arg(pSuporte))
            .AsInteger();
    }

    // The paused ticket resumed in a shown history screen.
    std::unique_ptr<TFCns_SuporteHistorico> Retomado(int pSuporte)
    {
        auto tela = std::make_unique<TFCns_SuporteHistorico>();
        tela->LoadHistorico(pSuporte);
        tela->AbrirDadosSupPausado(pSuporte);
        tela->show();
        return tela;
    }
};

// Shown and active, so that focus moves as the keys move it.
void Mostrar(QWidget &pTela)
{
    pTela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pTela));
    pTela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pTela));
}

// The ID column of every row a grid shows.
QList<int> IdsDaGrade(QAbstractItemView *pGrade)
{
    QList<int> ids;
    const TPNGridDataLink *ligacao = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = ligacao->CampoDaColuna(coluna); campo && campo->FieldName() == u"ID"_s)
            for (int linha = 0; linha < pGrade->model()->rowCount(); ++linha)
                ids << pGrade->model()->index(linha, coluna).data().toInt();
    return ids;
}

TEST_F(TelasHistorico, ResumingATicketThatIsNotPausedIsRefusedAndStoresNothing)
{
    for (int status : { 0, 3, 4 }) {
        SCOPED_TRACE(status);
        const int id = Completo(status);
        TFCns_SuporteHistorico tela;
        tela.LoadHistorico(id);
        EXPECT_EQ(Mensagem([&] { tela.AbrirDadosSupPausado(id); }), u"Este suporte ja foi finalizado!"_s);
        EXPECT_FALSE(tela.FinalizandoPausado());
        EXPECT_FALSE(tela.Dados->Btn_Finalizar->isVisible());
        EXPECT_EQ(Atendimentos(id), 1);
        EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), status);
    }
}

TEST_F(TelasHistorico, AUserWhoIsNoTechnicianCannotResumeAPausedTicketAndStoresNothing)
{
    const int id = Completo(2);
    Logar(kDiego);
    TFCns_SuporteHistorico tela;
    tela.LoadHistorico(id);
    EXPECT_EQ(Mensagem([&] { tela.AbrirDadosSupPausado(id); }), u"Usuário não cadastrado como técnico!"_s);
    EXPECT_FALSE(tela.FinalizandoPausado());
    EXPECT_FALSE(tela.Dados->Btn_Finalizar->isVisible());
    EXPECT_EQ(Atendimentos(id), 1);
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 2);
}

TEST_F(TelasHistorico, FinishingAPausedTicketAsksForTheAnalysisAndEndsBothWithOneServerTime)
{
    const int id = Completo(2);
    auto tela = Retomado(id);
    EXPECT_EQ(Atendimentos(id), 2) << "the new attendance is stored at once";
    EXPECT_EQ(AtendimentosAbertos(id), 1);
    EXPECT_TRUE(tela->Dados->Btn_Finalizar->isVisible());
    EXPECT_EQ(tela->PgCtrl_Consulta->currentWidget(), tela->TabSht_Dados);
    // Only the active tag is a chip.
    EXPECT_EQ(tela->Dados->Mult_Tags->Count(), 1);

    // The window's own close box is refused while finishing.
    tela->close();
    EXPECT_TRUE(tela->isVisible());

    QTest::keyClick(tela.get(), Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"o campo análise deve ser preenchido!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(tela->FinalizandoPausado());
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 2);

    QPlainTextEdit *analise = tela->Dados->DBMm_AnaliseAtndmnt;
    ASSERT_FALSE(analise->isReadOnly());
    analise->setFocus();
    QTest::keyClicks(analise, u"Trocado o toner"_s);
    QTest::keyClick(tela.get(), Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tela->isVisible(); }, 3000))
        << Dialogos.join(u'\n').toStdString();

    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 3);
    EXPECT_EQ(Valor(u"select TAG from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString(), u"3|"_s)
        << "the inactive tag leaves the ticket";
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE S join NEW_SUPORTE_ATENDIMENTO A on A.FK_NEW_SUPORTE = S.ID "
              "where S.ID = %1 and A.SOLUCAO = 'Trocado o toner' and A.DATA_FINAL = S.DATA_FINAL"_s.arg(id))
            .AsInteger(),
        1);
    EXPECT_EQ(AtendimentosAbertos(id), 0);
}

TEST_F(TelasHistorico, TheCloseKeyLeavesTheTicketPausedAndEndsTheAttendanceItOpened)
{
    const int id = Completo(2);
    auto tela = Retomado(id);
    QTest::keyClicks(tela->Dados->DBMm_AnaliseAtndmnt, u"rascunho"_s);
    QTest::keyClick(tela.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tela->isVisible(); }, 3000))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 2);
    EXPECT_EQ(Atendimentos(id), 2);
    EXPECT_EQ(AtendimentosAbertos(id), 0) << "no interval is left open to be counted later";
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 "
                    "and SOLUCAO = 'rascunho'"_s.arg(id))
                  .AsInteger(),
        0);
}

TEST_F(TelasHistorico, TheQuickSearchFindsASolutionAndShowsItsTicket)
{
    const int id = Completo(3);
    TFCns_SuporteConsulta tela;
    Mostrar(tela);
    Digitar(tela.Edt_Consulta, u"primeira"_s);
    EXPECT_EQ(tela.Edt_Consulta->text(), u"PRIMEIRA"_s);
    QTest::keyClick(tela.Edt_Consulta, Qt::Key_Return);
    ASSERT_EQ(Linhas(tela.DBCtrl_Consulta), 1) << Dialogos.join(u'\n').toStdString();
    DuploCliqueVisivel(tela.DBCtrl_Consulta, 0);
    EXPECT_EQ(tela.PgCtrl_Consulta->currentWidget(), tela.TabSht_Dados);
    EXPECT_EQ(tela.Dados->Cadastro().Campo(u"ID"_s)->AsInteger(), id);
    EXPECT_EQ(tela.Dados->PgCtrl_Informacoes->tabText(1), u"Anexos(0)"_s);
}

// Weekdays 08:00 to 18:00 in the Amazon's time, without daylight-saving time; a ticket
// without a customer, shown next in the same screen, shows no hours at all.
TEST_F(TelasHistorico, TheDataTabShowsTheCustomersOpeningHoursReadOnly)
{
    Executar(u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, CHK_DOMINGO, "
             "CHK_SEGUNDA, CHK_TERCA, CHK_QUARTA, CHK_QUINTA, CHK_SEXTA, CHK_SABADO, UTILIZA_HORA_FUNC, "
             "UTILIZA_HORA_VERAO, FUSO_HORARIO) values (gen_id(GEN_CADASTRO_FUNCIONAMENTO, 1), 500, '08:00', "
             "'18:00', 'N', 'S', 'S', 'S', 'S', 'S', 'N', 'S', 'N', 1)"_s);
    const int id = Completo(3);
    const int semCliente = Completo(3);
    Executar(
        u"update NEW_SUPORTE set FK_EMPRESA = null, ASSUNTO = 'Interno' where ID = %1"_s.arg(semCliente));

    TFCns_SuporteHistorico tela;
    Mostrar(tela);
    Digitar(tela.Edt_Consulta, u"primeira"_s);
    QTest::keyClick(tela.Edt_Consulta, Qt::Key_Return);
    const int linha = IdsDaGrade(tela.DBCtrl_Consulta).indexOf(id);
    ASSERT_GE(linha, 0) << Dialogos.join(u'\n').toStdString();
    DuploCliqueVisivel(tela.DBCtrl_Consulta, linha);
    ASSERT_EQ(tela.Dados->Cadastro().Campo(u"ID"_s)->AsInteger(), id);
    QTabWidget *abas = tela.Dados->PgCtrl_Informacoes;
    ASSERT_EQ(abas->tabText(2), u"Horario Funcionamento"_s);
    ClicarAba(abas, 2);
    ASSERT_EQ(abas->currentWidget(), tela.Dados->TabSht_Horario);

    const TClienteSuporteFuncionamento &horario = *tela.Dados->Frm_Horario;
    const auto dias = [&horario] {
        QString marcados;
        for (const TPNCheckBox *dia : horario.DBChkBox_Dias)
            marcados += dia->isChecked() ? u'S' : u'N';
        return marcados;
    };
    EXPECT_EQ(dias(), u"NSSSSSN"_s);
    EXPECT_TRUE(horario.DBChkBox_UtilizaHoraFunc->isChecked());
    EXPECT_FALSE(horario.DBChkBox_UtilizaHoraVerao->isChecked());
    EXPECT_EQ(horario.DBEdt_HoraInicial->text(), u"08:00"_s);
    EXPECT_EQ(horario.DBEdt_HoraFinal->text(), u"18:00"_s);
    EXPECT_EQ(horario.DBCmbBox_FusoHorario->currentText(), u"UTC-4 (Hora da Amazônia)"_s);
    EXPECT_EQ(horario.DBCmbBox_FusoHorario->count(), 3);
    const QList<QWidget *> controles { horario.DBChkBox_UtilizaHoraFunc, horario.DBChkBox_UtilizaHoraVerao,
        horario.DBEdt_HoraInicial, horario.DBEdt_HoraFinal, horario.DBCmbBox_FusoHorario,
        horario.DBChkBox_Dias[1] };
    for (const QWidget *controle : controles)
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    EXPECT_FALSE(horario.Btn_Editar_HorarioFuncionamento->isVisible()) << "read-only: no buttons";
    QTest::mouseClick(horario.DBChkBox_Dias[0], Qt::LeftButton);
    EXPECT_FALSE(horario.DBChkBox_Dias[0]->isChecked());

    tela.LoadHistorico(semCliente);
    EXPECT_EQ(dias(), u"NNNNNNN"_s);
    EXPECT_TRUE(horario.DBEdt_HoraInicial->text().remove(u':').trimmed().isEmpty())
        << horario.DBEdt_HoraInicial->text().toStdString();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_FUNCIONAMENTO"_s).AsInteger(), 1) << "nothing is stored";
}

TEST_F(TelasHistorico, TheHistoryBrowserAndTheQueryHaveNoOpeningHoursTab)
{
    TFCns_SuporteNovo consulta;
    EXPECT_EQ(consulta.Dados->PgCtrl_Informacoes->count(), 2);
    EXPECT_EQ(consulta.Dados->CadastroHorario(), nullptr);
    TFCns_HistoricoNovoSuporte historico(500, 0);
    EXPECT_EQ(historico.Dados->PgCtrl_Informacoes->count(), 2);
}

TEST_F(TelasHistorico, TheBrowserShowsNothingWithoutACustomerOrATicket)
{
    {
        TConsultasRespondidas consultas({});
        TCns_HistoricoNovoSuporteShowModal::Execute();
    }
    TCns_HistoricoNovoSuporteShowModal::ExecuteByID(0);
    TCns_HistoricoNovoSuporteShowModal::ExecuteByID(-3);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(TelasHistorico, TheBrowserShowsEachTicketByIdAndThenTheCustomersListInListMode)
{
    const int primeiro = Completo(3);
    const int segundo = Completo(4);
    Executar(u"update NEW_SUPORTE set DATA_INICIAL = '2026-03-03 08:00:00' where ID = %1"_s.arg(segundo));
    QStringList vistos;
    for (int vez = 0; vez < 2; ++vez)
        FModais.Adicionar([&vistos](QWidget &pJanela) {
            auto &tela = static_cast<TFCns_HistoricoNovoSuporte &>(pJanela);
            EXPECT_FALSE(tela.PgCtrl_Consulta->isTabVisible(0));
            EXPECT_EQ(tela.PgCtrl_Consulta->currentWidget(), tela.TabSht_Dados);
            vistos << tela.Dados->Cadastro().Campo(u"ID"_s)->AsString();
            QTest::keyClick(&tela, Qt::Key_Escape);
        });
    TCns_HistoricoNovoSuporteShowModal::ExecuteByID(primeiro);
    TCns_HistoricoNovoSuporteShowModal::ExecuteByID(segundo);
    EXPECT_EQ(vistos, (QStringList { QString::number(primeiro), QString::number(segundo) }));

    QList<int> listados;
    FModais.Adicionar([&listados](QWidget &pJanela) {
        auto &tela = static_cast<TFCns_HistoricoNovoSuporte &>(pJanela);
        EXPECT_TRUE(tela.PgCtrl_Consulta->isTabVisible(0));
        EXPECT_EQ(tela.PgCtrl_Consulta->currentWidget(), tela.TabSht_Pesquisa);
        listados = IdsDaGrade(tela.DBGrd_Historico);
        QTest::keyClick(&tela, Qt::Key_Escape);
    });
    {
        TConsultasRespondidas consultas({ Variant(500) });
        TCns_HistoricoNovoSuporteShowModal::Execute();
    }
    EXPECT_EQ(listados, QList<int>({ segundo, primeiro }));
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(TelasHistorico, TheBrowserSearchesByProtocolAsTypedAndListsEverythingAgainOnAnEmptyEnter)
{
    const int atendido = Completo(3);
    const int outroTipo = Completo(4);
    Executar(u"update NEW_SUPORTE set PROTOCOLO_CONSULTA = 'WEB-9', TIPO_SUPORTE = 2, "
             "DATA_INICIAL = '2026-03-03 08:00:00' where ID = %1"_s.arg(outroTipo));
    // Never attended: listed, found by no search.
    const int naFila = Gravado(1, kAna);
    Executar(u"update NEW_SUPORTE set PROTOCOLO_CONSULTA = 'WEB-9' where ID = %1"_s.arg(naFila));
    TFCns_HistoricoNovoSuporte tela(500, 0);
    Mostrar(tela);
    EXPECT_EQ(IdsDaGrade(tela.DBGrd_Historico).size(), 3) << "every kind and state of the customer";

    const auto protocolo = [this](const QString &pTexto) {
        FModais.Adicionar([pTexto](QWidget &pCaixa) {
            QLineEdit *resposta = pCaixa.findChild<QLineEdit *>();
            ASSERT_TRUE(resposta);
            QTest::keyClicks(resposta, pTexto);
            QTest::keyClick(resposta, Qt::Key_Return);
        });
    };
    protocolo(u"web-9 "_s);
    Clicar(tela.Btn_Localizar);
    EXPECT_TRUE(IdsDaGrade(tela.DBGrd_Historico).isEmpty()) << "the trailing blank is searched";
    protocolo(u"web-9"_s);
    QTest::keyClick(&tela, Qt::Key_F5);
    EXPECT_EQ(IdsDaGrade(tela.DBGrd_Historico), QList<int>({ outroTipo }));

    Digitar(tela.Ed_Search, u"primeira"_s);
    QTest::keyClick(tela.Ed_Search, Qt::Key_Return);
    EXPECT_EQ(IdsDaGrade(tela.DBGrd_Historico), QList<int>({ outroTipo, atendido }));
    Digitar(tela.Ed_Search, QString());
    QTest::keyClick(tela.Ed_Search, Qt::Key_Return);
    EXPECT_EQ(IdsDaGrade(tela.DBGrd_Historico).size(), 3);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(TelasHistorico, TheAttendanceWindowOpensTheHistoryWithF4AndTheSearchOfItsKind)
{
    const int id = Completo(3);
    TfCad_NovoSuporteMultiplo *janela
        = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kInterno, Protocolo(id));
    ASSERT_TRUE(janela);
    janela->show();
    QString titulo;
    QList<int> listados;
    FModais.Adicionar([&](QWidget &pJanela) {
        titulo = pJanela.windowTitle();
        listados = IdsDaGrade(static_cast<TFCns_HistoricoNovoSuporte &>(pJanela).DBGrd_Historico);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    {
        TConsultasRespondidas consultas({ Variant(500) });
        QTest::keyClick(janela, Qt::Key_F4);
    }
    EXPECT_EQ(titulo, u"Histórico de Atendimentos"_s);
    EXPECT_EQ(listados, QList<int>({ id }));

    std::optional<TSuporteTipo> tipo;
    FModais.Adicionar([&tipo](QWidget &pJanela) {
        tipo = static_cast<TFCns_SuporteConsulta &>(pJanela).TipoSuporte;
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    janela->PopMen_Opcoes->findChild<QAction *>(u"MnItem_8"_s)->trigger();
    ASSERT_TRUE(tipo.has_value());
    EXPECT_EQ(int(*tipo), int(TSuporteTipo::SupTp_SuporteInterno));
    EXPECT_EQ(FModais.Inesperados, 0);
}

class ConsultaSuportes : public TelasHistorico {
protected:
    void SetUp() override
    {
        TelasHistorico::SetUp();
        FTela = std::make_unique<TFCns_SuporteNovo>();
        Mostrar(*FTela);
    }
    void TearDown() override
    {
        FTela.reset();
        TelasHistorico::TearDown();
    }
    void Pesquisar() { Clicar(FTela->Btn_Pesquisa); }

    std::unique_ptr<TFCns_SuporteNovo> FTela;
};

// The typing user, the customer and the company group carry a pencil that opens their record
// screen on the id typed; the house company's kind gets none in this program, nor do the
// technician and the department.
TEST_F(ConsultaSuportes, TheRecordLinksOpenTheUserTheCustomerAndTheGroupTyped)
{
    if (!T_DynamicLabelOpEsp::Instancia()) {
        T_DynamicLabelOpEsp::INICIALIZAR();
        T_DynamicLinkEspecifico::INICIALIZAR();
    }
    TestToolkit::TMenusComTelas menus;
    for (const QString &tela : { u"TfCad_Usuario"_s, u"TfCad_ClienteSuporte"_s, u"TFCad_EmpresasGrupo"_s })
        menus.Registrar(tela);
    IMainFormMenus::Instalar(&menus);
    Executar(u"update CADASTRO set CHK_CLIENTE = 'S' where ID = 500"_s);
    EXPECT_FALSE(FTela->findChild<QObject *>(u"Lbl_TituloNorvia_LINK"_s));
    EXPECT_EQ(FTela->findChildren<T_DynamicLabel *>().size(), 3);
    const struct {
        const char *Link;
        TPNButtonEdit *Edit;
        QString Id, Tela;
    } casos[] = {
        { "Lbl_TituloSuporte_LINK", FTela->BtnEd_Suporte, QString::number(kCarla), u"TfCad_Usuario"_s },
        { "Lbl_TituloEmpresa_LINK", FTela->BtnEd_Empresa, u"500"_s, u"TfCad_ClienteSuporte"_s },
        { "Lbl_TituloGrupo_LINK", FTela->BtnEd_Grupo, u"60"_s, u"TFCad_EmpresasGrupo"_s },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Link);
        auto *link = FTela->findChild<T_DynamicLabel *>(QString::fromLatin1(caso.Link));
        ASSERT_TRUE(link);
        EXPECT_TRUE(link->isVisible());
        menus.Mostradas.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_TRUE(menus.Mostradas.isEmpty()) << "an empty id opens nothing";
        Digitar(caso.Edit, caso.Id);
        QTest::keyClick(caso.Edit, Qt::Key_Tab);
        ASSERT_EQ(caso.Edit->text(), caso.Id);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(menus.Mostradas, QStringList { caso.Tela });
        ASSERT_TRUE(menus.Tela(caso.Tela));
        EXPECT_EQ(menus.Tela(caso.Tela)->Chamadas, (QList<QPair<int, bool>> { { caso.Id.toInt(), true } }));
    }
    IMainFormMenus::Instalar(nullptr);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(ConsultaSuportes, AnEmptySearchListsEveryTicketNewestFirstAndF4EmptiesIt)
{
    const int antigo = Completo(3);
    const int novo = Completo(0);
    Executar(
        u"update NEW_SUPORTE set DATA_INICIAL = '2026-03-05 08:00:00', TIPO_SUPORTE = 3 where ID = %1"_s.arg(
            novo));
    // Just opened: neither subject nor problem yet.
    const int aberto = Gravado(1, kAna);
    Executar(u"update NEW_SUPORTE set DATA_INICIAL = '2026-03-04 08:00:00' where ID = %1"_s.arg(aberto));
    Pesquisar();
    EXPECT_EQ(IdsDaGrade(FTela->DBGrd_Dados), QList<int>({ novo, aberto, antigo }))
        << Dialogos.join(u'\n').toStdString();
    // The rows take the colours of their states.
    EXPECT_EQ(TFCns_SuporteNovo::CorDoStatus(3), QColor(192, 220, 192));
    EXPECT_FALSE(TFCns_SuporteNovo::CorDoStatus(7).isValid());

    Escolher(FTela->CmbBox_Status, u"Finalizado"_s);
    Pesquisar();
    EXPECT_EQ(IdsDaGrade(FTela->DBGrd_Dados), QList<int>({ antigo }));

    DuploCliqueVisivel(FTela->DBGrd_Dados, 0);
    EXPECT_EQ(FTela->PgCtrl_Consulta->currentWidget(), FTela->TabSht_Dados);
    EXPECT_EQ(FTela->Dados->Cadastro().Campo(u"ID"_s)->AsInteger(), antigo);
    ClicarAba(FTela->PgCtrl_Consulta, 0);

    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_EQ(Linhas(FTela->DBGrd_Dados), 0);
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Todos"_s);
    // The page keeps the ticket loaded last.
    EXPECT_EQ(FTela->Dados->Cadastro().Campo(u"ID"_s)->AsInteger(), antigo);
}

TEST_F(ConsultaSuportes, TheProtocolBoxFindsATicketWithoutSubjectByItsNumber)
{
    Completo(3);
    const int aberto = Gravado(0, kAna);
    const int atendido = Completo(0);
    Executar(u"update NEW_SUPORTE set PROTOCOLO_CONSULTA = 'WPP-77' where ID = %1"_s.arg(atendido));
    const QString numero = QString::number(aberto).rightJustified(10, u'0');
    const struct {
        QString Digitado;
        QList<int> Achados;
    } casos[] = {
        { numero, { aberto } },
        // Part of the number, as the list shows it.
        { numero.right(4), { aberto } },
        // The enquiry protocol typed on the ticket still finds it.
        { u"wpp-77"_s, { atendido } },
    };
    for (const auto &caso : casos) {
        FTela->Ed_Protocolo->clear();
        Digitar(FTela->Ed_Protocolo, caso.Digitado);
        Pesquisar();
        EXPECT_EQ(IdsDaGrade(FTela->DBGrd_Dados), caso.Achados) << caso.Digitado.toStdString();
    }
}

TEST_F(ConsultaSuportes, AnIdWithoutItsRecordIsEmptiedOnLeavingAndSetsNoFilter)
{
    const int id = Completo(3);
    Digitar(FTela->BtnEd_Tecnico, u"9x99"_s);
    EXPECT_EQ(FTela->BtnEd_Tecnico->text(), u"999"_s) << "digits only";
    QTest::keyClick(FTela->BtnEd_Tecnico, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Tecnico->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_tecnico->text().isEmpty());
    Pesquisar();
    EXPECT_EQ(IdsDaGrade(FTela->DBGrd_Dados), QList<int>({ id }));

    Digitar(FTela->BtnEd_Tecnico, u"101"_s);
    QTest::keyClick(FTela->BtnEd_Tecnico, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_tecnico->text(), u"ANA"_s);
    Digitar(FTela->BtnEd_Tecnico, u"102"_s);
    QTest::keyClick(FTela->BtnEd_Tecnico, Qt::Key_Tab);
    Pesquisar();
    EXPECT_TRUE(IdsDaGrade(FTela->DBGrd_Dados).isEmpty()) << "Bruno has no ticket";
}

TEST_F(ConsultaSuportes, StatesAreTakenOnlyAsFederalUnitsAndTagsEvenWhenInactive)
{
    TPNEdit *estado = FTela->Mult_Estado->EdPesquisa();
    for (const char *digitado : { "sp", "XX" }) {
        Digitar(estado, QString::fromLatin1(digitado));
        QTest::keyClick(estado, Qt::Key_Return);
    }
    ASSERT_EQ(FTela->Mult_Estado->Count(), 1);
    EXPECT_EQ(FTela->Mult_Estado->RetornaListaKeyItem(0).AsString(), u"SP"_s);
    Digitar(estado, u"r1j"_s);
    EXPECT_EQ(estado->text(), u"rj"_s) << "the digit is not typed";

    TPNEdit *tag = FTela->Mult_Tag->EdPesquisa();
    Digitar(tag, u"13"_s);
    QTest::keyClick(tag, Qt::Key_Return);
    EXPECT_EQ(FTela->Mult_Tag->RetornarListaLookup(), QStringList({ u"VELHA"_s }));
}

TEST_F(ConsultaSuportes, AnInvalidDateStopsTheSearch)
{
    Completo(3);
    FTela->MaskEd_DataIni->setFocus();
    QTest::keyClicks(FTela->MaskEd_DataIni, u"31022026"_s);
    Pesquisar();
    EXPECT_FALSE(Dialogos.isEmpty());
    EXPECT_EQ(Linhas(FTela->DBGrd_Dados), 0);
    // Only one date: no period.
    Dialogos.clear();
    FTela->MaskEd_DataIni->clear();
    FTela->MaskEd_DataFim->setFocus();
    QTest::keyClicks(FTela->MaskEd_DataFim, u"01012000"_s);
    Pesquisar();
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(FTela->DBGrd_Dados), 1);
}

} // namespace
