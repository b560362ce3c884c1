// The appointment book of the demonstration database, as its staff meet it this week: the
// coloured categories, the support technician's week with the meeting of everyone, the
// analyst's visit with its recorded position, and the administrator's billing call whose
// pending dialog lists the instalments still open; and the support technician's week on the
// scheduler, where she changes her visit and books a call in an empty slot.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "agenda/appointments/TCns_CadastroAgendaContaParcela.h"
#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaControle.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "services/IAlertTelas.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString &BancoDemonstracao()
{
    static QString caminho;
    return caminho;
}

class AgendaDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        BancoDemonstracao() = TestSupport::TestDatabase::NewDatabase();
        auto anexo = TestSupport::TestDatabase::Connect(BancoDemonstracao());
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }

    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), BancoDemonstracao()));
        FObservador = std::make_unique<TestSupport::TObservador>(BancoDemonstracao());
        TPN_Mensagem::InstalarExibicao([this](TPNForm &) { ++FDialogos; });
        TDadosGerais::getInstance().UsuarioAtual().ID
            = Inteiro(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s);
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    int Inteiro(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }

    int Funcionario(const QString &pUsuario)
    {
        return Inteiro(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = '%1'"_s.arg(pUsuario));
    }

    // Monday of this week, the day the demonstration's week starts.
    QDate Segunda()
    {
        return Rtl::ToQDate(
            FObservador
                ->Valor(u"select current_date - extract(weekday from current_date) + 1 from RDB$DATABASE"_s)
                .AsDateTime());
    }

    static QStringList Legendas(TAbsQuery &pEventos)
    {
        QStringList legendas;
        for (pEventos.First(); !pEventos.Eof(); pEventos.Next())
            legendas << pEventos.FieldByName(u"CAPTION"_s).AsString();
        legendas.sort();
        return legendas;
    }

    std::unique_ptr<TestSupport::TObservador> FObservador;
    int FDialogos = 0;
};

// The scheduler of the support technician's week, on the controller as the agenda screens bind it.
class AgendaDemonstracaoScheduler : public AgendaDemonstracao {
protected:
    void SetUp() override
    {
        AgendaDemonstracao::SetUp();
        TOtr_AgendaScheduler::INICIALIZAR();
        FAgenda = std::make_unique<TOtr_Agenda>();
        FAgenda->SetDataIni(Rtl::FromQDate(Segunda()));
        FAgenda->SetDataFim(Rtl::FromQDate(Segunda().addDays(6)));
        ASSERT_TRUE(FAgenda->Pesquisar(0, Funcionario(u"SUPORTE"_s), 0, false));
        TOtr_AgendaScheduler::MapearArmazenamento(
            *FScheduler.Armazenamento(), FAgenda->DataSource(), FAgenda->DtSrcTecn());
        FScheduler.resize(1100, 700);
        FScheduler.show();
    }

    void TearDown() override
    {
        TSchedulerConfiguracao::SetEditorForm({});
        FAgenda.reset();
        AgendaDemonstracao::TearDown();
    }

    int IdDe(const QString &pCaption)
    {
        return Inteiro(u"select ID from AGENDA where CAPTION = '%1'"_s.arg(pCaption));
    }

    // The share of an event's box painted in its category's background colour.
    double ParteNaCorDaCategoria(const QImage &pTela, const QString &pCaption)
    {
        const QRect area = FScheduler.Visao()->AreaDoEvento(Variant(IdDe(pCaption))) & pTela.rect();
        if (area.isEmpty())
            return 0;
        const QColor cor = ColorToQColor(Inteiro(
            u"select C.COR_FUNDO from AGENDA A join AGENDA_CATEGORIA C on C.ID = A.FK_CATEGORIA where A.CAPTION = '%1'"_s
                .arg(pCaption)));
        int iguais = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                iguais += pTela.pixelColor(x, y) == cor;
        return double(iguais) / (area.width() * area.height());
    }

    // The viewport point of the day view's slot that starts at pInicio, as a person finds it.
    QPoint PontoDoHorario(const QDateTime &pInicio)
    {
        QWidget *tela = FScheduler.Visao()->viewport();
        for (int y = 0; y < tela->height(); ++y) {
            const QPoint ponto(tela->width() / 2, y);
            QDateTime inicio;
            Variant recurso;
            bool diaInteiro = false;
            if (FScheduler.Visao()->HorarioEm(ponto, inicio, recurso, diaInteiro) && !diaInteiro
                && inicio == pInicio)
                return ponto + QPoint(0, 4);
        }
        ADD_FAILURE() << "no slot at " << pInicio.toString().toStdString();
        return {};
    }

    // Double-clicks pPonto of the day view and hands the editor that opens to pPasso.
    void EditarEm(const QPoint &pPonto, std::function<void(TfCustomEventEditor &)> pPasso)
    {
        FRespostas.Adicionar([pPasso](QWidget &pJanela) {
            auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
            if (!editor) {
                ADD_FAILURE() << "not the appointment editor";
                pJanela.close();
                return;
            }
            pPasso(*editor);
        });
        QTest::mouseDClick(FScheduler.Visao()->viewport(), Qt::LeftButton, {}, pPonto);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FRespostas.Esgotadas() && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(FRespostas.Inesperados, 0);
    }

    static void Redigitar(QLineEdit *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClicks(pEdit, pTexto);
    }

    std::unique_ptr<TOtr_Agenda> FAgenda;
    TScheduler FScheduler;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(AgendaDemonstracao, TheWeekOfTheSupportTechnicianHasHerVisitTheMeetingAndTheDuty)
{
    TOtr_Agenda agenda;
    const Variant hoje = FObservador->Valor(u"select current_date from RDB$DATABASE"_s);
    const int diaDaSemana = Inteiro(u"select extract(weekday from current_date) from RDB$DATABASE"_s);
    agenda.SetDataIni(hoje.AsDateTime() - diaDaSemana + 1);
    agenda.SetDataFim(hoje.AsDateTime() - diaDaSemana + 7);
    ASSERT_TRUE(agenda.Pesquisar(0, Funcionario(u"SUPORTE"_s), 0, false));
    EXPECT_EQ(Legendas(*agenda.Query()),
        QStringList({ u"Conferir a publicação da loja virtual"_s, u"Ligar sobre o frete do módulo Correios"_s,
            u"Plantão de suporte"_s, u"Reunião semanal da equipe"_s,
            u"Visita de implantação do módulo fiscal"_s }))
        << "this week's, hers and everyone's";
    ASSERT_TRUE(agenda.Query()->Locate(u"CAPTION"_s, u"Plantão de suporte"_s));
    EXPECT_EQ(agenda.Query()->FieldByName(u"OPTIONS"_s).AsInteger(), 3) << "all day";
    for (agenda.Query()->First(); !agenda.Query()->Eof(); agenda.Query()->Next())
        EXPECT_NE(agenda.Query()->FieldByName(u"LABELCOLOR"_s).AsInteger(), 0)
            << "coloured by its category: "
            << agenda.Query()->FieldByName(u"LKP_CATEGORIA"_s).AsString().toStdString();

    ASSERT_TRUE(agenda.Pesquisar(0, Funcionario(u"ANALISTA"_s), 0, false));
    ASSERT_TRUE(agenda.Query()->Locate(u"CAPTION"_s, u"Treinamento do caixa"_s));
    EXPECT_DOUBLE_EQ(agenda.Query()->FieldByName(u"USUARIO_LATITUDE"_s).AsFloat(), -27.5969);
    EXPECT_DOUBLE_EQ(agenda.Query()->FieldByName(u"USUARIO_LONGITUDE"_s).AsFloat(), -48.5495);
    EXPECT_EQ(Inteiro(u"select count(*) from AGENDA_CATEGORIA where coalesce(COR_FUNDO, 0) = 0"_s), 0);
}

TEST_F(AgendaDemonstracao, TheBillingCallListsTheInstalmentsStillOpen)
{
    const int cobranca
        = Inteiro(u"select ID from AGENDA where CAPTION = 'Cobrar as parcelas em atraso da FAT-2041'"_s);
    TfOtr_Agenda dialogo(nullptr, cobranca);
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([&](QWidget &) {
        EXPECT_TRUE(dialogo.Pnl_Parcelas->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.DBGrid_Contas->model()->rowCount() == 2; }))
            << "two of the three instalments owe something";
        EXPECT_TRUE(dialogo.Pnl_Conta->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.DBLbl_Conta->text() == u"Documento: FAT-2041"_s; }));
        dialogo.SetModalResult(mrCancel);
    });
    dialogo.ShowModal();
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(FDialogos, 0);
}

// The reminders' first alert at the administrator's login opens each due appointment.
TEST_F(AgendaDemonstracao, TheAdministratorsDueAppointmentsOpenInTheirCategorysColour)
{
    TfOtr_Agenda::Instalar();
    for (const QString &caption : { u"Ligar para a Serra Verde"_s, u"Visita técnica atrasada"_s }) {
        const int id = Inteiro(u"select ID from AGENDA where CAPTION = '%1'"_s.arg(caption));
        const QColor cor = ColorToQColor(Inteiro(u"select C.COR_FUNDO from AGENDA A join AGENDA_CATEGORIA C "
                                                 "on C.ID = A.FK_CATEGORIA where A.ID = %1"_s.arg(id)));
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([&](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfOtr_Agenda &>(pJanela);
            EXPECT_FALSE(dialogo.Controle()->DtSet()->IsEmpty()) << caption.toStdString();
            const QImage amostra = dialogo.Pnl_CorCategoria->grab().toImage();
            EXPECT_EQ(amostra.pixelColor(amostra.rect().center()), cor) << caption.toStdString();
            dialogo.SetModalResult(mrCancel);
        });
        TAgendaDialogo::Abrir()(id);
        EXPECT_TRUE(respostas.Esgotadas()) << caption.toStdString();
    }
    EXPECT_EQ(FDialogos, 0) << "no \"Agendamento não localizado\"";
}

TEST_F(AgendaDemonstracaoScheduler, TheWeekShowsTheCategoryColoursAndTheEditorSavesThroughTheController)
{
    const QStringList semana { u"Visita de implantação do módulo fiscal"_s, u"Reunião semanal da equipe"_s,
        u"Plantão de suporte"_s };
    FScheduler.SetVisaoTipo(TSchedulerVisaoTipo::svSemana);
    FScheduler.IrPara(Segunda());
    FScheduler.Visao()->RolarPara(QTime(8, 0));
    QImage tela = FScheduler.Visao()->viewport()->grab().toImage();
    for (const QString &caption : semana)
        EXPECT_GT(ParteNaCorDaCategoria(tela, caption), 0.3) << caption.toStdString();

    FScheduler.SelecionarDias({ Segunda() });
    FScheduler.Visao()->RolarPara(QTime(8, 0));
    tela = FScheduler.Visao()->viewport()->grab().toImage();
    EXPECT_GT(ParteNaCorDaCategoria(tela, semana[0]), 0.3);

    // She opens her visit, renames it and leaves the customer out; the category changes to the
    // meeting's.
    const int visita = IdDe(semana[0]);
    const int reuniao = Inteiro(u"select ID from AGENDA_CATEGORIA where DESCRICAO = 'REUNIÃO'"_s);
    EditarEm(FScheduler.Visao()->AreaDoEvento(Variant(visita)).center(), [&](TfCustomEventEditor &pEditor) {
        EXPECT_EQ(pEditor.teSubject->text(), semana[0]);
        Redigitar(pEditor.teSubject, u"Visita remarcada com o gerente"_s);
        Redigitar(pEditor.BtnEd_Cliente, QString());
        Redigitar(pEditor.BtnEd_Categoria, QString::number(reuniao));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    const QString linha = u"select CAPTION || '|' || coalesce(FK_CADASTRO, -1) || coalesce(FK_PEDIDO, -1) || "
                          "coalesce(FK_NOTA_FISCAL, -1) || coalesce(FK_CONTA, -1) || '|' || LABELCOLOR "
                          "from AGENDA where ID = %1"_s;
    EXPECT_EQ(FObservador->Valor(linha.arg(visita)).AsString(),
        u"Visita remarcada com o gerente|-1-1-1-1|16751052"_s)
        << "committed at once, the cleared customer as NULL, coloured as a meeting";
    EXPECT_EQ(FAgenda->Query()->State(), dsBrowse);

    // A call booked in the empty slot at ten.
    const QDateTime dez(Segunda(), QTime(10, 0));
    const int ligacao = Inteiro(u"select ID from AGENDA_CATEGORIA where DESCRICAO = 'LIGAÇÃO'"_s);
    EditarEm(PontoDoHorario(dez), [&](TfCustomEventEditor &pEditor) {
        EXPECT_EQ(pEditor.teStart->time(), QTime(10, 0));
        QTest::keyClicks(pEditor.teSubject, u"Ligar para o gerente"_s);
        QTest::keyClicks(pEditor.BtnEd_Categoria, QString::number(ligacao));
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    const QString nova
        = u"select FK_USUARIO || '|' || coalesce(FK_FUNCIONARIO, -1) || coalesce(FK_CADASTRO, -1) || '|' || "
          "LABELCOLOR || '|' || START_AGE from AGENDA where CAPTION = 'Ligar para o gerente'"_s;
    EXPECT_EQ(FObservador->Valor(nova).AsString(),
        u"%1|-1-1|10092441|%2"_s.arg(TDadosGerais::getInstance().UsuarioAtual().ID)
            .arg(Segunda().toString(u"yyyy-MM-dd"_s) + u" 10:00:00.0000"_s));
    EXPECT_FALSE(FScheduler.Visao()
                     ->AreaDoEvento(
                         Variant(Inteiro(u"select ID from AGENDA where CAPTION = 'Ligar para o gerente'"_s)))
                     .isEmpty())
        << "shown at once";
    EXPECT_EQ(FDialogos, 0);
}

// Another workstation moved the meeting to another room after she searched: her save of a new
// subject is refused on the screen, with the editor still open on what she typed, and the other
// workstation's room and the old subject stay.
TEST_F(AgendaDemonstracaoScheduler, HerSaveOfAMeetingChangedAtAnotherWorkstationIsRefusedOnTheScreen)
{
    const QString reuniao = u"Reunião semanal da equipe"_s;
    const int id = IdDe(reuniao);
    {
        TAbsDataBase conexao { nullptr };
        ASSERT_TRUE(TestSupport::ConectarTeste(conexao, BancoDemonstracao()));
        TOtr_Agenda outraEstacao(nullptr, &conexao);
        ASSERT_TRUE(outraEstacao.Pesquisar(0, 0, 0, false));
        ASSERT_TRUE(outraEstacao.Query()->Locate(u"ID"_s, id));
        outraEstacao.Query()->Edit();
        outraEstacao.Query()->FieldByName(u"LOCATION"_s).SetAsString(u"Sala 2"_s);
        outraEstacao.Query()->Post();
    }
    QStringList mensagens;
    TPN_Mensagem::InstalarExibicao([&mensagens](TPNForm &pDialogo) {
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            mensagens << rotulo->text();
    });
    FScheduler.SelecionarDias({ Segunda().addDays(2) });
    FScheduler.Visao()->RolarPara(QTime(8, 0));
    bool aberto = false;
    QString assunto;
    EditarEm(FScheduler.Visao()->AreaDoEvento(Variant(id)).center(), [&](TfCustomEventEditor &pEditor) {
        Redigitar(pEditor.teSubject, u"Reuniao da equipe, pauta nova"_s);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
        aberto = pEditor.isVisible();
        assunto = pEditor.teSubject->text();
        if (aberto)
            QTest::mouseClick(pEditor.btnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(aberto) << "the editor stays open";
    EXPECT_EQ(assunto, u"Reuniao da equipe, pauta nova"_s) << "with what she typed";
    TPN_Mensagem::InstalarExibicao({});
    EXPECT_TRUE(mensagens.contains(TOtr_Agenda::kMensagemAlteradoOutraEstacao))
        << mensagens.join(u'|').toStdString();
    EXPECT_EQ(FObservador->Valor(u"select CAPTION || '|' || LOCATION from AGENDA where ID = %1"_s.arg(id))
                  .AsString(),
        reuniao + u"|Sala 2"_s);
    EXPECT_EQ(FAgenda->Query()->State(), dsBrowse) << "the refused edit is not left open behind the screen";
}

} // namespace
