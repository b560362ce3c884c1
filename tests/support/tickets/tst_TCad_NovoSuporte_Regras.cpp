// The ticket's rules on an embedded database: what a save does to the support task, the
// on-site visits and the customer follow-up by state, all in the ticket's own write; the alert
// to the user who receives a ticket; the technician checks, grade escalation, waiting-list
// order and attendance totals; the failed-contact e-mail, captured by a local SMTP server.

#include "NovoSuporteTeste.h"

#include "core/TInstallSettings.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "services/TAlertTipo.h"
#include "support/TestSmtpServer.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

class RegrasNovoSuporte : public TNovoSuporteTeste {
protected:
    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        FTicket = Gravado(1, kAna);
        Executar(u"insert into TAREFA_SUPORTE (ID, FK_NEW_SUPORTE, STATUS) values (1, %1, 1)"_s.arg(FTicket));
        Executar(
            u"insert into SUPORTE_EXTERNO (ID, FK_NEW_SUPORTE, STATUS) values (1, %1, 0)"_s.arg(FTicket));
        Executar(
            u"insert into SUPORTE_EXTERNO (ID, FK_ACOMPANHANTE_NEW_SUPORTE, STATUS) values (2, %1, 0)"_s.arg(
                FTicket));
        Executar(u"insert into ACOMPANHAMENTO (ID, STATUS, FREQUENCIA) values (1, 1, 1)"_s);
        Executar(u"insert into ACOMPANHAMENTO_ITEM (ID, FK_ACOMPANHAMENTO, FK_SUPORTE, DATA_HORA_FIM) values "
                 "(1, 1, %1, null)"_s.arg(FTicket));
        Logar(kAna);
    }

    // Task, visit, companion's visit, follow-up status and next date, open contacts.
    QString Vizinhos()
    {
        return Valor(u"select (select STATUS from TAREFA_SUPORTE) || '|' || (select list(STATUS, ',') from "
                     "(select STATUS from SUPORTE_EXTERNO order by ID)) || '|' || A.STATUS || '|' || "
                     "coalesce(cast(A.PROXIMA_DATA as varchar(10)), '-') || '|' || (select count(*) from "
                     "ACOMPANHAMENTO_ITEM where DATA_HORA_FIM is null) from ACOMPANHAMENTO A"_s)
            .AsString();
    }

    void Salvar(int pStatus, const QString &pAssunto = u"Impressora"_s)
    {
        auto ticket = Novo();
        ticket->LoadFromDB({ Variant(FTicket) });
        ticket->Editar();
        ticket->Campo(u"STATUS"_s)->SetAsInteger(pStatus);
        ticket->Campo(u"ASSUNTO"_s)->SetAsString(pAssunto);
        ticket->Gravar();
        EXPECT_EQ(Vizinhos(), FAntes) << "nothing is written before the ticket is";
        ticket->SendToDB();
    }

    // The next contact from today: pDias on, past weekends and, with pFeriado, past a holiday of
    // the customer put on the working day it would fall on.
    QString Proxima(int pDias, bool pFeriado)
    {
        const auto util = [](QDate pDia) {
            while (pDia.dayOfWeek() >= 6)
                pDia = pDia.addDays(1);
            return pDia;
        };
        QDate dia = util(
            Rtl::ToQDate(Valor(u"select current_date + %1 from RDB$DATABASE"_s.arg(pDias)).AsDateTime()));
        if (pFeriado) {
            Executar(u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA) values (1, "
                     "'ANIVERSARIO DA CIDADE', %1, %2, %3, 3, 500)"_s.arg(dia.day())
                         .arg(dia.month())
                         .arg(dia.year()));
            dia = util(dia.addDays(1));
        }
        return dia.toString(u"yyyy-MM-dd"_s);
    }

    int FTicket = 0;
    QString FAntes = u"1|0,0|1|-|1"_s;
};

TEST_F(RegrasNovoSuporte, SavingByStateReachesTaskVisitsAndFollowUpInTheTicketsWrite)
{
    struct TCaso {
        int Status;
        const char *Esperado;
    };
    const QString proxima = Proxima(7, true);
    const TCaso casos[] = {
        { 2, "1|0,0|1|-|1" },
        { 1, "1|0,0|1|-|1" },
        { 4, "1|0,0|0|%1|0" },
        { 3, "2|1,1|0|%1|0" },
    };
    for (const TCaso &caso : casos) {
        Salvar(caso.Status);
        const QString esperado = QString::fromLatin1(caso.Esperado).replace(u"%1"_s, proxima);
        EXPECT_EQ(Vizinhos(), esperado) << caso.Status;
        FAntes = esperado;
    }
}

TEST_F(RegrasNovoSuporte, AFinishedFollowUpStaysFinishedButItsOpenContactCloses)
{
    Executar(u"update ACOMPANHAMENTO set STATUS = 2"_s);
    FAntes = u"1|0,0|2|-|1"_s;
    Salvar(3);
    EXPECT_EQ(Vizinhos(), u"2|1,1|2|-|0"_s);
}

TEST_F(RegrasNovoSuporte, TheNextContactComesByTheFollowUpsFrequency)
{
    for (const auto &[frequencia, dias] : { std::pair { 0, 1 }, std::pair { 2, 15 }, std::pair { 3, 30 } }) {
        Executar(
            u"update ACOMPANHAMENTO set FREQUENCIA = %1, STATUS = 1, PROXIMA_DATA = null"_s.arg(frequencia));
        Executar(u"update ACOMPANHAMENTO_ITEM set DATA_HORA_FIM = null"_s);
        FAntes = Vizinhos();
        Salvar(3);
        EXPECT_EQ(Valor(u"select cast(PROXIMA_DATA as varchar(10)) from ACOMPANHAMENTO"_s).AsString(),
            Proxima(dias, false))
            << frequencia;
    }
}

TEST_F(RegrasNovoSuporte, AFollowUpOfAnUnknownFrequencyKeepsItsDateAndClosesTheContact)
{
    Executar(u"update ACOMPANHAMENTO set FREQUENCIA = 7"_s);
    Salvar(4);
    EXPECT_EQ(Vizinhos(), u"1|0,0|1|-|0"_s);
}

TEST_F(RegrasNovoSuporte, ASaveThatFailsAfterTheRulesLeavesEveryOtherTableAsItWas)
{
    TBaseDadosPadrao::BD()->Desconectar(true);
    Executar(u"alter table NEW_SUPORTE add constraint CK_NEW_SUPORTE_TESTE check (ASSUNTO is distinct from "
             "'RECUSADO')"_s);
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(FTicket) });
    ticket->Editar();
    ticket->Campo(u"STATUS"_s)->SetAsInteger(3);
    ticket->Campo(u"ASSUNTO"_s)->SetAsString(u"RECUSADO"_s);
    ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(kCarla);
    ticket->Gravar();
    EXPECT_ANY_THROW(ticket->SendToDB());
    EXPECT_EQ(Vizinhos(), FAntes);
    EXPECT_EQ(Valor(u"select count(*) from ALERTA"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(FTicket)).AsInteger(), 1);

    ticket->Editar();
    ticket->Campo(u"ASSUNTO"_s)->SetAsString(u"Impressora"_s);
    ticket->Gravar();
    ticket->SendToDB();
    EXPECT_EQ(Vizinhos().left(6), u"2|1,1|"_s) << "the rules still owed are written with the repeated save";
}

TEST_F(RegrasNovoSuporte, ASaveRefusedForAnotherWorkstationsChangeWritesNoRuleEither)
{
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(FTicket) });
    ticket->Editar();
    ticket->Campo(u"STATUS"_s)->SetAsInteger(3);
    ticket->Gravar();
    Executar(u"update NEW_SUPORTE set STATUS = 2 where ID = %1"_s.arg(FTicket));
    EXPECT_EQ(Mensagem([&] { ticket->SendToDB(); }), TAbsDtSet::MensagemRegistroAlterado());
    EXPECT_EQ(Vizinhos(), FAntes);
    EXPECT_EQ(Valor(u"select STATUS from NEW_SUPORTE where ID = %1"_s.arg(FTicket)).AsInteger(), 2)
        << "the other workstation's state stays";
}

class AlertasNovoSuporte : public TNovoSuporteTeste {
protected:
    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        for (int usuario : { kAna, kCarla })
            Registrar(usuario);
        Logar(kAna);
    }

    void Registrar(int pUsuario)
    {
        const int id = 100 + pUsuario;
        const int sistema = CodigosSistema(AlertTipoInfo()[TAlrTp_NovoSuporte].Sistemas).constFirst();
        Executar(
            u"insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) values (%1, 'PC%2', "
            "%2, %3, 0)"_s.arg(id)
                .arg(pUsuario)
                .arg(sistema));
        Executar(
            u"execute block as declare t integer = 0; begin while (t < 53) do begin "
            "insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
            "values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), %1, :t, 'N', 0); t = t + 1; end end"_s.arg(id));
    }

    // "user:type:subject:payload" of every alert, oldest first.
    QStringList Alertas()
    {
        const Variant lista
            = Valor(u"select list(U, '#') from (select R.FK_SYS_USUARIO || ':' || A.TIPO || ':' || "
                    "A.ASSUNTO || ':' || coalesce(A.METADATA, '') U from ALERTA A join ALRT_REGISTRO "
                    "R on R.ID = A.FK_ALRT_REGISTRO order by A.ID)"_s);
        return lista.IsNull() ? QStringList() : lista.AsString().split(u'#');
    }

    template <class TRegistro> void Entregar(int pUsuario)
    {
        auto ticket = Novo<TRegistro>();
        ticket->Incluir();
        ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(pUsuario);
        ticket->Gravar();
        EXPECT_TRUE(Alertas().isEmpty()) << "the alert waits for the commit";
        ticket->SendToDB();
    }
};

TEST_F(AlertasNovoSuporte, TheUserWhoReceivesATicketIsAlertedWithItsKind)
{
    Entregar<TCad_NovoSuporte>(kCarla);
    EXPECT_EQ(Alertas(), QStringList { u"8:25:Novo Suporte Disponível:{\"tipo_suporte\":0}"_s });
    Executar(u"delete from ALERTA"_s);
    Entregar<TCad_NovoSuporteInterno>(kCarla);
    EXPECT_EQ(Alertas(), QStringList { u"8:25:Novo Suporte Disponível:{\"tipo_suporte\":2}"_s });
    Executar(u"delete from ALERTA"_s);
    Entregar<TCad_NovoTarefaInterna>(kCarla);
    EXPECT_EQ(Alertas(), QStringList { u"8:26:Suporte - Nova Tarefa:"_s });
}

// A service order handed to another typing user alerts him with its kind, so that his click
// opens the service-order screen; the order's technician changing, as its finishing does,
// alerts nobody.
TEST_F(AlertasNovoSuporte, AServiceOrderHandedToAnotherUserAlertsHimWithKindFour)
{
    Entregar<TCad_NovoSuporteExternoManual>(kCarla);
    EXPECT_EQ(Alertas(), QStringList { u"8:25:Novo Suporte Disponível:{\"tipo_suporte\":4}"_s });
    Executar(u"delete from ALERTA"_s);
    const int id = Gravado(0, kAna, int(TSuporteTipo::SupTp_SuporteExternoManual));
    auto ordem = Novo<TCad_NovoSuporteExternoManual>();
    ordem->LoadFromDB({ Variant(id) });
    ordem->AlteraCampo(u"FK_TECNICO"_s, Variant(103));
    ordem->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty());
    ordem->AlteraCampo(u"FK_USUARIO_DIGITACAO"_s, Variant(kCarla));
    ordem->SendToDB();
    EXPECT_EQ(Alertas(), QStringList { u"8:25:Novo Suporte Disponível:{\"tipo_suporte\":4}"_s });
}

TEST_F(AlertasNovoSuporte, NobodyIsAlertedForHimselfOrForAnUnchangedUser)
{
    Entregar<TCad_NovoSuporte>(kAna);
    EXPECT_TRUE(Alertas().isEmpty());
    const int id = Gravado(1, kCarla);
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(id) });
    ticket->AlteraCampo(u"ASSUNTO"_s, Variant(u"outra coisa"_s));
    ticket->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty()) << "the ticket was already Carla's";
    ticket->AlteraCampo(u"FK_USUARIO_DIGITACAO"_s, Variant(kAna));
    ticket->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty()) << "handed to the user who saves it";
}

TEST_F(AlertasNovoSuporte, PostingTwiceBeforeSavingComparesWithTheSavedHolder)
{
    const int id = Gravado(1, kAna);
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(id) });
    ticket->AlteraCampo(u"FK_USUARIO_DIGITACAO"_s, Variant(kCarla));
    ticket->AlteraCampo(u"ASSUNTO"_s, Variant(u"Impressora"_s));
    ticket->SendToDB();
    EXPECT_EQ(Alertas(), QStringList { u"8:25:Novo Suporte Disponível:{\"tipo_suporte\":0}"_s });
    Executar(u"delete from ALERTA"_s);
    ticket->AlteraCampo(u"FK_USUARIO_DIGITACAO"_s, Variant(kBruno));
    ticket->AlteraCampo(u"FK_USUARIO_DIGITACAO"_s, Variant(kCarla));
    ticket->SendToDB();
    EXPECT_TRUE(Alertas().isEmpty()) << "handed away and back before the save: still Carla's";
}

// A caller that holds the ticket's transaction open around the save decides when the alert
// goes: at its commit, never for its rollback.
TEST_F(AlertasNovoSuporte, TheAlertWaitsForTheCallersOwnCommit)
{
    for (const bool confirmar : { true, false }) {
        SCOPED_TRACE(confirmar ? "committed" : "rolled back");
        Executar(u"delete from ALERTA"_s);
        auto ticket = Novo();
        TAbsTransaction &transacao = *ticket->Transaction();
        transacao.StartTransaction();
        ticket->Incluir();
        ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(kCarla);
        ticket->Gravar();
        ticket->SendToDB();
        EXPECT_TRUE(Alertas().isEmpty()) << "the caller has not committed yet";
        const int id = ticket->Campo(u"ID"_s)->AsInteger();
        if (confirmar)
            transacao.Commit();
        else
            transacao.Rollback();
        EXPECT_EQ(Alertas().size(), confirmar ? 1 : 0);
        EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), confirmar);
    }
}

// The alert is written after the ticket's commit: a failing alert write is told apart and the
// save, which stands, does not fail.
TEST_F(AlertasNovoSuporte, AFailingAlertLeavesTheTicketSavedAndIsToldApart)
{
    Executar(u"create exception E_TESTE_ALERTA 'alerta recusado'"_s);
    Executar(u"create trigger TESTE_RECUSA_ALERTA for ALERTA before insert as begin "
             "exception E_TESTE_ALERTA; end"_s);
    auto ticket = Novo();
    ticket->Incluir();
    ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->SetAsInteger(kCarla);
    ticket->Gravar();
    EXPECT_NO_THROW(ticket->SendToDB());
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE where ID = %1"_s.arg(ticket->Campo(u"ID"_s)->AsInteger()))
            .AsInteger(),
        1);
    // The notice shows the text without its accents.
    EXPECT_TRUE(Mostrou(u"mas o alerta nao pode ser enviado"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"alerta recusado"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Alertas().isEmpty());
}

class TecnicoNovoSuporte : public TNovoSuporteTeste {
protected:
    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (10, 'DANIEL', 0, 0, 104)"_s);
    }

    std::unique_ptr<TCad_NovoSuporte> Ticket(int pGrau)
    {
        const int id = Gravado(1, kAna);
        Executar(u"update NEW_SUPORTE set GRAU = %1 where ID = %2"_s.arg(pGrau).arg(id));
        auto ticket = Novo();
        ticket->LoadFromDB({ Variant(id) });
        ticket->Editar();
        return ticket;
    }

    // Answers the grade choice as a person: the arrow key down pPosicao times and Enter, or
    // Escape when pPosicao is negative; the offered texts are kept.
    void Responder(int pPosicao)
    {
        FModais.Adicionar([this, pPosicao](QWidget &pJanela) {
            auto *lista = pJanela.findChild<QListWidget *>();
            ASSERT_TRUE(lista);
            Oferecidos.clear();
            for (int i = 0; i < lista->count(); ++i)
                Oferecidos << lista->item(i)->text();
            if (pPosicao < 0) {
                QTest::keyClick(lista, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < pPosicao; ++i)
                QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
    }

    // HELENA, user 12, a member of the support department at the sixth grade, above the
    // department's last one (3).
    int HelenaNoSextoGrau()
    {
        for (const QString &sql :
            { u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values "
              "(106, 'HELENA', 'S', 1)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (106, 106, 10)"_s,
                u"insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) "
                u"values "
                "(63, 6, 106, 6)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values "
                "(12, 'HELENA', 1, 0, 106)"_s })
            Executar(sql);
        return 12;
    }

    QStringList Oferecidos;
};

TEST_F(TecnicoNovoSuporte, StartingATicketNeedsATechnicianOfADepartmentAndGradeOrRight)
{
    struct TCaso {
        int Usuario;
        TUsuarioTipo Tipo;
        bool Direito;
        const char *Mensagem;
    };
    using enum TUsuarioTipo;
    const TCaso casos[] = {
        { kDiego, UsTp_Administrador, true, "Usuário não cadastrado como técnico!" },
        { 10, UsTp_Administrador, true, "Usuário não cadastrado em um Departamento!" },
        { kCarla, UsTp_Usuario, false, "Este Usuário não pode Iniciar Novo Suporte!" },
        { kCarla, UsTp_Usuario, true, "" },
        { kCarla, UsTp_Administrador, false, "" },
        { kEva, UsTp_Usuario, false, "" },
        { kBruno, UsTp_Usuario, false, "" },
    };
    auto ticket = Novo();
    for (const TCaso &caso : casos) {
        Logar(caso.Usuario, caso.Tipo);
        Permitir(caso.Usuario, "FuncIniciarSuporte", caso.Direito);
        EXPECT_EQ(Mensagem([&] { ticket->CadSuporteBloqueado(); }), QString::fromUtf8(caso.Mensagem))
            << caso.Usuario;
    }
}

TEST_F(TecnicoNovoSuporte, TheGradesTimeLimitAndWhetherTheTicketMayGoToTheAdministrator)
{
    struct TCaso {
        int Usuario;
        const char *Mensagem;
        int Tempo;
        bool ParaAdm;
    };
    const TCaso casos[] = {
        { kDiego, "Usuário não cadastrado como técnico!", 0, false },
        { 10, "Técnico não cadastrado em um departamento!", 0, false },
        { kAna, "", 30, true },
        { kBruno, "", 5, true },
        { kCarla, "", 20, false },
        { kEva, "", 0, false },
    };
    for (const TCaso &caso : casos) {
        Logar(caso.Usuario);
        auto ticket = Novo();
        ticket->SetTempoEsgotadoAviso(true);
        EXPECT_EQ(Mensagem([&] { ticket->InformacoesTecnico(); }), QString::fromUtf8(caso.Mensagem))
            << caso.Usuario;
        EXPECT_FALSE(ticket->TempoEsgotadoAviso());
        EXPECT_EQ(ticket->TempoUsuario(), caso.Tempo) << caso.Usuario;
        bool paraAdm = false;
        EXPECT_EQ(
            Mensagem([&] { paraAdm = ticket->PermiteRepassarParaADM(); }), QString::fromUtf8(caso.Mensagem));
        EXPECT_EQ(paraAdm, caso.ParaAdm) << caso.Usuario;
    }

    // The sixth grade, the last there is, has a limit of its own.
    Executar(u"update SUPORTE_DEPARTAMENTO set TEMPO_GRAU_6 = 45 where ID = 6"_s);
    Logar(HelenaNoSextoGrau());
    auto sexto = Novo();
    sexto->InformacoesTecnico();
    EXPECT_EQ(sexto->TempoUsuario(), 45);
}

TEST_F(TecnicoNovoSuporte, TheNextGradeIsTheTechniciansPlusOneAndTheAdministratorChoosesIt)
{
    Logar(kCarla);
    auto ticket = Ticket(1);
    ticket->ProximoGrau();
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 3) << "the ticket's own grade is not consulted";
    Logar(kEva);
    ticket->ProximoGrau();
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
    Logar(kAna);
    EXPECT_EQ(Mensagem([&] { ticket->ProximoGrau(); }),
        u"Usuário já cadastrado no último grau.\rProcesso de repassar para o próximo grau cancelado!"_s);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);

    Logar(kBruno);
    Responder(1);
    ticket->ProximoGrau();
    EXPECT_EQ(Oferecidos, (QStringList { u"1- Grau 1"_s, u"2- Grau 2"_s, u"3- Grau 3"_s }));
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
    Responder(-1);
    EXPECT_EQ(
        Mensagem([&] { ticket->ProximoGrau(); }), u"Processo de repassar para o próximo grau cancelado!"_s);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
    EXPECT_EQ(FModais.Inesperados, 0);

    // The sixth grade is the last one even where the department's own last grade was lowered
    // below it afterwards: there is no seventh.
    Logar(HelenaNoSextoGrau());
    EXPECT_EQ(Mensagem([&] { ticket->ProximoGrau(); }),
        u"Usuário já cadastrado no último grau.\rProcesso de repassar para o próximo grau cancelado!"_s);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
}

TEST_F(TecnicoNovoSuporte, AGradeIsChosenUpToTheTargetDepartmentsLast)
{
    Logar(kCarla);
    auto ticket = Ticket(3);
    Responder(1);
    ticket->SelecionarGrau(20);
    EXPECT_EQ(Oferecidos, (QStringList { u"1- Grau 1"_s, u"2- Grau 2"_s }));
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
    Responder(-1);
    EXPECT_EQ(Mensagem([&] { ticket->SelecionarGrau(10); }), u"Processo de selecionar o grau cancelado!"_s);
    EXPECT_EQ(Mensagem([&] { ticket->SelecionarGrau(99); }), u"Departamento não configurado corretamente!"_s);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 2);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(TecnicoNovoSuporte, TheWaitingListOrderIsTheDepartmentsAndQueueOrderWhenUnknown)
{
    auto ticket = Novo();
    for (const auto &[usuario, tipo] : { std::pair { kAna, TDepartamentoListaEspera::TDpLsEsp_Pontuacao },
             std::pair { kEva, TDepartamentoListaEspera::TDpLsEsp_Fila },
             std::pair { kDiego, TDepartamentoListaEspera::TDpLsEsp_Fila },
             std::pair { 10, TDepartamentoListaEspera::TDpLsEsp_Fila } }) {
        Logar(usuario);
        EXPECT_EQ(ticket->TipoListaEspera(), tipo) << usuario;
    }
}

TEST_F(TecnicoNovoSuporte, TotalsSumTheIntervalsClosingAnOpenOneWhereTheNextBegan)
{
    Logar(kAna);
    const int id = Gravado(3, kAna);
    Executar(
        u"update NEW_SUPORTE set DATA_INICIAL = '2026-03-02 08:00:00', DATA_FINAL = '2026-03-03 09:01:01' "
        "where ID = %1"_s.arg(id));
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
        "values (1, %1, 101, '2026-03-02 08:00:00', null)"_s.arg(id));
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
        "values (2, %1, 101, '2026-03-02 08:10:00', '2026-03-02 08:40:30')"_s.arg(id));
    auto ticket = Novo();
    TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    ticket->PreencherTempo();
    EXPECT_EQ(ticket->DtSet()->State(), dsBrowse) << "it posts what it edited itself";
    EXPECT_EQ(ticket->Campo(u"TEMPO_TOTAL"_s)->AsInteger(), 600 + 1830);
    EXPECT_EQ(ticket->Campo(u"RESOLUCAO"_s)->DisplayText(), u"01 01:01:01"_s);
    EXPECT_EQ(ticket->Campo(u"QTD_ATENDIMENTO"_s)->AsInteger(), 2);
    EXPECT_EQ(ticket->Campo(u"TEMPO_CONCAT"_s)->AsString(), u"00:40:30/00:40:30"_s);
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select TEMPO_TOTAL || '/' || RESOLUCAO || '/' || QTD_ATENDIMENTO || '/' || "
                    "cast(DATA_FINAL_ATEND as varchar(30)) from NEW_SUPORTE where ID = %1"_s.arg(id))
                  .AsString(),
        u"2430/90061/2/2026-03-02 08:40:30.0000"_s);
}

// ---- failed-contact e-mail --------------------------------------------------------------------

TEST(EmailTentativaNovoSuporte, TheBodyOfAnAttemptAndOfTheClosingMessageLineByLine)
{
    const TDateTime momento = Rtl::FromQDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    const QString tentativa = TCad_NovoSuporte::CorpoEmailTentativa(
        2, u"0000000042"_s, u"11.111.111/0001-11"_s, momento, u"(48) 3333-0001"_s, u"(48) 99999-0002"_s);
    EXPECT_EQ(tentativa,
        u"Chamado..: Suporte\rProtocolo: 0000000042\r\rTentativa de Contato:\rDia..: 05/03/2026\r"
        "Hora.: 14:07:09\r\rCaro Cliente,\rEm resposta a tratativa, registrada em 05/03/2026 as 14:07:09 "
        "horas,\rpara o CNPJ: 11.111.111/0001-11\r realizei tentativa de contato e não obtive sucesso.\r\r"
        "Informo que, caso não consigamos completar o contato (nas próximas tentativas), o chamado será "
        "finalizado, em 3 dias úteis (considerando a partir da data do primeiro e-mail recebido).\r\r"
        "Mantenho-me à disposição.\r\rAtenciosamente.\r\rFones para contato:\r(48) 3333-0001\r(48) 99999-0002"_s);
    const QString encerramento = TCad_NovoSuporte::CorpoEmailTentativa(
        3, u"0000000042"_s, u"11.111.111/0001-11"_s, momento, u"(48) 3333-0001"_s, u"(48) 99999-0002"_s);
    EXPECT_EQ(encerramento,
        u"Chamado..: Suporte\rProtocolo: 0000000042\r\rTentativa de Contato:\rDia..: 05/03/2026\r"
        "Hora.: 14:07:09\r\rCaro Cliente,\rIdentificamos um chamado em espera referente ao atendimento para "
        "Suporte no dia 05/03/2026 as 14:07:09 horas,\rpara o CNPJ: 11.111.111/0001-11\rDevido as várias "
        "tentativas de contato o protocolo de atendimento nro: 0000000042 foi encerrado.\r\rFicamos a "
        "disposição para melhor lhe ajudar.\r\rFones para contato:\r(48) 3333-0001\r(48) 99999-0002"_s);
    EXPECT_EQ(TCad_NovoSuporte::CorpoEmailTentativa(7, u"1"_s, u"2"_s, momento, u"a"_s, u"b"_s).left(300),
        TCad_NovoSuporte::CorpoEmailTentativa(3, u"1"_s, u"2"_s, momento, u"a"_s, u"b"_s).left(300));
}

class EmailNovoSuporte : public TNovoSuporteTeste {
protected:
    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        Executar(
            u"insert into EMAIL (ID, EMAIL, PROVEDOR, PORTA) values (1, 'suporte@casa.com', '127.0.0.1', %1)"_s
                .arg(FServidor.Porta()));
        TInstallSettings::Set(u"SUPORTE_FONE_CONTATO_1"_s, u"(48) 3333-0001"_s);
        TInstallSettings::Set(u"SUPORTE_FONE_CONTATO_2"_s, u"(48) 99999-0002"_s);
        Logar(kAna);
    }
    void TearDown() override
    {
        TInstallSettings::Clear();
        TNovoSuporteTeste::TearDown();
    }

    std::unique_ptr<TCad_NovoSuporte> Ticket(const char *pTentativas, int pCliente = 500)
    {
        const int id = Gravado(1, kAna, 0, pCliente);
        Executar(u"update NEW_SUPORTE set QTD_TENTATIVAS = %1 where ID = %2"_s
                     .arg(QString::fromLatin1(pTentativas))
                     .arg(id));
        auto ticket = Novo();
        ticket->LoadFromDB({ Variant(id) });
        return ticket;
    }

    TestSupport::TestSmtpServer FServidor;
};

TEST_F(EmailNovoSuporte, TheCustomerGetsTheAttemptOrTheClosingMessageExactly)
{
    struct TCaso {
        const char *Tentativas;
        int Contada;
    };
    int recebidas = 0;
    for (const TCaso caso : { TCaso { "null", 1 }, TCaso { "2", 2 }, TCaso { "3", 3 } }) {
        auto ticket = Ticket(caso.Tentativas);
        const TDateTime antes = std::floor(Rtl::Now() * 86400) / 86400;
        ticket->SendEmailTentativa();
        const TDateTime depois = Rtl::Now();
        ASSERT_TRUE(FServidor.EsperarMensagens(++recebidas)) << caso.Tentativas;
        const TestSupport::TestSmtpMessage mensagem = FServidor.Mensagens().at(recebidas - 1);
        EXPECT_EQ(mensagem.To, QStringList { u"compras@bompreco.com.br"_s });
        const QString texto = mensagem.Texto();
        EXPECT_TRUE(texto.contains(u"Subject: Tentativa de contato"_s));
        const qsizetype inicio = texto.indexOf(u"Chamado..:"_s);
        ASSERT_GE(inicio, 0);
        const QString dia = texto.mid(texto.indexOf(u"Dia..: "_s) + 7, 10);
        const QString hora = texto.mid(texto.indexOf(u"Hora.: "_s) + 7, 8);
        const TDateTime momento = Rtl::FromQDateTime(
            QDateTime(QDate::fromString(dia, u"dd/MM/yyyy"_s), QTime::fromString(hora, u"HH:mm:ss"_s)));
        EXPECT_GE(momento, antes - 1e-9);
        EXPECT_LE(momento, depois);
        const QString esperado
            = TCad_NovoSuporte::CorpoEmailTentativa(caso.Contada, ticket->Campo(u"PROTOCOLO"_s)->AsString(),
                u"11.111.111/0001-11"_s, momento, u"(48) 3333-0001"_s, u"(48) 99999-0002"_s);
        EXPECT_EQ(texto.mid(inicio, esperado.size() + 1), esperado + u'\n') << caso.Tentativas;
        EXPECT_FALSE(texto.mid(inicio, esperado.size()).contains(u'\n'))
            << "lines end with a carriage return alone";
    }
}

TEST_F(EmailNovoSuporte, NoAccountOrNoCustomerEmailSendsNothing)
{
    Ticket("1", 503)->SendEmailTentativa();
    Logar(kEva);
    Ticket("1")->SendEmailTentativa(); // her department has no account
    Logar(kDiego);
    Ticket("1")->SendEmailTentativa();
    Logar(kAna);
    Ticket("1", 501)->SendEmailTentativa();
    ASSERT_TRUE(FServidor.EsperarMensagens(1));
    EXPECT_EQ(FServidor.Mensagens().size(), 1);
    EXPECT_EQ(FServidor.Mensagens().constFirst().To, QStringList { u"padaria@bompreco.com.br"_s })
        << "only the message sent last, with an account and an address, went out";
}

} // namespace
