// Task solicitations through the program itself on the demonstration database: the
// administrator opens "Tarefa" > "Solicitação de Tarefas" from the main menu of each layout,
// finds only the tasks he registered, registers one (customer, system, version, team, a
// request from the "Erro" template, a pasted picture and a reference), finds it in its status
// colour, copies it and deletes the copy; and, finishing his technical call as an error, answers
// Yes to the task offer and lands on the prepared task, whose save links the call. The rows are
// checked in the database.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "support/calls/TfCad_MeuChamadoTecnico.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class SolicitacaoTarefasDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        if (fCad_Tarefa) {
            if (fCad_Tarefa->EmEdicao()) {
                ResponderSim();
                fCad_Tarefa->Btn_CancelarClick();
            }
            delete fCad_Tarefa.data();
        }
        FecharTela(fCad_MeuChamadoTecnico);
        TDemonstracaoTeste::TearDown();
    }

    TfCad_Tarefa *AbrirSolicitacoes()
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, u"Solicitação de Tarefas"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCad_Tarefa && fCad_Tarefa->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCad_Tarefa.data();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(TfCad_Tarefa &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    static int Coluna(TPNGrid *pLista, const QString &pTitulo)
    {
        for (int coluna = 0; coluna < pLista->model()->columnCount(); ++coluna)
            if (pLista->model()->headerData(coluna, Qt::Horizontal).toString() == pTitulo)
                return coluna;
        return -1;
    }
    static QStringList Assuntos(TPNGrid *pLista)
    {
        QStringList assuntos;
        const int coluna = Coluna(pLista, u"Assunto"_s);
        for (int linha = 0; linha < Linhas(pLista); ++linha)
            assuntos << pLista->model()->index(linha, coluna).data().toString();
        return assuntos;
    }
    // Every question answered "Sim", as a person clicks it.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            // The classic box answers with "Sim", the dashboard's with "Confirmar".
            for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s, u"Btn_Confirmar"_s })
                if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                    sim->click();
                    return;
                }
        });
    }
    static void Codigo(TPNButtonEdit *pEdit, const QVariant &pCodigo)
    {
        Digitar(pEdit, pCodigo.toString());
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    int Id(const QString &pSql) { return Valor(pSql).AsInteger(); }

    TestSupport::TRespostasModais FModais;
};

TEST_F(SolicitacaoTarefasDemonstracao, TheAdministratorRegistersCopiesAndDeletesATaskFromTheMenuOfEachLayout)
{
    const int admin = Id(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s);
    const int cliente
        = Id(u"select first 1 ID from CADASTRO where RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA'"_s);
    const int equipe = Id(u"select first 1 ID from PROG_EQUIPE where DESCRICAO = 'RETAGUARDA'"_s);
    const int referida = Id(u"select first 1 ID from TAREFA where ASSUNTO = 'BOLETO SAI SEM JUROS'"_s);
    const std::pair<TLayout, const char *> casos[]
        = { { TLayout::Classico, "BALANCA CLASSICA" }, { TLayout::Dashboard, "BALANCA DASHBOARD" } };
    for (const auto &[layout, nome] : casos) {
        SCOPED_TRACE(nome);
        const QString assunto = QString::fromLatin1(nome);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); });
        ASSERT_EQ(Entrar(u"ADMIN"_s, layout), admin);
        ASSERT_EQ(Layout(), layout);
        TfCad_Tarefa *tela = AbrirSolicitacoes();
        ASSERT_TRUE(tela);
        ResponderSim();

        // Only his own tasks: the four of the demonstration and those of an earlier layout.
        const int minhas = Id(u"select count(*) from TAREFA where FK_USUARIO = %1"_s.arg(admin));
        ASSERT_GE(minhas, 4);
        Clicar(Botao(*tela, "BtBtn_Pesquisar"));
        TPNGrid *lista = Lista(*tela);
        ASSERT_TRUE(TestSupport::AguardarTela([&] { return Linhas(lista) == minhas; }))
            << Linhas(lista) << " " << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(Assuntos(lista).contains(u"CONTAS A PAGAR DUPLICADAS"_s));
        EXPECT_FALSE(Assuntos(lista).contains(u"BOLETO SAI SEM JUROS"_s));

        Clicar(Botao(*tela, "Btn_Novo"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Codigo(tela->DBBtnEd_Cliente, cliente);
        Codigo(tela->DBBtnEd_Sistema, 1);
        Codigo(tela->DBBtnEd_Versao, 7);
        Codigo(tela->DBBtnEd_Equipe, equipe);
        Escolher(tela->DBCmb_Tipo, u"Erro"_s);
        Escolher(tela->DBCmb_Impacto, u"2"_s);
        Escolher(tela->DBCmb_Incidencia, u"4"_s);
        Digitar(tela->DBEd_Assunto, assunto);
        Clicar(tela->Btn_ItemNovo);
        ASSERT_TRUE(TestSupport::AguardarTela(
            [tela] { return tela->DBMm_Solicitacao->toPlainText().startsWith(u"Ambiente: "_s); }));
        QTest::keyClick(tela->DBMm_Solicitacao, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(tela->DBMm_Solicitacao, u"Peso nao chega ao PDV"_s);
        Clicar(tela->Btn_ItemGravar);
        // A picture pasted on the attachments tab.
        ClicarAba(tela->PgCtrl_Detalhes, tela->PgCtrl_Detalhes->indexOf(tela->TbSht_Anexos));
        QImage figura(40, 20, QImage::Format_RGB32);
        figura.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(figura);
        Clicar(tela->Frm_Anexo->Btn_ColarAnexo);
        ClicarAba(tela->PgCtrl_Detalhes, tela->PgCtrl_Detalhes->indexOf(tela->TbSht_Referenciada));
        Clicar(tela->Btn_RefIncluir);
        Codigo(tela->DBBtnEd_TarefaRef, referida);
        Clicar(tela->Btn_RefGravar);
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();

        const int id = Id(u"select max(ID) from TAREFA where ASSUNTO = '%1'"_s.arg(assunto));
        EXPECT_EQ(
            Valor(u"select FK_USUARIO || '|' || STATUS || '|' || TIPO || '|' || QTDE_REFERENCIA from TAREFA "
                  "where ID = %1"_s.arg(id))
                .AsString(),
            u"%1|0|0|1"_s.arg(admin));
        EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1 and DESCRICAO_SOLICITACAO "
                     "containing 'Peso nao chega'"_s.arg(id)),
            1);
        EXPECT_EQ(
            Id(u"select count(*) from TAREFA_ANEXO where FK_TAREFA = %1 and MOMENTO_ORIGEM = 0"_s.arg(id)), 1)
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(
            Id(u"select FK_TAREFA_REFERENCIADA from TAREFA_REFERENCIADA where FK_TAREFA = %1"_s.arg(id)),
            referida);
        // Found again in the list, in the colour of "Aguardando Análise".
        ASSERT_TRUE(TestSupport::AguardarTela([&] { return Assuntos(lista).contains(assunto); }));

        // A copy of it, saved and then deleted while it awaits analysis.
        ClicarLinha(lista, Assuntos(lista).indexOf(assunto));
        Clicar(tela->Btn_Copiar);
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Clicar(Botao(*tela, "Btn_Gravar"));
        ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        const int copia = Id(u"select max(ID) from TAREFA where ASSUNTO = '%1'"_s.arg(assunto));
        ASSERT_NE(copia, id);
        ASSERT_TRUE(TestSupport::AguardarTela([&] { return Linhas(lista) > 0; }));
        Digitar(tela->Ed_ID, QString::number(copia));
        Clicar(Botao(*tela, "BtBtn_Pesquisar"));
        ASSERT_TRUE(TestSupport::AguardarTela([&] { return Linhas(lista) == 1; }));
        ClicarLinha(lista, 0);
        Clicar(Botao(*tela, "Btn_Excluir"));
        EXPECT_EQ(Id(u"select count(*) from TAREFA where ID = %1"_s.arg(copia)), 0)
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(copia)), 0);
        EXPECT_EQ(Id(u"select count(*) from TAREFA where ID = %1"_s.arg(id)), 1);
        Clicar(Botao(*tela, "BtBtn_LimparPesquisa"));
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela([] { return !fCad_Tarefa || !fCad_Tarefa->isVisible(); }));
    }
}

TEST_F(SolicitacaoTarefasDemonstracao, FinishingACallAsAnErrorPreparesTheTaskAndItsSaveLinksTheCall)
{
    const int chamado
        = Id(u"select ID from CHAMADO_TECNICO where DESCRICAO = 'BOLETO SAI COM VENCIMENTO ERRADO'"_s);
    const int equipe = Id(u"select first 1 ID from PROG_EQUIPE where DESCRICAO = 'RETAGUARDA'"_s);
    ASSERT_NE(Entrar(u"SUPORTE3"_s, TLayout::Classico), 0);
    ASSERT_TRUE(AbrirMenu({ u"Chamado Técnico"_s, u"Meus Chamados"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] {
        return fCad_MeuChamadoTecnico && fCad_MeuChamadoTecnico->isVisible();
    })) << Mensagens.join(u'|').toStdString();
    TfCad_MeuChamadoTecnico &chamados = *fCad_MeuChamadoTecnico;
    Digitar(chamados.Ed_Codigo, QString::number(chamado));
    Clicar(chamados.Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&] { return Linhas(chamados.DBGrd_Consulta) > 0; }))
        << Mensagens.join(u'|').toStdString();
    int linha = -1;
    for (int i = 0; i < Linhas(chamados.DBGrd_Consulta) && linha < 0; ++i)
        for (int c = 0; c < chamados.DBGrd_Consulta->model()->columnCount(); ++c)
            if (chamados.DBGrd_Consulta->model()->index(i, c).data().toString()
                == u"BOLETO SAI COM VENCIMENTO ERRADO"_s)
                linha = i;
    ASSERT_GE(linha, 0);
    ClicarLinha(chamados.DBGrd_Consulta, linha);
    ResponderSim();
    // The conclusion "Erro", third of the list.
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        if (!dialogo) {
            ADD_FAILURE() << pJanela.metaObject()->className();
            pJanela.close();
            return;
        }
        QListWidget *lista = dialogo->ListBox_Principal();
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
    });
    Clicar(chamados.Btn_Finalizar);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Tarefa && fCad_Tarefa->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_Tarefa &tela = *fCad_Tarefa;
    ASSERT_TRUE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Deseja gerar uma tarefa referente a este Chamado?"_s))
        << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(TestSupport::AguardarTela(
        [&] { return tela.DBEd_Assunto->text() == u"BOLETO SAI COM VENCIMENTO ERRADO"_s; }));
    EXPECT_EQ(tela.DBCmb_Tipo->currentText(), u"Erro"_s);
    EXPECT_EQ(Id(u"select STATUS from CHAMADO_TECNICO where ID = %1"_s.arg(chamado)), 1);
    const int antes = Id(u"select coalesce(FK_TAREFA, 0) from CHAMADO_TECNICO where ID = %1"_s.arg(chamado));

    Codigo(tela.DBBtnEd_Equipe, equipe);
    ASSERT_TRUE(tela.DBCmb_Impacto->isEnabled() && tela.DBCmb_Incidencia->isEnabled())
        << tela.DBCmb_Tipo->currentText().toStdString() << " " << tela.Btn_ItemNovo->isEnabled();
    Escolher(tela.DBCmb_Impacto, u"3"_s);
    Escolher(tela.DBCmb_Incidencia, u"3"_s);
    Clicar(Botao(tela, "Btn_Gravar"));
    ASSERT_FALSE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
    const int tarefa = Id(u"select max(ID) from TAREFA where ASSUNTO = 'BOLETO SAI COM VENCIMENTO ERRADO'"_s);
    EXPECT_NE(tarefa, antes);
    EXPECT_EQ(Id(u"select FK_TAREFA from CHAMADO_TECNICO where ID = %1"_s.arg(chamado)), tarefa);
    EXPECT_EQ(Id(u"select REUNIAO_VERSAO from TAREFA where ID = %1"_s.arg(tarefa)), 1);
    EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1 and DESCRICAO_SOLICITACAO "
                 "containing 'vencimento um dia antes'"_s.arg(tarefa)),
        1);
}

} // namespace
