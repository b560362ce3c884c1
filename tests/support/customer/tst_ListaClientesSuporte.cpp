// The customer list of the support customer screen on an embedded database.

#include "ClienteSuporteTeste.h"

#include "data/TBasePesquisa.h"
#include "support/customer/TCns_ClienteSuporte.h"

using namespace Qt::StringLiterals;

namespace {

class ListaClientesSuporte : public TestClienteSuporte::TBaseClienteSuporte {
protected:
    void SetUp() override
    {
        TBaseClienteSuporte::SetUp();
        FLista.reset(TBasePesquisa::Create<TCns_ClienteSuporte>(nullptr));
    }

    void TearDown() override
    {
        FLista.reset();
        TBaseClienteSuporte::TearDown();
    }

    QList<int> Abrir(const std::function<void(TCns_ClienteSuporte &)> &pFiltros = {})
    {
        FLista->Fechar(true);
        if (pFiltros)
            pFiltros(*FLista);
        FLista->Abrir();
        return Ids(*FLista->DtSet());
    }

    QString Valor(int pId, const char *pCampo)
    {
        TDataSet &lista = *FLista->DtSet();
        for (lista.First(); !lista.Eof(); lista.Next())
            if (lista.FieldByName(u"ID"_s).AsInteger() == pId)
                return lista.FieldByName(QString::fromLatin1(pCampo)).AsString();
        return u"(not listed)"_s;
    }

    std::unique_ptr<TCns_ClienteSuporte> FLista;
};

TEST_F(ListaClientesSuporte, OnlyCustomersWithABillingAddressAreListedByName)
{
    EXPECT_EQ(Abrir(), (QList<int> { 40, 41, 42, 43, 44, 46 }))
        << "45 has no billing address, 47 is no customer";
    FLista->DtSet()->First();
    EXPECT_EQ(FLista->DtSet()->FieldByName(u"RAZAO_SOCIAL"_s).AsString(), u"LOJA DELTA"_s);
    EXPECT_EQ(Valor(40, "CONTATO"), u"CONTATO 40"_s);
    EXPECT_EQ(Valor(40, "FONE"), u"(49) 3222-1140"_s);
}

TEST_F(ListaClientesSuporte, TheReplicationColumnTakesTheFirstRuleThatHolds)
{
    Abrir();
    const struct {
        int Id;
        const char *Texto;
    } casos[] = {
        { 40, "Multiloja" },
        { 41, "Multiloja" },
        { 42, "Apenas Backup" },
        { 43, "Não Possui" },
        { 44, "Não Configurada" }, // its group has a central, but none serves it
        { 46, "Não Possui" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Valor(caso.Id, "LKP_REPL_TIPO"), QString::fromUtf8(caso.Texto)) << caso.Id;
    Executar({ "update CADASTRO set CHK_REPLICACAO = 'N' where ID = 42" });
    Abrir();
    EXPECT_EQ(Valor(42, "LKP_REPL_TIPO"), u"Não Possui"_s) << "replication off wins over a satellite";
}

TEST_F(ListaClientesSuporte, AttendanceTypeAndGroupListOnlyGroupMembers)
{
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.TipoAtendimento = 1; }), (QList<int> { 40, 41, 44 }));
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.TipoAtendimento = 0; }), (QList<int> { 42 }));
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.Empresa_Grupo = 11; }), (QList<int> { 42 }));
    EXPECT_EQ(
        Abrir([](TCns_ClienteSuporte &l) { l.TipoAtendimento = 2; }), (QList<int> { 40, 41, 42, 43, 44, 46 }))
        << "any other value joins no group";
}

TEST_F(ListaClientesSuporte, VersionSystemAndStatusNarrowTheList)
{
    Executar({ "update CADASTRO set FK_VERSAO = null where ID = 41" });
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.Versao = 3; }), (QList<int> { 40, 42, 43, 44, 46 }));
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.Sistema = 2; }), (QList<int> { 40, 42 }));
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.Status = 2; }), (QList<int> { 46 }));
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) { l.Status = 0; }), (QList<int> { 40, 41, 42, 43, 44, 46 }));
}

TEST_F(ListaClientesSuporte, TheExactCnpjIsComparedAsStoredAndBound)
{
    const struct {
        const char *Texto;
        QList<int> Ids;
    } casos[] = {
        { "11.222.333/0001-81", { 40 } },
        { "11222333000181", {} },
        { "11.222.333-0001/81", {} },
        { "111.444.777-35", { 43 } },
        { "x' or '1' = '1", {} },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            Abrir([&](TCns_ClienteSuporte &l) { l.CNPJ_CPF_Diferenciado = QString::fromLatin1(caso.Texto); }),
            caso.Ids)
            << caso.Texto;
}

TEST_F(ListaClientesSuporte, TheLatestNegativationRowDecides)
{
    Abrir();
    EXPECT_EQ(Valor(43, "LKP_OPERACAO"), u"0"_s);
    EXPECT_EQ(Valor(40, "LKP_OPERACAO"), u"1"_s) << "no row counts as not negativated";
    Executar({ "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) "
               "values (2, 43, '2024-02-10 10:00', 1)" });
    Abrir();
    EXPECT_EQ(Valor(43, "LKP_OPERACAO"), u"1"_s) << "reactivated";
}

TEST_F(ListaClientesSuporte, EveryCriterionHoldsForOneOpeningOnly)
{
    EXPECT_EQ(Abrir([](TCns_ClienteSuporte &l) {
        l.Empresa_Grupo = 10;
        l.CNPJ_CPF_Diferenciado = u"11.222.333/0001-81"_s;
        l.Sistema = 1;
        l.Versao = 3;
        l.TipoAtendimento = 1;
    }),
        (QList<int> { 40 }));
    EXPECT_EQ(FLista->Empresa_Grupo, 0);
    EXPECT_EQ(FLista->Versao, 0);
    EXPECT_EQ(FLista->Sistema, 0);
    EXPECT_EQ(FLista->TipoAtendimento, 255);
    EXPECT_TRUE(FLista->CNPJ_CPF_Diferenciado.isEmpty());
    EXPECT_EQ(Abrir(), (QList<int> { 40, 41, 42, 43, 44, 46 }));
}

} // namespace
