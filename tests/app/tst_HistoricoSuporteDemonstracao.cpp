// The ticket search and query on the demonstration database, reached from the main menu: the
// support user Mariana opens the desk from "Suporte" > "Suporte" > "Atendimentos", its "Mais
// Opções" > "Consulta" finds a ticket of the customer with opening hours and its tab "Horario
// Funcionamento" shows that customer's row; the administrator opens "Consulta de Suporte" and
// its customer pencil opens the customer's screen on the customer typed; Mariana without her
// right to the query meets "ACESSO RESTRITO!" and nothing is opened or stored.

#include "DemonstracaoTeste.h"

#include "customers/TCad_Cliente.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/TRespostasModais.h"
#include "support/customer/TClienteSuporteFuncionamento.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/history/TDadosSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/history/TFCns_SuporteNovo.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QMenu>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class HistoricoSuporteDemonstracao : public TDemonstracaoTeste {
protected:
    // The customer of the demonstration whose opening hours are registered.
    QString Cliente()
    {
        return Valor(u"select ID from CADASTRO where CNPJ_CPF = '33.000.167/0001-01'"_s).AsString();
    }

    static int Linha(QAbstractItemView *pGrade, int pID)
    {
        const int coluna = TPNGridDataLink::De(pGrade)->ColunaDoCampo(u"ID"_s);
        for (int linha = 0; linha < pGrade->model()->rowCount(); ++linha)
            if (pGrade->model()->index(linha, coluna).data().toInt() == pID)
                return linha;
        return -1;
    }
    static void DuploClique(QAbstractItemView *pGrade, int pLinha)
    {
        for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna) {
            const QRect celula = pGrade->visualRect(pGrade->model()->index(pLinha, coluna));
            if (celula.isEmpty())
                continue;
            QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {}, celula.center());
            QTest::mouseDClick(pGrade->viewport(), Qt::LeftButton, {}, celula.center());
            return;
        }
        ADD_FAILURE() << "no column shown";
    }
    static void ClicarAba(QTabWidget *pAbas, const QString &pTexto)
    {
        for (int aba = 0; aba < pAbas->count(); ++aba)
            if (pAbas->tabText(aba) == pTexto) {
                QTest::mouseClick(
                    pAbas->tabBar(), Qt::LeftButton, {}, pAbas->tabBar()->tabRect(aba).center());
                return;
            }
        ADD_FAILURE() << pTexto.toStdString();
    }
    int Tickets() { return Valor(u"select count(*) from NEW_SUPORTE"_s).AsInteger(); }

    TestSupport::TRespostasModais FModais;
};

TEST_F(HistoricoSuporteDemonstracao, TheDesksSearchShowsTheCustomersOpeningHours)
{
    ASSERT_TRUE(Entrar(u"SUPORTE"_s));
    ASSERT_TRUE(AcionarMenu(u"Mn_SupNovoSuporte"_s));
    TfCad_NovoSuporte *mesa = fCad_NovoSuporte.data();
    ASSERT_TRUE(mesa) << Mensagens.join(u'|').toStdString();
    const int backup = Valor(
        u"select ID from NEW_SUPORTE where ASSUNTO = 'Backup atrasado' and FK_EMPRESA = %1"_s.arg(Cliente()))
                           .AsInteger();
    ASSERT_GT(backup, 0);
    const QString esperado
        = Valor(u"select CHK_DOMINGO || CHK_SEGUNDA || CHK_TERCA || CHK_QUARTA || CHK_QUINTA "
                "|| CHK_SEXTA || CHK_SABADO || '|' || HORA_INICIAL || '|' || HORA_FINAL "
                "from CADASTRO_FUNCIONAMENTO where FK_CADASTRO = %1"_s.arg(Cliente()))
              .AsString();
    const int antes = Tickets();

    QString mostrado, fuso;
    bool somenteLeitura = false;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *tela = qobject_cast<TFCns_SuporteConsulta *>(&pJanela);
        ASSERT_TRUE(tela) << pJanela.metaObject()->className();
        tela->Edt_Consulta->setFocus();
        QTest::keyClicks(tela->Edt_Consulta, u"backup"_s);
        QTest::keyClick(tela->Edt_Consulta, Qt::Key_Return);
        const int linha = Linha(tela->DBCtrl_Consulta, backup);
        ASSERT_GE(linha, 0);
        DuploClique(tela->DBCtrl_Consulta, linha);
        ClicarAba(tela->Dados->PgCtrl_Informacoes, u"Horario Funcionamento"_s);
        EXPECT_EQ(tela->Dados->PgCtrl_Informacoes->currentWidget(), tela->Dados->TabSht_Horario);
        const TClienteSuporteFuncionamento &horario = *tela->Dados->Frm_Horario;
        for (const TPNCheckBox *dia : horario.DBChkBox_Dias)
            mostrado += dia->isChecked() ? u'S' : u'N';
        mostrado += u'|' + horario.DBEdt_HoraInicial->text() + u'|' + horario.DBEdt_HoraFinal->text();
        fuso = horario.DBCmbBox_FusoHorario->currentText();
        somenteLeitura = !horario.DBChkBox_Dias[1]->isEnabled() && !horario.DBEdt_HoraInicial->isEnabled();
        QTest::keyClick(tela, Qt::Key_Escape);
    });
    QAction *consulta = mesa->PopMen_Opcoes->findChild<QAction *>(u"MnItem_8"_s);
    ASSERT_TRUE(consulta);
    EXPECT_EQ(consulta->text(), u"Consulta"_s);
    consulta->trigger();
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_EQ(mostrado, esperado);
    EXPECT_EQ(fuso, u"UTC-4 (Hora da Amazônia)"_s);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(Tickets(), antes);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(HistoricoSuporteDemonstracao, TheQuerysCustomerPencilOpensTheCustomerTyped)
{
    ASSERT_TRUE(Entrar(u"ADMIN"_s));
    ASSERT_TRUE(AcionarMenu(u"Mn_SupNovoSuporteConsulta"_s));
    TFCns_SuporteNovo *tela = FCns_SuporteNovo.data();
    ASSERT_TRUE(tela) << Mensagens.join(u'|').toStdString();
    tela->BtnEd_Empresa->setFocus();
    QTest::keyClicks(tela->BtnEd_Empresa, Cliente());
    QTest::keyClick(tela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_FALSE(tela->Lbl_Empresa->text().isEmpty());
    QTest::mouseClick(tela->Btn_Pesquisa, Qt::LeftButton);
    EXPECT_GT(tela->DBGrd_Dados->model()->rowCount(), 0);

    auto *link = tela->findChild<T_DynamicLabel *>(u"Lbl_TituloEmpresa_LINK"_s);
    ASSERT_TRUE(link);
    ASSERT_TRUE(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton);
    TfCad_ClienteSuporte *cliente = fCad_ClienteSuporte.data();
    ASSERT_TRUE(cliente) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(cliente->isVisible());
    EXPECT_EQ(cliente->Cadastro()->Campo(u"ID"_s)->AsString(), Cliente());
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(HistoricoSuporteDemonstracao, MarianaWithoutHerRightToTheQueryIsRefused)
{
    const int mariana = Entrar(u"SUPORTE"_s);
    ASSERT_TRUE(mariana);
    GSysCfg().Usuario(mariana).PermissaoLista.insert(u"TFCNS_SUPORTENOVO"_s,
        { TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao,
            TSysPermicao::SysPerc_Nao });
    const int antes = Tickets();
    EXPECT_TRUE(AcionarMenu(u"Mn_SupNovoSuporteConsulta"_s));
    EXPECT_TRUE(FCns_SuporteNovo.isNull());
    EXPECT_TRUE(Mensagens.contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Tickets(), antes);
}

} // namespace
