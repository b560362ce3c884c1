#include "tst_TAbsHelpers.h"

#include "core/TDadosGerais.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

#include <gtest/gtest.h>

namespace {

TAbsDefTabela Definicao(
    const QString &pTabela, const TDynamicStringArray &pFields, const TDynamicStringArray &pKeys)
{
    TAbsDefTabela def;
    def.TableName = pTabela;
    def.Fields = pFields;
    def.SetPrimaryKeys(pKeys);
    return def;
}

QString Linhas(const QStringList &pLinhas)
{
    return pLinhas.join(QLatin1Char('\r'));
}

} // namespace

TEST(TPN_DataBase_SQL, DefinitionTextsWithOneKey)
{
    const TAbsDefTabela def = Definicao(QStringLiteral("cliente"),
        { QStringLiteral("ID"), QStringLiteral("nome") }, { QStringLiteral("ID") });
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(def),
        Linhas({ "insert into CLIENTE", "  ( ID, NOME)", "VALUES", "  (:ID,:NOME)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(def),
        Linhas({ "update CLIENTE set", "  ID = :ID,", "  NOME = :NOME", " where (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def), Linhas({ "delete from CLIENTE", "where (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(def), QStringLiteral("(ID = :ID)"));
    EXPECT_FALSE(TPN_DataBase::GetSQLInsert(def).contains(QLatin1Char('\n')));
}

TEST(TPN_DataBase_SQL, TwoKeysAreRepeatedInTheSetList)
{
    const TAbsDefTabela def = Definicao(QStringLiteral("CHAMADO_ANEXO"),
        { QStringLiteral("FK_CHAMADO"), QStringLiteral("ID"), QStringLiteral("ARQUIVO") },
        { QStringLiteral("FK_CHAMADO"), QStringLiteral("ID") });
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(def), QStringLiteral("(FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)"));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(def),
        Linhas({ "update CHAMADO_ANEXO set", "  FK_CHAMADO = :FK_CHAMADO,", "  ID = :ID,",
            "  ARQUIVO = :ARQUIVO", " where (FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def),
        Linhas({ "delete from CHAMADO_ANEXO", "where (FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)" }));
}

TEST(TPN_DataBase_SQL, KeyNamesStandAsGiven)
{
    const TAbsDefTabela def
        = Definicao(QStringLiteral("T"), { QStringLiteral("id") }, { QStringLiteral("id") });
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def), Linhas({ "delete from T", "where (id = :id)" }));
}

TEST(TPN_DataBase_SQL, NoKeysNoColumns)
{
    const TAbsDefTabela semChave = Definicao(QStringLiteral("LOG"), { QStringLiteral("TEXTO") }, {});
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(semChave), QString());
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(semChave), Linhas({ "update LOG set", "  TEXTO = :TEXTO", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(semChave), Linhas({ "delete from LOG", "" }));

    // A table with computed columns only.
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(QStringLiteral("V"), {}),
        Linhas({ "insert into V", "  ()", "VALUES", "  ()" }));
}

TEST(TPN_DataBase_SQL, ColumnListTexts)
{
    const TDynamicStringArray colunas { QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("OBS") };
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("produto"), colunas, QStringLiteral("%s")),
        Linhas({ "update PRODUTO set", "  ID = :ID,", "  NOME = :NOME,", "  OBS = :OBS", "where %s" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("PRODUTO"), colunas, QString()),
        Linhas({ "update PRODUTO set", "  ID = :ID,", "  NOME = :NOME,", "  OBS = :OBS", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("PRODUTO"), colunas, QStringLiteral("ID = :ID"),
                  { QStringLiteral("id"), QStringLiteral("OBS ") }),
        Linhas({ "update PRODUTO set", "  NOME = :NOME,", "  OBS = :OBS", "where ID = :ID" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(QStringLiteral("produto"), QStringLiteral("%s")),
        Linhas({ "delete from PRODUTO", "where %s" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(QStringLiteral("PRODUTO"), QString()),
        Linhas({ "delete from PRODUTO", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdateOrInsert(
                  QStringLiteral("produto"), { QStringLiteral("id"), QStringLiteral("NOME") }),
        Linhas({ "update or insert into PRODUTO", "  ( ID, NOME)", "values", "  (:ID,:NOME)" }));
}

TEST(TPN_DataBase_SQL, FloatToDBStrUsesADotUnderAnySettings)
{
    const Rtl::TFormatSettings salvo = Rtl::FormatSettings();
    const struct {
        double valor;
        const char *esperado;
    } cases[] = { { 1234.5, "1234.5" }, { 0.25, "0.25" }, { 10, "10" }, { -0.5, "-0.5" }, { 0, "0" },
        { 1234567.125, "1234567.125" }, { 1.0 / 3.0, "0.333333333333333" } };
    for (const QChar decimal : { QLatin1Char(','), QLatin1Char('.') }) {
        Rtl::FormatSettings().DecimalSeparator = decimal;
        Rtl::FormatSettings().ThousandSeparator
            = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        for (const auto &c : cases)
            EXPECT_EQ(TPN_DataBase::FloatToDBStr(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
        EXPECT_FALSE(TPN_DataBase::FloatToDBStr(1e300).contains(QLatin1Char(',')));
    }
    Rtl::FormatSettings() = salvo;
}

TEST(TPN_DataBase_SQL, FieldValueValidByFamily)
{
    using F = TPN_DataBase::TFieldValidFamily;
    const struct {
        Variant valor;
        F familia;
        bool valido;
    } cases[] = {
        { Variant::Null(), F::Outro, false },
        { Variant::Null(), F::Texto, false },
        { Variant(true), F::Outro, true },
        { Variant(0), F::Numerico, false },
        { Variant(-3), F::Numerico, false },
        { Variant(0.01), F::Numerico, true },
        { Variant(qint64(5000000000)), F::Numerico, true },
        { Variant(QStringLiteral(" \t")), F::Texto, false },
        { Variant(QStringLiteral("a")), F::Texto, true },
        { Variant::DateTime(Rtl::EncodeDate(1899, 12, 31)), F::Data, false },
        { Variant::DateTime(Rtl::EncodeDate(1900, 1, 1)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDate(2100, 1, 1)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDateTime(2100, 12, 31, 23, 59, 59, 0)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDate(2101, 1, 1)), F::Data, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_DataBase::FieldValueValid(c.valor, c.familia), c.valido)
            << c.valor.AsString().toStdString();
}

TEST(TPN_DataBase_SQL, ExtendedFieldMasks)
{
    const struct {
        int casas;
        const char *edit;
        const char *display;
    } cases[]
        = { { 3, "0.000", ",0.000" }, { 1, "0.0", ",0.0" }, { 0, "0.00", ",0.00" }, { -2, "0.00", ",0.00" } };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_DataBase::ExtendedEditFormat(c.casas), QString::fromUtf8(c.edit));
        EXPECT_EQ(TPN_DataBase::ExtendedDisplayFormat(c.casas), QString::fromUtf8(c.display));
    }
}

namespace {

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

class TPN_DataBase_Db : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FObservador = std::make_unique<TObservador>(FPath);
        FObservador->Executar(QStringLiteral(
            "recreate table PRODUTO (ID integer not null primary key, NOME varchar(60), "
            "NOME_MAIUSCULO computed by (upper(NOME)), OBS blob sub_type text, PRECO numeric(18, 4), "
            "CADASTRO timestamp, ATIVO D_SIM_NAO)"));
        FTransacao.reset(FDb.GetNewAbsTransaction());
    }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
};

QStringList Nomes(const TDataSet &pDataSet)
{
    QStringList nomes;
    for (const TFieldDef &def : pDataSet.FieldDefs().Items())
        nomes.append(def.Name);
    return nomes;
}

TEST_F(TPN_DataBase_Db, StatementTextsOverTheCatalogueColumns)
{
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(&FDb, QStringLiteral("produto")),
        Linhas({ "insert into PRODUTO", "  ( ID, NOME, OBS, PRECO, CADASTRO, ATIVO)", "VALUES",
            "  (:ID,:NOME,:OBS,:PRECO,:CADASTRO,:ATIVO)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdateOrInsert(&FDb, QStringLiteral("produto"), QStringLiteral("ID = 1")),
        Linhas({ "update or insert into PRODUTO", "  ( ID, NOME, OBS, PRECO, CADASTRO, ATIVO)", "values",
            "  (:ID,:NOME,:OBS,:PRECO,:CADASTRO,:ATIVO)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(&FDb, QStringLiteral("PRODUTO"), QStringLiteral("%s")),
        Linhas({ "update PRODUTO set", "  ID = :ID,", "  NOME = :NOME,", "  OBS = :OBS,", "  PRECO = :PRECO,",
            "  CADASTRO = :CADASTRO,", "  ATIVO = :ATIVO", "where %s" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(&FDb, QStringLiteral("PRODUTO"), QString(),
                  { QStringLiteral("id"), QStringLiteral("Obs"), QStringLiteral("CADASTRO") }),
        Linhas({ "update PRODUTO set", "  NOME = :NOME,", "  PRECO = :PRECO,", "  ATIVO = :ATIVO", "" }));
    // The server refuses a table of computed columns only; a name without columns lists none too.
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(&FDb, QStringLiteral("SEM_COLUNAS")),
        Linhas({ "insert into SEM_COLUNAS", "  ()", "VALUES", "  ()" }));

    // The texts run: every column has its parameter.
    FTransacao->StartTransaction();
    std::unique_ptr<TAbsSQL> sql(FTransacao->GetNewAbsSQL());
    sql->SQL().SetText(TPN_DataBase::GetSQLInsert(&FDb, QStringLiteral("produto")));
    sql->ParamByName("ID").SetAsInteger(1);
    sql->ParamByName("NOME").SetAsString(QStringLiteral("Café"));
    sql->ExecQuery();
    sql->SQL().SetText(
        TPN_DataBase::GetSQLUpdate(&FDb, QStringLiteral("produto"), QStringLiteral("ID = :ID")));
    sql->ParamByName("ID").SetAsInteger(1);
    sql->ParamByName("NOME").SetAsString(QStringLiteral("Chá"));
    sql->ExecQuery();
    FTransacao->Commit();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select NOME_MAIUSCULO from PRODUTO")).AsString(),
        QStringLiteral("CHÁ"));
}

TEST_F(TPN_DataBase_Db, FieldDefinitionsFromATableDefinition)
{
    TAbsDefTabela def;
    def.TableName = QStringLiteral("produto");
    def.DataBase = &FDb;
    TDataSet destino;
    destino.FieldDefs().Add(QStringLiteral("RegSt"), ftInteger);
    TPN_DataBase::SetFieldInDtSet(def, destino);
    EXPECT_EQ(Nomes(destino),
        (QStringList { "RegSt", "ID", "NOME", "NOME_MAIUSCULO", "OBS", "PRECO", "CADASTRO", "ATIVO" }));
    const TFieldDefs &defs = destino.FieldDefs();
    EXPECT_EQ(defs[1].DataType, ftInteger);
    EXPECT_FALSE(defs[1].Required);
    EXPECT_EQ(defs[2].DataType, ftString);
    EXPECT_EQ(defs[2].Size, 60);
    EXPECT_EQ(defs[4].DataType, ftMemo);
    EXPECT_EQ(defs[5].DataType, ftBCD);
    EXPECT_EQ(defs[5].Size, 4);
    EXPECT_EQ(defs[5].Precision, 0);
    EXPECT_EQ(defs[6].DataType, ftDateTime);

    // In the definition's own transaction, as an inner level; a failure rolls that level back.
    def.Transaction = FTransacao.get();
    FTransacao->StartTransaction();
    def.TableName = QStringLiteral("NAO_EXISTE");
    TDataSet outro;
    EXPECT_THROW(TPN_DataBase::SetFieldInDtSet(def, outro), EFbError);
    EXPECT_EQ(outro.FieldDefs().Count(), 0);
    EXPECT_TRUE(FTransacao->InTransaction());
    FTransacao->Rollback();
    EXPECT_FALSE(FTransacao->InTransaction());
}

TEST_F(TPN_DataBase_Db, FieldDefinitionsFromAnotherDataSet)
{
    TDataSet origem;
    origem.FieldDefs().Add(QStringLiteral("ID"), ftLargeint, 0, true);
    origem.FieldDefs().Add(QStringLiteral("QUANDO"), ftTimeStamp);
    TFieldDef valor { QStringLiteral("Valor"), ftBCD, 2, 18, true, true };
    origem.FieldDefs().Add(valor);

    TDataSet destino;
    destino.FieldDefs().Add(QStringLiteral("EXTRA"), ftString, 5);
    TPN_DataBase::SetFieldInDtSet(origem, destino);
    ASSERT_EQ(Nomes(destino), (QStringList { "EXTRA", "ID", "QUANDO", "Valor" }));
    EXPECT_EQ(destino.FieldDefs()[2].DataType, ftDateTime);
    const TFieldDef &copia = destino.FieldDefs()[3];
    EXPECT_EQ(copia.DataType, ftBCD);
    EXPECT_EQ(copia.Size, 2);
    EXPECT_EQ(copia.Precision, 0);
    EXPECT_FALSE(copia.Required);
    EXPECT_FALSE(copia.ReadOnly);
    EXPECT_FALSE(destino.FieldDefs()[1].Required);
    // This form lets a refused definition raise.
    EXPECT_THROW(TPN_DataBase::SetFieldInDtSet(origem, destino), EDatabaseError);

    TDataSet filtrado;
    filtrado.FieldDefs().Add(QStringLiteral("quando"), ftString, 10);
    TPN_DataBase::SetFieldInDtSet(origem, filtrado, { QStringLiteral("VALOR"), QStringLiteral("id") });
    // "id" is no upper-cased name, so ID is copied; QUANDO is refused as a duplicate and skipped.
    ASSERT_EQ(Nomes(filtrado), (QStringList { "quando", "ID" }));
    EXPECT_EQ(filtrado.FieldDefs()[1].DataType, ftLargeint);

    TDataSet comTempo;
    TPN_DataBase::SetFieldInDtSet(origem, comTempo, {});
    EXPECT_EQ(comTempo.FieldDefs()[1].DataType, ftTimeStamp);
}

TEST_F(TPN_DataBase_Db, FieldDefinitionsFromTheColumnsOfASqlText)
{
    FObservador->Executar(QStringLiteral("insert into PRODUTO (ID, NOME) values (1, 'A')"));
    TDataSet destino;
    destino.FieldDefs().Add(QStringLiteral("VELHO"), ftInteger);
    FTransacao->StartTransaction();
    TPN_DataBase::SetFieldInSQL(false,
        QStringLiteral("select ID as \"id\", NOME, ID + 1 PROXIMO from PRODUTO"), destino, false,
        FTransacao.get());
    EXPECT_TRUE(FTransacao->InTransaction());
    FTransacao->Commit();
    ASSERT_EQ(Nomes(destino), (QStringList { "VELHO", "ID", "NOME", "PROXIMO" }));
    EXPECT_TRUE(destino.FieldDefs()[1].Required);
    EXPECT_EQ(destino.FieldDefs()[2].Size, 60);
    EXPECT_FALSE(destino.FieldDefs()[3].ReadOnly);

    TPN_DataBase::SetFieldInSQL(
        QStringLiteral("select NOME, ID + 1 PROXIMO, NOME from PRODUTO"), destino, true, FTransacao.get());
    EXPECT_EQ(Nomes(destino), (QStringList { "NOME", "PROXIMO", "NOME_1" }));
    EXPECT_TRUE(destino.FieldDefs()[1].ReadOnly);
    EXPECT_FALSE(FTransacao->InTransaction());

    // Only prepared: a statement that would write is never run.
    TDataSet retorno;
    TPN_DataBase::SetFieldInSQL(
        QStringLiteral("insert into PRODUTO (ID) values (2) returning ID"), retorno, false, FTransacao.get());
    EXPECT_EQ(Nomes(retorno), (QStringList { "ID" }));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from PRODUTO")).AsInteger(), 1);

    EXPECT_THROW(TPN_DataBase::SetFieldInSQL(
                     QStringLiteral("select X from NAO_EXISTE"), retorno, false, FTransacao.get()),
        EFbError);
    EXPECT_EQ(Nomes(retorno), (QStringList { "ID" }));
}

TEST_F(TPN_DataBase_Db, WithoutATransactionTheDefaultConnectionIsUsed)
{
    TAbsDataBase *padrao = TBaseDadosPadrao::BD();
    ASSERT_TRUE(ConectarTeste(*padrao, FPath));
    TDataSet destino;
    TPN_DataBase::SetFieldInSQL(QStringLiteral("select ID, NOME from PRODUTO"), destino, false, nullptr);
    EXPECT_EQ(Nomes(destino), (QStringList { "ID", "NOME" }));
    TAbsDefTabela def;
    def.TableName = QStringLiteral("PRODUTO");
    TDataSet daTabela;
    TPN_DataBase::SetFieldInDtSet(def, daTabela);
    EXPECT_EQ(daTabela.FieldDefs().Count(), 7);
    padrao->Desconectar(true);
}

TEST_F(TPN_DataBase_Db, DefaultValuesOfAPreparedInsert)
{
    FObservador->Executar(QStringLiteral("create table CLIENTE2 (ID integer not null primary key)"));
    FObservador->Executar(QStringLiteral(
        "create table PEDIDO2 (ID integer not null primary key, FK_CLIENTE integer references CLIENTE2 (ID), "
        "QTD numeric(18, 4), TOTAL integer, ATIVO D_SIM_NAO, NOME varchar(20), DOBRO computed by (TOTAL * "
        "2))"));
    FTransacao->StartTransaction();
    std::unique_ptr<TAbsQuery> insercao(FTransacao->GetNewAbsQuery());
    insercao->SQL().SetText(TPN_DataBase::GetSQLInsert(&FDb, QStringLiteral("PEDIDO2")));
    TPN_DataBase::SetValoresPadroes(&FDb, *insercao, QStringLiteral("PEDIDO2"));
    EXPECT_TRUE(insercao->Prepared());
    EXPECT_EQ(insercao->ParamByName("QTD").Value(), Variant(0));
    EXPECT_EQ(insercao->ParamByName("TOTAL").Value(), Variant(0));
    EXPECT_EQ(insercao->ParamByName("ATIVO").Value(), Variant(QStringLiteral("N")));
    // A numeric foreign key ends up Null.
    EXPECT_TRUE(insercao->ParamByName("FK_CLIENTE").Value().IsNull());
    EXPECT_TRUE(insercao->ParamByName("ID").Value().IsEmpty());
    EXPECT_TRUE(insercao->ParamByName("NOME").Value().IsEmpty());
    insercao->ParamByName("ID").SetAsInteger(1);
    insercao->ExecSQL();
    FTransacao->Commit();
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select QTD || '|' || TOTAL || '|' || ATIVO || '|' || "
                                         "coalesce(FK_CLIENTE, 'null') from PEDIDO2"))
                  .AsString(),
        QStringLiteral("0.0000|0|N|null"));

    // A listed column without its parameter raises; the values set before it stay.
    FTransacao->StartTransaction();
    std::unique_ptr<TAbsSQL> parcial(FTransacao->GetNewAbsSQL());
    parcial->SQL().SetText(QStringLiteral("insert into PEDIDO2 (ID, QTD) values (:ID, :QTD)"));
    EXPECT_THROW(
        TPN_DataBase::SetValoresPadroes(&FDb, *parcial, QStringLiteral("PEDIDO2")), TExceptionErroInterno);
    EXPECT_EQ(parcial->ParamByName("QTD").Value(), Variant(0));
    FTransacao->Rollback();
}

// A memory row of every kind the copy tells apart.
void CriarOrigem(TDataSet &pOrigem)
{
    pOrigem.FieldDefs().Add(QStringLiteral("B_TEXTO"), ftString, 10);
    pOrigem.FieldDefs().Add(QStringLiteral("B_UM"), ftString, 10);
    pOrigem.FieldDefs().Add(QStringLiteral("B_FALSO"), ftString, 10);
    pOrigem.FieldDefs().Add(QStringLiteral("B_BOOL"), ftBoolean);
    pOrigem.FieldDefs().Add(QStringLiteral("GRANDE"), ftLargeint);
    pOrigem.FieldDefs().Add(QStringLiteral("GRANDE_TEXTO"), ftString, 20);
    pOrigem.FieldDefs().Add(QStringLiteral("NULO"), ftLargeint);
    pOrigem.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    pOrigem.FieldDefs().Add(QStringLiteral("SO_ORIGEM"), ftInteger);
    pOrigem.CreateDataSet();
    pOrigem.Append();
    pOrigem.FieldByName("B_TEXTO").SetAsString(QStringLiteral(" true "));
    pOrigem.FieldByName("B_UM").SetAsString(QStringLiteral("1"));
    pOrigem.FieldByName("B_FALSO").SetAsString(QStringLiteral("False"));
    pOrigem.FieldByName("B_BOOL").SetAsBoolean(true);
    pOrigem.FieldByName("GRANDE").SetAsLargeInt(Q_INT64_C(5000000000));
    pOrigem.FieldByName("GRANDE_TEXTO").SetAsString(QStringLiteral("9000000000"));
    pOrigem.FieldByName("NOME").SetAsString(QStringLiteral("Ana"));
    pOrigem.FieldByName("SO_ORIGEM").SetAsInteger(1);
    pOrigem.Post();
}

void CriarDestino(TDataSet &pDestino)
{
    for (const char *nome : { "B_TEXTO", "B_UM", "B_FALSO", "B_BOOL" })
        pDestino.FieldDefs().Add(QString::fromLatin1(nome), ftBoolean);
    pDestino.FieldDefs().Add(QStringLiteral("GRANDE"), ftLargeint);
    pDestino.FieldDefs().Add(QStringLiteral("GRANDE_TEXTO"), ftLargeint);
    pDestino.FieldDefs().Add(QStringLiteral("NULO"), ftLargeint);
    pDestino.FieldDefs().Add(QStringLiteral("nome"), ftString, 20);
    pDestino.CreateDataSet();
    pDestino.Append();
}

TEST_F(TPN_DataBase_Db, SendDtSetToDtSetCopiesTheCurrentRowByName)
{
    TDataSet origem;
    CriarOrigem(origem);
    const struct {
        const char *Forma;
        std::function<void(TDataSet &)> Copiar;
    } formas[] = {
        { "plain", [&](TDataSet &pDestino) { TPN_DataBase::SendDtSetToDtSet(origem, pDestino); } },
        { "field by field",
            [&](TDataSet &pDestino) { TPN_DataBase::SendDtSetToDtSet(origem, pDestino, {}, false); } },
        { "without change handlers",
            [&](TDataSet &pDestino) { TPN_DataBase::SendDtSetToDtSet(origem, pDestino, {}, true); } },
    };
    for (const auto &forma : formas) {
        TDataSet destino;
        CriarDestino(destino);
        forma.Copiar(destino);
        destino.Post();
        EXPECT_TRUE(destino.FieldByName("B_TEXTO").AsBoolean()) << forma.Forma;
        EXPECT_TRUE(destino.FieldByName("B_UM").AsBoolean()) << forma.Forma;
        EXPECT_FALSE(destino.FieldByName("B_FALSO").AsBoolean()) << forma.Forma;
        EXPECT_FALSE(destino.FieldByName("B_FALSO").IsNull()) << forma.Forma;
        EXPECT_TRUE(destino.FieldByName("B_BOOL").AsBoolean()) << forma.Forma;
        EXPECT_EQ(destino.FieldByName("GRANDE").AsLargeInt(), Q_INT64_C(5000000000)) << forma.Forma;
        EXPECT_EQ(destino.FieldByName("GRANDE_TEXTO").AsLargeInt(), Q_INT64_C(9000000000)) << forma.Forma;
        EXPECT_TRUE(destino.FieldByName("NULO").IsNull()) << forma.Forma;
        EXPECT_EQ(destino.FieldByName("NOME").AsString(), QStringLiteral("Ana")) << forma.Forma;
    }
}

TEST_F(TPN_DataBase_Db, SendDtSetToDtSetSkipsListedFieldsAndCanSilenceChangeHandlers)
{
    TDataSet origem;
    CriarOrigem(origem);
    for (const bool semHandler : { false, true }) {
        TDataSet destino;
        CriarDestino(destino);
        QStringList mudancas;
        for (int i = 0; i < destino.FieldCount(); ++i)
            destino.Fields(i)->OnChange = [&](TField *pField) { mudancas.append(pField->FieldName()); };
        TPN_DataBase::SendDtSetToDtSet(
            origem, destino, { QStringLiteral("NOME"), QStringLiteral("grande") }, semHandler);
        EXPECT_TRUE(destino.FieldByName("NOME").IsNull());
        // Upper-cased names are compared with the list as given: "grande" matches nothing.
        EXPECT_EQ(destino.FieldByName("GRANDE").AsLargeInt(), Q_INT64_C(5000000000));
        // The Boolean texts are set first, with the handler on, and then written again.
        if (semHandler)
            EXPECT_EQ(mudancas, (QStringList { "B_TEXTO", "B_FALSO", "B_BOOL" }));
        else
            EXPECT_EQ(mudancas.size(), 10) << mudancas.join(',').toStdString();
        EXPECT_TRUE(bool(destino.FieldByName("B_TEXTO").OnChange));
    }

    // The handler comes back also when the write fails.
    TDataSet destino;
    destino.FieldDefs().Add(QStringLiteral("NOME"), ftInteger);
    destino.CreateDataSet();
    destino.Append();
    destino.FieldByName("NOME").OnChange = [](TField *) {};
    EXPECT_THROW(TPN_DataBase::SendDtSetToDtSet(origem, destino, {}, true), EConvertError);
    EXPECT_TRUE(bool(destino.FieldByName("NOME").OnChange));
}

TEST_F(TPN_DataBase_Db, SendDtSetToDtSetFromAQuery)
{
    FObservador->Executar(QStringLiteral("create table NOTA2 (ID bigint, FK bigint, ATIVO boolean)"));
    FObservador->Executar(QStringLiteral("insert into NOTA2 values (9000000000, null, true)"));
    FTransacao->StartTransaction();
    std::unique_ptr<TAbsQuery> consulta(FTransacao->GetNewAbsQuery());
    consulta->SQL().SetText(QStringLiteral("select * from NOTA2"));
    consulta->Open();
    TDataSet destino;
    TPN_DataBase::SetFieldInDtSet(*consulta, destino);
    destino.CreateDataSet();
    destino.Append();
    TPN_DataBase::SendDtSetToDtSet(*consulta, destino);
    destino.Post();
    FTransacao->Commit();
    EXPECT_EQ(destino.FieldByName("ID").AsLargeInt(), Q_INT64_C(9000000000));
    EXPECT_TRUE(destino.FieldByName("FK").IsNull());
    EXPECT_TRUE(destino.FieldByName("ATIVO").AsBoolean());
}

TEST(TPN_DataBase_Fields, FieldValidPerFamily)
{
    TDataSet ds;
    for (const auto &[nome, tipo] : std::initializer_list<std::pair<const char *, TFieldType>> {
             { "INT", ftInteger }, { "BIG", ftLargeint }, { "VALOR", ftBCD }, { "TEXTO", ftString },
             { "MEMO", ftMemo }, { "DATA", ftDate }, { "QUANDO", ftDateTime }, { "TS", ftTimeStamp },
             { "HORA", ftTime }, { "FLAG", ftBoolean } })
        ds.FieldDefs().Add(QString::fromLatin1(nome), tipo, tipo == ftString ? 10 : 0);
    ds.CreateDataSet();
    const struct {
        const char *Campo;
        Variant Valor;
        bool Valido;
    } casos[] = {
        { "INT", Variant::Null(), false },
        { "INT", 0, false },
        { "INT", -1, false },
        { "INT", 1, true },
        { "BIG", Q_INT64_C(5000000000), true },
        { "VALOR", 0.0, false },
        { "VALOR", 0.01, true },
        { "TEXTO", QStringLiteral("  "), false },
        { "TEXTO", QStringLiteral(" a"), true },
        { "MEMO", QStringLiteral("  "), true },
        { "DATA", Variant::DateTime(Rtl::EncodeDate(1899, 12, 31)), false },
        { "DATA", Variant::DateTime(Rtl::EncodeDate(2100, 1, 1)), true },
        { "QUANDO", Variant::DateTime(Rtl::EncodeDate(2101, 1, 1)), false },
        { "TS", Variant::DateTime(Rtl::EncodeDate(1850, 1, 1)), false },
        { "HORA", Variant::DateTime(Rtl::EncodeTime(10, 0, 0, 0)), true },
        { "FLAG", false, true },
    };
    std::vector<QString> focados;
    TPN_DataBase::InstalarFocarCampo([&](TField &pField) { focados.push_back(pField.FieldName()); });
    ds.Append();
    for (const auto &caso : casos) {
        TField &campo = ds.FieldByName(QString::fromLatin1(caso.Campo));
        campo.SetAsVariant(caso.Valor);
        focados.clear();
        EXPECT_EQ(TPN_DataBase::FieldValid(campo, false), caso.Valido) << caso.Campo;
        EXPECT_TRUE(focados.empty());
        EXPECT_EQ(TPN_DataBase::FieldValid(campo, true), caso.Valido) << caso.Campo;
        // Null is refused at once, without focusing.
        EXPECT_EQ(focados.size(), caso.Valido || caso.Valor.IsNull() ? 0u : 1u) << caso.Campo;
        EXPECT_EQ(TPN_DataBase::FieldValid(campo, QString(), false), caso.Valido) << caso.Campo;
        if (caso.Valido) {
            EXPECT_TRUE(TPN_DataBase::FieldValid(campo, QStringLiteral("Informe!"), false));
            continue;
        }
        try {
            TPN_DataBase::FieldValid(campo, QStringLiteral("Informe o campo!"), false);
            ADD_FAILURE() << caso.Campo << " raised nothing";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Informe o campo!"));
        }
    }
    TPN_DataBase::InstalarFocarCampo(nullptr);
}

TEST(TPN_DataBase_Fields, FieldGetDataTypeAndExtendedMask)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("BIG"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("INT"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    ds.CreateDataSet();
    EXPECT_EQ(TPN_DataBase::FieldGetDataType(ds.FieldByName("BIG")), ftFloat);
    EXPECT_EQ(TPN_DataBase::FieldGetDataType(ds.FieldByName("INT")), ftInteger);
    EXPECT_EQ(TPN_DataBase::FieldGetDataType(ds.FieldByName("VALOR")), ftFloat);
    const TField desconhecido(&ds, 0, TFieldDef { QStringLiteral("X"), ftUnknown });
    try {
        TPN_DataBase::FieldGetDataType(desconhecido);
        ADD_FAILURE() << "an unknown kind raised nothing";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral(
                "Erro durante a definição do \"Data Type\"\r\"Data Type\" Desconhecido\rTField\r"));
    }

    TDadosGerais::INICIALIZAR();
    TDadosGerais &sessao = TDadosGerais::getInstance();
    const struct {
        qint16 Casas;
        const char *Edit;
        const char *Display;
    } casos[] = { { 3, "0.000", ",0.000" }, { 0, "0.00", ",0.00" }, { -1, "0.00", ",0.00" } };
    for (const auto &caso : casos) {
        sessao.SetCasasDecimaisControleInterno(caso.Casas);
        TField &valor = ds.FieldByName("VALOR");
        TPN_DataBase::SetExtendedFieldMask(valor);
        EXPECT_EQ(valor.EditFormat(), QString::fromLatin1(caso.Edit));
        EXPECT_EQ(valor.DisplayFormat(), QString::fromLatin1(caso.Display));
    }
}

} // namespace
