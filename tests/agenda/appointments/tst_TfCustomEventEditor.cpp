// The appointment book on the scheduler: AGENDA's rows of a real embedded database mapped onto
// the control, its four views painted in the categories' colours, and the appointment editor
// a double click opens, with its links, defaults, read-only rule and checks.

#include "../../customers/CadastroTeste.h"

#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "integrations/T_Navegador.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimeEdit>

namespace {

using namespace Qt::StringLiterals;

const QDate kDia(2026, 3, 10);

class TAgendaSchedulerTest : public TestCadastro::TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({ "insert into AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) values (1, 'Visita', 255)",
            "insert into AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) values (2, 'Cobrança', 16711680)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, E_MAIL, STATUS, CHK_CLIENTE) values "
            "(20, 'SERRA VERDE LTDA', 'Serra Verde', 'contato@serraverde.com.br', 1, 'S')",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_FUNCIONARIO) values "
            "(30, 'ANA TECNICA', 'Ana', 1, 'S')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CONTATO, FONE) values "
            "(1, 20, 0, 'Marta', '1133334444')",
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'Venda balcão')",
            "insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO) values (10, '10', 20, 1)",
            "insert into NOTA_FISCAL (ID, NRO_NOTA) values (55, 55)",
            "insert into AGENDA (ID, STATE, START_AGE, FINISH, CAPTION, FK_CATEGORIA, LABELCOLOR, "
            "RECURRENCEINFO) values (1, 0, '2026-03-10 09:00', '2026-03-10 10:30', 'Visita', 1, 255, "
            "'serie')",
            "insert into AGENDA (ID, STATE, START_AGE, FINISH, CAPTION, FK_CATEGORIA, LABELCOLOR, "
            "FK_FUNCIONARIO) "
            "values (2, 1, '2026-03-10 14:00', '2026-03-10 15:00', 'Instalação feita', 1, 255, 30)",
            "insert into AGENDA (ID, STATE, START_AGE, FINISH, CAPTION, FK_CATEGORIA, LABELCOLOR) "
            "values (3, 0, '2026-03-11 10:00', '2026-03-11 10:30', 'Cobrar agosto', 2, 16711680)",
            "insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (1, 3, 7)",
            "insert into AGENDA (ID, STATE, START_AGE, FINISH, CAPTION, FK_CATEGORIA, LABELCOLOR, "
            "USUARIO_LATITUDE, USUARIO_LONGITUDE) values (4, 0, '2026-03-12 08:00', '2026-03-12 09:00', "
            "'Visita com posição', 1, 255, -23.5505, -46.6333)" });
        TOtr_AgendaScheduler::INICIALIZAR();
        FTransacao = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
        FTransacao->StartTransaction();
        Ler(*FTransacao->GetNewAbsQuery(),
            u"select AGE.*, OS.OS_NRO from AGENDA AGE left join OS on OS.FK_AGENDA = AGE.ID"_s, Agenda);
        Ler(*FTransacao->GetNewAbsQuery(),
            u"select ID, RAZAO_SOCIAL from CADASTRO where CHK_FUNCIONARIO = 'S'"_s, Tecnicos);
        FTransacao->Commit();
        int ultimo = 100;
        Agenda.OnNewRecord
            = [ultimo](TDataSet *pDados) mutable { pDados->FieldByName(u"ID"_s).SetAsInteger(++ultimo); };
        Fonte.SetDataSet(&Agenda);
        FonteTecnicos.SetDataSet(&Tecnicos);
        TOtr_AgendaScheduler::MapearArmazenamento(*Scheduler.Armazenamento(), &Fonte, &FonteTecnicos);
        Scheduler.resize(1100, 700);
        Scheduler.show();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                Mensagens << rotulo->text();
            for (const QPlainTextEdit *memo : pDialogo.findChildren<QPlainTextEdit *>())
                Mensagens << memo->toPlainText();
        });
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TSchedulerConfiguracao::SetEditorForm({});
        TBaseCadastro::TearDown();
    }

    // A copy in memory, so the test edits rows as the scheduler does without an update object.
    static void Ler(TAbsQuery &pQuery, const QString &pSql, TDataSet &pDestino)
    {
        pQuery.SetSQL({ pSql });
        pQuery.Open();
        pDestino.CopyDataSet(pQuery);
        pQuery.Close();
    }

    TSchedulerEvento Evento(int pID)
    {
        for (const TSchedulerEvento &evento : Scheduler.Armazenamento()->Eventos())
            if (evento.ID.AsInteger() == pID)
                return evento;
        ADD_FAILURE() << "no event " << pID;
        return {};
    }

    Variant Coluna(int pID, const QString &pCampo) { return Agenda.Lookup(u"ID"_s, Variant(pID), pCampo); }

    // Opens the editor on pEvento and hands it to pPasso, which ends it.
    bool Editar(const TSchedulerEvento &pEvento, std::function<void(TfCustomEventEditor &)> pPasso)
    {
        Respostas.Adicionar([pPasso](QWidget &pJanela) {
            auto *editor = qobject_cast<TfCustomEventEditor *>(&pJanela);
            if (!editor) {
                ADD_FAILURE() << "not the appointment editor";
                pJanela.close();
                return;
            }
            pPasso(*editor);
            if (editor->isVisible())
                QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        });
        return Scheduler.EditarEvento(pEvento);
    }

    TAbsTransaction *FTransacao = nullptr;
    TDataSet Agenda;
    TDataSet Tecnicos;
    TAbsDtSrc Fonte;
    TAbsDtSrc FonteTecnicos;
    TScheduler Scheduler;
    TestSupport::TRespostasModais Respostas;
    QStringList Mensagens;
};

TEST_F(TAgendaSchedulerTest, StartUpInstallsTheEditorAndThePortugueseTexts)
{
    EXPECT_EQ(TSchedulerConfiguracao::Texto(u"&Open"_s), u"Abrir"_s);
    EXPECT_EQ(TSchedulerConfiguracao::Texto(u"The end date you entered occurs before the start date."_s),
        u"Período inválido! Data final menor que a data inicial."_s);
    EXPECT_EQ(TSchedulerConfiguracao::Texto(u"weeks"_s), u"semanas"_s);
    EXPECT_NE(
        dynamic_cast<TfCustomEventEditor *>(TSchedulerConfiguracao::CriarEditor(nullptr).get()), nullptr);
    EXPECT_EQ(Scheduler.Armazenamento()->CamposCustomizados().first(), u"FK_CADASTRO"_s);
    EXPECT_EQ(Evento(2).RecursoID.AsInteger(), 30);
    EXPECT_EQ(Evento(1).Customizado(u"FK_CATEGORIA"_s).AsInteger(), 1);
}

TEST_F(TAgendaSchedulerTest, ViewsPaintTheCategoryColoursAndADoubleClickOpensTheAppointmentEditor)
{
    Scheduler.SelecionarDias({ kDia });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    QDir pasta(QCoreApplication::applicationDirPath());
    pasta.mkpath(u"agenda"_s);
    std::vector<QImage> fotos;
    auto foto = [&](const QString &pNome) {
        fotos.push_back(Scheduler.grab().toImage());
        fotos.back().save(pasta.filePath(u"agenda/"_s + pNome + u".png"_s));
        EXPECT_FALSE(fotos.back().isNull());
    };
    foto(u"dia"_s);
    const QRect area = Scheduler.Visao()->AreaDoEvento(Variant(1));
    ASSERT_FALSE(area.isEmpty());
    const QPoint origem
        = Scheduler.Visao()->viewport()->mapTo(&Scheduler, area.center() + QPoint(area.width() / 4, 0));
    EXPECT_EQ(fotos.back().pixelColor(origem), QColor(Qt::red)); // COR_FUNDO 255 of "Visita"
    for (auto [tipo, nome] : { std::pair { TSchedulerVisaoTipo::svSemana, "semana" },
             std::pair { TSchedulerVisaoTipo::svMes, "mes" },
             std::pair { TSchedulerVisaoTipo::svAgenda, "agenda" } }) {
        Scheduler.SetVisaoTipo(tipo);
        Scheduler.IrPara(kDia);
        foto(QString::fromUtf8(nome));
    }
    for (std::size_t i = 0; i < fotos.size(); ++i)
        for (std::size_t j = i + 1; j < fotos.size(); ++j)
            EXPECT_NE(fotos[i], fotos[j]);

    Scheduler.SetVisaoTipo(TSchedulerVisaoTipo::svDia);
    Scheduler.SelecionarDias({ kDia });
    Scheduler.Visao()->RolarPara(QTime(8, 0));
    QCoreApplication::processEvents();
    QString caption;
    Respostas.Adicionar([&caption](QWidget &pJanela) {
        caption
            = pJanela.windowTitle() + u'|' + static_cast<TfCustomEventEditor &>(pJanela).teSubject->text();
        QTest::mouseClick(static_cast<TfCustomEventEditor &>(pJanela).btnCancel, Qt::LeftButton);
    });
    const QRect visita = Scheduler.Visao()->AreaDoEvento(Variant(1));
    QTest::mouseDClick(Scheduler.Visao()->viewport(), Qt::LeftButton, {}, visita.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Respostas.Esgotadas() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(caption, u"Agendamento|Visita"_s);
    EXPECT_EQ(Respostas.Inesperados, 0);
}

TEST_F(TAgendaSchedulerTest, TheLinkedOrderAndInvoiceGoIntoTheSubjectAndTheOrderFillsAnEmptyCustomer)
{
    TSchedulerEvento novo = Scheduler.Armazenamento()->NovoEvento(
        QDateTime(kDia, QTime(16, 0)), QDateTime(kDia, QTime(17, 0)), Variant::Null());
    novo.Caption = u"Visita"_s;
    novo.SetCustomizado(u"FK_PEDIDO"_s, Variant(10));
    novo.SetCustomizado(u"FK_NOTA_FISCAL"_s, Variant(55));
    const bool gravou = Editar(novo, [](TfCustomEventEditor &pEditor) {
        EXPECT_EQ(pEditor.teSubject->text(), u"Visita (PED VENDA: 10 NT: 55)"_s);
        EXPECT_EQ(pEditor.BtnEd_Cliente->text(), u"20"_s);
        EXPECT_EQ(pEditor.Lbl_Cliente->text(), u"Serra Verde"_s);
        EXPECT_EQ(pEditor.teTelefone->text(), u"1133334444"_s);
        EXPECT_EQ(pEditor.teEmail->text(), u"contato@serraverde.com.br"_s);
        EXPECT_EQ(pEditor.Lbl_PedidoNew->text(), u"NRO PEDIDO: 10"_s);
        // Choosing the customer again brings the contact of its main address.
        pEditor.BtnEd_Cliente->clear();
        QTest::keyClicks(pEditor.BtnEd_Cliente, u"2x0"_s);
        EXPECT_EQ(pEditor.BtnEd_Cliente->text(), u"20"_s);
        EXPECT_EQ(pEditor.teLocation->text(), u"Marta"_s);
        QTest::keyClicks(pEditor.BtnEd_Categoria, u"2"_s);
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(gravou);
    EXPECT_EQ(Coluna(101, u"LOCATION"_s).AsString(), u"Marta"_s);
    EXPECT_EQ(Coluna(101, u"CAPTION"_s).AsString(), u"Visita (PED VENDA: 10 NT: 55)"_s);
    EXPECT_EQ(Coluna(101, u"FK_CADASTRO"_s).AsInteger(), 20);
    EXPECT_EQ(Coluna(101, u"FK_PEDIDO"_s).AsInteger(), 10);
    EXPECT_EQ(Coluna(101, u"LABELCOLOR"_s).AsInteger(), 16711680);
    EXPECT_EQ(Coluna(101, u"STATE"_s).AsInteger(), 0);

    // A subject without links is only single-spaced and trimmed; a suffix replaces the last one.
    EXPECT_EQ(TfCustomEventEditor::ComSufixo(u"  Ligar  para   Marta "_s, QString()), u"Ligar para Marta"_s);
    EXPECT_EQ(TfCustomEventEditor::ComSufixo(u"Visita (PED VENDA: 10)"_s, u"PED VENDA: 10 NT: 55"_s),
        u"Visita (PED VENDA: 10 NT: 55)"_s);
}

TEST_F(
    TAgendaSchedulerTest, ANewAppointmentWithoutTimesRunsFromEightToHalfPastAndOneOfNoLengthLastsHalfAnHour)
{
    const QDate hoje = QDate::currentDate();
    Editar(Scheduler.Armazenamento()->NovoEvento(QDateTime(), QDateTime(), Variant::Null()),
        [hoje](TfCustomEventEditor &pEditor) {
            EXPECT_EQ(pEditor.deStart->date(), hoje);
            EXPECT_EQ(pEditor.teStart->time(), QTime(8, 0));
            EXPECT_EQ(pEditor.deEnd->date(), hoje);
            EXPECT_EQ(pEditor.teEnd->time(), QTime(8, 30));
            EXPECT_EQ(pEditor.icbShowTimeAs->currentText(), u"Programado"_s);
            EXPECT_TRUE(pEditor.btnOk->isEnabled());
        });
    const QDateTime inicio(kDia, QTime(15, 0));
    Editar(Scheduler.Armazenamento()->NovoEvento(inicio, inicio, Variant::Null()),
        [](TfCustomEventEditor &pEditor) {
            EXPECT_EQ(pEditor.teStart->time(), QTime(15, 0));
            EXPECT_EQ(pEditor.teEnd->time(), QTime(15, 30));
        });
}

TEST_F(TAgendaSchedulerTest, OnlyAScheduledAppointmentCanBeChanged)
{
    struct TCaso {
        int ID;
        bool Editavel;
    };
    for (const TCaso caso : { TCaso { 1, true }, TCaso { 2, false } })
        Editar(Evento(caso.ID), [caso](TfCustomEventEditor &pEditor) {
            for (QWidget *controle : std::initializer_list<QWidget *> { pEditor.btnOk, pEditor.BtnEd_Cliente,
                     pEditor.BtnEd_Categoria, pEditor.teSubject, pEditor.meMessage, pEditor.icbShowTimeAs })
                EXPECT_EQ(controle->isEnabled(), caso.Editavel)
                    << caso.ID << controle->objectName().toStdString();
        });
}

TEST_F(TAgendaSchedulerTest, TheCustomerIsRequiredOnlyWithAnOrderOrAttachedInstalments)
{
    auto semClienteOk = [](TfCustomEventEditor &pEditor) {
        pEditor.BtnEd_Cliente->clear();
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    };
    // Billing appointment 3 has an instalment attached.
    EXPECT_FALSE(Editar(Evento(3), semClienteOk));
    EXPECT_TRUE(Mensagens.contains(u"É necessário selecionar o cliente!"_s))
        << Mensagens.join(u'|').toStdString();
    Mensagens.clear();

    TSchedulerEvento comPedido = Evento(1);
    comPedido.SetCustomizado(u"FK_PEDIDO"_s, Variant(10));
    EXPECT_FALSE(Editar(comPedido, semClienteOk));
    EXPECT_TRUE(Mensagens.contains(u"É necessário selecionar o cliente!"_s));
    Mensagens.clear();

    EXPECT_TRUE(Editar(Evento(1), semClienteOk));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Coluna(1, u"FK_CADASTRO"_s).IsNull() || Coluna(1, u"FK_CADASTRO"_s).AsInteger() == 0);
    EXPECT_EQ(Coluna(1, u"RECURRENCEINFO"_s).AsString(), u"serie"_s);

    TSchedulerEvento semCategoria = Evento(1);
    EXPECT_FALSE(Editar(semCategoria, [](TfCustomEventEditor &pEditor) {
        pEditor.BtnEd_Categoria->clear();
        QTest::mouseClick(pEditor.btnOk, Qt::LeftButton);
    }));
    EXPECT_TRUE(Mensagens.contains(u"É necessário selecionar a categoria!"_s));
}

TEST_F(TAgendaSchedulerTest, TheMapPageHoldsTheRecordedPositionAsNumbersAndOpensOnlyFromItsButton)
{
    QStringList abertos;
    TPN_Sistema::InstalarAbridor([&abertos](const QUrl &pUrl) {
        abertos << pUrl.toString();
        return true;
    });
    QString arquivo;
    Editar(Evento(4), [&arquivo](TfCustomEventEditor &pEditor) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pEditor.ArquivoMapa().isEmpty(); }));
        arquivo = pEditor.ArquivoMapa();
        EXPECT_TRUE(pEditor.Pnl_Browser->isVisible());
        QTest::mouseClick(pEditor.Frm_Navegador1->Btn_Abrir, Qt::LeftButton);
    });
    TPN_Sistema::InstalarAbridor({});
    ASSERT_TRUE(arquivo.endsWith(u"/norvia/mapa.html"_s));
    QFile pagina(arquivo);
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(pagina.readAll());
    EXPECT_TRUE(html.contains(u"/maps?q=-23.5505%2C-46.6333&hl=es;z=14&amp;output=embed"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"width=\"540\" height=\"270\""_s));
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(u"mapa.html"_s));
}

} // namespace
