// The customer update of layouts on the demonstration database, as the tester meets it: the
// main menu's "Teste" > "Atualização de Relatório/Layout Dinâmico" opens the screen on the
// report and the layout waiting for their customers' update, the tester marks Mercado Boa
// Vista's layout updated by hand and finds the row the screen recorded in its log. The support
// user, without the module, finds the entry disabled.

#include "DemonstracaoTeste.h"
#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"

#include "platform/widgets/TPNControles.h"
#include "reports/TfOtr_LayoutAtualizacaoLog.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

enum { kColCodigo = 2, kColCliente = 4, kColDescricao = 5 };
enum { kLogUsuario = 2, kLogCliente = 4, kLogTipo = 5 };

const QStringList kEntrada { u"Teste"_s, u"Atualização de Relatório/Layout Dinâmico"_s };

class AtualizacaoLayoutDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        delete fOtr_LayoutAtualizacaoLog.data();
        TDemonstracaoTeste::TearDown();
    }

    static QStringList Coluna(const QTableView *pGrade, int pColuna)
    {
        QStringList textos;
        for (int linha = 0; linha < TelaTeste::Linhas(pGrade); ++linha)
            textos << TelaTeste::Celula(pGrade, linha, pColuna);
        return textos;
    }
};

TEST_F(AtualizacaoLayoutDemonstracao, TheTesterMarksALayoutUpdatedAndSeesItsLogRow)
{
    Entrar(u"TESTADOR"_s);
    ASSERT_TRUE(AbrirMenu(kEntrada));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fOtr_LayoutAtualizacaoLog && fOtr_LayoutAtualizacaoLog->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfOtr_LayoutAtualizacaoLog &tela = *fOtr_LayoutAtualizacaoLog;

    TelaTeste::Clicar(tela.Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&tela] { return TelaTeste::Linhas(tela.DBGrd_Consulta) >= 2; }));
    const QStringList nomes = Coluna(tela.DBGrd_Consulta, kColDescricao);
    EXPECT_TRUE(nomes.contains(u"PEDIDO DE VENDA - BOA VISTA"_s)) << nomes.join(u'|').toStdString();
    EXPECT_TRUE(nomes.contains(u"Clientes por Cidade"_s)) << nomes.join(u'|').toStdString();
    EXPECT_FALSE(nomes.contains(u"Clientes Inativos"_s)) << "released two days ago";
    const int linha = int(Coluna(tela.DBGrd_Consulta, kColCliente).indexOf(u"MERCADO BOA VISTA LTDA"_s));
    ASSERT_GE(linha, 0);
    const QString codigo = TelaTeste::Celula(tela.DBGrd_Consulta, linha, kColCodigo);

    TelaTeste::DuploClique(tela.DBGrd_Consulta, linha);
    ASSERT_TRUE(TestSupport::AguardarTela([&tela] { return tela.Btn_AtualizarManualmente->isVisible(); }));
    EXPECT_EQ(TelaTeste::Linhas(tela.DBGrid_Log), 0);
    TelaTeste::Clicar(tela.Btn_AtualizarManualmente);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(TelaTeste::MostraLinhas(tela.DBGrd_Consulta, 1));
    EXPECT_EQ(TelaTeste::Celula(tela.DBGrd_Consulta, 0, kColCodigo), codigo);

    TelaTeste::DuploClique(tela.DBGrd_Consulta, 0);
    ASSERT_TRUE(TelaTeste::MostraLinhas(tela.DBGrid_Log, 1));
    EXPECT_EQ(TelaTeste::Celula(tela.DBGrid_Log, 0, kLogTipo), u"Manual"_s);
    EXPECT_EQ(TelaTeste::Celula(tela.DBGrid_Log, 0, kLogUsuario), u"TESTADOR"_s);
    EXPECT_EQ(TelaTeste::Celula(tela.DBGrid_Log, 0, kLogCliente), u"BOA VISTA"_s);
    EXPECT_TRUE(TestSupport::AguardarTela([&tela] { return tela.DBLbl_Status->text() == u"Atualizado"_s; }));
    EXPECT_FALSE(tela.Btn_AtualizarManualmente->isVisible());

    // The demonstration's automatic row shows its kind on the report's layout.
    TelaTeste::ClicarAba(tela.PgCtrl_Principal, 0);
    TelaTeste::Digitar(tela.Ed_Codigo, QString());
    TelaTeste::Escolher(tela.CmbBox_Status, u"Necessita de Atualização"_s);
    TelaTeste::Clicar(tela.Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela(
        [&tela] { return Coluna(tela.DBGrd_Consulta, kColDescricao).contains(u"Clientes por Cidade"_s); }));
    EXPECT_FALSE(Coluna(tela.DBGrd_Consulta, kColDescricao).contains(u"PEDIDO DE VENDA - BOA VISTA"_s));
    TelaTeste::DuploClique(tela.DBGrd_Consulta,
        int(Coluna(tela.DBGrd_Consulta, kColDescricao).indexOf(u"Clientes por Cidade"_s)));
    ASSERT_TRUE(TelaTeste::MostraLinhas(tela.DBGrid_Log, 1));
    EXPECT_EQ(TelaTeste::Celula(tela.DBGrid_Log, 0, kLogTipo), u"Automático"_s);
}

TEST_F(AtualizacaoLayoutDemonstracao, WithoutTheModuleTheEntryIsDisabled)
{
    Entrar(u"SUPORTE"_s);
    ASSERT_TRUE(EntradaDoMenu(u"Mn_TesAtualizacaoRelatorioLayout"_s));
    EXPECT_FALSE(MenuHabilitado(u"Mn_TesAtualizacaoRelatorioLayout"_s));
    AcionarMenu(u"Mn_TesAtualizacaoRelatorioLayout"_s);
    EXPECT_FALSE(fOtr_LayoutAtualizacaoLog);
}

} // namespace
