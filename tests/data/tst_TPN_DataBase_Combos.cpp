#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

using TestSupport::ConectarTeste;
using TestSupport::TestDatabase;
using TestSupport::TObservador;

namespace {

const QString CR = QStringLiteral("\r");
// The connection sends statement lines separated by CR LF.
const QString Linha = QStringLiteral("\r\n");

const char *const kEsquema[] = {
    "create table NOMES (ID integer not null primary key, NOME varchar(20))",
    "insert into NOMES values (1, 'A')",
    "insert into NOMES values (2, ' ')",
    "insert into NOMES values (3, 'B')",
    "insert into NOMES values (4, null)",
    "create table CLIENTE (ID bigint not null primary key, NOME varchar(20))",
    "insert into CLIENTE values (10, 'Ana')",
    "insert into CLIENTE values (20, 'O''Brien')",
    "create table SEM_ID (CODIGO integer, NOME varchar(20))",
    "insert into SEM_ID values (1, 'X')",
    "create table TIPOS (GRANDE bigint, PEQUENO smallint, INTEIRO integer, TEXTO varchar(10), FIXO char(3), "
    "ATIVO boolean, REAL_ double precision, VALOR numeric(18, 2), DATA date, HORA time, MOMENTO timestamp, "
    "MEMO blob sub_type text, NULO integer)",
    "insert into TIPOS values (9007199254740993, -7, 123456, 'texto', 'ab', true, 1.25, 12.5, '2024-03-15', "
    "'08:05:09.120', '2024-03-15 23:04:05.006', 'memo', null)",
};

class ColecaoDeLinhas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool iniciado = [] {
            static QTemporaryDir raiz;
            qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
            TConstanteInitialization::INICIALIZAR();
            TDadosGerais::INICIALIZAR();
            return true;
        }();
        Q_UNUSED(iniciado);
    }

    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        for (const char *comando : kEsquema)
            FObservador->Executar(QString::fromUtf8(comando));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &, const QString &, const QString &pTexto) { FComandos.append(pTexto); });
    }

    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The single text sent while pAcao runs.
    QString Texto(const std::function<void()> &pAcao)
    {
        const qsizetype antes = FComandos.size();
        pAcao();
        return FComandos.size() == antes + 1 ? FComandos.last()
                                             : FComandos.mid(antes).join(QStringLiteral("\n--\n"));
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    QStringList FComandos;
};

TEST_F(ColecaoDeLinhas, ColumnValuesJoinedAsOneText)
{
    const QString ordem = QStringLiteral("ID < 10 order by ID");
    const struct {
        const char *Where;
        bool Enter;
        QString Esperado;
    } casos[] = {
        { "ID < 10 order by ID", false, QStringLiteral("A|B") },
        { "ID < 10 order by ID", true, QStringLiteral("A") + CR + QStringLiteral("B") },
        { "ID < 10 order by ID desc", false, QStringLiteral("B|A") },
        { "ID > 10", false, QString() },
        { "ID in (2, 4)", false, QString() },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TPN_DataBase::GetRegsInSQL(QStringLiteral("NOMES"), QStringLiteral("NOME"),
                      QString::fromUtf8(caso.Where), nullptr, caso.Enter),
            caso.Esperado)
            << caso.Where << " enter " << caso.Enter;
    // Values are not trimmed (the connection drops only the trailing blanks of text columns).
    EXPECT_EQ(TPN_DataBase::GetRegsInSQL(QStringLiteral("NOMES"), QStringLiteral("' x' || NOME"), ordem),
        QStringLiteral(" xA| x| xB"));
}

TEST_F(ColecaoDeLinhas, ColumnValuesAsArraysAndLists)
{
    const QString tabela = QStringLiteral("NOMES"), campo = QStringLiteral("NOME");
    const QStringList todos { QStringLiteral("A"), QString(), QStringLiteral("B"), QString() };
    const QString ordem = QStringLiteral("ID < 10 order by ID");
    EXPECT_EQ(TPN_DataBase::GetArrayRegsInSQL(tabela, campo, ordem), todos);
    EXPECT_EQ(TPN_DataBase::GetListRegsInSQL(tabela, campo, ordem), todos);
    EXPECT_EQ(TPN_DataBase::GetTListRegsInSQL(tabela, campo, ordem), todos);
    const QString nenhum = QStringLiteral("ID > 10");
    EXPECT_TRUE(TPN_DataBase::GetArrayRegsInSQL(tabela, campo, nenhum).isEmpty());
    EXPECT_TRUE(TPN_DataBase::GetListRegsInSQL(tabela, campo, nenhum).isEmpty());
    EXPECT_TRUE(TPN_DataBase::GetTListRegsInSQL(tabela, campo, nenhum).isEmpty());
}

TEST_F(ColecaoDeLinhas, TheColumnQueryText)
{
    const struct {
        const char *Where;
        QString Esperado;
    } casos[] = {
        { "", QStringLiteral("Select NOME") + Linha + QStringLiteral("From   NOMES") },
        { "   ", QStringLiteral("Select NOME") + Linha + QStringLiteral("From   NOMES") },
        { "ID = 1",
            QStringLiteral("Select NOME") + Linha + QStringLiteral("From   NOMES") + Linha
                + QStringLiteral("Where ID = 1") },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Texto([&] {
            TPN_DataBase::GetRegsInSQL(
                QStringLiteral("NOMES"), QStringLiteral("NOME"), QString::fromUtf8(caso.Where));
        }),
            caso.Esperado)
            << '"' << caso.Where << '"';
}

TEST_F(ColecaoDeLinhas, ValuesFromInputAreBoundAndAGivenTransactionRunsTheQuery)
{
    EXPECT_EQ(TPN_DataBase::GetRegsInSQL(QStringLiteral("CLIENTE"), QStringLiteral("ID"),
                  QStringLiteral("NOME = ?"), nullptr, false, { Variant(QStringLiteral("O'Brien")) }),
        QStringLiteral("20"));

    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsSQL> inserir(transacao->GetNewAbsSQL());
    transacao->StartTransaction();
    inserir->SQL().SetText(QStringLiteral("insert into NOMES values (5, 'C')"));
    inserir->ExecQuery();
    // Only the open transaction sees its own row; the helper's bracket leaves it open.
    EXPECT_EQ(TPN_DataBase::GetArrayRegsInSQL(
                  QStringLiteral("NOMES"), QStringLiteral("NOME"), QStringLiteral("ID = 5"), transacao.get()),
        QStringList { QStringLiteral("C") });
    EXPECT_TRUE(transacao->InTransaction());
    EXPECT_TRUE(TPN_DataBase::GetArrayRegsInSQL(
        QStringLiteral("NOMES"), QStringLiteral("NOME"), QStringLiteral("ID = 5"))
                    .isEmpty());
    transacao->Rollback();
    EXPECT_THROW(
        TPN_DataBase::GetRegsInSQL(QStringLiteral("NAO_EXISTE"), QStringLiteral("ID"), QString()), Exception);
}

TEST_F(ColecaoDeLinhas, JsonArrayText)
{
    const struct {
        int First, Skip;
        const char *Where;
        QString Esperado;
    } casos[] = {
        { 10, 20, "", QStringLiteral("select first 10 skip 20 * from NOMES") },
        { 0, 20, "", QStringLiteral("select  skip 20 * from NOMES") },
        { 10, 0, "", QStringLiteral("select first 10 * from NOMES") },
        { 0, 0, "ID = 1", QStringLiteral("select  * from NOMES") + Linha + QStringLiteral("where ID = 1") },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Texto([&] {
            TPN_DataBase::getJsonArrayRegsInSQL(
                QStringLiteral("NOMES"), QString::fromUtf8(caso.Where), caso.First, caso.Skip);
        }),
            caso.Esperado)
            << caso.First << "/" << caso.Skip << " " << caso.Where;
}

TEST_F(ColecaoDeLinhas, JsonArrayRowsAndValues)
{
    EXPECT_EQ(TPN_DataBase::getJsonArrayRegsInSQL(
                  QStringLiteral("CLIENTE"), QStringLiteral("ID > 0 order by ID"), 1, 1)
                  .dump(),
        R"([{"ID":"20","NOME":"O'Brien"}])");
    EXPECT_EQ(
        TPN_DataBase::getJsonArrayRegsInSQL(QStringLiteral("NOMES"), QStringLiteral("ID > 10"), 0, 0).dump(),
        "[]");
    EXPECT_EQ(TPN_DataBase::getJsonArrayRegsInSQL(QStringLiteral("TIPOS"), QString(), 0, 0).dump(),
        R"([{"GRANDE":"9007199254740993","PEQUENO":-7,"INTEIRO":123456,"TEXTO":"texto","FIXO":"ab",)"
        R"("ATIVO":true,"REAL_":1.25,"VALOR":12.5,"DATA":"2024\\03\\15","HORA":"08:05:09.120",)"
        R"("MOMENTO":"2024\\03\\15 23:04:05.006","MEMO":"memo","NULO":null}])");
}

TEST_F(ColecaoDeLinhas, InListOfADatasetField)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    transacao->StartTransaction();
    const auto consulta = [&](const char *pTexto) {
        std::unique_ptr<TAbsQuery> query(transacao->GetNewAbsQuery());
        query->SQL().SetText(QString::fromUtf8(pTexto));
        query->Open();
        query->Last();
        return query;
    };
    const struct {
        const char *Sql, *Campo;
        QString Esperado;
    } casos[] = {
        { "select ID from NOMES order by ID", "ID", QStringLiteral("(1, 2, 3, 4)") },
        { "select ID, NOME from CLIENTE order by ID", "NOME", QStringLiteral("('Ana', 'O''Brien')") },
        { "select ID from CLIENTE order by ID", "ID", QStringLiteral("(10, 20)") },
        { "select ID from NOMES where ID > 10", "ID", QString() },
    };
    for (const auto &caso : casos) {
        // From the first row, wherever the dataset stood, to after the last.
        const std::unique_ptr<TAbsQuery> query = consulta(caso.Sql);
        EXPECT_EQ(TPN_DataBase::RetornaSeqNumero(*query, QString::fromUtf8(caso.Campo)), caso.Esperado)
            << caso.Sql;
        EXPECT_TRUE(query->Eof());
    }
    transacao->Commit();
}

TEST_F(ColecaoDeLinhas, InListOfAStatementAndOfASqlText)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
    transacao->StartTransaction();
    sql->SQL().SetText(QStringLiteral("select ID, NOME from NOMES order by ID"));
    sql->ExecQuery();
    sql->Next();
    EXPECT_EQ(TPN_DataBase::RetornaSeqNumero(*sql, QStringLiteral("ID")), QStringLiteral("(2, 3, 4)"));
    sql->ExecQuery();
    EXPECT_EQ(
        TPN_DataBase::RetornaSeqNumero(*sql, QStringLiteral("NOME")), QStringLiteral("('A', '', 'B', '')"));
    transacao->Commit();

    EXPECT_EQ(TPN_DataBase::RetornaSeqNumero(
                  QStringLiteral("select ID from CLIENTE order by ID"), QStringLiteral("ID")),
        QStringLiteral("(10, 20)"));
    // The text's executar_antes block runs first, in the same transaction, which commits.
    EXPECT_EQ(TPN_DataBase::RetornaSeqNumero(
                  QStringLiteral("/*<executar_antes>insert into CLIENTE values (30, 'C')"
                                 "</executar_antes>*/ select ID from CLIENTE order by ID"),
                  QStringLiteral("ID")),
        QStringLiteral("(10, 20, 30)"));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from CLIENTE")).AsInteger(), 3);
    EXPECT_THROW(
        TPN_DataBase::RetornaSeqNumero(QStringLiteral("select ID from CLIENTE"), QStringLiteral("X")),
        Exception);
}

class PopulaCombo : public ColecaoDeLinhas {
protected:
    static QStringList Itens(const QComboBox &pCombo)
    {
        QStringList itens;
        for (int i = 0; i < pCombo.count(); ++i)
            itens.append(pCombo.itemText(i) + QLatin1Char('=') + pCombo.itemData(i).toString());
        return itens;
    }
};

TEST_F(PopulaCombo, ItemsShowTheFieldAndKeepTheId)
{
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cbxCliente"));
    combo.addItem(QStringLiteral("antigo"));
    TItensComboQt<QComboBox> itens(combo);
    const struct {
        const char *Where, *Order;
        QStringList Itens;
        QString Texto;
    } casos[] = {
        { "", "", { QStringLiteral("Ana=10"), QStringLiteral("O'Brien=20") },
            QStringLiteral("Select * FROM CLIENTE") },
        { "ID > 10", "", { QStringLiteral("O'Brien=20") },
            QStringLiteral("Select * FROM CLIENTE") + Linha + QStringLiteral("Where ID > 10") },
        { "", "NOME desc", { QStringLiteral("O'Brien=20"), QStringLiteral("Ana=10") },
            QStringLiteral("Select * FROM CLIENTE") + Linha + QStringLiteral(" Order by NOME desc") },
        { "ID > 0", "ID", { QStringLiteral("Ana=10"), QStringLiteral("O'Brien=20") },
            QStringLiteral("Select * FROM CLIENTE") + Linha + QStringLiteral("Where ID > 0") + Linha
                + QStringLiteral(" Order by ID") },
        { "ID > 30", "", {},
            QStringLiteral("Select * FROM CLIENTE") + Linha + QStringLiteral("Where ID > 30") },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(Texto([&] {
            TPN_DataBase::PopulaComboBox(itens, QStringLiteral("CLIENTE"), QStringLiteral("NOME"),
                QString::fromUtf8(caso.Where), QString::fromUtf8(caso.Order));
        }),
            caso.Texto);
        EXPECT_EQ(Itens(combo), caso.Itens) << caso.Where << " / " << caso.Order;
    }
    EXPECT_EQ(Texto([&] {
        TPN_DataBase::PopulaComboBox(itens, QStringLiteral("CLIENTE"), QStringLiteral("NOME"),
            QStringLiteral("NOME = :NOME"), QString(), { Variant(QStringLiteral("O'Brien")) });
    }),
        QStringLiteral("Select * FROM CLIENTE") + Linha + QStringLiteral("Where NOME = :NOME") + Linha
            + QStringLiteral(":1 = O'Brien"));
    EXPECT_EQ(Itens(combo), QStringList { QStringLiteral("O'Brien=20") });
}

TEST_F(PopulaCombo, AFailureNamesTheComboBox)
{
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cbxSemId"));
    TItensComboQt<QComboBox> itens(combo);
    const auto mensagem = [&](const char *pTabela) {
        try {
            TPN_DataBase::PopulaComboBox(
                itens, QString::fromUtf8(pTabela), QStringLiteral("NOME"), QString(), QString());
        } catch (const TExceptionErroInterno &e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    };
    EXPECT_EQ(mensagem("SEM_ID"),
        QStringLiteral("Não foi possivel carregar o Combobox: cbxSemId\r\nField 'ID' not found"));
    EXPECT_TRUE(mensagem("NAO_EXISTE")
                    .startsWith(QStringLiteral("Não foi possivel carregar o Combobox: cbxSemId\r\n")));
    // The connection is still usable: the failed load was rolled back.
    EXPECT_EQ(TPN_DataBase::GetRegsInSQL(
                  QStringLiteral("CLIENTE"), QStringLiteral("NOME"), QStringLiteral("ID = 10")),
        QStringLiteral("Ana"));
}

} // namespace
