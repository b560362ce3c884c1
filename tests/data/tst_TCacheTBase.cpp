#include "tst_MetadadosHelpers.h"

#include "data/TAbsDefTabela.h"
#include "data/TCacheTBase.h"
#include "data/dataset/TAbsMemDataSet.h"

using TestSupport::TMetadadosTeste;

namespace {

class CacheTBase : public TMetadadosTeste {
protected:
    TCacheTBase &Cache() { return FDb.CacheTBase(); }

    // Catalogue queries sent while pAcao runs.
    int Leituras(const std::function<void()> &pAcao)
    {
        int leituras = 0;
        for (const QString &texto : Comandos(pAcao))
            leituras += texto.contains(QLatin1String("like cast(:TABELA as varchar(100)) || '%'"));
        return leituras;
    }
};

template <typename TExcecao> QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExcecao &e) {
        return e.Message();
    }
    return QStringLiteral("<nothing raised>");
}

TEST(CacheTBaseCriacao, OnlyAConnectionIsAccepted)
{
    QObject outro;
    for (QObject *base : { static_cast<QObject *>(nullptr), &outro })
        EXPECT_EQ(Mensagem<EArgumentException>([&] { TCacheTBase cache(base); }),
            QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
}

TEST_F(CacheTBase, ColumnsOfATableInPositionOrder)
{
    TAbsMemDataSet dados;
    Cache().GetCacheTBase(&dados, QStringLiteral(" pedido_tst "));
    QStringList campos;
    for (const TFieldDef &def : dados.FieldDefs().Items())
        campos.append(def.Name);
    EXPECT_EQ(campos.join(QLatin1Char(',')), QStringLiteral("CAMPO,CALCULADO,ID64,EHNUMERO,TIPO,CASAS,ISFK"));

    const struct {
        const char *Campo, *Calculado, *ID64, *EhNumero;
        int Casas;
        const char *IsFK; // nullptr: no constraint
    } esperados[] = {
        { "ID", "N", "S", "S", 0, "PK_PEDIDO_TST" },
        { "FK_CLIENTE", "N", "S", "S", 0, "FK_PEDIDO_CLIENTE" },
        { "NUMERO", "N", "N", "S", 0, "UK_PEDIDO_NUMERO" },
        { "ATIVO", "N", "N", "N", 0, nullptr },
        { "TOTAL", "N", "N", "S", 2, nullptr },
        { "PESO", "N", "N", "S", 3, nullptr },
        { "QTDE", "N", "N", "S", 0, nullptr },
        { "OBS", "N", "N", "N", 0, nullptr },
        { "TOTAL_DOBRO", "S", "N", "S", 2, nullptr },
    };
    ASSERT_EQ(dados.RecordCount(), int(std::size(esperados)));
    EXPECT_EQ(dados.RecNo(), 1);
    for (const auto &esperado : esperados) {
        const QString campo = QString::fromUtf8(esperado.Campo);
        EXPECT_EQ(dados.FieldByName(QStringLiteral("CAMPO")).AsString(), campo);
        EXPECT_EQ(
            dados.FieldByName(QStringLiteral("CALCULADO")).AsString(), QString::fromUtf8(esperado.Calculado))
            << esperado.Campo;
        EXPECT_EQ(dados.FieldByName(QStringLiteral("ID64")).AsString(), QString::fromUtf8(esperado.ID64))
            << esperado.Campo;
        EXPECT_EQ(
            dados.FieldByName(QStringLiteral("EHNUMERO")).AsString(), QString::fromUtf8(esperado.EhNumero))
            << esperado.Campo;
        EXPECT_EQ(dados.FieldByName(QStringLiteral("CASAS")).AsInteger(), esperado.Casas) << esperado.Campo;
        const TField &isFK = dados.FieldByName(QStringLiteral("ISFK"));
        EXPECT_EQ(isFK.IsNull(), esperado.IsFK == nullptr) << esperado.Campo;
        if (esperado.IsFK) {
            EXPECT_EQ(isFK.AsString(), QString::fromUtf8(esperado.IsFK));
        }
        dados.Next();
    }
    dados.First();
    EXPECT_EQ(dados.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("D_ID64"));
    EXPECT_FALSE(dados.ControlsDisabled());
}

TEST_F(CacheTBase, ArgumentErrors)
{
    TDataSet simples;
    TAbsMemDataSet memoria;
    EXPECT_EQ(Mensagem<EArgumentNilException>(
                  [&] { Cache().GetCacheTBase(nullptr, QStringLiteral("PEDIDO_TST")); }),
        QStringLiteral("pDataSet"));
    EXPECT_EQ(Mensagem<EArgumentException>([&] { Cache().GetCacheTBase(&memoria, QStringLiteral("  ")); }),
        QStringLiteral("pTabela nao informada."));
    EXPECT_EQ(
        Mensagem<EArgumentException>([&] { Cache().GetCacheTBase(&simples, QStringLiteral("PEDIDO_TST")); }),
        QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    EXPECT_EQ(
        Mensagem<EArgumentException>([&] { Cache().GetCasaDecimais(QString(), QStringLiteral("TOTAL")); }),
        QStringLiteral("pTabela nao informada."));
    EXPECT_EQ(Mensagem<EArgumentException>(
                  [&] { Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral(" ")); }),
        QStringLiteral("pCampo nao informado."));

    // Every table derived from the work table is accepted.
    TAbsDataSetPaginado paginado;
    Cache().GetCacheTBase(&paginado, QStringLiteral("PEDIDO_TST_ITEM"));
    EXPECT_EQ(paginado.RecordCount(), 4);
}

TEST_F(CacheTBase, DecimalPlacesFromTheScale)
{
    const struct {
        const char *Tabela, *Campo;
        int Casas;
    } casos[] = {
        { "PEDIDO_TST", "TOTAL", 2 },
        { "PEDIDO_TST", " total ", 2 },
        { "PEDIDO_TST", "PESO", 3 },
        { "PEDIDO_TST", "QTDE", 0 },
        { "PEDIDO_TST", "NAO_EXISTE", 0 },
        { "PEDIDO_TST_ITEM", "VALOR", 4 },
        { "PEDIDO_TST_ITEM", "PERC", 2 },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Cache().GetCasaDecimais(QString::fromUtf8(caso.Tabela), QString::fromUtf8(caso.Campo)),
            caso.Casas)
            << caso.Tabela << "." << caso.Campo;
}

TEST_F(CacheTBase, OneQueryLoadsEveryTableWithTheNameAsPrefix)
{
    EXPECT_EQ(
        Leituras([&] { Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("TOTAL")); }), 1);
    EXPECT_EQ(Leituras([&] {
        EXPECT_EQ(Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST_ITEM"), QStringLiteral("VALOR")), 4);
    }),
        0);

    // Clearing a table leaves the ones loaded with it.
    Cache().Clear(QStringLiteral(" pedido_tst "));
    EXPECT_EQ(Leituras([&] {
        Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST_ITEM"), QStringLiteral("VALOR"));
    }),
        0);
    EXPECT_EQ(
        Leituras([&] { Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("TOTAL")); }), 1);

    Cache().Clear();
    EXPECT_EQ(Leituras([&] {
        Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST_ITEM"), QStringLiteral("VALOR"));
    }),
        1);
}

TEST_F(CacheTBase, AMissingTableIsCachedEmpty)
{
    EXPECT_EQ(Leituras([&] {
        EXPECT_EQ(Cache().GetCasaDecimais(QStringLiteral("NAO_EXISTE"), QStringLiteral("X")), 0);
    }),
        1);
    TAbsMemDataSet dados;
    EXPECT_EQ(Leituras([&] { Cache().GetCacheTBase(&dados, QStringLiteral("NAO_EXISTE")); }), 0);
    EXPECT_TRUE(dados.Active());
    EXPECT_EQ(dados.RecordCount(), 0);
    EXPECT_EQ(dados.FieldDefs().Count(), 7);
}

TEST_F(CacheTBase, DisconnectingForgetsTheColumns)
{
    Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("TOTAL"));
    FObservador->Executar(QStringLiteral("alter table PEDIDO_TST add DESCONTO D_PERCENTUAL"));
    EXPECT_EQ(Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("DESCONTO")), 0);
    FDb.Desconectar(true);
    ASSERT_TRUE(TestSupport::ConectarTeste(FDb, FPath));
    EXPECT_EQ(Cache().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("DESCONTO")), 4);
}

TEST_F(CacheTBase, WithoutADatabaseQueriesRaiseAndTheBuildNumberIsZero)
{
    TAbsDataBase semBase(nullptr);
    EXPECT_THROW(semBase.CacheTBase().GetCasaDecimais(QStringLiteral("PEDIDO_TST"), QStringLiteral("TOTAL")),
        TExceptionValidacao);
    EXPECT_EQ(semBase.CacheTBase().GetBuildBD(), 0);
}

TEST_F(CacheTBase, BuildNumberIsReadOnceItIsThere)
{
    EXPECT_EQ(Cache().GetBuildBD(), 0);
    FObservador->Executar(QStringLiteral("insert into PARAMETROS (ID, BUILD_BD) values (1, 321)"));
    EXPECT_EQ(Cache().GetBuildBD(), 321);
    FObservador->Executar(QStringLiteral("update PARAMETROS set BUILD_BD = 400"));
    EXPECT_EQ(Cache().GetBuildBD(), 321);
}

TEST_F(CacheTBase, TableDefinitionSortsTheCachedColumns)
{
    TAbsDefTabela def;
    def.TableName = QStringLiteral("PEDIDO_TST");
    def.GeneratorField = QStringLiteral("id");
    def.SetPrimaryKeys({ QStringLiteral("ID") });
    TAbsMemDataSet metadados;
    def.LoadDefTabela(FDb, metadados);

    EXPECT_EQ(
        def.Fields, QStringList({ "ID", "FK_CLIENTE", "NUMERO", "ATIVO", "TOTAL", "PESO", "QTDE", "OBS" }));
    EXPECT_EQ(def.FieldsCaculado, QStringList({ "TOTAL_DOBRO" }));
    EXPECT_EQ(def.ForeignKeys, QStringList({ "FK_CLIENTE", "NUMERO" }));
    EXPECT_EQ(def.DomainSimNao, QStringList({ "ATIVO" }));
    EXPECT_TRUE(def.PrimaryKeyIs64);
    QStringList numericos;
    for (const TAbsNumeric &numerico : *def.FieldNumeric)
        numericos.append(numerico.FieldName + QLatin1Char(':') + QString::number(numerico.CasasDecimais));
    EXPECT_EQ(numericos,
        QStringList({ "ID:0", "FK_CLIENTE:0", "NUMERO:0", "TOTAL:2", "PESO:3", "QTDE:0", "TOTAL_DOBRO:2" }));
    EXPECT_EQ(def.FieldNumeric->at(3).FieldType, QStringLiteral("D_MONETARIO"));
    EXPECT_EQ(metadados.RecordCount(), 9);

    TAbsDefTabela item;
    item.TableName = QStringLiteral("PEDIDO_TST_ITEM");
    item.GeneratorField = QStringLiteral("ITEM");
    item.SetPrimaryKeys({ QStringLiteral("FK_PEDIDO"), QStringLiteral("ITEM") });
    item.LoadDefTabela(FDb, metadados);
    EXPECT_TRUE(item.ForeignKeys.isEmpty());
    EXPECT_TRUE(item.DomainSimNao.isEmpty());
    EXPECT_FALSE(item.PrimaryKeyIs64);
}

} // namespace
