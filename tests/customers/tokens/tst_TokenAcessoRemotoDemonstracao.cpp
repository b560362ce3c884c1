// The demonstration database as the support user Mariana (SUPORTE) finds it: she issues a
// remote-access token for the demonstration customer Mercado Boa Vista and finds it, beside
// the demonstration's own token, in the look-up screen once she has typed the customer's CNPJ,
// street number and postal code. The main menu opens both screens for her and refuses them to
// the analyst, who was given neither.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "customers/tokens/TfCad_TokenAcessoRemoto.h"
#include "customers/tokens/TfCns_TokenAcessoRemoto.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TokenDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(u"delete from SYS_USUARIO"_s);
        FObservador->Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
        anexo.reset();
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FSuporte = Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        FUsuarioAnterior = logado.ID;
        logado.ID = logado.OldID = FSuporte;
        logado.Nome = u"SUPORTE"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(FSuporte);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, FSuporte);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
    }

    void TearDown() override
    {
        FMain.reset();
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // Records each message; a question is answered yes.
    void Responder(TPNForm &pDialogo)
    {
        const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo);
        const auto *texto = pDialogo.findChild<QLabel *>(u"Lbl_Mensagem"_s);
        Mensagens << (excecao ? excecao->Mensagem() : texto ? texto->text() : pDialogo.windowTitle());
        if (auto *sim = pDialogo.findChild<TPNButton *>(u"Btn_Sim"_s))
            sim->click();
    }

    static void Mostrar(TPNForm &pTela)
    {
        pTela.resize(1000, 700);
        pTela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pTela));
        pTela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pTela));
    }

    static void Digitar(TPNForm &pTela, const char *pEdit, const QString &pTexto)
    {
        auto *edit = qobject_cast<TPNEdit *>(pTela.FindComponent(QString::fromLatin1(pEdit)));
        ASSERT_TRUE(edit) << pEdit;
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        QTest::keyClicks(edit, pTexto);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->hasFocus(); }));
    }

    static void Clicar(TPNForm &pTela, const char *pBotao)
    {
        auto *botao = qobject_cast<QAbstractButton *>(pTela.FindComponent(QString::fromLatin1(pBotao)));
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void Entrar(const char *pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID
            = Valor(u"select ID from SYS_USUARIO where NOME = '"_s + QString::fromLatin1(pNome) + u"'"_s)
                  .AsInteger();
        logado.Nome = QString::fromLatin1(pNome);
    }

    QAction *Menu(const char *pNome) const
    {
        return FMain->getMainMenu()->findChild<QAction *>(QString::fromLatin1(pNome));
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestToolkit::TDialogosGravados FDialogos;
    std::unique_ptr<TfMain> FMain;
    int FSuporte = 0;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
};

TEST_F(TokenDemonstracao, TheSupportUserIssuesATokenAndFindsItWithTheIdentityCheck)
{
    const QString cliente
        = Valor(u"select ID from CADASTRO where CNPJ_CPF = '33.000.167/0001-01'"_s).AsString();
    const int sistemas
        = Valor(u"select count(*) from CADASTRO_SISTEMA where FK_CADASTRO = "_s + cliente).AsInteger();
    ASSERT_GT(sistemas, 0);

    auto cadastro = std::make_unique<TfCad_TokenAcessoRemoto>();
    Mostrar(*cadastro);
    Clicar(*cadastro, "Btn_Novo");
    ASSERT_TRUE(cadastro->EmEdicao()) << Mensagens.join(u"|"_s).toStdString();
    Digitar(*cadastro, "DBBtnEd_Cliente", cliente);
    Digitar(*cadastro, "DBEd_Descricao", u"suporte da filial"_s);
    EXPECT_EQ(cadastro->Item()->DtSet()->RecordCount(), sistemas);
    const QString token = cadastro->Cadastro()->Campo(u"TOKEN"_s)->AsString();
    Clicar(*cadastro, "Btn_Gravar");
    ASSERT_FALSE(cadastro->EmEdicao()) << Mensagens.join(u"|"_s).toStdString();
    EXPECT_EQ(
        Valor(u"select DESCRICAO from CADASTRO_TOKEN_ACRMT where TOKEN = '"_s + token + u"'"_s).AsString(),
        u"SUPORTE DA FILIAL"_s);

    cadastro.reset();

    auto consulta = std::make_unique<TfCns_TokenAcessoRemoto>();
    Mostrar(*consulta);
    Digitar(*consulta, "Ed_CNPJ", u"33000167000101"_s);
    Digitar(*consulta, "Ed_Nro", u"1000"_s);
    Digitar(*consulta, "MkEd_CEP", u"01310100"_s);
    TDataSet *lista = consulta->Cns_Token()->DtSet();
    ASSERT_TRUE(lista && lista->Active());
    QStringList tokens;
    for (lista->First(); !lista->Eof(); lista->Next())
        tokens << lista->FieldByName(u"TOKEN"_s).AsString();
    EXPECT_EQ(tokens, (QStringList { u"7kq3m"_s, token }));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u"|"_s).toStdString();
}

TEST_F(TokenDemonstracao, TheMenuOpensTheTokenScreensForTheSupportUserOnly)
{
    TRegistroTelas::Registrar(fCad_TokenAcessoRemoto);
    TRegistroTelas::Registrar(fCns_TokenAcessoRemoto);
    GSysCfgLoader().Load(GSysCfg());
    TOtr_MainController::INICIALIZAR();
    FMain = std::make_unique<TfMain>();
    FMain->show();
    TOtr_MainController::getInstance()->InicializaAfterShow();
    const struct {
        const char *Menu;
        std::function<TPNForm *()> Tela;
        const char *Caption;
    } casos[] = {
        { "Mn_SupTokenAcessoRemoto", [] { return fCad_TokenAcessoRemoto.data(); },
            "Acesso Remoto - Cadastro de Código de Liberação" },
        { "Mn_SupTokenAcessoRemotoConsulta", [] { return fCns_TokenAcessoRemoto.data(); },
            "Acesso Remoto - Consulta de Código de Liberação" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Menu);
        QAction *entrada = Menu(caso.Menu);
        ASSERT_TRUE(entrada);
        Entrar("ANALISTA");
        Mensagens.clear();
        entrada->trigger();
        EXPECT_TRUE(Mensagens.contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u"|"_s).toStdString();
        EXPECT_FALSE(caso.Tela());
        Entrar("SUPORTE");
        Mensagens.clear();
        entrada->trigger();
        ASSERT_TRUE(caso.Tela()) << Mensagens.join(u"|"_s).toStdString();
        EXPECT_EQ(caso.Tela()->Caption(), QString::fromUtf8(caso.Caption));
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u"|"_s).toStdString();
    }
}

} // namespace
