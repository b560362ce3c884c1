// The quotes through the program itself on the demonstration database: the administrator opens
// "Análise de Requisitos" > "Orçamento" from the main menu of each layout, writes a quote with
// a file attached, finishes it as approved and prints the commissions quote (preview and PDF);
// the paid, rejected delivery-routes quote becomes a task on the task screen, which links them
// on its save; the support user, who may not delete quotes, deletes nothing. The rows are
// checked in the database after each step.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "billing/quotes/TCad_Orcamento.h"
#include "billing/quotes/TfCad_Orcamento.h"
#include "billing/quotes/TfCad_OrcamentoParcial.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "support/TTeclado.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "widgets/TPNControles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class OrcamentosDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        FecharTela(fCad_Tarefa);
        FecharTela(fCad_Orcamento);
        TDemonstracaoTeste::TearDown();
    }

    TfCad_Orcamento *AbrirOrcamentos()
    {
        EXPECT_TRUE(AbrirMenu({ u"Análise de Requisitos"_s, u"Orçamento"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCad_Orcamento && fCad_Orcamento->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCad_Orcamento.data();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(QWidget &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    // Every quote whose subject holds pAssunto, whatever its status; the first row chosen.
    static void Pesquisar(TfCad_Orcamento &pTela, const QString &pAssunto)
    {
        Clicar(Botao(pTela, "BtBtn_LimparPesquisa"));
        Escolher(pTela.CmbBox_Status, u"TODOS"_s);
        Digitar(pTela.Ed_Assunto, pAssunto);
        Clicar(Botao(pTela, "BtBtn_Pesquisar"));
        TPNGrid *lista = Lista(pTela);
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) == 1; })) << Linhas(lista);
        ClicarLinha(lista, 0);
    }
    QString Orcamento(const QString &pAssunto, const QString &pColunas)
    {
        return Valor(u"select %1 from ORCAMENTO where ASSUNTO = '%2'"_s.arg(pColunas, pAssunto)).AsString();
    }
    int Id(const QString &pTabela, const QString &pCondicao)
    {
        return Valor(u"select first 1 ID from %1 where %2"_s.arg(pTabela, pCondicao)).AsInteger();
    }
    // The "Sim" of the next questions clicked, as a person does.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
                sim->click();
        });
    }

    TestSupport::TRespostasModais FModais;
    QTemporaryDir FPasta;
};

TEST_F(OrcamentosDemonstracao, TheAdministratorWritesFinishesAndPrintsQuotesFromTheMenuOfEachLayout)
{
    const std::pair<TLayout, const char *> casos[]
        = { { TLayout::Classico, "BALANCA NO CAIXA CLASSICO" }, { TLayout::Dashboard, "BALANCA NO CAIXA DASHBOARD" } };
    const int boaVista = Id(u"CADASTRO"_s, u"RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA'"_s);
    for (const auto &[layout, nome] : casos) {
        SCOPED_TRACE(nome);
        const QString assunto = QString::fromLatin1(nome);
        const int admin = Entrar(u"ADMIN"_s, layout);
        ASSERT_NE(admin, 0);
        ASSERT_EQ(Layout(), layout);
        TfCad_Orcamento *tela = AbrirOrcamentos();
        ASSERT_TRUE(tela);
        ResponderSim();

        // The alive quotes of the demonstration: being typed, approved, partly approved.
        Clicar(Botao(*tela, "BtBtn_Pesquisar"));
        EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(Lista(*tela)) >= 3; }))
            << Linhas(Lista(*tela));

        Clicar(Botao(*tela, "Btn_Novo"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Digitar(tela->DBBtnEd_Cliente, QString::number(boaVista));
        Digitar(tela->DBEd_Assunto, assunto);
        Digitar(tela->DBEd_Valor, u"1200"_s);
        Digitar(tela->DBEd_PrazoDias, u"12"_s);
        Digitar(tela->DBEd_DataValidade, QDate::currentDate().addDays(30).toString(u"dd/MM/yyyy"_s));
        Clicar(tela->Btn_AnexoNovo);
        QFile arquivo(FPasta.filePath(u"balanca.txt"_s));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("Balanca Toledo Prix serial 9600.");
        arquivo.close();
        TDialogoArquivo::InstalarAbertura([&arquivo](const QString &, const QString &, const QString &,
                                              const QString &) { return arquivo.fileName(); });
        tela->BtnEd_AnexoArquivo->setFocus();
        QTest::keyClick(tela->BtnEd_AnexoArquivo, Qt::Key_F5);
        Clicar(tela->Btn_AnexoGravar);
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Orcamento(assunto, u"STATUS || '|' || FK_USUARIO || '|' || FK_CLIENTE || '|' || VALOR"_s),
            u"0|%1|%2|1200.00"_s.arg(admin).arg(boaVista));
        EXPECT_EQ(Valor(u"select A.DESCRICAO || '|' || A.ANEXO_TIPO || '|' || A.FK_USUARIO from ORCAMENTO_ANEXO A "
                        "join ORCAMENTO O on O.ID = A.FK_ORCAMENTO where O.ASSUNTO = '%1'"_s.arg(assunto))
                      .AsString(),
            u"balanca.txt|txt|%1"_s.arg(admin));

        // Finished as approved.
        Pesquisar(*tela, assunto);
        FModais.Adicionar([](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
        });
        Mensagens.clear();
        Clicar(Botao(*tela, "Btn_Finalizar"));
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_TRUE(Mensagens.join(u'|').contains(u"Orçamento finalizado com sucesso!"_s))
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Orcamento(assunto, u"STATUS || '|' || iif(DATA_APROVACAO is null, '-', 'aprovado')"_s),
            u"1|aprovado"_s);

        // The commissions quote, printed: the preview, then its PDF.
        Pesquisar(*tela, u"MODULO DE COMISSOES"_s);
        Clicar(Botao(*tela, "Btn_Imprimir"));
        TfRel_Visualizador *previa = PreviaPronta();
        ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(previa->windowTitle().contains(u"Impressão - Orçamento de Solicitação"_s))
            << previa->windowTitle().toStdString();
        const QString texto = PdfDaPrevia(*previa, FPasta.filePath(assunto + u".pdf"_s));
        for (const QString &esperado : { u"CUSTOMIZAÇÃO"_s, u"PADARIA PAO DOURADO LTDA"_s, u"R$3.200,00"_s,
                 u"20 Dias."_s, u"MARCIA"_s })
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
        tela->Close();
    }
}

TEST_F(OrcamentosDemonstracao, APaidRejectedQuoteBecomesATaskWithItsFiles)
{
    const int admin = Entrar(u"ADMIN"_s);
    ASSERT_NE(admin, 0);
    TfCad_Orcamento *tela = AbrirOrcamentos();
    ASSERT_TRUE(tela);
    const int rotas = Id(u"ORCAMENTO"_s, u"ASSUNTO = 'ROTAS DE ENTREGA'"_s);

    // An abandoned one is refused.
    Pesquisar(*tela, u"CARTAO FIDELIDADE"_s);
    Mensagens.clear();
    Clicar(Botao(*tela, "Btn_GerarTarefa"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(
        u"Não foi possível gerar a tarefa, pois o orçamento já foi finalizado!"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_FALSE(fCad_Tarefa);

    Pesquisar(*tela, u"ROTAS DE ENTREGA"_s);
    Clicar(Botao(*tela, "Btn_GerarTarefa"));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Tarefa && fCad_Tarefa->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_Tarefa *tarefa = fCad_Tarefa.data();
    ASSERT_TRUE(tarefa->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(TestSupport::AguardarTela([tarefa] { return tarefa->DBEd_Assunto->text() == u"ROTAS DE ENTREGA"_s; }))
        << tarefa->DBEd_Assunto->text().toStdString();
    EXPECT_TRUE(TestSupport::AguardarTela(
        [tarefa, rotas] { return tarefa->DBBtnEd_Orcamento->text() == QString::number(rotas); }));
    EXPECT_EQ(tarefa->Frm_Anexo->Anexo()->DtSet()->RecordCount(), 1);
    EXPECT_EQ(tarefa->Frm_Anexo->Anexo()->Campo(u"DESCRICAO"_s)->AsString(), u"bairros_atendidos.txt"_s);

    Digitar(tarefa->DBBtnEd_Equipe, QString::number(Id(u"PROG_EQUIPE"_s, u"DESCRICAO = 'RETAGUARDA'"_s)));
    Escolher(tarefa->DBCmb_Tipo, u"Nova Função"_s);
    Clicar(Botao(*tarefa, "Btn_Gravar"));
    ASSERT_FALSE(tarefa->EmEdicao()) << Mensagens.join(u'|').toStdString();
    const int nova = Valor(u"select FK_TAREFA from ORCAMENTO_TAREFA where FK_ORCAMENTO = %1"_s.arg(rotas)).AsInteger();
    ASSERT_NE(nova, 0);
    EXPECT_EQ(Valor(u"select T.ASSUNTO || '|' || T.FK_CADASTRO || '|' || count(A.ID) from TAREFA T "
                    "left join TAREFA_ANEXO A on A.FK_TAREFA = T.ID where T.ID = %1 group by T.ASSUNTO, T.FK_CADASTRO"_s
                        .arg(nova))
                  .AsString(),
        u"ROTAS DE ENTREGA|%1|1"_s.arg(Id(u"CADASTRO"_s, u"RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA'"_s)));
}

// The customer takes part of the commissions quote: the new price, term and validity are
// typed in the finishing dialog, and the ones first offered are kept beside them.
TEST_F(OrcamentosDemonstracao, AQuoteApprovedInPartKeepsWhatWasFirstOffered)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    TfCad_Orcamento *tela = AbrirOrcamentos();
    ASSERT_TRUE(tela);
    ResponderSim();
    const QString assunto = u"MODULO DE COMISSOES"_s;
    const QString ofertaAntes = Orcamento(assunto, u"VALOR || '|' || PRAZO || '|' || DATA_VALIDADE"_s);
    const QDate validade = QDate::currentDate().addDays(20);
    Pesquisar(*tela, assunto);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        TestSupport::EscolherComSetas(dialogo->ListBox_Principal(), u"- Parcialmente Aprovado"_s);
    });
    FModais.Adicionar([validade](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfCad_OrcamentoParcial *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        Digitar(dialogo->DBEd_Valor, u"2400"_s);
        Digitar(dialogo->DBEd_Prazo, u"15"_s);
        Digitar(dialogo->DBEd_DataValidade, validade.toString(u"dd/MM/yyyy"_s));
        dialogo->DBMm_RequisitosRecusados->setFocus();
        QTest::keyClicks(dialogo->DBMm_RequisitosRecusados, u"Comissao por meta."_s);
        Clicar(dialogo->Btn_Confirmar);
    });
    Mensagens.clear();
    Clicar(Botao(*tela, "Btn_Finalizar"));
    EXPECT_TRUE(FModais.Esgotadas()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Orcamento(assunto, u"STATUS || '|' || VALOR || '|' || PRAZO || '|' || DATA_VALIDADE"_s),
        u"2|2400.00|15|%1"_s.arg(validade.toString(Qt::ISODate)));
    EXPECT_EQ(Orcamento(assunto,
                  u"REPROVADO_VALOR || '|' || REPROVADO_PRAZO || '|' || REPROVADO_DATA_VALIDADE || '|' || "
                  "REPROVADO_REQUISITO"_s),
        ofertaAntes + u"|Comissao por meta."_s);
}

TEST_F(OrcamentosDemonstracao, TheSupportUserWithoutTheDeleteRightDeletesNothing)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s), 0);
    TfCad_Orcamento *tela = AbrirOrcamentos();
    ASSERT_TRUE(tela);
    ResponderSim();
    Pesquisar(*tela, u"MODULO DE COMISSOES"_s);
    Mensagens.clear();
    QTest::mouseClick(Botao(*tela, "Btn_Excluir"), Qt::LeftButton);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_FALSE(Mensagens.join(u'|').contains(u"Deseja realmente excluir"_s));
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO where ASSUNTO = 'MODULO DE COMISSOES'"_s).AsInteger(), 1);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO A join ORCAMENTO O on O.ID = A.FK_ORCAMENTO "
                    "where O.ASSUNTO = 'MODULO DE COMISSOES'"_s)
                  .AsInteger(),
        2);
}

} // namespace
