// The designer host's save rules on the embedded database: one key per layout, negative keys in
// negative folders, no layout outside a folder, the customer written only by the house's own
// installation, kind and customer kept when not stamped, and the dynamic report linked only to
// a layout saved for the first time.

#include "tst_RelatorioDinamicoTeste.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "reports/TfRel_VisualizadorDinamico.h"

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

class DesignerRegras : public TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (5, 'EMPRESA', 0)"_s);
        Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (-7, 'ETIQUETAS', 0)"_s);
        Executar(u"set generator GEN_SYS_RELATORIO_ITEM to 40"_s);
    }
    void TearDown() override
    {
        TInstallSettings::Remove(TRelatorioDinamicoController::kChaveIdCliente);
        TRelatorioTeste::TearDown();
    }
    static void Executar(const QString &pSql) { TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSql, {}); }
    static Variant Valor(const QString &pSql)
    {
        return TBaseDadosPadrao::BD()->GetLookup(
            Variant(1), u"1"_s, u"(" + pSql + u") X"_s, u"X.V"_s, QString(), nullptr, false);
    }
    static int Contar(const QString &pWhere)
    {
        return Valor(u"select count(*) V from SYS_RELATORIO_ITEM where "_s + pWhere).AsInteger();
    }
    static std::unique_ptr<TfRel_VisualizadorDinamico> Janela()
    {
        return std::make_unique<TfRel_VisualizadorDinamico>(
            nullptr, false, QString(), QString(), QString(), QString(), false);
    }
    static TRelatorioItem Novo(const Variant &pPasta, const QString &pNome = u"NOVO"_s)
    {
        TRelatorioItem item;
        item.FK_SYS_RELATORIO_PASTA = pPasta;
        item.DESCRICAO = pNome;
        item.LAYOUT = TRptLayout().Save();
        return item;
    }
    static QString Mensagem(TfRel_VisualizadorDinamico &pJanela, TRelatorioItem pItem)
    {
        try {
            pJanela.Controller().PostItem(pItem);
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }
};

TEST_F(DesignerRegras, TwoSavesKeepOneIdAndANegativeFolderGivesANegativeOne)
{
    const struct {
        int Pasta;
        int Id;
    } casos[] = { { 5, 41 }, { -7, -42 } };
    for (const auto &caso : casos) {
        auto janela = Janela();
        TRelatorioItem item = Novo(Variant(caso.Pasta));
        janela->Controller().PostItem(item);
        EXPECT_EQ(item.ID.AsInteger(), caso.Id);
        item.DESCRICAO = u"RENOMEADO"_s;
        janela->Controller().PostItem(item);
        EXPECT_EQ(item.ID.AsInteger(), caso.Id);
        janela.reset();
        EXPECT_EQ(Contar(u"FK_SYS_RELATORIO_PASTA = %1"_s.arg(caso.Pasta)), 1);
        EXPECT_EQ(Contar(u"ID = %1 and DESCRICAO = 'RENOMEADO'"_s.arg(caso.Id)), 1);
    }
}

TEST_F(DesignerRegras, ThereIsNoSaveWithoutAFolder)
{
    auto janela = Janela();
    for (const Variant &pasta : { Variant::Null(), Variant(0) })
        EXPECT_EQ(Mensagem(*janela, Novo(pasta)), u"É necessário gerar o relatório dentro de uma pasta!"_s);
    janela.reset();
    EXPECT_EQ(Contar(u"1 = 1"_s), 0);
}

TEST_F(DesignerRegras, TheCustomerIsWrittenOnlyByTheHousesOwnInstallation)
{
    const struct {
        QString Instalacao;
        bool Escrito;
    } casos[] = { { u"1"_s, true }, { u"2"_s, false } };
    for (const auto &caso : casos) {
        TInstallSettings::Set(TRelatorioDinamicoController::kChaveIdCliente, caso.Instalacao);
        auto janela = Janela();
        janela->SetCliente(9);
        TRelatorioItem item = Novo(Variant(5), u"CLIENTE "_s + caso.Instalacao);
        janela->Controller().PostItem(item);
        janela.reset();
        EXPECT_EQ(Contar(u"DESCRICAO = 'CLIENTE %1' and FK_CLIENTE = 9"_s.arg(caso.Instalacao)),
            caso.Escrito ? 1 : 0);
    }
}

TEST_F(DesignerRegras, KindAndCustomerZeroLeaveTheStoredOnesAndOthersAreStamped)
{
    Executar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, FK_CLIENTE) "
             "values (3, 5, 'ANTIGO', 5, 8)"_s);
    {
        auto janela = Janela();
        TRelatorioItem item = janela->Controller().Item(3);
        item.DESCRICAO = u"EDITADO"_s;
        janela->Controller().PostItem(item);
    }
    EXPECT_EQ(Contar(u"ID = 3 and DESCRICAO = 'EDITADO' and MODELO = 5 and FK_CLIENTE = 8"_s), 1);
    {
        auto janela = Janela();
        janela->SetModelo(TRelatorioDinamicoModelo::TRDinTp_Cozinha);
        janela->SetCliente(4);
        TRelatorioItem item = janela->Controller().Item(3);
        janela->Controller().PostItem(item);
    }
    EXPECT_EQ(Contar(u"ID = 3 and MODELO = 31 and FK_CLIENTE = 4"_s), 1);
}

TEST_F(DesignerRegras, TheDynamicReportGetsOnlyALayoutSavedForTheFirstTime)
{
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO) values (4, 'VENDAS')"_s);
    Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO) values (3, 5, 'ANTIGO')"_s);
    const auto ligado = [] { return Valor(u"select FK_RELATORIO_ITEM V from SYS_RELATORIO where ID = 4"_s); };
    {
        auto janela = Janela();
        janela->SetIDRelatorioDinamico(4);
    }
    EXPECT_TRUE(ligado().IsNullOrEmpty());
    {
        auto janela = Janela();
        janela->SetIDRelatorioDinamico(4);
        TRelatorioItem item = janela->Controller().Item(3);
        janela->Controller().PostItem(item);
    }
    EXPECT_TRUE(ligado().IsNullOrEmpty());
    {
        auto janela = Janela();
        janela->SetIDRelatorioDinamico(4);
        TRelatorioItem item = Novo(Variant(5));
        janela->Controller().PostItem(item);
    }
    EXPECT_EQ(ligado().AsInteger(), 41);
}

} // namespace
