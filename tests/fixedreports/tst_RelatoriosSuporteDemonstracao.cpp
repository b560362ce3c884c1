// The support reports on the demonstration database, tried as a new user would: each screen
// opened, each kind chosen in turn with the keyboard, the period of the last two months typed
// where the kind wants one and "Gerar" clicked; every preview shows the demonstration rows and
// the charts their points.

#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TDbSchema.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptChart.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_GerenciamentoSuporte.h"
#include "fixedreports/TDMRel_SuporteGraficosGeral.h"
#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TfRel_AtendimentoPausado.h"
#include "fixedreports/TfRel_GerenciamentoSuporte.h"
#include "fixedreports/TfRel_ListaEspera.h"
#include "fixedreports/TfRel_Suporte.h"
#include "fixedreports/TfRel_SuporteGeral.h"
#include "fixedreports/TfRel_SuporteGraficosGeral.h"
#include "fixedreports/TfRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TmDMRel_SuporteTempo.h"

#include <QDate>
#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RelatoriosSuporteDemonstracao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        CarregarDemonstracao();
    }

    void TearDown() override
    {
        delete FTela.data();
        TRelatorioTeste::TearDown();
    }

    template <class T> T *Abrir()
    {
        delete FTela.data();
        auto *tela = new T;
        FTela = tela;
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        return tela;
    }

    static void Escolher(QComboBox *pCaixa, int pItem)
    {
        pCaixa->setFocus();
        while (pCaixa->currentIndex() < pItem)
            QTest::keyClick(pCaixa, Qt::Key_Down);
    }

    // The last two months typed into two date boxes.
    static void Periodo(TPNMaskEdit *pInicio, TPNMaskEdit *pFim)
    {
        for (auto [edit, data] : { std::pair { pInicio, QDate::currentDate().addDays(-65) },
                 std::pair { pFim, QDate::currentDate().addDays(1) } }) {
            edit->setFocus();
            edit->home(false);
            QTest::keyClicks(edit, data.toString(u"ddMMyyyy"_s));
        }
    }

    // Every page's text of the preview pBotao opens; pModulo receives its module.
    QString Gerar(QWidget *pBotao, QObject **pModulo = nullptr)
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        TfRel_Visualizador *janela = Janelas().size() == janelas + 1 ? Ultima() : nullptr;
        EXPECT_TRUE(janela && Concluida(janela));
        QString texto;
        if (!janela)
            return texto;
        EXPECT_FALSE(janela->FReportEmpty) << janela->Caption().toStdString();
        if (pModulo)
            *pModulo = janela->FDataModule.data();
        for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
            texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
        return texto;
    }

    static bool ComPontos(const TRptChart *pGrafico)
    {
        return pGrafico && !pGrafico->Series.empty() && !pGrafico->Series[0].Points.empty();
    }

    QPointer<TfRel_> FTela;
};

TEST_F(RelatoriosSuporteDemonstracao, OpeningHoursShowTheChartTheRangesAndTheCustomersToCall)
{
    auto *tela = Abrir<TfRel_SuporteHorarioFuncionamento>();
    QObject *modulo = nullptr;
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *grafico = qobject_cast<TDMRel_SuporteHorarioFuncionamento *>(modulo);
    ASSERT_TRUE(grafico);
    // The bakery's Friday night: 22:00 to 06:00.
    QStringList sexta;
    for (const auto &[hora, quantidade] : grafico->ppTChart_HorarioFunc->Series[5].Points)
        if (quantidade > 0)
            sexta << hora;
    EXPECT_TRUE(sexta.contains(u"23"_s) && sexta.contains(u"3"_s)) << sexta.join(u',').toStdString();
    Escolher(tela->CmbBox_Tipo, 1);
    EXPECT_TRUE(Gerar(tela->Btn_Pesquisar).contains(u"22:00"_s));
    Escolher(tela->CmbBox_Tipo, 2);
    EXPECT_TRUE(Gerar(tela->Btn_Pesquisar).contains(u"HORÁRIO DE FUNCIONAMENTO - LISTAGEM"_s));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, SupportTimeKindsShowTheTwoMonthsAndTheirCharts)
{
    auto *tela = Abrir<TfRel_Suporte>();
    QObject *modulo = nullptr;
    const QString tempo = Gerar(tela->Btn_Pesquisar, &modulo);
    EXPECT_TRUE(tempo.contains(u"CAMILA"_s)) << tempo.toStdString();
    auto *porTecnico = qobject_cast<TmDMRel_SuporteTempo *>(modulo);
    ASSERT_TRUE(porTecnico);
    EXPECT_TRUE(ComPontos(porTecnico->ppTChart_MinutosFuncionario));

    Escolher(tela->CmbBox_Tipo, 1);
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *porMes = qobject_cast<TDMRel_SuportePorMes *>(modulo);
    ASSERT_TRUE(porMes);
    EXPECT_TRUE(ComPontos(porMes->ppTChart_MinutosMes));

    Escolher(tela->CmbBox_Tipo, 2);
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *porDia = qobject_cast<TDMRel_SuportePorDia *>(modulo);
    ASSERT_TRUE(porDia);
    EXPECT_TRUE(ComPontos(porDia->ppTChart_MinutosporDia));

    Escolher(tela->CmbBox_Tipo, 3);
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *critico = qobject_cast<TDMRel_SuportePorDia *>(modulo);
    ASSERT_TRUE(critico);
    EXPECT_TRUE(ComPontos(critico->ppTChart_HorarioCritico));
    EXPECT_TRUE(ComPontos(critico->ppTChart_DiasCriticos));
    EXPECT_TRUE(ComPontos(critico->ppTChart_SemanaCritico));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, GeneralSupportShowsBothForms)
{
    auto *tela = Abrir<TfRel_SuporteGeral>();
    const QString sintetico = Gerar(tela->btnGerar);
    EXPECT_TRUE(sintetico.contains(u"Total Geral de Atendimentos:"_s)) << sintetico.toStdString();
    Escolher(tela->CmbBox_Tipo, 1);
    const QString analitico = Gerar(tela->btnGerar);
    EXPECT_TRUE(analitico.contains(u"Cliente orientado por telefone."_s)) << analitico.toStdString();
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, WaitingListKindsShowTheUnansweredTickets)
{
    auto *tela = Abrir<TfRel_ListaEspera>();
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    const QString semContato = Gerar(tela->btnGerar);
    EXPECT_TRUE(semContato.contains(u"Segunda tentativa: caixa postal."_s)) << semContato.toStdString();
    Escolher(tela->CmbBox_Tipo, 1);
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    EXPECT_TRUE(Gerar(tela->btnGerar).contains(u"Tempo Espera"_s));
    Escolher(tela->CmbBox_Tipo, 2);
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    EXPECT_TRUE(Gerar(tela->btnGerar).contains(u"Clientes na lista de Espera:"_s));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, SupportChartsShowTheTagsTheChannelsAndTheHours)
{
    auto *tela = Abrir<TfRel_SuporteGraficosGeral>();
    Periodo(tela->MkEd_DataIni, tela->MkEd_DataFim);
    const auto pontos = [](const TRptChart *pGrafico) {
        QMap<QString, double> valores;
        for (const auto &[rotulo, valor] : pGrafico->Series[0].Points)
            valores.insert(rotulo, valor);
        return valores;
    };
    QObject *modulo = nullptr;
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *tags = qobject_cast<TDMRel_SuporteGraficosGeral *>(modulo);
    ASSERT_TRUE(tags);
    // The ticket with three tags is the only one with CERTIFICADO DIGITAL.
    const auto indice = pontos(tags->ppTChart_IndiceTag);
    EXPECT_EQ(indice.value(u"CERTIFICADO DIGITAL"_s), 1) << indice.keys().join(u',').toStdString();
    EXPECT_EQ(indice.value(u"BACKUP"_s), 2);
    EXPECT_GT(indice.value(u"NOTA FISCAL"_s), 1);

    Escolher(tela->CmbBox_Tipo, 1);
    const QString lista = Gerar(tela->Btn_Pesquisar);
    EXPECT_TRUE(lista.contains(u"SUGESTAO"_s) && lista.contains(u"Total:"_s)) << lista.toStdString();

    Escolher(tela->CmbBox_Tipo, 2);
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *contato = qobject_cast<TDMRel_SuporteGraficosGeral *>(modulo);
    ASSERT_TRUE(contato);
    const auto canais = pontos(contato->ppTChart_Contato);
    for (const QString &canal : { u"Telefone"_s, u"WhatsApp"_s, u"Skype"_s, u"Email"_s, u"Interno"_s })
        EXPECT_GT(canais.value(canal), 0) << canal.toStdString();

    Escolher(tela->CmbBox_Tipo, 3);
    Gerar(tela->Btn_Pesquisar, &modulo);
    auto *horas = qobject_cast<TDMRel_SuporteGraficosGeral *>(modulo);
    ASSERT_TRUE(horas);
    const auto porHora = pontos(horas->ppTChart_TempoAtendimento);
    EXPECT_EQ(porHora.size(), 13);
    EXPECT_GT(porHora.value(u"7"_s), 0);
    EXPECT_GT(porHora.value(u"19"_s), 0);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, SupportManagementShowsThePeriodAndTheFourMonths)
{
    auto *tela = Abrir<TfRel_GerenciamentoSuporte>();
    Periodo(tela->MskEd_DataIni, tela->MskEd_DataFin);
    QObject *modulo = nullptr;
    const QString periodo = Gerar(tela->Btn_Gerar, &modulo);
    EXPECT_TRUE(periodo.contains(u"Finalizados com sucesso:"_s)) << periodo.toStdString();
    auto *porPeriodo = qobject_cast<TDMRel_GerenciamentoSuporte *>(modulo);
    ASSERT_TRUE(porPeriodo);
    porPeriodo->FDtSet->First();
    EXPECT_GT(porPeriodo->FDtSet->FieldByName(u"AtendimentoFinalizadoSucesso"_s).AsInteger(), 0);

    Escolher(tela->CmbBox_TipoGerenciamento, TfRel_GerenciamentoSuporte::Tp_Analitico);
    const QString meses = Gerar(tela->Btn_Gerar, &modulo);
    EXPECT_TRUE(meses.contains(QDate::currentDate().toString(u"MM/yyyy"_s))) << meses.toStdString();
    EXPECT_TRUE(meses.contains(QDate::currentDate().addMonths(-3).toString(u"MM/yyyy"_s)));
    // The oldest of the four months has finished tickets of its own to show.
    auto *porMes = qobject_cast<TDMRel_GerenciamentoSuporte *>(modulo);
    ASSERT_TRUE(porMes);
    porMes->FDtSet->Last();
    EXPECT_EQ(porMes->FDtSet->FieldByName(u"MES_ANO"_s).AsString(),
        QDate::currentDate().addMonths(-3).toString(u"MM/yyyy"_s));
    EXPECT_GT(porMes->FDtSet->FieldByName(u"AtendimentoFinalizadoSucesso"_s).AsInteger(), 0);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(RelatoriosSuporteDemonstracao, PausedAttendancesShowThePausedTicketsOfBothDepartments)
{
    auto *tela = Abrir<TfRel_AtendimentoPausado>();
    const QString pausados = Gerar(tela->btnGerar);
    for (const QString &texto :
        { u"SUPORTE NÍVEL 3"_s, u"ADMNISTRADOR"_s, u"PAULO"_s, u"SIMONE"_s, u"Total de Atendimentos:"_s })
        EXPECT_TRUE(pausados.contains(texto)) << texto.toStdString() << "\n" << pausados.toStdString();
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace
