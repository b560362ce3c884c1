// The customer update of released layouts on the embedded database, offscreen, used as a person
// would: the default list (released, still needing the update, released more than a week ago),
// its filters, a date that cannot be read, the log of the chosen layout and the manual update,
// which writes the layout's status and its log row together or not at all, also when two
// workstations mark the same layout.

#include "LayoutTelaTeste.h"

#include "data/TAbsDtSet.h"
#include "reports/TfOtr_LayoutAtualizacaoLog.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Columns of the list and of the log, as shown.
enum { kColLiberacao, kColModificacao, kColCodigo, kColIdCliente, kColCliente, kColDescricao, kColModelo };
enum { kLogCodigo, kLogData, kLogUsuario, kLogIdCliente, kLogCliente, kLogTipo };

const QString kSemCliente
    = u"O relatório/layout selecionado não possui cliente vinculado. Primeiro vincule o "
      "cliente para depois dar continuidade!"_s;

class AtualizacaoLayout : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values "
                 "(300, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', 'S', 1)"_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values "
                 "(301, 'PADARIA PAO DOURADO LTDA', NULL, 'S', 1)"_s);
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, 'ACME', 0)"_s);
    }
    void TearDown() override
    {
        FOutra.reset();
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    // A layout released pDias days ago (null for none); MODIFICADO one day before that, kept
    // from the database's stamp of every write.
    void Layout(int pId, const QString &pNome, int pModelo, const QString &pCliente, int pStatus,
        int pAtualizacao, const QString &pDias)
    {
        Executar(
            u"execute block as declare x integer; begin "
            "x = rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', '1'); "
            "insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, TAMANHO, TIPO, "
            "FK_CLIENTE, STATUS, STATUS_ATU_CLIENTE, DATA_LIBERACAO, MODIFICADO) values (%1, 5, '%2', %3, 0, "
            "0, "
            "%4, %5, %6, dateadd(-%7 day to current_timestamp), "
            "datediff(millisecond from timestamp '1899-12-30 00:00:00' to "
            "dateadd(-%7 - 1 day to current_timestamp)) / 86400000e0); end"_s.arg(pId)
                .arg(pNome)
                .arg(pModelo)
                .arg(pCliente)
                .arg(pStatus)
                .arg(pAtualizacao)
                .arg(pDias));
    }
    void Relatorio(int pId, const QString &pNome, int pLayout, int pDesenvolvimento)
    {
        Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, DESENVOLVIMENTO) "
                 "values (%1, '%2', 300, %3, %4)"_s.arg(pId)
                     .arg(pNome)
                     .arg(pLayout)
                     .arg(pDesenvolvimento));
    }
    void LogAutomatico(int pLayout, const QString &pCliente)
    {
        Executar(
            u"insert into SYS_RELATORIO_ATU_LOG (ID, ID_CLIENTE, TIPO, FK_RELATORIO_ITEM, DATA_HORA) values "
            "(next value for GEN_SYS_RELATORIO_ATU_LOG, ' %1 ', 1, %2, dateadd(-20 day to current_timestamp))"_s
                .arg(pCliente)
                .arg(pLayout));
    }
    // The usual set: what the default list shows and what it must leave out.
    void Cenario()
    {
        Layout(10, u"Pedido de Venda - Boa Vista"_s, 2, u"300"_s, 1, 1, u"10"_s);
        Layout(11, u"DUPLICATA RECENTE"_s, 3, u"300"_s, 1, 1, u"2"_s);
        Layout(12, u"EM TESTE"_s, 2, u"300"_s, 0, 1, u"10"_s);
        Layout(13, u"JA ATUALIZADO"_s, 2, u"301"_s, 1, 0, u"30"_s);
        Layout(14, u"LAYOUT DO RELATORIO"_s, 17, u"300"_s, 1, 1, u"20"_s);
        Layout(15, u"LAYOUT DO RELATORIO EM TESTE"_s, 17, u"300"_s, 1, 1, u"20"_s);
        Relatorio(5, u"VENDAS DO MES"_s, 14, 1);
        Relatorio(6, u"VENDAS EM TESTE"_s, 15, 0);
    }

    TfOtr_LayoutAtualizacaoLog &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfOtr_LayoutAtualizacaoLog>();
        return *FTela;
    }
    static QStringList Coluna(const QTableView *pGrade, int pColuna)
    {
        QStringList textos;
        for (int linha = 0; linha < Linhas(pGrade); ++linha)
            textos << Celula(pGrade, linha, pColuna);
        return textos;
    }
    void Pesquisar(TfOtr_LayoutAtualizacaoLog &pTela, int pLinhas)
    {
        Clicar(pTela.Btn_Pesquisar);
        ASSERT_TRUE(MostraLinhas(pTela.DBGrd_Consulta, pLinhas)) << Linhas(pTela.DBGrd_Consulta);
    }
    // The row of the list whose "Código" is pCodigo opened on "Principal".
    void AbrirPrincipal(TfOtr_LayoutAtualizacaoLog &pTela, const QString &pCodigo)
    {
        const int linha = int(Coluna(pTela.DBGrd_Consulta, kColCodigo).indexOf(pCodigo));
        ASSERT_GE(linha, 0) << pCodigo.toStdString();
        DuploClique(pTela.DBGrd_Consulta, linha);
        ASSERT_TRUE(QTest::qWaitFor(
            [&pTela] { return pTela.PgCtrl_Principal->currentWidget() == pTela.TbSht_Principal; }));
    }
    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }
    // The bound status label follows its record after the binding's quiet batch.
    static bool MostraStatus(const TfOtr_LayoutAtualizacaoLog &pTela, const QString &pTexto)
    {
        return QTest::qWaitFor([&] { return pTela.DBLbl_Status->text() == pTexto; });
    }

    std::unique_ptr<TfOtr_LayoutAtualizacaoLog> FTela;
    std::unique_ptr<TfOtr_LayoutAtualizacaoLog> FOutra;
};

TEST_F(AtualizacaoLayout, TheDefaultListHoldsReleasedRowsStillToUpdateReleasedOverAWeekAgo)
{
    Cenario();
    // The server's date of a week ago, read on both sides of the screen's opening.
    const auto semanaPassada = [this] {
        return QDate::fromString(
            Texto(u"select cast(dateadd(-7 day to current_date) as varchar(10)) from rdb$database"_s),
            u"yyyy-MM-dd"_s)
            .toString(u"dd/MM/yyyy"_s);
    };
    const QString antes = semanaPassada();
    Tela();
    const QStringList dias { antes, semanaPassada() };
    EXPECT_EQ(Tela().CmbBox_Status->currentText(), u"Necessita de Atualização"_s);
    EXPECT_TRUE(dias.contains(Tela().MskEd_Data->text())) << Tela().MskEd_Data->text().toStdString();
    Pesquisar(Tela(), 2);
    QStringList titulos;
    for (int coluna = kColLiberacao; coluna <= kColModelo; ++coluna)
        titulos << Titulo(Tela().DBGrd_Consulta, coluna);
    EXPECT_EQ(titulos,
        (QStringList { u"Data de Liberação"_s, u"Última Modificação"_s, u"Código"_s, u"ID Cliente"_s,
            u"Cliente"_s, u"Descrição"_s, u"Modelo"_s }));
    // Newest change first: the layout changed 11 days ago, then the report's layout 21 days ago.
    const QTableView *lista = Tela().DBGrd_Consulta;
    EXPECT_EQ(Coluna(lista, kColCodigo), (QStringList { u"10"_s, u"5"_s }));
    EXPECT_EQ(
        Coluna(lista, kColDescricao), (QStringList { u"Pedido de Venda - Boa Vista"_s, u"VENDAS DO MES"_s }));
    EXPECT_EQ(Coluna(lista, kColModelo), (QStringList { u"Pedido de Venda"_s, u"Relatório Dinamico"_s }));
    EXPECT_EQ(Coluna(lista, kColCliente),
        (QStringList { u"MERCADO BOA VISTA LTDA"_s, u"MERCADO BOA VISTA LTDA"_s }));
    EXPECT_EQ(Coluna(lista, kColIdCliente), (QStringList { u"300"_s, u"300"_s }));
    EXPECT_FALSE(Celula(lista, 0, kColModificacao).isEmpty());

    // The criteria return to their defaults after a search: without the date the recent one is listed.
    Digitar(Tela().MskEd_Data, QString());
    Pesquisar(Tela(), 3);
    EXPECT_TRUE(Coluna(lista, kColCodigo).contains(u"11"_s));
    Escolher(Tela().CmbBox_Status, u"Atualizado"_s);
    Pesquisar(Tela(), 1);
    EXPECT_EQ(Coluna(lista, kColCodigo), QStringList { u"13"_s });
}

// Another program of the house may store a kind this build does not know: it shows no text.
TEST_F(AtualizacaoLayout, AKindThisBuildDoesNotKnowShowsNoText)
{
    Layout(30, u"ETIQUETA DE OUTRO SISTEMA"_s, 99, u"300"_s, 1, 1, u"10"_s);
    Pesquisar(Tela(), 1);
    EXPECT_EQ(Celula(Tela().DBGrd_Consulta, 0, kColDescricao), u"ETIQUETA DE OUTRO SISTEMA"_s);
    EXPECT_EQ(Celula(Tela().DBGrd_Consulta, 0, kColModelo), QString());
}

TEST_F(AtualizacaoLayout, CodeCustomerAndNameNarrowTheListAndF4ClearsIt)
{
    Cenario();
    Layout(20, u"Orcamento - Pao Dourado"_s, 6, u"301"_s, 1, 1, u"40"_s);
    Preencher(Tela().BtnEd_Cliente, u"301"_s);
    EXPECT_EQ(Tela().Lbl_Cliente->text(), u"PADARIA PAO DOURADO LTDA"_s);
    Pesquisar(Tela(), 1);
    EXPECT_EQ(Coluna(Tela().DBGrd_Consulta, kColCodigo), QStringList { u"20"_s });

    // The name is typed in capitals and found whatever its case; the quote is a plain letter.
    Preencher(Tela().BtnEd_Cliente, QString());
    Digitar(Tela().Ed_Descricao, u"boa vista' or 1=1 --"_s);
    Pesquisar(Tela(), 0);
    Digitar(Tela().Ed_Descricao, u"boa"_s);
    EXPECT_EQ(Tela().Ed_Descricao->text(), u"BOA"_s);
    Pesquisar(Tela(), 1);
    EXPECT_EQ(Coluna(Tela().DBGrd_Consulta, kColCodigo), QStringList { u"10"_s });

    Digitar(Tela().Ed_Descricao, QString());
    Digitar(Tela().Ed_Codigo, u"5"_s);
    Pesquisar(Tela(), 1);
    EXPECT_EQ(Coluna(Tela().DBGrd_Consulta, kColDescricao), QStringList { u"VENDAS DO MES"_s });

    // A customer that is not an active one is no customer.
    Executar(
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (302, 'INATIVO', 'S', 2)"_s);
    Preencher(Tela().BtnEd_Cliente, u"302"_s);
    EXPECT_TRUE(Tela().BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(Tela().Lbl_Cliente->text().isEmpty());

    Escolher(Tela().CmbBox_Status, u"Atualizado"_s);
    QTest::keyClick(Tela().Ed_Codigo, Qt::Key_F4);
    EXPECT_TRUE(Tela().Ed_Codigo->text().isEmpty());
    EXPECT_EQ(Tela().CmbBox_Status->currentIndex(), 1);
    EXPECT_EQ(Linhas(Tela().DBGrd_Consulta), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Tela().Ed_Codigo->hasFocus(); }));
}

TEST_F(AtualizacaoLayout, AnUnreadableDateIsReportedAndTheSearchRunsWithoutIt)
{
    Cenario();
    Digitar(Tela().MskEd_Data, u"31022026"_s);
    Pesquisar(Tela(), 3);
    EXPECT_TRUE(Mostrou(u"Data inválida"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Coluna(Tela().DBGrd_Consulta, kColCodigo).contains(u"11"_s));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Tela().MskEd_Data->hasFocus(); }));
}

TEST_F(AtualizacaoLayout, MarkingByHandWritesTheStatusAndItsLogRowAndShowsThem)
{
    Cenario();
    LogAutomatico(10, u"300"_s);
    LogAutomatico(13, u"301"_s);
    const double antes = TBaseDadosPadrao::BD()->GetDateTime();
    Pesquisar(Tela(), 2);
    AbrirPrincipal(Tela(), u"10"_s);
    EXPECT_TRUE(MostraStatus(Tela(), u"Necessita de Atualização"_s))
        << Tela().DBLbl_Status->text().toStdString();
    ASSERT_TRUE(Tela().Btn_AtualizarManualmente->isVisible());
    ASSERT_TRUE(MostraLinhas(Tela().DBGrid_Log, 1));
    EXPECT_EQ(Celula(Tela().DBGrid_Log, 0, kLogTipo), u"Automático"_s);
    EXPECT_EQ(Celula(Tela().DBGrid_Log, 0, kLogCliente), u"BOA VISTA"_s)
        << "the trimmed id names the trade name";

    Clicar(Tela().Btn_AtualizarManualmente);
    // Back on the list, searched by the code among the updated ones.
    EXPECT_EQ(Tela().PgCtrl_Principal->currentWidget(), Tela().TbSht_Consulta);
    EXPECT_EQ(Tela().Ed_Codigo->text(), u"10"_s);
    EXPECT_EQ(Tela().CmbBox_Status->currentText(), u"Atualizado"_s);
    ASSERT_TRUE(MostraLinhas(Tela().DBGrd_Consulta, 1));
    EXPECT_EQ(Texto(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = 10"_s), u"0"_s);
    EXPECT_EQ(Texto(u"select ID_CLIENTE || '|' || TIPO || '|' || FK_SYS_USUARIO from SYS_RELATORIO_ATU_LOG "
                    "where FK_RELATORIO_ITEM = 10 and TIPO = 0"_s),
        u"300|0|3"_s);
    EXPECT_GE(
        Valor(u"select datediff(millisecond from timestamp '1899-12-30 00:00:00' to DATA_HORA) / 86400000e0 "
              "from SYS_RELATORIO_ATU_LOG where TIPO = 0"_s)
            .AsFloat(),
        antes - 1.0 / 86400);

    AbrirPrincipal(Tela(), u"10"_s);
    EXPECT_TRUE(MostraStatus(Tela(), u"Atualizado"_s)) << Tela().DBLbl_Status->text().toStdString();
    EXPECT_FALSE(Tela().Btn_AtualizarManualmente->isVisible());
    ASSERT_TRUE(MostraLinhas(Tela().DBGrid_Log, 2));
    EXPECT_EQ(Coluna(Tela().DBGrid_Log, kLogTipo), (QStringList { u"Manual"_s, u"Automático"_s }));
    EXPECT_EQ(Coluna(Tela().DBGrid_Log, kLogUsuario), (QStringList { u"ADMIN"_s, QString() }));
    EXPECT_EQ(Coluna(Tela().DBGrid_Log, kLogCliente), (QStringList { u"BOA VISTA"_s, u"BOA VISTA"_s }));
    EXPECT_EQ(Celula(Tela().DBGrid_Log, 0, kLogIdCliente), u"300"_s);
}

TEST_F(AtualizacaoLayout, AReportMarksItsLayout)
{
    Cenario();
    Pesquisar(Tela(), 2);
    AbrirPrincipal(Tela(), u"5"_s);
    Clicar(Tela().Btn_AtualizarManualmente);
    EXPECT_EQ(Texto(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = 14"_s), u"0"_s);
    EXPECT_EQ(Texto(u"select list(FK_RELATORIO_ITEM) from SYS_RELATORIO_ATU_LOG"_s), u"14"_s);
}

TEST_F(AtualizacaoLayout, ALayoutWithoutCustomerIsRefusedAndNothingIsWritten)
{
    Layout(30, u"SEM CLIENTE"_s, 2, u"null"_s, 1, 1, u"10"_s);
    Pesquisar(Tela(), 1);
    EXPECT_TRUE(Celula(Tela().DBGrd_Consulta, 0, kColIdCliente).isEmpty());
    AbrirPrincipal(Tela(), u"30"_s);
    Clicar(Tela().Btn_AtualizarManualmente);
    EXPECT_TRUE(Mostrou(kSemCliente)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Texto(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = 30"_s), u"1"_s);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ATU_LOG"_s).AsInteger(), 0);
}

TEST_F(AtualizacaoLayout, ALogRowThatCannotBeWrittenLeavesTheLayoutToUpdate)
{
    Cenario();
    Executar(
        u"alter table SYS_RELATORIO_ATU_LOG add constraint CK_TESTE_ATU_LOG check (ID_CLIENTE <> '300')"_s);
    Pesquisar(Tela(), 2);
    AbrirPrincipal(Tela(), u"10"_s);
    Clicar(Tela().Btn_AtualizarManualmente);
    EXPECT_TRUE(Mostrou(u"O banco de dados recusou a operação, que não foi concluída."_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"CK_TESTE_ATU_LOG"_s))
        << "the constraint's name is the engine's: " << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Texto(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = 10"_s), u"1"_s);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ATU_LOG"_s).AsInteger(), 0);
    EXPECT_EQ(Tela().PgCtrl_Principal->currentWidget(), Tela().TbSht_Principal);
    EXPECT_TRUE(Tela().Btn_AtualizarManualmente->isVisible());

    // Once the cause is gone the same click writes both.
    Executar(u"alter table SYS_RELATORIO_ATU_LOG drop constraint CK_TESTE_ATU_LOG"_s);
    Clicar(Tela().Btn_AtualizarManualmente);
    EXPECT_EQ(Texto(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = 10"_s), u"0"_s);
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ATU_LOG"_s).AsInteger(), 1);
}

// Both have the layout open still to update; the second finds it changed and writes nothing.
TEST_F(AtualizacaoLayout, TwoWorkstationsMarkingOneLayoutRecordItOnce)
{
    Cenario();
    FOutra = Mostrar<TfOtr_LayoutAtualizacaoLog>();
    Pesquisar(*FOutra, 2);
    AbrirPrincipal(*FOutra, u"10"_s);
    Pesquisar(Tela(), 2);
    AbrirPrincipal(Tela(), u"10"_s);

    Clicar(Tela().Btn_AtualizarManualmente);
    ASSERT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    Clicar(FOutra->Btn_AtualizarManualmente);
    EXPECT_TRUE(Mostrou(TAbsDtSet::MensagemRegistroAlterado())) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ATU_LOG"_s).AsInteger(), 1);
    // The second screen now shows what the first wrote.
    EXPECT_TRUE(MostraStatus(*FOutra, u"Atualizado"_s)) << FOutra->DBLbl_Status->text().toStdString();
    EXPECT_FALSE(FOutra->Btn_AtualizarManualmente->isVisible());
    EXPECT_TRUE(MostraLinhas(FOutra->DBGrid_Log, 1));
}

// Before any search there is no current layout: the whole log, and nothing to mark.
TEST_F(AtualizacaoLayout, PrincipalWithoutAListShowsTheWholeLogAndNoButton)
{
    Cenario();
    LogAutomatico(10, u"300"_s);
    LogAutomatico(13, u"301"_s);
    ClicarAba(Tela().PgCtrl_Principal, 1);
    ASSERT_TRUE(MostraLinhas(Tela().DBGrid_Log, 2));
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Tela().Btn_AtualizarManualmente->isVisible());
    EXPECT_TRUE(Tela().DBLbl_Status->text().isEmpty());
    // A customer without a trade name shows none.
    EXPECT_TRUE(Coluna(Tela().DBGrid_Log, kLogCliente).contains(QString()));

    // An empty search behaves the same.
    ClicarAba(Tela().PgCtrl_Principal, 0);
    Digitar(Tela().Ed_Codigo, u"999"_s);
    Pesquisar(Tela(), 0);
    ClicarAba(Tela().PgCtrl_Principal, 1);
    ASSERT_TRUE(MostraLinhas(Tela().DBGrid_Log, 2));
    EXPECT_FALSE(Tela().Btn_AtualizarManualmente->isVisible());
}

// The customer id of the log is free text: an id that is not a number shows as invalid on its
// own row and the other rows still list.
TEST_F(AtualizacaoLayout, ALogRowWithANonNumericCustomerShowsAsInvalidAndTheOthersList)
{
    Cenario();
    LogAutomatico(10, u"300"_s);
    LogAutomatico(10, u"3OO"_s);
    LogAutomatico(13, u"301"_s);
    ClicarAba(Tela().PgCtrl_Principal, 1);
    ASSERT_TRUE(MostraLinhas(Tela().DBGrid_Log, 3));
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    QStringList linhas;
    for (int linha = 0; linha < 3; ++linha)
        linhas << Celula(Tela().DBGrid_Log, linha, kLogIdCliente).trimmed() + u'|'
                + Celula(Tela().DBGrid_Log, linha, kLogCliente);
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList { u"300|BOA VISTA"_s, u"301|"_s, u"3OO|Código de cliente inválido"_s }));
}

} // namespace
