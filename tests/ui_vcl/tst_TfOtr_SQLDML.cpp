#include "AmbienteToolkit.h"
#include "data/tst_TAbsHelpers.h"

#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TOtr_SQLDML.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/TfOtr_SQLDML.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

const QString kCR = QString(QChar(13));

class ConsoleSQL : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = 7;
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (7, 'ADMIN', 1, 0)"));
        FObservador->Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (8, 'SUPORTE', 0, 0)"));
        FObservador->Executar(QStringLiteral("create table TST_NOTA (ID integer, TEXTO varchar(20))"));
        FObservador->Executar(QStringLiteral("insert into TST_NOTA values (1, 'um; dois')"));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        // The users' types reach the permission check through the configuration, as after a login.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Perguntas << pDialogo.Caption();
            if (auto *botao = pDialogo.findChild<TPNButton *>(Resposta))
                botao->click();
        });
        FTela = std::make_unique<TfOtr_SQLDML>();
    }

    void TearDown() override
    {
        FTela.reset();
        TPN_Mensagem::InstalarExibicao({});
        TDialogoArquivo::Instalar({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Digitar(const QString &pSQL) { Memo()->setPlainText(pSQL); }
    TPNMemo *Memo() { return FTela->findChild<TPNMemo *>(QStringLiteral("Mm_SQLText")); }
    void Pressionar(const char *pBotao)
    {
        FTela->findChild<TPNButton *>(QString::fromLatin1(pBotao))->click();
    }
    int Contar(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }
    int Notas() { return Contar(QStringLiteral("select count(*) from TST_NOTA")); }
    int Logs() { return Contar(QStringLiteral("select count(*) from SYS_SCRIPT")); }
    QString UltimoLog()
    {
        return FObservador->Valor(QStringLiteral("select first 1 SCRIPT from SYS_SCRIPT order by ID desc"))
            .AsString();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TfOtr_SQLDML> FTela;
    QStringList Perguntas;
    QString Resposta;
};

} // namespace

TEST_F(ConsoleSQL, OpenExecuteCommitRunsOnTheDatabaseAndLogsOneMarkedRow)
{
    Digitar(QStringLiteral("select * from TST_NOTA"));
    Pressionar("Btn_Abrir");
    EXPECT_EQ(FTela->findChild<TPNGrid *>(QStringLiteral("DBGrid"))->model()->rowCount(), 1);
    Digitar(QStringLiteral("insert into TST_NOTA values (2, 'dois')"));
    Pressionar("Btn_Execute");
    EXPECT_EQ(Notas(), 1) << "uncommitted work is not visible elsewhere";
    Pressionar("Btn_commit");
    EXPECT_EQ(Notas(), 2);
    ASSERT_EQ(Logs(), 1);
    EXPECT_EQ(UltimoLog(),
        kCR + "-- Abrir-----" + kCR + "select * from TST_NOTA" + kCR + "-- Execute---" + kCR
            + "insert into TST_NOTA values (2, 'dois')" + kCR + "-- Commit----");
    EXPECT_EQ(Contar(QStringLiteral("select FK_USUARIO from SYS_SCRIPT")), 7);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from SYS_SCRIPT where DATA_HORA is not null")), 1);
    EXPECT_TRUE(FTela->Log().isEmpty());
}

TEST_F(ConsoleSQL, CommitWithoutStatementsStillLogsItsMarker)
{
    Pressionar("Btn_commit");
    ASSERT_EQ(Logs(), 1);
    EXPECT_EQ(UltimoLog(), kCR + "-- Commit----");
}

TEST_F(ConsoleSQL, RollbackUndoesTheWorkAndLogsNothing)
{
    Digitar(QStringLiteral("delete from TST_NOTA"));
    Pressionar("Btn_Execute");
    Pressionar("Btn_Rollback");
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(Logs(), 0);
    EXPECT_TRUE(FTela->Log().isEmpty());
    EXPECT_FALSE(FTela->Console()->TransacaoAtiva());
}

TEST_F(ConsoleSQL, AFailingStatementKeepsTheTransactionAndTheLog)
{
    Digitar(QStringLiteral("insert into TST_NOTA values (3, 'tres')"));
    Pressionar("Btn_Execute");
    Digitar(QStringLiteral("insert into TABELA_QUE_NAO_EXISTE values (1)"));
    EXPECT_ANY_THROW(FTela->Btn_ExecuteClick(FTela->findChild<TPNButton *>(QStringLiteral("Btn_Execute"))));
    EXPECT_TRUE(FTela->Console()->TransacaoAtiva());
    EXPECT_TRUE(FTela->Log().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
    Pressionar("Btn_commit");
    EXPECT_EQ(Notas(), 2);
    EXPECT_TRUE(UltimoLog().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")));
}

TEST_F(ConsoleSQL, ClosingWithAnActiveTransactionAsks)
{
    const struct {
        const char *Resposta;
        int Notas;
        int Logs;
    } casos[] = {
        { "Btn_Nao", 1, 0 },
        { "Btn_Sim", 2, 1 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Resposta);
        FObservador->Executar(QStringLiteral("delete from SYS_SCRIPT"));
        FObservador->Executar(QStringLiteral("delete from TST_NOTA where ID > 1"));
        Resposta = QString::fromLatin1(caso.Resposta);
        Perguntas.clear();
        Digitar(QStringLiteral("insert into TST_NOTA values (2, 'dois')"));
        Pressionar("Btn_Execute");
        EXPECT_TRUE(FTela->CloseQuery());
        EXPECT_EQ(Perguntas.size(), 1);
        EXPECT_EQ(Notas(), caso.Notas);
        EXPECT_EQ(Logs(), caso.Logs);
        EXPECT_FALSE(FTela->Console()->TransacaoAtiva());
    }
    Perguntas.clear();
    EXPECT_TRUE(FTela->CloseQuery());
    EXPECT_TRUE(Perguntas.isEmpty()) << "no question without an active transaction";
}

TEST_F(ConsoleSQL, SalvarWritesTheGridAsCsv)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("notas"));
    TDialogoArquivo::Instalar(
        [&](const QString &pTitulo, const QString &, const QString &, const QString &pFiltro) {
            EXPECT_EQ(pTitulo, QStringLiteral("Salvar como..."));
            EXPECT_EQ(pFiltro, QStringLiteral("Csv (*.csv)"));
            return arquivo;
        });
    Digitar(QStringLiteral("select ID, TEXTO from TST_NOTA"));
    Pressionar("Btn_Abrir");
    FTela->Btn_SalvarClick(nullptr);
    QFile csv(arquivo + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("\xEF\xBB\xBFID;TEXTO\r\n1;\"um; dois\"\r\n"));

    TDialogoArquivo::Instalar([&](auto &&...) { return pasta.filePath(QStringLiteral("falta/x.csv")); });
    try {
        FTela->Btn_SalvarClick(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Falha ao exportar o grid!"));
    }
}

TEST_F(ConsoleSQL, OnlyAllowedUsersOpenIt)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = 8;
    EXPECT_FALSE(PermissaoConsoleSQL());
    try {
        TfOtr_SQLDML negado;
        ADD_FAILURE() << "opened";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ACESSO RESTRITO!"));
    }
}

TEST_F(ConsoleSQL, EnterStaysInTheText)
{
    FTela->show();
    Memo()->setFocus();
    Digitar(QStringLiteral("select 1"));
    Memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(Memo(), Qt::Key_Return);
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("select 1\n"));
}
