// The request, test and task report screens driven as a person does: numbers typed into the
// pickers' edits with Enter, choices moved with the arrow keys, "Limpar" and "Gerar" clicked;
// the module each click makes carries what the screen showed.

#include "DesenvolvimentoRelatorioTeste.h"

#include "../support/TRespostasModais.h"
#include "../support/setup/SuporteTeste.h"
#include "TelaRelatorioTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "fixedreports/TDMRel_Tarefa.h"
#include "fixedreports/TDMrel_Teste.h"
#include "fixedreports/TfRel_RequisicaoSintetico.h"
#include "fixedreports/TfRel_Tarefa.h"
#include "fixedreports/TfRel_Teste.h"
#include "fixedreports/TmDMRel_RequiSintetico.h"
#include "reportengine/TRptPage.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "widgets/TPNControles.h"

#include <QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestDesenvolvimentoRel;

namespace {

class TelasDesenvolvimento : public TestSupport::TTelaRelatorioTeste<TDesenvolvimentoRelTeste> {
protected:
    // pTexto typed into the picker's edit, then Enter.
    static void DigitarNoSeletor(TMultiSelect *pSeletor, const QString &pTexto)
    {
        TelaTeste::Digitar(pSeletor->EdPesquisa(), pTexto);
        QTest::keyClick(pSeletor->EdPesquisa(), Qt::Key_Return);
    }

    // The logged user a tester without the administrator's rights.
    void EntrarComo(int pUsuario)
    {
        GSysCfg().Usuario(pUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Usuario;
        TDadosGerais::getInstance().UsuarioAtual().ID = pUsuario;
    }
};

TEST_F(TelasDesenvolvimento, TaskTypePickerTakesTheTypedNumberMinusOneOnlyFromOneToNine)
{
    auto *tela = Abrir<TfRel_RequisicaoSintetico>();
    struct TCaso {
        const char *Digitado;
        QStringList Chips;
        QString Sobra;
    };
    const QList<TCaso> casos {
        { "1", { u"Erro"_s }, QString() },
        { "10", { u"Erro"_s }, u"10"_s },
        { "0", { u"Erro"_s }, u"0"_s },
        { "9", { u"Erro"_s, u"Dinâmico"_s }, QString() },
        { "1", { u"Erro"_s, u"Dinâmico"_s }, QString() },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        DigitarNoSeletor(tela->Mult_TipoReq, QString::fromLatin1(caso.Digitado));
        EXPECT_EQ(tela->Mult_TipoReq->RetornarListaLookup(), caso.Chips);
        EXPECT_EQ(tela->Mult_TipoReq->EditText(), caso.Sobra);
    }
    EXPECT_EQ(tela->Mult_TipoReq->RetornaListaKeyItem(0).AsInteger(), 0);
    EXPECT_EQ(tela->Mult_TipoReq->RetornaListaKeyItem(1).AsInteger(), 8);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasDesenvolvimento, TaskTypePickerAddsTheTypeChosenInItsDialogUnlessCancelled)
{
    auto *tela = Abrir<TfRel_RequisicaoSintetico>();
    TestSupport::TRespostasModais modais;
    const auto escolher = [&modais](int pPosicao) {
        modais.Adicionar([pPosicao](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            QListWidget *lista = dialogo->ListBox_Principal();
            if (pPosicao < 0) {
                QTest::keyClick(lista, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < pPosicao; ++i)
                QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
    };
    escolher(3);
    tela->Mult_TipoReq->EdPesquisa()->setFocus();
    QTest::keyClick(tela->Mult_TipoReq->EdPesquisa(), Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&modais] { return modais.Esgotadas(); }));
    EXPECT_EQ(tela->Mult_TipoReq->RetornarListaLookup(), QStringList { u"Erro Crítico"_s });
    escolher(-1);
    TelaTeste::Clicar(tela->Mult_TipoReq->Button());
    ASSERT_TRUE(QTest::qWaitFor([&modais] { return modais.Esgotadas(); }));
    EXPECT_EQ(tela->Mult_TipoReq->Count(), 1) << "a cancelled choice adds nothing";
    EXPECT_EQ(tela->Mult_TipoReq->RetornaListaKeyItem(0).AsInteger(), 3);
    EXPECT_EQ(modais.Inesperados, 0);
}

TEST_F(TelasDesenvolvimento, RequestScreenHandsItsFiltersToTheKindChosenAndClearsThem)
{
    auto *tela = Abrir<TfRel_RequisicaoSintetico>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Requisição"_s);
    EXPECT_EQ(tela->CmbBx_Status->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBx_Periodo->currentText(), u"Nenhum"_s);
    EXPECT_FALSE(tela->RzMaskEdit2->isEnabled());
    for (int sistema : { FPdv, FGestao, FLoja })
        DigitarNoSeletor(tela->Mult_Sistema, QString::number(sistema));
    DigitarNoSeletor(tela->Mult_Sistema, u"999"_s);
    EXPECT_EQ(tela->Mult_Sistema->RetornarListaLookup(), (QStringList { u"PDV"_s, u"GESTAO"_s, u"LOJA"_s }));
    EXPECT_EQ(tela->Mult_Sistema->EditText(), u"999"_s) << "an id that names no system stays typed";
    DigitarNoSeletor(tela->Mult_TipoReq, u"2"_s);
    TelaTeste::Escolher(tela->CmbBx_Periodo, u"Fim Programação"_s);
    EXPECT_TRUE(tela->RzMaskEdit2->isEnabled());
    TelaTeste::Digitar(tela->RzMaskEdit2, u"01032026"_s);
    TelaTeste::Digitar(tela->RzMaskEdit1, u"31032026"_s);
    TelaTeste::Escolher(tela->CmbBx_Status, u"Tarefas Aprovadas com Erro"_s);
    TelaTeste::Escolher(tela->CmbBx_TipoSistema, u"Genérico"_s);
    TelaTeste::Escolher(tela->CmbBx_TipoReq, u"Requisição Sintético"_s);
    EXPECT_EQ(tela->RzLabel1->text(), u"ID"_s);

    auto *modulo = Gerar<TmDMRel_RequiSintetico>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Sintético de Requisições #1"_s);
    EXPECT_EQ(modulo->FSistemaIDs, (QList<int> { FPdv, FGestao, FLoja }));
    EXPECT_EQ(modulo->FTarefaTipoIDs, QList<int> { 1 });
    EXPECT_EQ(modulo->FPeriodo, TRequisicaoPeriodo::PerRq_DataFinal);
    EXPECT_EQ(modulo->FDataIni, Rtl::EncodeDate(2026, 3, 1));
    EXPECT_TRUE(modulo->FFiltrarTarefaComErro);
    EXPECT_EQ(modulo->FTipo, 0);
    // Request 1001 failed a run and is generic; of its tasks only 1002 is a new function.
    EXPECT_TRUE(TextoDaPrevia().contains(u"Nova Função"_s)) << TextoDaPrevia().toStdString();
    EXPECT_FALSE(TextoDaPrevia().contains(u"MERCADO"_s));

    TelaTeste::Escolher(tela->CmbBx_TipoReq, u"Requisição Empresa"_s);
    EXPECT_EQ(tela->RzLabel1->text(), u"ID Requisição"_s);
    tela->activateWindow();
    TelaTeste::Clicar(tela->Btn_Limpar);
    EXPECT_EQ(tela->Mult_Sistema->Count(), 0);
    EXPECT_EQ(tela->Mult_TipoReq->Count(), 0);
    EXPECT_EQ(tela->CmbBx_TipoReq->currentText(), u"Requisição Analítico"_s);
    EXPECT_EQ(tela->CmbBx_Status->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBx_TipoSistema->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBx_Periodo->currentText(), u"Nenhum"_s);
    EXPECT_TRUE(TfRel_::DataVazia(tela->RzMaskEdit2));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasDesenvolvimento, TesterBoxIsLockedToTheUserWithoutThePermissionAndClearingLeavesIt)
{
    EntrarComo(FTeo);
    auto *tela = Abrir<TfRel_Teste>();
    EXPECT_EQ(tela->BtnEd_Tester->text(), QString::number(FTeo));
    EXPECT_FALSE(tela->BtnEd_Tester->isEnabled());
    TelaTeste::Digitar(tela->BtnEd_Req, u"1004"_s);
    QTest::keyClick(tela->BtnEd_Req, Qt::Key_Tab);
    TelaTeste::Escolher(tela->CmbBox_Periodo, u"Início Teste"_s);
    EXPECT_TRUE(tela->MskEd_Ini->isEnabled());
    TelaTeste::Clicar(tela->Btn_Limpar);
    EXPECT_EQ(tela->BtnEd_Tester->text(), QString::number(FTeo));
    EXPECT_TRUE(tela->BtnEd_Req->text().isEmpty());
    EXPECT_EQ(tela->CmbBox_Periodo->currentText(), u"Nao Filtrar"_s);
    EXPECT_FALSE(tela->MskEd_Ini->isEnabled());

    auto *modulo = Gerar<TDMrel_Teste>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FTester, FTeo);
    EXPECT_TRUE(TextoDaPrevia().contains(u"TEO"_s));
    EXPECT_FALSE(TextoDaPrevia().contains(u"TANIA"_s)) << "only his own runs";
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Sintético de Teste #1"_s);
}

TEST_F(TelasDesenvolvimento, LookupBoxesNameTheirKeysAsTheirRolesAdmit)
{
    Executar(
        u"update REQUISICAO set PROBLEMA = 'Linha um' || ascii_char(13) || ascii_char(10) || 'linha dois' "
        "where ID = 1002"_s);
    auto *requisicoes = Abrir<TfRel_RequisicaoSintetico>();
    TelaTeste::Digitar(requisicoes->Ed_ID, u"1002"_s);
    QTest::keyClick(requisicoes->Ed_ID, Qt::Key_Tab);
    EXPECT_EQ(requisicoes->Lbl_Rqt->text(), u"Linha umlinha dois"_s);
    // Paulo programs; Tânia tests, so she is no programmer.
    for (const auto &[usuario, nome] :
        { std::pair { FPaulo, u"PAULO"_s }, std::pair { FTania, QString() } }) {
        TelaTeste::Digitar(requisicoes->BtnEd_Programador, QString::number(usuario));
        QTest::keyClick(requisicoes->BtnEd_Programador, Qt::Key_Tab);
        EXPECT_EQ(requisicoes->Lbl_Programador->text(), nome);
        EXPECT_EQ(requisicoes->BtnEd_Programador->text().isEmpty(), nome.isEmpty());
    }
    delete FTela.data();

    // The test report's request box finds only requests that were tested.
    auto *testes = Abrir<TfRel_Teste>();
    for (const auto &[requisicao, achada] : { std::pair { 1004, true }, std::pair { 1002, false } }) {
        TelaTeste::Digitar(testes->BtnEd_Req, QString::number(requisicao));
        QTest::keyClick(testes->BtnEd_Req, Qt::Key_Tab);
        EXPECT_EQ(testes->BtnEd_Req->text().isEmpty(), !achada) << requisicao;
    }
    TelaTeste::Digitar(testes->BtnEd_Tester, QString::number(FTania));
    QTest::keyClick(testes->BtnEd_Tester, Qt::Key_Tab);
    EXPECT_EQ(testes->Lbl_Tester->text(), u"TANIA"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasDesenvolvimento, AUserWhoIsNoTesterStillListsOnlyHisOwnRuns)
{
    EntrarComo(FSusi);
    auto *tela = Abrir<TfRel_Teste>();
    EXPECT_EQ(tela->BtnEd_Tester->text(), QString::number(FSusi));
    EXPECT_TRUE(tela->Lbl_Tester->text().isEmpty());
    EXPECT_FALSE(tela->BtnEd_Tester->isEnabled());
    auto *modulo = Gerar<TDMrel_Teste>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FTester, FSusi);
    EXPECT_FALSE(TextoDaPrevia().contains(u"TANIA"_s));
}

TEST_F(TelasDesenvolvimento, TesterBoxIsFreeWithThePermission)
{
    auto *tela = Abrir<TfRel_Teste>();
    EXPECT_TRUE(tela->BtnEd_Tester->isEnabled()) << "the administrator may list any tester";
    EXPECT_EQ(tela->CmbBox_Status->count(), 6);
    TelaTeste::Escolher(tela->CmbBox_Status, u"Teste Iniciado"_s);
    TelaTeste::Clicar(tela->Btn_Limpar);
    EXPECT_TRUE(tela->BtnEd_Tester->text().isEmpty());
    EXPECT_EQ(tela->CmbBox_Status->currentText(), u"TODOS"_s);
    TelaTeste::Escolher(tela->CmbBox_Status, u"Teste Iniciado"_s);
    auto *modulo = Gerar<TDMrel_Teste>(tela->Btn_Gerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FTester, 0);
    EXPECT_TRUE(modulo->FStatusFiltrar);
    EXPECT_EQ(modulo->FStatus, 7);
    EXPECT_TRUE(TextoDaPrevia().contains(u"TANIA"_s));
    EXPECT_TRUE(TextoDaPrevia().contains(u"TEO"_s));
}

TEST_F(TelasDesenvolvimento, OnlyTheByTypeKindOffersTheTaskType)
{
    auto *tela = Abrir<TfRel_Tarefa>();
    EXPECT_EQ(tela->Caption(), u"Relatórios de Tarefas"_s);
    EXPECT_FALSE(tela->CmbBox_Tipo->isEnabled());
    TelaTeste::Escolher(tela->CmbBox_Relatorio, u"Por Tipo"_s);
    EXPECT_TRUE(tela->CmbBox_Tipo->isEnabled());
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Erro"_s);
    TelaTeste::Escolher(tela->CmbBox_Tipo, u"Erro Crítico"_s);
    auto *porTipo = Gerar<TDMRel_Tarefa>(tela->btnGerar);
    ASSERT_TRUE(porTipo);
    EXPECT_EQ(porTipo->FTipo, 3);
    EXPECT_TRUE(TextoDaPrevia().contains(u"Queda ao fechar"_s)) << TextoDaPrevia().toStdString();
    EXPECT_FALSE(TextoDaPrevia().contains(u"Erro no boleto"_s));

    TelaTeste::Escolher(tela->CmbBox_Relatorio, u"Histórico"_s);
    EXPECT_FALSE(tela->CmbBox_Tipo->isEnabled());
    EXPECT_EQ(tela->CmbBox_Tipo->count(), 0);
    EXPECT_EQ(tela->CmbBox_Tipo->currentIndex(), -1);
    TelaTeste::Digitar(tela->Ed_TarefaID, u"10x03"_s);
    EXPECT_EQ(tela->Ed_TarefaID->text(), u"1003"_s) << "digits only";
    DigitarNoSeletor(tela->Mult_Sistema, QString::number(FLoja));
    TelaTeste::Escolher(tela->CmbBox_TipoSistema, u"Genérico"_s);
    auto *historico = Gerar<TDMRel_Tarefa>(tela->btnGerar);
    ASSERT_TRUE(historico);
    EXPECT_EQ(historico->FTipo, -1);
    EXPECT_EQ(historico->FTipoSistema, 0);
    EXPECT_EQ(historico->FStatus, -1);
    EXPECT_TRUE(TextoDaPrevia().contains(u"Terceiro item"_s)) << TextoDaPrevia().toStdString();
    EXPECT_FALSE(TextoDaPrevia().contains(u"Erro no boleto"_s));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Tarefa - Solicitações Histórico #1"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace
