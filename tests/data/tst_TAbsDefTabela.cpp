#include "data/TAbsDefTabela.h"

#include <gtest/gtest.h>

namespace {

const TFieldType kString = ftString;
const TFieldType kInteger = ftInteger;

void AddEmpresa(TAbsDefTabela &pDef, const QString &pTabela, const QString &pCondicao, const QString &pResult)
{
    pDef.AddLookup(pTabela, QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("FK_EMPRESA"), pResult, kString, 80, pCondicao, true, TTipoLookup::TpLk_Generico);
}

TAbsDefColuna Coluna(const char *pCampo, const char *pCalculado, bool pFK, const char *pTipo,
    const char *pID64, const char *pNumero, int pCasas)
{
    return { QString::fromUtf8(pCampo), QString::fromUtf8(pCalculado), pFK, QString::fromUtf8(pTipo),
        QString::fromUtf8(pID64), QString::fromUtf8(pNumero), pCasas };
}

} // namespace

TEST(TAbsDefTabela, AddLookupMergesOnTrimmedUpperKeys)
{
    TAbsDefTabela def;
    AddEmpresa(def, QStringLiteral("CADASTRO"), QString(), QStringLiteral("LKP_EMPRESA"));
    AddEmpresa(def, QStringLiteral(" cadastro"), QStringLiteral(" "), QStringLiteral("LKP_EMPRESA2"));
    ASSERT_EQ(def.FieldLookups->size(), 1);
    const TAbsLookups &lookup = def.FieldLookups->at(0);
    EXPECT_EQ(lookup.LookupTable, QStringLiteral("CADASTRO"));
    ASSERT_EQ(lookup.LookupsResult.size(), 2);
    EXPECT_EQ(lookup.LookupsResult.at(1).FieldResult, QStringLiteral("LKP_EMPRESA2"));
    EXPECT_EQ(lookup.LookupsResult.at(1).LookupField, QStringLiteral("RAZAO_SOCIAL"));
    EXPECT_EQ(lookup.LookupsResult.at(1).FieldResultType, kString);
    EXPECT_EQ(lookup.LookupsResult.at(1).FieldResultSize, 80);
    EXPECT_TRUE(lookup.LookupsResult.at(1).FieldResultRequired);

    // Another condition is another lookup, kept as given.
    AddEmpresa(def, QStringLiteral(" Cadastro "), QStringLiteral("(TIPO = 1)"), QStringLiteral("LKP_X"));
    ASSERT_EQ(def.FieldLookups->size(), 2);
    EXPECT_EQ(def.FieldLookups->at(1).LookupTable, QStringLiteral(" Cadastro "));
    EXPECT_EQ(def.FieldLookups->at(1).LookupCondicao, QStringLiteral("(TIPO = 1)"));

    // The newest matching entry takes the result.
    def.FieldLookups->append(def.FieldLookups->at(0));
    AddEmpresa(def, QStringLiteral("CADASTRO"), QString(), QStringLiteral("LKP_Y"));
    EXPECT_EQ(def.FieldLookups->at(0).LookupsResult.size(), 2);
    EXPECT_EQ(def.FieldLookups->at(2).LookupsResult.size(), 3);
}

TEST(TAbsDefTabela, RemoveLookupDropsResultsAndEmptyEntries)
{
    TAbsDefTabela def;
    def.AddLookup(QStringLiteral("PRODUTO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
        QStringLiteral("FK_SERVICO"), QStringLiteral("LKP_SERVICO"), kString, 60, QString(), false,
        TTipoLookup::TpLk_Generico);
    AddEmpresa(def, QStringLiteral("CADASTRO"), QString(), QStringLiteral("LKP_EMPRESA"));
    AddEmpresa(def, QStringLiteral("CADASTRO"), QString(), QStringLiteral("LKP_EMPRESA2"));

    def.RemoveLookup(QStringLiteral("produto"), QStringLiteral("id"), QStringLiteral("descricao"),
        QStringLiteral("fk_servico"), QStringLiteral("lkp_servico"));
    ASSERT_EQ(def.FieldLookups->size(), 1);
    EXPECT_EQ(def.FieldLookups->at(0).LookupTable, QStringLiteral("CADASTRO"));

    // Not trimmed when removing.
    def.RemoveLookup(QStringLiteral(" CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_EMPRESA"));
    EXPECT_EQ(def.FieldLookups->at(0).LookupsResult.size(), 2);

    def.RemoveLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("FK_EMPRESA"), QStringLiteral("LKP_EMPRESA"));
    ASSERT_EQ(def.FieldLookups->at(0).LookupsResult.size(), 1);
    EXPECT_EQ(def.FieldLookups->at(0).LookupsResult.at(0).FieldResult, QStringLiteral("LKP_EMPRESA2"));

    def.ClearLookups();
    EXPECT_TRUE(def.FieldLookups->isEmpty());
}

TEST(TAbsDefTabela, CopiesShareTheLists)
{
    TAbsDefTabela def;
    const TAbsDefTabela copia = def;
    AddEmpresa(def, QStringLiteral("CADASTRO"), QString(), QStringLiteral("LKP_EMPRESA"));
    def.FieldNumeric->append(TAbsNumeric { QStringLiteral("VALOR"), QStringLiteral("D_MONETARIO"), 2 });
    EXPECT_EQ(copia.FieldLookups->size(), 1);
    EXPECT_EQ(copia.FieldNumeric->size(), 1);
}

TEST(TAbsDefTabela, SetPrimaryKeysKeepsNamesAsGiven)
{
    TAbsDefTabela def;
    def.SetPrimaryKeys({ QStringLiteral("FK_CHAMADO"), QStringLiteral(" id") });
    EXPECT_EQ(def.PrimaryKeys, (TDynamicStringArray { QStringLiteral("FK_CHAMADO"), QStringLiteral(" id") }));
    def.SetPrimaryKeys({ QStringLiteral("ID") });
    EXPECT_EQ(def.PrimaryKeys, TDynamicStringArray { QStringLiteral("ID") });
    def.ClearPrimaryKeys();
    EXPECT_TRUE(def.PrimaryKeys.isEmpty());
}

TEST(TAbsDefTabela, LoadDefTabelaSortsColumnsByRole)
{
    TAbsDefTabela def;
    def.SetPrimaryKeys({ QStringLiteral("ID") });
    def.GeneratorField = QStringLiteral("id ");
    def.Fields = { QStringLiteral("JA_LIDO") };
    def.LoadDefTabela({
        Coluna("ID ", "N", true, "D_ID64", "S", "S", 0),
        Coluna("fk_empresa", " N ", true, "D_ID", "N", "S", 0),
        Coluna("CODIGO", "N", true, "D_TEXTO", "N", "N", 0),
        Coluna("ATIVO", "N", false, " D_SIM_NAO ", "N", "N", 0),
        Coluna("VALOR ", "N", false, " D_MONETARIO ", "N", " S", 2),
        Coluna("TOTAL", "S", false, "D_MONETARIO", "N", "S", 4),
    });
    EXPECT_EQ(
        def.Fields, (TDynamicStringArray { "JA_LIDO", "ID", "FK_EMPRESA", "CODIGO", "ATIVO", "VALOR" }));
    EXPECT_EQ(def.FieldsCaculado, TDynamicStringArray { "TOTAL" });
    EXPECT_EQ(def.ForeignKeys, (TDynamicStringArray { "FK_EMPRESA", "CODIGO" }));
    EXPECT_EQ(def.DomainSimNao, TDynamicStringArray { "ATIVO" });
    EXPECT_TRUE(def.PrimaryKeyIs64);
    ASSERT_EQ(def.FieldNumeric->size(), 4);
    EXPECT_EQ(def.FieldNumeric->at(2).FieldName, QStringLiteral("VALOR"));
    EXPECT_EQ(def.FieldNumeric->at(2).FieldType, QStringLiteral("D_MONETARIO"));
    EXPECT_EQ(def.FieldNumeric->at(2).CasasDecimais, 2);
    EXPECT_EQ(def.FieldNumeric->at(3).CasasDecimais, 4);
}

TEST(TAbsDefTabela, KeyOutsideThe64BitDomainOrNotTheGeneratorField)
{
    TAbsDefTabela def;
    def.SetPrimaryKeys({ QStringLiteral("FK_CHAMADO"), QStringLiteral("ID") });
    def.GeneratorField = QStringLiteral("ID");
    def.PrimaryKeyIs64 = true;
    def.LoadDefTabela({
        Coluna("FK_CHAMADO", "N", true, "D_ID64", "S", "S", 0),
        Coluna("ID", "N", true, "D_ID", "N", "S", 0),
    });
    EXPECT_FALSE(def.PrimaryKeyIs64);
    EXPECT_TRUE(def.ForeignKeys.isEmpty());
    EXPECT_TRUE(def.DomainSimNao.isEmpty());
}
