#include "data/T_DBLoaderDef.h"

#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "tst_TAbsHelpers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// The loader rests a tenth of a second after each table it hands over, so a load of the whole
// schema lasts about half a minute and grows with every table added: the wait leaves room for
// that on a busy machine.
constexpr int kEsperaCarga = 180000;

struct TRelato {
    QString Mensagem;
    QString Classe;
    qsizetype DefinicoesEntregues = 0;
    bool NaThreadPrincipal = false;
};

class T_DBLoaderDefTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!T_DBLoaderDef::Instancia())
            T_DBLoaderDef::INICIALIZAR();
    }

    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        TErrorReportSink::Install([this](const std::exception &pErro, int, const QString &pClasse) {
            FRelatos.append({ QString::fromUtf8(pErro.what()), pClasse, Loader().Count(),
                QThread::currentThread() == QCoreApplication::instance()->thread() });
        });
    }

    void TearDown() override
    {
        TErrorReportSink::Install(nullptr);
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static T_DBLoaderDef &Loader() { return *T_DBLoaderDef::Instancia(); }

    void CriarTabelas(const QStringList &pDdl)
    {
        for (const QString &ddl : pDdl)
            FObservador->Executar(ddl);
    }

    void ConectarPadrao() { ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath)); }

    // Starts a load and returns once its end has reached the main thread.
    void CarregarEEsperar(const std::function<void()> &pDepoisDeIniciar = nullptr)
    {
        QSignalSpy fim(&Loader(), &T_DBLoaderDef::CargaTerminada);
        Loader().Carregar();
        if (pDepoisDeIniciar)
            pDepoisDeIniciar();
        ASSERT_TRUE(fim.wait(kEsperaCarga));
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    QList<TRelato> FRelatos;
};

TEST_F(T_DBLoaderDefTest, ASecondInstanceIsRefusedAndTheFirstStays)
{
    T_DBLoaderDef *primeira = T_DBLoaderDef::Instancia();
    for (const auto &criar : { std::function<void()>(&T_DBLoaderDef::INICIALIZAR),
             std::function<void()>([] { T_DBLoaderDef outra; }) }) {
        try {
            criar();
            FAIL() << "a second instance was created";
        } catch (const TExceptionErroInterno &erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("Violação de Padrão Singleton"));
        }
        EXPECT_EQ(T_DBLoaderDef::Instancia(), primeira);
    }
}

TEST_F(T_DBLoaderDefTest, LoadsEveryUserTableOnItsThreadAndHandsItOverOnTheMainThread)
{
    CriarTabelas(
        { QStringLiteral("create table CARGA_PRODUTO (ID integer not null primary key, NOME varchar(40), "
                         "ATIVO D_SIM_NAO, PRECO D_MONETARIO, PESO D_PESO, TAXA numeric(9, 5), "
                         "DOBRO computed by (PRECO * 2))"),
            QStringLiteral(
                "create table CARGA_ITEM (PRODUTO integer not null, SEQ integer not null, QTDE D_QUANTIDADE, "
                "constraint PK_CARGA_ITEM primary key (PRODUTO, SEQ))") });
    ConectarPadrao();
    QList<bool> entreguesNaPrincipal;
    QStringList entregues;
    QObject::connect(&Loader(), &T_DBLoaderDef::DefinicaoAdicionada, &Loader(), [&](const QString &pTabela) {
        entregues.append(pTabela);
        entreguesNaPrincipal.append(QThread::currentThread() == QCoreApplication::instance()->thread());
    });

    CarregarEEsperar();
    QObject::disconnect(&Loader(), &T_DBLoaderDef::DefinicaoAdicionada, &Loader(), nullptr);

    EXPECT_TRUE(entregues.contains(QStringLiteral("CARGA_PRODUTO")));
    EXPECT_TRUE(entregues.contains(QStringLiteral("CARGA_ITEM")));
    EXPECT_TRUE(entregues.contains(QStringLiteral("TERMINAL")));
    EXPECT_FALSE(entreguesNaPrincipal.contains(false));

    TAbsDataBase *padrao = TBaseDadosPadrao::BD();
    const T_TabelaDefinicoes *produto = Loader().Pesquisar(QStringLiteral("CARGA_PRODUTO"), padrao);
    ASSERT_NE(produto, nullptr);
    EXPECT_EQ(produto->TableName, QStringLiteral("CARGA_PRODUTO"));
    EXPECT_EQ(produto->SQL_Insert, TPN_DataBase::GetSQLInsert(padrao, QStringLiteral("CARGA_PRODUTO")));
    EXPECT_FALSE(produto->SQL_Insert.contains(QStringLiteral("DOBRO")));
    EXPECT_EQ(produto->SQL_Update,
        TPN_DataBase::GetSQLUpdate(padrao, QStringLiteral("CARGA_PRODUTO"), QStringLiteral("%s")));
    EXPECT_TRUE(produto->SQL_Update.endsWith(QStringLiteral("where %s")));
    EXPECT_EQ(produto->SQL_Delete,
        TPN_DataBase::GetSQLDelete(QStringLiteral("CARGA_PRODUTO"), QStringLiteral("%s")));
    EXPECT_EQ(produto->Keys, TDynamicStringArray { QStringLiteral("ID") });
    EXPECT_EQ(produto->DSimNao, TDynamicStringArray { QStringLiteral("ATIVO") });
    EXPECT_EQ(produto->DDecimal, (TDynamicStringArray { QStringLiteral("PRECO"), QStringLiteral("PESO") }));

    QHash<QString, int> casas;
    for (const TRecordPadrao &coluna : produto->CasasDescimais)
        casas.insert(coluna.DESCRICAO, coluna.CODIGO);
    const QHash<QString, int> esperadas { { QStringLiteral("ID"), 0 }, { QStringLiteral("NOME"), 0 },
        { QStringLiteral("ATIVO"), 0 }, { QStringLiteral("PRECO"), 2 }, { QStringLiteral("PESO"), 3 },
        { QStringLiteral("TAXA"), 5 }, { QStringLiteral("DOBRO"), 2 } };
    EXPECT_EQ(casas, esperadas);

    const T_TabelaDefinicoes *item = Loader().Pesquisar(QStringLiteral("CARGA_ITEM"), padrao);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Keys, (TDynamicStringArray { QStringLiteral("PRODUTO"), QStringLiteral("SEQ") }));
    EXPECT_TRUE(item->DSimNao.isEmpty());
    EXPECT_EQ(item->DDecimal, TDynamicStringArray { QStringLiteral("QTDE") });
}

TEST_F(T_DBLoaderDefTest, PesquisarIgnoresCaseAndAnswersOnlyOnTheDefaultConnection)
{
    CriarTabelas({ QStringLiteral("create table CARGA_CADASTRO (ID integer not null primary key)") });
    ConectarPadrao();
    CarregarEEsperar();
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(ConectarTeste(outra, FPath));

    struct TCaso {
        QString Tabela;
        TAbsDataBase *Conexao;
        bool Encontrada;
    };
    const QList<TCaso> casos {
        { QStringLiteral("CARGA_CADASTRO"), TBaseDadosPadrao::BD(), true },
        { QStringLiteral("carga_cadastro"), TBaseDadosPadrao::BD(), true },
        { QStringLiteral("Carga_Cadastro"), TBaseDadosPadrao::BD(), true },
        { QStringLiteral(" CARGA_CADASTRO"), TBaseDadosPadrao::BD(), false },
        { QStringLiteral("CARGA_NENHUMA"), TBaseDadosPadrao::BD(), false },
        { QStringLiteral("CARGA_CADASTRO"), &outra, false },
        { QStringLiteral("CARGA_CADASTRO"), nullptr, false },
    };
    for (const TCaso &caso : casos) {
        const T_TabelaDefinicoes *definicao = Loader().Pesquisar(caso.Tabela, caso.Conexao);
        EXPECT_EQ(definicao != nullptr, caso.Encontrada) << caso.Tabela.toStdString();
        if (definicao) {
            EXPECT_EQ(definicao->TableName, QStringLiteral("CARGA_CADASTRO"));
        }
    }
    outra.Desconectar(true);
}

TEST_F(T_DBLoaderDefTest, MissingServiceOrderTablesAreReportedAfterEveryDefinition)
{
    CriarTabelas({ QStringLiteral("create table CARGA_SEM_OS_1 (ID integer)"),
        QStringLiteral("create table CARGA_SEM_OS_2 (ID integer)") });
    ConectarPadrao();
    const TDBDef_Os *configAntes = &Loader().ConfigOS();

    CarregarEEsperar();

    ASSERT_EQ(FRelatos.size(), 1);
    EXPECT_EQ(FRelatos[0].Classe, QStringLiteral("T_DBLoaderThead"));
    EXPECT_TRUE(FRelatos[0].Mensagem.contains(QStringLiteral("OS_AUTO_MODELO")))
        << FRelatos[0].Mensagem.toStdString();
    EXPECT_TRUE(FRelatos[0].NaThreadPrincipal);
    EXPECT_EQ(FRelatos[0].DefinicoesEntregues, Loader().Count());
    EXPECT_NE(Loader().Pesquisar(QStringLiteral("CARGA_SEM_OS_1"), TBaseDadosPadrao::BD()), nullptr);
    EXPECT_NE(Loader().Pesquisar(QStringLiteral("CARGA_SEM_OS_2"), TBaseDadosPadrao::BD()), nullptr);
    EXPECT_EQ(&Loader().ConfigOS(), configAntes);
}

TEST_F(T_DBLoaderDefTest, ServiceOrderMakersAndModelsReplaceConfigOS)
{
    // The makers' table is the schema's; the models' is made here.
    CriarTabelas({ QStringLiteral(
                       "create table OS_AUTO_MODELO (ID integer not null primary key, DESCRICAO varchar(40), "
                       "FK_OS_AUTO_MONTADORA integer references OS_AUTO_MONTADORA (ID))"),
        QStringLiteral("insert into OS_AUTO_MONTADORA values (1, 'FIAT')"),
        QStringLiteral("insert into OS_AUTO_MONTADORA values (2, 'VOLKSWAGEN')"),
        QStringLiteral("insert into OS_AUTO_MONTADORA values (3, 'SEM MODELO')"),
        QStringLiteral("insert into OS_AUTO_MODELO values (10, 'UNO', 1)"),
        QStringLiteral("insert into OS_AUTO_MODELO values (11, 'PALIO', 1)"),
        QStringLiteral("insert into OS_AUTO_MODELO values (20, 'GOL', 2)") });
    ConectarPadrao();

    CarregarEEsperar();

    EXPECT_TRUE(FRelatos.isEmpty());
    const TDBDef_Os &os = Loader().ConfigOS();
    ASSERT_EQ(os.Montadoras.size(), 2u);
    ASSERT_EQ(os.Modelos.size(), 3u);
    QHash<int, QString> montadoras;
    for (size_t i = 0; i < os.Montadoras.size(); ++i) {
        const TDBDef_OsMontadora &montadora = *os.Montadoras[i];
        montadoras.insert(montadora.ID, montadora.Descricao);
        EXPECT_EQ(os.MontadorasIDStr.at(i), QString::number(montadora.ID));
        EXPECT_EQ(os.MontadorasDescStr.at(i), montadora.Descricao);
    }
    EXPECT_EQ(montadoras,
        (QHash<int, QString> { { 1, QStringLiteral("FIAT") }, { 2, QStringLiteral("VOLKSWAGEN") } }));
    const QHash<int, std::pair<QString, int>> esperados { { 10, { QStringLiteral("UNO"), 1 } },
        { 11, { QStringLiteral("PALIO"), 1 } }, { 20, { QStringLiteral("GOL"), 2 } } };
    for (size_t i = 0; i < os.Modelos.size(); ++i) {
        const TDBDef_OsModelo &modelo = *os.Modelos[i];
        ASSERT_NE(modelo.Montadora, nullptr);
        EXPECT_TRUE(std::any_of(os.Montadoras.begin(), os.Montadoras.end(),
            [&](const auto &pMontadora) { return pMontadora.get() == modelo.Montadora; }));
        EXPECT_EQ(esperados.value(modelo.ID), std::make_pair(modelo.Descricao, modelo.Montadora->ID));
        EXPECT_EQ(os.ModelosIDStr.at(i), QString::number(modelo.ID));
        EXPECT_EQ(os.ModelosDescStr.at(i), modelo.Descricao);
    }
}

TEST_F(T_DBLoaderDefTest, AStopRequestEndsTheLoadWithoutTheRestOrAReport)
{
    QStringList ddl;
    for (int i = 0; i < 20; ++i)
        ddl.append(QStringLiteral("create table CARGA_PARADA_%1 (ID integer)").arg(i));
    CriarTabelas(ddl);
    ConectarPadrao();
    const TDBDef_Os *configAntes = &Loader().ConfigOS();

    struct TCaso {
        const char *Nome;
        bool AposPrimeiraEntrega;
    };
    for (const TCaso caso : { TCaso { "right after the start", false }, TCaso { "after one table", true } }) {
        SCOPED_TRACE(caso.Nome);
        const qsizetype antes = Loader().Count();
        bool parou = false;
        QMetaObject::Connection ligacao;
        if (caso.AposPrimeiraEntrega) {
            ligacao = QObject::connect(&Loader(), &T_DBLoaderDef::DefinicaoAdicionada, &Loader(),
                [&] { parou = parou || Loader().Parar(kEsperaCarga); });
        }
        CarregarEEsperar([&] {
            if (!caso.AposPrimeiraEntrega)
                parou = Loader().Parar(kEsperaCarga);
        });
        QObject::disconnect(ligacao);

        EXPECT_TRUE(parou);
        const qsizetype entregues = Loader().Count() - antes;
        EXPECT_LT(entregues, 21);
        if (caso.AposPrimeiraEntrega) {
            EXPECT_GE(entregues, 1);
        }
        EXPECT_TRUE(FRelatos.isEmpty());
        EXPECT_EQ(&Loader().ConfigOS(), configAntes);
    }
}

TEST_F(T_DBLoaderDefTest, AFailedConnectionEndsTheLoadSilently)
{
    TConexao ausente;
    ausente.Alias = TestDatabase::WorkDir() + QStringLiteral("/nenhuma.fdb");
    ausente.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->SetConexaoPadrao(ausente);
    const qsizetype antes = Loader().Count();

    CarregarEEsperar();

    EXPECT_EQ(Loader().Count(), antes);
    EXPECT_TRUE(FRelatos.isEmpty());
}

} // namespace
