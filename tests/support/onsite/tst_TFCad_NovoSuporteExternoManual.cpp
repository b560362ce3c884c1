// The service-order screen as a technician uses it, offscreen on an embedded database: a new
// order stored at once, the checks of finishing in their order, the order handed to the
// interval's technician, tags kept when paused and shown again, the list's filters, the
// attachment editor and the refusals (closing while editing, editing another's order); two
// workstations saving one order, column by column.

#include "../desk/MesaSuporteTeste.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TCad_NovoSuporteExternoManualInfo.h"
#include "support/onsite/TCns_NovoSuporteUsuarioExternoManual.h"
#include "support/onsite/TFCad_NovoSuporteExternoManual.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class OrdemServico : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
        Executar(u"update CADASTRO set CHK_CLIENTE = 'S' where ID between 500 and 503"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TMesaSuporteTeste::TearDown();
    }

    TFCad_NovoSuporteExternoManual &Abrir()
    {
        FTela = std::make_unique<TFCad_NovoSuporteExternoManual>();
        FTela->resize(1200, 800);
        FTela->show();
        QCoreApplication::processEvents();
        return *FTela;
    }

    static void Sair(QWidget *pCampo) { QTest::keyClick(pCampo, Qt::Key_Tab); }

    // A date and time typed into a masked box, digits only as a person types them.
    static void DigitarDataHora(TPNMaskEdit *pEdit, const QString &pDigitos)
    {
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_Home);
        QTest::keyClicks(pEdit, pDigitos);
        Sair(pEdit);
    }

    // What the technician types before finishing, step by step in the order of the checks.
    void Preencher(TFCad_NovoSuporteExternoManual &pTela, int pAte = 99)
    {
        const std::function<void()> passos[] = {
            [&] {
                Digitar(pTela.DBEd_Empresa, u"500"_s);
                Sair(pTela.DBEd_Empresa);
            },
            [&] { Digitar(pTela.DBED_Assunto, u"instalacao do pdv"_s); },
            [&] { DigitarMemo(pTela.DBMmo_Problema, u"Segundo caixa novo."_s); },
            [&] { Digitar(pTela.DBEd_Contato, u"roberto"_s); },
            [&] {
                Digitar(pTela.Mult_Tags->EdPesquisa(), u"3"_s);
                QTest::keyClick(pTela.Mult_Tags->EdPesquisa(), Qt::Key_Return);
            },
            [&] { DigitarDataHora(pTela.DBEd_DataHoraInicio, u"02032026080000"_s); },
            [&] { DigitarDataHora(pTela.DBEd_DataHoraFim, u"02032026113000"_s); },
            [&] { DigitarMemo(pTela.DBMm_AnaliseAtndmnt, u"Caixa instalado."_s); },
        };
        for (int i = 0; i < int(std::size(passos)) && i < pAte; ++i)
            passos[i]();
        // A click on another box stores what was typed in the last one.
        QTest::mouseClick(pTela.DBEd_AcessoRemoto, Qt::LeftButton);
    }

    // "Finalizar [F10]" with option pOpcao (0 finished, 1 paused) of the list it offers.
    void Finalizar(TFCad_NovoSuporteExternoManual &pTela, int pOpcao)
    {
        EscolherNaLista(pOpcao);
        QTest::keyClick(&pTela, Qt::Key_F10);
        EXPECT_TRUE(FModais.Esgotadas());
    }

    int UltimoTicket() { return Valor(u"select max(ID) from NEW_SUPORTE"_s).AsInteger(); }

    QString Ticket(int pID, const char *pColunas)
    {
        return Valor(
            u"select %1 from NEW_SUPORTE where ID = %2"_s.arg(QString::fromLatin1(pColunas)).arg(pID))
            .AsString();
    }

    // A service order written straight to the table, started on pInicio ("yyyy-mm-dd hh:mm").
    int Ordem(int pStatus, const QString &pInicio, const QString &pConsulta, int pTecnico = 101)
    {
        const int id = Gravado(pStatus, kAna, int(TSuporteTipo::SupTp_SuporteExternoManual), 500);
        Executar(u"update NEW_SUPORTE set DATA_INICIAL = '%1', PROTOCOLO_CONSULTA = '%2', FK_TECNICO = %3, "
                 "TAG = '3|' where ID = %4"_s.arg(pInicio, pConsulta)
                     .arg(pTecnico)
                     .arg(id));
        return id;
    }

    // Another workstation: the order's ticket on a connection of its own, pCampo changed to
    // pValor and saved in its own transaction. Its refusal; empty when it saved.
    QString OutraEstacao(int pID, const QString &pCampo, const QString &pValor)
    {
        TAbsDataBase base(nullptr);
        if (!TestSupport::ConectarTeste(base, FPath))
            return u"no connection"_s;
        QString recusa;
        {
            const std::unique_ptr<TCad_NovoSuporte> ordem(
                TBaseSistema::Create<TCad_NovoSuporte>(nullptr, &base));
            recusa = Mensagem([&] {
                ordem->LoadFromDB({ Variant(pID) });
                ordem->AlteraCampo(pCampo, Variant(pValor));
                ordem->SendToDB();
            });
        }
        base.Desconectar(true);
        return recusa;
    }

    static bool NaLista(TFCad_NovoSuporteExternoManual &pTela)
    {
        return pTela.PgCtrl_Suporte->currentWidget() == pTela.TbSht_Atendimentos;
    }

    std::unique_ptr<TFCad_NovoSuporteExternoManual> FTela;
};

TEST_F(OrdemServico, NovoStoresAKindFourTicketAtOnceWithItsServiceRowAndAnOpenInterval)
{
    // A technician new to the house, in no support department yet, so without a grade of his own.
    Executar(u"delete from SUPORTE_DEPTO_INTEGRANTE where FK_CADASTRO = 101"_s);
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    EXPECT_TRUE(NaLista(tela));
    EXPECT_FALSE(tela.Btn_Finalizar->isEnabled());
    QTest::keyClick(&tela, Qt::Key_F2);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    const int id = UltimoTicket();
    EXPECT_EQ(
        Ticket(id, "TIPO_SUPORTE || '/' || GRAU || '/' || coalesce(FK_EMPRESA, 'null') || '/' || STATUS"),
        u"4/1/null/0"_s);
    EXPECT_EQ(
        Valor(
            u"select CATEGORIA || '/' || iif(DATA_INICIAL is null and DATA_FINAL is null, 'vazio', 'datas') "
            "from NEW_SUPORTE_EXTERNO_M where FK_NEW_SUPORTE = %1"_s.arg(id))
            .AsString(),
        u"0/vazio"_s);
    EXPECT_EQ(
        Valor(
            u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 and DATA_FINAL is null"_s
                .arg(id))
            .AsInteger(),
        1);
    EXPECT_EQ(tela.PgCtrl_Suporte->currentWidget(), tela.TbSht_Dados);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return tela.DBCmbBox_ServicoExecutado->currentText() == u"Primeira Instalação"_s;
    })) << tela.DBCmbBox_ServicoExecutado->currentText().toStdString();
    EXPECT_TRUE(tela.DBEd_Empresa->hasFocus());
    EXPECT_TRUE(tela.EmEdicao());
    EXPECT_FALSE(tela.PgCtrl_Suporte->isTabEnabled(tela.PgCtrl_Suporte->indexOf(tela.TbSht_Atendimentos)));
    EXPECT_FALSE(tela.Btn_Novo->isEnabled());
}

TEST_F(OrdemServico, FinishingAsksForEachFieldInItsOrderAfterTheChoice)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Clicar(tela.Btn_Novo);
    const char *mensagens[] = {
        "o campo Empresa deve ser preenchido!",
        "o campo assunto deve ser preenchido!",
        "o campo problema deve ser preenchido!",
        "o campo contato deve ser preenchido!",
        "o campo TAG deve ser preenchido!",
        "Informe a hora de chegada!",
        "Informe a hora de saída!",
        "o campo análise deve ser preenchido!",
    };
    for (int passo = 0; passo < int(std::size(mensagens)); ++passo) {
        SCOPED_TRACE(mensagens[passo]);
        if (passo > 0)
            Preencher(tela, passo);
        Dialogos.clear();
        Finalizar(tela, 0);
        EXPECT_TRUE(Mostrou(QString::fromUtf8(mensagens[passo]))) << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(tela.EmEdicao());
    }
    Dialogos.clear();
    EscolherNaLista(-1);
    QTest::keyClick(&tela, Qt::Key_F10);
    EXPECT_TRUE(Dialogos.isEmpty()) << "a cancelled choice checks nothing";
    EXPECT_TRUE(tela.EmEdicao());
}

TEST_F(OrdemServico, AFinishedOrderBelongsToTheIntervalsTechnicianWhoeverFinishedIt)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Clicar(tela.Btn_Novo);
    const int id = UltimoTicket();
    Preencher(tela);
    Digitar(tela.DBBtnEd_SuporteAtndMnt, u"103"_s);
    Sair(tela.DBBtnEd_SuporteAtndMnt);
    Dialogos.clear();
    Finalizar(tela, 0);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Ticket(id,
                  "STATUS || '/' || FK_TECNICO || '/' || FK_EMPRESA || '/' || TAG || '/' || "
                  "iif(DATA_FINAL is null, 'N', 'S') || '/' || iif(TEMPO_TOTAL is null, 'N', 'S')"),
        u"3/103/500/3|/S/S"_s);
    EXPECT_EQ(
        Valor(u"select cast(DATA_INICIAL as varchar(24)) || '|' || cast(DATA_FINAL as varchar(24)) from "
              "NEW_SUPORTE_EXTERNO_M where FK_NEW_SUPORTE = %1"_s.arg(id))
            .AsString(),
        u"2026-03-02 08:00:00.0000|2026-03-02 11:30:00.0000"_s);
    EXPECT_EQ(Valor(u"select FK_TECNICO || '/' || iif(DATA_FINAL is null, 'N', 'S') || '/' || SOLUCAO "
                    "from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1"_s.arg(id))
                  .AsString(),
        u"103/S/Caixa instalado."_s);
    EXPECT_FALSE(tela.EmEdicao());
    EXPECT_TRUE(NaLista(tela));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBED_Assunto->text().isEmpty(); }))
        << "the screen is emptied";
    EXPECT_FALSE(tela.Btn_AnexoNovo->isEnabled());
    EXPECT_TRUE(tela.Btn_Novo->isEnabled());
}

// The screen holds a new order in edit while another workstation saves the same order: a
// column only the other one changed stays beside everything the finishing writes; a column
// both changed refuses the later save with the data layer's message and keeps the other's.
TEST_F(OrdemServico, TwoWorkstationsSavingOneOrderKeepBothColumnsAndRefuseTheSameOne)
{
    const struct {
        const char *Campo;
        const char *Valor;
        bool Recusada;
    } casos[] = {
        { "PROTOCOLO_WHATSAPP", "WPP-1", false },
        { "ASSUNTO", "OUTRA COISA", true },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Campo);
        TFCad_NovoSuporteExternoManual &tela = Abrir();
        Clicar(tela.Btn_Novo);
        const int id = UltimoTicket();
        Preencher(tela);
        EXPECT_EQ(
            OutraEstacao(id, QString::fromLatin1(caso.Campo), QString::fromLatin1(caso.Valor)), QString());
        Dialogos.clear();
        Finalizar(tela, 0);
        const QString outra = Ticket(id, caso.Campo);
        EXPECT_EQ(outra, QString::fromLatin1(caso.Valor)) << "the other workstation's value stays";
        if (caso.Recusada) {
            EXPECT_TRUE(Mostrou(TAbsDtSet::MensagemRegistroAlterado())) << Dialogos.join(u'\n').toStdString();
            EXPECT_EQ(Ticket(id, "STATUS"), u"0"_s);
            EXPECT_TRUE(tela.EmEdicao()) << "the screen keeps what was typed";
        } else {
            EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
            EXPECT_EQ(Ticket(id, "STATUS || '/' || ASSUNTO || '/' || TAG"), u"3/INSTALACAO DO PDV/3|"_s);
        }
        FTela.reset();
    }
}

TEST_F(OrdemServico, TagsOfAPausedOrderAreStoredAndShownAgainWhenItIsLoaded)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Clicar(tela.Btn_Novo);
    const int id = UltimoTicket();
    Preencher(tela);
    Finalizar(tela, 1);
    EXPECT_EQ(Ticket(id, "STATUS || '/' || TAG || '/' || iif(DATA_FINAL is null, 'N', 'S')"), u"2/3|/N"_s);
    Executar(u"update NEW_SUPORTE set DATA_INICIAL = current_timestamp where ID = %1"_s.arg(id));
    Clicar(tela.Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 1; }));
    DuploCliqueVisivel(tela.DBGrd_Aberto, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.PgCtrl_Suporte->currentWidget() == tela.TbSht_Dados; }));
    EXPECT_EQ(tela.Mult_Tags->Count(), 1);
    EXPECT_EQ(tela.DBED_Assunto->text(), u"INSTALACAO DO PDV"_s);
    EXPECT_FALSE(tela.EmEdicao());

    // "Editar [F3]" continues it in a new interval, the user's own order.
    QTest::keyClick(&tela, Qt::Key_F3);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(tela.EmEdicao());
    EXPECT_EQ(Ticket(id,
                  "STATUS || '/' || (select count(*) from NEW_SUPORTE_ATENDIMENTO A where "
                  "A.FK_NEW_SUPORTE = NEW_SUPORTE.ID)"),
        u"0/2"_s);
}

TEST_F(OrdemServico, TheListFiltersByAPartOfTheProtocolAndIgnoresAPeriodWithOneDate)
{
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    Ordem(0, hoje + u" 08:00"_s, u"2026ABC0001"_s);
    Ordem(2, hoje + u" 09:00"_s, u"2026XYZ0002"_s);
    Ordem(3, u"2025-01-10 09:00"_s, u"2025ABC0003"_s);
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 2; }))
        << "the list opens on yesterday and today";
    const struct {
        const char *Protocolo;
        bool ApagarInicio;
        int Linhas;
    } casos[] = {
        { "ABC", false, 1 },
        { "ABC", true, 2 },
        { "", true, 3 },
        { "xyz", true, 1 },
        { "'", true, 0 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.Protocolo) + (caso.ApagarInicio ? " one date" : " period"));
        Clicar(tela.Btn_LimparPesquisa);
        if (!caso.ApagarInicio) {
            Digitar(tela.MskEd_DtIni, QDate::currentDate().addDays(-1).toString(u"ddMMyyyy"_s));
            Digitar(tela.MskEd_DtFim, QDate::currentDate().toString(u"ddMMyyyy"_s));
        } else {
            Digitar(tela.MskEd_DtFim, QDate::currentDate().toString(u"ddMMyyyy"_s));
        }
        Digitar(tela.Ed_Codigo, QString::fromLatin1(caso.Protocolo));
        Clicar(tela.Btn_Atualizar);
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == caso.Linhas; }))
            << Linhas(tela.DBGrd_Aberto);
    }
}

TEST_F(OrdemServico, TheListFiltersByCustomerAndTechnicianAndShowsTheirNames)
{
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    Ordem(0, hoje + u" 08:00"_s, u"1"_s, 101);
    Ordem(0, hoje + u" 09:00"_s, u"2"_s, 103);
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 2; }));
    Digitar(tela.BtnEd_Suporte, u"103"_s);
    Sair(tela.BtnEd_Suporte);
    EXPECT_EQ(tela.Lbl_Suporte->text(), u"CARLA"_s);
    Clicar(tela.Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 1; }));
    Digitar(tela.BtnEd_Empresa, u"999"_s);
    Sair(tela.BtnEd_Empresa);
    EXPECT_TRUE(tela.BtnEd_Empresa->text().isEmpty()) << "an unknown customer empties the box";
    Digitar(tela.BtnEd_Empresa, u"501"_s);
    Sair(tela.BtnEd_Empresa);
    EXPECT_EQ(tela.Lbl_Empresa->text(), u"PADARIA BOM PRECO"_s);
    Clicar(tela.Btn_Atualizar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 0; }));
}

TEST_F(OrdemServico, ClosingWhileEditingIsRefusedAndShowsTheListKeepingTheOrder)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Clicar(tela.Btn_Novo);
    Digitar(tela.DBED_Assunto, u"sem fim"_s);
    Dialogos.clear();
    EXPECT_FALSE(tela.close());
    EXPECT_TRUE(tela.isVisible());
    EXPECT_TRUE(Mostrou(u"O suporte em edição deve ser finalizado ou pausado antes de fechar a tela!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(NaLista(tela));
    EXPECT_TRUE(tela.EmEdicao());
    ClicarAba(tela.PgCtrl_Suporte, tela.PgCtrl_Suporte->indexOf(tela.TbSht_Dados));
    EXPECT_EQ(tela.DBED_Assunto->text(), u"SEM FIM"_s) << "nothing typed is lost";
}

TEST_F(OrdemServico, CancelarTakesANewOrderBackWholeAfterAskingAndTheScreenThenCloses)
{
    const auto linhas = [this](int pID) {
        return Valor(u"select (select count(*) from NEW_SUPORTE where ID = %1) || '/' || "
                     "(select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1) || '/' || "
                     "(select count(*) from NEW_SUPORTE_EXTERNO_M where FK_NEW_SUPORTE = %1) "
                     "from RDB$DATABASE"_s.arg(pID))
            .AsString();
    };
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    EXPECT_FALSE(tela.Btn_Cancelar->isEnabled());
    QTest::keyClick(&tela, Qt::Key_F2);
    const int id = UltimoTicket();
    ASSERT_EQ(linhas(id), u"1/1/1"_s);
    Digitar(tela.DBED_Assunto, u"por engano"_s);

    FSim = false;
    Dialogos.clear();
    Clicar(tela.Btn_Cancelar);
    FSim = true;
    EXPECT_TRUE(Mostrou(u"Deseja cancelar a inclusão ou a edição do Suporte?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(tela.EmEdicao()) << "no keeps the order";
    EXPECT_EQ(tela.DBED_Assunto->text(), u"POR ENGANO"_s);
    EXPECT_EQ(linhas(id), u"1/1/1"_s);

    Clicar(tela.Btn_Cancelar);
    EXPECT_FALSE(tela.EmEdicao());
    EXPECT_EQ(linhas(id), u"0/0/0"_s);
    EXPECT_TRUE(NaLista(tela));
    EXPECT_TRUE(tela.Btn_Novo->isEnabled());
    EXPECT_FALSE(tela.Btn_Cancelar->isEnabled());
    Dialogos.clear();
    tela.Close();
    EXPECT_FALSE(tela.isVisible()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(OrdemServico, AnOrderOpenedAgainCannotBeCancelledOnlyFinishedOrPaused)
{
    const int id = Ordem(2, QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 08:00"_s, u"1"_s);
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 1; }));
    Clicar(tela.Btn_Editar);
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(tela.Btn_Cancelar->isEnabled());
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 1);
}

TEST_F(OrdemServico, OnlyTheUsersOwnOpenOrPausedOrderCanBeEditedAgain)
{
    const QString hoje = QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 08:00"_s;
    const struct {
        int Status;
        int Tecnico;
        const char *Mensagem;
    } casos[] = {
        { 3, 101, "Somente suportes com Status \"Aguardando\" podem ser Editados!" },
        { 2, 103, "Somente Suporte do próprio usuário pode ser editado!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        Executar(u"delete from NEW_SUPORTE"_s);
        Ordem(caso.Status, hoje, u"1"_s, caso.Tecnico);
        TFCad_NovoSuporteExternoManual &tela = Abrir();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 1; }));
        Dialogos.clear();
        Clicar(tela.Btn_Editar);
        EXPECT_TRUE(Mostrou(QString::fromUtf8(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(tela.EmEdicao());
    }
    Executar(u"delete from NEW_SUPORTE"_s);
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Dialogos.clear();
    Clicar(tela.Btn_Editar);
    EXPECT_TRUE(Mostrou(u"Não há suporte em aberto"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(OrdemServico, TheAttachmentEditorWantsAFileAndCountsTheSavedOnes)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    Clicar(tela.Btn_Novo);
    ClicarAba(tela.PgCtrl_Informacoes, tela.PgCtrl_Informacoes->indexOf(tela.TbSht_Anexos));
    Clicar(tela.Btn_AnexoNovo);
    EXPECT_TRUE(tela.Btn_AnexoGravar->isEnabled());
    EXPECT_FALSE(tela.Btn_AnexoNovo->isEnabled());
    Dialogos.clear();
    Clicar(tela.Btn_AnexoGravar);
    EXPECT_TRUE(Mostrou(u"Por favor, selecione o arquivo."_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(tela.BtnEd_AnexoArquivo->hasFocus());

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"nota.txt"_s);
    QFile texto(arquivo);
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("fatura");
    texto.close();
    Digitar(tela.BtnEd_AnexoArquivo, arquivo);
    Clicar(tela.Btn_AnexoGravar);
    EXPECT_EQ(tela.PgCtrl_Informacoes->tabText(tela.PgCtrl_Informacoes->indexOf(tela.TbSht_Anexos)),
        u"Anexos(1)"_s);
    EXPECT_TRUE(tela.Btn_AnexoNovo->hasFocus());

    Clicar(tela.Btn_AnexoNovo);
    Clicar(tela.Btn_AnexoCancelar);
    EXPECT_EQ(tela.PgCtrl_Informacoes->tabText(tela.PgCtrl_Informacoes->indexOf(tela.TbSht_Anexos)),
        u"Anexos(1)"_s);

    // The attachment reaches the database with the order's save.
    Preencher(tela);
    Finalizar(tela, 1);
    EXPECT_EQ(Valor(u"select DESCRICAO from NEW_SUPORTE_ANEXO"_s).AsString(), u"nota.txt"_s);
}

TEST_F(OrdemServico, TheListIsRefreshedEveryFiveMinutesOnlyWhileItIsShown)
{
    TFCad_NovoSuporteExternoManual &tela = Abrir();
    EXPECT_TRUE(tela.Timer()->isActive());
    EXPECT_EQ(tela.Timer()->interval(), 300000);
    EXPECT_EQ(Linhas(tela.DBGrd_Aberto), 0);
    Ordem(0, QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u" 08:00"_s, u"1"_s);
    QMetaObject::invokeMethod(tela.Timer(), "timeout");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.DBGrd_Aberto) == 1; }));
    Clicar(tela.Btn_Novo);
    QMetaObject::invokeMethod(tela.Timer(), "timeout");
    EXPECT_TRUE(tela.EmEdicao()) << "the refresh leaves the order in edit alone";
}

TEST_F(OrdemServico, TheServiceCategoryReadsAndStoresItsTexts)
{
    auto ticket
        = std::unique_ptr<TCad_NovoSuporte>(TBaseSistema::Create<TCad_NovoSuporteExternoManual>(nullptr));
    auto *registro = TBaseSistema::Create<TCad_NovoSuporteExternoManualInfo>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(0) });
    ticket->Incluir();
    registro->Incluir();
    TField &categoria = *registro->Campo(u"CATEGORIA"_s);
    EXPECT_EQ(categoria.AsInteger(), 0);
    const std::pair<QString, int> casos[]
        = { { u"Treinamento na Empresa"_s, 3 }, { u"Outros"_s, 4 }, { u"Qualquer"_s, -1 } };
    for (const auto &[texto, codigo] : casos) {
        categoria.SetText(texto);
        EXPECT_EQ(categoria.AsInteger(), codigo) << texto.toStdString();
    }
    categoria.SetAsInteger(2);
    EXPECT_EQ(categoria.DisplayText(), u"Suporte Solicitado pelo Cliente"_s);
}

} // namespace
