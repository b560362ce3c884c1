// The release screen on the demonstration database as the tester meets it: "Teste" > "Liberar
// Relatório/Layout Dinâmico" opens it, a search lists what waits in test, two clicks tick the
// demo report and the demo quote layout and "Liberar" releases them, which a new search no
// longer lists; without the module the entry is off and the screen refused ("ACESSO RESTRITO!").

#include "DemonstracaoTeste.h"

#include "widgets/TPNControles.h"
#include "reports/TfSel_RelatorioDinamicoLiberacao.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class LiberacaoDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        delete fSel_RelatorioDinamicoLiberacao.data();
        TDemonstracaoTeste::TearDown();
    }

    TfSel_RelatorioDinamicoLiberacao *AbrirPeloMenu()
    {
        EXPECT_TRUE(AcionarMenu(u"Mn_TesRelatorioLiberacao"_s));
        return fSel_RelatorioDinamicoLiberacao.data();
    }

    // The descriptions the grid shows, after a click on "Pesquisar".
    static QStringList Pesquisar(TfSel_RelatorioDinamicoLiberacao &pTela)
    {
        QTest::mouseClick(pTela.Btn_Pesquisar, Qt::LeftButton);
        QStringList nomes;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            nomes.clear();
            TPNGrid *grade = pTela.DBGrd_Relatorios;
            const int coluna = TPNGridDataLink::De(grade)->ColunaDoCampo(u"DESCRICAO"_s);
            for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
                nomes << grade->model()->index(linha, coluna).data().toString();
            return !nomes.isEmpty();
        }));
        return nomes;
    }
    static void Marcar(TfSel_RelatorioDinamicoLiberacao &pTela, const QString &pDescricao)
    {
        TPNGrid *grade = pTela.DBGrd_Relatorios;
        const int coluna = TPNGridDataLink::De(grade)->ColunaDoCampo(u"DESCRICAO"_s);
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
            const QModelIndex celula = grade->model()->index(linha, coluna);
            if (celula.data().toString() == pDescricao) {
                QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
                return;
            }
        }
        ADD_FAILURE() << pDescricao.toStdString();
    }
};

TEST_F(LiberacaoDemonstracao, TheTesterReleasesTheDemoReportAndLayout)
{
    const int testador = Entrar(u"TESTADOR"_s);
    TfSel_RelatorioDinamicoLiberacao *tela = AbrirPeloMenu();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->Caption(), u"Liberação de Relatório dinâmico"_s);
    const QStringList emTeste = Pesquisar(*tela);
    for (const QString &nome :
        { u"USUARIOS POR TIPO"_s, u"ORCAMENTO PAO DOURADO"_s, u"PEDIDOS POR SITUACAO"_s })
        EXPECT_EQ(emTeste.count(nome), 1) << nome.toStdString() << " in " << emTeste.join(u'|').toStdString();

    Marcar(*tela, u"USUARIOS POR TIPO"_s);
    Marcar(*tela, u"ORCAMENTO PAO DOURADO"_s);
    QTest::mouseClick(tela->Btn_Liberar, Qt::LeftButton);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();

    EXPECT_EQ(Valor(u"select DESENVOLVIMENTO || '|' || FK_USUARIO_LIBERACAO from SYS_RELATORIO "
                    "where DESCRICAO = 'USUARIOS POR TIPO'"_s)
                  .AsString(),
        u"1|"_s + QString::number(testador));
    EXPECT_EQ(Valor(u"select STATUS || '|' || iif(DATA_LIBERACAO is null, 'sem data', 'com data') "
                    "from SYS_RELATORIO_ITEM where DESCRICAO = 'USUARIOS POR TIPO'"_s)
                  .AsString(),
        u"0|com data"_s);
    EXPECT_EQ(Valor(u"select STATUS || '|' || iif(DATA_LIBERACAO is null, 'sem data', 'com data') "
                    "from SYS_RELATORIO_ITEM where DESCRICAO = 'ORCAMENTO PAO DOURADO'"_s)
                  .AsString(),
        u"1|com data"_s);

    const QStringList depois = Pesquisar(*tela);
    EXPECT_FALSE(depois.contains(u"USUARIOS POR TIPO"_s));
    EXPECT_FALSE(depois.contains(u"ORCAMENTO PAO DOURADO"_s));
    EXPECT_EQ(depois.size(), emTeste.size() - 2);
}

// The support user's entry is disabled; a tester whose right is taken away while the menu shows
// meets "ACESSO RESTRITO!".
TEST_F(LiberacaoDemonstracao, WithoutTheModuleTheEntryIsOff)
{
    Entrar(u"SUPORTE"_s);
    ASSERT_TRUE(EntradaDoMenu(u"Mn_TesRelatorioLiberacao"_s));
    EXPECT_FALSE(MenuHabilitado(u"Mn_TesRelatorioLiberacao"_s));
}

TEST_F(LiberacaoDemonstracao, ARightTakenAwayWhileTheMenuShowsRefusesTheScreen)
{
    const int testador = Entrar(u"TESTADOR"_s);
    GSysCfg().Usuario(testador).PermissaoLista.insert(u"TFSEL_RELATORIODINAMICOLIBERACAO"_s,
        { TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao,
            TSysPermicao::SysPerc_Nao });
    EXPECT_EQ(AbrirPeloMenu(), nullptr);
    EXPECT_TRUE(Mensagens.contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
}

} // namespace
