#include "tst_TAbsHelpers.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBase.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"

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

// A row added and deleted before any write owes the database nothing: no delete of a row the
// database never had waits for the next write.
TEST_F(DtSetTemp, DeletingARowNeverWrittenRemovesItAtOnce)
{
    Carregar({ 1 });
    FSet.Append();
    FSet.FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    FSet.Post();
    ASSERT_EQ(RegStDe(FSet), int(RegSt_Inserting));
    FSet.Delete();
    FSet.SetStatus(DtSetSt_Loading);
    EXPECT_EQ(FSet.RecordCount(), 1);
    EXPECT_FALSE(FSet.Locate(QStringLiteral("ID"), Variant(2)));
    FSet.SetStatus(DtSetSt_Browsing);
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

// ---- the record set on a database ------------------------------------------------------------

namespace {

using TestSupport::ConectarTeste;

const char *const EsquemaPedido[] = {
    "create table CLIENTE (ID integer not null primary key, NOME varchar(40))",
    "create table PEDIDO_TST (ID integer not null primary key, NOME varchar(40), ATIVO D_SIM_NAO,"
    " FK_CLIENTE integer references CLIENTE (ID), VALOR D_MONETARIO, PESO D_PESO, DATA date,"
    " QTD integer check (QTD >= 0))",
    "create generator GEN_PEDIDO_TST",
    "create table PEDIDO_TST_ITEM (FK_PEDIDO integer not null, ID integer not null, DESCR varchar(20),"
    " primary key (FK_PEDIDO, ID))",
    "create generator GEN_LOG",
    "create table LOG_ORDEM (SEQ integer, OPERACAO varchar(3), ID integer)",
    "insert into CLIENTE values (1, 'Ana')",
    "insert into CLIENTE values (2, 'Bia')",
    "insert into PEDIDO_TST (ID, NOME, ATIVO, QTD) values (1, 'um', 'S', 1)",
    "insert into PEDIDO_TST (ID, NOME, ATIVO, QTD) values (2, 'dois', 'S', 2)",
    "insert into PEDIDO_TST (ID, NOME, ATIVO, QTD) values (3, 'tres', 'S', 3)",
    "set generator GEN_PEDIDO_TST to 100",
    "create trigger PEDIDO_TST_LOG for PEDIDO_TST after insert or update or delete as begin"
    " insert into LOG_ORDEM values (gen_id(GEN_LOG, 1),"
    " case when inserting then 'INS' when updating then 'UPD' else 'DEL' end,"
    " case when deleting then old.ID else new.ID end); end",
};

// A record object: the data object that owns a record set and answers its columns.
class TRegistroTeste : public TBase {
public:
    using TBase::TBase;
    TField *Campo(const QString &pFieldName) override { return Set ? Set->FindField(pFieldName) : nullptr; }
    TAbsDtSet *Set = nullptr;
};

class AbsDtSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, path));
        FObservador = std::make_unique<TestSupport::TObservador>(path);
        for (const char *comando : EsquemaPedido)
            FObservador->Executar(QString::fromLatin1(comando));
    }

    TAbsDefTabela Definicao(
        const QString &pTabela, const TDynamicStringArray &pChaves, TAbsTransaction *pTrans)
    {
        TAbsDefTabela def;
        def.TableName = pTabela;
        def.SetPrimaryKeys(pChaves);
        def.DataBase = &FDb;
        def.Transaction = pTrans;
        TAbsMemDataSet metadados;
        def.LoadDefTabela(FDb, metadados);
        def.SQL_Insert = TPN_DataBase::GetSQLInsert(def);
        def.SQL_Update = TPN_DataBase::GetSQLUpdate(def);
        def.SQL_Delete = TPN_DataBase::GetSQLDelete(def);
        return def;
    }

    TAbsDefTabela DefPedido(bool pClienteObrigatorio = true)
    {
        TAbsDefTabela def;
        def.TableName = QStringLiteral("PEDIDO_TST");
        def.Generator = QStringLiteral("GEN_PEDIDO_TST");
        def.GeneratorField = QStringLiteral("ID");
        def.SQL_Select = QStringLiteral("select * from PEDIDO_TST where ID between :DE and :ATE order by ID");
        def.AddLookup(QStringLiteral("CLIENTE"), QStringLiteral("ID"), QStringLiteral("NOME"),
            QStringLiteral("FK_CLIENTE"), QStringLiteral("LKP_CLIENTE"), ftString, 40, QString(),
            pClienteObrigatorio, TTipoLookup::TpLk_Generico);
        TAbsDefTabela completa = Definicao(QStringLiteral("PEDIDO_TST"), { QStringLiteral("ID") }, &FTrans);
        completa.Generator = def.Generator;
        completa.GeneratorField = def.GeneratorField;
        completa.SQL_Select = def.SQL_Select;
        completa.FieldLookups = def.FieldLookups;
        return completa;
    }

    QStringList Log()
    {
        QStringList log;
        const Variant texto
            = FObservador->Valor(QStringLiteral("select list(OPERACAO || ':' || ID, ' ') from (select "
                                                "OPERACAO, ID from LOG_ORDEM order by SEQ)"));
        if (!texto.IsNullOrEmpty())
            log = texto.AsString().split(QLatin1Char(' '));
        return log;
    }

    int Contar(const QString &pWhere)
    {
        return FObservador->Valor(QStringLiteral("select count(*) from PEDIDO_TST where ") + pWhere)
            .AsInteger();
    }

    void Localizar(TDataSet &pSet, int pId) { ASSERT_TRUE(pSet.Locate(QStringLiteral("ID"), Variant(pId))); }

    TAbsDataBase FDb { nullptr };
    TAbsTransaction FTrans;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

} // namespace

TEST_F(AbsDtSet, NewRowsStartWithTheDefinitionsDefaults)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.Append();
    EXPECT_EQ(set.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("N"));
    for (const char *numero : { "ID", "VALOR", "PESO", "QTD" })
        EXPECT_EQ(set.FieldByName(QString::fromLatin1(numero)).AsVariant(), Variant(0)) << numero;
    EXPECT_TRUE(set.FieldByName(QStringLiteral("FK_CLIENTE")).IsNull()) << "a lookup and foreign key";
    EXPECT_TRUE(set.FieldByName(QStringLiteral("NOME")).IsNull());
    EXPECT_EQ(set.FieldByName(QStringLiteral("RegSt")).AsInteger(), int(RegSt_Inserting));
    EXPECT_EQ(set.FieldByName(QStringLiteral("LKP_CLIENTE")).Size(), 40);
    EXPECT_EQ(set.FieldByName(QStringLiteral("VALOR")).DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(set.FieldByName(QStringLiteral("PESO")).DisplayFormat(), QStringLiteral(",0.000"));
    set.Cancel();
}

TEST_F(AbsDtSet, DateAndDecimalTextHandlers)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.Append();
    TField &data = set.FieldByName(QStringLiteral("DATA"));
    TField &valor = set.FieldByName(QStringLiteral("VALOR"));
    const TDateTime dia = Rtl::EncodeDate(2024, 6, 5);
    data.SetAsDateTime(dia);
    data.SetText(QStringLiteral("  /  /    "));
    EXPECT_TRUE(data.IsNull());
    data.SetText(Rtl::FormatDateTime(QStringLiteral("ddddd"), dia));
    EXPECT_EQ(data.AsDateTime(), dia);
    valor.SetText(QStringLiteral("7"));
    EXPECT_EQ(valor.AsFloat(), 7.0);
    valor.SetText(QString());
    EXPECT_FALSE(valor.IsNull());
    EXPECT_EQ(valor.AsFloat(), 0.0);
    TField &qtd = set.FieldByName(QStringLiteral("QTD"));
    qtd.SetText(QString());
    EXPECT_TRUE(qtd.IsNull()) << "an integer column has no decimal handler";
    set.Cancel();
}

TEST_F(AbsDtSet, LookupsFillTheDisplayColumnsAndARequiredMissClearsTheKey)
{
    FTrans.SetAbsDataBase(&FDb);
    for (bool obrigatorio : { true, false }) {
        TAbsDtSet set;
        set.CreateDataSet(DefPedido(obrigatorio));
        set.Append();
        TField &chave = set.FieldByName(QStringLiteral("FK_CLIENTE"));
        TField &nome = set.FieldByName(QStringLiteral("LKP_CLIENTE"));
        chave.SetAsInteger(1);
        EXPECT_EQ(nome.AsString(), QStringLiteral("Ana"));
        chave.SetAsInteger(2);
        EXPECT_EQ(nome.AsString(), QStringLiteral("Bia"));
        chave.SetAsInteger(99);
        EXPECT_TRUE(nome.IsNull());
        EXPECT_EQ(chave.IsNull(), obrigatorio);
        chave.SetAsInteger(1);
        chave.Clear();
        EXPECT_TRUE(nome.IsNull());

        set.Cancel();
        set.SetStatus(DtSetSt_Handling);
        set.Append();
        set.FieldByName(QStringLiteral("FK_CLIENTE")).SetAsInteger(1);
        EXPECT_TRUE(set.FieldByName(QStringLiteral("LKP_CLIENTE")).IsNull()) << "only while browsing";
        set.Cancel();
    }
}

TEST_F(AbsDtSet, LoadingReadsTheKeysRowsUnchangedAndABlankKeyOnlyEmpties)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    int vazio = 0;
    int carregado = 0;
    set.SetOnEmptyDataSet([&](TDataSet *) { ++vazio; });
    set.SetOnLoadDataSet([&](TDataSet *) { ++carregado; });

    set.LoadOfDB({ Variant(1), Variant(3) });
    EXPECT_EQ(set.RecordCount(), 3);
    EXPECT_EQ(carregado, 1);
    for (set.First(); !set.Eof(); set.Next()) {
        EXPECT_EQ(set.FieldByName(QStringLiteral("RegSt")).AsInteger(), int(RegSt_Browsing));
        EXPECT_EQ(set.FieldByName(QStringLiteral("ATIVO")).AsString(), QStringLiteral("S"));
    }
    EXPECT_EQ(set.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTrans.InTransaction());

    set.LoadOfDB({ Variant(0), Variant(2) });
    EXPECT_EQ(set.RecordCount(), 2) << "two keys always read";

    for (const Variant &chave : { Variant(0), Variant::Null(), Variant(), Variant(QStringLiteral("  ")) }) {
        carregado = vazio = 0;
        set.LoadOfDB({ chave });
        EXPECT_TRUE(set.IsEmpty());
        EXPECT_EQ(vazio, 1);
        EXPECT_EQ(carregado, 0);
    }

    try {
        set.LoadOfDB({ Variant(1) });
        FAIL() << "the text has two parameters";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
    EXPECT_EQ(set.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTrans.InTransaction());
}

TEST_F(AbsDtSet, BatchedWritesRunInsertsThenUpdatesThenDeletesAndNewKeysComeFromTheGenerator)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.LoadOfDB({ Variant(1), Variant(3) });
    Localizar(set, 1);
    set.Edit();
    set.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("um!"));
    set.Post();
    Localizar(set, 2);
    set.Delete();
    EXPECT_EQ(set.RecordCount(), 2) << "hidden until written";
    set.Append();
    set.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("novo"));
    set.Post();
    set.Append();
    set.FieldByName(QStringLiteral("ID")).SetAsInteger(50);
    set.Post();

    EmTransacao(FTrans, [&] { set.SendToDB(); });

    EXPECT_EQ(Log(),
        QStringList({ QStringLiteral("INS:101"), QStringLiteral("INS:50"), QStringLiteral("UPD:1"),
            QStringLiteral("DEL:2") }));
    EXPECT_EQ(Contar(QStringLiteral("ID = 2")), 0);
    EXPECT_EQ(Contar(QStringLiteral("ID = 1 and NOME = 'um!'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("ID = 101 and NOME = 'novo' and ATIVO = 'N' and QTD = 0")), 1);
    set.SetStatus(DtSetSt_Loading);
    EXPECT_EQ(set.RecordCount(), 4) << "the deleted row is gone";
    for (set.First(); !set.Eof(); set.Next())
        EXPECT_EQ(set.FieldByName(QStringLiteral("RegSt")).AsInteger(), int(RegSt_Browsing));
    set.SetStatus(DtSetSt_Browsing);
    EXPECT_TRUE(set.Locate(QStringLiteral("ID"), Variant(101)));
}

TEST_F(AbsDtSet, WithAPerRowEventEachRowIsWrittenAsItIsVisited)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.LoadOfDB({ Variant(1), Variant(3) });
    Localizar(set, 1);
    set.Edit();
    set.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("um!"));
    set.Post();
    Localizar(set, 2);
    set.Delete();
    set.Append();
    set.Post();

    TAbsQuery log;
    log.SetAbsTransaction(&FTrans);
    QStringList vistos;
    set.SetOnBeforeSendReg([&](TAbsDtSet *pSet, TRegStatus pEstado) {
        EXPECT_EQ(pSet, &set);
        vistos << QStringLiteral("antes:%1").arg(int(pEstado));
    });
    set.SetOnSendReg([&](TAbsDtSet *, TRegStatus pEstado) {
        log.SQL().SetText(QStringLiteral("select count(*) N from LOG_ORDEM"));
        log.Open();
        vistos << QStringLiteral("depois:%1:%2")
                      .arg(int(pEstado))
                      .arg(log.FieldByName(QStringLiteral("N")).AsInteger());
        log.Close();
    });
    EmTransacao(FTrans, [&] { set.SendToDB(); });

    EXPECT_EQ(
        Log(), QStringList({ QStringLiteral("UPD:1"), QStringLiteral("DEL:2"), QStringLiteral("INS:101") }));
    EXPECT_EQ(vistos,
        QStringList({ QStringLiteral("antes:2"), QStringLiteral("depois:2:1"), QStringLiteral("antes:3"),
            QStringLiteral("depois:3:2"), QStringLiteral("antes:1"), QStringLiteral("depois:1:3") }));
}

TEST_F(AbsDtSet, ADetailRowWithoutItsMastersKeyTakesIt)
{
    QObject tela;
    TRegistroTeste mestre(&tela, &FDb);
    TRegistroTeste detalhe(&mestre);
    TAbsDtSet pedidos(&mestre);
    mestre.Set = &pedidos;
    TAbsDefTabela defPedido
        = Definicao(QStringLiteral("PEDIDO_TST"), { QStringLiteral("ID") }, mestre.Transaction());
    defPedido.SQL_Select = QStringLiteral("select * from PEDIDO_TST where ID = :ID");
    pedidos.CreateDataSet(defPedido);
    pedidos.LoadOfDB({ Variant(3) });

    auto *itens = new TAbsDtSet(&detalhe);
    TAbsDefTabela defItem = Definicao(QStringLiteral("PEDIDO_TST_ITEM"),
        { QStringLiteral("FK_PEDIDO"), QStringLiteral("ID") }, mestre.Transaction());
    defItem.FieldKeyMaster = QStringLiteral("ID");
    defItem.FieldKeyDetail = QStringLiteral("FK_PEDIDO");
    itens->CreateDataSet(defItem);
    for (const auto &[fk, id] : { std::pair { 0, 1 }, std::pair { 5, 2 } }) {
        itens->Append();
        itens->FieldByName(QStringLiteral("FK_PEDIDO")).SetAsInteger(fk);
        itens->FieldByName(QStringLiteral("ID")).SetAsInteger(id);
        itens->Post();
    }
    EmTransacao(*mestre.Transaction(), [&] { itens->SendToDB(); });

    EXPECT_EQ(FObservador->Valor(QStringLiteral("select list(FK_PEDIDO || '/' || ID) from PEDIDO_TST_ITEM"))
                  .AsString(),
        QStringLiteral("3/1,5/2"));
}

TEST_F(AbsDtSet, AFailedWriteRollsBackAndTheRestoredSetWritesEachRowOnceOnRetry)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.LoadOfDB({ Variant(1), Variant(3) });
    Localizar(set, 1);
    set.Edit();
    set.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("um!"));
    set.Post();
    for (const auto &[nome, qtd] : { std::pair { "A", 1 }, std::pair { "B", -1 }, std::pair { "C", 2 } }) {
        set.Append();
        set.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
        set.FieldByName(QStringLiteral("QTD")).SetAsInteger(qtd);
        set.Post();
    }
    Localizar(set, 3);
    set.Delete();

    QBuffer copia;
    copia.open(QIODevice::ReadWrite);
    set.SaveToStream(copia);
    EXPECT_THROW(EmTransacao(FTrans, [&] { set.SendToDB(); }), Exception);
    EXPECT_FALSE(FTrans.InTransaction());
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(set.Status(), DtSetSt_Browsing);

    copia.seek(0);
    set.LoadFromStream(copia);
    ASSERT_TRUE(set.Locate(QStringLiteral("NOME"), Variant(QStringLiteral("B"))));
    set.Edit();
    set.FieldByName(QStringLiteral("QTD")).SetAsInteger(1);
    set.Post();
    EmTransacao(FTrans, [&] { set.SendToDB(); });

    QStringList operacoes = Log();
    for (QString &item : operacoes)
        item = item.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(operacoes,
        QStringList({ QStringLiteral("INS"), QStringLiteral("INS"), QStringLiteral("INS"),
            QStringLiteral("UPD"), QStringLiteral("DEL") }));
    for (const char *nome : { "A", "B", "C" })
        EXPECT_EQ(Contar(QStringLiteral("NOME = '%1'").arg(QLatin1String(nome))), 1) << nome;
    EXPECT_EQ(Contar(QStringLiteral("ID = 3")), 0);
    EXPECT_EQ(Contar(QStringLiteral("NOME = 'um!'")), 1);
}

// More new rows than one server round trip carries: every row once, values intact, also
// after a refused row in the middle of a block rolled the first attempt back.
TEST_F(AbsDtSet, ManyNewRowsAreWrittenOnceEachWithTheirValues)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    const int linhas = 4100; // enough for the save to go by blocks, with some left over
    QStringList esperado;
    for (int i = 0; i < linhas; ++i) {
        set.Append();
        const QString nome = QStringLiteral("O'Brien nº %1 ação \"x\"").arg(i);
        if (i % 3 == 0)
            set.FieldByName(QStringLiteral("NOME")).Clear();
        else
            set.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
        if (i % 4 == 0)
            set.FieldByName(QStringLiteral("VALOR")).Clear();
        else
            set.FieldByName(QStringLiteral("VALOR")).SetAsFloat(i + 0.25);
        set.FieldByName(QStringLiteral("PESO")).SetAsFloat(1 + i / 1000.0);
        if (i % 5 != 0)
            set.FieldByName(QStringLiteral("DATA"))
                .SetAsDateTime(Rtl::EncodeDate(2026, 1 + i % 12, 1 + i % 28));
        set.FieldByName(QStringLiteral("QTD")).SetAsInteger(i == 70 ? -1 : i);
        set.Post();
        esperado.append(
            QStringList({ i % 3 == 0 ? QStringLiteral("-") : nome,
                            i % 4 == 0 ? QStringLiteral("-") : QString::number(i + 0.25, 'f', 2),
                            QString::number(1 + i / 1000.0, 'f', 3),
                            i % 5 == 0 ? QStringLiteral("-")
                                       : QStringLiteral("2026-%1-%2").arg(1 + i % 12).arg(1 + i % 28),
                            QString::number(i) })
                .join(QLatin1Char('|')));
    }
    QBuffer copia;
    copia.open(QIODevice::ReadWrite);
    set.SaveToStream(copia);
    EXPECT_THROW(EmTransacao(FTrans, [&] { set.SendToDB(); }), Exception);
    EXPECT_TRUE(Log().isEmpty());

    copia.seek(0);
    set.LoadFromStream(copia);
    ASSERT_TRUE(set.Locate(QStringLiteral("QTD"), Variant(-1)));
    set.Edit();
    set.FieldByName(QStringLiteral("QTD")).SetAsInteger(70);
    set.Post();
    EmTransacao(FTrans, [&] { set.SendToDB(); });

    // The refused attempt spent generator values: the keys continue after them, in row order.
    const int primeira
        = FObservador->Valor(QStringLiteral("select min(ID) from PEDIDO_TST where ID > 100")).AsInteger();
    QStringList inclusoes;
    for (int i = 0; i < linhas; ++i) {
        inclusoes.append(QStringLiteral("INS:%1").arg(primeira + i));
        esperado[i].prepend(QString::number(primeira + i) + QLatin1Char('|'));
    }
    EXPECT_EQ(Log(), inclusoes);
    const QString gravado
        = FObservador
              ->Valor(QStringLiteral(
                  "select list(R, ascii_char(10)) from (select ID || '|' || coalesce(NOME, '-')"
                  " || '|' || coalesce(VALOR, '-') || '|' || PESO || '|' || coalesce(extract(year"
                  " from DATA) || '-' || extract(month from DATA) || '-' || extract(day from DATA),"
                  " '-') || '|' || QTD as R from PEDIDO_TST where ID > 100 order by ID)"))
              .AsString();
    EXPECT_EQ(gravado.split(QLatin1Char('\n')), esperado);
}

TEST_F(AbsDtSet, AWriteExpiresTheTablesCachedLookups)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.LoadOfDB({ Variant(1), Variant(1) });
    auto nome = [&] {
        return FDb
            .GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("PEDIDO_TST"), QStringLiteral("NOME"))
            .AsString();
    };
    EXPECT_EQ(nome(), QStringLiteral("um"));
    set.Edit();
    set.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("outro"));
    set.Post();
    EmTransacao(FTrans, [&] { set.SendToDB(); });
    EXPECT_EQ(nome(), QStringLiteral("outro"));
}

TEST_F(AbsDtSet, AMergeUpdatesFoundRowsAddsNewOnesAndDropsRowsNoLongerRead)
{
    FTrans.SetAbsDataBase(&FDb);
    TAbsDtSet set;
    set.CreateDataSet(DefPedido());
    set.LoadOfDB({ Variant(1), Variant(3) });
    FObservador->Executar(QStringLiteral("update PEDIDO_TST set NOME = 'um!' where ID = 1"));
    FObservador->Executar(QStringLiteral("delete from PEDIDO_TST where ID = 3"));
    FObservador->Executar(QStringLiteral("insert into PEDIDO_TST (ID, NOME) values (4, 'quatro')"));
    int carregado = 0;
    set.SetOnLoadDataSet([&](TDataSet *) { ++carregado; });

    set.ReLoadOfDB({ Variant(1), Variant(4) }, QStringLiteral("ID"), nullptr);

    QStringList linhas;
    for (set.First(); !set.Eof(); set.Next())
        linhas << set.FieldByName(QStringLiteral("ID")).AsString() + QLatin1Char(':')
                + set.FieldByName(QStringLiteral("NOME")).AsString() + QLatin1Char(':')
                + set.FieldByName(QStringLiteral("RegSt")).AsString();
    EXPECT_EQ(linhas,
        QStringList({ QStringLiteral("1:um!:0"), QStringLiteral("2:dois:0"), QStringLiteral("4:quatro:0") }));
    EXPECT_EQ(carregado, 0);
    EXPECT_EQ(set.Status(), DtSetSt_Browsing);
}
