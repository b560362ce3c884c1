// The scripts of the layout store and the report definitions applied to a database made with
// the scripts before them, the way an installation that already holds layouts receives them:
// every row stays, and the change and recycle-bin stamps keep their moment as day numbers.

#include "../data/tst_TAbsHelpers.h"

#include "data/TDbSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kPrimeiroScript = u"022_"_s;

QString PastaEsquema()
{
    return TestSupport::TestDatabase::SchemaDir();
}

// Days since 1899-12-30, the time of day as the fraction.
double DiaDe(const QDateTime &pMomento)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return double(base.msecsTo(pMomento)) / 86400000.0;
}

class MigracaoRelatorios : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int numero = 0;
        FCaminho = TestSupport::TestDatabase::WorkDir() + u"/migracao_%1.fdb"_s.arg(++numero);
        QFile::remove(FCaminho);
        FAnexo = TFbAttachment::CreateDatabase(TestSupport::TestDatabase::Params(FCaminho));
        for (const QString &arquivo : TDbSchema::SchemaFiles(PastaEsquema()))
            if (QFileInfo(arquivo).fileName() < kPrimeiroScript)
                TDbSchema::ApplyFile(*FAnexo, arquivo);
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
    }

    void TearDown() override
    {
        FObservador.reset();
        FAnexo->Detach();
    }

    void Migrar()
    {
        for (const QString &arquivo : TDbSchema::SchemaFiles(PastaEsquema()))
            if (QFileInfo(arquivo).fileName() >= kPrimeiroScript)
                TDbSchema::ApplyFile(*FAnexo, arquivo);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    double Dia(const QString &pColuna, int pId)
    {
        return Valor(u"select %1 from SYS_RELATORIO_ITEM where ID = %2"_s.arg(pColuna).arg(pId)).AsFloat();
    }
    bool Nulo(const QString &pColuna, int pId)
    {
        return Valor(u"select %1 from SYS_RELATORIO_ITEM where ID = %2"_s.arg(pColuna).arg(pId)).IsNull();
    }
    bool ColunaExiste(const QString &pTabela, const QString &pColuna)
    {
        return Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '%1' "
                     "and RDB$FIELD_NAME = '%2'"_s.arg(pTabela, pColuna))
                   .AsInteger()
            == 1;
    }

    QString FCaminho;
    std::unique_ptr<TFbAttachment> FAnexo;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(MigracaoRelatorios, LayoutsKeepTheirRowsAndTheirStampsBecomeDayNumbers)
{
    // As the printing parameters and the demonstration rows wrote them before.
    for (const QString &sql : {
             u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO) values (1, 'DOCUMENTOS')"_s,
             u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO) values (7, 'ETIQUETAS')"_s,
             u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, TAMANHO, TIPO, "
             "MODIFICADO, DELETADO, LAYOUT) values (1, 1, 'PEDIDO DE VENDA', 2, 10, 0, "
             "'2024-03-15 13:30:00', 'N', 'MODELO PEDIDO')"_s,
             u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
             "values (2, 1, 'DUPLICATA', 3)"_s,
             u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODIFICADO, DELETADO) "
             "values (3, 7, 'GONDOLA ANTIGA', '2023-01-01 06:00:00', 'S')"_s,
             u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, DELETADO) "
             "values (4, 7, 'SEM DATA', 'S')"_s,
             u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, DELETADO, "
             "RELATORIO_ORIGINAL) values (-5, 1, '*C*(-5)1: PEDIDO DE VENDA', 2, 'N', 1)"_s,
         })
        FObservador->Executar(sql);
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    Migrar();
    const QDateTime depois = QDateTime::currentDateTime().addSecs(1);

    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_ITEM"_s).AsInteger(), 5);
    EXPECT_EQ(
        Valor(u"select list(DESCRICAO, '|') from (select DESCRICAO from SYS_RELATORIO_ITEM order by ID)"_s)
            .AsString(),
        u"*C*(-5)1: PEDIDO DE VENDA|PEDIDO DE VENDA|DUPLICATA|GONDOLA ANTIGA|SEM DATA"_s);
    EXPECT_EQ(Valor(u"select LAYOUT from SYS_RELATORIO_ITEM where ID = 1"_s).AsString(), u"MODELO PEDIDO"_s);
    EXPECT_EQ(Valor(u"select RELATORIO_ORIGINAL from SYS_RELATORIO_ITEM where ID = -5"_s).AsInteger(), 1);

    EXPECT_DOUBLE_EQ(Dia(u"MODIFICADO"_s, 1), DiaDe(QDateTime(QDate(2024, 3, 15), QTime(13, 30))));
    EXPECT_DOUBLE_EQ(Dia(u"MODIFICADO"_s, 1), 45366.5625);
    EXPECT_TRUE(Nulo(u"DELETADO"_s, 1)) << "a live layout has no recycle-bin stamp";
    EXPECT_TRUE(Nulo(u"MODIFICADO"_s, 2));
    EXPECT_TRUE(Nulo(u"DELETADO"_s, 2));
    EXPECT_TRUE(Nulo(u"DELETADO"_s, -5));
    // A layout in the recycle bin is stamped with its last change, else with the migration's time.
    EXPECT_DOUBLE_EQ(Dia(u"DELETADO"_s, 3), DiaDe(QDateTime(QDate(2023, 1, 1), QTime(6, 0))));
    EXPECT_GE(Dia(u"DELETADO"_s, 4), DiaDe(antes));
    EXPECT_LE(Dia(u"DELETADO"_s, 4), DiaDe(depois));

    EXPECT_EQ(Valor(u"select count(*) from SYS_RELATORIO_PASTA where PARENT_ID = 0"_s).AsInteger(), 2);
    EXPECT_EQ(Valor(u"select gen_id(GEN_SYS_RELATORIO_PASTA, 1) from RDB$DATABASE"_s).AsInteger(), 8);
}

TEST_F(MigracaoRelatorios, TheTablesGetTheColumnsOfTheLayoutStoreAndTheDefinitions)
{
    Migrar();
    const struct {
        const char16_t *Tabela;
        const char16_t *Coluna;
    } colunas[] = {
        { u"SYS_RELATORIO_PASTA", u"PARENT_ID" },
        { u"SYS_RELATORIO_ITEM", u"FK_CLIENTE" },
        { u"SYS_RELATORIO_ITEM", u"STATUS" },
        { u"SYS_RELATORIO_ITEM", u"STATUS_ATU_CLIENTE" },
        { u"SYS_RELATORIO_ITEM", u"DATA_LIBERACAO" },
        { u"SYS_RELATORIO", u"PERMICAO_MODULO" },
        { u"SYS_RELATORIO", u"DESENVOLVIMENTO" },
        { u"SYS_RELATORIO_FILTROS", u"FILTRO_MANUAL_PARAMETRO_2" },
        { u"SYS_RELATORIO_FILTROS", u"UUID_CAMPO_ADICIONAL" },
        { u"SYS_CAMPOS_ADICIONAIS", u"D_ENUMERADO_VALOR" },
    };
    for (const auto &coluna : colunas)
        EXPECT_TRUE(ColunaExiste(QString::fromUtf16(coluna.Tabela), QString::fromUtf16(coluna.Coluna)))
            << QString::fromUtf16(coluna.Tabela).toStdString() << "."
            << QString::fromUtf16(coluna.Coluna).toStdString();
    EXPECT_FALSE(ColunaExiste(u"SYS_RELATORIO_ITEM"_s, u"MODIFICADO_DIAS"_s));
    EXPECT_FALSE(ColunaExiste(u"SYS_RELATORIO_ITEM"_s, u"DELETADO_DIAS"_s));
    // Both stamps are floating-point day numbers now (type 27, double precision).
    EXPECT_EQ(
        Valor(u"select list(F.RDB$FIELD_TYPE) from RDB$RELATION_FIELDS RF join RDB$FIELDS F "
              "on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'SYS_RELATORIO_ITEM' "
              "and RF.RDB$FIELD_NAME in ('MODIFICADO', 'DELETADO')"_s)
            .AsString(),
        u"27,27"_s);
    for (const char16_t *gerador :
        { u"GEN_SYS_RELATORIO_PASTA", u"GEN_SYS_RELATORIO", u"GEN_SYS_RELATORIO_FILTROS" })
        EXPECT_EQ(Valor(u"select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = '%1'"_s.arg(
                            QString::fromUtf16(gerador)))
                      .AsInteger(),
            1);
}

TEST_F(MigracaoRelatorios, AReportTableAnotherFeatureMadeFirstIsCompletedWithItsRows)
{
    FObservador->Executar(
        u"create table SYS_RELATORIO (ID integer not null primary key, DESCRICAO varchar(150), "
        "NAVEGACAO_MENU varchar(500))"_s);
    FObservador->Executar(
        u"insert into SYS_RELATORIO (ID, DESCRICAO, NAVEGACAO_MENU) values (4, 'VENDAS', 'Relatórios>Vendas')"_s);
    Migrar();
    EXPECT_EQ(
        Valor(u"select DESCRICAO || '|' || NAVEGACAO_MENU from SYS_RELATORIO where ID = 4"_s).AsString(),
        u"VENDAS|Relatórios>Vendas"_s);
    EXPECT_TRUE(ColunaExiste(u"SYS_RELATORIO"_s, u"PERMICAO_SISTEMA"_s));
    FObservador->Executar(u"update SYS_RELATORIO set PERMICAO_MODULO = 'RelDin_1_VENDAS', FK_CLIENTE = 1 "
                          "where ID = 4"_s);
    EXPECT_EQ(
        Valor(u"select PERMICAO_MODULO from SYS_RELATORIO where ID = 4"_s).AsString(), u"RelDin_1_VENDAS"_s);
}

} // namespace
