// "Análise de Testes" and "Meus Testes - Importação" through the program itself on the
// demonstration database. ADMIN opens "Teste" > "Análise de Testes" from the main menu of each
// layout and lists the requests his team finished; in the classic layout he analyses one, hands
// it to TESTADOR and approves it, and TESTADOR then finds it in "Meus Testes"; ADMIN closes two
// others without tests, whose tasks wait for their version or are available at once when the
// version is released. TESTADOR opens "Teste" > "Meus Testes - Importação", where the start
// only says it is disabled, and saves the import sheet of the fiscal team's import as PDF. The
// database is checked after each step.

#include "../reports/LayoutTelaTeste.h"
#include "RelatoriosDemonstracaoTeste.h"

#include "access/TPN_Mensagem.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "development/requests/TfCad_RequisicaoTesteImportacao.h"
#include "ui_vcl/dialogs/Tf_Memo.h"
#include "widgets/TPNControles.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;
using TModo = TfCad_RequisicaoTesteAnalise::TModo;

const QString kParaTestar = u"NF-E SEM A INSCRIÇÃO DO DESTINATÁRIO"_s;
const QString kSemTestes = u"TÍTULO DO RELATÓRIO DE VENDAS CORTADO"_s;
const QString kVersaoLiberada = u"ETIQUETA DE GÔNDOLA COM O PREÇO ANTIGO"_s;
const QString kImportacao = u"IMPORTAÇÃO DO CADASTRO DE PRODUTOS"_s;

class AnaliseTestesDemonstracao : public TRelatoriosDemonstracaoTeste {
protected:
    void TearDown() override
    {
        if (fCad_RequisicaoTesteAnalise) {
            TOtr_RequisicaoTesteAnalise &analise = *fCad_RequisicaoTesteAnalise->Analise();
            if (analise.EmItem())
                analise.CancelarAnalise();
            if (analise.EmAnalise())
                analise.FCadastroRequisicao->Cancelar();
            delete fCad_RequisicaoTesteAnalise.data();
        }
        delete fCad_RequisicaoTesteImportacao.data();
        delete fCad_RequisicaoTeste.data();
        TRelatoriosDemonstracaoTeste::TearDown();
    }

    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
                sim->click();
        });
    }

    template <class TTela> TTela *Abrir(const QString &pEntrada, QPointer<TTela> &pVariavel)
    {
        EXPECT_TRUE(AbrirMenu({ u"Teste"_s, pEntrada }));
        EXPECT_TRUE(TestSupport::AguardarTela([&pVariavel] { return pVariavel && pVariavel->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return pVariavel.data();
    }
    int Requisicao(const QString &pAssunto)
    {
        return Valor(
            u"select TR.FK_REQUISICAO from TAREFA_REQUISICAO TR join TAREFA T on T.ID = TR.FK_TAREFA "
            "where T.ASSUNTO = '%1'"_s.arg(pAssunto))
            .AsInteger();
    }
    int StatusTarefa(const QString &pAssunto)
    {
        return Valor(u"select STATUS from TAREFA where ASSUNTO = '%1'"_s.arg(pAssunto)).AsInteger();
    }
    int Usuario(const char *pNome)
    {
        return Valor(u"select ID from SYS_USUARIO where NOME = '%1'"_s.arg(QString::fromLatin1(pNome)))
            .AsInteger();
    }
    static QList<int> Listadas(TCns_Requisicao &pConsulta)
    {
        QList<int> ids;
        TDataSet &linhas = *pConsulta.DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        linhas.First();
        return ids;
    }
    // The request typed in "Requisição ID", listed alone, chosen and analysed.
    void Analisar(TfCad_RequisicaoTesteAnalise &pTela, int pRequisicao)
    {
        pTela.BtnEd_Requisicao->clear();
        Digitar(pTela.BtnEd_Requisicao, QString::number(pRequisicao));
        Clicar(pTela.Btn_Pesquisar);
        ASSERT_EQ(Listadas(*pTela.Consulta()), QList<int> { pRequisicao })
            << Mensagens.join(u'|').toStdString();
        ClicarLinha(pTela.Grd_Consulta, 0);
        Clicar(pTela.Btn_Analisar);
        ASSERT_EQ(pTela.Modo(), TModo::Analise) << Mensagens.join(u'|').toStdString();
    }
    // "Sem Testes" with the observation typed in its dialog.
    void FecharSemTestes(TfCad_RequisicaoTesteAnalise &pTela, const QString &pObservacao)
    {
        TestSupport::TRespostasModais modais;
        modais.Adicionar([pObservacao](QWidget &pJanela) {
            auto *memo = qobject_cast<Tf_Memo *>(&pJanela);
            ASSERT_TRUE(memo) << pJanela.metaObject()->className();
            memo->Mm_Observacao->setFocus();
            QTest::keyClicks(memo->Mm_Observacao, pObservacao);
            QTest::mouseClick(memo->Btn_Gravar, Qt::LeftButton);
        });
        Clicar(pTela.Btn_SemTestes);
        EXPECT_TRUE(modais.Esgotadas());
        EXPECT_EQ(pTela.Modo(), TModo::Consulta) << Mensagens.join(u'|').toStdString();
    }
};

TEST_F(AnaliseTestesDemonstracao, TheSupervisorListsHisTeamsFinishedRequestsFromTheMenuOfEachLayout)
{
    for (TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"ADMIN"_s, layout), 0);
        TfCad_RequisicaoTesteAnalise *tela = Abrir(u"Análise de Testes"_s, fCad_RequisicaoTesteAnalise);
        ASSERT_TRUE(tela);
        Clicar(tela->Btn_Pesquisar);
        const QList<int> listadas = Listadas(*tela->Consulta());
        for (const QString &assunto : { kParaTestar, kSemTestes, kVersaoLiberada })
            EXPECT_TRUE(listadas.contains(Requisicao(assunto))) << assunto.toStdString();
        EXPECT_FALSE(listadas.contains(Requisicao(u"TREINAMENTO DO MÓDULO DE COMPRAS"_s)))
            << "a team whose work is not tested finished it at once";
        EXPECT_FALSE(listadas.contains(Requisicao(kImportacao))) << "imports are apart";
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        delete tela;
    }
}

TEST_F(AnaliseTestesDemonstracao, TheSupervisorHandsARequestToTheTesterWhoFindsItInHisTests)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    ResponderSim();
    const int testador = Usuario("TESTADOR");
    const int requisicao = Requisicao(kParaTestar);
    TfCad_RequisicaoTesteAnalise *tela = Abrir(u"Análise de Testes"_s, fCad_RequisicaoTesteAnalise);
    ASSERT_TRUE(tela);
    Analisar(*tela, requisicao);
    Clicar(tela->Btn_NovoAnalise);
    Digitar(tela->DBEd_Tester, QString::number(testador));
    tela->DBm_Observacao->setFocus();
    QTest::keyClicks(tela->DBm_Observacao, u"Conferir a NF-e de um contribuinte"_s);
    QTest::keyClick(tela->DBm_Observacao, Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(tela->Modo(), TModo::Analise) << Mensagens.join(u'|').toStdString();
    Clicar(tela->Btn_Aprovar);
    ASSERT_EQ(tela->Modo(), TModo::Consulta) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Listadas(*tela->Consulta()), QList<int> { requisicao });
    EXPECT_EQ(Valor(u"select FK_USUARIO_TESTE || '/' || STATUS || '/' || STATUS_TESTE from "
                    "REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(requisicao))
                  .AsString(),
        u"%1/1/0"_s.arg(testador));
    const int linha
        = Valor(u"select ID from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(requisicao))
              .AsInteger();
    EXPECT_EQ(Valor(u"select count(*) from ALERTA A join ALRT_REGISTRO R on R.ID = A.FK_ALRT_REGISTRO where "
                    "A.TIPO = 23 and R.FK_SYS_USUARIO = %1 and A.METADATA = '{\"id\":%2}'"_s.arg(testador)
                        .arg(linha))
                  .AsInteger(),
        Valor(u"select count(*) from ALRT_REGISTRO where FK_SYS_USUARIO = %1"_s.arg(testador)).AsInteger())
        << "the tester is alerted at each workstation he registered";
    delete tela;

    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    EXPECT_TRUE(AbrirMenu({ u"Teste"_s, u"Meus Testes"_s }));
    ASSERT_TRUE(
        TestSupport::AguardarTela([] { return fCad_RequisicaoTeste && fCad_RequisicaoTeste->isVisible(); }));
    Clicar(fCad_RequisicaoTeste->Btn_Refresh);
    EXPECT_TRUE(Listadas(*fCad_RequisicaoTeste->Consulta()).contains(requisicao))
        << Mensagens.join(u'|').toStdString();
}

TEST_F(AnaliseTestesDemonstracao, TheSupervisorClosesRequestsWithoutTestsAndTheirTasksFollowTheVersion)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    ResponderSim();
    TfCad_RequisicaoTesteAnalise *tela = Abrir(u"Análise de Testes"_s, fCad_RequisicaoTesteAnalise);
    ASSERT_TRUE(tela);
    const std::pair<QString, int> casos[] = { { kSemTestes, 8 }, { kVersaoLiberada, 9 } };
    for (const auto &[assunto, status] : casos) {
        SCOPED_TRACE(assunto.toStdString());
        const int requisicao = Requisicao(assunto);
        Analisar(*tela, requisicao);
        FecharSemTestes(*tela, u"Sem impacto em regra fiscal"_s);
        EXPECT_FALSE(Listadas(*tela->Consulta()).contains(requisicao)) << "status 4 leaves the list";
        EXPECT_EQ(Valor(u"select STATUS from REQUISICAO where ID = %1"_s.arg(requisicao)).AsInteger(), 4);
        EXPECT_EQ(StatusTarefa(assunto), status);
        EXPECT_EQ(
            Valor(
                u"select STATUS || '/' || OBSERVACAO from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s
                    .arg(requisicao))
                .AsString(),
            u"2/Sem impacto em regra fiscal"_s);
        EXPECT_EQ(
            Valor(u"select STATUS || '/' || ERRO_TIPO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(
                      requisicao))
                .AsString(),
            u"1/-1"_s);
    }
}

TEST_F(AnaliseTestesDemonstracao, TheTesterPrintsTheImportSheetButCannotStartARunThere)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    const int requisicao = Requisicao(kImportacao);
    TfCad_RequisicaoTesteImportacao *tela
        = Abrir(u"Meus Testes - Importação"_s, fCad_RequisicaoTesteImportacao);
    ASSERT_TRUE(tela);
    EXPECT_TRUE(fCad_RequisicaoTeste.isNull()) << "\"Meus Testes\" is not open";
    Clicar(tela->Btn_Refresh);
    QList<int> listadas = Listadas(*tela->Consulta());
    EXPECT_EQ(listadas, QList<int> { requisicao }) << Mensagens.join(u'|').toStdString();
    ClicarLinha(tela->Grd_Consulta, 0);

    Mensagens.clear();
    Clicar(tela->Btn_Novo);
    EXPECT_EQ(Mensagens, QStringList { TfCad_RequisicaoTesteImportacao::TextoDesativada() });
    EXPECT_EQ(Valor(u"select count(*) from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(requisicao))
                  .AsInteger(),
        1);

    Clicar(tela->Btn_Imprimir);
    TfRel_Visualizador *previa = PreviaPronta();
    ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
    QTemporaryDir pasta;
    const QString texto = PdfDaPrevia(*previa, pasta.filePath(u"importacao.pdf"_s));
    EXPECT_TRUE(texto.contains(u"OFICINA RODA VIVA LTDA"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Importados 1.240 produtos, sem divergência de preço."_s))
        << texto.toStdString();
}

} // namespace
