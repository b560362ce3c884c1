// The support departments screen as a person uses it, offscreen on an embedded database:
// a department made with two grades and the employees of its company department, found
// again; the two nested edit states (department and member row); swapping grades through
// the dialog; and the refusals that keep unsaved work.

#include "SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "widgets/TPNControles.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/setup/TfCad_SuporteDepartamento.h"
#include "support/setup/TfCad_SuporteDepartamentoInverteGrau.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaDepartamento : public TSuporteTeste {
protected:
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_SuporteDepartamento>();
        FTela->show();
    }
    // "Novo", the company department "SUPORTE" typed by its code, and pGrau as grade count.
    void NovoDepartamento(const QString &pGrau)
    {
        Clicar(Componente(*FTela, "Btn_Novo"));
        Digitar(FTela->DBBtnEd_Departamento, u"10"_s);
        Escolher(FTela->DBCmbBox_Grau, pGrau);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Departamento->text() == u"SUPORTE"_s; }));
    }
    void NovoIntegrante(const QString &pCodigo, const QString &pGrau)
    {
        Clicar(FTela->Btn_NovoIntegrante);
        // The new row reaches the member's controls before its grade is chosen; until then the
        // grade combo may still show the previous member's grade.
        ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->DBBtnEd_Integrante->text().isEmpty(); }));
        Digitar(FTela->DBBtnEd_Integrante, pCodigo);
        Escolher(FTela->DBCmbBox_GrauIntegrante, pGrau);
        Clicar(FTela->Btn_GravarIntegrante);
    }
    QList<bool> TemposVisiveis() const
    {
        QList<bool> visiveis;
        for (const TPNNumericEdit *edit : FTela->DBNumEd_Tempo)
            visiveis << !edit->isHidden();
        return visiveis;
    }
    QList<bool> BotoesDosIntegrantes() const
    {
        QList<bool> habilitados;
        for (const TPNButton *botao : { FTela->Btn_NovoIntegrante, FTela->Btn_EditarIntegrante,
                 FTela->Btn_ExcluirIntegrante, FTela->Btn_GravarIntegrante, FTela->Btn_CancelarIntegrante,
                 FTela->Btn_InverterGrau, FTela->Btn_Carregar })
            habilitados << botao->isEnabled();
        return habilitados;
    }
    QList<int> GrausListados() const
    {
        QList<int> graus;
        TDataSet &linhas = *FTela->Cad_SuporteDepartamento()->Integrantes()->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            graus << linhas.FieldByName(u"GRAU"_s).AsInteger();
        return graus;
    }

    std::unique_ptr<TfCad_SuporteDepartamento> FTela;
};

TEST_F(TelaDepartamento, ANewDepartmentWithTwoGradesIsLoadedWithItsEmployeesSavedAndFoundAgain)
{
    Executar(u"delete from SUPORTE_DEPTO_INTEGRANTE where FK_CADASTRO = 105"_s);
    AbrirTela();
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    NovoDepartamento(u"Grau 2"_s);
    EXPECT_EQ(FTela->DBCmbBox_Status->currentText(), u"Ativo"_s);
    EXPECT_EQ(FTela->DBCmbBox_ListaEspera->currentText(), u"Fila"_s);
    EXPECT_EQ(FTela->PgCtrl_Detalhe->currentWidget(), FTela->TbSht_Tempo);
    EXPECT_EQ(TemposVisiveis(), (QList<bool> { true, true, true, false, false, false, false }));
    Digitar(FTela->DBNumEd_Tempo[1], u"45"_s);

    ClicarAba(FTela->PgCtrl_Detalhe, 1);
    Clicar(FTela->Btn_Carregar);
    // The grid shows the loaded rows once the record set's change reaches its model.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->Grd_Integrantes) == 5; }))
        << Linhas(FTela->Grd_Integrantes);

    QTest::keyClick(FTela.get(), Qt::Key_Escape);
    EXPECT_TRUE(FTela->isVisible()) << "the screen refuses to close while editing";
    EXPECT_TRUE(FTela->EmEdicao());

    Clicar(Componente(*FTela, "Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    const int id
        = Valor(u"select ID from SUPORTE_DEPARTAMENTO where FK_CADASTRO_DEPARTAMENTO = 10"_s).AsInteger();
    EXPECT_EQ(Valor(u"select GRAU from SUPORTE_DEPARTAMENTO where ID = %1"_s.arg(id)).AsInteger(), 2);
    EXPECT_EQ(
        Valor(u"select TEMPO_GRAU_1 from SUPORTE_DEPARTAMENTO where ID = %1"_s.arg(id)).AsInteger(), 45);
    EXPECT_EQ(
        Valor(u"select count(*) from SUPORTE_DEPTO_INTEGRANTE where FK_SUPORTE_DEPARTAMENTO = %1"_s.arg(id))
            .AsInteger(),
        5);

    Clicar(Componente(*FTela, "BtBtn_LimparPesquisa"));
    Digitar(FTela->Ed_Descricao, u"supor"_s);
    EXPECT_EQ(FTela->Ed_Descricao->text(), u"SUPOR"_s);
    Clicar(Componente(*FTela, "BtBtn_Pesquisar"));
    ASSERT_EQ(Linhas(Componente<TPNGrid>(*FTela, "Grd_Grade")), 1);
    DuploClique(Componente<TPNGrid>(*FTela, "Grd_Grade"), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->DBCmbBox_Grau->currentText() == u"Grau 2"_s; }));
    EXPECT_EQ(FTela->DBLbl_Codigo->text(), QString::number(id));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->Grd_Integrantes) == 5; }))
        << Linhas(FTela->Grd_Integrantes);
    EXPECT_EQ(TemposVisiveis(), (QList<bool> { true, true, true, false, false, false, false }));
}

TEST_F(TelaDepartamento, TheDepartmentAndTheMemberRowHaveTheirOwnEditStates)
{
    AbrirTela();
    EXPECT_EQ(BotoesDosIntegrantes(), QList<bool>(7, false)) << "browsing";
    EXPECT_FALSE(FTela->DBCmbBox_Status->isEnabled());
    EXPECT_FALSE(FTela->DBNumEd_Tempo[0]->isEnabled());

    NovoDepartamento(u"Grau 2"_s);
    EXPECT_EQ(BotoesDosIntegrantes(), (QList<bool> { true, true, true, false, false, true, true }));
    EXPECT_TRUE(FTela->DBNumEd_Tempo[0]->isEnabled());
    EXPECT_FALSE(FTela->DBBtnEd_Integrante->isEnabled());

    ClicarAba(FTela->PgCtrl_Detalhe, 1);
    Clicar(FTela->Btn_NovoIntegrante);
    EXPECT_EQ(BotoesDosIntegrantes(), (QList<bool> { false, false, false, true, true, false, false }));
    EXPECT_TRUE(FTela->DBBtnEd_Integrante->isEnabled());
    EXPECT_TRUE(FTela->DBCmbBox_GrauIntegrante->isEnabled());
    Digitar(FTela->DBBtnEd_Integrante, u"101"_s);

    for (QAbstractButton *botao : { Componente(*FTela, "Btn_Gravar"), Componente(*FTela, "Btn_Cancelar") }) {
        Dialogos.clear();
        Clicar(botao);
        EXPECT_TRUE(Mostrou(u"Por favor grave ou cancele o integrante primeiro !"_s))
            << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(FTela->EmEdicao());
    }

    Escolher(FTela->DBCmbBox_GrauIntegrante, u"Grau 3"_s);
    Dialogos.clear();
    Clicar(FTela->Btn_GravarIntegrante);
    EXPECT_TRUE(Mostrou(u"Integrante com o Grau inválido"_s));
    EXPECT_TRUE(FTela->EditandoIntegrante());

    Escolher(FTela->DBCmbBox_GrauIntegrante, u"Grau 2"_s);
    Clicar(FTela->Btn_GravarIntegrante);
    EXPECT_EQ(BotoesDosIntegrantes(), (QList<bool> { true, true, true, false, false, true, true }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->Grd_Integrantes) == 1; }));

    Dialogos.clear();
    Clicar(Componente(*FTela, "Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(BotoesDosIntegrantes(), QList<bool>(7, false));
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPARTAMENTO"_s).AsInteger(), 1) << "nothing was written";
}

TEST_F(TelaDepartamento, TwoGradesAreSwappedThroughTheDialogWhichRefusesTheSameGradeTwice)
{
    AbrirTela();
    NovoDepartamento(u"Grau 3"_s);
    ClicarAba(FTela->PgCtrl_Detalhe, 1);
    const std::pair<const char *, const char *> membros[]
        = { { "101", "Grau 1" }, { "102", "Grau 2" }, { "103", "Grau 2" }, { "104", "Grau 3" } };
    for (const auto &[codigo, grau] : membros)
        NovoIntegrante(QString::fromLatin1(codigo), QString::fromLatin1(grau));
    ASSERT_EQ(GrausListados(), (QList<int> { 1, 2, 2, 3 })) << Dialogos.join(u'\n').toStdString();

    QStringList recusas;
    FModais.Adicionar([this, &recusas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCad_SuporteDepartamentoInverteGrau &>(pJanela);
        Escolher(dialogo.CmbBox_De, u"Grau 1"_s);
        Escolher(dialogo.CmbBox_Para, u"Grau 1"_s);
        Clicar(dialogo.Btn_Inverter);
        recusas = Dialogos;
        Escolher(dialogo.CmbBox_Para, u"Grau 2"_s);
        Clicar(dialogo.Btn_Inverter);
    });
    Clicar(FTela->Btn_InverterGrau);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(recusas.join(u'\n').contains(u"Os Graus não podem ser iguais"_s))
        << recusas.join(u'\n').toStdString();
    EXPECT_EQ(GrausListados(), (QList<int> { 2, 1, 1, 3 }));

    FModais.Adicionar([](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); });
    Clicar(FTela->Btn_InverterGrau);
    EXPECT_EQ(GrausListados(), (QList<int> { 2, 1, 1, 3 })) << "Escape leaves without swapping";
}

TEST_F(TelaDepartamento, ADepartmentIsDeletedWithItsMembersAfterTheQuestion)
{
    AbrirTela();
    Escolher(FTela->CmbBox_Status, u"Todos"_s);
    Clicar(Componente(*FTela, "BtBtn_Pesquisar"));
    auto *grade = Componente<TPNGrid>(*FTela, "Grd_Grade");
    ASSERT_TRUE(QTest::qWaitFor([grade] { return Linhas(grade) == 1; }));
    ClicarLinha(grade, 0);
    FSim = false;
    Clicar(Componente(*FTela, "Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o registro selecionado?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPARTAMENTO"_s).AsInteger(), 1);

    Clicar(Componente(*FTela, "BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([grade] { return Linhas(grade) == 1; }));
    ClicarLinha(grade, 0);
    FSim = true;
    Clicar(Componente(*FTela, "Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPARTAMENTO"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_DEPTO_INTEGRANTE"_s).AsInteger(), 0);
    EXPECT_EQ(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(), 0);
}

TEST_F(TelaDepartamento, OpeningARecordWhileEditingSaysWhyAndKeepsTheEdit)
{
    AbrirTela();
    FTela->getRegistro(5, Variant());
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Departamento->text() == u"COMERCIAL"_s; }));
    NovoDepartamento(u"Grau 1"_s);
    const QString motivo = Mensagem([this] { FTela->getRegistro(5, Variant()); });
    EXPECT_TRUE(motivo.contains(u"sendo incluído ou editado"_s)) << motivo.toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBLbl_Departamento->text(), u"SUPORTE"_s);
}

TEST_F(TelaDepartamento, LoadingMembersNeedsTheDepartmentFirst)
{
    AbrirTela();
    Clicar(Componente(*FTela, "Btn_Novo"));
    ClicarAba(FTela->PgCtrl_Detalhe, 1);
    Clicar(FTela->Btn_Carregar);
    EXPECT_TRUE(Mostrou(u"Selecione primeiramente o departamento!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(FTela->Grd_Integrantes), 0);
}

TEST_F(TelaDepartamento, TheMemberLookupOffersOnlyTheEmployeesOfTheCompanyDepartment)
{
    AbrirTela();
    Clicar(Componente(*FTela, "Btn_Novo"));
    ClicarAba(FTela->PgCtrl_Detalhe, 1);
    Clicar(FTela->Btn_NovoIntegrante);
    QTest::keyClick(FTela->DBBtnEd_Integrante, Qt::Key_F5);
    EXPECT_TRUE(Mostrou(u"Selecione primeiramente o Departamento"_s)) << Dialogos.join(u'\n').toStdString();
    Clicar(FTela->Btn_CancelarIntegrante);

    QString condicao;
    int escolhido = 103;
    TExecutorConsulta::TSubstituto escolha([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        condicao = pConsulta.vDefinicao.SQLFiltro;
        return Variant(escolhido);
    });
    Digitar(FTela->DBBtnEd_Departamento, u"10"_s);
    Escolher(FTela->DBCmbBox_Grau, u"Grau 1"_s);
    Clicar(FTela->Btn_NovoIntegrante);
    FTela->DBBtnEd_Integrante->setFocus();
    QTest::keyClick(FTela->DBBtnEd_Integrante, Qt::Key_F5);
    EXPECT_TRUE(condicao.contains(u"CF.FK_DEPARTAMENTO = 10"_s)) << condicao.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Integrante->text() == u"CARLA"_s; }));
    Clicar(FTela->Btn_GravarIntegrante);

    Dialogos.clear();
    escolhido = 104;
    FTela->Grd_Integrantes->setFocus();
    QTest::keyClick(FTela->Grd_Integrantes, Qt::Key_F5);
    EXPECT_TRUE(Mostrou(u"Integrante não encontrado"_s)) << Dialogos.join(u'\n').toStdString();
}

} // namespace
