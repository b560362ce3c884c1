// The attendance windows, offscreen on an embedded database: one window per ticket and kind
// (found again when hidden), a new ticket saved under its window's protocol, the permission
// refusal before any window, the close refused while attending, the time-limit warning once
// at the limit, the tag chips from and back to TAG, and the attachments page; the service
// order's service and arrival/departure boxes hidden and unbound here, shown on its own screen.

#include "MesaSuporteTeste.h"

#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TCad_NovoSuporteExternoManualInfo.h"
#include "support/onsite/TFCad_NovoSuporteExternoManual.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class JanelaAtendimento : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (12, 'MODEM', 1)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (15, 'BACKUP', 0)"_s);
    }
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        TMesaSuporteTeste::TearDown();
    }

    TfCad_NovoSuporteMultiplo *Atendendo(int pID)
    {
        TfCad_NovoSuporteMultiplo *janela
            = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(pID));
        janela->Atender(pID, false);
        return janela;
    }
    QStringList Chips(const TMultiSelect &pChips) const { return pChips.RetornarListaLookup(); }
};

TEST_F(JanelaAtendimento, TheWindowOfAProtocolIsReusedEvenHiddenAndKindsNeverShareOne)
{
    const int id = Esperando();
    TfCad_NovoSuporteMultiplo *basica
        = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id));
    EXPECT_EQ(basica->Caption(), u"Atend.: "_s + Protocolo(id));
    EXPECT_EQ(T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id)), basica);
    basica->hide();
    EXPECT_EQ(T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id)), basica);
    EXPECT_TRUE(basica->isVisible());
    const struct {
        const QString &Classe;
        const char *Prefixo;
    } outras[] = {
        { T_NovoSuporteMultiplo::kExterno, "Sup. Externo: " },
        { T_NovoSuporteMultiplo::kInterno, "Sup. Interno: " },
        { T_NovoSuporteMultiplo::kTarefa, "Tarefa Interna: " },
    };
    for (const auto &outra : outras) {
        TfCad_NovoSuporteMultiplo *janela = T_NovoSuporteMultiplo::GetMultiForm(outra.Classe, Protocolo(id));
        EXPECT_NE(janela, basica);
        EXPECT_EQ(janela->Caption(), QString::fromUtf8(outra.Prefixo) + Protocolo(id));
        EXPECT_EQ(QString::fromLatin1(janela->metaObject()->className()), outra.Classe);
    }
    EXPECT_EQ(Janelas().size(), 4);
}

TEST_F(JanelaAtendimento, ANewTicketIsSavedUnderTheProtocolItsWindowTookFirst)
{
    Entrar(kBruno, 102, 0);
    TfCad_NovoSuporteMultiplo *janela
        = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, QString());
    EXPECT_EQ(janela->Caption(), u"Atend.: 0000000007"_s);
    janela->NovoAtendimento(500);
    EXPECT_TRUE(janela->EmAtendimento());
    const int id = janela->Cadastro()->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(
        Valor(u"select PROTOCOLO || '/' || FK_EMPRESA || '/' || STATUS from NEW_SUPORTE where ID = %1"_s.arg(
                  id))
            .AsString(),
        u"0000000007/500/0"_s);
    EXPECT_EQ(
        janela->Cadastro()->Campo(u"CONTATO_E_MAIL"_s)->AsString().trimmed(), u"compras@bompreco.com.br"_s);
}

TEST_F(JanelaAtendimento, AUserWithoutTheWindowsModuleGetsNoWindow)
{
    Logar(kAna, TUsuarioTipo::UsTp_Usuario);
    Permitir(kAna, "TfCad_NovoSuporteMultiplo", false);
    EXPECT_EQ(
        Mensagem([] { T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, QString()); }),
        u"Usuário não tem permissão para acessar essa tela!"_s);
    EXPECT_TRUE(Janelas().isEmpty());
    EXPECT_EQ(Valor(u"select gen_id(GEN_NEW_SUPORTE_PROTOCOLO, 0) from RDB$DATABASE"_s).AsInteger(), 6);
}

TEST_F(JanelaAtendimento, TakingATicketThatIsNotWaitingIsRefusedAndWritesNothing)
{
    const int id = Gravado(2, kAna);
    TfCad_NovoSuporteMultiplo *janela
        = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id));
    EXPECT_EQ(Mensagem([&] { janela->Atender(id, false); }),
        u"Somente suportes com Status \"Em Espera\" podem ser Atendidos!"_s);
    EXPECT_FALSE(janela->EmAtendimento());
    janela->IniciarSuporteEmEspera(id);
    EXPECT_FALSE(janela->EmAtendimento());
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1"_s.arg(id))
                  .AsInteger(),
        0);
}

// The desk's claim left a ticket "Em Atendimento" held by another technician: this window
// refuses it with who holds it, opens no interval and leaves the holder.
TEST_F(JanelaAtendimento, AttendingATicketAnotherTechnicianHoldsIsRefusedWithWhoHoldsIt)
{
    const int id = Gravado(0, kAna);
    Executar(u"update NEW_SUPORTE set FK_TECNICO = 102 where ID = %1"_s.arg(id));
    TfCad_NovoSuporteMultiplo *janela
        = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id));
    EXPECT_EQ(Mensagem([&] { janela->Atender(id, true); }),
        u"O suporte %1 já foi assumido por BRUNO."_s.arg(Protocolo(id)));
    EXPECT_FALSE(janela->EmAtendimento());
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1"_s.arg(id))
                  .AsInteger(),
        0);
    EXPECT_EQ(Valor(u"select FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 102);
}

// Each start of a waiting or paused ticket claims it in the database first, for the user.
TEST_F(JanelaAtendimento, StartingAWaitingOrPausedTicketClaimsItForTheUser)
{
    const struct {
        const char *Caso;
        int Status;
        std::function<void(TfCad_NovoSuporteMultiplo &, int)> Iniciar;
    } casos[] = {
        { "Atender", 1, [](TfCad_NovoSuporteMultiplo &pJanela, int pID) { pJanela.Atender(pID, false); } },
        { "a waiting ticket started", 1,
            [](TfCad_NovoSuporteMultiplo &pJanela, int pID) { pJanela.IniciarSuporteEmEspera(pID); } },
        { "a paused ticket started", 2,
            [](TfCad_NovoSuporteMultiplo &pJanela, int pID) { pJanela.IniciarSuporteAguardando(pID); } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        const int id = Gravado(caso.Status, kAna);
        Executar(u"update NEW_SUPORTE set FK_TECNICO = 102 where ID = %1"_s.arg(id));
        TfCad_NovoSuporteMultiplo *janela
            = T_NovoSuporteMultiplo::GetMultiForm(T_NovoSuporteMultiplo::kBasico, Protocolo(id));
        caso.Iniciar(*janela, id);
        EXPECT_TRUE(janela->EmAtendimento());
        EXPECT_EQ(
            Valor(u"select STATUS || '/' || FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString(),
            u"0/101"_s);
        EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 and "
                        "FK_TECNICO = 101 and DATA_FINAL is null"_s.arg(id))
                      .AsInteger(),
            1);
    }
}

// Every attendance window has the three boxes hidden and bound to nothing, before and while
// attending (they are only enabled with the header); the service-order screen shows them on
// its data tab, bound to its service row.
TEST_F(JanelaAtendimento, TheServiceAndArrivalBoxesAreHiddenInTheAttendanceWindowsOnly)
{
    struct TCaixas {
        QWidget *Servico, *Chegada, *Saida;
    };
    const auto caixas = [](TfCad_NovoSuporteMultiplo &pJanela) {
        return TCaixas { pJanela.DBCmbBox_ServicoExecutado, pJanela.DBEd_DataHoraInicio,
            pJanela.DBEd_DataHoraFim };
    };
    const auto campo = [](const QWidget *pCaixa) {
        const TPNFieldDataLink *ligacao = TPNFieldDataLink::De(pCaixa);
        return ligacao ? ligacao->FieldName() : u"-"_s;
    };
    const struct {
        const QString &Classe;
        int Tipo;
    } janelas[] = {
        { T_NovoSuporteMultiplo::kBasico, 0 },
        { T_NovoSuporteMultiplo::kExterno, 1 },
        { T_NovoSuporteMultiplo::kInterno, 2 },
        { T_NovoSuporteMultiplo::kTarefa, 3 },
    };
    for (const auto &caso : janelas) {
        SCOPED_TRACE(caso.Classe.toStdString());
        const int id = Gravado(2, kAna, caso.Tipo);
        TfCad_NovoSuporteMultiplo *janela = T_NovoSuporteMultiplo::GetMultiForm(caso.Classe, Protocolo(id));
        ASSERT_TRUE(janela);
        janela->show();
        const TCaixas caixa = caixas(*janela);
        for (QWidget *controle : { caixa.Servico, caixa.Chegada, caixa.Saida }) {
            EXPECT_FALSE(controle->isVisible()) << controle->objectName().toStdString();
            EXPECT_FALSE(controle->isEnabled()) << "read-only until a start";
            EXPECT_EQ(campo(controle), u"-"_s);
        }
        for (const char *rotulo : { "Lbl_Servico", "Lbl_DataHoraInicio", "Lbl_DataHoraFim" })
            EXPECT_FALSE(janela->findChild<QWidget *>(QString::fromLatin1(rotulo))->isVisible()) << rotulo;
        janela->IniciarSuporteAguardando(id);
        ASSERT_TRUE(janela->EmAtendimento()) << Dialogos.join(u'\n').toStdString();
        for (QWidget *controle : { caixa.Servico, caixa.Chegada, caixa.Saida }) {
            EXPECT_FALSE(controle->isVisible()) << controle->objectName().toStdString();
            EXPECT_TRUE(controle->isEnabled()) << "enabled with the header";
            EXPECT_EQ(campo(controle), u"-"_s);
        }
    }

    TFCad_NovoSuporteExternoManual ordem;
    ordem.resize(1200, 800);
    ordem.show();
    ClicarAba(ordem.PgCtrl_Suporte, ordem.PgCtrl_Suporte->indexOf(ordem.TbSht_Dados));
    const std::pair<QWidget *, QString> daOrdem[] = {
        { ordem.DBCmbBox_ServicoExecutado, u"CATEGORIA"_s },
        { ordem.DBEd_DataHoraInicio, u"DATA_INICIAL"_s },
        { ordem.DBEd_DataHoraFim, u"DATA_FINAL"_s },
    };
    for (const auto &[controle, nome] : daOrdem) {
        EXPECT_TRUE(controle->isVisible()) << nome.toStdString();
        EXPECT_EQ(campo(controle), nome);
        EXPECT_EQ(TPNFieldDataLink::De(controle)->DataSource(), ordem.CadastroExternoManual()->DataSource());
    }
}

TEST_F(JanelaAtendimento, TheWindowCannotBeClosedWhileAttending)
{
    TfCad_NovoSuporteMultiplo *janela = Atendendo(Esperando());
    janela->show();
    janela->close();
    EXPECT_TRUE(janela->isVisible());
    QTest::keyClick(janela, Qt::Key_Escape);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->EmAtendimento());
}

// Ana's grade has 30 minutes.
TEST_F(JanelaAtendimento, TheTimeLimitIsWarnedOnceWhenItsWholeMinutesHavePassed)
{
    const struct {
        int Minutos;
        int Limite;
        bool Aviso;
    } casos[] = { { 29, 30, false }, { 30, 30, true }, { 45, 0, false } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Minutos);
        Executar(u"update SUPORTE_DEPARTAMENTO set TEMPO_GRAU_3 = %1 where ID = 6"_s.arg(caso.Limite));
        TBaseDadosPadrao::BD()->CacheInvalidate(u"SUPORTE_DEPARTAMENTO"_s);
        TfCad_NovoSuporteMultiplo *janela = Atendendo(Esperando());
        const TDateTime agora = TBaseDadosPadrao::BD()->GetDateTime();
        janela->CadastroAtendimento()
            ->Campo(u"DATA_INICIAL"_s)
            ->SetAsDateTime(agora - caso.Minutos / 1440.0 - 1 / 86400.0);
        Dialogos.clear();
        const QString esperado = u"00:%1:0"_s.arg(caso.Minutos);
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela->Lbl_TempoSup->text().startsWith(esperado); }, 3000))
            << janela->Lbl_TempoSup->text().toStdString();
        for (int tique = 0; tique < 2; ++tique) {
            const QString antes = janela->Lbl_TempoSup->text();
            ASSERT_TRUE(QTest::qWaitFor([&] { return janela->Lbl_TempoSup->text() != antes; }, 3000));
        }
        EXPECT_EQ(Dialogos.filter(u"Tempo limite do usuário esgotado!"_s).size(), caso.Aviso ? 1 : 0)
            << Dialogos.join(u'\n').toStdString();
        FecharJanelas();
    }
}

TEST_F(JanelaAtendimento, TagsComeFromTheActiveKeysOfTagAndGoBackInChipOrder)
{
    const int id = Esperando();
    Executar(u"update NEW_SUPORTE set TAG = '3|12|15|' where ID = %1"_s.arg(id));
    TfCad_NovoSuporteMultiplo *janela = Atendendo(id);
    janela->show();
    EXPECT_EQ(Chips(*janela->Mult_Tags), (QStringList { u"IMPRESSORA"_s, u"BACKUP"_s }));
    TPNEdit *editor = janela->Mult_Tags->EdPesquisa();
    for (const char *digitado : { "x12", "3", "77" }) {
        Digitar(editor, QString::fromLatin1(digitado));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    EXPECT_EQ(Chips(*janela->Mult_Tags), (QStringList { u"IMPRESSORA"_s, u"BACKUP"_s }))
        << "letters are not typed, 12 is inactive, 3 is there already and 77 does not exist";
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (20, 'REDE', 0)"_s);
    Digitar(editor, u"20"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Chips(*janela->Mult_Tags).last(), u"REDE"_s);
    EXPECT_TRUE(editor->text().isEmpty());
}

TEST_F(JanelaAtendimento, AttachmentsAreAddedCountedAndOnlyTheirOwnerDeletesThem)
{
    const int id = Esperando();
    Executar(u"insert into NEW_SUPORTE_ANEXO (ID, FK_NEW_SUPORTE, FK_USUARIO, DESCRICAO, ANEXO_TIPO, ANEXO) "
             "values (900, %1, %2, 'de_outro.txt', 'txt', 'x')"_s.arg(id)
                 .arg(kBruno));
    TfCad_NovoSuporteMultiplo *janela = Atendendo(id);
    janela->show();
    const int anexos = janela->PgCtrl_Informacoes->indexOf(janela->TbSht_Anexos);
    EXPECT_EQ(janela->PgCtrl_Informacoes->tabText(anexos), u"Anexos(1)"_s);
    ClicarAba(janela->PgCtrl_Informacoes, anexos);
    Clicar(janela->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Não é possivel excluir um registo de outro usuario!"_s))
        << Dialogos.join(u'\n').toStdString();

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"log.txt"_s);
    QFile escrita(arquivo);
    ASSERT_TRUE(escrita.open(QIODevice::WriteOnly));
    escrita.write("linha 1\n");
    escrita.close();
    TDialogoArquivo::InstalarAbertura(
        [&](const QString &, const QString &, const QString &, const QString &) { return arquivo; });
    Clicar(janela->Btn_Anexar);
    EXPECT_EQ(janela->PgCtrl_Informacoes->tabText(anexos), u"Anexos(2)"_s);
    EXPECT_EQ(janela->CadastroAnexo()->Campo(u"DESCRICAO"_s)->AsString(), u"log.txt"_s);
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE_ANEXO where FK_NEW_SUPORTE = %1"_s.arg(id)).AsInteger(), 1)
        << "the new file is saved with the ticket, at finishing";
}

} // namespace
