// Finishing an attendance ("Finalizar [F10]") as a technician does it, offscreen on an
// embedded database: the state, end and times each option leaves, the failed-contact
// attempts adding up to "Sem Solução", the checks in their order, a cancelled or refused
// finishing that saves nothing and puts back what it changed, the external window's short
// list, and the satisfaction survey that only a concluded ticket sends.

#include "MesaSuporteTeste.h"

#include "../TestSmtpServer.h"

#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/grids/TMultiSelect.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class Finalizacao : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
    }

    TfCad_NovoSuporteMultiplo *Atendendo(int pID, const QString &pClasse = T_NovoSuporteMultiplo::kBasico)
    {
        // As the desk does: the ticket is claimed before its window is asked for.
        const int tecnico = GSysCfgNorvia().Usuario().FuncionarioID;
        EXPECT_TRUE(TCad_NovoSuporte::Reivindicar(*TBaseDadosPadrao::BD(), pID, tecnico).Ganha);
        TfCad_NovoSuporteMultiplo *janela = T_NovoSuporteMultiplo::GetMultiForm(pClasse, Protocolo(pID));
        janela->Atender(pID, true);
        janela->resize(1100, 720);
        janela->show();
        QCoreApplication::processEvents();
        return janela;
    }

    QString Ticket(int pID, const char *pColunas)
    {
        return Valor(
            u"select %1 from NEW_SUPORTE where ID = %2"_s.arg(QString::fromLatin1(pColunas)).arg(pID))
            .AsString();
    }
};

TEST_F(Finalizacao, EachOptionLeavesItsStateEndAndTimes)
{
    const struct {
        int Opcao;
        const char *Resultado; // STATUS/DATA_FINAL set/TEMPO_TOTAL set/interval closed
        bool Fecha;
    } casos[] = {
        { 0, "3/S/S/S", true },
        { 4, "2/N/S/S", true },
        { 5, "4/S/S/S", true },
        { -1, "0/N/N/N", false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Opcao);
        const int id = Esperando();
        TfCad_NovoSuporteMultiplo *janela = Atendendo(id);
        Preencher(*janela);
        Dialogos.clear();
        Finalizar(*janela, caso.Opcao);
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Ticket(id,
                      "STATUS || '/' || iif(DATA_FINAL is null, 'N', 'S') || '/' || iif(TEMPO_TOTAL is null, "
                      "'N', 'S') "
                      "|| '/' || (select iif(count(*) = 0, 'N', 'S') from NEW_SUPORTE_ATENDIMENTO A "
                      "where A.FK_NEW_SUPORTE = NEW_SUPORTE.ID and A.DATA_FINAL is not null)"),
            QString::fromLatin1(caso.Resultado));
        EXPECT_EQ(janela->isVisible(), !caso.Fecha);
        EXPECT_EQ(janela->EmAtendimento(), !caso.Fecha);
        if (caso.Fecha)
            EXPECT_EQ(Ticket(id, "TAG || '/' || CONTATO || '/' || CONTATADO_POR"), u"3|/ROBERTO/0"_s);
        FecharJanelas();
    }
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(Finalizacao, TheChecksComeInTheirOrder)
{
    TfCad_NovoSuporteMultiplo *janela = Atendendo(Esperando());
    Executar(u"update NEW_SUPORTE set CONTATO_E_MAIL = null"_s);
    const char *mensagens[] = {
        "o campo assunto deve ser preenchido!",
        "o campo problema deve ser preenchido!",
        "o campo contato deve ser preenchido!",
        "o campo TAG deve ser preenchido!",
        "o campo análise deve ser preenchido!",
        "o campo Acesso Remoto deve ser preenchido!",
    };
    janela->Cadastro()->Campo(u"CONTATO_E_MAIL"_s)->SetAsString(u"roberto@@cliente"_s);
    for (int passo = 0; passo < int(std::size(mensagens)); ++passo) {
        SCOPED_TRACE(mensagens[passo]);
        if (passo > 0)
            Preencher(*janela, passo);
        Dialogos.clear();
        QTest::keyClick(janela, Qt::Key_F10);
        EXPECT_TRUE(Mostrou(QString::fromUtf8(mensagens[passo]))) << Dialogos.join(u'\n').toStdString();
    }
    Preencher(*janela, 6);
    Dialogos.clear();
    QTest::keyClick(janela, Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"O E-Mail digitado no campo  E-Mail é inválido!"_s))
        << Dialogos.join(u'\n').toStdString();
    Digitar(janela->DBEd_Email, u"roberto@cliente.com.br"_s);
    Dialogos.clear();
    QTest::keyClick(janela, Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"Campo \"CONTATADO POR\" não pode ser vazio!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(janela->EmAtendimento());
    EXPECT_EQ(FModais.Inesperados, 0) << "no option is offered before the checks pass";
}

// The attempts of all attendances add up: paused, back to the queue, then closed.
TEST_F(Finalizacao, TheThirdFailedContactClosesTheTicketWithoutSolution)
{
    const int id = Esperando();
    TfCad_NovoSuporteMultiplo *janela = Atendendo(id);
    Preencher(*janela);
    Finalizar(*janela, 6);
    EXPECT_EQ(Oferecidos.size(), 7) << "the first attendance cannot go back to the queue for lack of contact";
    EXPECT_EQ(Ticket(id, "STATUS || '/' || QTD_TENTATIVAS || '/' || iif(DATA_FINAL is null, 'N', 'S')"),
        u"2/1/N"_s);

    janela = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id));
    Clicar(janela->Btn_Editar);
    ASSERT_TRUE(janela->EmAtendimento()) << Dialogos.join(u'\n').toStdString();
    DigitarMemo(janela->DBMm_AnaliseAtndmnt, u"Sem resposta."_s);
    Finalizar(*janela, 7);
    EXPECT_EQ(Oferecidos.size(), 8);
    EXPECT_EQ(Ticket(id, "STATUS || '/' || QTD_TENTATIVAS || '/' || iif(DATA_FINAL is null, 'N', 'S')"),
        u"1/2/N"_s);

    Dialogos.clear();
    janela = Atendendo(id);
    DigitarMemo(janela->DBMm_AnaliseAtndmnt, u"Sem resposta de novo."_s);
    Finalizar(*janela, 6);
    EXPECT_EQ(Ticket(id, "STATUS || '/' || QTD_TENTATIVAS || '/' || iif(DATA_FINAL is null, 'N', 'S')"),
        u"4/3/S"_s);
    EXPECT_TRUE(
        Mostrou(u"Limite de tentativas sem sucesso excedido, o Suporte foi finalizado sem solução!"_s))
        << Dialogos.join(u'\n').toStdString();
}

// Carla (grade 2 of 3) hands the ticket on to the next grade of a department ordered by score.
TEST_F(Finalizacao, ACancelledScorePutsTheGradeBackAndAConfirmedOneSavesIt)
{
    Executar(u"update SUPORTE_DEPARTAMENTO set TIPO_LISTA_ESPERA = 1 where ID = 6"_s);
    TBaseDadosPadrao::BD()->CacheInvalidate(u"SUPORTE_DEPARTAMENTO"_s);
    Entrar(kCarla, 103, 2);
    const int id = Esperando();
    Executar(u"update NEW_SUPORTE set FAIXA_IMPACTO = 5, FAIXA_URGENCIA = 7 where ID = %1"_s.arg(id));
    TfCad_NovoSuporteMultiplo *janela = Atendendo(id);
    Preencher(*janela);
    ASSERT_EQ(janela->Cadastro()->Campo(u"GRAU"_s)->AsInteger(), 2);

    EscolherNaLista(1);
    FModais.Adicionar([](QWidget &pDialogo) { QTest::keyClick(&pDialogo, Qt::Key_Escape); });
    QTest::keyClick(janela, Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"Finalização do Atendimento cancelada pelo usuário!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(janela->EmAtendimento());
    EXPECT_EQ(janela->Cadastro()->Campo(u"GRAU"_s)->AsInteger(), 2);
    EXPECT_EQ(janela->Cadastro()->Campo(u"FAIXA_IMPACTO"_s)->AsInteger(), 5);

    QString bandas;
    EscolherNaLista(1);
    FModais.Adicionar([&bandas](QWidget &pDialogo) {
        const auto combos = pDialogo.findChildren<QComboBox *>();
        for (QComboBox *combo : combos)
            bandas += combo->currentText();
        QTest::mouseClick(pDialogo.findChild<QAbstractButton *>(u"Btn_Continuar"_s), Qt::LeftButton);
    });
    QTest::keyClick(janela, Qt::Key_F10);
    EXPECT_EQ(bandas, u"11"_s) << "the score dialog starts at 1 and 1";
    EXPECT_EQ(
        Ticket(id, "STATUS || '/' || GRAU || '/' || FAIXA_IMPACTO || '/' || FAIXA_URGENCIA"), u"1/3/1/1"_s);
}

TEST_F(Finalizacao, TheExternalWindowOffersTwoOptionsAndFillsInterno)
{
    const int id = Gravado(1, kAna, int(TSuporteTipo::SupTp_SuporteExterno), kClienteLivre);
    TfCad_NovoSuporteMultiplo *janela = Atendendo(id, T_NovoSuporteMultiplo::kExterno);
    EXPECT_FALSE(janela->DBCmbBox_Contatado->isVisible());
    Preencher(*janela, 5);
    Finalizar(*janela, 1);
    EXPECT_EQ(Oferecidos, (QStringList { u"1- Finalizar como Concluido"_s, u"2- Pausar Atendimento"_s }));
    EXPECT_EQ(Ticket(id, "STATUS || '/' || CONTATADO_POR"), u"2/4"_s);
}

class PesquisaSatisfacao : public Finalizacao {
protected:
    void SetUp() override
    {
        Finalizacao::SetUp();
        Executar(
            u"insert into EMAIL (ID, EMAIL, PROVEDOR, PORTA) values (1, 'suporte@casa.com', '127.0.0.1', %1)"_s
                .arg(FServidor.Porta()));
        Executar(
            u"insert into INTEGRACAO_WP_TEMPLATE (ID, TIPO, DESCRICAO, MENSAGEM) values (1, 3, 'PESQUISA', "
            "'Olá {CONTATO}, como foi o atendimento do protocolo {PROTOCOLO}?')"_s);
        Executar(u"update CADASTRO set CHK_EMPRESA = 'S' where ID = 1"_s);
        Executar(u"insert into CADASTRO_FISCAL (FK_CADASTRO) values (1)"_s);
        Executar(
            u"insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_WP_TEMPLATE_PS, FK_WP_TEMPLATE_MAIL) values (1, 1, 1)"_s);
    }

    TestSupport::TestSmtpServer FServidor;
};

TEST_F(PesquisaSatisfacao, OnlyAConcludedTicketSendsTheSurveyOnce)
{
    const int pausado = Esperando();
    TfCad_NovoSuporteMultiplo *janela = Atendendo(pausado);
    Preencher(*janela);
    Finalizar(*janela, 4);
    const int concluido = Esperando();
    janela = Atendendo(concluido);
    Preencher(*janela);
    Finalizar(*janela, 0);
    EXPECT_FALSE(janela->isVisible()) << "the window does not wait for the survey";
    ASSERT_TRUE(FServidor.EsperarMensagens(1));
    EXPECT_FALSE(FServidor.EsperarMensagens(2, 1500));
    const TestSupport::TestSmtpMessage mensagem = FServidor.Mensagens().first();
    EXPECT_EQ(mensagem.To, QStringList { u"roberto@cliente.com.br"_s });
    EXPECT_TRUE(mensagem.Texto().contains(
        u"Olá ROBERTO, como foi o atendimento do protocolo %1?"_s.arg(Protocolo(concluido))))
        << mensagem.Texto().toStdString();
}

} // namespace
