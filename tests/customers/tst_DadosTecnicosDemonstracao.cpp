// The technical-data review on the demonstration database as a new user meets it: the support
// user Mariana (SUPORTE) opens "Cadastro" > "Clientes - Dados Técnicos", finds the new registration
// first and is refused its review, finds the customer ready for review, reviews and saves it; the analyst,
// who was given no right to the screen, is refused it, and once given the screen without the right to edit,
// is refused the review.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_ExceptionForm.h"
#include "access/T_ModulosSistema.h"
#include "billing/TCad_ClienteMensalidade.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TCns_Cadastro.h"
#include "customers/TfCad_ClienteDadosTecnicos.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kCliente = u"27.865.757/0001-02"_s;

class DadosTecnicosDemonstracao : public ::testing::Test {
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
        FUsuarioAnterior = TDadosGerais::getInstance().UsuarioAtual().ID;
        InstalarMensalidadesCliente();
        TSysCfgGlobals::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
        TRegistroTelas::Registrar(fCad_ClienteDadosTecnicos);
        GSysCfgLoader().Load(GSysCfg());
        // As the login does: the screens' permission guard receives the modules.
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        Entrar("SUPORTE");
        TOtr_MainController::INICIALIZAR();
        FMain = std::make_unique<TfMain>();
        FMain->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        // The main window's own start may tell of a module the demonstration's rights lack; what
        // follows is about this screen alone.
        Mensagens.clear();
    }

    void TearDown() override
    {
        if (fCad_ClienteDadosTecnicos && fCad_ClienteDadosTecnicos->EmEdicao())
            fCad_ClienteDadosTecnicos->Cadastro()->Cancelar();
        delete fCad_ClienteDadosTecnicos.data();
        FMain.reset();
        TPermissaoPadrao::INICIALIZAR();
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

    void Entrar(const char *pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID
            = Valor(u"select ID from SYS_USUARIO where NOME = '"_s + QString::fromLatin1(pNome) + u"'"_s)
                  .AsInteger();
        logado.Nome = QString::fromLatin1(pNome);
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(logado.ID);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, logado.ID);
    }

    // The menu entry, as the user picks it; the screen it opened.
    TfCad_ClienteDadosTecnicos *AbrirPeloMenu()
    {
        QAction *entrada = FMain->getMainMenu()->findChild<QAction *>(u"Mn_CadDadosTecnicos"_s);
        EXPECT_TRUE(entrada);
        if (!entrada)
            return nullptr;
        entrada->trigger();
        QCoreApplication::processEvents();
        return fCad_ClienteDadosTecnicos.data();
    }

    template <class T> static T *Controle(TPNForm &pTela, const char *pNome)
    {
        T *controle = qobject_cast<T *>(pTela.FindComponent(QString::fromLatin1(pNome)));
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    static void Clicar(TPNForm &pTela, const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pTela, pBotao);
        ASSERT_TRUE(botao && botao->isEnabled() && botao->isVisible()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The demonstration customer found by its CNPJ typed without punctuation, and its row clicked.
    static void AbrirPesquisaAvancada(TfCad_ClienteDadosTecnicos &pTela)
    {
        auto *caixa = Controle<TGroupBoxDinamico>(pTela, "grpBox_Cadastros");
        if (!caixa->Aberto())
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(caixa->Aberto());
    }

    void EncontrarCliente(TfCad_ClienteDadosTecnicos &pTela)
    {
        AbrirPesquisaAvancada(pTela);
        auto *cnpj = Controle<QLineEdit>(pTela, "Ed_CnpjCpf");
        cnpj->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([cnpj] { return cnpj->hasFocus(); }));
        QTest::keyClicks(cnpj, u"27865757000102"_s);
        QTest::keyClick(cnpj, Qt::Key_Tab);
        ASSERT_EQ(cnpj->text(), kCliente);
        Clicar(pTela, "Btn_Pesquisar");
        auto *grade = Controle<QTableView>(pTela, "Grd_Grade");
        ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->model()->rowCount() == 1; }))
            << Mensagens.join(u"|"_s).toStdString();
        const QModelIndex celula = grade->model()->index(0, grade->horizontalHeader()->logicalIndex(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(celula).isValid(); }));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestToolkit::TDialogosGravados FDialogos;
    std::unique_ptr<TfMain> FMain;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
};

TEST_F(DadosTecnicosDemonstracao, TheSupportUserReviewsTheCustomerReadyForIt)
{
    TfCad_ClienteDadosTecnicos *tela = AbrirPeloMenu();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u"|"_s).toStdString();
    ASSERT_TRUE(tela) << Mensagens.join(u"|"_s).toStdString();
    EXPECT_EQ(tela->Caption(), u"Cadastro de Dados Técnicos do Cliente"_s);
    AbrirPesquisaAvancada(*tela);
    Clicar(*tela, "Btn_Pesquisar");
    TDataSet *lista = tela->Consulta()->DtSet();
    ASSERT_TRUE(lista->Active());
    lista->First();
    EXPECT_EQ(lista->FieldByName(u"RAZAO_SOCIAL"_s).AsString(), u"PANIFICADORA GRAO DOURADO LTDA"_s)
        << "a new registration comes first";
    Clicar(*tela, "Btn_Revisar");
    ASSERT_EQ(Mensagens.size(), 1) << Mensagens.join(u"|"_s).toStdString();
    EXPECT_TRUE(Mensagens[0].startsWith(u"Novo Cadastro de Cliente!"_s)) << Mensagens[0].toStdString();
    Mensagens.clear();
    EncontrarCliente(*tela);
    Clicar(*tela, "Btn_Revisar");
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u"|"_s).toStdString();
    auto *observacoes = Controle<QPlainTextEdit>(*tela, "DBMemo_OutrasObservacoes");
    observacoes->setFocus();
    QTest::keyClicks(observacoes, u"CONFERIDO COM O CLIENTE"_s);
    Clicar(*tela, "Btn_Gravar");
    EXPECT_FALSE(tela->EmEdicao()) << Mensagens.join(u"|"_s).toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u"|"_s).toStdString();
    EXPECT_EQ(
        Valor(u"select C.DADOS_TECNICOS || '|' || U.NOME || '|' || C.OUTRAS_OBSERVACOES from CADASTRO C "
              "join SYS_USUARIO U on U.ID = C.FK_USUARIO_DADOS_TECNICOS where C.CNPJ_CPF = '"_s
            + kCliente + u"'"_s)
            .AsString(),
        u"1|SUPORTE|CONFERIDO COM O CLIENTE"_s);
}

TEST_F(DadosTecnicosDemonstracao, AUserWithoutTheRightIsRefusedTheScreenAndTheReview)
{
    Entrar("ANALISTA");
    EXPECT_FALSE(AbrirPeloMenu());
    EXPECT_TRUE(Mensagens.contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u"|"_s).toStdString();

    // The screen granted, editing not.
    FObservador->Executar(
        u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
        "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, "
        "1, 1, 1 "
        "from SYS_USUARIO U, SYS_MODULO M where U.NOME = 'ANALISTA' and M.MODULO = 'TfCad_ClienteDadosTecnicos'"_s);
    Entrar("ANALISTA");
    Mensagens.clear();
    TfCad_ClienteDadosTecnicos *tela = AbrirPeloMenu();
    ASSERT_TRUE(tela) << Mensagens.join(u"|"_s).toStdString();
    EncontrarCliente(*tela);
    Clicar(*tela, "Btn_Revisar");
    EXPECT_FALSE(tela->EmEdicao());
    EXPECT_EQ(Mensagens, (QStringList { u"ACESSO RESTRITO!"_s }));
    EXPECT_EQ(
        Valor(u"select DADOS_TECNICOS from CADASTRO where CNPJ_CPF = '"_s + kCliente + u"'"_s).AsInteger(),
        0);
}

} // namespace
