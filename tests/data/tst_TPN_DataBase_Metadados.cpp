#include "tst_MetadadosHelpers.h"

#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"

#include <algorithm>

using TestSupport::TMetadadosTeste;

namespace {

QStringList Ordenada(QStringList pLista)
{
    std::sort(pLista.begin(), pLista.end());
    return pLista;
}

// Operations without a connection argument ask the default connection, which opens the
// same database as FDb and so shares its entries.
class Metadados : public TMetadadosTeste {
protected:
    void SetUp() override
    {
        TMetadadosTeste::SetUp();
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
    }

    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        TMetadadosTeste::TearDown();
    }

    // The single text sent while pAcao runs.
    QString Texto(const std::function<void()> &pAcao)
    {
        const QStringList textos = Comandos(pAcao);
        return textos.size() == 1 ? textos.first() : textos.join(QStringLiteral("\n----\n"));
    }
};

TEST_F(Metadados, TableAndFieldExistence)
{
    const struct {
        const char *Tabela, *Campo;
        bool Tabelaexiste, CampoExiste;
    } casos[] = {
        { "PEDIDO_TST", "TOTAL", true, true },
        { " pedido_tst ", " total ", true, true },
        { "PEDIDO_TST", "NAO_EXISTE", true, false },
        { "NAO_EXISTE", "ID", false, false },
        { "", "ID", false, false },
    };
    for (const auto &caso : casos) {
        const QString tabela = QString::fromUtf8(caso.Tabela);
        EXPECT_EQ(TPN_DataBase::TableExists(tabela), caso.Tabelaexiste) << caso.Tabela;
        EXPECT_EQ(TPN_DataBase::FieldExists(tabela, QString::fromUtf8(caso.Campo)), caso.CampoExiste)
            << caso.Tabela << "." << caso.Campo;
    }
}

TEST_F(Metadados, NamesGiveSeparateEntriesAndAnswersAreKept)
{
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransactionReadOnly());
    EXPECT_EQ(Comandos([&] {
        EXPECT_TRUE(TPN_DataBase::TableExists(QStringLiteral("pedido_tst"), transacao.get()));
    }).size(),
        1);
    EXPECT_EQ(Comandos([&] {
        EXPECT_TRUE(TPN_DataBase::TableExists(QStringLiteral("pedido_tst"), transacao.get()));
    }).size(),
        0);
    EXPECT_EQ(Comandos([&] {
        EXPECT_TRUE(TPN_DataBase::TableExists(QStringLiteral(" PEDIDO_TST "), transacao.get()));
    }).size(),
        1);
    // A missing table is remembered too.
    TPN_DataBase::TableExists(QStringLiteral("NAO_EXISTE"), transacao.get());
    EXPECT_EQ(
        Comandos([&] { TPN_DataBase::TableExists(QStringLiteral("NAO_EXISTE"), transacao.get()); }).size(),
        0);
}

TEST_F(Metadados, LookupTexts)
{
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransactionReadOnly());
    EXPECT_EQ(Texto([&] { TPN_DataBase::TableExists(QStringLiteral(" pedido_tst "), transacao.get()); }),
        ComoEnviado({ "select Tabela.RDB$RELATION_ID from RDB$RELATIONS Tabela",
            "where (Tabela.RDB$RELATION_NAME = :KeyValue)" })
            + QStringLiteral("\r\n:KEYVALUE = PEDIDO_TST"));
    EXPECT_TRUE(
        Texto([&] {
            TPN_DataBase::FieldExists(QStringLiteral("pedido_tst"), QStringLiteral(" o'k "), transacao.get());
        })
            .startsWith(ComoEnviado({ "select Campo.RDB$FIELD_NAME from RDB$RELATION_FIELDS Campo",
                "where (Campo.RDB$RELATION_NAME = :KeyValue)", "and Campo.RDB$FIELD_NAME = 'O''K'" })));
}

TEST_F(Metadados, KeysOfTheIndexedConstraints)
{
    EXPECT_EQ(Ordenada(TPN_DataBase::GetKeys(QStringLiteral("PEDIDO_TST"))),
        QStringList({ "FK_CLIENTE", "ID", "NUMERO" }));
    // The first key column is also the foreign key.
    EXPECT_EQ(Ordenada(TPN_DataBase::GetKeys(QStringLiteral("PEDIDO_TST_ITEM"))),
        QStringList({ "FK_PEDIDO", "FK_PEDIDO", "ITEM" }));
    EXPECT_TRUE(TPN_DataBase::GetKeys(QStringLiteral("pedido_tst_item")).isEmpty());
    EXPECT_TRUE(TPN_DataBase::GetKeys(QString()).isEmpty());

    EXPECT_EQ(Ordenada(TPN_DataBase::GetKeysToTList(QStringLiteral("PEDIDO_TST_ITEM"))),
        QStringList({ "FK_PEDIDO", "FK_PEDIDO", "ITEM" }));
    EXPECT_EQ(TPN_DataBase::GetKeysToTList(QStringLiteral("PEDIDO_TST_ITEM"), QStringList { "FK_PEDIDO" }),
        QStringList({ "ITEM" }));
    // Exclusions are compared exactly.
    EXPECT_EQ(
        TPN_DataBase::GetKeysToTList(QStringLiteral("PEDIDO_TST_ITEM"), QStringList { "item", "FK_PEDIDO" }),
        QStringList({ "ITEM" }));
    EXPECT_EQ(TPN_DataBase::GetKeysToTList(QStringLiteral("PEDIDO_TST_ITEM"), QStringList {}).size(), 3);
}

TEST_F(Metadados, KeysText)
{
    EXPECT_EQ(Texto([&] { TPN_DataBase::GetKeys(QStringLiteral("O'K")); }),
        ComoEnviado({ "select", "  Detalhe.RDB$CONSTRAINT_NAME As NomeForeignKey,",
            "  Detalhe.RDB$RELATION_NAME as Tabela,", "  idxDetalhe.RDB$FIELD_NAME As CampoDetalhe",
            "from RDB$RELATION_CONSTRAINTS Detalhe",
            "left join RDB$INDEX_SEGMENTS idxDetalhe    On (idxDetalhe.rdb$index_name = "
            "Detalhe.rdb$index_name)",
            "Where (Detalhe.RDB$RELATION_NAME = 'O''K') and Not(idxDetalhe.RDB$FIELD_NAME is Null)" }));
}

TEST_F(Metadados, PrimaryKeyIs64)
{
    const struct {
        const char *Chave;
        bool Is64;
    } casos[] = {
        { "ID|PEDIDO_TST", true },
        { "id|pedido_tst", true },
        { "FK_PEDIDO|PEDIDO_TST_ITEM", true },
        { "ITEM|PEDIDO_TST_ITEM", false },
        { "ID|CADASTRO_NFE", true },
        { "ID|BASE_LEGAL_CONTROLE", true },
        { "ID", false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TPN_DataBase::GetPrimaryKeyIs64(&FDb, QString::fromUtf8(caso.Chave)), caso.Is64)
            << caso.Chave;
}

TEST_F(Metadados, NumericFields)
{
    const struct {
        bool SomenteNaoCalculado, SomenteNaoChave;
        QStringList Esperados;
    } casos[] = {
        { false, false, { "ID", "FK_CLIENTE", "NUMERO", "TOTAL", "PESO", "QTDE", "TOTAL_DOBRO" } },
        { true, false, { "ID", "FK_CLIENTE", "NUMERO", "TOTAL", "PESO", "QTDE" } },
        { false, true, { "TOTAL", "PESO", "QTDE", "TOTAL_DOBRO" } },
        { true, true, { "TOTAL", "PESO", "QTDE" } },
    };
    for (const auto &caso : casos) {
        QStringList campos { QStringLiteral("ANTES") };
        TPN_DataBase::GetFieldsNumeric(
            &FDb, QStringLiteral("PEDIDO_TST"), campos, caso.SomenteNaoCalculado, caso.SomenteNaoChave);
        EXPECT_EQ(campos, caso.Esperados) << caso.SomenteNaoCalculado << caso.SomenteNaoChave;
    }
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransaction());
    QStringList campos;
    TPN_DataBase::GetFieldsNumeric(
        nullptr, QStringLiteral("PEDIDO_TST_ITEM"), campos, false, false, transacao.get());
    EXPECT_EQ(campos, QStringList({ "FK_PEDIDO", "ITEM", "VALOR", "PERC" }));
    EXPECT_FALSE(transacao->InTransaction());
}

TEST_F(Metadados, NumericFieldsOfAnUnknownOrInvalidTableRaise)
{
    QStringList campos;
    EXPECT_ANY_THROW(
        TPN_DataBase::GetFieldsNumeric(&FDb, QStringLiteral("NAO_EXISTE"), campos, false, false));
    FObservador->Executar(QStringLiteral("create table NAO_EXISTE (VALOR integer)"));
    // The failure was not kept.
    TPN_DataBase::GetFieldsNumeric(&FDb, QStringLiteral("NAO_EXISTE"), campos, false, false);
    EXPECT_EQ(campos, QStringList({ "VALOR" }));

    // Only a plain name reaches the statement text.
    const QString invalidos[] = { QStringLiteral("PEDIDO_TST; delete from CLIENTE"),
        QStringLiteral("PEDIDO_TST P"), QStringLiteral("\"PEDIDO_TST\""), QString() };
    for (const QString &nome : invalidos)
        EXPECT_THROW(TPN_DataBase::GetFieldsNumeric(&FDb, nome, campos, false, false), TExceptionErroInterno)
            << qPrintable(nome);
}

TEST_F(Metadados, FlagColumns)
{
    QStringList campos { QStringLiteral("ANTES") };
    TPN_DataBase::GetFieldsD_SIM_NAO(&FDb, QStringLiteral("pedido_tst"), campos, true);
    EXPECT_EQ(campos, QStringList({ "ATIVO" }));
    TPN_DataBase::GetFieldsD_SIM_NAO(&FDb, QStringLiteral("PEDIDO_TST_ITEM"), campos, false);
    EXPECT_TRUE(campos.isEmpty());

    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST")), QStringList({ "ATIVO" }));
    EXPECT_TRUE(TPN_DataBase::GetDSimNao(QStringLiteral("pedido_tst")).isEmpty());
}

TEST_F(Metadados, FlagTexts)
{
    QStringList campos;
    EXPECT_EQ(Texto([&] { TPN_DataBase::GetFieldsD_SIM_NAO(&FDb, QStringLiteral("o'k"), campos, false); }),
        ComoEnviado({ "select", "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo",
            "from RDB$RELATION_FIELDS R, RDB$FIELDS F", "where R.RDB$RELATION_NAME = 'O''K'",
            "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME", "order by RDB$FIELD_POSITION" }));
    EXPECT_EQ(Texto([&] { TPN_DataBase::GetDSimNao(QStringLiteral("o'k")); }),
        ComoEnviado({ "select", "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo",
            "from RDB$RELATION_FIELDS R, RDB$FIELDS F", "where R.RDB$RELATION_NAME =  'o''k'",
            "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME", "and R.RDB$FIELD_SOURCE = 'D_SIM_NAO'",
            "order by RDB$FIELD_POSITION" }));
}

TEST_F(Metadados, DecimalDomainColumns)
{
    EXPECT_EQ(
        TPN_DataBase::GetFieldsDDecimal(QStringLiteral("PEDIDO_TST")), QStringList({ "TOTAL", "PESO" }));
    EXPECT_EQ(TPN_DataBase::GetFieldsDDecimal(QStringLiteral("PEDIDO_TST_ITEM")), QStringList({ "VALOR" }));
    EXPECT_TRUE(TPN_DataBase::GetFieldsDDecimal(QStringLiteral("pedido_tst")).isEmpty());
    EXPECT_EQ(Texto([&] { TPN_DataBase::GetFieldsDDecimal(QStringLiteral("X")); }),
        ComoEnviado({ "select", "  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo",
            "from RDB$RELATION_FIELDS R, RDB$FIELDS F", "where R.RDB$RELATION_NAME = 'X'",
            "and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME", "and R.RDB$FIELD_SOURCE in (", " 'D_PERCENTUAL',",
            " 'D_QUANTIDADE' , ", " 'D_MONETARIO', ", " 'D_IMPOSTO_VALOR', ", " 'D_PESO', ", " 'D_TOTAL', ",
            " 'D_MOEDA_ESTRANGEIRA', ", " 'D_VALOR_EXTENDIDO_1', ", " 'D_VALOR_EXTENDIDO_3', ",
            " 'D_VALOR_EXTENDIDO_4', ", " 'D_VALOR_EXTENDIDO_7', ", " 'D_VALOR_PRODUTO')",
            "order by RDB$FIELD_POSITION" }));
}

TEST_F(Metadados, ForeignKeyColumnsAreAppended)
{
    QStringList campos { QStringLiteral("ANTES") };
    EXPECT_TRUE(Texto([&] { TPN_DataBase::getFieldsFk(&FDb, QStringLiteral("PEDIDO_TST_ITEM"), campos); })
                    .startsWith(ComoEnviado({ "select (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i",
                        "inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)",
                        "inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)",
                        "where  i.RDB$RELATION_NAME = :RELATION_NAME" })));
    TPN_DataBase::getFieldsFk(&FDb, QStringLiteral("PEDIDO_TST_ITEM"), campos);
    EXPECT_EQ(campos, QStringList({ "ANTES", "FK_PEDIDO", "FK_PEDIDO" }));

    campos.clear();
    TPN_DataBase::getFieldsFk(&FDb, QStringLiteral("PEDIDO_TST"), campos);
    TPN_DataBase::getFieldsFk(&FDb, QStringLiteral("pedido_tst"), campos);
    EXPECT_EQ(campos, QStringList({ "FK_CLIENTE" }));
}

TEST_F(Metadados, DecimalPlacesAndMasks)
{
    TDadosGerais::getInstance().SetCasasDecimaisControleInterno(3);
    const struct {
        const char *Tabela, *Campo;
        int Casas;
        const char *Mascara;
    } casos[] = {
        { "PEDIDO_TST", "TOTAL", 2, ",0.00" },
        { "pedido_tst", "peso", 3, ",0.000" },
        { "PEDIDO_TST", "QTDE", 0, ",0." },
        { "PEDIDO_TST", "NAO_EXISTE", 0, ",0." },
        { "NAO_EXISTE", "X", 0, ",0." },
        { "PEDIDO_TST", " ", 3, ",0.000" },
        { "", "TOTAL", 3, ",0.000" },
    };
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransactionReadOnly());
    for (const auto &caso : casos) {
        EXPECT_EQ(TPN_DataBase::GetCasaDecimais(
                      QString::fromUtf8(caso.Tabela), QString::fromUtf8(caso.Campo), transacao.get()),
            caso.Casas)
            << caso.Tabela << "." << caso.Campo;
        EXPECT_EQ(TPN_DataBase::GetCasaDecimaisMascara(
                      QString::fromUtf8(caso.Tabela), QString::fromUtf8(caso.Campo), transacao.get()),
            QString::fromUtf8(caso.Mascara));
    }
    // A cache that cannot answer falls back to the session's places.
    TAbsDataBase desligada(nullptr);
    std::unique_ptr<TAbsTransaction> semConexao(desligada.GetNewAbsTransactionReadOnly());
    EXPECT_EQ(TPN_DataBase::GetCasaDecimais(
                  QStringLiteral("PEDIDO_TST"), QStringLiteral("TOTAL"), semConexao.get()),
        3);
    TDadosGerais::getInstance().SetCasasDecimaisControleInterno(0);
}

TEST_F(Metadados, AnswersChangeOnlyAfterTheCacheIsCleared)
{
    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST")), QStringList({ "ATIVO" }));
    EXPECT_FALSE(TPN_DataBase::FieldExists(QStringLiteral("PEDIDO_TST"), QStringLiteral("ENTREGUE")));
    FObservador->Executar(QStringLiteral("alter table PEDIDO_TST add ENTREGUE D_SIM_NAO"));
    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST")), QStringList({ "ATIVO" }));

    // Another connection's entries stay.
    TAbsDataBase outra(nullptr);
    outra.SetConexaoPadrao(TConexao { QStringLiteral("srv"), QStringLiteral("outra.fdb"), {}, {}, {}, 3050 });
    TPN_DataBase::ClearMetadataCache(&outra);
    EXPECT_FALSE(TPN_DataBase::FieldExists(QStringLiteral("PEDIDO_TST"), QStringLiteral("ENTREGUE")));

    TPN_DataBase::ClearMetadataCache(&FDb);
    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST")), QStringList({ "ATIVO", "ENTREGUE" }));
    EXPECT_TRUE(TPN_DataBase::FieldExists(QStringLiteral("PEDIDO_TST"), QStringLiteral("ENTREGUE")));

    FObservador->Executar(QStringLiteral("alter table PEDIDO_TST add CONFERIDO D_SIM_NAO"));
    TPN_DataBase::ClearMetadataCache(nullptr);
    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST")).size(), 3);
}

TEST_F(Metadados, TheConnectionClearsItsOwnEntries)
{
    EXPECT_TRUE(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST_ITEM")).isEmpty());
    FObservador->Executar(QStringLiteral("alter table PEDIDO_TST_ITEM add BRINDE D_SIM_NAO"));
    FDb.Desconectar(true);
    ASSERT_TRUE(TestSupport::ConectarTeste(FDb, FPath));
    EXPECT_EQ(TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST_ITEM")), QStringList({ "BRINDE" }));

    FObservador->Executar(QStringLiteral("alter table PEDIDO_TST_ITEM add TROCA D_SIM_NAO"));
    const TConexao conexao = FDb.UltimaConexao();
    FDb.SetConexaoPadrao(conexao);
    EXPECT_EQ(
        TPN_DataBase::GetDSimNao(QStringLiteral("PEDIDO_TST_ITEM")), QStringList({ "BRINDE", "TROCA" }));
}

} // namespace
