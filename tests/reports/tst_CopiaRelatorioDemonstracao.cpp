// The copy of a report on the demonstration database as a new user meets it in the classic main
// window: the analyst opens "Análise de Requisitos" > "Copiar Relatorio", types the house's report
// and the second customer, confirms and finds the report, its filters and its layout copied for
// that customer; the support user, who was given no right to the screen, finds its entry greyed.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "LayoutTelaTeste.h"
#include "tst_RelatorioDinamicoTela.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "widgets/TPNControles.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "reports/TfOtr_CopiaRelatorioSistema.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CopiaRelatorioDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TOtr_RelatorioDinamico::INICIALIZAR();
        TRegistroTelas::Registrar(fOtr_CopiaRelatorioSistema);
    }

    void SetUp() override
    {
        FCaminho = TestSupport::NovoBancoDemonstracao();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { FDialogos << TestSupport::Responder(pDialogo, true); });
    }

    void TearDown() override
    {
        delete fOtr_CopiaRelatorioSistema.data();
        FClassica.reset();
        TPermissaoPadrao::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // A login of pNome, a staff user with the rights the demonstration gave: the settings, the
    // modules and the user's rights read again and the main window built.
    void Entrar(const QString &pNome)
    {
        FClassica.reset();
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false);
        // As the login does: the screens' permission guard receives the modules.
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        TOtr_MainController::INICIALIZAR();
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = usuario.OldID
            = Valor(u"select ID from SYS_USUARIO where NOME = '%1'"_s.arg(pNome)).AsInteger();
        usuario.Nome = pNome;
        usuario.Tipo = TUsuarioTipo::UsTp_Usuario;
        usuario.Funcionario = Variant::Null();
        TSysCfgUsuarios &direitos = GSysCfg().Usuario(usuario.ID);
        direitos.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&direitos, usuario.ID);
        FClassica = std::make_unique<TfMain>();
        FClassica->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        FDialogos.clear();
    }

    void AbrirCopia()
    {
        TestSupport::ClicarMenu(FClassica->getMainMenu(), { u"Análise de Requisitos"_s, u"Copiar Relatorio"_s });
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfMain> FClassica;
    QStringList FDialogos;
};

TEST_F(CopiaRelatorioDemonstracao, TheAnalystCopiesTheHousesReportForTheSecondCustomer)
{
    const QString cliente
        = Valor(u"select ID from CADASTRO where RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA'"_s).AsString();
    ASSERT_FALSE(cliente.isEmpty());
    Entrar(u"ANALISTA"_s);
    ASSERT_TRUE(FClassica->getMainMenu()->findChild<QAction *>(u"Mn_CopiaRelatorio"_s)->isEnabled());
    AbrirCopia();
    ASSERT_TRUE(TestSupport::AguardarTela(
        [] { return fOtr_CopiaRelatorioSistema && fOtr_CopiaRelatorioSistema->isVisible(); }))
        << FDialogos.join(u'\n').toStdString();
    TfOtr_CopiaRelatorioSistema &tela = *fOtr_CopiaRelatorioSistema;
    FClassica->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FClassica.get()));

    TelaTeste::Preencher(tela.BtnEd_RelatorioDinamico, u"1"_s);
    EXPECT_EQ(tela.Lbl_RelatorioDinamico->text(), u"Clientes por Cidade"_s);
    ASSERT_TRUE(TelaTeste::MostraLinhas(tela.Grd_Filtros, 3));
    TelaTeste::Preencher(tela.BtnEd_ClienteDestino, cliente);
    EXPECT_EQ(tela.Lbl_ClienteDestino->text(), u"MERCADO BOA VISTA LTDA"_s);
    TelaTeste::Clicar(tela.Btn_Copiar);
    EXPECT_EQ(FDialogos,
        (QStringList { u"Voce tem certeza que quer copiar este relatório para o cliente selecionado?"_s,
            u"Relatório copiado com sucesso!"_s }));

    const QString copia = u"select %1 from SYS_RELATORIO R join SYS_RELATORIO_ITEM I on I.ID = R.FK_RELATORIO_ITEM "
                          "where R.DESCRICAO = 'Clientes por Cidade (%2)'"_s;
    EXPECT_EQ(Valor(copia.arg(u"R.FK_CLIENTE || '|' || I.FK_CLIENTE || '|' || I.MODELO || '|' || "
                              "I.STATUS_ATU_CLIENTE || '|' || iif(I.LAYOUT = (select LAYOUT from SYS_RELATORIO_ITEM "
                              "where ID = 4), 'mesmo layout', 'outro')"_s,
                        cliente))
                  .AsString(),
        u"%1|%1|17|1|mesmo layout"_s.arg(cliente));
    EXPECT_EQ(Valor(copia.arg(u"(select count(*) from SYS_RELATORIO_FILTROS F where F.FK_SYS_RELATORIO = R.ID)"_s,
                        cliente))
                  .AsInteger(),
        3);
}

TEST_F(CopiaRelatorioDemonstracao, AUserWithoutTheRightFindsTheEntryGreyed)
{
    Entrar(u"SUPORTE"_s);
    const QAction *entrada = FClassica->getMainMenu()->findChild<QAction *>(u"Mn_CopiaRelatorio"_s);
    ASSERT_TRUE(entrada);
    EXPECT_FALSE(entrada->isEnabled());
    AbrirCopia();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fOtr_CopiaRelatorioSistema) << FDialogos.join(u'\n').toStdString();
}

} // namespace
