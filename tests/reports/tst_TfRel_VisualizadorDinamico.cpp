// The designer host's save rules on the embedded database: one key per layout, negative keys in
// negative folders, no layout outside a folder, the customer written only by the house's own
// installation, kind and customer kept when not stamped, and the dynamic report linked only to
// a layout saved for the first time; a save over another workstation's writes nothing.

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

// Two workstations opened the same layout; the first changed it (committed or still open),
// moved it to the recycle bin or deleted it. The second's save is refused and the row keeps
// what the first did; opened again, the second saves.
TEST_F(DesignerRegras, ASaveOverAnotherWorkstationsChangeIsRefusedAndWritesNothing)
{
    enum class TPrimeiro { Gravou, GravandoAinda, MandouParaLixeira, Excluiu };
    const struct {
        TPrimeiro Primeiro;
        const char *Restante; // the row as the first left it
    } casos[] = {
        { TPrimeiro::Gravou, "DESCRICAO = 'DA ESTACAO A'" },
        { TPrimeiro::GravandoAinda, "DESCRICAO = 'DA ESTACAO A'" },
        { TPrimeiro::MandouParaLixeira, "DESCRICAO = 'ANTIGO' and DELETADO is not null" },
        { TPrimeiro::Excluiu, nullptr },
    };
    for (const auto &caso : casos) {
        Executar(u"delete from SYS_RELATORIO_ITEM"_s);
        Executar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODIFICADO) "
                 "values (3, 5, 'ANTIGO', 46000.25)"_s);
        auto estacaoA = Janela();
        auto estacaoB = Janela();
        TRelatorioItem itemA = estacaoA->Controller().Item(3);
        TRelatorioItem itemB = estacaoB->Controller().Item(3);
        switch (caso.Primeiro) {
        case TPrimeiro::Gravou:
        case TPrimeiro::GravandoAinda:
            itemA.DESCRICAO = u"DA ESTACAO A"_s;
            estacaoA->Controller().PostItem(itemA);
            break;
        case TPrimeiro::MandouParaLixeira:
            itemA.DELETADO = Variant(46001.0);
            estacaoA->Controller().PostItem(itemA);
            break;
        case TPrimeiro::Excluiu:
            estacaoA->Controller().DeleteItem(3);
            break;
        }
        if (caso.Primeiro != TPrimeiro::GravandoAinda)
            estacaoA->Controller().Commit();
        itemB.DESCRICAO = u"DA ESTACAO B"_s;
        try {
            estacaoB->Controller().PostItem(itemB);
            ADD_FAILURE() << "the second save went through, case " << static_cast<int>(caso.Primeiro);
        } catch (const TExceptionRegistroAlterado &E) {
            EXPECT_EQ(E.Message(), TRelatorioDinamicoController::MensagemLayoutAlterado(u"DA ESTACAO B"_s));
        }
        estacaoB->Controller().Commit();
        estacaoA.reset();
        EXPECT_EQ(Contar(u"DESCRICAO = 'DA ESTACAO B'"_s), 0) << static_cast<int>(caso.Primeiro);
        EXPECT_EQ(Contar(caso.Restante ? u"ID = 3 and "_s + QString::fromLatin1(caso.Restante) : u"1 = 1"_s),
            caso.Restante ? 1 : 0)
            << static_cast<int>(caso.Primeiro);
        if (!caso.Restante)
            continue;
        TRelatorioItem relido = estacaoB->Controller().Item(3);
        relido.DESCRICAO = u"DA ESTACAO B"_s;
        estacaoB->Controller().PostItem(relido);
        estacaoB.reset();
        EXPECT_EQ(Contar(u"ID = 3 and DESCRICAO = 'DA ESTACAO B'"_s), 1) << static_cast<int>(caso.Primeiro);
    }
}

// Every save stamps the row anew, also two saves within one millisecond.
TEST_F(DesignerRegras, EverySaveOfALayoutStampsItAnew)
{
    auto janela = Janela();
    TRelatorioItem item = Novo(Variant(5));
    janela->Controller().PostItem(item);
    const double primeiro = item.MODIFICADO.AsFloat();
    janela->Controller().PostItem(item);
    EXPECT_GT(item.MODIFICADO.AsFloat(), primeiro);
    janela.reset();
    EXPECT_EQ(Valor(u"select MODIFICADO V from SYS_RELATORIO_ITEM where ID = 41"_s).AsFloat(),
        item.MODIFICADO.AsFloat());
}

} // namespace
