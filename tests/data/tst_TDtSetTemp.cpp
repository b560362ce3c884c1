#include "core/TDadosGerais.h"
#include "data/TDtSetTemp.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <thread>

namespace {

int RegStDe(const TDataSet &pSet)
{
    return pSet.FieldByName(QStringLiteral("RegSt")).AsInteger();
}

class DtSetTemp : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FSet.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        FSet.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        FSet.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
        FSet.CreateDataSet();
    }

    // Rows as the database holds them.
    void Carregar(std::initializer_list<int> pIds)
    {
        FSet.SetStatus(DtSetSt_Loading);
        for (int id : pIds) {
            FSet.Append();
            FSet.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
            FSet.Post();
        }
        FSet.SetStatus(DtSetSt_Browsing);
    }

    void Localizar(int pId) { ASSERT_TRUE(FSet.Locate(QStringLiteral("ID"), Variant(pId))); }

    TDtSetTemp FSet;
};

} // namespace

TEST_F(DtSetTemp, HiddenColumnsAndTheBrowseFilterFromTheStart)
{
    EXPECT_EQ(FSet.Status(), DtSetSt_Browsing);
    EXPECT_TRUE(FSet.Filtered());
    EXPECT_EQ(FSet.Filter(), QStringLiteral("(RegSt <> 3)"));
    EXPECT_FALSE(FSet.FieldByName(QStringLiteral("RegSt")).Visible());
    EXPECT_TRUE(FSet.FieldByName(QStringLiteral("RegSt_UUID")).Visible());
    EXPECT_EQ(FSet.FieldByName(QStringLiteral("RegSt_UUID")).Size(), 50);
    EXPECT_EQ(FSet.FieldByName(QStringLiteral("RegSt")).DataType(), ftInteger);
}

TEST_F(DtSetTemp, EachStatusSetsItsFilter)
{
    const struct {
        TDtSetStatus Status;
        QString Filtro;
    } casos[] = {
        { DtSetSt_Loading, QString() },
        { DtSetSt_Sending, QStringLiteral("(RegSt <> 0)") },
        { DtSetSt_Handling, QStringLiteral("(RegSt <> 3)") },
        { DtSetSt_Browsing, QStringLiteral("(RegSt <> 3)") },
    };
    for (const auto &caso : casos) {
        FSet.SetStatus(caso.Status);
        EXPECT_EQ(FSet.Status(), caso.Status);
        EXPECT_EQ(FSet.Filtered(), !caso.Filtro.isEmpty());
        if (!caso.Filtro.isEmpty()) {
            EXPECT_EQ(FSet.Filter(), caso.Filtro);
        }
    }
}

TEST_F(DtSetTemp, RowStatesFollowWhatTheSetIsDoing)
{
    FSet.Append();
    FSet.Post();
    EXPECT_EQ(RegStDe(FSet), int(RegSt_Inserting));
    FSet.Edit();
    FSet.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x"));
    FSet.Post();
    EXPECT_EQ(RegStDe(FSet), int(RegSt_Inserting)) << "an inserted row stays inserted";

    const struct {
        TDtSetStatus Status;
        TRegStatus Esperado;
    } edicoes[] = {
        { DtSetSt_Browsing, RegSt_Editing },
        { DtSetSt_Handling, RegSt_Editing },
        { DtSetSt_Loading, RegSt_Browsing },
    };
    for (const auto &caso : edicoes) {
        FSet.EmptyDataSet();
        Carregar({ 1 });
        EXPECT_EQ(RegStDe(FSet), int(RegSt_Browsing));
        FSet.SetStatus(caso.Status);
        Localizar(1);
        FSet.Edit();
        FSet.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("y"));
        FSet.Post();
        EXPECT_EQ(RegStDe(FSet), int(caso.Esperado)) << int(caso.Status);
        FSet.SetStatus(DtSetSt_Browsing);
    }
}

TEST_F(DtSetTemp, DeletingWhileBrowsingOrHandlingHidesTheRowUntilItIsSent)
{
    for (TDtSetStatus status : { DtSetSt_Browsing, DtSetSt_Handling }) {
        FSet.EmptyDataSet();
        Carregar({ 1, 2 });
        FSet.SetStatus(status);
        Localizar(1);
        FSet.Delete();
        EXPECT_EQ(FSet.RecordCount(), 1);
        EXPECT_EQ(FSet.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
        FSet.SetStatus(DtSetSt_Sending);
        ASSERT_EQ(FSet.RecordCount(), 1) << "the deleted row is pending";
        EXPECT_EQ(FSet.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
        EXPECT_EQ(RegStDe(FSet), int(RegSt_Deleting));
        FSet.SetStatus(DtSetSt_Browsing);
    }
}

TEST_F(DtSetTemp, DeletingWhileLoadingOrSendingRemovesTheRow)
{
    for (TDtSetStatus status : { DtSetSt_Loading, DtSetSt_Sending }) {
        FSet.EmptyDataSet();
        Carregar({ 1, 2 });
        Localizar(1);
        FSet.Edit();
        FSet.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("pendente"));
        FSet.Post();
        FSet.SetStatus(status);
        ASSERT_EQ(FSet.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
        FSet.Delete();
        FSet.SetStatus(DtSetSt_Loading);
        EXPECT_EQ(FSet.RecordCount(), 1);
        EXPECT_FALSE(FSet.Locate(QStringLiteral("ID"), Variant(1)));
        FSet.SetStatus(DtSetSt_Browsing);
    }
}

TEST_F(DtSetTemp, RunningTotalSeesEveryChangeWhileBrowsingOnly)
{
    Carregar({ 1, 2 });
    QStringList passos;
    FSet.SetOnCalcReg([&](TOperadorMatematico pOperador) {
        passos << QStringLiteral("%1%2").arg(pOperador == Soma ? '+' : '-').arg(RegStDe(FSet));
    });
    FSet.Edit();
    FSet.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("a"));
    FSet.Post();
    FSet.Edit();
    FSet.Cancel();
    FSet.Append();
    FSet.Cancel();
    FSet.Append();
    FSet.Post();
    Localizar(2);
    FSet.Delete();
    EXPECT_EQ(passos,
        QStringList({ QStringLiteral("-0"), QStringLiteral("+2"), QStringLiteral("-2"), QStringLiteral("+2"),
            QStringLiteral("+1"), QStringLiteral("-0") }));

    passos.clear();
    FSet.SetStatus(DtSetSt_Handling);
    Localizar(1);
    FSet.Edit();
    FSet.Post();
    FSet.Delete();
    EXPECT_TRUE(passos.isEmpty());
}

TEST_F(DtSetTemp, PostNotificationsCarryTheRowIdentity)
{
    Carregar({ 1 });
    struct TAviso {
        QString UUID;
        TPostEventTipo Tipo;
    };
    QList<TAviso> avisos;
    FSet.SetOnPostReg([&](TDataSet *pDataSet, const QString &pUUID, TPostEventTipo pTipo) {
        EXPECT_EQ(pDataSet, &FSet);
        avisos.append({ pUUID, pTipo });
    });
    FSet.Append();
    const QString uuid = FSet.FieldByName(QStringLiteral("RegSt_UUID")).AsString();
    EXPECT_EQ(uuid.size(), 38);
    EXPECT_TRUE(uuid.startsWith(QLatin1Char('{')) && uuid.endsWith(QLatin1Char('}')));
    FSet.Post();
    FSet.Delete();
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[0].UUID, uuid);
    EXPECT_EQ(avisos[0].Tipo, TPostEvent_Atualizacao);
    EXPECT_EQ(avisos[1].UUID, uuid);
    EXPECT_EQ(avisos[1].Tipo, TPostEvent_Delete);

    avisos.clear();
    FSet.SetStatus(DtSetSt_Handling);
    FSet.Append();
    FSet.Post();
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(DtSetTemp, WithoutPostNotificationsNewRowsGetNoIdentity)
{
    FSet.Append();
    EXPECT_TRUE(FSet.FieldByName(QStringLiteral("RegSt_UUID")).IsNull());
    FSet.Cancel();
}

TEST_F(DtSetTemp, AfterScrollListenersRunInOrderAndTheirErrorsReachTheCaller)
{
    Carregar({ 1, 2 });
    QStringList chamadas;
    FSet.AfterScroll = [&](TDataSet *) { chamadas << QStringLiteral("evento"); };
    FSet.AddAfterScrollListener([&](TDataSet *) { chamadas << QStringLiteral("a"); });
    FSet.AddAfterScrollListener(nullptr);
    FSet.AddAfterScrollListener([&](TDataSet *) { chamadas << QStringLiteral("b"); });
    FSet.ExecuteAfterScroll();
    EXPECT_EQ(chamadas, QStringList({ QStringLiteral("evento"), QStringLiteral("a"), QStringLiteral("b") }));

    FSet.AddAfterScrollListener([](TDataSet *) { throw TExceptionValidacao(QStringLiteral("parou")); });
    EXPECT_THROW(FSet.Next(), TExceptionValidacao);
}

TEST_F(DtSetTemp, EmptyAndLoadEventsAndTheSpecialStreamLoad)
{
    Carregar({ 1 });
    int vazio = 0;
    int carregado = 0;
    FSet.SetOnEmptyDataSet([&](TDataSet *pDataSet) {
        EXPECT_EQ(pDataSet, &FSet);
        ++vazio;
    });
    FSet.SetOnLoadDataSet([&](TDataSet *pDataSet) {
        EXPECT_EQ(pDataSet, &FSet);
        ++carregado;
    });
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    stream.write("qualquer coisa");
    stream.seek(0);
    FSet.LoadFromStreamEspecial(stream);
    EXPECT_EQ(FSet.RecordCount(), 1);
    EXPECT_EQ(stream.pos(), 0);
    FSet.LoadOfDB({ Variant(1) });
    EXPECT_EQ(carregado, 1);
    EXPECT_EQ(FSet.RecordCount(), 1);
    FSet.EmptyDataSet();
    EXPECT_EQ(vazio, 1);
    EXPECT_TRUE(FSet.IsEmpty());
}

TEST_F(DtSetTemp, TheStreamCopyKeepsPendingStatesAndHiddenDeletes)
{
    Carregar({ 1, 2, 3 });
    Localizar(1);
    FSet.Edit();
    FSet.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("mudou"));
    FSet.Post();
    Localizar(2);
    FSet.Delete();
    FSet.Append();
    FSet.FieldByName(QStringLiteral("ID")).SetAsInteger(4);
    FSet.Post();

    QBuffer copia;
    copia.open(QIODevice::ReadWrite);
    FSet.SaveToStream(copia);
    FSet.SetStatus(DtSetSt_Loading);
    FSet.EmptyDataSet();
    FSet.SetStatus(DtSetSt_Browsing);
    copia.seek(0);
    FSet.LoadFromStream(copia);

    EXPECT_EQ(FSet.RecordCount(), 3);
    FSet.SetStatus(DtSetSt_Loading);
    QStringList linhas;
    for (FSet.First(); !FSet.Eof(); FSet.Next())
        linhas << QStringLiteral("%1:%2")
                      .arg(FSet.FieldByName(QStringLiteral("ID")).AsInteger())
                      .arg(RegStDe(FSet));
    EXPECT_EQ(linhas,
        QStringList(
            { QStringLiteral("1:2"), QStringLiteral("2:3"), QStringLiteral("3:0"), QStringLiteral("4:1") }));
}

namespace {

class TDtSetTresCasas : public TDtSetTemp {
public:
    int GetCasaDecimaisCampo(const QString &) override { return 3; }
};

void DefinirCampos(TDataSet &pSet)
{
    pSet.FieldDefs().Add(QStringLiteral("QTD"), ftInteger);
    pSet.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    pSet.FieldDefs().Add(QStringLiteral("PRECO"), ftBCD).Precision = 18;
    pSet.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
    pSet.FieldDefs().Add(QStringLiteral("MOMENTO"), ftTimeStamp);
}

} // namespace

TEST(DtSetTempFormatos, DecimalColumnsAndDatesGetTheirFormatsOnOpen)
{
    TDtSetTemp set;
    DefinirCampos(set);
    set.CreateDataSet();
    EXPECT_EQ(set.FieldByName(QStringLiteral("VALOR")).DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(set.FieldByName(QStringLiteral("VALOR")).EditFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(set.FieldByName(QStringLiteral("PRECO")).DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_TRUE(set.FieldByName(QStringLiteral("QTD")).DisplayFormat().isEmpty());
    EXPECT_EQ(set.FieldByName(QStringLiteral("DATA")).EditMask(), QStringLiteral("99/99/9999;1; "));
    EXPECT_TRUE(set.FieldByName(QStringLiteral("MOMENTO")).EditMask().isEmpty());

    TDtSetTresCasas tres;
    DefinirCampos(tres);
    tres.CreateDataSet();
    EXPECT_EQ(tres.FieldByName(QStringLiteral("VALOR")).DisplayFormat(), QStringLiteral(",0.000"));
    EXPECT_EQ(tres.FieldByName(QStringLiteral("PRECO")).EditFormat(), QStringLiteral("0.000"));
}

TEST(DtSetTempFormatos, TheSessionsFixedDecimalsApplyOnTheMainThreadOnly)
{
    TDadosGerais::INICIALIZAR();
    TDadosGerais::getInstance().SetCasasDecimaisControleInterno(4);
    TDtSetTresCasas principal;
    DefinirCampos(principal);
    principal.CreateDataSet();
    EXPECT_EQ(principal.FieldByName(QStringLiteral("VALOR")).DisplayFormat(), QStringLiteral(",0.0000"));

    QString noTrabalhador;
    std::thread trabalhador([&] {
        TDtSetTresCasas set;
        DefinirCampos(set);
        set.CreateDataSet();
        noTrabalhador = set.FieldByName(QStringLiteral("VALOR")).DisplayFormat();
    });
    trabalhador.join();
    EXPECT_EQ(noTrabalhador, QStringLiteral(",0.000"));
    TDadosGerais::getInstance().SetCasasDecimaisControleInterno(0);
}
