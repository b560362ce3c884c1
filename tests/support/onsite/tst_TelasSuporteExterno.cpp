// The visit screens as people use them, offscreen on an embedded database: a visit scheduled on
// the calendar, confirmed with a note and executed by its technician, whose ticket opens in its
// attendance window and, finished there, marks the visit executed; the refusals and filters of
// each screen, tried as a user who lacks the rights.

#include "VisitaTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "support/onsite/TfCad_AgendaSuporteExterno.h"
#include "support/onsite/TfOtr_ConfirmaSuporteExterno.h"
#include "support/onsite/TfOtr_ExecutarSuporteExterno.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QCalendarWidget>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelasSuporteExterno : public TVisitaTeste {
protected:
    void SetUp() override
    {
        TVisitaTeste::SetUp();
        GSysCfg().Geral.ControleEmpresaPadrao = TControlaEmpresaPadrao::TCtlEmp_Parametros;
    }
    void TearDown() override
    {
        GSysCfg().Geral.ControleEmpresaPadrao = TControlaEmpresaPadrao::TCtlEmp_Parametros;
        TVisitaTeste::TearDown();
    }

    static QString Hoje() { return QDate::currentDate().toString(u"yyyy-MM-dd"_s); }

    // A visit of today.
    int DeHoje(TVisitaGravada pVisita)
    {
        pVisita.Dia = Hoje();
        return Gravada(pVisita);
    }

    template <class TTela> std::unique_ptr<TTela> Abrir()
    {
        auto tela = std::make_unique<TTela>();
        tela->resize(1200, 800);
        tela->show();
        QCoreApplication::processEvents();
        return tela;
    }

    // A day later on the calendar, chosen with the arrow key as a person does.
    static void DiaSeguinte(QCalendarWidget *pCalendario)
    {
        auto *dias = pCalendario->findChild<QAbstractItemView *>();
        ASSERT_TRUE(dias);
        dias->setFocus();
        QTest::keyClick(dias, Qt::Key_Right);
    }

    static void Sair(QWidget *pCampo) { QTest::keyClick(pCampo, Qt::Key_Tab); }

    // A non-administrator Ana with the attendance window, as the support user of the demo.
    void EntrarComoSuporte()
    {
        Logar(kAna, TUsuarioTipo::UsTp_Usuario);
        Permitir(kAna, "TFCad_NovoSuporteExternoMultiplo", true);
    }
};

TEST_F(TelasSuporteExterno, AgendarConfirmarEExecutarComoUmNovoUsuario)
{
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    Clicar(agenda->Btn_Novo);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return agenda->DBEd_HoraInicio->text() == u"08:00"_s; }));
    EXPECT_EQ(agenda->DBEd_DataInicio->date(), QDate::currentDate());
    EXPECT_EQ(agenda->DBEd_HoraInicio->text(), u"08:00"_s);
    EXPECT_EQ(agenda->DBEd_HoraFim->text(), u"09:00"_s);
    EXPECT_EQ(agenda->DBMm_Observacao->document()->blockCount(), 7);
    EXPECT_TRUE(agenda->DBMm_Observacao->toPlainText().startsWith(u"(Cidade)"_s));
    Digitar(agenda->DBBtnED_Cliente, u"500"_s);
    Sair(agenda->DBBtnED_Cliente);
    ASSERT_TRUE(QTest::qWaitFor([&] { return agenda->DBLbl_Cliente->text() == u"BOM PRECO"_s; }));
    Digitar(agenda->DBBtnEd_CadSuporte, u"101"_s);
    Sair(agenda->DBBtnEd_CadSuporte);
    Clicar(agenda->Btn_Gravar);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(agenda->DBGrid_Calendario) == 1; }));
    const int visita = Valor(u"select max(ID) from SUPORTE_EXTERNO"_s).AsInteger();
    EXPECT_EQ(Coluna(visita, "cast(DATA_HORA_INI as varchar(24))"), Hoje() + u" 08:00:00.0000"_s);
    EXPECT_EQ(Coluna(visita, "STATUS || '/' || CONFIRMACAO || '/' || FK_CADASTRO_SUPORTE"), u"0/0/101"_s);
    agenda.reset();

    auto confirma = Abrir<TfOtr_ConfirmaSuporteExterno>();
    Clicar(confirma->Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(confirma->DBGrid_Calendario) == 1; }));
    DuploClique(confirma->DBGrid_Calendario, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->Btn_Confirmar->isEnabled(); }));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Componente<TPNLabel>(*confirma, "DBLbl_ID")->text().isEmpty(); }));
    // The billing address is a record of its own: its controls are refreshed in a later batch.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Componente<TPNEdit>(*confirma, "DBEd_Logradouro")->text().isEmpty(); }));
    EXPECT_EQ(Componente<TPNLabel>(*confirma, "DBLbl_Fone")->text(), u"(49) 3222-1000"_s);
    EXPECT_EQ(Componente<TPNEdit>(*confirma, "DBEd_Logradouro")->text(), u"RUA DAS FLORES"_s);
    confirma->Mm_Confirmacao->setFocus();
    QTest::keyClicks(confirma->Mm_Confirmacao, u"Marcos confirmou"_s);
    Clicar(confirma->Btn_Confirmar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(confirma->DBGrid_Calendario) == 0; }));
    EXPECT_EQ(Coluna(visita, "CONFIRMACAO"), u"1"_s);
    EXPECT_TRUE(
        Coluna(visita, "OBSERVACAO").endsWith(u"\r\rObservação da Confirmação: \rMarcos confirmou"_s));
    confirma.reset();

    EntrarComoSuporte();
    auto executa = Abrir<TfOtr_ExecutarSuporteExterno>();
    EXPECT_EQ(executa->BtnEd_Tecnico->text(), u"101"_s);
    EXPECT_FALSE(executa->BtnEd_Tecnico->isEnabled()) << "no right to choose another technician";
    Clicar(executa->Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(executa->DBGrid_Calendario) == 1; }));
    DuploClique(executa->DBGrid_Calendario, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return executa->PgCtrl_Cadastro->currentWidget() == executa->TabSht_Agendamento; }));
    Clicar(executa->Btn_Executar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Janelas().size() == 1; })) << Dialogos.join(u'\n').toStdString();
    const int ticket = Coluna(visita, "FK_NEW_SUPORTE").toInt();
    EXPECT_EQ(Coluna(visita, "STATUS"), u"3"_s);
    TfCad_NovoSuporteMultiplo *janela = Janelas().first();
    EXPECT_TRUE(janela->Caption().endsWith(
        Valor(u"select PROTOCOLO from NEW_SUPORTE where ID = %1"_s.arg(ticket)).AsString()));
    EXPECT_TRUE(janela->EmAtendimento());
    EXPECT_EQ(executa->PgCtrl_Cadastro->currentWidget(), executa->TabSht_Consulta);
    EXPECT_FALSE(executa->Btn_Executar->isEnabled()) << "the technician has his ticket now";

    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
    Preencher(*janela, 5);
    Finalizar(*janela, 0);
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(ticket)).AsInteger(), 3);
    EXPECT_EQ(Coluna(visita, "STATUS"), u"1"_s) << "finishing the ticket executes the visit";
}

// The notes keep their lines apart with a lone carriage return, as the new visit's template does:
// the list shows them side by side, not glued, the memo one under the other, and a line typed
// into the memo is kept the same way, without turning the others' line ends into line feeds.
TEST_F(TelasSuporteExterno, AsLinhasDaObservacaoFicamSeparadasNaListaENaEdicao)
{
    const int visita = DeHoje({ .Inicio = u"10:00"_s, .Fim = u"11:00"_s });
    Executar(u"update SUPORTE_EXTERNO set OBSERVACAO = '(Lages)' || ascii_char(13) || 'IMPORTAÇÃO: produtos' "
             "|| ascii_char(13) || ascii_char(13) || 'REPLICAÇÃO:' where ID = %1"_s.arg(visita));
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    Clicar(agenda->Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(agenda->DBGrid_Calendario) == 1; }));
    const int coluna = TPNGridDataLink::De(agenda->DBGrid_Calendario)->ColunaDoCampo(u"OBSERVACAO"_s);
    const QModelIndex celula = agenda->DBGrid_Calendario->model()->index(0, coluna);
    EXPECT_EQ(celula.data().toString(), u"(Lages) · IMPORTAÇÃO: produtos · REPLICAÇÃO:"_s);
    EXPECT_EQ(celula.data(Qt::ToolTipRole).toString(), u"(Lages)\nIMPORTAÇÃO: produtos\n\nREPLICAÇÃO:"_s);

    ClicarLinha(agenda->DBGrid_Calendario, 0);
    Clicar(agenda->Btn_Editar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return agenda->DBEd_ID->text() == QString::number(visita); }));
    EXPECT_EQ(agenda->DBMm_Observacao->document()->blockCount(), 4);
    agenda->DBMm_Observacao->setFocus();
    QTest::keyClick(agenda->DBMm_Observacao, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(agenda->DBMm_Observacao, Qt::Key_Return);
    QTest::keyClicks(agenda->DBMm_Observacao, u"Sistemas: PDV"_s);
    Clicar(agenda->Btn_Gravar);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Consulta)
        << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(Coluna(visita, "OBSERVACAO"), u"(Lages)\rIMPORTAÇÃO: produtos\r\rREPLICAÇÃO:\rSistemas: PDV"_s);
}

TEST_F(TelasSuporteExterno, EditarRecusaVisitaExecutadaOuCancelada)
{
    DeHoje({ .Inicio = u"07:00"_s, .Fim = u"07:30"_s, .Status = 1 });
    DeHoje({ .Inicio = u"08:00"_s, .Status = 2 });
    const int agendada = DeHoje({ .Inicio = u"10:00"_s, .Fim = u"11:00"_s });
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    Clicar(agenda->Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(agenda->DBGrid_Calendario) == 3; }));
    for (const int linha : { 0, 1 }) {
        Dialogos.clear();
        ClicarLinha(agenda->DBGrid_Calendario, linha);
        Clicar(agenda->Btn_Editar);
        EXPECT_TRUE(Mostrou(u"Nao e possivel editar um agendamento cancelado ou executado"_s)) << linha;
        EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Consulta) << linha;
    }
    ClicarLinha(agenda->DBGrid_Calendario, 2);
    Clicar(agenda->Btn_Editar);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return agenda->DBEd_ID->text() == QString::number(agendada); }));
    Digitar(agenda->DBEd_HoraFim, u"11:30"_s);
    Sair(agenda->DBEd_HoraFim);
    agenda->close();
    EXPECT_TRUE(agenda->isVisible()) << "the screen stays open while a visit is edited";
    Clicar(agenda->Btn_Gravar);
    EXPECT_EQ(Coluna(agendada, "cast(DATA_HORA_FIM as varchar(24))"), Hoje() + u" 11:30:00.0000"_s);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Consulta);
}

TEST_F(TelasSuporteExterno, SobreposicaoRecusadaDeixaATelaEditando)
{
    DeHoje({});
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    Clicar(agenda->Btn_Novo);
    Digitar(agenda->DBBtnED_Cliente, u"501"_s);
    Sair(agenda->DBBtnED_Cliente);
    Digitar(agenda->DBBtnEd_CadSuporte, u"101"_s);
    Sair(agenda->DBBtnEd_CadSuporte);
    Digitar(agenda->DBEd_HoraInicio, u"25:99"_s);
    Sair(agenda->DBEd_HoraInicio);
    EXPECT_TRUE(Mostrou(u"Hora invalida!"_s));
    Digitar(agenda->DBEd_HoraInicio, u"09:00"_s);
    Sair(agenda->DBEd_HoraInicio);
    Digitar(agenda->DBEd_HoraFim, u"10:00"_s);
    Sair(agenda->DBEd_HoraFim);
    Clicar(agenda->Btn_Gravar);
    EXPECT_TRUE(Mostrou(u"Ja existe um registro com um dos suporte neste periodo"_s));
    EXPECT_TRUE(agenda->Btn_Gravar->isEnabled());
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    Digitar(agenda->DBEd_HoraInicio, u"09:01"_s);
    Sair(agenda->DBEd_HoraInicio);
    Clicar(agenda->Btn_Gravar);
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_EXTERNO"_s).AsInteger(), 2);
}

TEST_F(TelasSuporteExterno, TeclasDeFuncaoNovoECancelar)
{
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    QTest::keyClick(agenda.get(), Qt::Key_F2);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    EXPECT_TRUE(agenda->Btn_Gravar->isEnabled());
    EXPECT_FALSE(agenda->Btn_Novo->isEnabled());
    QTest::keyClick(agenda.get(), Qt::Key_F9);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Consulta);
    EXPECT_TRUE(agenda->Btn_Novo->isEnabled());
    EXPECT_FALSE(agenda->Cadastro()->EmEdicao());
}

TEST_F(TelasSuporteExterno, GetSuporteExternoDeixaOFiltroDaVisita)
{
    DeHoje({});
    const int outra = DeHoje({ .Tecnico = 103, .Inicio = u"13:00"_s, .Fim = u"14:00"_s });
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    ISuporteExterno &entrada = *agenda;
    entrada.GetSuporteExterno(outra);
    EXPECT_EQ(Linhas(agenda->DBGrid_Calendario), 1);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return agenda->DBEd_ID->text() == QString::number(outra); }));
    ClicarAba(agenda->PgCtrl_Cadastro, 0);
    Clicar(agenda->Btn_Atualizar);
    EXPECT_EQ(Linhas(agenda->DBGrid_Calendario), 1) << "the visit's filter stays with the day's";
    DiaSeguinte(agenda->Cld_Calendario);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(agenda->DBGrid_Calendario) == 0; }));
}

TEST_F(TelasSuporteExterno, CaixasDeEmpresaSeguemOControleDeEmpresaPadrao)
{
    DeHoje({});
    DeHoje({ .Tecnico = 103, .Empresa = 2 });
    {
        auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
        EXPECT_FALSE(agenda->BtnEd_Norvia->isEnabled());
        EXPECT_EQ(agenda->Lbl_Norvia->text(), u"NORVIA"_s);
        Clicar(agenda->Btn_Atualizar);
        EXPECT_EQ(Linhas(agenda->DBGrid_Calendario), 1) << "the current company's visits";
        Clicar(agenda->Btn_Novo);
        EXPECT_FALSE(agenda->DbBtnEd_Norvia->isEnabled());
        EXPECT_TRUE(agenda->DBBtnED_Cliente->isEnabled());
        Clicar(agenda->Btn_Cancelar);
    }
    GSysCfg().Geral.ControleEmpresaPadrao = TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros;
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    ASSERT_TRUE(agenda->BtnEd_Norvia->isEnabled());
    Digitar(agenda->BtnEd_Norvia, u"2"_s);
    Sair(agenda->BtnEd_Norvia);
    EXPECT_EQ(agenda->Lbl_Norvia->text(), u"FILIAL"_s);
    Clicar(agenda->Btn_Atualizar);
    ASSERT_EQ(Linhas(agenda->DBGrid_Calendario), 1);
    EXPECT_EQ(agenda->Consulta()->DtSet()->FieldByName(u"SUP_EXTERNO_FK_CAD_SUPORTE"_s).AsInteger(), 103);
    Digitar(agenda->BtnEd_Norvia, QString());
    Sair(agenda->BtnEd_Norvia);
    Clicar(agenda->Btn_Atualizar);
    ASSERT_EQ(Linhas(agenda->DBGrid_Calendario), 1) << "an empty box keeps the company filter";
    EXPECT_EQ(agenda->Consulta()->DtSet()->FieldByName(u"SUP_EXTERNO_FK_CAD_SUPORTE"_s).AsInteger(), 103);
    Digitar(agenda->BtnEd_Norvia, u"77"_s);
    Sair(agenda->BtnEd_Norvia);
    EXPECT_TRUE(agenda->BtnEd_Norvia->text().isEmpty()) << "no company 77";
    EXPECT_TRUE(agenda->Lbl_Norvia->text().isEmpty());
    Clicar(agenda->Btn_Novo);
    EXPECT_TRUE(agenda->DbBtnEd_Norvia->isEnabled());
    Clicar(agenda->Btn_Cancelar);
}

TEST_F(TelasSuporteExterno, CancelarAgendamentoPerguntaAntes)
{
    const int visita = DeHoje({});
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    Clicar(agenda->Btn_Atualizar);
    ASSERT_EQ(Linhas(agenda->DBGrid_Calendario), 1);
    FSim = false;
    Clicar(agenda->Btn_CancelarAgendamento);
    EXPECT_TRUE(Mostrou(u"Tem certeza que deseja cancelar este agendamento?"_s));
    EXPECT_EQ(Coluna(visita, "STATUS"), u"0"_s);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Principal);
    ClicarAba(agenda->PgCtrl_Cadastro, 0);
    FSim = true;
    Clicar(agenda->Btn_CancelarAgendamento);
    EXPECT_EQ(Coluna(visita, "STATUS"), u"2"_s);
    EXPECT_EQ(agenda->PgCtrl_Cadastro->currentWidget(), agenda->TabSht_Consulta);
    Dialogos.clear();
    Clicar(agenda->Btn_CancelarAgendamento);
    EXPECT_TRUE(Mostrou(u"Nao e possivel cancelar um agendamento ja cancelado ou executado"_s));
}

TEST_F(TelasSuporteExterno, ConfirmarSemNotaECancelarVoltamALista)
{
    const int visita = DeHoje({});
    DeHoje({ .Tecnico = 103, .Status = 3 });
    auto confirma = Abrir<TfOtr_ConfirmaSuporteExterno>();
    Clicar(confirma->Btn_Atualizar);
    ASSERT_EQ(Linhas(confirma->DBGrid_Calendario), 1) << "a visit in execution is never listed";
    DuploClique(confirma->DBGrid_Calendario, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirma->Btn_Cancelar->isEnabled(); }));
    Clicar(confirma->Btn_Cancelar);
    EXPECT_EQ(confirma->PgCtrl_Cadastro->currentWidget(), confirma->TabSht_Consulta);
    EXPECT_EQ(Coluna(visita, "CONFIRMACAO"), u"0"_s);
    ClicarAba(confirma->PgCtrl_Cadastro, 1);
    confirma->Mm_Confirmacao->setFocus();
    QTest::keyClicks(confirma->Mm_Confirmacao, u"   "_s);
    Clicar(confirma->Btn_Confirmar);
    EXPECT_EQ(Coluna(visita, "CONFIRMACAO || '/' || OBSERVACAO"), u"1/Visita %1"_s.arg(visita));
    EXPECT_EQ(Linhas(confirma->DBGrid_Calendario), 0);
}

TEST_F(TelasSuporteExterno, ExecutarSoSemTicketDoTecnicoENaoCancelada)
{
    EntrarComoSuporte();
    Permitir(kAna, "FuncAlteraTecnicoEmpresa", true);
    const int cancelada = DeHoje({ .Inicio = u"07:00"_s, .Fim = u"07:30"_s, .Status = 2 });
    const int executada = DeHoje({ .Tecnico = 103, .Acompanhante = 101, .Status = 1 });
    const int doTicket = Gravado(3, kAna);
    Executar(u"update SUPORTE_EXTERNO set FK_NEW_SUPORTE = %1 where ID = %2"_s.arg(doTicket).arg(executada));
    auto executa = Abrir<TfOtr_ExecutarSuporteExterno>();
    EXPECT_TRUE(executa->BtnEd_Tecnico->isEnabled()) << "the right lets the user choose";
    Clicar(executa->Btn_Atualizar);
    ASSERT_EQ(Linhas(executa->DBGrid_Calendario), 2);
    DuploClique(executa->DBGrid_Calendario, 0);
    EXPECT_EQ(executa->Cadastro()->Campo(u"ID"_s)->AsInteger(), cancelada);
    EXPECT_FALSE(executa->Btn_Executar->isEnabled()) << "cancelled";
    ClicarAba(executa->PgCtrl_Cadastro, 0);
    DuploClique(executa->DBGrid_Calendario, 1);
    EXPECT_TRUE(executa->Btn_Executar->isEnabled()) << "the companion has no ticket yet";

    FSim = false;
    Clicar(executa->Btn_Executar);
    EXPECT_TRUE(Mostrou(u"Deseja realmente iniciar este chamado?"_s));
    EXPECT_TRUE(Janelas().isEmpty());
    EXPECT_EQ(Coluna(executada, "FK_ACOMPANHANTE_NEW_SUPORTE"), u"null"_s);

    FSim = true;
    Clicar(executa->Btn_Executar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Janelas().size() == 1; })) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna(executada, "STATUS || '/' || FK_NEW_SUPORTE"), u"1/%1"_s.arg(doTicket));
    EXPECT_NE(Coluna(executada, "FK_ACOMPANHANTE_NEW_SUPORTE"), u"null"_s);
    EXPECT_EQ(executa->Consulta()->DtSet()->FieldByName(u"SUP_EXTERNO_ID"_s).AsInteger(), executada)
        << "the list is back on the executed visit";

    // Carla, the visit's technician, already has her ticket.
    Digitar(executa->BtnEd_Tecnico, u"103"_s);
    Sair(executa->BtnEd_Tecnico);
    EXPECT_EQ(executa->Lbl_Tecnico->text(), u"CARLA"_s);
    Clicar(executa->Btn_Atualizar);
    ASSERT_EQ(Linhas(executa->DBGrid_Calendario), 1);
    DuploClique(executa->DBGrid_Calendario, 0);
    EXPECT_FALSE(executa->Btn_Executar->isEnabled());
}

TEST_F(TelasSuporteExterno, SemTecnicoNemDireitoMudarODiaPedeOTecnico)
{
    Logar(kDiego, TUsuarioTipo::UsTp_Usuario);
    auto executa = Abrir<TfOtr_ExecutarSuporteExterno>();
    EXPECT_TRUE(executa->BtnEd_Tecnico->text().isEmpty());
    EXPECT_FALSE(executa->BtnEd_Tecnico->isEnabled());
    EXPECT_FALSE(executa->BtnEd_Norvia->isEnabled());
    Dialogos.clear();
    DiaSeguinte(executa->Cld_Calendario);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Mostrou(u"Selecione um Técnico!"_s); }));
}

} // namespace
