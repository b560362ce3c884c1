#include "../data/tst_TAbsHelpers.h"
#include "../lookup/tst_ConsultaHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TCad_Usuario.h"
#include "access/TOtr_Consulta.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "lookup/TConsultaGenerica.h"
#include "widgets/TPNControles.h"
#include "shell/TfCad_Usuario.h"
#include "support/TRespostasModais.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

const QString kSelectPartes = u"select Cad.* from CADASTRO Cad"_s;
const QString kTituloPartes = u"Consulta de Funcionario/Contabilidade"_s;

// The administrator's users screen over employees, accountants, an inactive employee and a
// customer, and two company groups (one inactive).
class ConsultasDaTelaUsuarios : public ::testing::Test {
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
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, CHK_CONTABILIDADE, "
                u"STATUS) "
                "values (1, 'ADMINISTRADORA', 'ADM', 'S', 'N', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, CHK_CONTABILIDADE, "
                u"STATUS) "
                "values (2, 'ANA SILVA', 'ANA', 'S', 'N', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, CHK_CONTABILIDADE, "
                u"STATUS) "
                "values (4, 'SILVA CONTABIL', 'SC', 'N', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, CHK_CONTABILIDADE, "
                u"STATUS) "
                "values (5, 'JOSE SILVA', 'JOSE', 'S', 'N', 2)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
                "values (6, 'MARCOS SILVA', 'MARCOS', 'S', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (1, 'GRUPO NORTE', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (2, 'GRUPO ANTIGO', 2)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'ADMIN', 1, 0, 1)"_s,
            })
            FObservador->Executar(sql);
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

    // Binding keeps a data source's controls quiet for a moment; they follow it afterwards.
    void EsperarControles()
    {
        while (FTela->Cad_Usuario()->DtSet()->ControlsDisabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    void Clicar(const char *pBotao)
    {
        QTest::mouseClick(Controle<QWidget>(pBotao), Qt::LeftButton);
        EsperarControles();
    }

    // F5 in a code edit the user clicked into.
    void ConsultarCom(const char *pEdit)
    {
        auto *edit = Controle<QLineEdit>(pEdit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_F5);
        EsperarControles();
    }

    static QString SecaoPartes() { return TOtr_Consulta::SecaoConsulta(kSelectPartes, kTituloPartes); }
    static QString IndicePartes()
    {
        return TOtr_Consulta::ChaveIndiceFiltro(TOtr_Consulta::ChaveConsulta(kSelectPartes, kTituloPartes));
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TfCad_Usuario> FTela;
    TestSupport::TRespostasModais FRespostas;
};

// A list entry chosen with the keyboard.
void Escolher(QComboBox *pLista, int pIndice)
{
    pLista->setFocus();
    QTest::keyClick(pLista, Qt::Key_Home);
    for (int i = 0; i < pIndice; ++i)
        QTest::keyClick(pLista, Qt::Key_Down);
}

} // namespace

// As a new user meets it: the lookup opens on the filter used last (here "Fantasia", left
// in the file by an earlier day), the user filters by name with "Contendo:", sorts by a
// column title and confirms a row with Enter; the next opening offers the name filter again.
TEST_F(ConsultasDaTelaUsuarios, F5OnTheEmployeeFillsCodeAndNameAndTheNextLookupOffersTheFilterUsed)
{
    TOtr_Consulta::SetIniStr(SecaoPartes(), IndicePartes(), u"1"_s);
    Clicar("Btn_Novo");
    ASSERT_TRUE(FTela->EmEdicao());
    QStringList vistas;
    FRespostas.Adicionar([&vistas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *filtros = dialogo.findChild<QComboBox *>(u"CmbBox_FiltrarPor"_s);
        EXPECT_EQ(dialogo.Caption(), u" Consulta de Funcionario/Contabilidade"_s);
        EXPECT_EQ(filtros->currentText(), u"Fantasia"_s) << "the filter of the last search";
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 3) << "the lookup opens on its first rows";
        Escolher(filtros, 0);
        Escolher(dialogo.findChild<QComboBox *>(u"CmbBox_TextTipo"_s), 0);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClicks(valor, u"silva"_s);
        QTest::keyClick(valor, Qt::Key_Return);
        vistas << TestConsulta::Linhas(dialogo).join(u'/');
        QHeaderView *titulos = dialogo.Grid()->horizontalHeader();
        for (int clique = 0; clique < 2; ++clique) {
            QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                QPoint(titulos->sectionViewportPosition(2) + 5, titulos->height() / 2));
            vistas << TestConsulta::Linhas(dialogo).join(u'/');
        }
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    ConsultarCom("DBEd_Funcionario");
    ASSERT_EQ(vistas.size(), 3);
    EXPECT_EQ(vistas[0], u"2||ANA SILVA|ANA|N|S/4||SILVA CONTABIL|SC|S|N"_s)
        << "active employees and accountants only, by name";
    EXPECT_EQ(vistas[1], vistas[0]) << "the first click sorts ascending";
    EXPECT_EQ(vistas[2], u"4||SILVA CONTABIL|SC|S|N/2||ANA SILVA|ANA|N|S"_s) << "the second descending";
    EXPECT_EQ(Controle<QLineEdit>("DBEd_Funcionario")->text(), u"4"_s);
    EXPECT_EQ(Controle<QLabel>("DBLbl_Funcionario")->text(), u"SILVA CONTABIL"_s);
    EXPECT_NE(FTela->focusWidget(), Controle<QWidget>("DBEd_Funcionario")) << "the focus moved on";
    EXPECT_EQ(TOtr_Consulta::GetIniStr(SecaoPartes(), IndicePartes(), QString()), u"0"_s);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(SecaoPartes(), u"RAZAO_SOCIAL_TIPO"_s, QString()), u"0"_s);

    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.findChild<QComboBox *>(u"CmbBox_FiltrarPor"_s)->currentText(), u"Razão Social"_s);
        EXPECT_EQ(dialogo.findChild<QComboBox *>(u"CmbBox_TextTipo"_s)->currentText(), u"Contendo:"_s);
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    });
    ConsultarCom("DBEd_Funcionario");
    EXPECT_EQ(Controle<QLineEdit>("DBEd_Funcionario")->text(), u"4"_s)
        << "leaving the lookup changes nothing";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(ConsultasDaTelaUsuarios, F5OnTheRecordsCompanyGroupListsActiveGroups)
{
    Clicar("Btn_Novo");
    QStringList grupos;
    FRespostas.Adicionar([&grupos](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.Caption(), u" Consulta de Grupo de Empresas"_s);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClick(valor, Qt::Key_Return);
        grupos = TestConsulta::Linhas(dialogo);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    ConsultarCom("DBEd_GrupoEmpresas");
    EXPECT_EQ(grupos, QStringList { u"1|GRUPO NORTE"_s }) << "active groups only";
    EXPECT_EQ(Controle<QLineEdit>("DBEd_GrupoEmpresas")->text(), u"1"_s);
    EXPECT_EQ(Controle<QLabel>("DBLbl_GrupoEmpresas")->text(), u"GRUPO NORTE"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(ConsultasDaTelaUsuarios, F5OnTheSearchPagesEmployeeNamesIt)
{
    ASSERT_FALSE(FTela->EmEdicao());
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClicks(valor, u"ana"_s);
        QTest::keyClick(valor, Qt::Key_Return);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    ConsultarCom("Ed_Funcionario");
    EXPECT_EQ(Controle<QLineEdit>("Ed_Funcionario")->text(), u"2"_s);
    EXPECT_EQ(Controle<QLabel>("Lbl_Funcionario")->text(), u"ANA SILVA"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}
