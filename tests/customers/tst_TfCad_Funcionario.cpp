// The employees screen driven as a person drives it, on an embedded database with a customer
// and an employee: the search finds the employees alone, a new employee with a wrong CPF is
// refused with nothing written and saved once it is right, an employee without employee data
// gets his company department and job role typed by their codes (one row, changed in place
// after), and a user without the right to add is refused before anything starts.

#include "ClienteTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "customers/TfCad_Funcionario.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TelaFuncionarios : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, CHK_FUNCIONARIO, STATUS) "
                   "values (50, 'CARLOS CLIENTE', 'S', 'N', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_FUNCIONARIO, FISICA_JURIDICA, STATUS) "
            "values (51, 'BRUNO PEREIRA', '390.533.447-05', 'S', 'F', 1)",
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (30, 'SUPORTE')",
            "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (40, 'SUPORTE', 1)",
            "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (41, 'PROGRAMADOR', 2)" });
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    }
    void TearDown() override
    {
        FTela.reset();
        TPermissaoPadrao::INICIALIZAR();
        TBaseCliente::TearDown();
    }

    void Abrir(bool pPodeIncluir)
    {
        GSysCfg().Usuario(8).PermissaoLista.insert(u"TFCAD_FUNCIONARIO"_s,
            { TSysPermicao::SysPerc_Sim, pPodeIncluir ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao,
                TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim });
        GSysCfg().Usuario(8).Loaded = true;
        FTela = std::make_unique<TfCad_Funcionario>();
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    void Clicar(const char *pBotao)
    {
        auto *botao = FTela->findChild<QAbstractButton *>(QString::fromLatin1(pBotao));
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    static void Digitar(QLineEdit *pCaixa, const QString &pTexto)
    {
        pCaixa->setFocus();
        pCaixa->selectAll();
        QTest::keyClick(pCaixa, Qt::Key_Backspace);
        QTest::keyClicks(pCaixa, pTexto);
    }
    int Funcionarios()
    {
        return Valor(u"select count(*) from CADASTRO where CHK_FUNCIONARIO = 'S'"_s).AsInteger();
    }

    std::unique_ptr<TfCad_Funcionario> FTela;
};

TEST_F(TelaFuncionarios, TheSearchListsTheEmployeesAndANewOneIsSavedOnceHisCpfIsRight)
{
    ASSERT_NO_FATAL_FAILURE(Abrir(true));
    Clicar("BtBtn_Pesquisar");
    auto *lista = FTela->findChild<QTableView *>(u"Grd_Grade"_s);
    ASSERT_TRUE(lista);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->model() && lista->model()->rowCount() == 1; }))
        << "the employee, not the customer";

    Clicar("Btn_Novo");
    Digitar(FTela->DBEd_Razao, u"Mariana Costa"_s);
    Digitar(FTela->DBEd_CPF, u"52998224726"_s);
    Perguntas.clear();
    Clicar("Btn_Gravar");
    EXPECT_TRUE(Perguntas.contains(u"CPF Inválido!"_s)) << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Funcionarios(), 1) << "nothing written";

    Digitar(FTela->DBEd_CPF, u"52998224725"_s);
    Clicar("Btn_Gravar");
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select RAZAO_SOCIAL || '|' || CHK_FUNCIONARIO || '|' || FISICA_JURIDICA || '|' || STATUS "
              "|| '|' || FK_EMPRESA from CADASTRO where CNPJ_CPF containing '529'"_s)
            .AsString(),
        u"MARIANA COSTA|S|F|1|1"_s);
}

TEST_F(TelaFuncionarios, AnEmployeeIsGivenHisDepartmentAndRoleWhichAreChangedInPlace)
{
    ASSERT_NO_FATAL_FAILURE(Abrir(true));
    const auto editarBruno = [this] {
        Clicar("BtBtn_Pesquisar");
        auto *lista = FTela->findChild<QTableView *>(u"Grd_Grade"_s);
        ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->model() && lista->model()->rowCount() == 1; }));
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(0, 1)).center());
        Clicar("Btn_Editar");
        ASSERT_TRUE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    };
    const QString dados = u"select list(FK_DEPARTAMENTO || '|' || FK_FUNCAO) from CADASTRO_FUNCIONARIO "
                          "where FK_CADASTRO = 51"_s;
    ASSERT_NO_FATAL_FAILURE(editarBruno());
    Digitar(FTela->DBBtnEd_Departamento, u"30"_s);
    QTest::keyClick(FTela->DBBtnEd_Departamento, Qt::Key_Tab);
    Digitar(FTela->DBBtnEd_Funcao, u"40"_s);
    QTest::keyClick(FTela->DBBtnEd_Funcao, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Funcao->text() == u"SUPORTE"_s; }))
        << FTela->DBLbl_Funcao->text().toStdString();
    EXPECT_EQ(FTela->DBLbl_Departamento->text(), u"SUPORTE"_s);
    Clicar("Btn_Gravar");
    ASSERT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(dados).AsString(), u"30|40"_s);

    ASSERT_NO_FATAL_FAILURE(editarBruno());
    EXPECT_EQ(FTela->DBBtnEd_Funcao->text(), u"40"_s) << "his saved role is shown";
    Digitar(FTela->DBBtnEd_Funcao, u"41"_s);
    Clicar("Btn_Gravar");
    ASSERT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(dados).AsString(), u"30|41"_s) << "the same row, changed";
}

TEST_F(TelaFuncionarios, AUserWithoutTheRightToAddIsRefusedBeforeAnythingStarts)
{
    ASSERT_NO_FATAL_FAILURE(Abrir(false));
    Perguntas.clear();
    Clicar("Btn_Novo");
    EXPECT_TRUE(Perguntas.contains(u"ACESSO RESTRITO!"_s)) << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Funcionarios(), 1);
}

} // namespace
