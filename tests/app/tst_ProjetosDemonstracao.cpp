// The projects through the program itself on the demonstration database: the programmer opens
// "Tarefa" > "Cadastro de Projeto" from the main menu of each layout, adds a project, finishes
// it, and follows the open national service invoice project's tasks with the share finished;
// the rows are checked in the database. A project that tasks use is kept on delete. The
// tester, who may only look projects up, is refused a new one and the finishing. A project's
// record link opens the screen on that project.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/requests/TGradeAcompanhamento.h"
#include "development/requests/TfCad_Projeto.h"
#include "ui_vcl/links/T_DynamicLinkEspecifico.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

const QString kNfse = u"NOTA FISCAL DE SERVICO NACIONAL"_s;

class ProjetosDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_Projeto);
        TDemonstracaoTeste::TearDown();
    }

    TfCad_Projeto *AbrirProjetos()
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, u"Cadastro de Projeto"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCad_Projeto && fCad_Projeto->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCad_Projeto.data();
    }
    static QAbstractButton *Botao(TfCad_Projeto &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(TfCad_Projeto &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    // The projects whose description holds pDescricao, the first row chosen.
    static void Pesquisar(TfCad_Projeto &pTela, const QString &pDescricao, int pLinhas = 1)
    {
        Clicar(Botao(pTela, "BtBtn_LimparPesquisa"));
        Digitar(pTela.Ed_Descricao, pDescricao);
        Clicar(Botao(pTela, "BtBtn_Pesquisar"));
        TPNGrid *lista = Lista(pTela);
        ASSERT_TRUE(TestSupport::AguardarTela([lista, pLinhas] { return Linhas(lista) == pLinhas; }))
            << Linhas(lista);
        if (pLinhas > 0)
            ClicarLinha(lista, 0);
    }
    QString Projeto(const QString &pDescricao)
    {
        return Valor(
            u"select STATUS || '|' || trim(iif(DATA_INI is null, '-', 'ini')) || '|' || "
            "trim(iif(DATA_FIM is null, '-', 'fim')) from PROJETO where DESCRICAO = '%1'"_s.arg(pDescricao))
            .AsString();
    }
    // The "Sim" of the next question clicked, as a person does.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
                sim->click();
        });
    }
};

TEST_F(ProjetosDemonstracao, TheProgrammerAddsAndFinishesAProjectAndFollowsItsTasksFromTheMenuOfEachLayout)
{
    const std::pair<TLayout, const char *> casos[]
        = { { TLayout::Classico, "PROJETO CLASSICO" }, { TLayout::Dashboard, "PROJETO DASHBOARD" } };
    for (const auto &[layout, nome] : casos) {
        SCOPED_TRACE(nome);
        const QString descricao = QString::fromLatin1(nome);
        ASSERT_NE(Entrar(u"PROGRAMADOR"_s, layout), 0);
        ASSERT_EQ(Layout(), layout);
        TfCad_Projeto *tela = AbrirProjetos();
        ASSERT_TRUE(tela);

        Clicar(Botao(*tela, "Btn_Novo"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Digitar(tela->DBEd_Descricao, descricao);
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Projeto(descricao), u"0|ini|-"_s);

        Pesquisar(*tela, descricao);
        Mensagens.clear();
        Clicar(Botao(*tela, "Btn_Finalizar"));
        EXPECT_TRUE(Mensagens.join(u'|').contains(u"Projeto finalizado!"_s))
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Projeto(descricao), u"1|ini|fim"_s);
        Mensagens.clear();

        // The open project's tasks: six at several stages, two of them finished.
        Pesquisar(*tela, kNfse);
        ClicarAba(tela->findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s), TfCad_Projeto::PgTarefa);
        TGradeAcompanhamento &grade = *tela->GradeTarefas();
        EXPECT_TRUE(TestSupport::AguardarTela([&grade] { return grade.QuantidadeTarefas() == 6; }))
            << grade.QuantidadeTarefas() << " " << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(tela->Lbl_Percentual->isVisible());
        EXPECT_EQ(tela->Lbl_Percentual->text(), u"% Concluído: 33"_s);
        EXPECT_EQ(Valor(u"select count(*) from TAREFA T join PROJETO P on P.ID = T.FK_PROJETO "
                        "where P.DESCRICAO = '%1' and T.STATUS in (8, 9)"_s.arg(kNfse))
                      .AsInteger(),
            2);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela([] { return !fCad_Projeto || !fCad_Projeto->isVisible(); }));
    }
}

TEST_F(ProjetosDemonstracao, AProjectThatTasksUseIsKeptOnDelete)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_Projeto *tela = AbrirProjetos();
    ASSERT_TRUE(tela);
    Pesquisar(*tela, kNfse);
    ResponderSim();
    Clicar(Botao(*tela, "Btn_Excluir"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Não é possível excluir este Projeto!"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Projeto(kNfse), u"0|ini|-"_s);
}

TEST_F(ProjetosDemonstracao, TheTesterFindsTheProjectsAndChangesNothing)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_Projeto *tela = AbrirProjetos();
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "BtBtn_Pesquisar"));
    const int projetos = Valor(u"select count(*) from PROJETO"_s).AsInteger();
    TPNGrid *lista = Lista(*tela);
    EXPECT_TRUE(TestSupport::AguardarTela([lista, projetos] { return Linhas(lista) == projetos; }));

    Pesquisar(*tela, kNfse);
    QTest::mouseClick(Botao(*tela, "Btn_Novo"), Qt::LeftButton);
    QTest::mouseClick(Botao(*tela, "Btn_Finalizar"), Qt::LeftButton);
    EXPECT_FALSE(tela->EmEdicao());
    EXPECT_EQ(Mensagens.filter(u"ACESSO RESTRITO!"_s).size(), 2) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from PROJETO"_s).AsInteger(), projetos);
    EXPECT_EQ(Projeto(kNfse), u"0|ini|-"_s);
}

// The link asks the program's own hook which screen shows a PROJETO key, then opens it as
// every record link does.
TEST_F(ProjetosDemonstracao, AProjectsRecordLinkOpensTheScreenOnThatProject)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TTipoLookup tipo = TTipoLookup::TpLk_Generico;
    QString tabela = u"PROJETO"_s;
    QString tela;
    int chave = 0;
    T_DynamicLinkEspecifico::NorviaDinamicLink(tipo, tabela, chave, tela);
    ASSERT_EQ(tela, u"TfCad_Projeto"_s);
    const int pix = Valor(u"select ID from PROJETO where DESCRICAO = 'PIX NO CAIXA'"_s).AsInteger();
    AbrirTelaRegistrada(tela, true, [pix](IRegisterForm &pForm) { pForm.getRegistro(pix, Variant()); });
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Projeto && fCad_Projeto->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_Projeto &projetos = *fCad_Projeto;
    EXPECT_TRUE(
        TestSupport::AguardarTela([&] { return projetos.DBEd_Descricao->text() == u"PIX NO CAIXA"_s; }));
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return Linhas(Lista(projetos)) == 1; }));
    EXPECT_TRUE(TestSupport::AguardarTela([&] { return projetos.DBLbl_Status->text() == u"Finalizado"_s; }));
}

} // namespace
