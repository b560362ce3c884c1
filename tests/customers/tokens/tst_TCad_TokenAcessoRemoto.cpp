#include "TokenTeste.h"

#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"

#include <QRegularExpression>

using TestToken::TBaseToken;
using namespace Qt::StringLiterals;

namespace {

// ---- the generator ------------------------------------------------------------------------------

class GeraToken : public TBaseToken {
protected:
    void SetUp() override
    {
        TBaseToken::SetUp();
        // The time-clock table comes with its own screens; here it only has to exist.
        Executar({ "execute procedure SYS_GARANTIR_TABELA('TOKEN_MOBILE_PONTO', 'TOKEN VARCHAR(10)')" });
    }
};

TEST_F(GeraToken, ACodeAnyOfTheThreeTablesHoldsIsDrawnAgain)
{
    const struct {
        const char *Tabela;
        const char *Usado;
    } casos[] = {
        { "CADASTRO_TOKEN_KIOSK", "k1111" },
        { "CADASTRO_TOKEN_MOBILE", "m2222" },
        { "CADASTRO_TOKEN_ACRMT", "bc12d" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Tabela);
        if (QString::fromLatin1(caso.Tabela) != TCad_TokenAcessoRemoto::Tabela)
            FObservador->Executar(u"insert into %1 (ID, TOKEN) values (1, '%2')"_s.arg(
                QString::fromLatin1(caso.Tabela), QString::fromLatin1(caso.Usado)));
        Sortear({ QString::fromLatin1(caso.Usado), u"f0000"_s });
        EXPECT_EQ(TOtr_GeraToken::getToken(), u"f0000"_s);
        EXPECT_EQ(SorteiosRestantes(), 0);
    }
    // One draw after another hits each table before a free one.
    Sortear({ u"k1111"_s, u"m2222"_s, u"bc12d"_s, u"yy999"_s });
    EXPECT_EQ(TOtr_GeraToken::getToken(), u"yy999"_s);
}

TEST_F(GeraToken, ACodeOnlyTheTimeClockTableHoldsIsFree)
{
    Executar({ "insert into TOKEN_MOBILE_PONTO (ID, TOKEN) values (1, 'p0nt0')" });
    Sortear({ u"p0nt0"_s });
    EXPECT_EQ(TOtr_GeraToken::getToken(), u"p0nt0"_s);
}

// The comparison is the stored text's: another case is another code.
TEST_F(GeraToken, TheExistenceTestComparesTheExactText)
{
    EXPECT_TRUE(TOtr_GeraToken::TokenEmUso(u"bc12d"_s));
    EXPECT_FALSE(TOtr_GeraToken::TokenEmUso(u"BC12D"_s));
    EXPECT_FALSE(TOtr_GeraToken::TokenEmUso(u"bc12"_s));
}

TEST_F(GeraToken, EveryCodeOfTheSecureSourceHasFiveOfTheThirtyFourSymbols)
{
    const QRegularExpression forma(u"^[0-9b-y]{5}$"_s);
    for (int i = 0; i < 300; ++i) {
        const QString token = TOtr_GeraToken::getToken();
        ASSERT_TRUE(forma.match(token).hasMatch()) << token.toStdString();
    }
}

// Each token table refuses a second row with the same code.
TEST_F(GeraToken, TheDatabaseKeepsEachTablesCodesUnique)
{
    for (const QString &tabela : TOtr_GeraToken::TabelasVerificadas()) {
        SCOPED_TRACE(tabela.toStdString());
        FObservador->Executar(u"insert into %1 (ID, TOKEN) values (101, 'u1n1c')"_s.arg(tabela));
        EXPECT_ANY_THROW(
            FObservador->Executar(u"insert into %1 (ID, TOKEN) values (102, 'u1n1c')"_s.arg(tabela)));
    }
}

// ---- the record ---------------------------------------------------------------------------------

class TokenAcessoRemoto : public TBaseToken {
protected:
    void SetUp() override
    {
        TBaseToken::SetUp();
        FToken = Criar<TCad_TokenAcessoRemoto>();
        FItem = TBaseSistema::Create<TCad_TokenAcessoRemotoItem>(FToken.get());
    }

    void TearDown() override
    {
        FToken.reset();
        TBaseToken::TearDown();
    }

    void Carregar(int pId)
    {
        FToken->LoadFromDB({ Variant(pId) });
        FItem->LoadFromDB({ Variant(pId) });
    }

    QStringList Itens() { return TBaseToken::Itens(*FItem->DtSet()); }

    void TrocarTipo(int pSistema, int pTipo)
    {
        ASSERT_TRUE(FItem->DtSet()->Locate(u"FK_SISTEMA"_s, Variant(pSistema)));
        FItem->Editar();
        FItem->Campo(u"TIPO"_s)->SetAsInteger(pTipo);
        FItem->Gravar();
    }

    QString Falha()
    {
        try {
            FToken->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TCad_TokenAcessoRemoto> FToken;
    TCad_TokenAcessoRemotoItem *FItem = nullptr;
};

TEST_F(TokenAcessoRemoto, ANewTokenHasACodeTheUserAndTheServerTimeAndChecksInOrder)
{
    Sortear({ u"n3w0k"_s });
    const TDateTime antes = FObservador->Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime();
    FToken->Incluir();
    EXPECT_EQ(FToken->Campo(u"TOKEN"_s)->AsString(), u"n3w0k"_s);
    EXPECT_EQ(FToken->Campo(u"FK_USUARIO"_s)->AsInteger(), 8);
    EXPECT_EQ(FToken->Campo(u"LKP_USUARIO"_s)->AsString(), u"ANA"_s);
    EXPECT_GE(FToken->Campo(u"DATA_HORA_CADASTRO"_s)->AsDateTime(), antes - 1.0 / 86400);
    EXPECT_EQ(Falha(), u"Digite a descrição!"_s);
    FToken->Campo(u"DESCRICAO"_s)->SetAsString(u"   "_s);
    EXPECT_EQ(Falha(), u"Digite a descrição!"_s);
    FToken->Campo(u"DESCRICAO"_s)->SetAsString(u"CAIXA 1"_s);
    EXPECT_EQ(Falha(), u"Selecione o Cliente!"_s);
    FToken->Campo(u"FK_CADASTRO"_s)->SetAsInteger(21);
    EXPECT_EQ(Falha(), QString());
    FToken->SendToDB();
    const int id = FToken->Campo(u"ID"_s)->AsInteger();
    EXPECT_GT(id, 10);
    EXPECT_EQ(
        Valor(u"select TOKEN || '/' || FK_USUARIO || '/' || DESCRICAO from CADASTRO_TOKEN_ACRMT where ID = "_s
            + QString::number(id))
            .AsString(),
        u"n3w0k/8/CAIXA 1"_s);
    EXPECT_EQ(ItensGravados(id), u"2:1 3:1"_s);
}

TEST_F(TokenAcessoRemoto, ChoosingACustomerFillsItsSystemsWithoutAccessAndItsBases)
{
    Sortear({ u"c0c0c"_s });
    FToken->Incluir();
    FToken->Campo(u"FK_CADASTRO"_s)->SetAsInteger(20);
    EXPECT_EQ(FToken->Campo(u"LKP_CLIENTE"_s)->AsString(), u"BOA VISTA"_s);
    EXPECT_EQ(Itens(), (QStringList { u"1:1"_s, u"2:1"_s }));
    EXPECT_EQ(FItem->Campo(u"TIPO"_s)->DisplayText(), u"Sem Acesso"_s);
    EXPECT_EQ(FToken->Campo(u"FK_BASE_CENTRAL"_s)->AsInteger(), 5);
    EXPECT_EQ(FToken->Campo(u"LKP_BASE_CENTRAL"_s)->AsString(), u"CENTRAL SP"_s);
    EXPECT_EQ(FToken->Campo(u"FK_BASE_SATELITE"_s)->AsInteger(), 7);
    EXPECT_EQ(FToken->Campo(u"LKP_BASE_SATELITE"_s)->AsString(), u"LOJA BOA VISTA"_s);

    // A customer without satellites leaves both bases empty; the common system keeps its type.
    TrocarTipo(2, TCad_TokenAcessoRemotoItem::ComAcesso);
    FToken->Campo(u"FK_CADASTRO"_s)->SetAsInteger(21);
    EXPECT_EQ(Itens(), (QStringList { u"2:0"_s, u"3:1"_s }));
    EXPECT_TRUE(FToken->Campo(u"FK_BASE_CENTRAL"_s)->IsNull());
    EXPECT_TRUE(FToken->Campo(u"LKP_BASE_CENTRAL"_s)->AsString().isEmpty());
    EXPECT_TRUE(FToken->Campo(u"FK_BASE_SATELITE"_s)->IsNull());
    EXPECT_TRUE(FToken->Campo(u"LKP_BASE_SATELITE"_s)->AsString().isEmpty());

    // No customer, no systems.
    FToken->Campo(u"FK_CADASTRO"_s)->Clear();
    EXPECT_TRUE(FItem->DtSet()->IsEmpty());
    FToken->Cancelar();
}

// A customer outside the systems business is no choice: its name stays empty and no bases
// are read for it.
TEST_F(TokenAcessoRemoto, ACustomerOutsideTheSystemsBusinessGetsNoName)
{
    Executar({ "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (9, 22, 1)",
        "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (8, 22, 5)" });
    Sortear({ u"c0c0c"_s });
    FToken->Incluir();
    FToken->Campo(u"FK_CADASTRO"_s)->SetAsInteger(22);
    EXPECT_TRUE(FToken->Campo(u"LKP_CLIENTE"_s)->AsString().isEmpty());
    EXPECT_TRUE(FToken->Campo(u"FK_BASE_CENTRAL"_s)->IsNull());
    FToken->Cancelar();
}

TEST_F(TokenAcessoRemoto, LoadingShowsTheBasesAndTheSystemsByCaption)
{
    Carregar(1);
    EXPECT_EQ(FToken->Campo(u"LKP_CLIENTE"_s)->AsString(), u"BOA VISTA"_s);
    EXPECT_EQ(FToken->Campo(u"LKP_BASE_CENTRAL"_s)->AsString(), u"CENTRAL SP"_s);
    EXPECT_EQ(FToken->Campo(u"FK_BASE_SATELITE"_s)->AsInteger(), 7);
    EXPECT_EQ(FToken->Campo(u"LKP_USUARIO"_s)->AsString(), u"ADMIN"_s);
    EXPECT_EQ(Itens(), (QStringList { u"1:0"_s, u"2:1"_s }));
    QStringList textos;
    for (FItem->DtSet()->First(); !FItem->DtSet()->Eof(); FItem->DtSet()->Next())
        textos << FItem->Campo(u"LKP_SISTEMA"_s)->AsString() + u'=' + FItem->Campo(u"TIPO"_s)->DisplayText();
    EXPECT_EQ(textos, (QStringList { u"NORVIA ERP=Com Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
}

TEST_F(TokenAcessoRemoto, TheAccessTypeTakesItsTwoCaptionsAndNothingElse)
{
    Carregar(1);
    FToken->Editar();
    TField &tipo = *FItem->Campo(u"TIPO"_s);
    FItem->Editar();
    const struct {
        const char *Texto;
        int Tipo;
    } casos[] = { { "Com Acesso", 0 }, { "Outro", 0 }, { "Sem Acesso", 1 }, { "", 1 }, { "com acesso", 1 } };
    for (const auto &caso : casos) {
        tipo.SetText(QString::fromLatin1(caso.Texto));
        EXPECT_EQ(tipo.AsInteger(), caso.Tipo) << caso.Texto;
    }
    FToken->Cancelar();
}

// Opening a token for editing brings its list in step with the customer's systems before the
// user changes anything; the system kept keeps its access type.
TEST_F(TokenAcessoRemoto, EditingAddsAndRemovesTheSystemsTheCustomerGainedOrLost)
{
    Executar({ "delete from CADASTRO_SISTEMA where FK_CADASTRO = 20 and FK_SISTEMA = 2",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (11, 20, 3)" });
    Carregar(1);
    EXPECT_EQ(Itens(), (QStringList { u"1:0"_s, u"2:1"_s }));
    FToken->Editar();
    EXPECT_EQ(Itens(), (QStringList { u"1:0"_s, u"3:1"_s }));
    FToken->Gravar();
    FToken->SendToDB();
    EXPECT_EQ(ItensGravados(1), u"1:0 3:1"_s);
}

// A system the customer gains while the token is open still joins it at the save.
TEST_F(TokenAcessoRemoto, SavingBringsTheSystemsInStepAgain)
{
    Carregar(2);
    FToken->Editar();
    EXPECT_EQ(Itens(), (QStringList { u"2:1"_s, u"3:1"_s }));
    Executar({ "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (11, 21, 1)" });
    FToken->Gravar();
    FToken->SendToDB();
    EXPECT_EQ(ItensGravados(2), u"1:1 2:1 3:1"_s);
}

TEST_F(TokenAcessoRemoto, DeletingRunsNoCheckAndTakesTheItemsAlong)
{
    Executar({ "update CADASTRO_TOKEN_ACRMT set DESCRICAO = null, FK_CADASTRO = null where ID = 2" });
    Carregar(2);
    FToken->Excluir();
    FToken->SendToDB();
    EXPECT_TRUE(Valor(u"select ID from CADASTRO_TOKEN_ACRMT where ID = 2"_s).IsNull());
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_ACRMT_IT where FK_TOKEN = 2"_s).AsInteger(), 0);
    EXPECT_EQ(ItensGravados(1), u"1:0 2:1"_s);
}

// Two workstations drew the same code; the other one saved first. The index refuses this
// save's row, which gets a new code and is written.
TEST_F(TokenAcessoRemoto, ACodeAnotherWorkstationSavedMeanwhileIsDrawnAgainAtTheSave)
{
    Sortear({ u"d0bro"_s, u"s3gun"_s });
    FToken->Incluir();
    ASSERT_EQ(FToken->Campo(u"TOKEN"_s)->AsString(), u"d0bro"_s);
    FToken->Campo(u"DESCRICAO"_s)->SetAsString(u"RETAGUARDA"_s);
    FToken->Campo(u"FK_CADASTRO"_s)->SetAsInteger(21);
    Executar({ "insert into CADASTRO_TOKEN_ACRMT (ID, FK_CADASTRO, DESCRICAO, TOKEN) values (50, 20, 'OUTRA "
               "ESTACAO', 'd0bro')" });
    FToken->Gravar();
    FToken->SendToDB();
    const int id = FToken->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select TOKEN from CADASTRO_TOKEN_ACRMT where ID = "_s + QString::number(id)).AsString(),
        u"s3gun"_s);
    EXPECT_EQ(Valor(u"select DESCRICAO from CADASTRO_TOKEN_ACRMT where TOKEN = 'd0bro'"_s).AsString(),
        u"OUTRA ESTACAO"_s);
    EXPECT_EQ(ItensGravados(id), u"2:1 3:1"_s);
}

TEST_F(TokenAcessoRemoto, AnotherWorkstationsChangeOfTheSameTokenIsNotOverwritten)
{
    Carregar(1);
    FToken->Editar();
    Executar({ "update CADASTRO_TOKEN_ACRMT set DESCRICAO = 'MATRIZ (OUTRA ESTACAO)' where ID = 1" });
    FToken->Campo(u"DESCRICAO"_s)->SetAsString(u"MATRIZ DESTA ESTACAO"_s);
    FToken->Gravar();
    try {
        FToken->SendToDB();
        ADD_FAILURE() << "the other workstation's change was overwritten";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), TAbsDtSet::MensagemRegistroAlterado());
    }
    EXPECT_EQ(Valor(u"select DESCRICAO from CADASTRO_TOKEN_ACRMT where ID = 1"_s).AsString(),
        u"MATRIZ (OUTRA ESTACAO)"_s);
}

// ---- the query ----------------------------------------------------------------------------------

TEST_F(TokenAcessoRemoto, TheQueryFiltersWithBoundValuesAndForgetsThemAfterOpening)
{
    auto busca
        = std::unique_ptr<TCns_TokenAcessoRemoto>(TBasePesquisa::Create<TCns_TokenAcessoRemoto>(nullptr));
    const struct {
        const char *Caso;
        std::function<void(TCns_TokenAcessoRemoto &)> Filtro;
        QList<int> Esperados;
    } casos[] = {
        { "nothing", [](TCns_TokenAcessoRemoto &) {}, { 1, 2 } },
        { "id", [](TCns_TokenAcessoRemoto &c) { c.ID = 2; }, { 2 } },
        { "customer", [](TCns_TokenAcessoRemoto &c) { c.Cliente = 20; }, { 1 } },
        { "description", [](TCns_TokenAcessoRemoto &c) { c.Descricao = u"TRI"_s; }, { 1 } },
        { "quote in the description", [](TCns_TokenAcessoRemoto &c) { c.Descricao = u"O'R"_s; }, {} },
        { "token in another case", [](TCns_TokenAcessoRemoto &c) { c.Token = u"BC12D"_s; }, { 1 } },
        { "token is matched whole", [](TCns_TokenAcessoRemoto &c) { c.Token = u"bc1%"_s; }, {} },
        { "company group", [](TCns_TokenAcessoRemoto &c) { c.Grupo = 5; }, { 1 } },
        { "customer and description",
            [](TCns_TokenAcessoRemoto &c) {
                c.Cliente = 21;
                c.Descricao = u"MATRIZ"_s;
            },
            {} },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        caso.Filtro(*busca);
        busca->Abrir();
        EXPECT_EQ(Ids(*busca->DtSet()), caso.Esperados);
        EXPECT_EQ(busca->ID + busca->Cliente + busca->Grupo, 0);
        EXPECT_TRUE(busca->Descricao.isEmpty() && busca->Token.isEmpty());
        busca->Fechar(true);
    }
    busca->ID = 1;
    busca->Abrir();
    EXPECT_EQ(busca->DtSet()->FieldByName(u"LKP_CLIENTE"_s).AsString(), u"BOA VISTA"_s);
}

} // namespace
