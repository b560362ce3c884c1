#include "AgendaTeste.h"

#include "agenda/appointments/TCns_CadastroAgendaContaParcela.h"
#include "agenda/appointments/TOtr_AgendaControle.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "services/IAlertTelas.h"
#include "support/TRespostasModais.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>

using TestAgenda::TBaseAgenda;
using namespace Qt::StringLiterals;

namespace {

// Appointment 50 of the customer (main address with only a mobile and a WhatsApp number) is
// a billing one: instalment 1 still owes 100.00, instalment 2 is paid. 51 has no customer, 52
// is done already, 53 has no category (and is due all the same).
class AgendaPendente : public TBaseAgenda {
protected:
    void SetUp() override
    {
        TBaseAgenda::SetUp();
        Executar({ "update CADASTRO set E_MAIL = 'compras@serraverde.com.br', E_MAIL_ALTERNATIVO = "
                   "'financeiro@serraverde.com.br' where ID = 30",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR, WHATSAPP) "
            "values (1, 30, 0, ' ', '(48) 99911-2233', '(48) 98877-6655')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE) values (2, 30, 1, '(48) "
            "3222-0000')",
            "insert into CONTA_CORRENTE (ID, MULTA_PERCENTUAL, JUROS_PERCENTUAL) values (1, 2, 1)",
            "insert into CONTA (ID, DOCUMENTO, DATA_EMISSAO, FK_EMPRESA, FK_CADASTRO) values (1, 'FAT-77', "
            "date '2026-02-01', 1, 30)",
            "insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, DOCUMENTO, DATA_VENCIMENTO, "
            "VALOR_PARCELA, VALOR_PAGO, VALOR_DESCONTO, VALOR_MULTA, VALOR_JUROS, ACRESCIMO_FINANCEIRO, "
            "TAXA_FINANCEIRA) values (1, 1, 1, 0, 'FAT-77/1', date '2026-03-01', 100, 0, 0, 0, 0, 0, 0)",
            "insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, DOCUMENTO, DATA_VENCIMENTO, "
            "VALOR_PARCELA, VALOR_PAGO, VALOR_DESCONTO, VALOR_MULTA, VALOR_JUROS, ACRESCIMO_FINANCEIRO, "
            "TAXA_FINANCEIRA) values (2, 1, 1, 2, 'FAT-77/2', date '2026-02-01', 100, 100, 0, 0, 0, 0, 0)" });
        Agendamento(50, u"Cobrar a fatura"_s, u"20"_s,
            u", FK_CADASTRO, FK_CATEGORIA, LOCATION, OBSERVACAO, FK_CONTA"_s,
            u", 30, 2, 'Sr. Jorge', 'Ligar depois das 10h', 1"_s);
        Agendamento(51, u"Sem cliente"_s, u"null"_s, u", FK_CATEGORIA"_s, u", 1"_s);
        Agendamento(52, u"Feito"_s, u"20"_s, u", FK_CATEGORIA"_s, u", 1"_s);
        Agendamento(53, u"Sem categoria"_s, u"20"_s);
        Executar({ "update AGENDA set STATE = 1 where ID = 52",
            "insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (1, 50, 1)",
            "insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (2, 50, 2)" });
    }

    QString Periodo(int pId)
    {
        return Valor(
            QStringLiteral("select extract(day from START_AGE) || '/' || extract(month from START_AGE) "
                           "|| ' ' || substring(cast(cast(START_AGE as time) as varchar(13)) from 1 for 5) "
                           "|| '-' || substring(cast(cast(FINISH as time) as varchar(13)) from 1 for 5) "
                           "from AGENDA where ID = %1")
                .arg(pId))
            .AsString();
    }

    // The dialogs shown, each cut to its expected message when it starts with it (the caption
    // and the buttons' texts follow the message).
    QStringList Mensagens(const QStringList &pEsperadas) const
    {
        QStringList mensagens;
        for (int i = 0; i < Perguntas.size(); ++i)
            mensagens << (i < pEsperadas.size() && Perguntas[i].startsWith(pEsperadas[i]) ? pEsperadas[i]
                                                                                          : Perguntas[i]);
        return mensagens;
    }

    // The bound labels show the row once the binding's batch ends.
    static bool Mostrado(const QLabel *pRotulo, const QString &pTexto)
    {
        return QTest::qWaitFor([&] { return pRotulo->text() == pTexto; });
    }

    int Estado(int pId)
    {
        return Valor(QStringLiteral("select STATE from AGENDA where ID = %1").arg(pId)).AsInteger();
    }

    // Runs pAcao once the dialog for pId is up and returns when the dialog closed.
    void Exibir(int pId, std::function<void(TfOtr_Agenda &)> pAcao)
    {
        TfOtr_Agenda dialogo(nullptr, pId);
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([&](QWidget &pJanela) {
            EXPECT_EQ(&pJanela, &dialogo);
            pAcao(dialogo);
        });
        dialogo.ShowModal();
        EXPECT_TRUE(respostas.Esgotadas()) << "the dialog did not show";
        EXPECT_FALSE(dialogo.isVisible());
    }
};

TEST_F(AgendaPendente, ThePeriodsOfPostponingAddMinutesHoursOrCalendarMonths)
{
    EXPECT_EQ(TfOtr_Agenda::Periodos(),
        QStringList({ u"15 Minutos"_s, u"30 Minutos"_s, u"1 Hora"_s, u"2 Horas"_s, u"3 Horas"_s, u"6 Horas"_s,
            u"1 Dia"_s, u"3 Dias"_s, u"7 Dias"_s, u"1 Mes"_s, u"2 Meses"_s }));
    const TDateTime servidor = Rtl::EncodeDateTime(2026, 1, 31, 14, 5, 0, 0);
    const QStringList esperados { u"31/01/2026 14:20"_s, u"31/01/2026 14:35"_s, u"31/01/2026 15:05"_s,
        u"31/01/2026 16:05"_s, u"31/01/2026 17:05"_s, u"31/01/2026 20:05"_s, u"01/02/2026 14:05"_s,
        u"03/02/2026 14:05"_s, u"07/02/2026 14:05"_s, u"28/02/2026 14:05"_s, u"31/03/2026 14:05"_s };
    for (int periodo = 0; periodo < esperados.size(); ++periodo)
        EXPECT_EQ(Rtl::FormatDateTime(u"dd/mm/yyyy hh:nn"_s, TfOtr_Agenda::AdiarPor(servidor, periodo)),
            esperados[periodo])
            << TfOtr_Agenda::Periodos()[periodo].toStdString();
}

TEST_F(AgendaPendente, TheControllerLoadsOneProgrammedAppointmentWithItsContacts)
{
    TOtr_AgendaControle controle(nullptr);
    controle.AbrirConsulta(50);
    TDataSet &agenda = *controle.DtSet();
    ASSERT_EQ(agenda.RecordCount(), 1);
    EXPECT_EQ(agenda.FieldByName(u"CAD_RAZAO_SOCIAL"_s).AsString(), u"30-MERCADO SERRA VERDE LTDA"_s);
    EXPECT_EQ(
        agenda.FieldByName(u"FONE"_s).AsString(), u"Celular: (48) 99911-2233 / WhatsApp: (48) 98877-6655"_s)
        << "only the main address's numbers that are present";
    EXPECT_EQ(agenda.FieldByName(u"E_MAIL"_s).AsString(),
        u"compras@serraverde.com.br / financeiro@serraverde.com.br"_s);
    EXPECT_EQ(agenda.FieldByName(u"CONTATO"_s).AsString(), u"Sr. Jorge"_s);
    EXPECT_EQ(agenda.FieldByName(u"OBSERVACAO"_s).AsString(), u"Ligar depois das 10h"_s);
    EXPECT_EQ(agenda.FieldByName(u"IS_COBRANCA"_s).AsInteger(), 1);
    EXPECT_EQ(agenda.FieldByName(u"LKP_CATEGORIA"_s).AsString(), u"COBRANÇA"_s);
    EXPECT_EQ(agenda.FieldByName(u"COR_CATEGORIA"_s).AsInteger(), 255);
    EXPECT_EQ(agenda.FieldByName(u"LKP_CONTA"_s).AsString(), u"Documento: FAT-77"_s);
    EXPECT_TRUE(agenda.FieldByName(u"LKP_PEDIDO_ID"_s).IsNull());

    controle.AbrirConsulta(51);
    ASSERT_EQ(agenda.RecordCount(), 1);
    EXPECT_EQ(agenda.FieldByName(u"CAD_RAZAO_SOCIAL"_s).AsString(), u"SEM CLIENTE VINCULADO"_s);
    EXPECT_EQ(agenda.FieldByName(u"IS_COBRANCA"_s).AsInteger(), 0);
    EXPECT_EQ(agenda.FieldByName(u"E_MAIL"_s).AsString(), QString());
    controle.AbrirConsulta(53);
    ASSERT_EQ(agenda.RecordCount(), 1) << "an appointment without category is still found";
    EXPECT_TRUE(agenda.FieldByName(u"LKP_CATEGORIA"_s).IsNull());
    EXPECT_TRUE(agenda.FieldByName(u"COR_CATEGORIA"_s).IsNull());
    for (const int id : { 52, 99 }) {
        controle.AbrirConsulta(id);
        EXPECT_TRUE(agenda.IsEmpty()) << "done or missing: " << id;
    }
}

TEST_F(AgendaPendente, PostponingKeepsTheWholeMinutesOfTheDurationAndRefusesAnEndBeforeTheStart)
{
    TOtr_AgendaControle controle(nullptr);
    controle.AbrirConsulta(50);
    const TDateTime servidor = Rtl::EncodeDateTime(2026, 3, 10, 14, 5, 0, 0);
    controle.AdiarContato(
        50, TfOtr_Agenda::AdiarPor(servidor, TfOtr_Agenda::Periodos().indexOf(u"1 Hora"_s)));
    EXPECT_EQ(Periodo(50), u"10/3 15:05-16:35"_s) << "10:00 to 11:30 by one hour at 14:05";

    FObservador->Executar(u"update AGENDA set FINISH = timestamp '2026-03-10 10:29:59', START_AGE = "
                          "timestamp '2026-03-10 10:00' where ID = 51"_s);
    controle.AbrirConsulta(51);
    controle.AdiarContato(51, Rtl::EncodeDateTime(2026, 3, 12, 8, 0, 0, 0));
    EXPECT_EQ(Periodo(51), u"12/3 08:00-08:29"_s) << "29 minutes 59 seconds last 29 minutes";
    EXPECT_EQ(TOtr_AgendaControle::DuracaoMinutos(Rtl::EncodeDateTime(2026, 3, 10, 10, 0, 0, 0),
                  Rtl::EncodeDateTime(2026, 3, 10, 8, 30, 0, 0)),
        90)
        << "the absolute difference";

    controle.AdiarContato(
        51, Rtl::EncodeDateTime(2026, 3, 13, 9, 0, 0, 0), Rtl::EncodeDateTime(2026, 3, 13, 9, 0, 0, 0));
    EXPECT_EQ(Periodo(51), u"13/3 09:00-09:00"_s);
    EXPECT_EQ(Falha([&] {
        controle.AdiarContato(
            51, Rtl::EncodeDateTime(2026, 3, 14, 9, 0, 0, 0), Rtl::EncodeDateTime(2026, 3, 14, 8, 0, 0, 0));
    }),
        u"Período inválido! Data final menor que a data inicial."_s);
    EXPECT_EQ(Periodo(51), u"13/3 09:00-09:00"_s) << "nothing written";

    controle.AlterarStatus(51, TCadastroAgendaStatus::CadAgeSt_Cancelado);
    EXPECT_EQ(Estado(51), 2);
}

TEST_F(AgendaPendente, OnlyTheAttachedInstalmentsWithABalanceAreListed)
{
    std::unique_ptr<TCns_CadastroAgendaContaParcela> parcelas(
        TBasePesquisa::Create<TCns_CadastroAgendaContaParcela>(nullptr));
    parcelas->SetAgendaID(50);
    parcelas->Abrir();
    TDataSet &linhas = *parcelas->DtSet();
    ASSERT_EQ(linhas.RecordCount(), 1);
    EXPECT_EQ(linhas.FieldByName(u"DOCUMENTO"_s).AsString(), u"FAT-77/1"_s);
    EXPECT_EQ(linhas.FieldByName(u"CONTA_DOCUMENTO"_s).AsString(), u"FAT-77"_s);
    EXPECT_DOUBLE_EQ(linhas.FieldByName(u"SALDO"_s).AsFloat(), 100.0);
    EXPECT_EQ(linhas.FieldByName(u"DIAS_ATRASO"_s).AsInteger(), 0);
    EXPECT_EQ(linhas.FieldByName(u"SELECIONADO"_s).AsString(), u"False"_s);
    EXPECT_EQ(parcelas->AgendaID(), 0) << "the filter holds for one opening";

    FObservador->Executar(u"update CONTA_PARCELA set VALOR_PAGO = 100 where ID = 1"_s);
    parcelas->SetAgendaID(50);
    parcelas->Abrir();
    EXPECT_TRUE(linhas.IsEmpty());
}

TEST_F(AgendaPendente, AnAppointmentNotFoundIsToldAndTheDialogCloses)
{
    TfOtr_Agenda dialogo(nullptr, 52);
    dialogo.ShowModal();
    const QStringList aviso { u"Agendamento não localizado"_s };
    EXPECT_EQ(Mensagens(aviso), aviso);
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(AgendaPendente, TheDialogShowsTheBillingAppointmentAndMarksItDone)
{
    Exibir(50, [&](TfOtr_Agenda &pDialogo) {
        EXPECT_EQ(pDialogo.Caption(), u"Contato :30-MERCADO SERRA VERDE LTDA"_s);
        EXPECT_EQ(pDialogo.Lbl_Titulo->text(), u"Agendamento Pendente - 10/03/2026 10:00 às 11:30"_s);
        EXPECT_TRUE(Mostrado(pDialogo.DBLbl_Cad_RazaoSocial, u"30-MERCADO SERRA VERDE LTDA"_s));
        EXPECT_EQ(
            pDialogo.DBLbl_FoneCelular->text(), u"Celular: (48) 99911-2233 / WhatsApp: (48) 98877-6655"_s);
        EXPECT_EQ(pDialogo.DBLbl_ContatoFone->text(), u"Sr. Jorge"_s);
        EXPECT_EQ(pDialogo.DBLbl_Conta->text(), u"Documento: FAT-77"_s);
        EXPECT_EQ(pDialogo.DBMm_Observacao->toPlainText(), u"Ligar depois das 10h"_s);
        EXPECT_TRUE(pDialogo.DBMm_Observacao->isReadOnly());
        EXPECT_TRUE(pDialogo.Pnl_Parcelas->isVisible()) << "a billing appointment";
        EXPECT_EQ(pDialogo.Lbl_Parcelas->text(), u"Parcelas referentes a esta cobrança"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pDialogo.DBGrid_Contas->model()->rowCount() == 1; }));
        EXPECT_TRUE(pDialogo.Pnl_Conta->isVisible());
        EXPECT_FALSE(pDialogo.Pnl_Pedido->isVisible());
        EXPECT_FALSE(pDialogo.Pnl_Nota->isVisible());
        EXPECT_EQ(pDialogo.Pnl_Links->height(), 100 - 2 * 33);
        EXPECT_EQ(pDialogo.Btn_VerPedido->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(pDialogo.Cmb_AdiarPor->currentText(), u"15 Minutos"_s);
        const QImage cor = pDialogo.Pnl_CorCategoria->grab().toImage();
        EXPECT_EQ(cor.pixelColor(cor.rect().center()), QColor(Qt::red)) << "the category's colour 255";
        pDialogo.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"TfOtr_Agenda.png"_s));
        QTest::mouseClick(pDialogo.Btn_Realizado, Qt::LeftButton);
    });
    EXPECT_EQ(Estado(50), 1);
}

TEST_F(AgendaPendente, TheDialogOfAnAppointmentWithoutCustomerHidesTheBillingAndLinks)
{
    Exibir(51, [&](TfOtr_Agenda &pDialogo) {
        EXPECT_TRUE(Mostrado(pDialogo.DBLbl_Cad_RazaoSocial, u"SEM CLIENTE VINCULADO"_s));
        EXPECT_FALSE(pDialogo.Pnl_Parcelas->isVisible());
        EXPECT_FALSE(pDialogo.Pnl_Links->isVisible());
        QTest::mouseClick(pDialogo.Btn_Cancelar, Qt::LeftButton);
    });
    EXPECT_EQ(Estado(51), 2);
}

TEST_F(AgendaPendente, TheDialogOfAnAppointmentWithoutCategoryOpensWithoutAColour)
{
    Exibir(53, [&](TfOtr_Agenda &pDialogo) {
        EXPECT_EQ(pDialogo.Lbl_Titulo->text(), u"Agendamento Pendente - 10/03/2026 10:00 às 11:30"_s);
        EXPECT_TRUE(pDialogo.Pnl_CorCategoria->styleSheet().isEmpty()) << "not painted black";
        QTest::mouseClick(pDialogo.Btn_Realizado, Qt::LeftButton);
    });
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Estado(53), 1);
}

TEST_F(AgendaPendente, PostponingByAPeriodCountsFromTheServersClock)
{
    const TDateTime antes = TBaseDadosPadrao::BD()->GetDateTime();
    Exibir(50, [&](TfOtr_Agenda &pDialogo) {
        pDialogo.Cmb_AdiarPor->setFocus();
        QTest::keyClick(pDialogo.Cmb_AdiarPor, Qt::Key_Down);
        QTest::keyClick(pDialogo.Cmb_AdiarPor, Qt::Key_Down);
        EXPECT_EQ(pDialogo.Cmb_AdiarPor->currentText(), u"1 Hora"_s);
        QTest::mouseClick(pDialogo.Btn_ExecutarAdiarPor, Qt::LeftButton);
    });
    const TDateTime depois = TBaseDadosPadrao::BD()->GetDateTime();
    const TDateTime inicio = Valor(u"select START_AGE from AGENDA where ID = 50"_s).AsDateTime();
    const TDateTime fim = Valor(u"select FINISH from AGENDA where ID = 50"_s).AsDateTime();
    EXPECT_GE(inicio, Rtl::IncMinute(antes, 60) - 1.0 / 86400);
    EXPECT_LE(inicio, Rtl::IncMinute(depois, 60) + 1.0 / 86400);
    EXPECT_EQ(TOtr_AgendaControle::DuracaoMinutos(inicio, fim), 90);
    EXPECT_EQ(Estado(50), 0) << "still programmed, so it comes due again";
}

TEST_F(AgendaPendente, PostponingToATypedIntervalRefusesAnEndBeforeTheStart)
{
    Exibir(50, [&](TfOtr_Agenda &pDialogo) {
        const auto digitar = [](TPNMaskEdit *pEdit, const QString &pTexto) {
            pEdit->setFocus();
            pEdit->selectAll();
            QTest::keyClick(pEdit, Qt::Key_Home);
            QTest::keyClicks(pEdit, pTexto);
        };
        digitar(pDialogo.MkEd_DataIni, u"20032026"_s);
        digitar(pDialogo.MkEd_HoraIni, u"1400"_s);
        digitar(pDialogo.MkEd_DataFim, u"20032026"_s);
        digitar(pDialogo.MkEd_HoraFim, u"1300"_s);
        QTest::mouseClick(pDialogo.Btn_ExecutarAdiarPara, Qt::LeftButton);
        const QStringList recusa { u"Período inválido! Data final menor que a data inicial."_s };
        EXPECT_EQ(Mensagens(recusa), recusa);
        EXPECT_TRUE(pDialogo.isVisible());
        EXPECT_EQ(Periodo(50), u"10/3 10:00-11:30"_s);
        digitar(pDialogo.MkEd_HoraFim, u"1545"_s);
        QTest::mouseClick(pDialogo.Btn_ExecutarAdiarPara, Qt::LeftButton);
    });
    EXPECT_EQ(Periodo(50), u"20/3 14:00-15:45"_s);
}

TEST_F(AgendaPendente, LeavingAsksFirstAndChangesNothing)
{
    Exibir(50, [&](TfOtr_Agenda &pDialogo) {
        Aceitar = false;
        QTest::mouseClick(pDialogo.Btn_Fechar, Qt::LeftButton);
        EXPECT_TRUE(pDialogo.isVisible()) << "answered no";
        QTest::keyClick(pDialogo.Cmb_AdiarPor, Qt::Key_Escape);
        EXPECT_TRUE(pDialogo.isVisible()) << "answered no";
        Aceitar = true;
        QTest::keyClick(pDialogo.Cmb_AdiarPor, Qt::Key_Escape);
    });
    const QStringList perguntas(3, u"Tem certeza que deseja sair ?"_s);
    EXPECT_EQ(Mensagens(perguntas), perguntas);
    EXPECT_EQ(Periodo(50), u"10/3 10:00-11:30"_s);
    EXPECT_EQ(Estado(50), 0);
}

TEST_F(AgendaPendente, TheAlertOfADueAppointmentOpensTheDialog)
{
    TfOtr_Agenda::Instalar();
    ASSERT_TRUE(TAgendaDialogo::Abrir());
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfOtr_Agenda &>(pJanela);
        QTest::mouseClick(dialogo.Btn_Realizado, Qt::LeftButton);
    });
    TAgendaDialogo::Abrir()(51);
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(Estado(51), 1);
}

} // namespace
