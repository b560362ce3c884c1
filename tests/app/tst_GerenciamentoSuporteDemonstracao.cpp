// The support management screen on the demonstration database, opened from "Suporte" >
// "Gerencial" > "Gerenciamento": the administrator passes the waiting tickets of SUPORTE on to a
// technician, to the next grade, to the head of the queue and to a department, each through the
// screen's menu and the dialogs it opens; the support user Mariana opens it with her right and
// meets "ACESSO RESTRITO!" without it.

#include "../lookup/tst_ConsultaHelpers.h"
#include "DemonstracaoTeste.h"

#include "widgets/TPNControles.h"
#include "support/TRespostasModais.h"
#include "support/management/TfOtr_GerenciamentoNovoSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class GerenciamentoDemonstracao : public TDemonstracaoTeste {
protected:
    TfOtr_GerenciamentoNovoSuporte *AbrirPeloMenu()
    {
        EXPECT_TRUE(AcionarMenu(u"Mn_SupGerenciamento"_s));
        return fOtr_GerenciamentoNovoSuporte.data();
    }

    static QStringList Abas(const QTabBar *pAbas)
    {
        QStringList textos;
        for (int i = 0; i < pAbas->count(); ++i)
            textos << pAbas->tabText(i);
        return textos;
    }
    static void ClicarAba(QTabBar *pAbas, const QString &pTexto)
    {
        const int aba = Abas(pAbas).indexOf(pTexto);
        ASSERT_GE(aba, 0) << pTexto.toStdString();
        QTest::mouseClick(pAbas, Qt::LeftButton, {}, pAbas->tabRect(aba).center());
    }
    static int Linhas(const TPNGrid *pGrade) { return pGrade->model()->rowCount(); }
    static int Suporte(TPNGrid *pGrade, int pLinha)
    {
        return pGrade->model()
            ->index(pLinha, TPNGridDataLink::De(pGrade)->ColunaDoCampo(u"ID"_s))
            .data()
            .toInt();
    }
    static void Selecionar(TPNGrid *pGrade, int pLinha)
    {
        const int coluna = TPNGridDataLink::De(pGrade)->ColunaDoCampo(u"LKP_EMPRESA"_s);
        QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {},
            pGrade->visualRect(pGrade->model()->index(pLinha, coluna)).center());
    }
    static void Menu(QMenu *pMenu, int pTag)
    {
        QAction *item = pMenu->findChild<QAction *>(pMenu->objectName() + u"_"_s + QString::number(pTag));
        ASSERT_TRUE(item);
        item->trigger();
    }
    void EscolherNaConsulta(const QString &pCodigo)
    {
        FModais.Adicionar([pCodigo](QWidget &pJanela) {
            auto *consulta = qobject_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
            TestConsulta::EscolherCodigo(*consulta, pCodigo);
        });
    }
    // The first grade the list offers.
    void EscolherPrimeiroGrau()
    {
        FModais.Adicionar([](QWidget &pJanela) {
            auto *lista = pJanela.findChild<QListWidget *>();
            ASSERT_TRUE(lista);
            QTest::keyClick(lista, Qt::Key_Return);
        });
    }
    QString Ticket(int pID, const QString &pColunas)
    {
        return Valor(u"select %1 from NEW_SUPORTE where ID = %2"_s.arg(pColunas).arg(pID)).AsString();
    }

    TestSupport::TRespostasModais FModais;
};

TEST_F(GerenciamentoDemonstracao, TheAdministratorPassesTheWaitingTicketsOn)
{
    Entrar(u"ADMIN"_s);
    TfOtr_GerenciamentoNovoSuporte *tela = AbrirPeloMenu();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->windowTitle(), u"Gerenciamento de Suporte"_s);
    ClicarAba(tela->TbCtrl_Departamento, u"SUPORTE"_s);
    EXPECT_EQ(Abas(tela->TbCtrl_DepartamentoGrau), (QStringList { u"Grau 1"_s, u"Grau 2"_s, u"Grau 3"_s }));
    ClicarAba(tela->TbCtrl_DepartamentoGrau, u"Grau 2"_s);
    TPNGrid *espera = tela->DBGrd_ListaemEspera;
    ASSERT_EQ(Linhas(espera), 2);

    const int paraTecnico = Suporte(espera, 0);
    const QString camila = Valor(u"select ID from SYS_USUARIO where NOME = 'CAMILA'"_s).AsString();
    Selecionar(espera, 0);
    EscolherNaConsulta(camila);
    Menu(tela->PopMen_ListaEspera, 1);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Ticket(paraTecnico, u"STATUS || '|' || FK_USUARIO_DIGITACAO"_s), u"2|"_s + camila);
    ASSERT_EQ(Linhas(espera), 1);

    const int paraGrau = Suporte(espera, 0);
    Selecionar(espera, 0);
    Menu(tela->PopMen_ListaEspera, 3);
    EXPECT_EQ(Ticket(paraGrau, u"GRAU"_s), u"3"_s);
    EXPECT_EQ(Linhas(espera), 0);

    ClicarAba(tela->TbCtrl_DepartamentoGrau, u"Grau 3"_s);
    ASSERT_EQ(Linhas(espera), 3);
    const int ultimo = Suporte(espera, 2);
    Selecionar(espera, 2);
    Menu(tela->PopMen_ListaEspera, 4);
    EXPECT_EQ(Ticket(ultimo, u"FAIXA_IMPACTO || '|' || FAIXA_URGENCIA"_s), u"1000|1000"_s);
    EXPECT_EQ(Suporte(espera, 0), ultimo) << "the head of the queue";

    const QString suporte
        = Valor(u"select min(ID) from CADASTRO_DEPARTAMENTO where DESCRICAO = 'SUPORTE'"_s).AsString();
    Selecionar(espera, 0);
    EscolherNaConsulta(suporte);
    EscolherPrimeiroGrau();
    Menu(tela->PopMen_ListaEspera, 2);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Ticket(ultimo, u"STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU"_s),
        u"1|"_s + suporte + u"|1"_s);
    EXPECT_EQ(Linhas(espera), 2);

    QTest::mouseClick(tela->PgCtrl_InformacoesGerais->tabBar(), Qt::LeftButton, {},
        tela->PgCtrl_InformacoesGerais->tabBar()->tabRect(2).center());
    ClicarAba(tela->TbCtrl_DepartamentoPausado, u"SUPORTE"_s);
    ClicarAba(tela->TbCtrl_DepartamentoGrauPausado, u"Grau 2"_s);
    bool pausado = false;
    for (int i = 0; i < Linhas(tela->DBGrd_ListaemPausado); ++i)
        pausado = pausado || Suporte(tela->DBGrd_ListaemPausado, i) == paraTecnico;
    EXPECT_TRUE(pausado) << "the ticket passed to Camila is among the paused ones";
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(GerenciamentoDemonstracao, MarianaOpensItWithHerRightAndIsRefusedWithout)
{
    const int mariana = Entrar(u"SUPORTE"_s);
    TfOtr_GerenciamentoNovoSuporte *tela = AbrirPeloMenu();
    ASSERT_TRUE(tela);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    delete tela;

    GSysCfg().Usuario(mariana).PermissaoLista.insert(u"TFOTR_GERENCIAMENTONOVOSUPORTE"_s,
        { TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao,
            TSysPermicao::SysPerc_Nao });
    EXPECT_EQ(AbrirPeloMenu(), nullptr);
    EXPECT_TRUE(Mensagens.contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
}

} // namespace
