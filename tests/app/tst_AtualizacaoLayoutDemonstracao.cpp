// The customer update of layouts on the demonstration database, as the tester meets it: the
// main menu's "Teste" > "Atualização de Relatório/Layout Dinâmico" opens the screen on the
// report and the layout waiting for their customers' update, the tester marks Mercado Boa
// Vista's layout updated by hand and finds the row the screen recorded in its log. The support
// user, without the module, finds the entry disabled. The administrator manages the layouts of
// another database through "Gerenciar Layouts Com Conexão".

#include "DemonstracaoTeste.h"
#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"
#include "widgets/TPNControles.h"
#include "reports/TfOtr_LayoutAtualizacaoLog.h"
#include "support/TRespostasModais.h"
#include "support/TServidorFirebirdTeste.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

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

// The server of the other database stops once the program's tests are done.
class TParadaDoServidor : public ::testing::Environment {
public:
    void TearDown() override { TestSupport::TServidorFirebirdTeste::Parar(); }
};
const auto *const kParadaDoServidor = ::testing::AddGlobalTestEnvironment(new TParadaDoServidor);

// "Gerenciar Layouts Com Conexão" as the administrator meets it: the connection dialog, filled
// and confirmed by hand, opens the report explorer on the other database, whose folders it
// shows instead of the demonstration's.
TEST_F(AtualizacaoLayoutDemonstracao, TheLayoutConnectionEntryOpensTheExplorerOnTheOtherDatabase)
{
    using TestSupport::TServidorFirebirdTeste;
    if (const QString falta = TServidorFirebirdTeste::Iniciar(); !falta.isEmpty())
        GTEST_SKIP() << falta.toStdString();
    const QString arquivo = u"outra_base.fdb"_s;
    const QString caminho = TServidorFirebirdTeste::Raiz() + u'/' + arquivo;
    QFile::remove(caminho);
    ASSERT_TRUE(QFile::copy(TestSupport::TestDatabase::NewDatabase(), caminho));
    {
        auto anexo = TFbAttachment::Connect(TServidorFirebirdTeste::Params(arquivo));
        TFbTransaction transacao(*anexo);
        transacao.Start();
        anexo->ExecuteImmediate(transacao,
            u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (900, 'PASTA DA OUTRA BASE', 0)"_s);
        transacao.Commit();
        anexo->Detach();
    }
    Entrar(u"ADMIN"_s);

    const QStringList entrada { u"Desenvolvimento"_s, u"Relatórios Dinâmicos"_s,
        u"Gerenciar Layouts Com Conexão  Modo Administrativo"_s };
    QStringList abertas;
    {
        // Given up in the connection dialog, the entry opens nothing.
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([&abertas](QWidget &pJanela) {
            abertas << QString::fromLatin1(pJanela.metaObject()->className());
            QTest::keyClick(&pJanela, Qt::Key_Escape);
        });
        TestSupport::ClicarMenu(BarraDeMenu(), entrada);
        ASSERT_TRUE(TestSupport::AguardarTela([&respostas] { return respostas.Esgotadas(); }));
        EXPECT_EQ(abertas, QStringList { u"TfCfg_ConexaoLayoutDinamico"_s });
        EXPECT_EQ(respostas.Inesperados, 0);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        abertas.clear();
    }

    TestSupport::TRespostasModais respostas;
    const auto preencher = [](QWidget &pJanela, const char *pNome, const QString &pTexto) {
        auto *edit = pJanela.findChild<QLineEdit *>(QString::fromLatin1(pNome));
        ASSERT_TRUE(edit) << pNome;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, pTexto);
    };
    respostas.Adicionar([&](QWidget &pJanela) {
        abertas << QString::fromLatin1(pJanela.metaObject()->className());
        preencher(pJanela, "Ed_Ip", u"127.0.0.1/%1"_s.arg(TServidorFirebirdTeste::Porta()));
        preencher(pJanela, "Ed_Alias", caminho);
        preencher(pJanela, "Ed_Usuario", u"sysdba"_s);
        preencher(pJanela, "Ed_Senha", TServidorFirebirdTeste::Senha());
        auto *continuar = pJanela.findChild<QAbstractButton *>(u"Btn_Continuar"_s);
        ASSERT_TRUE(continuar);
        QTest::mouseClick(continuar, Qt::LeftButton);
    });
    QStringList pastas;
    respostas.Adicionar([&](QWidget &pJanela) {
        QTimer::singleShot(0, &pJanela, [&, janela = &pJanela] {
            abertas << QString::fromLatin1(janela->metaObject()->className());
            if (auto *arvore = janela->findChild<QTreeWidget *>(u"Tvw_Pastas"_s))
                for (QTreeWidgetItemIterator item(arvore); *item; ++item)
                    pastas << (*item)->text(0);
            QTest::keyClick(janela, Qt::Key_Escape);
        });
    });
    TestSupport::ClicarMenu(BarraDeMenu(), entrada);
    ASSERT_TRUE(TestSupport::AguardarTela([&respostas] { return respostas.Esgotadas(); }))
        << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(TestSupport::AguardarTela([&abertas] { return abertas.size() == 2; }))
        << abertas.join(u'|').toStdString() << " " << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(abertas.value(0), u"TfCfg_ConexaoLayoutDinamico"_s);
    EXPECT_EQ(abertas.value(1), u"TRelExplorador"_s);
    EXPECT_TRUE(pastas.contains(u"PASTA DA OUTRA BASE"_s)) << pastas.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
