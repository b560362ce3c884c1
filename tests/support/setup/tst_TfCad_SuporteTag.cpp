// The tags screen as a person uses it, offscreen on an embedded database: a tag refused
// without a description and saved with one (the list keeping its titles), the status search
// ("Todos", "Inativo") and "Limpar Pesquisa [F4]" putting the status back to "Ativo".

#include "SuporteTeste.h"

#include "widgets/TPNControles.h"
#include "support/setup/TfCad_SuporteTag.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaTag : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (1, 'IMPRESSORA', 0)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (2, 'MODEM DISCADO', 1)"_s);
        Executar(u"set generator GEN_SUPORTE_TAG to 10"_s);
        FTela = std::make_unique<TfCad_SuporteTag>();
        FTela->show();
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int LinhasDaConsulta() const { return Linhas(Componente<TPNGrid>(*FTela, "Grd_Grade")); }

    QStringList TitulosDaConsulta() const
    {
        const QAbstractItemModel *modelo = Componente<TPNGrid>(*FTela, "Grd_Grade")->model();
        QStringList titulos;
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
            titulos << modelo->headerData(coluna, Qt::Horizontal).toString();
        return titulos;
    }

    std::unique_ptr<TfCad_SuporteTag> FTela;
};

TEST_F(TelaTag, ATagIsRefusedWithoutADescriptionAndSavedWithOne)
{
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBCmbBox_Status->currentText() == u"Ativo"_s; }));
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Digite uma Descrição"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());

    Digitar(FTela->DBEd_Descricao, u"backup"_s);
    Clicar(Botao("Btn_Gravar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select STATUS from SUPORTE_TAG where DESCRICAO = 'BACKUP'"_s).AsInteger(), 0);
    EXPECT_EQ(LinhasDaConsulta(), 1) << "the list shows the saved tag";
    EXPECT_EQ(TitulosDaConsulta(), QStringList({ u"Codigo"_s, u"Descricao"_s, u"Status"_s }))
        << "the grid keeps its titles after a save";

    Dialogos.clear();
    QTest::keyClick(FTela.get(), Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao());
    QTest::keyClick(FTela.get(), Qt::Key_F9);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(Dialogos.isEmpty()) << "cancelling a tag asks nothing";
}

TEST_F(TelaTag, TheStatusSearchListsAllOrOnlyTheInactiveAndF4GoesBackToActive)
{
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    const std::pair<const char *, int> casos[] = { { "Ativo", 1 }, { "Todos", 2 }, { "Inativo", 1 } };
    for (const auto &[status, linhas] : casos) {
        Escolher(FTela->CmbBox_Status, QString::fromLatin1(status));
        Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return LinhasDaConsulta() == linhas; })) << status;
    }
    Digitar(FTela->Ed_Descricao, u"MODEM"_s);
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    EXPECT_TRUE(FTela->Ed_Descricao->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return LinhasDaConsulta() == 0; })) << "the list is closed";
}

} // namespace
