// The report entries of the main menu as the support user Mariana (SUPORTE) of the
// demonstration meets them: each opens its screen while she holds its module, and without the
// right the entry says "ACESSO RESTRITO!" and opens nothing.

#include "../data/tst_TAbsHelpers.h"

#include "access/TPN_Mensagem.h"
#include "app/TInicializarFramework.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "widgets/TPNForm.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class RelatoriosDireito : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRaiz = new QTemporaryDir();
        qputenv("CALDRIX_ROOT", FRaiz->path().toUtf8());
        InicializarFramework();
    }
    static void TearDownTestSuite()
    {
        delete FRaiz;
        FRaiz = nullptr;
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        {
            TestSupport::TObservador observador(FCaminho);
            observador.Executar(u"delete from SYS_USUARIO"_s);
            observador.Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        }
        {
            auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
            TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
        }
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TestSupport::TObservador observador(FCaminho);
        FSuporte = observador.Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        FUsuarioAnterior = logado.ID;
        logado.ID = logado.OldID = FSuporte;
        logado.Nome = u"SUPORTE"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        TDadosGerais::getInstance().SetEmpresaID(1);
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(FSuporte);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, FSuporte);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const auto *texto = pDialogo.findChild<QLabel *>(u"Lbl_Mensagem"_s);
            Mensagens << (texto ? texto->text() : pDialogo.windowTitle());
        });
        TOtr_MainController::INICIALIZAR();
        FMain = std::make_unique<TfMain>();
        FMain->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        Mensagens.clear();
    }

    void TearDown() override
    {
        FMain.reset();
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Mariana's right to open pClasse's screen.
    void Conceder(const QString &pClasse, TSysPermicao pAcesso)
    {
        GSysCfg().Usuario(FSuporte).PermissaoLista.insert(pClasse.toUpper(),
            { pAcesso, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Nao });
    }

    QString FCaminho;
    int FSuporte = 0;
    int FUsuarioAnterior = 0;
    std::unique_ptr<TfMain> FMain;
    QStringList Mensagens;
    static QTemporaryDir *FRaiz;
};

QTemporaryDir *RelatoriosDireito::FRaiz = nullptr;

TEST_F(RelatoriosDireito, EachReportEntryOpensWithItsModuleAndIsRestrictedWithout)
{
    const std::pair<const char *, const char *> entradas[] = {
        { "Mn_RelEventos", "TfRel_Eventos" },
        { "Mn_RelCotasEcommerce", "TfRel_CotasEcommerce" },
        { "Mn_RelListaDominio", "TfRel_EcommerceListaDominio" },
        { "Mn_RelEstruturaReplicacao", "TfRel_EstruturaReplicacao" },
        { "Mn_RelRReplicacao", "TfRel_Replicacao" },
        { "Mn_RelReplicacaoParada", "TfRel_ReplicacaoParada" },
        { "Mn_RelSuporteHorarioFuncionamento", "TfRel_SuporteHorarioFuncionamento" },
        { "Mn_RelSuporte", "TfRel_Suporte" },
        { "Mn_RelSuporteGeral", "TfRel_SuporteGeral" },
        { "Mn_RelSuporteGraficosGeral", "TfRel_SuporteGraficosGeral" },
        { "Mn_RelListaEspera", "TfRel_ListaEspera" },
        { "Mn_RelGerenciamentoSuporte", "TfRel_GerenciamentoSuporte" },
        { "Mn_RelAtendimentoPausado", "TfRel_AtendimentoPausado" },
        { "Mn_RelSIstemaCliente", "TfRel_SistemaCliente" },
        { "Mn_RelClienteBaseLegal", "TfRel_ClienteBaseLegal" },
        { "Mn_RelClienteDadoCadastral", "TfRel_ClienteDadoCadastral" },
        { "Mn_RelClienteRecorrente", "TfRel_ClienteRecorrente" },
        { "Mn_RelSuporteExterno", "TfRel_SuporteExterno" },
        { "Mn_RelSuporteExternoManual", "TfRel_SuporteExternoManual" },
    };
    for (const auto &[nome, classe] : entradas) {
        const QString tela = QString::fromLatin1(classe);
        QAction *entrada = FMain->getMainMenu()->findChild<QAction *>(QString::fromLatin1(nome));
        ASSERT_TRUE(entrada) << nome;

        Conceder(tela, TSysPermicao::SysPerc_Nao);
        Mensagens.clear();
        entrada->trigger();
        EXPECT_EQ(Mensagens, QStringList { u"ACESSO RESTRITO!"_s }) << classe;
        EXPECT_FALSE(TRegistroTelas::Instancia(tela)) << classe;

        Conceder(tela, TSysPermicao::SysPerc_Sim);
        Mensagens.clear();
        entrada->trigger();
        QPointer<TPNForm> aberta = TRegistroTelas::Instancia(tela);
        ASSERT_TRUE(aberta) << classe << " " << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(Mensagens.isEmpty()) << classe << " " << Mensagens.join(u'|').toStdString();
        aberta->close();
        ASSERT_TRUE(QTest::qWaitFor([&aberta] { return aberta.isNull(); })) << classe;
    }
}

} // namespace
