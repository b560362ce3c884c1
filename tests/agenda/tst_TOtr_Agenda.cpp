#include "AgendaTeste.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TfOtr_FiltrosAgenda.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "support/TRespostasModais.h"

#include <QTest>

#include <functional>

using TestAgenda::TBaseAgenda;
using namespace Qt::StringLiterals;

namespace {

class Agenda : public TBaseAgenda {
protected:
    void SetUp() override
    {
        TBaseAgenda::SetUp();
        FAgenda = std::make_unique<TOtr_Agenda>();
    }

    void TearDown() override
    {
        FAgenda.reset();
        TBaseAgenda::TearDown();
    }

    TAbsQuery &Eventos() { return *FAgenda->Query(); }

    // A new appointment through the controller's query, as the scheduler's storage posts one.
    int Novo(const QString &pCaption, const Variant &pFuncionario)
    {
        Eventos().Append();
        Eventos().FieldByName(u"CAPTION"_s).SetAsString(pCaption);
        Eventos().FieldByName(u"FK_FUNCIONARIO"_s).SetAsVariant(pFuncionario);
        Eventos().FieldByName(u"START_AGE"_s).SetAsDateTime(Rtl::EncodeDateTime(2026, 3, 11, 9, 0, 0, 0));
        Eventos().FieldByName(u"FINISH"_s).SetAsDateTime(Rtl::EncodeDateTime(2026, 3, 11, 9, 30, 0, 0));
        Eventos().Post();
        return Eventos().FieldByName(u"ID"_s).AsInteger();
    }

    QStringList Legendas()
    {
        QStringList legendas;
        for (Eventos().First(); !Eventos().Eof(); Eventos().Next())
            legendas << Eventos().FieldByName(u"CAPTION"_s).AsString();
        legendas.sort();
        return legendas;
    }

    QStringList Recursos()
    {
        QStringList recursos;
        TAbsQuery &tecnicos = *FAgenda->QueryTecnico();
        for (tecnicos.First(); !tecnicos.Eof(); tecnicos.Next())
            recursos << tecnicos.FieldByName(u"RAZAO_SOCIAL"_s).AsString();
        return recursos;
    }

    std::unique_ptr<TOtr_Agenda> FAgenda;
};

TEST_F(Agenda, ANewAppointmentGetsItsDefaultsAndZeroKeysAreStoredAsNull)
{
    ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, 0, false));
    Eventos().Append();
    EXPECT_EQ(Eventos().FieldByName(u"TIPO_OS"_s).AsInteger(), 1);
    EXPECT_EQ(Eventos().FieldByName(u"STATE"_s).AsInteger(), 0) << "Programado";
    EXPECT_EQ(Eventos().FieldByName(u"STATUS"_s).AsInteger(), 0);
    EXPECT_EQ(Eventos().FieldByName(u"FK_USUARIO"_s).AsInteger(), kAdmin);
    EXPECT_EQ(Eventos().FieldByName(u"FK_EMPRESA"_s).AsInteger(), 1) << "the session's company";
    EXPECT_GT(Eventos().FieldByName(u"ID"_s).AsInteger(), 0) << "from GEN_AGENDA";
    for (const QString &chave :
        { u"FK_CADASTRO"_s, u"FK_FUNCIONARIO"_s, u"FK_PEDIDO"_s, u"FK_NOTA_FISCAL"_s, u"FK_CONTA"_s })
        Eventos().FieldByName(chave).SetAsInteger(0);
    Eventos().FieldByName(u"CAPTION"_s).SetAsString(u"Visita"_s);
    Eventos().FieldByName(u"FK_CATEGORIA"_s).SetAsInteger(1);
    Eventos().Post();
    const int id = Eventos().FieldByName(u"ID"_s).AsInteger();

    const QString linha
        = QStringLiteral("select coalesce(FK_CADASTRO, -1) || coalesce(FK_FUNCIONARIO, -1) || "
                         "coalesce(FK_PEDIDO, -1) || coalesce(FK_NOTA_FISCAL, -1) || "
                         "coalesce(FK_CONTA, -1) from AGENDA where ID = %1")
              .arg(id);
    EXPECT_EQ(Valor(linha).AsString(), u"-1-1-1-1-1"_s) << "committed at once, every zero key as NULL";
    EXPECT_EQ(
        Valor(QStringLiteral("select LABELCOLOR from AGENDA where ID = %1").arg(id)).AsInteger(), 16711680)
        << "the category's colour";
    EXPECT_EQ(
        Valor(QStringLiteral("select TIPO_OS || '/' || STATUS || '/' || FK_USUARIO || '/' || FK_EMPRESA "
                             "from AGENDA where ID = %1")
                  .arg(id))
            .AsString(),
        u"1/0/7/1"_s);

    // An edit normalises again and follows a new category's colour.
    Eventos().Edit();
    Eventos().FieldByName(u"FK_CADASTRO"_s).SetAsInteger(0);
    Eventos().FieldByName(u"FK_CATEGORIA"_s).SetAsInteger(2);
    Eventos().Post();
    EXPECT_EQ(Valor(linha).AsString(), u"-1-1-1-1-1"_s);
    EXPECT_EQ(Valor(QStringLiteral("select LABELCOLOR from AGENDA where ID = %1").arg(id)).AsInteger(), 255);
}

TEST_F(Agenda, TheSearchedCompanyIsTheCompanyOfNewAppointments)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'FILIAL', 'S', 1)" });
    ASSERT_TRUE(FAgenda->Pesquisar(2, 0, 0, false));
    const int id = Novo(u"Na filial"_s, Variant::Null());
    EXPECT_EQ(Valor(QStringLiteral("select FK_EMPRESA from AGENDA where ID = %1").arg(id)).AsInteger(), 2);
}

TEST_F(Agenda, ARowWrittenElsewhereIsReadBackWithItsPositionAndDeletesCommit)
{
    Agendamento(50, u"Visita com posição"_s, u"20"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, 0, false));
    ASSERT_TRUE(Eventos().Locate(u"ID"_s, 50));
    FObservador->Executar(u"update AGENDA set USUARIO_LATITUDE = -27.5969, USUARIO_LONGITUDE = -48.5495 "
                          "where ID = 50"_s);
    Eventos().Edit();
    Eventos().FieldByName(u"LOCATION"_s).SetAsString(u"Portaria"_s);
    Eventos().Post();
    EXPECT_DOUBLE_EQ(Eventos().FieldByName(u"USUARIO_LATITUDE"_s).AsFloat(), -27.5969)
        << "the fetch-row statement reads the position the other client recorded";
    EXPECT_EQ(Valor(u"select LOCATION from AGENDA where ID = 50"_s).AsString(), u"Portaria"_s);
    EXPECT_DOUBLE_EQ(Valor(u"select USUARIO_LONGITUDE from AGENDA where ID = 50"_s).AsFloat(), -48.5495)
        << "the update statement leaves the position alone";

    Eventos().Delete();
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 50"_s).AsInteger(), 0);
}

// Who hears of a new appointment: its employee's user, everyone for an appointment of no
// employee, nobody for the user's own or for an employee without a user account.
TEST_F(Agenda, TheNewAppointmentAlertGoesToTheEmployeesUserOrToEveryone)
{
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    const int deAna = Novo(u"Para Ana"_s, kAna);
    EXPECT_EQ(
        AlertasNovoAgendamento(), QStringList({ u"8={\"id\":\"%1\", \"empresa\":\"1\"}"_s.arg(deAna) }));

    FObservador->Executar(u"delete from ALERTA"_s);
    const int deTodos = Novo(u"Para todos"_s, Variant::Null());
    const QString payload = u"{\"id\":\"%1\", \"empresa\":\"1\"}"_s.arg(deTodos);
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList({ u"7="_s + payload, u"8="_s + payload }));

    FObservador->Executar(u"delete from ALERTA"_s);
    Novo(u"Para Bruno"_s, kBruno);
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList())
        << "Bruno has no user: not the first user without an employee either";

    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(kAna);
    Novo(u"Minha"_s, kAna);
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList()) << "the user's own employee";

    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant::Null();
    ASSERT_TRUE(Eventos().Locate(u"ID"_s, deAna));
    Eventos().Edit();
    Eventos().FieldByName(u"CAPTION"_s).SetAsString(u"Para Ana, editado"_s);
    Eventos().Post();
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList()) << "an edit raises nothing";
}

// A new appointment takes the next key nobody holds, and its alert goes out only once it is
// committed: an insert the database refuses leaves no alert behind for a later save to send.
TEST_F(Agenda, ANewAppointmentTakesAFreeKeyAndARefusedOneAlertsNobody)
{
    Agendamento(1, u"Importada"_s, u"20"_s);
    Agendamento(2, u"Importada também"_s, u"20"_s);
    FObservador->Executar(u"set generator GEN_AGENDA to 0"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    const int livre = Novo(u"Para Ana"_s, kAna);
    EXPECT_EQ(livre, 3) << "past the keys already stored";
    EXPECT_EQ(Valor(u"select list(CAPTION, '|') from (select CAPTION from AGENDA order by ID)"_s).AsString(),
        u"Importada|Importada também|Para Ana"_s);
    EXPECT_EQ(AlertasNovoAgendamento().size(), 1);

    FObservador->Executar(u"delete from ALERTA"_s);
    FObservador->Executar(u"create exception E_TESTE_AGENDA 'agendamento recusado'"_s);
    FObservador->Executar(u"create trigger TESTE_RECUSA_AGENDA for AGENDA before insert as begin "
                          "if (new.CAPTION = 'Recusada') then exception E_TESTE_AGENDA; end"_s);
    EXPECT_ANY_THROW(Novo(u"Recusada"_s, kAna));
    if (Eventos().State() != dsBrowse)
        Eventos().Cancel();
    const int aceita = Novo(u"Aceita"_s, Variant::Null());
    const QString payload = u"{\"id\":\"%1\", \"empresa\":\"1\"}"_s.arg(aceita);
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList({ u"7="_s + payload, u"8="_s + payload }))
        << "only the accepted appointment's";
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where CAPTION = 'Recusada'"_s).AsInteger(), 0);
}

TEST_F(Agenda, AnAppointmentOfNoEmployeeReachesEveryoneAlsoWhenEveryUserHasAnEmployee)
{
    Executar({ "update SYS_USUARIO set FK_FUNCIONARIO = 21 where ID = 7" });
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    const int id = Novo(u"Para todos"_s, Variant::Null());
    const QString payload = u"{\"id\":\"%1\", \"empresa\":\"1\"}"_s.arg(id);
    EXPECT_EQ(AlertasNovoAgendamento(), QStringList({ u"7="_s + payload, u"8="_s + payload }));
}

TEST_F(Agenda, TheSearchListsTheEmployeesAppointmentsWithThoseOfNoEmployee)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'FILIAL', 'S', 1)" });
    Agendamento(50, u"Sem funcionário"_s, u"null"_s);
    Agendamento(51, u"Da Ana"_s, u"20"_s);
    Agendamento(52, u"Do Bruno"_s, u"21"_s);
    Agendamento(53, u"Da Ana com cliente"_s, u"20"_s, u", FK_CADASTRO"_s, u", 30"_s);
    FObservador->Executar(u"update AGENDA set FK_EMPRESA = 2 where ID = 52"_s);

    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Sem funcionário"_s }));
    EXPECT_EQ(Recursos(), QStringList()) << "employee 0 loads no resource";

    ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, 0, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Da Ana"_s, u"Da Ana com cliente"_s, u"Sem funcionário"_s }));
    EXPECT_EQ(Recursos(), QStringList({ u"ANA PAULA SOUZA"_s }));
    ASSERT_TRUE(Eventos().Locate(u"ID"_s, 53));
    EXPECT_EQ(Eventos().FieldByName(u"LKP_CADASTRO"_s).AsString(), u"SERRA VERDE"_s);
    EXPECT_EQ(Eventos().FieldByName(u"LKP_TECNICO"_s).AsString(), u"ANA"_s);
    EXPECT_EQ(Eventos().FieldByName(u"LKP_EMPRESA"_s).IsNull(), true) << "A CASA has no trade name";

    ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, kCliente, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Da Ana com cliente"_s }));
    ASSERT_TRUE(FAgenda->Pesquisar(2, kBruno, 0, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Do Bruno"_s }));

    const QList<int> ambos { kAna, kBruno };
    ASSERT_TRUE(FAgenda->Pesquisar(0, &ambos, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Da Ana"_s, u"Da Ana com cliente"_s, u"Do Bruno"_s }))
        << "a list leaves out the appointments of no employee";
    EXPECT_EQ(Recursos(), QStringList({ u"ANA PAULA SOUZA"_s, u"BRUNO LIMA"_s }));
    ASSERT_TRUE(FAgenda->Pesquisar(1, &ambos, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Da Ana"_s, u"Da Ana com cliente"_s }));

    const QList<int> nenhum;
    ASSERT_TRUE(FAgenda->Pesquisar(0, &nenhum, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Sem funcionário"_s }));
    EXPECT_EQ(Recursos(), QStringList({ u"TODOS"_s }));
    ASSERT_TRUE(FAgenda->Pesquisar(0, nullptr, false));
    EXPECT_EQ(Recursos(), QStringList({ u"TODOS"_s }));
}

TEST_F(Agenda, TheFilterTextStartsAtOneEqualsOneAndDescribesEachSetFilter)
{
    EXPECT_EQ(FAgenda->MontaFiltros(), u"1=1"_s);
    EXPECT_EQ(FAgenda->DescricaoFiltros(), QString()) << "no \"Filtros: \" without a filter";

    FAgenda->SetAssunto(u"x"_s);
    FAgenda->SetContato(u"y"_s);
    EXPECT_EQ(FAgenda->MontaFiltros(), u"1=1 and (AGE.CAPTION LIKE '%x%') and (AGE.LOCATION LIKE '%y%')"_s);
    EXPECT_EQ(FAgenda->DescricaoFiltros(), u"Filtros: Assunto (x) | Contato (y)"_s);

    struct TCaso {
        const char *Nome;
        TDateTime Inicio;
        TDateTime Fim;
    };
    const TDateTime dia = Rtl::EncodeDate(2026, 3, 10);
    for (const TCaso &caso : { TCaso { "start only", dia, 0 }, TCaso { "end only", 0, dia },
             TCaso { "start after end", dia + 1, dia } }) {
        FAgenda->LimpaFiltros();
        FAgenda->SetDataIni(caso.Inicio);
        FAgenda->SetDataFim(caso.Fim);
        EXPECT_EQ(FAgenda->MontaFiltros(), u"1=1"_s) << caso.Nome;
        EXPECT_EQ(FAgenda->DescricaoFiltros(), QString()) << caso.Nome;
    }

    FAgenda->LimpaFiltros();
    FAgenda->SetDataIni(dia);
    FAgenda->SetDataFim(dia + 2);
    FAgenda->SetCliente(kCliente);
    FAgenda->SetFuncionario(kAna);
    FAgenda->SetCategoria(2);
    FAgenda->SetMensagem(u"boleto"_s);
    EXPECT_EQ(FAgenda->MontaFiltros(),
        u"1=1 and (AGE.FK_CADASTRO = 30) and (AGE.FK_CATEGORIA = 2) and (AGE.FK_FUNCIONARIO = 20) and "
        "(CAST(AGE.START_AGE AS DATE) between '03/10/2026' and '03/12/2026') and "
        "(AGE.OBSERVACAO LIKE '%boleto%')"_s);
    EXPECT_EQ(FAgenda->DescricaoFiltros(),
        u"Filtros: Cliente (MERCADO SERRA VERDE LTDA) | Categoria (COBRANÇA) | Funcionário (ANA PAULA SOUZA) "
        u"| "
        "Período (10/03/2026 a 12/03/2026) | Observação (boleto)"_s);
}

TEST_F(Agenda, TypedFilterTextsReachTheStatementOnlyQuoted)
{
    Agendamento(50, u"Visita d''Ávila"_s, u"null"_s);
    Agendamento(51, u"Outra visita"_s, u"null"_s);
    FAgenda->SetAssunto(u"d'Ávila"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    EXPECT_EQ(Legendas(), QStringList({ u"Visita d'Ávila"_s }));

    FAgenda->SetAssunto(u"x') or (1=1"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    EXPECT_EQ(Legendas(), QStringList()) << "the quote cannot close the literal";
}

TEST_F(Agenda, ACancelledFilterDialogKeepsTheFiltersAndTheOpenResult)
{
    Agendamento(50, u"Visita"_s, u"null"_s);
    Agendamento(51, u"Ligação"_s, u"null"_s);
    FAgenda->SetAssunto(u"Visita"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, 0, 0, false));
    ASSERT_EQ(Legendas(), QStringList({ u"Visita"_s }));

    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfOtr_FiltrosAgenda &>(pJanela);
        EXPECT_EQ(dialogo.Ed_Assunto->text(), u"Visita"_s) << "the current values are shown";
        dialogo.Ed_Assunto->clear();
        QTest::keyClicks(dialogo.Ed_Assunto, u"Lig"_s);
        QTest::keyClick(dialogo.Ed_Assunto, Qt::Key_Escape);
    });
    EXPECT_FALSE(FAgenda->Pesquisar(0, 0, 0, true));
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(respostas.Inesperados, 0);
    EXPECT_EQ(FAgenda->Assunto(), u"Visita"_s);
    EXPECT_TRUE(Eventos().Active());
    EXPECT_EQ(Legendas(), QStringList({ u"Visita"_s }));

    respostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfOtr_FiltrosAgenda &>(pJanela);
        dialogo.Ed_Assunto->clear();
        QTest::keyClicks(dialogo.Ed_Assunto, u"Lig"_s);
        QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
    });
    EXPECT_TRUE(FAgenda->Pesquisar(0, 0, 0, true));
    EXPECT_EQ(Perguntas, QStringList());
    EXPECT_EQ(FAgenda->Assunto(), u"Lig"_s);
    EXPECT_EQ(FAgenda->DescricaoFiltros(), u"Filtros: Assunto (Lig)"_s);
    EXPECT_EQ(Legendas(), QStringList({ u"Ligação"_s }));
}

// Two workstations on one appointment: each controller on its own connection to the database.
// A write of a row the other one changed or removed since it was read is refused, whichever of
// the two comes first, and the refused workstation keeps its edit until it cancels it.
TEST_F(Agenda, AWorkstationCannotOverwriteOrDeleteAnAppointmentChangedOrRemovedElsewhere)
{
    TAbsDataBase conexaoB { nullptr };
    ASSERT_TRUE(TestSupport::ConectarTeste(conexaoB, FCaminho));
    TOtr_Agenda estacaoB(nullptr, &conexaoB);
    TAbsQuery &eventosB = *estacaoB.Query();
    const auto mudarLegenda = [](TAbsQuery &pEventos, const QString &pCaption) {
        ASSERT_TRUE(pEventos.Locate(u"ID"_s, 50));
        pEventos.Edit();
        pEventos.FieldByName(u"CAPTION"_s).SetAsString(pCaption);
        pEventos.Post();
    };
    const auto recusa = [](const std::function<void()> &pGravar) {
        try {
            pGravar();
        } catch (const TExceptionRegistroAlterado &E) {
            return E.Message();
        }
        return QString();
    };
    struct TCaso {
        const char *Nome;
        std::function<void()> DeA; // what workstation A does after both have read the row
        std::function<void()> DeB; // what workstation B then tries
        const char *Legenda; // CAPTION of row 50 afterwards, empty when gone
    };
    const TCaso casos[] = {
        { "a change after a change", [&] { mudarLegenda(Eventos(), u"Visita de A"_s); },
            [&] { mudarLegenda(eventosB, u"Visita de B"_s); }, "Visita de A" },
        { "a delete after a change", [&] { mudarLegenda(Eventos(), u"Visita de A"_s); },
            [&] { eventosB.Delete(); }, "Visita de A" },
        { "a change after a delete",
            [&] {
                ASSERT_TRUE(Eventos().Locate(u"ID"_s, 50));
                Eventos().Delete();
            },
            [&] { mudarLegenda(eventosB, u"Visita de B"_s); }, "" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        FObservador->Executar(u"delete from AGENDA where ID = 50"_s);
        Agendamento(50, u"Visita"_s, u"20"_s, u", OBSERVACAO, DATA_HORA"_s,
            u", 'Levar o contrato', timestamp '2026-03-01 08:15:30.123'"_s);
        ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, 0, false));
        ASSERT_TRUE(estacaoB.Pesquisar(0, kAna, 0, false));
        ASSERT_TRUE(eventosB.Locate(u"ID"_s, 50));
        caso.DeA();

        EXPECT_EQ(recusa(caso.DeB), TOtr_Agenda::kMensagemAlteradoOutraEstacao);
        EXPECT_EQ(Valor(u"select coalesce(max(CAPTION), '') from AGENDA where ID = 50"_s).AsString(),
            QString::fromUtf8(caso.Legenda))
            << "what A wrote is kept";
        if (eventosB.State() == dsEdit) {
            EXPECT_EQ(eventosB.FieldByName(u"CAPTION"_s).AsString(), u"Visita de B"_s) << "B's edit is kept";
            eventosB.Cancel();
        }
        EXPECT_TRUE(eventosB.Locate(u"ID"_s, 50)) << "B's result still holds the row it could not delete";
    }

    // Searched again, B writes over what it has now seen, and A's second save of its own row is
    // no conflict either.
    Agendamento(51, u"Ligação"_s, u"20"_s);
    ASSERT_TRUE(FAgenda->Pesquisar(0, kAna, 0, false));
    ASSERT_TRUE(estacaoB.Pesquisar(0, kAna, 0, false));
    ASSERT_TRUE(Eventos().Locate(u"ID"_s, 51));
    for (const QString &caption : { u"Ligação de A"_s, u"Ligação de A outra vez"_s }) {
        Eventos().Edit();
        Eventos().FieldByName(u"CAPTION"_s).SetAsString(caption);
        Eventos().Post();
    }
    ASSERT_TRUE(estacaoB.Pesquisar(0, kAna, 0, false));
    ASSERT_TRUE(eventosB.Locate(u"ID"_s, 51));
    eventosB.Edit();
    eventosB.FieldByName(u"CAPTION"_s).SetAsString(u"Ligação de B"_s);
    eventosB.Post();
    EXPECT_EQ(Valor(u"select CAPTION from AGENDA where ID = 51"_s).AsString(), u"Ligação de B"_s);
    eventosB.Delete();
    EXPECT_EQ(Valor(u"select count(*) from AGENDA where ID = 51"_s).AsInteger(), 0);
}

} // namespace
