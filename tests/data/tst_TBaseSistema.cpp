#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseSistema.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TDataSetModel.h"
#include "data/fb/EFbError.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <memory>
#include <thread>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

// A master with a generated key, its items (a CHECK on the quantity) and the items' parts.
class TCad_TesteMestre : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_MESTRE");
        FDefTabela.Generator = QStringLiteral("GEN_TST_MESTRE");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        FDefTabela.SQL_Select = QStringLiteral("select M.* from TST_MESTRE M where M.ID = :ID");
        FDefTabela.AddLookup(QStringLiteral("TST_GRUPO"), QStringLiteral("ID"), QStringLiteral("NOME"),
            QStringLiteral("FK_GRUPO"), QStringLiteral("LKP_GRUPO"), ftString, 40, QString(), false,
            TTipoLookup::TpLk_Generico);
        FDefTabela.AddLookup(QStringLiteral(" tst_grupo"), QStringLiteral("ID"), QStringLiteral("SIGLA"),
            QStringLiteral("fk_grupo "), QStringLiteral("LKP_SIGLA"), ftString, 5, QString(), false,
            TTipoLookup::TpLk_Generico);
        FDefTabela.AddLookup(QStringLiteral("TST_GRUPO"), QStringLiteral("ID"), QStringLiteral("NOME"),
            QStringLiteral("FK_GRUPO"), QStringLiteral("LKP_GRUPO_ATIVO"), ftString, 40,
            QStringLiteral("(SIGLA <> 'X')"), false, TTipoLookup::TpLk_Generico);
    }
};

class TCad_TesteItem : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("FK_MESTRE"), QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_ITEM");
        FDefTabela.Generator = QStringLiteral("GEN_TST_ITEM");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        FDefTabela.SQL_Select
            = QStringLiteral("select I.* from TST_ITEM I where I.FK_MESTRE = :FK_MESTRE order by I.ID");
        FDefTabela.FieldKeyMaster = QStringLiteral("ID");
        FDefTabela.FieldKeyDetail = QStringLiteral("FK_MESTRE");
    }

    void CreateAfter() override
    {
        TBaseSistema::CreateAfter();
        FDtSet->BeforePost = [](TDataSet *pDataSet) {
            if (pDataSet->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() < 0)
                throw TExceptionValidacao(QStringLiteral("Quantidade negativa"));
        };
    }
};

class TCad_TesteParte : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("FK_ITEM"), QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_PARTE");
        FDefTabela.Generator = QStringLiteral("GEN_TST_PARTE");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        FDefTabela.SQL_Select
            = QStringLiteral("select P.* from TST_PARTE P where P.FK_ITEM = :FK_ITEM order by P.ID");
        FDefTabela.FieldKeyMaster = QStringLiteral("ID");
        FDefTabela.FieldKeyDetail = QStringLiteral("FK_ITEM");
    }
};

// A table without a primary key.
class TCad_TesteSemChave : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("TST_SEM_CHAVE");
        FDefTabela.SQL_Select = QStringLiteral("select S.* from TST_SEM_CHAVE S where S.NOME = :NOME");
    }
};

// The extra fields of a record, reduced to what its owner's cascades reach.
class TDinamicoDeTeste : public TBase, public IBaseSistemaDinamica {
    Q_OBJECT

public:
    explicit TDinamicoDeTeste(QObject *AOwner)
        : TBase(AOwner)
        , FDtSet(new TDtSetTemp(this))
    {
        FDtSet->FieldDefs().Add(QStringLiteral("VALOR"), ftInteger);
        FDtSet->CreateDataSet();
    }

    TDataSet *DtSet() const override { return FDtSet; }
    void Incluir() override { Chamadas << QStringLiteral("Incluir"); }
    void Editar() override { Chamadas << QStringLiteral("Editar"); }
    void Excluir() override
    {
        Chamadas << QStringLiteral("Excluir");
        FDtSet->Delete();
    }
    void Gravar() override { Chamadas << QStringLiteral("Gravar"); }
    void Cancelar() override { Chamadas << QStringLiteral("Cancelar"); }
    void SendToDB() override
    {
        Chamadas << QStringLiteral("SendToDB");
        EmTransacao(*Transaction(), [] {});
    }

    void NovosValores(int pQuantidade)
    {
        for (int i = 0; i < pQuantidade; ++i) {
            FDtSet->Append();
            FDtSet->FieldByName(QStringLiteral("VALOR")).SetAsInteger(i);
            FDtSet->Post();
        }
    }

    QStringList Chamadas;

private:
    TDtSetTemp *FDtSet;
};

namespace {

// One row of a record set as it waits for the database: its key and its pending state.
struct TLinha {
    int ID;
    TRegStatus Estado;
    bool operator==(const TLinha &) const = default;
};

void PrintTo(const TLinha &pLinha, std::ostream *pStream)
{
    *pStream << '{' << pLinha.ID << ',' << int(pLinha.Estado) << '}';
}

// Every row, the hidden pending deletions too, in the set's order.
std::vector<TLinha> Linhas(TAbsDtSet &pDtSet)
{
    std::vector<TLinha> linhas;
    pDtSet.SetStatus(DtSetSt_Loading);
    for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next())
        linhas.push_back({ pDtSet.FieldByName(QStringLiteral("ID")).AsInteger(),
            TRegStatus(pDtSet.FieldByName(TDtSetTemp::RegSt).AsInteger()) });
    pDtSet.SetStatus(DtSetSt_Browsing);
    return linhas;
}

class BaseSistema : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *ddl : {
                 "create table TST_GRUPO (ID integer not null primary key, NOME varchar(40), SIGLA "
                 "varchar(5))",
                 "create table TST_MESTRE (ID integer not null primary key, NOME varchar(60), FK_GRUPO "
                 "integer)",
                 "create generator GEN_TST_MESTRE",
                 "create table TST_ITEM (FK_MESTRE integer not null references TST_MESTRE (ID) on delete "
                 "cascade, ID integer not null, QUANTIDADE integer, primary key (FK_MESTRE, ID), check "
                 "(QUANTIDADE > 0))",
                 "create generator GEN_TST_ITEM",
                 "create table TST_PARTE (FK_ITEM integer not null, ID integer not null, DESCRICAO "
                 "varchar(40), primary key (FK_ITEM, ID))",
                 "create generator GEN_TST_PARTE",
             })
            FObservador->Executar(QString::fromLatin1(ddl));
        ASSERT_TRUE(ConectarTeste(FDb, FCaminho));
    }

    // A root with its items and the items' parts, as a screen builds them.
    struct TArvore {
        TCad_TesteMestre *Mestre;
        TCad_TesteItem *Itens;
        TCad_TesteParte *Partes;
    };

    TArvore NovaArvore()
    {
        auto *mestre = TBaseSistema::Create<TCad_TesteMestre>(&FTela, &FDb);
        auto *itens = TBaseSistema::Create<TCad_TesteItem>(mestre);
        return { mestre, itens, TBaseSistema::Create<TCad_TesteParte>(itens) };
    }

    // Master 1 "Um" with items 10 (parts 100, 101) and 11, written behind the objects' back.
    void GravarExemplo()
    {
        for (const char *dml : {
                 "insert into TST_MESTRE (ID, NOME) values (1, 'Um')",
                 "insert into TST_ITEM (FK_MESTRE, ID, QUANTIDADE) values (1, 10, 5)",
                 "insert into TST_ITEM (FK_MESTRE, ID, QUANTIDADE) values (1, 11, 6)",
                 "insert into TST_PARTE (FK_ITEM, ID, DESCRICAO) values (10, 100, 'A')",
                 "insert into TST_PARTE (FK_ITEM, ID, DESCRICAO) values (10, 101, 'B')",
             })
            FObservador->Executar(QString::fromLatin1(dml));
    }

    void Carregar(const TArvore &pArvore, int pMestre, int pItem)
    {
        pArvore.Mestre->LoadFromDBChildrens({ Variant(pMestre) });
        pArvore.Partes->LoadFromDB({ Variant(pItem) });
        pArvore.Itens->DtSet()->Locate(QStringLiteral("ID"), Variant(pItem));
    }

    int Contar(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }
    int Mestres() { return Contar(QStringLiteral("select count(*) from TST_MESTRE")); }
    int Itens() { return Contar(QStringLiteral("select count(*) from TST_ITEM")); }

    static void NovoItem(TCad_TesteItem &pItens, int pQuantidade)
    {
        pItens.Incluir();
        pItens.Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(pQuantidade);
        pItens.Gravar();
    }

    static bool Registrado(const QString &pChave, const Variant &pValor)
    {
        return T_ControleTBaseRegistro::Instancia()->RegistroTBaseLocalizado(pChave, pValor);
    }

    QString FCaminho;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    QObject FTela;
};

} // namespace

TEST_F(BaseSistema, ANewMasterAndItsItemsAreWrittenInOneTransactionWithGeneratedKeys)
{
    const TArvore arvore = NovaArvore();
    arvore.Mestre->Incluir();
    EXPECT_EQ(arvore.Mestre->Campo(QStringLiteral("ID"))->AsInteger(), 0);
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Novo"));
    NovoItem(*arvore.Itens, 2);
    arvore.Itens->Incluir();
    arvore.Itens->Campo(QStringLiteral("ID"))->Clear();
    arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(3);
    arvore.Mestre->Gravar();
    EXPECT_EQ(arvore.Itens->DtSet()->State(), dsBrowse);

    int vistosAntesDoCommit = -1;
    arvore.Mestre->SetOnAfterSendDB([&](TBaseSistema *Sender) {
        EXPECT_EQ(Sender, arvore.Mestre);
        vistosAntesDoCommit = Mestres() + Itens();
    });
    arvore.Mestre->SendToDB();

    EXPECT_EQ(vistosAntesDoCommit, 0);
    const int id = arvore.Mestre->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_EQ(id, Contar(QStringLiteral("select gen_id(GEN_TST_MESTRE, 0) from RDB$DATABASE")));
    EXPECT_GT(id, 0);
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(), QStringLiteral("Novo"));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from TST_ITEM where FK_MESTRE = %1 and ID > 0").arg(id)), 2);
    EXPECT_EQ(Linhas(*arvore.Itens->DtSet()).size(), 2U);
    for (const TLinha &linha : Linhas(*arvore.Itens->DtSet()))
        EXPECT_EQ(linha.Estado, RegSt_Browsing);
}

TEST_F(BaseSistema, ALoadedRecordIsEditedAndSavedWithItsDetails)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);
    EXPECT_EQ(arvore.Mestre->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Um"));
    EXPECT_EQ(arvore.Itens->DtSet()->RecordCount(), 2);
    EXPECT_EQ(arvore.Partes->DtSet()->RecordCount(), 2);

    arvore.Mestre->Editar();
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Um alterado"));
    arvore.Itens->Editar();
    arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(50);
    NovoItem(*arvore.Itens, 7);
    arvore.Mestre->Gravar();
    arvore.Mestre->SendToDB();

    EXPECT_EQ(FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE where ID = 1")).AsString(),
        QStringLiteral("Um alterado"));
    EXPECT_EQ(Contar(QStringLiteral("select QUANTIDADE from TST_ITEM where ID = 10")), 50);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_ITEM where FK_MESTRE = 1")), 3);
}

// A detail's key is the master's, even when the master's key comes from the generator in the
// same write; a key already filled stays.
TEST_F(BaseSistema, AFailingCheckInGravarLeavesThatRowAndItsMasterPending)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);
    arvore.Mestre->Editar();
    arvore.Itens->Incluir();
    arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(-1);
    EXPECT_THROW(arvore.Mestre->Gravar(), TExceptionValidacao);
    EXPECT_EQ(arvore.Itens->DtSet()->State(), dsInsert);
    EXPECT_EQ(arvore.Mestre->DtSet()->State(), dsEdit);
    EXPECT_TRUE(Registrado(QStringLiteral("TCad_TesteMestre|1"), Variant(1)));

    arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(1);
    arvore.Mestre->Gravar();
    EXPECT_EQ(arvore.Mestre->DtSet()->State(), dsBrowse);
    EXPECT_FALSE(Registrado(QStringLiteral("TCad_TesteMestre|1"), Variant(1)));
    EXPECT_EQ(arvore.Itens->DtSet()->RecordCount(), 3);
}

TEST_F(BaseSistema, ADetailTakesTheMastersKey)
{
    const TArvore arvore = NovaArvore();
    arvore.Mestre->Incluir();
    arvore.Mestre->Campo(QStringLiteral("ID"))->Clear();
    NovoItem(*arvore.Itens, 1);
    arvore.Mestre->Gravar();
    arvore.Mestre->SendToDB();
    const int id = arvore.Mestre->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(id, 0);
    EXPECT_EQ(arvore.Itens->Campo(QStringLiteral("FK_MESTRE"))->AsInteger(), id);
    EXPECT_EQ(Contar(QStringLiteral("select FK_MESTRE from TST_ITEM")), id);
}

TEST_F(BaseSistema, AFailedDetailInsertRollsBackRestoresEverythingAndARetryWritesItOnce)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);
    arvore.Mestre->Editar();
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Alterado"));
    arvore.Mestre->Gravar();
    arvore.Itens->Excluir(); // item 10, and with it its parts
    NovoItem(*arvore.Itens, 4);
    NovoItem(*arvore.Itens, 0); // refused by the CHECK
    TAbsDtSet &mestre = *arvore.Mestre->DtSet();
    TAbsDtSet &itens = *arvore.Itens->DtSet();
    TAbsDtSet &partes = *arvore.Partes->DtSet();
    const std::vector<TLinha> mestreAntes = Linhas(mestre), itensAntes = Linhas(itens),
                              partesAntes = Linhas(partes);
    ASSERT_EQ(mestreAntes, (std::vector<TLinha> { { 1, RegSt_Editing } }));
    ASSERT_EQ(itensAntes,
        (std::vector<TLinha> { { 10, RegSt_Deleting }, { 11, RegSt_Browsing }, { 0, RegSt_Inserting },
            { 0, RegSt_Inserting } }));
    ASSERT_EQ(partesAntes, (std::vector<TLinha> { { 100, RegSt_Deleting }, { 101, RegSt_Deleting } }));

    EXPECT_ANY_THROW(arvore.Mestre->SendToDB());

    EXPECT_FALSE(arvore.Mestre->Transaction()->InTransaction());
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(), QStringLiteral("Um"));
    EXPECT_EQ(Itens(), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_PARTE")), 2);
    EXPECT_EQ(Linhas(mestre), mestreAntes);
    EXPECT_EQ(Linhas(itens), itensAntes);
    EXPECT_EQ(Linhas(partes), partesAntes);
    EXPECT_EQ(mestre.State(), dsBrowse);
    EXPECT_EQ(itens.State(), dsBrowse);

    itens.Last();
    arvore.Itens->Editar();
    arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(9);
    arvore.Itens->Gravar();
    arvore.Mestre->SendToDB();

    EXPECT_EQ(FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(),
        QStringLiteral("Alterado"));
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select list(QUANTIDADE, ',') from (select QUANTIDADE from "
                                         "TST_ITEM order by QUANTIDADE)"))
                  .AsString(),
        QStringLiteral("4,6,9"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_PARTE")), 0);
    for (TAbsDtSet *dtSet : { &mestre, &itens, &partes })
        for (const TLinha &linha : Linhas(*dtSet))
            EXPECT_EQ(linha.Estado, RegSt_Browsing);
    EXPECT_EQ(Linhas(itens).size(), 3U);
}

// Two roots on one transaction (a screen's customer and its group): one failing write leaves
// neither in the database and both pending as before, so the retry writes both.
TEST_F(BaseSistema, RootsWrittenTogetherFailTogetherAndARetryWritesBoth)
{
    GravarExemplo();
    const TArvore primeira = NovaArvore();
    // Freed before the transaction it borrows.
    const std::unique_ptr<TCad_TesteMestre> segunda(
        TBaseSistema::Create<TCad_TesteMestre>(primeira.Mestre->Transaction()));
    auto *itensSegunda = TBaseSistema::Create<TCad_TesteItem>(segunda.get());
    Carregar(primeira, 1, 10);
    primeira.Mestre->Editar();
    primeira.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Alterado"));
    primeira.Mestre->Gravar();
    segunda->Incluir();
    segunda->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Dois"));
    segunda->Gravar();
    NovoItem(*itensSegunda, 0); // refused by the CHECK
    const std::vector<TLinha> antes = Linhas(*primeira.Mestre->DtSet());

    EXPECT_ANY_THROW(TBaseSistema::SendToDB({ primeira.Mestre, segunda.get() }));

    EXPECT_FALSE(primeira.Mestre->Transaction()->InTransaction());
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(), QStringLiteral("Um"));
    EXPECT_EQ(Mestres(), 1);
    EXPECT_EQ(Linhas(*primeira.Mestre->DtSet()), antes) << "the first root is pending again";

    itensSegunda->Editar();
    itensSegunda->Campo(QStringLiteral("QUANTIDADE"))->SetAsInteger(3);
    itensSegunda->Gravar();
    TBaseSistema::SendToDB({ primeira.Mestre, segunda.get() });

    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral("select list(NOME, ',') from (select NOME from TST_MESTRE "
                                         "order by NOME)"))
                  .AsString(),
        QStringLiteral("Alterado,Dois"));
    EXPECT_EQ(Itens(), 3);
    for (const TLinha &linha : Linhas(*primeira.Mestre->DtSet()))
        EXPECT_EQ(linha.Estado, RegSt_Browsing);
}

// The commit of two roots written together is cut off with the connection, its work arrived or
// not: the next joint write reads the database back once for both and tells the outcome, without
// sending anything; one that arrived leaves both roots as sent, and no write after stores a row
// twice.
TEST_F(BaseSistema, RootsWrittenTogetherWhoseCommitIsCutOffAreReadBackOnceForBoth)
{
    const QString chegouTexto = QStringLiteral(
        "A gravação anterior chegou ao banco de dados: o registro está gravado. Nada foi enviado novamente.");
    const QString naoChegouTexto = QStringLiteral(
        "A gravação anterior não chegou ao banco de dados: nada foi gravado. Grave novamente para enviá-la.");
    FObservador->Executar(QStringLiteral("set generator GEN_TST_MESTRE to 100"));
    for (const bool chegou : { false, true }) {
        SCOPED_TRACE(chegou ? "arrived" : "did not arrive");
        for (const char *tabela : { "TST_PARTE", "TST_MESTRE" })
            FObservador->Executar(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        GravarExemplo();
        const TArvore primeira = NovaArvore();
        const std::unique_ptr<TCad_TesteMestre> segunda(
            TBaseSistema::Create<TCad_TesteMestre>(primeira.Mestre->Transaction()));
        Carregar(primeira, 1, 10);
        primeira.Mestre->Editar();
        primeira.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Alterado"));
        primeira.Mestre->Gravar();
        segunda->Incluir();
        segunda->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Dois"));
        segunda->Gravar();
        segunda->SetOnAfterSendDB([&](QObject *) {
            const int id = segunda->Campo(QStringLiteral("ID"))->AsInteger();
            FObservador->Executar(QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1")
                                      .arg(FDb.DtBs()->Id()));
            if (!chegou)
                return;
            FObservador->Executar(QStringLiteral("update TST_MESTRE set NOME = 'Alterado' where ID = 1"));
            FObservador->Executar(
                QStringLiteral("insert into TST_MESTRE (ID, NOME) values (%1, 'Dois')").arg(id));
        });
        try {
            TBaseSistema::SendToDB({ primeira.Mestre, segunda.get() });
            ADD_FAILURE() << "the commit was not cut off";
        } catch (const EFbError &E) {
            EXPECT_TRUE(E.IsCommitOutcomeUnknown()) << E.Message().toStdString();
        }
        segunda->SetOnAfterSendDB({});

        try {
            TBaseSistema::SendToDB({ primeira.Mestre, segunda.get() });
            ADD_FAILURE() << "sent without reading back";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), chegou ? chegouTexto : naoChegouTexto);
        }
        EXPECT_EQ(Mestres(), chegou ? 2 : 1);
        EXPECT_NO_THROW(TBaseSistema::SendToDB({ primeira.Mestre, segunda.get() }));
        EXPECT_EQ(FObservador
                      ->Valor(QStringLiteral("select list(NOME, ',') from (select NOME from TST_MESTRE "
                                             "order by NOME)"))
                      .AsString(),
            QStringLiteral("Alterado,Dois"))
            << "each row once";
    }
}

TEST_F(BaseSistema, RootsOnDifferentTransactionsAreNotWrittenTogether)
{
    const TArvore primeira = NovaArvore();
    const TArvore outra = NovaArvore();
    primeira.Mestre->Incluir();
    primeira.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Sozinho"));
    primeira.Mestre->Gravar();
    EXPECT_THROW(TBaseSistema::SendToDB({ primeira.Mestre, outra.Mestre }), TExceptionErroInterno);
    EXPECT_EQ(Mestres(), 0);
}

TEST_F(BaseSistema, ASecondScreenCannotEditTheSameRecordUntilTheFirstReleasesIt)
{
    GravarExemplo();
    const QString chave = QStringLiteral("TCad_TesteMestre|1");
    struct TLiberacao {
        const char *Nome;
        std::function<void(TBaseSistema &)> Liberar;
    };
    const TLiberacao liberacoes[] = {
        { "Gravar", [](TBaseSistema &pRegistro) { pRegistro.Gravar(); } },
        { "Cancelar", [](TBaseSistema &pRegistro) { pRegistro.Cancelar(); } },
        { "SendToDB", [](TBaseSistema &pRegistro) { pRegistro.SendToDB(); } },
        // A screen closed while editing must not keep the record locked.
        { "destruction", [](TBaseSistema &pRegistro) { delete &pRegistro; } },
    };
    for (const TLiberacao &liberacao : liberacoes) {
        SCOPED_TRACE(liberacao.Nome);
        QPointer<TCad_TesteMestre> primeira = TBaseSistema::Create<TCad_TesteMestre>(&FTela, &FDb);
        std::unique_ptr<TCad_TesteMestre> segunda(TBaseSistema::Create<TCad_TesteMestre>(nullptr, &FDb));
        primeira->LoadFromDB({ Variant(1) });
        segunda->LoadFromDB({ Variant(1) });

        primeira->Editar();
        primeira->Editar();
        EXPECT_TRUE(Registrado(chave, Variant(1)));
        try {
            segunda->Editar();
            ADD_FAILURE() << "the second screen entered edit";
        } catch (const TExceptionErroInterno &erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("Registro em edição em outra tela"));
        }
        EXPECT_EQ(segunda->DtSet()->State(), dsBrowse);

        liberacao.Liberar(*primeira);
        EXPECT_FALSE(Registrado(chave, Variant(1)));
        segunda->Editar();
        EXPECT_TRUE(Registrado(chave, Variant(1)));
        segunda->Cancelar();
        EXPECT_FALSE(Registrado(chave, Variant(1)));
        delete primeira.data();
    }
}

// The screen refused for edit goes on as usual, cancelling, saving or closing: none of that
// may free the record the other screen still edits.
TEST_F(BaseSistema, AScreenRefusedForEditLeavesTheOtherScreensRecordHeld)
{
    GravarExemplo();
    const QString chave = QStringLiteral("TCad_TesteMestre|1");
    struct TPasso {
        const char *Nome;
        std::function<void(TBaseSistema &)> Executar;
    };
    const TPasso passos[] = {
        { "Cancelar", [](TBaseSistema &pRegistro) { pRegistro.Cancelar(); } },
        { "Gravar", [](TBaseSistema &pRegistro) { pRegistro.Gravar(); } },
        { "SendToDB", [](TBaseSistema &pRegistro) { pRegistro.SendToDB(); } },
        { "destruction", [](TBaseSistema &pRegistro) { delete &pRegistro; } },
    };
    for (const TPasso &passo : passos) {
        SCOPED_TRACE(passo.Nome);
        std::unique_ptr<TCad_TesteMestre> primeira(TBaseSistema::Create<TCad_TesteMestre>(nullptr, &FDb));
        QPointer<TCad_TesteMestre> segunda = TBaseSistema::Create<TCad_TesteMestre>(&FTela, &FDb);
        primeira->LoadFromDB({ Variant(1) });
        segunda->LoadFromDB({ Variant(1) });
        primeira->Editar();
        EXPECT_THROW(segunda->Editar(), TExceptionErroInterno);

        passo.Executar(*segunda);
        EXPECT_TRUE(Registrado(chave, Variant(1)));
        std::unique_ptr<TCad_TesteMestre> terceira(TBaseSistema::Create<TCad_TesteMestre>(nullptr, &FDb));
        terceira->LoadFromDB({ Variant(1) });
        EXPECT_THROW(terceira->Editar(), TExceptionErroInterno);
        primeira->Cancelar();
        EXPECT_FALSE(Registrado(chave, Variant(1)));
        delete segunda.data();
    }
}

// A class without keys has no entry in the edit registry: asking for one is an internal error,
// never a read past an empty key list. Saving such a record asks for none, and writing it
// again writes nothing twice.
TEST_F(BaseSistema, ARecordWithoutKeysIsWrittenOnceAndCannotEnterEdit)
{
    FObservador->Executar(QStringLiteral("create table TST_SEM_CHAVE (NOME varchar(20))"));
    std::unique_ptr<TCad_TesteSemChave> registro(TBaseSistema::Create<TCad_TesteSemChave>(nullptr, &FDb));
    ASSERT_TRUE(registro->DefTabela().PrimaryKeys.isEmpty());
    registro->Incluir();
    registro->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Linha"));
    registro->Gravar();
    EXPECT_EQ(registro->DtSet()->State(), dsBrowse);

    for (int vez = 0; vez < 2; ++vez) {
        registro->SendToDB();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_SEM_CHAVE")), 1);
        EXPECT_EQ(registro->Campo(TDtSetTemp::RegSt)->AsInteger(), int(RegSt_Browsing));
    }
    EXPECT_THROW(registro->Editar(), TExceptionErroInterno);
}

TEST_F(BaseSistema, ADetailNeitherRegistersNorReleases)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);
    T_ControleTBaseRegistro::Instancia()->AddRegistroTBase(QStringLiteral("TCad_TesteItem|1"), Variant(1));
    arvore.Itens->Editar();
    EXPECT_EQ(arvore.Itens->DtSet()->State(), dsEdit);
    arvore.Itens->Cancelar();
    EXPECT_TRUE(Registrado(QStringLiteral("TCad_TesteItem|1"), Variant(1)));
    T_ControleTBaseRegistro::Instancia()->RemoveRegistroTBase(QStringLiteral("TCad_TesteItem|1"), Variant(1));
}

TEST_F(BaseSistema, RecordsOfAWorkerNeitherBlockNorAreBlocked)
{
    GravarExemplo();
    const QString chave = QStringLiteral("TCad_TesteMestre|1");
    T_ControleTBaseRegistro::Instancia()->AddRegistroTBase(chave, Variant(1));
    QStringList erros;
    std::thread trabalhador([&] {
        try {
            TAbsDataBase db(nullptr);
            ConectarTeste(db, FCaminho);
            QObject tela;
            for (int i = 0; i < 2; ++i) {
                auto *registro = TBaseSistema::Create<TCad_TesteMestre>(&tela, &db);
                registro->LoadFromDB({ Variant(1) });
                registro->Editar();
            }
        } catch (const std::exception &erro) {
            erros << QString::fromUtf8(erro.what());
        }
    });
    trabalhador.join();
    EXPECT_EQ(erros, QStringList());
    EXPECT_TRUE(Registrado(chave, Variant(1)));
    T_ControleTBaseRegistro::Instancia()->RemoveRegistroTBase(chave, Variant(1));
}

TEST_F(BaseSistema, OwnedDynamicRecordsFollowTheCascades)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    auto *dinamico = new TDinamicoDeTeste(arvore.Itens);
    Carregar(arvore, 1, 10);

    arvore.Itens->Incluir();
    arvore.Itens->Cancelar();
    arvore.Itens->Editar();
    arvore.Itens->Gravar();
    dinamico->NovosValores(2);
    arvore.Itens->Excluir();
    EXPECT_TRUE(dinamico->DtSet()->IsEmpty());
    arvore.Mestre->SendToDB();
    EXPECT_EQ(dinamico->Chamadas,
        QStringList({ "Incluir", "Cancelar", "Editar", "Gravar", "Excluir", "Excluir", "SendToDB" }));

    dinamico->NovosValores(1);
    arvore.Mestre->Incluir();
    EXPECT_TRUE(dinamico->DtSet()->IsEmpty());
    arvore.Mestre->Cancelar();
}

TEST_F(BaseSistema, EditarOnAnEmptyRecordSetStaysInBrowse)
{
    const TArvore arvore = NovaArvore();
    arvore.Mestre->Editar();
    EXPECT_EQ(arvore.Mestre->DtSet()->State(), dsBrowse);
    EXPECT_TRUE(arvore.Mestre->DtSet()->IsEmpty());
    arvore.Mestre->Cancelar();
}

TEST_F(BaseSistema, IncluirOnTheRootEmptiesEveryDescendantOnADetailItOnlyAppends)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);

    NovoItem(*arvore.Itens, 1);
    EXPECT_EQ(Linhas(*arvore.Itens->DtSet()),
        (std::vector<TLinha> { { 10, RegSt_Browsing }, { 11, RegSt_Browsing }, { 0, RegSt_Inserting } }));
    EXPECT_EQ(arvore.Partes->DtSet()->RecordCount(), 2);

    arvore.Mestre->Incluir();
    EXPECT_EQ(arvore.Mestre->DtSet()->State(), dsInsert);
    EXPECT_TRUE(Linhas(*arvore.Itens->DtSet()).empty());
    EXPECT_TRUE(Linhas(*arvore.Partes->DtSet()).empty());
    arvore.Mestre->Gravar();
    EXPECT_EQ(Linhas(*arvore.Mestre->DtSet()), (std::vector<TLinha> { { 0, RegSt_Inserting } }));
}

TEST_F(BaseSistema, ExcluirOnTheRootDeletesItsRowOnADetailAlsoTheRowsOfItsDetails)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);

    arvore.Itens->Excluir();
    EXPECT_EQ(Linhas(*arvore.Itens->DtSet()),
        (std::vector<TLinha> { { 10, RegSt_Deleting }, { 11, RegSt_Browsing } }));
    EXPECT_EQ(Linhas(*arvore.Partes->DtSet()),
        (std::vector<TLinha> { { 100, RegSt_Deleting }, { 101, RegSt_Deleting } }));

    arvore.Mestre->Excluir();
    EXPECT_EQ(Linhas(*arvore.Mestre->DtSet()), (std::vector<TLinha> { { 1, RegSt_Deleting } }));
    EXPECT_EQ(Linhas(*arvore.Itens->DtSet()),
        (std::vector<TLinha> { { 10, RegSt_Deleting }, { 11, RegSt_Browsing } }));
}

TEST_F(BaseSistema, CancelarWhileADetailInsertsEmptiesThatDetailsDetails)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    Carregar(arvore, 1, 10);
    arvore.Itens->Incluir();
    arvore.Mestre->Cancelar();
    EXPECT_EQ(arvore.Itens->DtSet()->State(), dsBrowse);
    EXPECT_EQ(arvore.Itens->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(arvore.Partes->DtSet()->IsEmpty());
    EXPECT_EQ(Linhas(*arvore.Partes->DtSet()),
        (std::vector<TLinha> { { 100, RegSt_Deleting }, { 101, RegSt_Deleting } }));
}

TEST_F(BaseSistema, LoadFromDBWhileEditingChangesNothing)
{
    GravarExemplo();
    FObservador->Executar(QStringLiteral("insert into TST_MESTRE (ID, NOME) values (2, 'Dois')"));
    const TArvore arvore = NovaArvore();
    arvore.Mestre->LoadFromDB({ Variant(1) });
    arvore.Mestre->Editar();
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("em edição"));
    arvore.Mestre->LoadFromDB({ Variant(2) });
    EXPECT_EQ(arvore.Mestre->DtSet()->State(), dsEdit);
    EXPECT_EQ(arvore.Mestre->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("em edição"));
    arvore.Mestre->Cancelar();
    arvore.Mestre->LoadFromDB({ Variant(2) });
    EXPECT_EQ(arvore.Mestre->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Dois"));
}

TEST_F(BaseSistema, CamposLoockupsListsTheDisplayColumnsOfAKeyColumn)
{
    const TArvore arvore = NovaArvore();
    EXPECT_EQ(arvore.Mestre->CamposLoockups(QStringLiteral(" fk_grupo ")),
        (TDynamicStringArray {
            QStringLiteral("LKP_GRUPO"), QStringLiteral("LKP_SIGLA"), QStringLiteral("LKP_GRUPO_ATIVO") }));
    EXPECT_TRUE(arvore.Mestre->CamposLoockups(QStringLiteral("NOME")).isEmpty());
    EXPECT_TRUE(arvore.Itens->CamposLoockups(QStringLiteral("FK_MESTRE")).isEmpty());
    EXPECT_NE(arvore.Mestre->Campo(QStringLiteral("LKP_SIGLA")), nullptr);
}

TEST_F(BaseSistema, CampoNamesTheMissingFieldAndTheClass)
{
    const TArvore arvore = NovaArvore();
    EXPECT_EQ(arvore.Itens->Campo(QStringLiteral("QUANTIDADE"))->FieldName(), QStringLiteral("QUANTIDADE"));
    try {
        arvore.Itens->Campo(QStringLiteral("NAO_HA"));
        FAIL();
    } catch (const TExceptionErroInterno &erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("Não foi encontrado o Campo: NAO_HA em: TCad_TesteItem"));
    }
}

TEST_F(BaseSistema, ADetailDefinitionNeedsADataObjectAsOwner)
{
    const int filhos = FTela.children().size();
    try {
        TBaseSistema::Create<TCad_TesteItem>(&FTela, &FDb);
        FAIL();
    } catch (const TExceptionErroInterno &erro) {
        EXPECT_EQ(erro.Message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
    EXPECT_EQ(FTela.children().size(), filhos);
}

TEST_F(BaseSistema, TheDataSourceShowsTheRecordSetToGrids)
{
    GravarExemplo();
    const TArvore arvore = NovaArvore();
    TAbsDtSrc *fonte = arvore.Itens->DataSource();
    ASSERT_EQ(fonte->DataSet(), arvore.Itens->DtSet());
    TDataSetModel *modelo = fonte->Model();
    ASSERT_NE(modelo, nullptr);
    QAbstractItemModelTester verificador(modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Carregar(arvore, 1, 10);
    EXPECT_EQ(modelo->rowCount(), 2);
    arvore.Itens->Excluir();
    EXPECT_EQ(modelo->rowCount(), 1);
    EXPECT_EQ(fonte->Model(), modelo);
    fonte->SetDataSet(nullptr);
    EXPECT_EQ(fonte->Model(), nullptr);
}

// Imports, services and the record API reach a record without a text box: a text longer than its
// column is refused naming the field and its limit, never cut to it, and control characters are
// dropped before the record's own checks see the text (a lone NUL is no name).
TEST_F(BaseSistema, ATextLongerThanItsColumnIsRefusedWholeAndControlCharactersNeverReachTheTable)
{
    FObservador->Executar(QStringLiteral("alter table TST_MESTRE add OBS blob sub_type text"));
    const struct {
        const char *Nome;
        QString Texto;
        const char *Recusa; // nullptr: stored, as Guardado
        QString Guardado;
        bool PorVariant = false;
    } casos[] = {
        { "the column's length", QString(60, u'a'), nullptr, QString(60, u'a') },
        { "one past it", QString(61, u'b'),
            "O campo \"NOME\" aceita no máximo 60 caracteres; o texto informado tem 61." },
        { "100,000 through the record API", QString(100000, u'c'),
            "O campo \"NOME\" aceita no máximo 60 caracteres; o texto informado tem 100000.", {}, true },
        { "a lone NUL", QString(QChar(0)), nullptr, QString() },
        { "an escape sequence", QStringLiteral("A\x1b[31mB"), nullptr, QStringLiteral("A[31mB") },
        { "line breaks and tabs stay", QStringLiteral("um\r\ndois\ttrês"), nullptr,
            QStringLiteral("um\r\ndois\ttrês") },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        FObservador->Executar(QStringLiteral("delete from TST_MESTRE"));
        const TArvore arvore = NovaArvore();
        arvore.Mestre->Incluir();
        TField &nome = *arvore.Mestre->Campo(QStringLiteral("NOME"));
        if (caso.PorVariant)
            nome.SetAsVariant(Variant(caso.Texto));
        else
            nome.SetAsString(caso.Texto);
        arvore.Mestre->Campo(QStringLiteral("OBS"))->SetAsString(caso.Texto + QStringLiteral("\a fim"));
        QString recusa;
        try {
            arvore.Mestre->Gravar();
            arvore.Mestre->SendToDB();
        } catch (const TExceptionValidacao &erro) {
            recusa = erro.Message();
        }
        if (caso.Recusa) {
            EXPECT_EQ(recusa, QString::fromUtf8(caso.Recusa));
            EXPECT_EQ(Mestres(), 0);
            EXPECT_EQ(nome.AsString(), caso.Texto) << "the text is kept whole for the person to shorten";
            continue;
        }
        EXPECT_EQ(recusa, QString());
        EXPECT_EQ(
            FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(), caso.Guardado);
        EXPECT_EQ(FObservador->Valor(QStringLiteral("select OBS from TST_MESTRE")).AsString(),
            caso.Guardado + QStringLiteral(" fim"));
    }
}

// The refusal names the field as the screen shows it, and the column it goes to.
TEST_F(BaseSistema, TheRefusalOfALongTextNamesTheFieldsCaption)
{
    const TArvore arvore = NovaArvore();
    arvore.Mestre->Incluir();
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetDisplayLabel(QStringLiteral("Nome do mestre"));
    arvore.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QString(70, u'x'));
    try {
        arvore.Mestre->Gravar();
        FAIL() << "a text past its column was taken";
    } catch (const TExceptionValidacao &erro) {
        EXPECT_EQ(erro.Message(),
            QStringLiteral("O campo \"Nome do mestre\" (NOME) aceita no máximo 60 caracteres; o texto "
                           "informado tem 70."));
    }
}

// A row read from the database is taken as it is stored, control characters and all; saving it
// again stores it clean, without taking that for another user's change.
TEST_F(BaseSistema, ALoadedRowKeepsWhatTheTableHoldsUntilItIsSavedAgain)
{
    FObservador->Executar(QStringLiteral(
        "insert into TST_MESTRE (ID, NOME, FK_GRUPO) values (1, 'A' || ascii_char(27) || 'B', 1)"));
    const TArvore arvore = NovaArvore();
    arvore.Mestre->LoadFromDB({ Variant(1) });
    EXPECT_EQ(arvore.Mestre->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("A\u001bB"));
    arvore.Mestre->Editar();
    arvore.Mestre->Campo(QStringLiteral("FK_GRUPO"))->SetAsInteger(2);
    arvore.Mestre->Gravar();
    arvore.Mestre->SendToDB();
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select NOME from TST_MESTRE")).AsString(), QStringLiteral("AB"));
    EXPECT_EQ(Contar(QStringLiteral("select FK_GRUPO from TST_MESTRE")), 2);
}

#include "tst_TBaseSistema.moc"
