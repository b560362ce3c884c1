// The customer reports' screens driven as a person does: codes typed and left with Tab, the
// required system and date refused before any report is made, the department picker fed with
// Enter, the kind chosen with the keyboard and "Gerar" clicked, each click opening a preview.

#include "RelClientesTeste.h"

#include "customers/reports/TfRel_ClienteBaseLegal.h"
#include "customers/reports/TfRel_ClienteDadoCadastral.h"
#include "customers/reports/TfRel_ClienteRecorrente.h"
#include "customers/reports/TfRel_SistemaCliente.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class TelasRelClientes : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Executar(u"insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'SUPORTE')"_s);
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul, "SP", 1 });
        Cliente({ 21, "PADARIA PAO DOURADO", 0, "PR", 3 });
        SistemaDoCliente(20, kErp);
        SistemaDoCliente(21, kErp);
        Executar(
            u"insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, DATA_HORA_FIM) values (1, 20, '2026-01-02 10:00')"_s);
        Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, STATUS, FK_CADASTRO_DEPARTAMENTO, "
                 "DATA_INICIAL, TEMPO_TOTAL) values (1, '0000000001', 21, 0, 1, '2026-03-02 10:00', 5400)"_s);
    }

    void TearDown() override
    {
        delete FTela.data();
        TRelClientesTeste::TearDown();
    }

    template <class TTela> TTela *Abrir()
    {
        auto *tela = new TTela;
        FTela = tela;
        tela->resize(700, 400);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        return tela;
    }

    static void Focar(QWidget *pControle)
    {
        pControle->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pControle] { return pControle->hasFocus(); }));
    }

    static void Digitar(QLineEdit *pEdit, const QString &pTexto, bool pSair = true)
    {
        Focar(pEdit);
        pEdit->selectAll();
        QTest::keyClicks(pEdit, pTexto);
        if (pSair) {
            QTest::keyClick(pEdit, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([pEdit] { return !pEdit->hasFocus(); }));
        }
    }

    // Clicks "Gerar" and answers the text of every page of the preview it opened.
    QString Gerar(TPNButton *pBotao)
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        TfRel_Visualizador *janela = Ultima();
        if (!janela || !Concluida(janela))
            return QString();
        QString texto;
        for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
            texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
        return texto;
    }

    // Clicks "Gerar" expecting the refusal pMensagem and no preview.
    void Recusar(TPNButton *pBotao, const QString &pMensagem)
    {
        FDialogos.Dialogos.clear();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
        EXPECT_TRUE(FDialogos.Dialogos.join(u'\n').contains(pMensagem))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Janelas().isEmpty());
    }

    QPointer<TPNForm> FTela;
};

TEST_F(TelasRelClientes, SistemaClienteRequiresASystemAndNamesTheStateInTheSubtitle)
{
    auto *tela = Abrir<TfRel_SistemaCliente>();
    EXPECT_TRUE(tela->BtnEd_Sistema->hasFocus());
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBox_Status->currentText(), u"Ativos"_s);
    Recusar(tela->btnGerar, u"Selecione um sistema!"_s);

    Digitar(tela->BtnEd_Sistema, u"99"_s);
    EXPECT_TRUE(tela->BtnEd_Sistema->text().isEmpty());
    Digitar(tela->BtnEd_Sistema, u"1x"_s);
    EXPECT_EQ(tela->Lbl_Sistema->text(), u"NORVIA ERP"_s);
    Digitar(tela->BtnEd_Estado, u"sp"_s);
    EXPECT_EQ(tela->BtnEd_Estado->text(), u"SP"_s);
    EXPECT_EQ(tela->Lbl_Estado->text(), u"SP"_s);
    const QString texto = Gerar(tela->btnGerar);
    EXPECT_TRUE(
        texto.contains(u"Todos os clientes do estado de São Paulo que utilizam o sistema NORVIA ERP"_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"MERCADO BOA VISTA"_s));
    EXPECT_FALSE(texto.contains(u"PADARIA PAO DOURADO"_s));
}

TEST_F(TelasRelClientes, BaseLegalStartsTodayAndRefusesAnEmptyDate)
{
    auto *tela = Abrir<TfRel_ClienteBaseLegal>();
    EXPECT_EQ(tela->MkEd_DataAnterior->TextoMascarado(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_TRUE(tela->ChkBox_IntegrarReplicacao->isChecked());
    Focar(tela->MkEd_DataAnterior);
    tela->MkEd_DataAnterior->selectAll();
    QTest::keyClick(tela->MkEd_DataAnterior, Qt::Key_Delete);
    Recusar(tela->btnGerar, u"Por favor preencha a Data anterior!"_s);
    Digitar(tela->MkEd_DataAnterior, u"10032026"_s, false);
    const QString texto = Gerar(tela->btnGerar);
    EXPECT_TRUE(texto.contains(u"MERCADO BOA VISTA"_s)) << texto.toStdString();
}

TEST_F(TelasRelClientes, DadoCadastralNarrowsByTheTypedCodes)
{
    auto *tela = Abrir<TfRel_ClienteDadoCadastral>();
    Digitar(tela->BtnEd_Cliente, u"21"_s);
    EXPECT_EQ(tela->Lbl_Cliente->text(), u"PADARIA PAO DOURADO"_s);
    Digitar(tela->BtnEd_Grupo, u"77"_s);
    EXPECT_TRUE(tela->BtnEd_Grupo->text().isEmpty());
    const QString texto = Gerar(tela->btnGerar);
    EXPECT_TRUE(texto.contains(u"PADARIA PAO DOURADO"_s)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"MERCADO BOA VISTA"_s));
    EXPECT_EQ(Ultima()->ppViewer->PageCount(), 1);
}

TEST_F(TelasRelClientes, ClienteRecorrentePicksEachDepartmentOnceAndListsTheCustomerWithoutGroup)
{
    auto *tela = Abrir<TfRel_ClienteRecorrente>();
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Resumido"_s);
    TPNEdit *departamento = tela->MultSel_Departamento->EdPesquisa();
    for (int vez = 0; vez < 2; ++vez) {
        Digitar(departamento, u"1"_s, false);
        QTest::keyClick(departamento, Qt::Key_Return);
    }
    Digitar(departamento, u"9"_s, false);
    QTest::keyClick(departamento, Qt::Key_Return);
    EXPECT_EQ(tela->MultSel_Departamento->RetornarListaLookup(), QStringList { u"SUPORTE"_s });
    Focar(tela->CmbBox_Tipo);
    QTest::keyClick(tela->CmbBox_Tipo, Qt::Key_Down);
    ASSERT_EQ(tela->CmbBox_Tipo->currentText(), u"Por Grupo de Empresa"_s);
    // A reversed period is not applied.
    Digitar(tela->MkEd_DataIni, u"31032026"_s);
    Digitar(tela->MkEd_DataFim, u"01032026"_s);
    const QString texto = Gerar(tela->btnGerar);
    for (const QString &esperado : { u"Clientes - Mais Recorrentes por Grupo de Empresa"_s, u"SEM GRUPO"_s,
             u"PADARIA PAO DOURADO"_s, u"90"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

} // namespace
