// The documentation of finished tasks through the program itself on the demonstration
// database: support opens "Suporte" > "Documentação" from the main menu of each layout, finds
// the new function still awaiting its documentation, starts it, types where it is published,
// finishes it (the task is then documented) and deletes it (the task awaits again), the
// database checked after each step. The programmer may look but starts nothing.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/tasks/TfCad_TarefaDocumentacao.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class DocumentacaoTarefaDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_TarefaDocumentacao);
        TDemonstracaoTeste::TearDown();
    }

    TfCad_TarefaDocumentacao *AbrirDocumentacao()
    {
        EXPECT_TRUE(AbrirMenu({ u"Suporte"_s, u"Documentação"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] {
            return fCad_TarefaDocumentacao && fCad_TarefaDocumentacao->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        return fCad_TarefaDocumentacao.data();
    }
    static QAbstractButton *Botao(TfCad_TarefaDocumentacao &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    // The task pTarefa searched by its id with the version emptied, and chosen.
    static void Escolher(TfCad_TarefaDocumentacao &pTela, int pTarefa)
    {
        Clicar(Botao(pTela, "BtBtn_LimparPesquisa"));
        pTela.BtnEd_Versao->clear();
        Digitar(pTela.Ed_TarefaID, QString::number(pTarefa));
        Clicar(Botao(pTela, "BtBtn_Pesquisar"));
        TPNGrid *lista = pTela.findChild<TPNGrid *>(u"Grd_Grade"_s);
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) == 1; })) << Linhas(lista);
        ClicarLinha(lista, 0);
    }
    // The first row's cell under the column titled pTitulo.
    static QString Celula(TfCad_TarefaDocumentacao &pTela, const QString &pTitulo)
    {
        const QAbstractItemModel *modelo = pTela.findChild<TPNGrid *>(u"Grd_Grade"_s)->model();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == pTitulo)
                return modelo->index(0, coluna).data().toString();
        return u"?"_s;
    }
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            // The classic box says yes with Sim, the dashboard's with Confirmar.
            for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s })
                if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                    sim->click();
                    return;
                }
        });
    }
    // The awaited new function of the demonstration: finished, no documentation, not flagged.
    int Aguardando()
    {
        return Valor(
            u"select first 1 T.ID from TAREFA T where T.ASSUNTO = 'EXPORTACAO DE VENDAS PARA PLANILHA' "
            "and T.STATUS in (8, 9) and T.TIPO = 1 and T.DOCUMENTADO = 0 and not exists (select 1 from "
            "TAREFA_DOCUMENTACAO D where D.FK_TAREFA = T.ID)"_s)
            .AsInteger();
    }
    // Documentation status, link and the task's flag; "-" without a row.
    QString Estado(int pTarefa)
    {
        return Valor(
            u"select coalesce((select D.STATUS || '|' || coalesce(D.LINK, '') from TAREFA_DOCUMENTACAO D "
            "where D.FK_TAREFA = T.ID), '-') || '|' || T.DOCUMENTADO from TAREFA T where T.ID = %1"_s.arg(
                pTarefa))
            .AsString();
    }
};

TEST_F(DocumentacaoTarefaDemonstracao, SupportStartsFinishesAndDeletesADocumentationFromTheMenuOfEachLayout)
{
    const int tarefa = Aguardando();
    ASSERT_GT(tarefa, 0);
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"SUPORTE"_s, layout), 0);
        TfCad_TarefaDocumentacao *tela = AbrirDocumentacao();
        ASSERT_TRUE(tela);
        EXPECT_EQ(Estado(tarefa), u"-|0"_s);

        Escolher(*tela, tarefa);
        EXPECT_EQ(Celula(*tela, u"Tarefa"_s), u"Aguardando Doc."_s);
        Clicar(Botao(*tela, "Btn_Novo"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Estado(tarefa), u"1||0"_s) << "written at once";
        Digitar(tela->DBEd_Link, u"https://ajuda.norvia.com.br/novo"_s);
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Estado(tarefa), u"1|HTTPS://AJUDA.NORVIA.COM.BR/NOVO|0"_s);

        Escolher(*tela, tarefa);
        Mensagens.clear();
        Clicar(Botao(*tela, "Btn_Finalizar"));
        EXPECT_TRUE(Mensagens.join(u'|').contains(u"Documentação finalizada!"_s))
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Estado(tarefa), u"2|HTTPS://AJUDA.NORVIA.COM.BR/NOVO|1"_s);

        Escolher(*tela, tarefa);
        ResponderSim();
        Clicar(Botao(*tela, "Btn_Excluir"));
        EXPECT_EQ(Estado(tarefa), u"-|0"_s) << Mensagens.join(u'|').toStdString();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
        delete tela;
    }
}

TEST_F(DocumentacaoTarefaDemonstracao, TheProgrammerLooksButStartsNothing)
{
    const int tarefa = Aguardando();
    ASSERT_GT(tarefa, 0);
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCad_TarefaDocumentacao *tela = AbrirDocumentacao();
    ASSERT_TRUE(tela);
    Escolher(*tela, tarefa);
    Mensagens.clear();
    Clicar(Botao(*tela, "Btn_Novo"));
    EXPECT_FALSE(tela->EmEdicao());
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"ACESSO RESTRITO!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Estado(tarefa), u"-|0"_s);
}

} // namespace
