// The simplified task screen as a person uses it, offscreen on an embedded database: F2, codes
// typed and left with Tab, the team's developers, the three refusals of a save, the referenced
// task and the attachments typed with the entry, F10 writing the task in status 4 with impact and
// incidence 1, the referred task shown on a double click, a cancel and a closing refused while
// typing, and a user without the right.

#include "AnaliseTarefaTeste.h"

#include "data/TPN_Anexo.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "development/tasks/TCad_TarefaSimplificada.h"
#include "development/tasks/TfCad_TarefaSimplificada.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// ADMIN belongs to team 1 RETAGUARDA (programmers BRUNA and PEDRO), not to team 2.
class TelaTarefaSimplificada : public TAnaliseTarefaTeste {
protected:
    void SetUp() override
    {
        TAnaliseTarefaTeste::SetUp();
        Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (7, 1, 3)"_s);
        Executar(u"update PROG_EQUIPE set STATUS = 0 where ID = 2"_s);
    }
    void TearDown() override
    {
        if (FTela)
            FTela->OnCloseQuery = nullptr;
        FTela.reset();
        TDialogoArquivo::InstalarAbertura({});
        QGuiApplication::clipboard()->clear();
        TAnaliseTarefaTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_TarefaSimplificada>();
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        // The controls bound at creation show the entry once their batch of bindings is over.
        TCad_TarefaSimplificada *entrada = FTela->Cadastro();
        ASSERT_TRUE(QTest::qWaitFor([entrada] {
            return !entrada->FDtSet->ControlsDisabled() && !entrada->FDtSetAnexos->ControlsDisabled()
                && !entrada->FDtSetTarefaReferenciada->ControlsDisabled();
        }));
    }
    // pTexto typed into a code field and left with Tab, which runs its check.
    void Informar(QLineEdit *pCampo, const QString &pTexto)
    {
        Digitar(pCampo, pTexto);
        QTest::keyClick(pCampo, Qt::Key_Tab);
    }
    QStringList Desenvolvedores() const
    {
        QStringList nomes;
        for (int i = 0; i < FTela->DBCmb_Desenvolvedor->count(); ++i)
            nomes << FTela->DBCmb_Desenvolvedor->itemText(i);
        return nomes;
    }
    QString Aba(QWidget *pPagina) const
    {
        return FTela->PgCtrl_Itens->tabText(FTela->PgCtrl_Itens->indexOf(pPagina));
    }
    // F2 and every field a save needs but the team and the developer.
    void Preencher()
    {
        QTest::keyClick(FTela->Btn_Novo, Qt::Key_F2);
        ASSERT_TRUE(FTela->Editando()) << Dialogos.join(u'\n').toStdString();
        Informar(FTela->DBBtnEd_Cliente, u"500"_s);
        Informar(FTela->DBBtnEd_Versao, u"20"_s);
        Informar(FTela->DBBtnEd_Sistema, u"10"_s);
        Digitar(FTela->DBEd_Assunto, u"relatorio de vendas"_s);
    }
    int Tarefas() { return Contar(u"TAREFA"_s, u"STATUS = 4"_s); }
    void Pressionar(Qt::Key pTecla)
    {
        QWidget *foco = FTela->focusWidget() ? FTela->focusWidget() : FTela.get();
        QTest::keyClick(foco, pTecla);
    }

    std::unique_ptr<TfCad_TarefaSimplificada> FTela;
};

TEST_F(TelaTarefaSimplificada, ATaskTypedWithAReferenceAndAnAttachmentIsSavedHandedToTheChosenDeveloper)
{
    const int referida = TarefaGravada(9);
    AbrirTela();
    EXPECT_TRUE(FTela->Btn_Novo->isEnabled());
    EXPECT_FALSE(FTela->Btn_Gravar->isEnabled());
    EXPECT_FALSE(FTela->DBBtnEd_Cliente->isEnabled());
    EXPECT_TRUE(FTela->DBMm_Solicitacao->isReadOnly());
    EXPECT_FALSE(FTela->Btn_Anexar->isEnabled());
    EXPECT_TRUE(FTela->Btn_AnexoAbrir->isEnabled());
    EXPECT_FALSE(FTela->Btn_TarefaReferenciadaIncluir->isEnabled());
    EXPECT_EQ(FTela->PgCtrl_Itens->currentWidget(), FTela->TbSht_Solicitacao);

    Preencher();
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(0)"_s);
    EXPECT_EQ(FTela->DBLbl_Usuario->text(), u"ADMIN"_s);
    EXPECT_EQ(FTela->DBLbl_Status->text(), u"Análise Aprovada"_s);
    EXPECT_EQ(FTela->DBCmb_Tipo->currentText(), u"Nova Função"_s);
    EXPECT_EQ(FTela->DBCmb_DificuldadeEstimada->currentText(), u"1"_s);
    EXPECT_EQ(FTela->DBLbl_Cliente->text(), u"MERCADO ATIVO"_s);
    EXPECT_EQ(FTela->DBLbl_Versao->text(), u"1.0"_s);
    EXPECT_EQ(FTela->DBLbl_Sistema->text(), u"GESTAO"_s);
    Informar(FTela->DBBtnEd_Projeto, u"1"_s);
    EXPECT_EQ(FTela->DBLbl_Projeto->text(), u"NFS-E"_s);
    Informar(FTela->DBBtnEd_Equipe, u"1"_s);
    EXPECT_EQ(FTela->DBLbl_Equipe->text(), u"RETAGUARDA"_s);
    // The tester and the inactive programmer of the team are not offered.
    EXPECT_EQ(Desenvolvedores(), (QStringList { u"BRUNA"_s, u"PEDRO"_s }));
    Escolher(FTela->DBCmb_Desenvolvedor, u"PEDRO"_s);
    // An error needs impact and incidence, which the screen sets itself.
    Escolher(FTela->DBCmb_Tipo, u"Erro"_s);
    Escolher(FTela->DBCmb_DificuldadeEstimada, u"8"_s);
    Escolher(FTela->DBCmb_ReuniaoVersao, u"Sim"_s);
    FTela->DBMm_Solicitacao->setFocus();
    QTest::keyClicks(FTela->DBMm_Solicitacao, u"Vendas por vendedor no mes"_s);

    ClicarAba(FTela->PgCtrl_Itens, FTela->PgCtrl_Itens->indexOf(FTela->TbSht_Anexos));
    const QString planilha = Arquivo(u"pasta.2026/vendas.xlsx"_s, 64);
    TDialogoArquivo::InstalarAbertura(
        [planilha](const QString &, const QString &, const QString &, const QString &) { return planilha; });
    Clicar(FTela->Btn_Anexar);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(1)"_s);
    EXPECT_TRUE(FTela->Btn_Anexar->hasFocus());

    ClicarAba(FTela->PgCtrl_Itens, FTela->PgCtrl_Itens->indexOf(FTela->TbSht_TarefaReferenciada));
    EXPECT_FALSE(FTela->DBEd_TarefaReferenciada->isEnabled());
    Clicar(FTela->Btn_TarefaReferenciadaIncluir);
    EXPECT_TRUE(FTela->DBEd_TarefaReferenciada->hasFocus());
    EXPECT_EQ(FTela->DBCmb_TipoTarefaRef->currentText(), u"Erro"_s);
    EXPECT_FALSE(FTela->Btn_TarefaReferenciadaIncluir->isEnabled());
    Informar(FTela->DBEd_TarefaReferenciada, QString::number(referida));
    EXPECT_EQ(FTela->DBLbl_TarefaReferenciada->text(), u"TAREFA %1"_s.arg(referida));
    Escolher(FTela->DBCmb_TipoTarefaRef, u"Nova Função"_s);
    Digitar(FTela->DBEd_DescTarefaRef, u"mesmo relatorio"_s);
    Clicar(FTela->Btn_TarefaReferenciadaGravar);
    EXPECT_TRUE(FTela->Btn_TarefaReferenciadaIncluir->hasFocus());
    // A double click shows the referred task in the detail viewer.
    QString mostrado;
    FModais.Adicionar([&mostrado](QWidget &pJanela) {
        mostrado = QString::fromLatin1(pJanela.metaObject()->className());
        pJanela.close();
    });
    DuploClique(FTela->DBgrd_TarefaReferenciada, 0);
    EXPECT_TRUE(QTest::qWaitFor([&mostrado] { return !mostrado.isEmpty(); }))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(mostrado, u"TfCns_TarefaDetalhe"_s);

    Pressionar(Qt::Key_F10);
    ASSERT_FALSE(FTela->Editando()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Dialogos.isEmpty()) << "no message on success: " << Dialogos.join(u'\n').toStdString();
    const int id = Valor(u"select max(ID) from TAREFA"_s).AsInteger();
    EXPECT_EQ(
        Valor(u"select STATUS || '|' || TIPO || '|' || IMPACTO || '|' || INCIDENCIA || '|' || "
              "DIFICULDADE_ESTIMADA || '|' || REUNIAO_VERSAO || '|' || QTDE_REFERENCIA || '|' || ASSUNTO "
              "|| '|' || FK_CADASTRO || '|' || FK_VERSAO || '|' || FK_PROJETO || '|' || FK_SISTEMA || '|' "
              "|| FK_EQUIPE || '|' || FK_USUARIO from TAREFA where ID = %1"_s.arg(id))
            .AsString(),
        u"4|0|1|1|8.00|1|1|RELATORIO DE VENDAS|500|20|1|10|1|3"_s);
    EXPECT_EQ(Valor(u"select cast(DESCRICAO_SOLICITACAO as varchar(200)) || '|' || DESCRICAO_ANALISE || '|' "
                    "|| STATUS from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(id))
                  .AsString(),
        u"Vendas por vendedor no mes|OK|1"_s);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s,
                  u"FK_TAREFA = %1 and FK_DESENVOLVEDOR = %2 and FK_ANALISTA = 3"_s.arg(id).arg(kPedro)),
        1);
    EXPECT_EQ(Valor(u"select DESCRICAO || '|' || ANEXO_TIPO || '|' || octet_length(ANEXO) || '|' || "
                    "MOMENTO_ORIGEM from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(id))
                  .AsString(),
        u"vendas.xlsx|xlsx|64|0"_s);
    EXPECT_EQ(Valor(u"select FK_TAREFA_REFERENCIADA || '|' || TIPO || '|' || DESCRICAO from "
                    "TAREFA_REFERENCIADA where FK_TAREFA = %1"_s.arg(id))
                  .AsString(),
        u"%1|1|MESMO RELATORIO"_s.arg(referida));
    EXPECT_EQ(Alertas().size(), 1) << Alertas().join(u'\n').toStdString();
    EXPECT_TRUE(Alertas().constFirst().startsWith(u"20:22:"_s)) << Alertas().join(u'\n').toStdString();

    // The screen is back at rest, its lists empty, and a new entry starts from nothing.
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos"_s);
    EXPECT_TRUE(FTela->Btn_Novo->isEnabled());
    EXPECT_TRUE(FTela->DBMm_Solicitacao->isReadOnly());
    QTest::keyClick(FTela->Btn_Novo, Qt::Key_F2);
    ASSERT_TRUE(FTela->Editando());
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(0)"_s);
    EXPECT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 0);
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 0);
    EXPECT_TRUE(FTela->DBBtnEd_Cliente->text().isEmpty());
    EXPECT_EQ(FTela->DBCmb_Desenvolvedor->count(), 0);
}

TEST_F(TelaTarefaSimplificada, TheTeamRefillsTheDevelopersAndTheThreeGuardsStopTheSave)
{
    AbrirTela();
    Preencher();
    // A blocked customer is no choice.
    Informar(FTela->DBBtnEd_Cliente, u"503"_s);
    EXPECT_TRUE(FTela->DBBtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(FTela->DBLbl_Cliente->text().isEmpty());
    Informar(FTela->DBBtnEd_Cliente, u"504"_s);
    EXPECT_EQ(FTela->DBLbl_Cliente->text(), u"LIBERADA"_s);

    Pressionar(Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();

    Informar(FTela->DBBtnEd_Equipe, u"1"_s);
    Escolher(FTela->DBCmb_Desenvolvedor, u"BRUNA"_s);
    // Leaving the team again empties the list before refilling it: the choice is gone.
    Informar(FTela->DBBtnEd_Equipe, u"1"_s);
    EXPECT_EQ(Desenvolvedores(), (QStringList { u"BRUNA"_s, u"PEDRO"_s }));
    EXPECT_EQ(FTela->DBCmb_Desenvolvedor->currentIndex(), -1);
    Dialogos.clear();
    Pressionar(Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"Selecione um desenvolvedor!"_s)) << Dialogos.join(u'\n').toStdString();

    // A team of which ADMIN is no member clears the code and the list.
    Escolher(FTela->DBCmb_Desenvolvedor, u"PEDRO"_s);
    Informar(FTela->DBBtnEd_Equipe, u"2"_s);
    EXPECT_TRUE(FTela->DBBtnEd_Equipe->text().isEmpty());
    EXPECT_TRUE(FTela->DBLbl_Equipe->text().isEmpty());
    EXPECT_EQ(FTela->DBCmb_Desenvolvedor->count(), 0);
    EXPECT_TRUE(FTela->Cadastro()->FDtSet->FieldByName(u"TQ_FK_DESENVOLVEDOR"_s).IsNull());
    Dialogos.clear();
    Pressionar(Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();

    Informar(FTela->DBBtnEd_Equipe, u"1"_s);
    Escolher(FTela->DBCmb_Desenvolvedor, u"BRUNA"_s);
    ClicarAba(FTela->PgCtrl_Itens, FTela->PgCtrl_Itens->indexOf(FTela->TbSht_TarefaReferenciada));
    Clicar(FTela->Btn_TarefaReferenciadaIncluir);
    Dialogos.clear();
    Clicar(FTela->Btn_Gravar);
    EXPECT_TRUE(Mostrou(u"Por favor grave ou cancele a tarefa referenciada primeiro !"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Tarefas(), 0);
    Clicar(FTela->Btn_TarefaReferenciadaCancelar);

    // A refusal of the task's own rules keeps everything typed.
    Informar(FTela->DBBtnEd_Sistema, u"99"_s);
    Dialogos.clear();
    Clicar(FTela->Btn_Gravar);
    EXPECT_TRUE(Mostrou(u"Informe o Sistema!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->Editando());
    EXPECT_EQ(FTela->DBEd_Assunto->text(), u"RELATORIO DE VENDAS"_s);
    EXPECT_EQ(Tarefas(), 0);

    Informar(FTela->DBBtnEd_Sistema, u"10"_s);
    Escolher(FTela->DBCmb_Desenvolvedor, u"BRUNA"_s);
    Clicar(FTela->Btn_Gravar);
    ASSERT_FALSE(FTela->Editando()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_DESENVOLVEDOR = %1"_s.arg(kBruna)), 1);
    EXPECT_EQ(
        Valor(u"select IMPACTO || '|' || INCIDENCIA || '|' || FK_CADASTRO from TAREFA where STATUS = 4"_s)
            .AsString(),
        u"0|0|504"_s)
        << "a new function has neither: the task's own rule clears the screen's 1";
    EXPECT_TRUE(Valor(u"select FK_PROJETO from TAREFA where STATUS = 4"_s).IsNull());
}

TEST_F(TelaTarefaSimplificada, AttachmentsStopAtTheFileOverTenMegabytesAndAPasteWithoutPictureDoesNothing)
{
    AbrirTela();
    Preencher();
    ClicarAba(FTela->PgCtrl_Itens, FTela->PgCtrl_Itens->indexOf(FTela->TbSht_Anexos));
    Clicar(FTela->Btn_AnexoAbrir);
    Clicar(FTela->Btn_AnexoDownload);
    EXPECT_EQ(Dialogos.size(), 2) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Não há anexo!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Não há anexos!"_s)) << Dialogos.join(u'\n').toStdString();
    Dialogos.clear();
    const QStringList arquivos { Arquivo(u"log.txt"_s, 10),
        Arquivo(u"grande.iso"_s, TPN_Anexo::TamanhoMaximo + 1), Arquivo(u"tela.png"_s, 20) };
    TDialogoArquivo::InstalarAbertura([arquivos](const QString &, const QString &, const QString &,
                                          const QString &) { return arquivos.join(u'\n'); });
    Clicar(FTela->Btn_Anexar);
    ASSERT_EQ(Dialogos.size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Dialogos.constFirst().contains(u"O Arquivo não pode ser maior que 10mb!"_s));
    EXPECT_TRUE(Dialogos.constFirst().contains(u"grande.iso"_s));
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 1);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(1)"_s);

    QGuiApplication::clipboard()->clear();
    Clicar(FTela->Btn_ColarAnexo);
    QTest::keyClick(FTela->DBGrd_Anexos, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 1);
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(imagem);
    QTest::keyClick(FTela->DBGrd_Anexos, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 2);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(2)"_s);

    // Deleting asks first; a "no" keeps the row.
    ClicarLinha(FTela->DBGrd_Anexos, 0);
    FSim = false;
    Dialogos.clear();
    Clicar(FTela->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o Anexo?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 2);
    FSim = true;
    Clicar(FTela->Btn_AnexoExcluir);
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 1);
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos(1)"_s);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"1 = 1"_s), 0) << "nothing is written before the save";
}

TEST_F(TelaTarefaSimplificada, TheWindowStaysOpenWhileTypingAndACancelEmptiesTheEntry)
{
    AbrirTela();
    Preencher();
    FTela->Close();
    EXPECT_TRUE(FTela->isVisible()) << "refused while typing";
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();

    FSim = false;
    Pressionar(Qt::Key_F9);
    EXPECT_TRUE(Mostrou(u"Deseja cancelar a inclusão ou a edição deste registro?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->Editando());
    FSim = true;
    Pressionar(Qt::Key_F9);
    EXPECT_FALSE(FTela->Editando());
    EXPECT_EQ(Aba(FTela->TbSht_Anexos), u"Anexos"_s);
    EXPECT_TRUE(FTela->DBBtnEd_Cliente->text().isEmpty());
    EXPECT_EQ(Tarefas(), 0);
    FTela->Close();
    EXPECT_FALSE(FTela->isVisible());
}

// PAULO may open the screen but start no entry, by click or key.
TEST_F(TelaTarefaSimplificada, AUserWithoutTheRightStartsNoEntry)
{
    EntrarSemDireitos(u"TfCad_TarefaSimplificada"_s);
    AbrirTela();

    QTest::mouseClick(FTela->Btn_Novo, Qt::LeftButton);
    QTest::keyClick(FTela->Btn_Novo, Qt::Key_F2);
    EXPECT_FALSE(FTela->Editando());
    EXPECT_EQ(Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 2) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->Cadastro()->FDtSet->RecordCount(), 0);
    TPermissaoPadrao::INICIALIZAR();
}

} // namespace
