// The simplified task entry through the program itself on the demonstration database: the
// analyst (ADMIN) opens "Tarefa" > "Tarefa Simplificada" from the main menu of each layout,
// types a task for a customer of the fiscal team, hands it to PROGRAMADOR, attaches a file and
// picks the task it refers to in the picker, saves with F10 and finds it in "Tarefa" >
// "Consulta" waiting for development among the programmer's tasks; the database is checked
// after each step. The tester may open the entry but starts none.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "access/TPN_MensagemDashboard2.h"
#include "access/T_ExceptionForm.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TfCns_Tarefa.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TCad_TarefaSimplificada.h"
#include "development/tasks/TfCad_TarefaSimplificada.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

const QString kDevolucao = u"CST DO ICMS NA NF-E DE DEVOLUCAO"_s;

class TarefaSimplificadaDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        if (fCad_TarefaSimplificada) {
            fCad_TarefaSimplificada->OnCloseQuery = nullptr;
            delete fCad_TarefaSimplificada.data();
        }
        FecharTela(fCns_Tarefa);
        TDialogoArquivo::InstalarAbertura({});
        TDemonstracaoTeste::TearDown();
    }

    TfCad_TarefaSimplificada *AbrirEntrada()
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, u"Tarefa Simplificada"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] {
            return fCad_TarefaSimplificada && fCad_TarefaSimplificada->isVisible()
                && !fCad_TarefaSimplificada->Cadastro()->FDtSet->ControlsDisabled()
                && !fCad_TarefaSimplificada->Cadastro()->FDtSetTarefaReferenciada->ControlsDisabled();
        })) << Mensagens.join(u'|').toStdString();
        return fCad_TarefaSimplificada.data();
    }
    TfCns_Tarefa *AbrirConsulta()
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, u"Consulta"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCns_Tarefa && fCns_Tarefa->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCns_Tarefa.data();
    }
    static void Informar(QLineEdit *pCampo, const QString &pTexto)
    {
        Digitar(pCampo, pTexto);
        QTest::keyClick(pCampo, Qt::Key_Tab);
    }
    int Id(const QString &pSql) { return Valor(pSql).AsInteger(); }
    // An active customer of the demonstration whose latest negativation, if any, was a release.
    int Cliente()
    {
        return Id(
            u"select first 1 CAD.ID from CADASTRO CAD where CAD.STATUS = 1 and CAD.CHK_CLIENTE = 'S' and "
            "Coalesce((select first 1 CadN.OPERACAO from CADASTRO_NEGATIVACAO CadN where CAD.ID = "
            "CadN.FK_CADASTRO Order by DATA_HORA Desc), 1) = 1 order by CAD.ID"_s);
    }
    int Programador() { return Id(u"select ID from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s); }
    // The grid's text under the column of field pCampo in its only row.
    static QString Celula(TfCns_Tarefa &pTela, const QString &pCampo)
    {
        QAbstractItemModel *modelo = pTela.Grd_Consulta->model();
        const int coluna = TPNGridDataLink::De(pTela.Grd_Consulta)->ColunaDoCampo(pCampo);
        return modelo && modelo->rowCount() == 1 ? modelo->index(0, coluna).data().toString() : QString();
    }

    // F2 and a task for a customer of the fiscal team, handed to PROGRAMADOR, with the subject
    // pAssunto.
    void DigitarTarefa(TfCad_TarefaSimplificada &pTela, const QString &pAssunto)
    {
        QTest::keyClick(pTela.Btn_Novo, Qt::Key_F2);
        ASSERT_TRUE(pTela.Editando()) << Mensagens.join(u'|').toStdString();
        Informar(pTela.DBBtnEd_Cliente, QString::number(Cliente()));
        EXPECT_FALSE(pTela.DBLbl_Cliente->text().isEmpty());
        Informar(pTela.DBBtnEd_Versao, QString::number(Id(u"select max(ID) from VERSAO"_s)));
        Informar(pTela.DBBtnEd_Sistema, QString::number(Id(u"select min(ID) from SISTEMA"_s)));
        Informar(pTela.DBBtnEd_Equipe, QString::number(Equipe()));
        EXPECT_EQ(pTela.DBLbl_Equipe->text(), u"EQUIPE FISCAL"_s);
        Escolher(pTela.DBCmb_Desenvolvedor, u"PROGRAMADOR"_s);
        Digitar(pTela.DBEd_Assunto, pAssunto);
    }
    int Equipe() { return Id(u"select ID from PROG_EQUIPE where DESCRICAO = 'EQUIPE FISCAL'"_s); }

    TestSupport::TRespostasModais FModais;
    QTemporaryDir FPasta;
};

TEST_F(TarefaSimplificadaDemonstracao, TheAnalystTypesATaskForTheProgrammerAndFindsItWaitingForDevelopment)
{
    const int cliente = Cliente();
    const int versao = Id(u"select max(ID) from VERSAO"_s);
    const int sistema = Id(u"select min(ID) from SISTEMA"_s);
    const int equipe = Equipe();
    const int referida = Id(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(kDevolucao));
    const int programador = Programador();
    ASSERT_GT(cliente, 0);
    ASSERT_GT(versao, 0);
    ASSERT_GT(sistema, 0);
    ASSERT_GT(equipe, 0);
    ASSERT_GT(referida, 0);
    const QString anexo = FPasta.filePath(u"boleto-juros.pdf"_s);
    {
        QFile arquivo(anexo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("%PDF-1.4 boleto");
    }
    TDialogoArquivo::InstalarAbertura(
        [anexo](const QString &, const QString &, const QString &, const QString &) { return anexo; });

    const std::pair<TLayout, QString> casos[] = { { TLayout::Classico, u"JUROS DO BOLETO NO CLASSICO"_s },
        { TLayout::Dashboard, u"JUROS DO BOLETO NO PAINEL"_s } };
    for (const auto &[layout, assunto] : casos) {
        SCOPED_TRACE(layout == TLayout::Classico ? "classic" : "dashboard");
        ASSERT_NE(Entrar(u"ADMIN"_s, layout), 0);
        TfCad_TarefaSimplificada *tela = AbrirEntrada();
        ASSERT_TRUE(tela);
        ASSERT_NO_FATAL_FAILURE(DigitarTarefa(*tela, assunto));
        tela->DBMm_Solicitacao->setFocus();
        QTest::keyClicks(tela->DBMm_Solicitacao, u"O boleto soma os juros duas vezes."_s);

        ClicarAba(tela->PgCtrl_Itens, tela->PgCtrl_Itens->indexOf(tela->TbSht_Anexos));
        Clicar(tela->Btn_Anexar);
        EXPECT_EQ(
            tela->PgCtrl_Itens->tabText(tela->PgCtrl_Itens->indexOf(tela->TbSht_Anexos)), u"Anexos(1)"_s);

        // The referenced task is picked in the task search with F5.
        ClicarAba(tela->PgCtrl_Itens, tela->PgCtrl_Itens->indexOf(tela->TbSht_TarefaReferenciada));
        Clicar(tela->Btn_TarefaReferenciadaIncluir);
        FModais.Adicionar([referida](QWidget &pJanela) {
            auto *seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela);
            ASSERT_TRUE(seletor) << pJanela.metaObject()->className();
            Digitar(seletor->Ed_Codigo, QString::number(referida));
            Clicar(seletor->Btn_Pesquisar);
            ASSERT_TRUE(TestSupport::AguardarTela([seletor] { return Linhas(seletor->Grd_Consulta) == 1; }));
            ClicarLinha(seletor->Grd_Consulta, 0);
            Clicar(seletor->btn_SelecionarTarefa);
            if (seletor->isVisible())
                seletor->close();
        });
        QTest::keyClick(tela->DBEd_TarefaReferenciada, Qt::Key_F5);
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_EQ(FModais.Inesperados, 0);
        EXPECT_EQ(tela->DBEd_TarefaReferenciada->text(), QString::number(referida));
        EXPECT_EQ(tela->DBLbl_TarefaReferenciada->text(), kDevolucao);
        Digitar(tela->DBEd_DescTarefaRef, u"mesma rotina de calculo"_s);
        Clicar(tela->Btn_TarefaReferenciadaGravar);

        QTest::keyClick(tela->Btn_TarefaReferenciadaIncluir, Qt::Key_F10);
        ASSERT_FALSE(tela->Editando()) << Mensagens.join(u'|').toStdString();
        const int id = Id(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(assunto));
        ASSERT_GT(id, 0);
        EXPECT_EQ(
            Valor(u"select STATUS || '|' || QTDE_REFERENCIA || '|' || FK_CADASTRO || '|' || FK_EQUIPE || "
                  "'|' || FK_USUARIO from TAREFA where ID = %1"_s.arg(id))
                .AsString(),
            u"4|1|%1|%2|%3"_s.arg(cliente).arg(equipe).arg(
                Id(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s)));
        EXPECT_EQ(
            Id(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1 and FK_DESENVOLVEDOR = %2"_s
                    .arg(id)
                    .arg(programador)),
            1);
        EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1 and STATUS = 1 and "
                     "DESCRICAO_ANALISE = 'OK'"_s.arg(id)),
            1);
        EXPECT_EQ(
            Valor(u"select DESCRICAO || '|' || ANEXO_TIPO from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(id))
                .AsString(),
            u"boleto-juros.pdf|pdf"_s);
        EXPECT_EQ(Valor(u"select FK_TAREFA_REFERENCIADA || '|' || DESCRICAO from TAREFA_REFERENCIADA where "
                        "FK_TAREFA = %1"_s.arg(id))
                      .AsString(),
            u"%1|MESMA ROTINA DE CALCULO"_s.arg(referida));
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela(
            [] { return !fCad_TarefaSimplificada || !fCad_TarefaSimplificada->isVisible(); }));

        // "Consulta de Tarefas" lists it among the programmer's tasks, waiting for development.
        TfCns_Tarefa *consulta = AbrirConsulta();
        ASSERT_TRUE(consulta);
        Digitar(consulta->Ed_Codigo, QString::number(id));
        Informar(consulta->BtnEd_Programador, QString::number(programador));
        Clicar(consulta->Btn_Pesquisar);
        EXPECT_TRUE(TestSupport::AguardarTela([consulta] { return Linhas(consulta->Grd_Consulta) == 1; }))
            << Linhas(consulta->Grd_Consulta) << " " << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(Celula(*consulta, u"TarefaAssunto"_s), assunto);
        EXPECT_EQ(Celula(*consulta, u"Status"_s), u"Aguardando Desenvolvimento"_s);
        consulta->Close();
        EXPECT_TRUE(TestSupport::AguardarTela([] { return !fCns_Tarefa || !fCns_Tarefa->isVisible(); }));
        FecharTela(fCns_Tarefa);
        FecharTela(fCad_TarefaSimplificada);
        Encerrar();
    }
}

// The commit of a save is cut off with the connection, in each layout's real main window: ADMIN
// reads, under a heading that is not an unidentified error's, that the task may or may not be
// stored, and the entry stays. His next F10 reads it back: a task that arrived is told as saved,
// one that did not is written; either way the entry ends and the task is stored once.
TEST_F(TarefaSimplificadaDemonstracao, ASaveWhoseCommitIsCutOffIsStoredOnceInEachLayout)
{
    // Each exception dialog's heading, besides what the fixture records.
    QStringList titulos;
    const auto restaurar = qScopeGuard(
        [this] { TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); }); });
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        Exibir(pDialogo);
        if (const auto *classico = qobject_cast<T_ExceptionForm *>(&pDialogo))
            titulos << classico->Titulo() + u'|' + classico->Texto();
        else if (const auto *painel = qobject_cast<Tf_ExceptionDashboard2 *>(&pDialogo))
            titulos << painel->Titulo() + u'|' + painel->Subtitulo();
    });
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Dashboard ? "dashboard" : "classic");
        ASSERT_NE(Entrar(u"ADMIN"_s, layout), 0);
        ASSERT_EQ(Layout(), layout);
        TfCad_TarefaSimplificada *tela = AbrirEntrada();
        ASSERT_TRUE(tela);
        TCad_TarefaSimplificada &entrada = *tela->Cadastro();
        for (const bool chegou : { true, false }) {
            SCOPED_TRACE(chegou ? "arrived" : "did not arrive");
            const QString assunto
                = u"CORTE NO %1 %2"_s.arg(layout == TLayout::Dashboard ? u"PAINEL"_s : u"CLASSICO"_s,
                    chegou ? u"QUE CHEGOU"_s : u"QUE NAO CHEGOU"_s);
            ASSERT_NO_FATAL_FAILURE(DigitarTarefa(*tela, assunto));
            int enviada = 0;
            entrada.FCadastro->SetOnAfterSendDB([&](QObject *) {
                const auto campo = [](TBaseSistema *pRegistro, const char *pNome) {
                    return pRegistro->Campo(QString::fromLatin1(pNome))->AsString();
                };
                TBaseSistema *tarefa = entrada.FCadastro;
                enviada = tarefa->Campo(u"ID"_s)->AsInteger();
                FObservador->Executar(u"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1"_s.arg(
                    TBaseDadosPadrao::BD()->DtBs()->Id()));
                if (!chegou)
                    return;
                // What the commit would have stored.
                FObservador->Executar(
                    u"insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, "
                    u"STATUS, "
                    "TIPO, ASSUNTO, DIFICULDADE_ESTIMADA) values (%1, %2, %3, %4, %5, %6, 4, 1, '%7', 1)"_s
                        .arg(enviada)
                        .arg(campo(tarefa, "FK_CADASTRO"), campo(tarefa, "FK_USUARIO"),
                            campo(tarefa, "FK_SISTEMA"), campo(tarefa, "FK_VERSAO"),
                            campo(tarefa, "FK_EQUIPE"), assunto));
                FObservador->Executar(
                    u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_ANALISE) values "
                    "(%1, %2, 1, 'OK')"_s.arg(campo(entrada.FCadastroItem, "ID"))
                        .arg(enviada));
                FObservador->Executar(
                    u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, "
                    "FK_ANALISTA) values (%1, %2, %3, %4)"_s.arg(campo(entrada.FCadastroReq, "ID"))
                        .arg(enviada)
                        .arg(Programador())
                        .arg(campo(tarefa, "FK_USUARIO")));
            });
            titulos.clear();
            Mensagens.clear();
            QTest::keyClick(tela->DBEd_Assunto, Qt::Key_F10);
            entrada.FCadastro->SetOnAfterSendDB({});
            ASSERT_GT(enviada, 0) << Mensagens.join(u'|').toStdString();
            ASSERT_FALSE(Mensagens.isEmpty());
            EXPECT_TRUE(Mensagens.last().contains(u"O registro pode ter sido gravado ou não"_s))
                << Mensagens.join(u'|').toStdString();
            ASSERT_FALSE(titulos.isEmpty());
            EXPECT_TRUE(titulos.last().startsWith(u"Validação|"_s)) << titulos.join(u'#').toStdString();
            EXPECT_TRUE(tela->Editando()) << "the entry stays for the retry";

            Mensagens.clear();
            QTest::keyClick(tela->DBEd_Assunto, Qt::Key_F10);
            if (chegou)
                EXPECT_EQ(Mensagens.join(u'|'),
                    u"A gravação anterior chegou ao banco de dados: a tarefa %1 está gravada. Nada foi "
                    u"enviado "
                    "novamente."_s.arg(enviada));
            else
                EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
            EXPECT_FALSE(tela->Editando());
            for (const QString &titulo : titulos)
                EXPECT_FALSE(titulo.contains(u"Erro não identificado"_s) || titulo.contains(u"EFbError"_s))
                    << titulo.toStdString();
            EXPECT_EQ(Id(u"select count(*) from TAREFA where ASSUNTO = '%1'"_s.arg(assunto)), 1);
            EXPECT_EQ(Id(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA in (select ID from TAREFA "
                         "where ASSUNTO = '%1')"_s.arg(assunto)),
                1);
        }
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela(
            [] { return !fCad_TarefaSimplificada || !fCad_TarefaSimplificada->isVisible(); }));
        FecharTela(fCad_TarefaSimplificada);
        Encerrar();
    }
}

TEST_F(TarefaSimplificadaDemonstracao, TheTesterOpensTheEntryButStartsNone)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_TarefaSimplificada *tela = AbrirEntrada();
    ASSERT_TRUE(tela);
    const int tarefas = Id(u"select count(*) from TAREFA"_s);
    Mensagens.clear();
    QTest::mouseClick(tela->Btn_Novo, Qt::LeftButton);
    QTest::keyClick(tela->Btn_Novo, Qt::Key_F2);
    EXPECT_FALSE(tela->Editando());
    EXPECT_EQ(Mensagens.filter(u"ACESSO RESTRITO!"_s).size(), 2) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Id(u"select count(*) from TAREFA"_s), tarefas);
}

} // namespace
