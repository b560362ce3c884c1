// The users screen's search-page company group, as a new user meets it: F5 opens the group
// lookup, which lists the active groups, and the pick fills the code and names the group.

#include "../data/tst_TAbsHelpers.h"
#include "../lookup/tst_ConsultaHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "lookup/TConsultaGenerica.h"
#include "widgets/TPNControles.h"
#include "shell/TfCad_Usuario.h"
#include "support/TRespostasModais.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

// The administrator's users screen over three active company groups and an inactive one.
class GrupoDaTelaUsuarios : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (1, 'ADMINISTRADORA', 'S', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (1, 'GRUPO NORTE', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (2, 'GRUPO ANTIGO', 2)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (3, 'GRUPO CENTRO', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (4, 'GRUPO SUL', 1)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'ADMIN', 1, 0, 1)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = 1;
        logado.Nome = u"ADMIN"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Administrador;
        TConsultaGenerica::INICIALIZAR();
        FTela = std::make_unique<TfCad_Usuario>();
        FTela->show();
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    // F5 in the search page's company-group edit the user clicked into.
    void ConsultarGrupo()
    {
        auto *edit = Controle<QLineEdit>("Ed_GrupoEmpresa");
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_F5);
    }

    QString FCaminho;
    std::unique_ptr<TfCad_Usuario> FTela;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(GrupoDaTelaUsuarios, F5OnTheSearchPagesCompanyGroupListsActiveGroupsAndThePickFillsTheCode)
{
    ASSERT_FALSE(FTela->EmEdicao());
    QStringList grupos;
    QStringList filtros;
    FRespostas.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.Caption(), u" Consulta Grupo de Empresas"_s);
        auto *filtrarPor = dialogo.findChild<QComboBox *>(u"CmbBox_FiltrarPor"_s);
        for (int i = 0; i < filtrarPor->count(); ++i)
            filtros << filtrarPor->itemText(i);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClick(valor, Qt::Key_Return);
        grupos = TestConsulta::Linhas(dialogo);
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_Down);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    ConsultarGrupo();
    EXPECT_EQ(filtros, (QStringList { u"Descrição"_s, u"Código"_s }));
    EXPECT_EQ(grupos, (QStringList { u"3|GRUPO CENTRO"_s, u"1|GRUPO NORTE"_s, u"4|GRUPO SUL"_s }))
        << "active groups only, by description";
    EXPECT_EQ(Controle<QLineEdit>("Ed_GrupoEmpresa")->text(), u"1"_s);
    EXPECT_EQ(Controle<QLabel>("Lbl_GrupoEmpresa")->text(), u"GRUPO NORTE"_s);
    EXPECT_NE(FTela->focusWidget(), Controle<QWidget>("Ed_GrupoEmpresa")) << "the focus moved on";

    FRespostas.Adicionar([](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); });
    ConsultarGrupo();
    EXPECT_EQ(Controle<QLineEdit>("Ed_GrupoEmpresa")->text(), u"1"_s) << "leaving the lookup changes nothing";
    EXPECT_EQ(Controle<QLabel>("Lbl_GrupoEmpresa")->text(), u"GRUPO NORTE"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
