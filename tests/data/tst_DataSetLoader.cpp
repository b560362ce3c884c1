#include "tst_TAbsHelpers.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsLoader.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDtSetTemp.h"

#include <QBuffer>
#include <QTemporaryFile>

using TestSupport::ConectarTeste;

namespace {

class DataSetLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        FObservador->Executar(
            QStringLiteral("create table ITEM (ID integer not null primary key, NOME varchar(20))"));
        FObservador->Executar(QStringLiteral("insert into ITEM values (1, 'um')"));
        FObservador->Executar(QStringLiteral("insert into ITEM values (2, 'dois')"));
        FTrans.SetAbsDataBase(&FDb);
    }

    int Itens() { return FObservador->Valor(QStringLiteral("select count(*) from ITEM")).AsInteger(); }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    TAbsTransaction FTrans;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

QStringList Linhas(TDataSet &pSet)
{
    QStringList linhas;
    for (pSet.First(); !pSet.Eof(); pSet.Next())
        linhas << pSet.FieldByName(QStringLiteral("ID")).AsString() + QLatin1Char(':')
                + pSet.FieldByName(QStringLiteral("NOME")).AsString();
    return linhas;
}

const QString TodosOsItens = QStringLiteral("select ID, NOME from ITEM order by ID");

} // namespace

TEST_F(DataSetLoader, AClosedTargetReceivesTheResultsFieldsUpperCased)
{
    TAbsMemDataSet destino;
    TAbsLoader::LoadToDtSet(
        QStringLiteral("select ID as \"id\", NOME from ITEM order by ID"), &destino, &FTrans);
    ASSERT_TRUE(destino.Active());
    EXPECT_NE(destino.FindField(QStringLiteral("ID")), nullptr);
    EXPECT_EQ(destino.FieldDefs()[0].Name, QStringLiteral("ID"));
    EXPECT_EQ(destino.FieldByName(QStringLiteral("NOME")).Size(), 20);
    EXPECT_EQ(Linhas(destino), QStringList({ QStringLiteral("1:um"), QStringLiteral("2:dois") }));
    EXPECT_FALSE(FTrans.InTransaction());
}

TEST_F(DataSetLoader, AnEmptyResultLeavesAClosedTargetClosedUnlessKeysAreGiven)
{
    const QString nenhum = QStringLiteral("select ID, NOME from ITEM where ID = 0");
    TAbsMemDataSet semChaves;
    TAbsLoader::LoadToDtSet(nenhum, &semChaves, &FTrans);
    EXPECT_FALSE(semChaves.Active());
    EXPECT_EQ(semChaves.FieldDefs().Count(), 0);

    TAbsMemDataSet comChaves;
    TAbsLoader::LoadToDtSet(
        QStringLiteral("select ID, NOME from ITEM where ID = :ID"), &comChaves, { Variant(0) }, &FTrans);
    EXPECT_TRUE(comChaves.Active());
    EXPECT_TRUE(comChaves.IsEmpty());
    EXPECT_NE(comChaves.FindField(QStringLiteral("NOME")), nullptr);

    TAbsLoader::LoadToDtSet(
        QStringLiteral("select ID, NOME from ITEM where ID = :ID"), &comChaves, { Variant(2) }, &FTrans);
    EXPECT_EQ(Linhas(comChaves), QStringList({ QStringLiteral("2:dois") }));
    EXPECT_FALSE(FTrans.InTransaction());
}

TEST_F(DataSetLoader, RowsArriveUnchangedInARecordSetWhichBrowsesAgainAfterwards)
{
    TDtSetTemp destino;
    QList<TDtSetStatus> durante;
    destino.AfterPost = [&](TDataSet *) { durante << destino.Status(); };
    TAbsLoader::LoadToDtSet(TodosOsItens, &destino, &FTrans);
    EXPECT_EQ(durante, QList<TDtSetStatus>({ DtSetSt_Loading, DtSetSt_Loading }));
    EXPECT_EQ(destino.Status(), DtSetSt_Browsing);
    EXPECT_TRUE(destino.Filtered());
    ASSERT_EQ(destino.RecordCount(), 2);
    for (destino.First(); !destino.Eof(); destino.Next())
        EXPECT_EQ(destino.FieldByName(QStringLiteral("RegSt")).AsInteger(), int(RegSt_Browsing));
    EXPECT_FALSE(destino.FieldByName(QStringLiteral("RegSt")).Visible());
}

TEST_F(DataSetLoader, AnOpenTargetKeepsItsOwnFieldsAndRows)
{
    TAbsMemDataSet destino;
    destino.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    destino.FieldDefs().Add(QStringLiteral("OBS"), ftString, 10);
    destino.CreateDataSet();
    destino.Append();
    destino.FieldByName(QStringLiteral("ID")).SetAsInteger(9);
    destino.Post();
    TAbsLoader::LoadToDtSet(TodosOsItens, &destino, &FTrans);
    EXPECT_EQ(destino.FieldCount(), 2);
    EXPECT_EQ(destino.FindField(QStringLiteral("NOME")), nullptr);
    QStringList ids;
    for (destino.First(); !destino.Eof(); destino.Next())
        ids << destino.FieldByName(QStringLiteral("ID")).AsString();
    EXPECT_EQ(ids, QStringList({ QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("2") }));
}

TEST_F(DataSetLoader, ThePrefixBlockRunsFirstInTheCallersTransactionLevel)
{
    const QString comBloco = QStringLiteral("/*<executar_antes>\ninsert into ITEM values (3, 'tres')\n"
                                            "</executar_antes>*/\n")
        + TodosOsItens;
    TAbsMemDataSet destino;
    FTrans.StartTransaction();
    TAbsLoader::LoadToDtSet(comBloco, &destino, &FTrans);
    EXPECT_TRUE(FTrans.InTransaction()) << "the caller's level stays open";
    EXPECT_EQ(Linhas(destino).size(), 3);
    FTrans.Rollback();
    EXPECT_EQ(Itens(), 2) << "the block's work went with the caller's rollback";

    TAbsMemDataSet proprio;
    TAbsLoader::LoadToDtSet(comBloco, &proprio, &FTrans);
    EXPECT_EQ(Itens(), 3);
}

TEST_F(DataSetLoader, AFailingStatementRollsBackItsLevelAndRestoresTheTarget)
{
    TDtSetTemp destino;
    destino.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    destino.CreateDataSet();
    FTrans.StartTransaction();
    EXPECT_THROW(
        TAbsLoader::LoadToDtSet(QStringLiteral("select X from NENHUMA"), &destino, &FTrans), Exception);
    EXPECT_TRUE(FTrans.InTransaction());
    FTrans.Rollback();
    EXPECT_FALSE(FTrans.InTransaction());
    EXPECT_EQ(destino.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(destino.ControlsDisabled());
}

TEST_F(DataSetLoader, WithoutATransactionTheDefaultConnectionIsUsed)
{
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
    TAbsMemDataSet destino;
    TAbsLoader::LoadToDtSet(TodosOsItens, &destino);
    EXPECT_EQ(Linhas(destino).size(), 2);
    TBaseDadosPadrao::BD()->Desconectar(true);
}

TEST_F(DataSetLoader, ADataSetIsCopiedFromItsFirstRow)
{
    TAbsMemDataSet origem;
    TAbsLoader::LoadToDtSet(TodosOsItens, &origem, &FTrans);
    origem.Last();
    TDtSetTemp destino;
    destino.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    destino.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    destino.CreateDataSet();
    TAbsLoader::LoadToDtSet(&origem, &destino);
    EXPECT_EQ(Linhas(destino), QStringList({ QStringLiteral("1:um"), QStringLiteral("2:dois") }));
    EXPECT_EQ(destino.FieldByName(QStringLiteral("RegSt")).AsInteger(), int(RegSt_Browsing));
    EXPECT_EQ(destino.Status(), DtSetSt_Browsing);
}

TEST(DataSetLoaderCampos, FieldsToStreamsAndStreamsAndFilesToParameters)
{
    TAbsMemDataSet set;
    set.FieldDefs().Add(QStringLiteral("TEXTO"), ftString, 10);
    set.FieldDefs().Add(QStringLiteral("BYTES"), ftBlob);
    set.CreateDataSet();
    set.Append();
    const struct {
        QString Texto;
        QByteArray Esperado;
    } textos[] = {
        { QStringLiteral("AB"), QByteArray("A\0B\0", 4) },
        { QString(), QByteArray() },
        { QStringLiteral("ã"), QByteArray("\xE3\0", 2) },
    };
    for (const auto &caso : textos) {
        set.FieldByName(QStringLiteral("TEXTO")).SetAsString(caso.Texto);
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        CampoParaStream(set.FieldByName(QStringLiteral("TEXTO")), stream);
        EXPECT_EQ(stream.data(), caso.Esperado) << caso.Texto.toStdString();
    }
    set.FieldByName(QStringLiteral("BYTES")).SetAsBytes(QByteArray("\x01\x02\x03", 3));
    QBuffer blob;
    blob.open(QIODevice::ReadWrite);
    CampoParaStream(set.FieldByName(QStringLiteral("BYTES")), blob);
    EXPECT_EQ(blob.data(), QByteArray("\x01\x02\x03", 3));

    Variant valor = Variant(QStringLiteral("antes"));
    QBuffer vazio;
    vazio.open(QIODevice::ReadOnly);
    ParametroCarregarStream(TAbsParam(valor), vazio);
    EXPECT_TRUE(valor.IsNull());
    QBuffer conteudo;
    conteudo.setData(QByteArray("xyz"));
    conteudo.open(QIODevice::ReadOnly);
    conteudo.seek(1);
    ParametroCarregarStream(TAbsParam(valor), conteudo);
    EXPECT_EQ(valor.Value().toByteArray(), QByteArray("yz"));

    QTemporaryFile arquivo;
    ASSERT_TRUE(arquivo.open());
    arquivo.write("conteudo");
    arquivo.close();
    ParametroCarregarArquivo(TAbsParam(valor), arquivo.fileName());
    EXPECT_EQ(valor.Value().toByteArray(), QByteArray("conteudo"));
    EXPECT_THROW(
        ParametroCarregarArquivo(TAbsParam(valor), arquivo.fileName() + QStringLiteral(".nao")), EFOpenError);

    ParametroDefinirData(TAbsParam(valor), Rtl::EncodeDateTime(2024, 6, 5, 13, 30, 0, 0));
    EXPECT_EQ(valor.AsDateTime(), Rtl::EncodeDate(2024, 6, 5));
}
