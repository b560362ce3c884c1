// The demonstration database as the support user Mariana (SUPORTE) finds it: "Suporte" >
// "Suporte" > "Atendimentos" opens her desk, "Atualizar Info." lights "Atender [F6]", F6
// takes the first waiting ticket of an open customer into its own window after the customer's notes, the clock
// runs, she adds a tag and an attachment and finishes the attendance, and the desk lists the
// concluded ticket.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "config/TSysCfgNorviaLoader.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"
#include "support/TRespostasModais.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

class MesaDemonstracao : public ::testing::Test {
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
        const int suporte = Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        FUsuarioAnterior = logado.ID;
        logado.ID = logado.OldID = suporte;
        logado.Nome = u"SUPORTE"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        TDadosGerais::getInstance().SetEmpresaID(1);
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(suporte);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, suporte);
        TSysCfgNorviaGlobals::INICIALIZAR();
        GSysCfgNorviaLoader().Load(GSysCfgNorvia());
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const auto *texto = pDialogo.findChild<QLabel *>(u"Lbl_Mensagem"_s);
            Mensagens << (texto ? texto->text() : pDialogo.windowTitle());
        });
    }

    // The survey of the concluded ticket ends before its database goes.
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        FMain.reset();
        TDialogoArquivo::InstalarAbertura({});
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestSupport::TRespostasModais FModais;
    std::unique_ptr<TfMain> FMain;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
};

TEST_F(MesaDemonstracao, MarianaTakesTheNextTicketAttendsAndFinishesIt)
{
    TRegistroTelas::Registrar(fCad_NovoSuporte);
    GSysCfgLoader().Load(GSysCfg());
    TOtr_MainController::INICIALIZAR();
    FMain = std::make_unique<TfMain>();
    FMain->show();
    TOtr_MainController::getInstance()->InicializaAfterShow();
    QAction *entrada = FMain->getMainMenu()->findChild<QAction *>(u"Mn_SupNovoSuporte"_s);
    ASSERT_TRUE(entrada);
    Mensagens.clear();
    entrada->trigger();
    TfCad_NovoSuporte *mesa = fCad_NovoSuporte.data();
    ASSERT_TRUE(mesa) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(mesa->Lbl_Departamento->text(), u"SUPORTE"_s);

    QTest::mouseClick(mesa->Btn_AtualizarInfo, Qt::LeftButton);
    EXPECT_TRUE(mesa->Btn_Atender->property("EmEspera").toBool());
    const int esperando = Valor(u"select count(*) from NEW_SUPORTE where STATUS = 1"_s).AsInteger();
    ASSERT_GE(esperando, 2);

    // The bakery's older waiting ticket is taken only while the bakery is open (06:00-20:00); closed
    // every day, it is skipped at any hour and F6 takes the ticket of the customer that keeps no
    // opening hours.
    FObservador->Executar(u"update CADASTRO_FUNCIONAMENTO set CHK_DOMINGO = 'N', CHK_SEGUNDA = 'N', "
                          "CHK_TERCA = 'N', CHK_QUARTA = 'N', CHK_QUINTA = 'N', CHK_SEXTA = 'N', CHK_SABADO = 'N' "
                          "where FK_CADASTRO = (select ID from CADASTRO where CNPJ_CPF = '60.746.948/0001-12')"_s);

    QString notas;
    FModais.Adicionar([&notas](QWidget &pAviso) {
        auto *memo = pAviso.findChild<TPNMemo *>(u"Mmo_Mensagem"_s);
        auto *ok = pAviso.findChild<TPNButton *>(u"Btn_OK"_s);
        notas = memo ? memo->toPlainText() : QString();
        ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 8000));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::keyClick(mesa, Qt::Key_F6);
    EXPECT_TRUE(notas.contains(u"Confirmar o nome de quem liga"_s)) << notas.toStdString();
    TfCad_NovoSuporteMultiplo *janela = nullptr;
    for (TPNForm *tela : TPNForm::Forms())
        if (auto *atendimento = qobject_cast<TfCad_NovoSuporteMultiplo *>(tela))
            janela = atendimento;
    ASSERT_TRUE(janela) << FModais.Inesperados << " " << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(janela->EmAtendimento());
    const int id = janela->Cadastro()->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Valor(u"select C.FANTASIA from NEW_SUPORTE S join CADASTRO C on C.ID = S.FK_EMPRESA where S.ID = %1"_s
                    .arg(id))
                  .AsString(),
        u"RODA VIVA"_s);
    EXPECT_TRUE(QTest::qWaitFor([janela] { return janela->Lbl_TempoSup->text() != u"00:00:00"_s; }, 3000));

    const QString tag = Valor(u"select min(ID) from SUPORTE_TAG where STATUS = 0"_s).AsString();
    QTest::keyClicks(janela->Mult_Tags->EdPesquisa(), tag);
    QTest::keyClick(janela->Mult_Tags->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(janela->Mult_Tags->Count(), 1);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"tela_erro.txt"_s);
    QFile escrita(arquivo);
    ASSERT_TRUE(escrita.open(QIODevice::WriteOnly));
    escrita.write("Rejeição 539");
    escrita.close();
    TDialogoArquivo::InstalarAbertura(
        [&](const QString &, const QString &, const QString &, const QString &) { return arquivo; });
    QTest::mouseClick(janela->Btn_Anexar, Qt::LeftButton);
    const auto digitar = [](QWidget *pCampo, const QString &pTexto) {
        pCampo->setFocus();
        QTest::keyClicks(pCampo, pTexto);
    };
    digitar(janela->DBEd_AcessoRemoto, u"anydesk 987"_s);
    digitar(janela->DBMm_AnaliseAtndmnt, u"Nota reenviada depois de corrigir o NCM."_s);
    janela->DBCmbBox_Contatado->setFocus();
    QTest::keyClick(janela->DBCmbBox_Contatado, Qt::Key_Down);
    QTest::keyClick(janela->DBCmbBox_Contatado, Qt::Key_Tab);
    FModais.Adicionar([](QWidget &pEscolha) {
        auto *lista = pEscolha.findChild<QListWidget *>();
        ASSERT_TRUE(lista);
        QTest::keyClick(lista, Qt::Key_Return);
    });
    QTest::keyClick(janela, Qt::Key_F10);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select STATUS || '/' || TAG || '/' || (select count(*) from NEW_SUPORTE_ANEXO A "
                    "where A.FK_NEW_SUPORTE = NEW_SUPORTE.ID) from NEW_SUPORTE where ID = %1"_s.arg(id))
                  .AsString(),
        u"3/"_s + tag + u"|/1"_s);
    EXPECT_FALSE(janela->isVisible());
    bool listado = false;
    const QAbstractItemModel *linhas = mesa->DBGrd_Suporte->model();
    for (int linha = 0; linha < linhas->rowCount(); ++linha)
        for (int coluna = 0; coluna < linhas->columnCount(); ++coluna)
            listado = listado || linhas->index(linha, coluna).data().toString() == u"Finalizado"_s;
    EXPECT_TRUE(listado) << "the desk lists the concluded ticket";
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
