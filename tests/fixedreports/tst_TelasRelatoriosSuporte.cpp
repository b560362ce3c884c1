// The support report screens driven as a person does: choices picked with the keyboard,
// keys typed into lookup boxes and left, dates typed, "Gerar" clicked; each click a module of
// its own in a preview, or the check's message and no preview.

#include "SuporteRelatorioTeste.h"

#include "../lookup/catalogue/tst_CatalogoHelpers.h"

#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptChart.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_AtendimentoPausado.h"
#include "fixedreports/TDMRel_GerenciamentoSuporte.h"
#include "fixedreports/TDMRel_SuporteGeral.h"
#include "fixedreports/TDMRel_SuporteGraficosGeral.h"
#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TDMRel_TempoListaEspera.h"
#include "fixedreports/TfRel_AtendimentoPausado.h"
#include "fixedreports/TfRel_GerenciamentoSuporte.h"
#include "fixedreports/TfRel_ListaEspera.h"
#include "fixedreports/TfRel_Suporte.h"
#include "fixedreports/TfRel_SuporteGeral.h"
#include "fixedreports/TfRel_SuporteGraficosGeral.h"
#include "fixedreports/TfRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TmDMRel_SuporteTempo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

class TelasRelatoriosSuporte : public TSuporteRelTeste {
protected:
    void TearDown() override
    {
        delete FTela.data();
        TSuporteRelTeste::TearDown();
    }

    template <class T> T *Abrir()
    {
        auto *tela = new T;
        FTela = tela;
        tela->resize(700, 400);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
        return tela;
    }

    // A preview opened meanwhile took the activation: the screen gets it back first, as a click
    // on it would give it.
    static void Focar(QWidget *pControle)
    {
        pControle->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pControle->window()));
        pControle->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pControle] { return pControle->hasFocus(); }));
    }
    static void Digitar(QLineEdit *pEdit, const QString &pTexto)
    {
        Focar(pEdit);
        pEdit->home(false);
        QTest::keyClicks(pEdit, pTexto);
    }
    static void Sair(QWidget *pControle)
    {
        QTest::keyClick(pControle, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([pControle] { return !pControle->hasFocus(); }));
    }
    // Moves the choice box to pItem with the arrow keys.
    static void Escolher(QComboBox *pCaixa, int pItem)
    {
        Focar(pCaixa);
        while (pCaixa->currentIndex() < pItem)
            QTest::keyClick(pCaixa, Qt::Key_Down);
        while (pCaixa->currentIndex() > pItem)
            QTest::keyClick(pCaixa, Qt::Key_Up);
    }

    // Clicks pBotao and waits for the preview; the module it made, which the preview owns.
    template <class T> T *Gerar(QWidget *pBotao)
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        if (Janelas().size() != janelas + 1)
            return nullptr;
        EXPECT_TRUE(Concluida(Ultima()));
        return qobject_cast<T *>(Ultima()->FDataModule.data());
    }
    // Clicks pBotao and expects pMensagem and no preview.
    void Recusar(QWidget *pBotao, const QString &pMensagem)
    {
        const int janelas = Janelas().size();
        FDialogos.Dialogos.clear();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
        EXPECT_TRUE(FDialogos.Dialogos.constFirst().contains(pMensagem))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Janelas().size(), janelas);
    }

    QPointer<TfRel_> FTela;
};

TEST_F(TelasRelatoriosSuporte, OpeningHoursScreenGeneratesTheKindAndStatusChosen)
{
    Faixa(kPadaria, u"08:00"_s, u"18:00"_s, u"NSSSSSN"_s);
    auto *tela = Abrir<TfRel_SuporteHorarioFuncionamento>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Horario de Funcionamento dos Clientes"_s);
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Sintético"_s);
    EXPECT_EQ(tela->CmbBox_ClienteStatus->currentText(), u"Todos"_s);
    auto *grafico = Gerar<TDMRel_SuporteHorarioFuncionamento>(tela->Btn_Pesquisar);
    ASSERT_TRUE(grafico);
    EXPECT_EQ(grafico->FStatus, 255);
    EXPECT_EQ(grafico->ppTChart_HorarioFunc->Series[1].Points.size(), 11u);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Horario de Funcionamento - Gráfico #1"_s);

    Escolher(tela->CmbBox_ClienteStatus, 1);
    Escolher(tela->CmbBox_Tipo, TfRel_SuporteHorarioFuncionamento::Tp_Listagem);
    auto *listagem = Gerar<TDMRel_SuporteHorarioFuncionamento>(tela->Btn_Pesquisar);
    ASSERT_TRUE(listagem);
    EXPECT_EQ(listagem->FStatus, 1);
    EXPECT_NE(listagem, grafico);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasRelatoriosSuporte, SupportTimeScreenSwitchesItsFiltersWithTheKindAndChecksThePeriod)
{
    auto *tela = Abrir<TfRel_Suporte>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Tempo de Suporte"_s);
    EXPECT_EQ(tela->SpEd_Ano->value(), QDate::currentDate().year());
    EXPECT_FALSE(tela->SpEd_Ano->isEnabled());
    Digitar(tela->BtnEd_Cliente, QString::number(kPadaria));
    Sair(tela->BtnEd_Cliente);
    EXPECT_EQ(tela->Lbl_Cliente->text(), u"PADARIA PAO BOM"_s);
    Digitar(tela->MkEd_DataIni, u"01032026"_s);

    struct TCaso {
        int Tipo;
        bool Cliente;
        bool Datas;
        bool Ano;
    };
    for (const TCaso &caso : { TCaso { 1, false, false, true }, TCaso { 2, false, true, false },
             TCaso { 3, false, true, false }, TCaso { 0, true, true, false } }) {
        Escolher(tela->CmbBox_Tipo, caso.Tipo);
        EXPECT_EQ(tela->BtnEd_Cliente->isEnabled(), caso.Cliente) << caso.Tipo;
        EXPECT_EQ(tela->MkEd_DataIni->isEnabled(), caso.Datas) << caso.Tipo;
        EXPECT_EQ(tela->MkEd_DataFim->isEnabled(), caso.Datas) << caso.Tipo;
        EXPECT_EQ(tela->SpEd_Ano->isEnabled(), caso.Ano) << caso.Tipo;
        EXPECT_TRUE(tela->BtnEd_Dpto->isEnabled());
        EXPECT_TRUE(tela->BtnEd_Cliente->text().isEmpty());
        EXPECT_TRUE(TfRel_::DataVazia(tela->MkEd_DataIni));
    }

    Escolher(tela->CmbBox_Tipo, 2);
    Digitar(tela->MkEd_DataIni, u"05032026"_s);
    Digitar(tela->MkEd_DataFim, u"01032026"_s);
    Recusar(tela->Btn_Pesquisar, u"Período selecionado invalido !"_s);
    Digitar(tela->MkEd_DataIni, u"01032026"_s);
    Digitar(tela->MkEd_DataFim, u"31032026"_s);
    Digitar(tela->BtnEd_Dpto, QString::number(kSuporte));
    Sair(tela->BtnEd_Dpto);
    auto *modulo = Gerar<TDMRel_SuportePorDia>(tela->Btn_Pesquisar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FDepartamento, kSuporte);
    EXPECT_EQ(modulo->ppLbl_Departamento->Caption, u"Departamento: SUPORTE"_s);
}

TEST_F(TelasRelatoriosSuporte, GeneralSupportScreenCopiesItsFiltersAndClearsAnInactiveUser)
{
    // A user who is not active, and an active user whose person is not.
    Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
             "values (14, 'EX FUNCIONARIO', 'EX', 'S', 2)"_s);
    Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
             "values (15, 'ANTIGO', 'ANTIGO', 'S', 1)"_s);
    Usuario(103, u"ANTIGO"_s, 15, 1);
    Usuario(104, u"EX"_s, 14);
    const int ticket = Ticket(kPadaria, 3, kSuporte, u"2026-03-02 08:00"_s);
    Atender(ticket, kAna, kUsuAna, kSuporte, u"2026-03-02 09:00"_s, u"2026-03-02 09:30"_s);
    auto *tela = Abrir<TfRel_SuporteGeral>();
    EXPECT_EQ(tela->Caption(), u"Relatorio Geral de Atendentes"_s);
    for (const QString &inativo : { u"103"_s, u"104"_s }) {
        Digitar(tela->BtnEd_Atendente, inativo);
        Sair(tela->BtnEd_Atendente);
        EXPECT_TRUE(tela->BtnEd_Atendente->text().isEmpty()) << inativo.toStdString();
        EXPECT_TRUE(tela->Lbl_Atendente->text().isEmpty());
    }
    Digitar(tela->BtnEd_Atendente, QString::number(kUsuAna));
    Sair(tela->BtnEd_Atendente);
    EXPECT_EQ(tela->Lbl_Atendente->text(), u"ANA"_s);

    // One date box filled: no period; "Finalizado" is state 3.
    Digitar(tela->MkEd_DataIni, u"02032026"_s);
    Escolher(tela->CmbBox_Status, 3);
    Escolher(tela->CmbBox_Ordem, 6);
    auto *modulo = Gerar<TDMRel_SuporteGeral>(tela->btnGerar);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FPeriodo, TSuportePeriodo::Suporte_NaoFiltrar);
    EXPECT_EQ(modulo->FStatus, 3);
    EXPECT_EQ(modulo->FSuporte, kUsuAna);
    EXPECT_EQ(modulo->FOrdem, 6);
    EXPECT_EQ(modulo->FTipoSup, -1);
    EXPECT_FALSE(modulo->ppLbl_cAtendenteDep->Visible);
    EXPECT_TRUE(modulo->ppLbl_cAtendenteGeral->Visible);

    Digitar(tela->MkEd_DataFim, u"02032026"_s);
    Escolher(tela->CmbBox_DataTipo, 1);
    Digitar(tela->BtnEd_Tecnico, QString::number(kAna));
    Sair(tela->BtnEd_Tecnico);
    EXPECT_EQ(tela->Lbl_Tecnico->text(), u"ANA"_s);
    Escolher(tela->CmbBox_Tipo, 1);
    auto *analitico = Gerar<TDMRel_SuporteGeral>(tela->btnGerar);
    ASSERT_TRUE(analitico);
    EXPECT_EQ(analitico->FPeriodo, TSuportePeriodo::Suporte_DataFinal);
    EXPECT_EQ(analitico->FTecnico, kAna);
    EXPECT_EQ(analitico->FTipo, TTipoRelatorio::Suporte_Analitico);
    EXPECT_TRUE(analitico->ppLbl_cAtendenteDep->Visible);
    EXPECT_FALSE(analitico->ppLbl_cAtendenteGeral->Visible);

    QTest::mouseClick(tela->Btn_LimpaFiltro, Qt::LeftButton);
    EXPECT_TRUE(tela->BtnEd_Tecnico->text().isEmpty());
    EXPECT_TRUE(TfRel_::DataVazia(tela->MkEd_DataFim));
    EXPECT_EQ(tela->CmbBox_Status->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBox_TipoSuporte->currentText(), u"Todos"_s);
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Sintético"_s);
}

TEST_F(TelasRelatoriosSuporte, WaitingListScreenNeedsAPeriodAndKeepsTheDepartmentToTheFirstKind)
{
    const int ticket = Ticket(kMercado, 1, kSuporte, u"2026-03-02 23:50"_s, kUsuAna, 1);
    Atender(
        ticket, kAna, kUsuAna, kSuporte, u"2026-03-03 00:10"_s, u"2026-03-03 00:12"_s, 1, u"Não atendeu"_s);
    auto *tela = Abrir<TfRel_ListaEspera>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Lista de Espera"_s);
    EXPECT_EQ(tela->CmbBox_Tipo->count(), 3);
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Sem Contato com o Cliente - Lista Espera"_s);
    Recusar(tela->btnGerar, u"Insira um período de Tempo!"_s);

    Digitar(tela->BtnEd_Funcao, QString::number(kSuporte));
    Sair(tela->BtnEd_Funcao);
    EXPECT_EQ(tela->Lbl_Funcao->text(), u"SUPORTE"_s);
    Escolher(tela->CmbBox_Tipo, TfRel_ListaEspera::Tp_Analitico);
    EXPECT_FALSE(tela->BtnEd_Funcao->isEnabled());
    EXPECT_TRUE(tela->BtnEd_Funcao->text().isEmpty());
    EXPECT_TRUE(tela->Lbl_Funcao->text().isEmpty());

    Digitar(tela->MkEd_DataIni, u"01032026"_s);
    Digitar(tela->MkEd_DataFim, u"31032026"_s);
    auto *analitico = Gerar<TDMRel_TempoListaEspera>(tela->btnGerar);
    ASSERT_TRUE(analitico);
    EXPECT_EQ(analitico->FDepartamento, 0);
    QString texto;
    for (int i = 0; i < Ultima()->ppViewer->PageCount(); ++i)
        texto += Ultima()->ppViewer->Pages().Page(i)->Text();
    EXPECT_TRUE(texto.contains(u"00:20:00"_s)) << texto.toStdString();

    // Only one date: the period stays 0 to 0 and nothing is listed.
    Escolher(tela->CmbBox_Tipo, TfRel_ListaEspera::Tp_SemContato);
    EXPECT_TRUE(tela->BtnEd_Funcao->isEnabled());
    Focar(tela->MkEd_DataFim);
    QTest::keyClick(tela->MkEd_DataFim, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(tela->MkEd_DataFim, Qt::Key_Delete);
    ASSERT_TRUE(TfRel_::DataVazia(tela->MkEd_DataFim)) << tela->MkEd_DataFim->text().toStdString();
    auto *vazio = Gerar<TDMRel_TempoListaEspera>(tela->btnGerar);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->FDataIni, 0);
    EXPECT_TRUE(Ultima()->FReportEmpty);
}

TEST_F(TelasRelatoriosSuporte, SupportChartsScreenNeedsBothDatesAndShowsEachKindsChart)
{
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (1, 'NOTA FISCAL', 0)"_s);
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (2, 'BACKUP', 0)"_s);
    const int ticket = Ticket(kPadaria, 3, kSuporte, u"2026-03-02 08:00"_s);
    Executar(u"update NEW_SUPORTE set TAG = '|1|2|', CONTATADO_POR = 1 where ID = %1"_s.arg(ticket));
    Atender(ticket, kAna, kUsuAna, kSuporte, u"2026-03-02 08:10"_s, u"2026-03-02 08:40"_s);
    auto *tela = Abrir<TfRel_SuporteGraficosGeral>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Geral de Suporte - Gráficos"_s);
    EXPECT_EQ(tela->CmbBox_Tipo->count(), 4);
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Índice de Tag - Gráfico"_s);

    // Without both dates nothing is generated and the start date takes the focus.
    for (const QString &inicio : { QString(), u"01032026"_s }) {
        if (!inicio.isEmpty())
            Digitar(tela->MkEd_DataIni, inicio);
        Focar(tela->BtnEd_Dpto);
        Recusar(tela->Btn_Pesquisar, u"O campo data é obrigatório!"_s);
        ASSERT_TRUE(QTest::qWaitFor([tela] { return tela->MkEd_DataIni->hasFocus(); }));
    }
    FDialogos.Dialogos.clear();
    Digitar(tela->MkEd_DataFim, u"31032026"_s);
    Digitar(tela->BtnEd_Dpto, QString::number(kSuporte));
    Sair(tela->BtnEd_Dpto);
    EXPECT_EQ(tela->Lbl_Dpto->text(), u"SUPORTE"_s);

    struct TCaso {
        int Tipo;
        QString Titulo;
        std::function<const TRptChart *(const TDMRel_SuporteGraficosGeral &)> Grafico;
        QStringList Primeiros;
    };
    const QList<TCaso> casos {
        { 0, u"Índice de TAG - Top 20"_s, [](auto &pModulo) { return pModulo.ppTChart_IndiceTag; },
            { u"BACKUP=1"_s, u"NOTA FISCAL=1"_s } },
        { 1, u"Índice de TAG - Sintético"_s, nullptr, {} },
        { 2, u"Demanda por Tipo de Contato"_s, [](auto &pModulo) { return pModulo.ppTChart_Contato; },
            { u"WhatsApp=1"_s } },
        { 3, u"Comparativo de Tempo x Atendimento"_s,
            [](auto &pModulo) { return pModulo.ppTChart_TempoAtendimento; }, { u"7=0"_s, u"8=1"_s } },
    };
    TDMRel_SuporteGraficosGeral *modulo = nullptr;
    QStringList pontos;
    for (const TCaso &caso : casos) {
        Escolher(tela->CmbBox_Tipo, caso.Tipo);
        modulo = Gerar<TDMRel_SuporteGraficosGeral>(tela->Btn_Pesquisar);
        ASSERT_TRUE(modulo) << caso.Tipo;
        EXPECT_EQ(modulo->FDataIni, Dia(2026, 3, 1));
        EXPECT_EQ(modulo->FDataFim, Dia(2026, 3, 31));
        EXPECT_EQ(modulo->FDepartamentoID, kSuporte);
        EXPECT_TRUE(Ultima()->Caption().startsWith(u"Relatório: "_s + caso.Titulo + u" #"_s))
            << Ultima()->Caption().toStdString();
        if (!caso.Grafico)
            continue;
        pontos = Pontos(*caso.Grafico(*modulo));
        EXPECT_EQ(pontos.mid(0, caso.Primeiros.size()), caso.Primeiros) << caso.Tipo;
    }
    EXPECT_EQ(pontos.size(), 13);

    // Saving the preview prints it again: the hours chart keeps its 13 points.
    QTemporaryDir pasta;
    TDialogoArquivo::Instalar([&pasta](const QString &, const QString &, const QString &, const QString &) {
        return pasta.filePath(u"horas.pdf"_s);
    });
    Ultima()->Cmb_Tipo->setCurrentIndex(int(TExportarRel::ExpRel_Pdf));
    QTest::mouseClick(Ultima()->spbGeraArquivo, Qt::LeftButton);
    TDialogoArquivo::Instalar({});
    EXPECT_TRUE(QFile::exists(pasta.filePath(u"horas.pdf"_s)));
    EXPECT_EQ(modulo->ppTChart_TempoAtendimento->Series[0].Points.size(), 13u);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasRelatoriosSuporte,
    ManagementScreenNeedsAValidPeriodForItsFirstKindAndTakesEveryDepartmentForABlankBox)
{
    const int ticket = Ticket(kPadaria, 3, kSuporte, u"2026-03-02 08:00"_s);
    Executar(u"update NEW_SUPORTE set GRAU = 1, DATA_FINAL = '2026-03-02 08:40' where ID = %1"_s.arg(ticket));
    auto *tela = Abrir<TfRel_GerenciamentoSuporte>();
    EXPECT_EQ(tela->Caption(), u"Relatório de Gerenciamento de Suporte"_s);
    EXPECT_EQ(tela->CmbBox_TipoGerenciamento->currentText(), u"Gerenciamento de Suporte por período"_s);
    EXPECT_TRUE(tela->MskEd_DataIni->isEnabled());
    Recusar(tela->Btn_Gerar, u"Insira um período válido!"_s);
    Digitar(tela->MskEd_DataIni, u"31032026"_s);
    Recusar(tela->Btn_Gerar, u"Insira um período válido!"_s);
    Digitar(tela->MskEd_DataFin, u"01032026"_s);
    Recusar(tela->Btn_Gerar, u"Insira um período válido!"_s);
    FDialogos.Dialogos.clear();

    Digitar(tela->MskEd_DataIni, u"01032026"_s);
    Digitar(tela->MskEd_DataFin, u"31032026"_s);
    auto *todos = Gerar<TDMRel_GerenciamentoSuporte>(tela->Btn_Gerar);
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->FDepartamento, -999);
    EXPECT_TRUE(todos->Lbl_Departamento1->Caption.isEmpty());
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Gerenciamento de Suporte por período #1"_s);
    EXPECT_EQ(Ultima()->ppViewer->Pages().Page(0)->TextsOf(u"ppDBText_AtendimentoFinalizadoSucesso"_s),
        QStringList { u"1"_s });

    Digitar(tela->BtnEd_Departamento, QString::number(kSuporte));
    Sair(tela->BtnEd_Departamento);
    EXPECT_EQ(tela->Lbl_Departamento->text(), u"SUPORTE"_s);
    auto *suporte = Gerar<TDMRel_GerenciamentoSuporte>(tela->Btn_Gerar);
    ASSERT_TRUE(suporte);
    EXPECT_EQ(suporte->FDepartamento, kSuporte);
    EXPECT_EQ(suporte->Lbl_Departamento1->Caption, u"Departamento: SUPORTE"_s);

    Escolher(tela->CmbBox_TipoGerenciamento, TfRel_GerenciamentoSuporte::Tp_Analitico);
    EXPECT_TRUE(TfRel_::DataVazia(tela->MskEd_DataIni));
    EXPECT_TRUE(TfRel_::DataVazia(tela->MskEd_DataFin));
    EXPECT_FALSE(tela->MskEd_DataIni->isEnabled());
    EXPECT_FALSE(tela->MskEd_DataFin->isEnabled());
    auto *meses = Gerar<TDMRel_GerenciamentoSuporte>(tela->Btn_Gerar);
    ASSERT_TRUE(meses);
    EXPECT_EQ(meses->FDtSet->RecordCount(), 4);
    EXPECT_EQ(meses->FDepartamento, kSuporte);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Gerenciamento de Suporte #1"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelasRelatoriosSuporte, PausedScreenCopiesItsFiltersAndLimitsTheUserLookupToTheDepartmentKey)
{
    // Paused on the 2nd, last attended on the 6th.
    const int ticket = Ticket(kPadaria, 2, kSuporte, u"2026-03-02 08:00"_s, kUsuAna);
    Executar(u"update NEW_SUPORTE set FK_TECNICO = %1 where ID = %2"_s.arg(kAna).arg(ticket));
    Atender(ticket, kAna, kUsuAna, kSuporte, u"2026-03-02 09:00"_s, u"2026-03-02 09:30"_s);
    Atender(ticket, kAna, kUsuAna, kSuporte, u"2026-03-06 10:00"_s, u"2026-03-06 10:15"_s);
    auto *tela = Abrir<TfRel_AtendimentoPausado>();
    EXPECT_EQ(tela->Caption(), u"Relatorio de Atendimentos Pausados"_s);
    EXPECT_EQ(tela->CmbBox_TipoSuporte->currentText(), u"TODOS"_s);
    EXPECT_EQ(tela->CmbBox_Ordem->currentText(), u"Data Inicial Decrescente"_s);
    EXPECT_EQ(tela->CmbBox_DataTipo->currentText(), u"Data Inicio"_s);

    // Only the digits of the department reach its box, and the user lookup gets its key as a number.
    Digitar(tela->BtnEd_Funcao, u"1 or 1=1"_s);
    EXPECT_EQ(tela->BtnEd_Funcao->text(), u"111"_s);
    Focar(tela->BtnEd_Funcao);
    QTest::keyClick(tela->BtnEd_Funcao, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(tela->BtnEd_Funcao, QString::number(kSuporte));
    Sair(tela->BtnEd_Funcao);
    EXPECT_EQ(tela->Lbl_Funcao->text(), u"SUPORTE"_s);
    {
        TestCatalogo::TCaptura captura;
        captura.Responder(Variant(kUsuAna));
        Focar(tela->BtnEd_Atendente);
        QTest::keyClick(tela->BtnEd_Atendente, Qt::Key_F5);
        ASSERT_EQ(captura.Vistas.size(), 1);
        EXPECT_TRUE(captura.Ultima().SQL().contains(u"(CADF.FK_DEPARTAMENTO = 1) and (USU.STATUS = 0)"_s))
            << captura.Ultima().SQL().toStdString();
    }
    EXPECT_EQ(tela->BtnEd_Atendente->text(), QString::number(kUsuAna));
    ASSERT_TRUE(QTest::qWaitFor([tela] { return tela->Lbl_Atendente->text() == u"ANA"_s; }));

    // "Data Fim" reads the end of the latest attendance.
    Digitar(tela->MkEd_DataIni, u"06032026"_s);
    Digitar(tela->MkEd_DataFim, u"06032026"_s);
    Escolher(tela->CmbBox_DataTipo, 1);
    Escolher(tela->CmbBox_Ordem, 7);
    auto *fim = Gerar<TDMRel_AtendimentoPausado>(tela->btnGerar);
    ASSERT_TRUE(fim);
    EXPECT_EQ(fim->FPeriodo, TSuportePeriodo::Suporte_DataFinal);
    EXPECT_EQ(fim->FDpto, kSuporte);
    EXPECT_EQ(fim->FSuporte, kUsuAna);
    EXPECT_EQ(fim->FOrdem, 7);
    EXPECT_EQ(fim->FTipoSup, -1);
    EXPECT_FALSE(Ultima()->FReportEmpty);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Sintético Atendimentos Pausados #1"_s);

    Escolher(tela->CmbBox_DataTipo, 0);
    Escolher(tela->CmbBox_TipoSuporte, 0);
    auto *inicio = Gerar<TDMRel_AtendimentoPausado>(tela->btnGerar);
    ASSERT_TRUE(inicio);
    EXPECT_EQ(inicio->FPeriodo, TSuportePeriodo::Suporte_DataInicio);
    EXPECT_EQ(inicio->FTipoSup, 0);
    EXPECT_TRUE(Ultima()->FReportEmpty);

    QTest::mouseClick(tela->Btn_LimpaFiltro, Qt::LeftButton);
    EXPECT_TRUE(tela->BtnEd_Funcao->text().isEmpty());
    EXPECT_TRUE(tela->Lbl_Atendente->text().isEmpty());
    EXPECT_TRUE(TfRel_::DataVazia(tela->MkEd_DataIni));
    EXPECT_EQ(tela->CmbBox_TipoSuporte->currentText(), u"TODOS"_s);
    EXPECT_EQ(tela->CmbBox_Ordem->currentIndex(), 0);
}

} // namespace
