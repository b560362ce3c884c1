// The demonstration database as the support user Mariana (SUPORTE) finds the on-site visits:
// today's four visits in their states on the scheduling list, the one still to confirm on the
// confirmation list, and her own two on "Meus Suportes Externos", where she may not choose
// another technician and can execute the scheduled one.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TCad_AgendaSuporteExterno.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"
#include "support/onsite/TfCad_AgendaSuporteExterno.h"
#include "support/onsite/TfOtr_ConfirmaSuporteExterno.h"
#include "support/onsite/TfOtr_ExecutarSuporteExterno.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class VisitasDemonstracao : public ::testing::Test {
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
        const int suporte
            = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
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
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Mensagens << pDialogo.windowTitle(); });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    template <class TTela> std::unique_ptr<TTela> Abrir()
    {
        auto tela = std::make_unique<TTela>();
        tela->show();
        QTest::mouseClick(tela->Btn_Atualizar, Qt::LeftButton);
        return tela;
    }

    static QList<int> Estados(const TDataSet &pLista)
    {
        QList<int> estados;
        auto &lista = const_cast<TDataSet &>(pLista);
        for (lista.First(); !lista.Eof(); lista.Next())
            estados << lista.FieldByName(u"SUP_EXTERNO_STATUS"_s).AsInteger();
        return estados;
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
};

TEST_F(VisitasDemonstracao, MarianaVeAsVisitasDeHojeEmCadaTela)
{
    auto agenda = Abrir<TfCad_AgendaSuporteExterno>();
    EXPECT_EQ(Estados(*agenda->Consulta()->DtSet()), (QList<int> { 1, 0, 0, 2 })) << "by start time";
    agenda.reset();

    auto confirma = Abrir<TfOtr_ConfirmaSuporteExterno>();
    EXPECT_EQ(Estados(*confirma->Consulta()->DtSet()), (QList<int> { 0 }));
    confirma.reset();

    auto executa = Abrir<TfOtr_ExecutarSuporteExterno>();
    EXPECT_EQ(executa->Lbl_Tecnico->text(), u"MARIANA"_s);
    EXPECT_FALSE(executa->BtnEd_Tecnico->isEnabled());
    ASSERT_EQ(Estados(*executa->Consulta()->DtSet()), (QList<int> { 0, 0 }));
    executa->Consulta()->DtSet()->First();
    QTest::mouseClick(executa->PgCtrl_Cadastro->tabBar(), Qt::LeftButton, {},
        executa->PgCtrl_Cadastro->tabBar()->tabRect(1).center());
    EXPECT_TRUE(executa->Btn_Executar->isEnabled());
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

} // namespace
