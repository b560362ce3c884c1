// Mobile time-clock codes on an embedded database, the screen used as a person does: the
// three checks of a new code in order and the central lookup refused before a customer,
// customer and central read-only once saved, the code filter ignoring case, a delete the
// database refuses, two workstations on one code, a user who may not delete.

#include "../../lookup/catalogue/tst_CatalogoHelpers.h"
#include "TelaCadastroTokenTeste.h"

#include "customers/tokens/TCad_TokenMobilePonto.h"
#include "customers/tokens/TfCad_TokenMobilePonto.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"

#include <QTabBar>
#include <QTabWidget>

using namespace TestCadastro;
using namespace TestCadastro::Pessoa;
using namespace Qt::StringLiterals;

namespace {

class TelaTokenMobilePonto : public TTelaCadastroToken<TBaseToken, TfCad_TokenMobilePonto> {
protected:
    void SetUp() override
    {
        TTelaCadastroToken::SetUp();
        Executar({ "insert into TOKEN_MOBILE_PONTO (ID, TOKEN, DESCRICAO, FK_CLIENTE, FK_REPLICADOR_CENTRAL, "
                   "FK_USUARIO) values (1, 'ab12c', 'PONTO DA LOJA', 50, 5, 8)",
            "insert into TOKEN_MOBILE_PONTO (ID, TOKEN, DESCRICAO, FK_CLIENTE, FK_REPLICADOR_CENTRAL, "
            "FK_USUARIO) values (2, 'XY34Z', 'PONTO DO ESCRITORIO', 60, 6, 8)",
            "set generator GEN_TOKEN_MOBILE_PONTO to 10" });
        Direitos("TfCad_TokenMobilePonto", true, true, true);
        Abrir();
    }
    TDataSet *Registro() const override { return FTela->Cad_TokenMobilePonto()->DtSet(); }
};

TEST_F(TelaTokenMobilePonto, ANewCodeNamesWhatIsMissingInOrderAndIsSaved)
{
    Codigos << u"p4d9t"_s;
    Clicar(Botao("Btn_Novo"));
    EsperarCampos();
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBEd_Token->text(), u"p4d9t"_s);
    EXPECT_TRUE(FTela->DBEd_Token->isReadOnly());
    EXPECT_EQ(FTela->DBLbl_Usuario->text(), u"ANA"_s);
    EXPECT_FALSE(FTela->DBLbl_DataCadastro->text().isEmpty());

    FTela->DBBtnEd_ReplicadorCentral->setFocus();
    QTest::keyClick(FTela->DBBtnEd_ReplicadorCentral, Qt::Key_F5);
    EXPECT_TRUE(Perguntas.contains(u"Informe o cliente antes de continuar!"_s))
        << Perguntas.join(u'|').toStdString();

    const std::pair<std::function<void()>, const char *> passos[] = {
        { [] {}, "Preencha a descrição" },
        { [this] { Digitar(FTela->DBEd_Descricao, u"ponto do deposito"_s); }, "Informe o cliente!" },
        { [this] { DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s); }, "Informe o replicador central!!" },
    };
    for (const auto &[passo, mensagem] : passos) {
        passo();
        Gravar();
        EXPECT_TRUE(FTela->EmEdicao()) << mensagem;
        EXPECT_TRUE(Perguntas.contains(QString::fromUtf8(mensagem))) << Perguntas.join(u'|').toStdString();
    }
    // The central lookup offers the centrals of the record's customer.
    TestCatalogo::TCaptura captura;
    captura.Responder(Variant(5));
    FTela->DBBtnEd_ReplicadorCentral->setFocus();
    QTest::keyClick(FTela->DBBtnEd_ReplicadorCentral, Qt::Key_F5);
    ASSERT_EQ(captura.Vistas.size(), 1);
    EXPECT_EQ(Valor(u"select list(ID, '|') from ("_s + captura.Ultima().SQL() + u")"_s).AsString(), u"5"_s);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return FTela->DBLbl_ReplicadorCentral->text() == u"CENTRAL NORTE"_s; }));
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select DESCRICAO || '|' || FK_CLIENTE || '|' || FK_REPLICADOR_CENTRAL || '|' || FK_USUARIO "
              "from TOKEN_MOBILE_PONTO where TOKEN = 'p4d9t'"_s)
            .AsString(),
        u"PONTO DO DEPOSITO|50|5|8"_s);
}

// The draw does not look at the time-clock codes; the table's unique index refuses a code
// another row holds (or another workstation saved meanwhile), and the save draws again.
TEST_F(TelaTokenMobilePonto, ACodeAnotherTimeClockHoldsIsDrawnAgainOnSave)
{
    Codigos << u"ab12c"_s << u"q7r8s"_s; // the first is row 1's
    Clicar(Botao("Btn_Novo"));
    EsperarCampos();
    EXPECT_EQ(FTela->DBEd_Token->text(), u"ab12c"_s);
    Digitar(FTela->DBEd_Descricao, u"ponto da filial"_s);
    DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s);
    TestCatalogo::TCaptura captura;
    captura.Responder(Variant(5));
    FTela->DBBtnEd_ReplicadorCentral->setFocus();
    QTest::keyClick(FTela->DBBtnEd_ReplicadorCentral, Qt::Key_F5);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return FTela->DBLbl_ReplicadorCentral->text() == u"CENTRAL NORTE"_s; }));
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select list(TOKEN, '|') from TOKEN_MOBILE_PONTO where ID > 10"_s).AsString(), u"q7r8s"_s);
    EXPECT_EQ(Valor(u"select count(*) from TOKEN_MOBILE_PONTO where TOKEN = 'ab12c'"_s).AsInteger(), 1);
}

TEST_F(TelaTokenMobilePonto, EditingChangesOnlyTheDescriptionOfTheRowSelected)
{
    Pesquisar(2);
    ClicarLinha(Grade(), 0);
    QTest::mouseDClick(
        Grade()->viewport(), Qt::LeftButton, {}, Grade()->visualRect(Grade()->model()->index(0, 1)).center());
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Descricao->text() == u"PONTO DA LOJA"_s; }));
    // Back on the list another row is chosen: editing takes that one.
    auto *paginas = qobject_cast<QTabWidget *>(FTela->FindComponent(u"PgCtrl_Cadastro"_s));
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
        paginas->tabBar()->tabRect(TfCadastroPadrao::PgConsulta).center());
    ASSERT_NO_FATAL_FAILURE(EditarLinha(1));
    EXPECT_EQ(FTela->DBEd_Descricao->text(), u"PONTO DO ESCRITORIO"_s);
    EXPECT_FALSE(FTela->DBBtnEd_Cliente->isEnabled());
    EXPECT_FALSE(FTela->DBBtnEd_ReplicadorCentral->isEnabled());
    EXPECT_TRUE(FTela->DBEd_Descricao->isEnabled());
    Digitar(FTela->DBEd_Descricao, u"ponto da sede"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select DESCRICAO || '|' || FK_CLIENTE from TOKEN_MOBILE_PONTO where ID = 2"_s).AsString(),
        u"PONTO DA SEDE|60"_s);
    EXPECT_EQ(paginas->currentIndex(), TfCadastroPadrao::PgConsulta);
}

TEST_F(TelaTokenMobilePonto, TheCodeFilterIgnoresCaseAndBlankFiltersApplyNothing)
{
    const std::pair<const char *, int> casos[]
        = { { "ab12c", 1 }, { "xy34z", 1 }, { "AB12", 0 }, { "ab12c' or '1'='1", 0 }, { "", 2 } };
    for (const auto &[codigo, linhas] : casos) {
        SCOPED_TRACE(codigo);
        Digitar(FTela->Ed_Token, QString::fromLatin1(codigo));
        Pesquisar(linhas);
    }
    Digitar(FTela->Ed_Token, QString());
    Digitar(FTela->Ed_Descricao, u"escrit"_s);
    Pesquisar(1);
    DigitarESair(FTela->BtnEd_Cliente, u"50"_s);
    EXPECT_EQ(FTela->Lbl_Cliente->text(), u"NORTE"_s);
    Digitar(FTela->Ed_Descricao, QString());
    Pesquisar(1);
    DigitarESair(FTela->BtnEd_Cliente, u"999"_s);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty()) << "a code without a customer is cleared";
    EXPECT_TRUE(FTela->Lbl_Cliente->text().isEmpty());
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 0; })) << "the list is closed";
}

TEST_F(TelaTokenMobilePonto, ADeleteTheDatabaseRefusesShowsTheNotice)
{
    Executar({ "create table TESTE_USO_PONTO (ID integer not null primary key, FK_TOKEN integer references "
               "TOKEN_MOBILE_PONTO (ID))",
        "insert into TESTE_USO_PONTO values (1, 1)" });
    Pesquisar(2);
    ClicarLinha(Grade(), 0);
    Respostas << true;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Perguntas.contains(u"Deseja realmente excluir o token de acesso?"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(Perguntas.contains(u"Não é possível excluir o registro selecionado."_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from TOKEN_MOBILE_PONTO"_s).AsInteger(), 2);
    auto *paginas = qobject_cast<QTabWidget *>(FTela->FindComponent(u"PgCtrl_Cadastro"_s));
    EXPECT_EQ(paginas->currentIndex(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(Linhas(Grade()), 0) << "the list is closed";
    // The other row goes.
    Pesquisar(2);
    ClicarLinha(Grade(), 1);
    Respostas << true;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select list(ID) from TOKEN_MOBILE_PONTO"_s).AsString(), u"1"_s);
}

TEST_F(TelaTokenMobilePonto, AnotherWorkstationsChangeIsNotOverwritten)
{
    Pesquisar(2);
    ASSERT_NO_FATAL_FAILURE(EditarLinha(0));
    Executar({ "update TOKEN_MOBILE_PONTO set DESCRICAO = 'OUTRA ESTACAO' where ID = 1" });
    Digitar(FTela->DBEd_Descricao, u"esta estacao"_s);
    Gravar();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(TAbsDtSet::MensagemRegistroAlterado()))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select DESCRICAO from TOKEN_MOBILE_PONTO where ID = 1"_s).AsString(), u"OUTRA ESTACAO"_s);
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao()) << "cancelling asks nothing";
}

TEST_F(TelaTokenMobilePonto, AUserWithoutTheRightToDeleteKeepsTheRow)
{
    Direitos("TfCad_TokenMobilePonto", true, true, false);
    Pesquisar(2);
    ClicarLinha(Grade(), 0);
    Respostas << true;
    QTest::mouseClick(Botao("Btn_Excluir"), Qt::LeftButton);
    EXPECT_FALSE(Perguntas.filter(u"ACESSO RESTRITO"_s).isEmpty()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from TOKEN_MOBILE_PONTO"_s).AsInteger(), 2);
}

} // namespace

namespace {

TEST_F(TelaTokenMobilePonto, TheScreenClosesWhileACodeIsBeingEdited)
{
    Clicar(Botao("Btn_Novo"));
    EsperarCampos();
    ASSERT_TRUE(FTela->EmEdicao());
    FTela->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FTela->isVisible(); }));
    EXPECT_EQ(Valor(u"select count(*) from TOKEN_MOBILE_PONTO"_s).AsInteger(), 2) << "nothing was saved";
}

} // namespace
