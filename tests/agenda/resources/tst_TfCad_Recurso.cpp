// The resources screen as a person uses it, offscreen on an embedded database: the search by
// code and description, a new resource saved and shown alone, a booked resource that stays
// when deleted, and a screen that cannot be closed while a resource is being edited.

#include "RecursoTeste.h"

#include "agenda/resources/TfCad_Recurso.h"
#include "widgets/TPNControles.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace TelaRecurso;

namespace {

class TelaRecursos : public TestRecurso::TBaseRecurso {
protected:
    void SetUp() override
    {
        TBaseRecurso::SetUp();
        FTela = std::make_unique<TfCad_Recurso>();
        FTela->show();
    }
    void TearDown() override
    {
        FTela.reset();
        TBaseRecurso::TearDown();
    }
    QAbstractButton *Botao(const char *pNome) const
    {
        return FTela->findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    TPNGrid *Grade() const { return FTela->findChild<TPNGrid *>(u"Grd_Grade"_s); }
    QTabWidget *Paginas() const { return FTela->findChild<QTabWidget *>(u"PgCtrl_Cadastro"_s); }
    void Pesquisar(const QString &pCodigo, const QString &pDescricao)
    {
        Digitar(FTela->Ed_Codigo, pCodigo);
        Digitar(FTela->Ed_Descricao, pDescricao);
        Clicar(Botao("BtBtn_Pesquisar"));
    }
    QString Celula(int pLinha, int pColuna) const
    {
        return Grade()->model()->index(pLinha, pColuna).data().toString();
    }

    std::unique_ptr<TfCad_Recurso> FTela;
};

TEST_F(TelaRecursos, TheCodeAndTheDescriptionTypedFindTheResource)
{
    Pesquisar(u"5"_s, u"sala"_s);
    EXPECT_EQ(FTela->Ed_Descricao->text(), u"SALA"_s) << "typed in upper case";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; })) << Linhas(Grade());
    EXPECT_EQ(Celula(0, 0), u"5"_s);
    Pesquisar(u"4"_s, u"SALA"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 0; })) << "the notebook is no room";
    Pesquisar(QString(), u"D'"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; })) << "the quote matched as typed";
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();

    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_Descricao->text().isEmpty());
    EXPECT_EQ(Linhas(Grade()), 0) << "the list is closed";
}

TEST_F(TelaRecursos, ANewResourceNeedsADescriptionAndIsShownAloneOnceSaved)
{
    Clicar(Botao("Btn_Novo"));
    ASSERT_TRUE(FTela->EmEdicao());
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Perguntas.join(u'\n').contains(u"Por favor, informe a descrição."_s))
        << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());

    Digitar(FTela->DBEd_Descricao, u"projetor multimidia"_s);
    FTela->DBMm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBMm_Observacao, u"Fica no armario da sala 2"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select ID || '|' || OBSERVACAO from RECURSO where DESCRICAO = 'PROJETOR MULTIMIDIA'"_s)
                  .AsString(),
        u"11|Fica no armario da sala 2"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; })) << "the saved resource alone";
    EXPECT_EQ(Celula(0, 1), u"PROJETOR MULTIMIDIA"_s);
}

TEST_F(TelaRecursos, ABookedResourceIsNotDeletedAndTheListIsClosed)
{
    Pesquisar(u"3"_s, QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; }));
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Perguntas.join(u'\n').contains(u"o recurso"_s)) << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(Perguntas.join(u'\n').contains(u"Não é possível excluir um recurso que já foi utilizado!"_s))
        << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from RECURSO where ID = 3"_s).AsInteger(), 1);
    EXPECT_EQ(Paginas()->currentIndex(), 0) << "back on \"Consulta\"";
    EXPECT_EQ(Linhas(Grade()), 0);

    Perguntas.clear();
    Pesquisar(u"4"_s, QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; }));
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from RECURSO where ID = 4"_s).AsInteger(), 0)
        << Perguntas.join(u'\n').toStdString();
}

TEST_F(TelaRecursos, TheScreenStaysOpenWhileAResourceIsEdited)
{
    Pesquisar(u"4"_s, QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 1; }));
    QTest::keyClick(FTela.get(), Qt::Key_F3);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Descricao->text() == u"NOTEBOOK"_s; }))
        << FTela->DBEd_Descricao->text().toStdString();
    FTela->Close();
    EXPECT_TRUE(FTela->isVisible());
    QTest::keyClick(FTela.get(), Qt::Key_F9);
    EXPECT_FALSE(FTela->EmEdicao());
    FTela->Close();
    EXPECT_FALSE(FTela->isVisible());
}

} // namespace
