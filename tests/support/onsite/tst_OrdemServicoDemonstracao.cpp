// The demonstration database as the support user Mariana (SUPORTE) finds the service orders:
// her open, paused and finished orders on the service-order screen, each with its service, the
// rights to the screen and both reports, and both reports printing rows.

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
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPage.h"
#include "reportengine/TRptReport.h"
#include "widgets/TPNControles.h"
#include "support/onsite/TCns_NovoSuporteUsuarioExternoManual.h"
#include "support/onsite/TDMRel_SuporteExterno.h"
#include "support/onsite/TDMRel_SuporteExternoManual.h"
#include "support/onsite/TFCad_NovoSuporteExternoManual.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class OrdemServicoDemonstracao : public ::testing::Test {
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
        FSuporte = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        FUsuarioAnterior = logado.ID;
        logado.ID = logado.OldID = FSuporte;
        logado.Nome = u"SUPORTE"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        TDadosGerais::getInstance().SetEmpresaID(1);
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(FSuporte);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, FSuporte);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            QStringList textos { pDialogo.windowTitle() };
            for (QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                textos << rotulo->text();
            Mensagens << textos.join(u'|');
        });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Every text pRelatorio prints.
    static QString Impresso(TRptReport &pRelatorio)
    {
        TRptPageCache paginas;
        EXPECT_TRUE(pRelatorio.Print(paginas));
        QString texto;
        for (int i = 0; i < paginas.Count(); ++i)
            texto += paginas.Page(i)->Text() + u'\n';
        return texto;
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    int FSuporte = 0;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
};

TEST_F(OrdemServicoDemonstracao, MarianaSeesHerOrdersInEachStateAndMayOpenTheScreenAndReports)
{
    const TSysCfgUsuarios &usuario = GSysCfg().Usuario(FSuporte);
    for (const char *modulo :
        { "TFCad_NovoSuporteExternoManual", "TfRel_SuporteExterno", "TfRel_SuporteExternoManual" })
        EXPECT_TRUE(usuario.PermissaoLista.contains(QString::fromLatin1(modulo).toUpper())) << modulo;

    auto tela = std::make_unique<TFCad_NovoSuporteExternoManual>();
    tela->show();
    QCoreApplication::processEvents();
    for (TPNMaskEdit *data : { tela->MskEd_DtIni, tela->MskEd_DtFim })
        data->clear();
    QTest::mouseClick(tela->Btn_Atualizar, Qt::LeftButton);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
    TDataSet &lista = *tela->ConsultaAtendimentoUsuario()->DtSet();
    QList<int> estados;
    for (lista.First(); !lista.Eof(); lista.Next())
        estados << lista.FieldByName(u"STATUS"_s).AsInteger();
    for (int estado : { 0, 2, 3 })
        EXPECT_TRUE(estados.contains(estado)) << estado;
    EXPECT_EQ(FObservador
                  ->Valor(u"select count(*) from NEW_SUPORTE S join NEW_SUPORTE_EXTERNO_M M on "
                          "M.FK_NEW_SUPORTE = S.ID where S.TIPO_SUPORTE = 4"_s)
                  .AsInteger(),
        3);
    tela.reset();

    auto ordens = std::make_unique<TDMRel_SuporteExternoManual>();
    ordens->Preparar();
    const QString textoOrdens = Impresso(*ordens->ppRep_Geral);
    EXPECT_TRUE(textoOrdens.contains(u"Primeira Instalação"_s)) << textoOrdens.toStdString();
    EXPECT_TRUE(textoOrdens.contains(u"Treinamento na Empresa"_s));
    EXPECT_TRUE(textoOrdens.contains(u"Backup noturno conferido com o cliente."_s));

    auto visitas = std::make_unique<TDMRel_SuporteExterno>();
    visitas->Preparar();
    const QString textoVisitas = Impresso(*visitas->ppRep_SuporteExterno);
    EXPECT_TRUE(textoVisitas.contains(u"Agendado/Nao Confirmado"_s)) << textoVisitas.toStdString();
    EXPECT_TRUE(textoVisitas.contains(u"Agendado/Confirmado"_s));
}

} // namespace
