// The task control, developer task follow-up and version follow-up screens driven as a person
// does: codes typed and left with Tab, choices moved with the arrow keys, "Gerar" clicked; the
// checks come in their order, and the module each click makes carries what the screen showed.

#include "AcompanhamentoTeste.h"

#include "TelaRelatorioTeste.h"

#include "core/TDadosGerais.h"
#include "fixedreports/TDMRel_ControleTarefa.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorTarefas.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorVersoes.h"
#include "fixedreports/TDMrel_AcompanhamentoGeralVersoes.h"
#include "fixedreports/TfRel_AcompanhamentoTarefaDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoDesenvolvedor.h"
#include "fixedreports/TfRel_AcompanhamentoVersaoGeral.h"
#include "fixedreports/TfRel_ControleTarefa.h"
#include "reportengine/TRptPage.h"
#include "widgets/TPNControles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestAcompanhamento;
using namespace TelaTeste;

namespace {

class TelasAcompanhamento : public TestSupport::TTelaRelatorioTeste<TAcompanhamentoTeste> {
protected:
    void SetUp() override
    {
        TTelaRelatorioTeste::SetUp();
        // DUDA is the logged user: FISCAL is his team, VAREJO is not.
        TDadosGerais::getInstance().UsuarioAtual().ID = FDuda;
    }
    static void Preencher(QLineEdit *pEdit, const QString &pTexto)
    {
        Digitar(pEdit, pTexto);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }

    // Clicks pBotao; the message it showed, empty for none.
    QString Recusa(QAbstractButton *pBotao)
    {
        const qsizetype antes = FDialogos.Dialogos.size();
        FTela->activateWindow();
        Clicar(pBotao);
        return FDialogos.Dialogos.size() > antes ? FDialogos.Dialogos.constLast() : QString();
    }
};

TEST_F(TelasAcompanhamento, GeneralVersionScreenTakesOnlyTheUsersTeamsAndPreviewsTheShares)
{
    Versoes();
    auto *tela = Abrir<TfRel_AcompanhamentoVersaoGeral>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Acompanhamento geral de versões"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione uma Versão!"_s));
    Preencher(tela->BtnEd_Versao, u"x"_s + QString::number(FC) + u"-"_s);
    EXPECT_EQ(tela->BtnEd_Versao->text(), QString::number(FC)) << "only digits reach the box";
    EXPECT_EQ(tela->Lbl_Versao->text(), u"4.0"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione uma Equipe!"_s));
    // VAREJO exists, but DUDA is none of its members.
    Preencher(tela->BtnEd_Equipe, QString::number(FOutraEquipe));
    EXPECT_TRUE(tela->BtnEd_Equipe->text().isEmpty());
    EXPECT_TRUE(tela->Lbl_Equipe->text().isEmpty());
    Preencher(tela->BtnEd_Equipe, QString::number(FEquipe));
    EXPECT_EQ(tela->Lbl_Equipe->text(), u"FISCAL"_s);

    auto *modulo = Gerar<TDMrel_AcompanhamentoGeralVersoes>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->Versao(), FC);
    EXPECT_EQ(modulo->Equipe(), FEquipe);
    const QString texto = TextoDaPrevia();
    for (const QString &esperado : { u"ACOMPANHAMENTO DE VERSÃO"_s, u"30,83%"_s, u"66,67%"_s,
             u"Análise Problema"_s, u"Erros  Contestados"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << '\n' << texto.toStdString();
    // For a person to look at: the points section as the preview shows it.
    Ultima()->showMaximized();
    QTest::qWait(200);
    Ultima()->grab().save(u"acompanhamento_versoes.png"_s);
    EXPECT_EQ(modulo->ppChart_TotalPontos->Title, u"Total de Pontos x Versao"_s);
    EXPECT_EQ(modulo->ppChart_TotalPontos->Series[0].Points.size(), 4u);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Acompanhamento de Versões #1"_s);
}

TEST_F(TelasAcompanhamento, DeveloperVersionScreenListsTheActiveProgrammersByName)
{
    Versoes();
    auto *tela = Abrir<TfRel_AcompanhamentoVersaoDesenvolvedor>();
    QStringList nomes;
    for (int i = 0; i < tela->Cmb_Desenvolvedor->count(); ++i)
        nomes << tela->Cmb_Desenvolvedor->itemText(i);
    EXPECT_EQ(nomes, (QStringList { u"DUDA"_s, u"DUDA SILVA"_s })) << "the tester is no programmer";
    EXPECT_EQ(tela->Cmb_Desenvolvedor->currentText(), u"DUDA"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione uma Versão!"_s));
    Preencher(tela->BtnEd_Versao, QString::number(FC));
    Escolher(tela->Cmb_Desenvolvedor, u"DUDA SILVA"_s);
    Escolher(tela->Cmb_Desenvolvedor, u"DUDA"_s);
    auto *modulo = Gerar<TDMrel_AcompanhamentoDesenvolvedorVersoes>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->DesenvolvedorID(), FDuda);
    const QString texto = TextoDaPrevia();
    EXPECT_TRUE(texto.contains(u"Todos os sistemas - DUDA"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Erros Contestados"_s));
    EXPECT_TRUE(texto.contains(u"30,83%"_s));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Acompanhamento de Versões por Desenvolvedor #1"_s);

    // No active programmer: the developer is asked for before the version.
    delete FTela.data();
    Executar(u"update SYS_USUARIO set STATUS = 1"_s);
    auto *vazia = Abrir<TfRel_AcompanhamentoVersaoDesenvolvedor>();
    EXPECT_EQ(vazia->Cmb_Desenvolvedor->count(), 0);
    EXPECT_TRUE(Recusa(vazia->Btn_Gerar).contains(u"Selecione um Desenvolvedor!"_s));
}

TEST_F(TelasAcompanhamento, TaskControlAsksForTheTypeThenTheVersionAndNamesAVersionWithoutStart)
{
    Versoes();
    auto *tela = Abrir<TfRel_ControleTarefa>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Controle de Tarefas"_s);
    EXPECT_EQ(tela->Cmb_Tipo->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->Cmb_Tipo->count(), 10);
    tela->Cmb_Tipo->setCurrentIndex(-1);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione um Tipo!"_s));
    Escolher(tela->Cmb_Tipo, u"Todos"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione uma Versão!"_s));
    Preencher(tela->BtnEd_Versao, QString::number(FC));
    EXPECT_EQ(tela->Lbl_VersaoLkp->text(), u"4.0"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"4.0"_s)) << "C has no log row";
    EXPECT_TRUE(Janelas().isEmpty());
    Digitar(tela->MkEd_DataIni, u"31022026"_s);
    QTest::keyClick(tela->MkEd_DataIni, Qt::Key_Tab);
    EXPECT_TRUE(FDialogos.Dialogos.constLast().contains(u"Data invalida!"_s));

    Preencher(tela->BtnEd_Versao, QString::number(FA));
    Escolher(tela->Cmb_Tipo, u"Erro"_s);
    Digitar(tela->MkEd_DataIni, QString());
    auto *modulo = Gerar<TDMRel_ControleTarefa>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FVersao, FA);
    EXPECT_EQ(modulo->FTipo, 0);
    const QString texto = TextoDaPrevia();
    EXPECT_TRUE(texto.contains(u"Geral da versão"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"537"_s));
    EXPECT_FALSE(texto.contains(u"Ecommerce"_s));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Controle de Tarefas - Pontuação #1"_s);
}

TEST_F(TelasAcompanhamento, DeveloperTaskScreenOpensOnLastMonthAndLocksTheDeveloperPerTeam)
{
    TTarefaLinha tarefa;
    tarefa.Equipe = FEquipe;
    tarefa.Pontos = 3;
    tarefa.Assunto = u"ENTREGA DO MES"_s;
    const QDate mesPassado = QDate::currentDate().addMonths(-1);
    const QString fim = QDate(mesPassado.year(), mesPassado.month(), 10).toString(u"yyyy-MM-dd 10:00"_s);
    FLinhas.Vincular(FLinhas.Tarefa(tarefa), Requisicao(0, fim, FDuda));

    auto *tela = Abrir<TfRel_AcompanhamentoTarefaDesenvolvedor>();
    EXPECT_EQ(tela->Caption(), u"Acompanhamento de tarefas por desenvolvedor"_s);
    EXPECT_EQ(tela->CmbBox_Meses->currentIndex(), mesPassado.month() - 1);
    EXPECT_EQ(tela->SpEd_Ano->value(), mesPassado.year());
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Por Desenvolvedores"_s);
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione um Desenvolvedor ou a Equipe!"_s));

    Preencher(tela->BtnEd_Desenvolvedor, QString::number(FDuda));
    EXPECT_EQ(tela->Lbl_Desenvolvedor->text(), u"DUDA"_s);
    Escolher(tela->CmbBox_Tipo, u"Por Equipe"_s);
    QTest::keyClick(tela->CmbBox_Tipo, Qt::Key_Tab);
    EXPECT_FALSE(tela->BtnEd_Desenvolvedor->isEnabled());
    EXPECT_TRUE(tela->BtnEd_Desenvolvedor->text().isEmpty());
    EXPECT_TRUE(tela->Lbl_Desenvolvedor->text().isEmpty());
    EXPECT_TRUE(Recusa(tela->Btn_Gerar).contains(u"Selecione a Equipe!"_s));
    Escolher(tela->CmbBox_Tipo, u"Por Desenvolvedores"_s);
    QTest::keyClick(tela->CmbBox_Tipo, Qt::Key_Tab);
    EXPECT_TRUE(tela->BtnEd_Desenvolvedor->isEnabled());
    EXPECT_TRUE(tela->BtnEd_Desenvolvedor->text().isEmpty());

    Preencher(tela->BtnEd_Equipe, QString::number(FOutraEquipe));
    EXPECT_TRUE(tela->BtnEd_Equipe->text().isEmpty()) << "not one of the user's teams";
    Preencher(tela->BtnEd_Equipe, QString::number(FEquipe));
    Escolher(tela->CmbBox_Tipo, u"Por Equipe"_s);
    QTest::keyClick(tela->CmbBox_Tipo, Qt::Key_Tab);
    auto *modulo = Gerar<TDMrel_AcompanhamentoDesenvolvedorTarefas>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FEquipe, FEquipe);
    EXPECT_EQ(modulo->FMesReferencia, mesPassado.month());
    EXPECT_EQ(modulo->FAnoReferencia, mesPassado.year());
    const QString texto = TextoDaPrevia();
    EXPECT_TRUE(texto.contains(u"Equipe: FISCAL"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"ENTREGA DO MES"_s));
    EXPECT_TRUE(texto.contains(u"TAREFAS QUE MAIS DEMORARAM"_s));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Acompanhamento de Tarefas por Equipe #1"_s);
}

} // namespace
