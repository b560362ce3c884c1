// Every report of the "Relatórios" menu as the administrator of the demonstration meets it: the
// entry clicked, each kind of the screen chosen with the keyboard, only what the screen refuses
// to run without typed in (a period, a system, one replication state), "Gerar" clicked; the
// preview's first page shows rows of the report's detail (or of a sub-report's), or a chart
// drawn from points, and nothing on the pages is cut: no value runs past its box, no wrapped text
// splits a word, no chart cuts a label short.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "reportengine/TRptChart.h"
#include "reportengine/TRptLayoutCheck.h"
#include "reportengine/TRptPage.h"
#include "reportengine/TRptReport.h"
#include "widgets/TPNControles.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a person fills in before "Gerar": a combo's item, a date typed (kInicio, kFim: the last
// two months), a key typed and left with Tab.
struct TCampo {
    const char *Nome;
    const char *Valor;
};
constexpr const char *kInicio = "<inicio>";
constexpr const char *kFim = "<fim>";

struct TRelatorioMenu {
    QStringList Caminho;
    const char *Tela; // the screen's class, or the object name of a dynamic report's filters
    const char *Botao;
    std::vector<TCampo> Campos;
};

const QStringList kSuporte { u"Relatórios"_s, u"Relatórios do Suporte"_s };
const QStringList kClientes { u"Relatórios"_s, u"Relatórios de Clientes"_s };
const QStringList kReplicacao { u"Relatórios"_s, u"Relatórios de Replicação"_s };
const QStringList kEcommerce { u"Relatórios"_s, u"Relatório eCommerce"_s };
const QStringList kCadastros { u"Relatórios"_s, u"Cadastros"_s };

QStringList Em(const QStringList &pGrupo, const QString &pEntrada)
{
    return pGrupo + QStringList { pEntrada };
}

const std::vector<TRelatorioMenu> &Relatorios()
{
    const TCampo inicio { "MkEd_DataIni", kInicio };
    const TCampo fim { "MkEd_DataFim", kFim };
    static const std::vector<TRelatorioMenu> relatorios {
        { { u"Relatórios"_s, u"Ordem de Serviço"_s }, "TfRel_SuporteExternoManual", "Btn_Gerar", {} },
        { { u"Relatórios"_s, u"Requisição"_s }, "TfRel_RequisicaoSintetico", "Btn_Gerar", {} },
        { { u"Relatórios"_s, u"Requisição"_s }, "TfRel_RequisicaoSintetico", "Btn_Gerar",
            { { "CmbBx_TipoReq", "Requisição Sintético" } } },
        { { u"Relatórios"_s, u"Requisição"_s }, "TfRel_RequisicaoSintetico", "Btn_Gerar",
            { { "CmbBx_TipoReq", "Requisição Empresa" } } },
        // The administrator ran no test himself: the tester box he starts with is emptied.
        { { u"Relatórios"_s, u"Testes"_s }, "TfRel_Teste", "Btn_Gerar", { { "BtnEd_Tester", "" } } },
        { { u"Relatórios"_s, u"Tarefas"_s }, "TfRel_Tarefa", "btnGerar", {} },
        { { u"Relatórios"_s, u"Tarefas"_s }, "TfRel_Tarefa", "btnGerar", { { "CmbBox_Relatorio", "Histórico" } } },
        { { u"Relatórios"_s, u"Tarefas"_s }, "TfRel_Tarefa", "btnGerar", { { "CmbBox_Relatorio", "Por Tipo" } } },
        { { u"Relatórios"_s, u"Controle de Tarefas"_s }, "TfRel_ControleTarefa", "Btn_Gerar",
            { { "BtnEd_Versao", "7" } } },
        { { u"Relatórios"_s, u"Acompanhamento de Versões por Desenvolvedor"_s },
            "TfRel_AcompanhamentoVersaoDesenvolvedor", "Btn_Gerar", { { "BtnEd_Versao", "8" } } },
        // The newest version: six columns and charts over versions named "3.05.10" to "2026.1".
        { { u"Relatórios"_s, u"Acompanhamento Geral de Versões"_s }, "TfRel_AcompanhamentoVersaoGeral",
            "Btn_Gerar", { { "BtnEd_Versao", "11" }, { "BtnEd_Equipe", "1" } } },
        { Em(kEcommerce, u"Cotas do Sistema"_s), "TfRel_CotasEcommerce", "btnGerar", {} },
        { Em(kEcommerce, u"Lista de Domínios"_s), "TfRel_EcommerceListaDominio", "btnGerar", {} },
        { Em(kReplicacao, u"Estrutura de Replicação"_s), "TfRel_EstruturaReplicacao", "RzBitBtnGer", {} },
        { Em(kReplicacao, u"Configuração Pendente"_s), "TfRel_Replicacao", "Btn_Gerar",
            { { "CmbBox_Replicacao", "Sim" } } },
        { Em(kReplicacao, u"Replicação Parada"_s), "TfRel_ReplicacaoParada", "Btn_Gerar", {} },
        { Em(kClientes, u"Sistemas / Clientes"_s), "TfRel_SistemaCliente", "btnGerar",
            { { "BtnEd_Sistema", "1" } } },
        { Em(kClientes, u"Base Legal X Clientes"_s), "TfRel_ClienteBaseLegal", "btnGerar", {} },
        { Em(kClientes, u"Dados Cadastrais"_s), "TfRel_ClienteDadoCadastral", "btnGerar", {} },
        { Em(kClientes, u"Horario de Funcionamento dos Clientes"_s), "TfRel_SuporteHorarioFuncionamento",
            "Btn_Pesquisar", {} },
        { Em(kClientes, u"Horario de Funcionamento dos Clientes"_s), "TfRel_SuporteHorarioFuncionamento",
            "Btn_Pesquisar", { { "CmbBox_Tipo", "Analítico" } } },
        { Em(kClientes, u"Horario de Funcionamento dos Clientes"_s), "TfRel_SuporteHorarioFuncionamento",
            "Btn_Pesquisar", { { "CmbBox_Tipo", "Listagem de clientes para contato" } } },
        { Em(kSuporte, u"Tempo de Suporte"_s), "TfRel_Suporte", "Btn_Pesquisar", {} },
        { Em(kSuporte, u"Tempo de Suporte"_s), "TfRel_Suporte", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Suporte por Mês" } } },
        { Em(kSuporte, u"Tempo de Suporte"_s), "TfRel_Suporte", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Suporte por Dia da Semana" }, inicio, fim } },
        { Em(kSuporte, u"Tempo de Suporte"_s), "TfRel_Suporte", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Suporte em Momentos Críticos" }, inicio, fim } },
        { Em(kSuporte, u"Geral do Suporte"_s), "TfRel_SuporteGeral", "btnGerar", {} },
        { Em(kSuporte, u"Geral do Suporte"_s), "TfRel_SuporteGeral", "btnGerar",
            { { "CmbBox_Tipo", "Analítico" } } },
        { Em(kSuporte, u"Lista de Espera"_s), "TfRel_ListaEspera", "btnGerar", { inicio, fim } },
        { Em(kSuporte, u"Lista de Espera"_s), "TfRel_ListaEspera", "btnGerar",
            { { "CmbBox_Tipo", "Atendimento Analítico" }, inicio, fim } },
        { Em(kSuporte, u"Lista de Espera"_s), "TfRel_ListaEspera", "btnGerar",
            { { "CmbBox_Tipo", "Lista Espera" }, inicio, fim } },
        { Em(kSuporte, u"Suporte Externo"_s), "TfRel_SuporteExterno", "Btn_Gerar", {} },
        { Em(kSuporte, u"Suporte Externo"_s), "TfRel_SuporteExterno", "Btn_Gerar",
            { { "CmbBox_TipoRelatorio", "Relatório por Data e Veículo" } } },
        { Em(kSuporte, u"Eventos - Suporte"_s), "TfRel_Eventos", "btnGerar", {} },
        { Em(kSuporte, u"Gerenciamento de Suporte"_s), "TfRel_GerenciamentoSuporte", "Btn_Gerar",
            { { "MskEd_DataIni", kInicio }, { "MskEd_DataFin", kFim } } },
        { Em(kSuporte, u"Gerenciamento de Suporte"_s), "TfRel_GerenciamentoSuporte", "Btn_Gerar",
            { { "CmbBox_TipoGerenciamento", "Gerenciamento de Suporte Analítico" } } },
        { Em(kSuporte, u"Atendimentos Pausados"_s), "TfRel_AtendimentoPausado", "btnGerar", {} },
        { Em(kSuporte, u"Geral do Suporte - Gráfico"_s), "TfRel_SuporteGraficosGeral", "Btn_Pesquisar",
            { inicio, fim } },
        { Em(kSuporte, u"Geral do Suporte - Gráfico"_s), "TfRel_SuporteGraficosGeral", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Índice de Tag - Sintético" }, inicio, fim } },
        { Em(kSuporte, u"Geral do Suporte - Gráfico"_s), "TfRel_SuporteGraficosGeral", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Demanda por Tipo de Contato - Gráfico" }, inicio, fim } },
        { Em(kSuporte, u"Geral do Suporte - Gráfico"_s), "TfRel_SuporteGraficosGeral", "Btn_Pesquisar",
            { { "CmbBox_Tipo", "Demanda por Tempo x Atendimento - Gráfico" }, inicio, fim } },
        { Em(kSuporte, u"Clientes - Mais Recorrentes"_s), "TfRel_ClienteRecorrente", "btnGerar", {} },
        { Em(kSuporte, u"Clientes - Mais Recorrentes"_s), "TfRel_ClienteRecorrente", "btnGerar",
            { { "CmbBox_Tipo", "Por Grupo de Empresa" } } },
        { Em(kSuporte, u"Controle de Jornada e Suporte"_s), "TfRel_ControleJornadaSuporte", "btnGerar", {} },
        { Em(kSuporte, u"Controle de Jornada e Suporte"_s), "TfRel_ControleJornadaSuporte", "btnGerar",
            { { "CmbBox_Modelo", "Analitico" } } },
        { Em(kSuporte, u"Controle de Jornada e Suporte"_s), "TfRel_ControleJornadaSuporte", "btnGerar",
            { { "CmbBox_Modelo", "Analitico 2" } } },
        { Em(kCadastros, u"Clientes"_s), "ifSysRelatorio_1", "Btn_Gerar", {} },
        { Em(kCadastros, u"Clientes #2"_s), "ifSysRelatorio_2", "Btn_Gerar", {} },
        { Em(kCadastros, u"Usuários do Sistema"_s), "ifSysRelatorio_3", "Btn_Gerar", {} },
        { { u"Relatórios"_s, u"Vendas"_s, u"Vendas por Vendedor"_s }, "ifSysRelatorio_4", "Btn_Gerar", {} },
    };
    return relatorios;
}

QString Descrever(const TRelatorioMenu &pRelatorio)
{
    QString texto = pRelatorio.Caminho.join(u" > "_s);
    for (const TCampo &campo : pRelatorio.Campos)
        texto += u" [%1=%2]"_s.arg(QString::fromLatin1(campo.Nome), QString::fromUtf8(campo.Valor));
    return texto;
}

// The names of the detail bands' components of pReport and of its sub-reports.
void NomesDoDetalhe(const TRptReport &pReport, QStringList &pNomes)
{
    if (const TRptBand *detalhe = pReport.FindBand(TRptBandKind::Detail))
        for (const TRptComponent *componente : detalhe->Components())
            pNomes << componente->objectName();
    for (const TRptSubReport *sub : pReport.findChildren<TRptSubReport *>())
        NomesDoDetalhe(sub->Child(), pNomes);
}

bool ComLinhas(const TRptReport &pReport, const TRptPage &pPagina)
{
    QStringList nomes;
    NomesDoDetalhe(pReport, nomes);
    for (const QString &nome : nomes)
        if (!pPagina.TextsOf(nome).isEmpty())
            return true;
    return false;
}

// A chart drawn on the page from a series with points.
bool ComGrafico(const TRptReport &pReport, const TRptPage &pPagina)
{
    const bool desenhado = std::any_of(pPagina.Items().cbegin(), pPagina.Items().cend(),
        [](const TRptItem &pItem) { return std::holds_alternative<TRptDrawingItem>(pItem); });
    const QList<TRptChart *> graficos = pReport.findChildren<TRptChart *>();
    return desenhado && std::any_of(graficos.cbegin(), graficos.cend(), [](const TRptChart *pGrafico) {
        return std::any_of(pGrafico->Series.cbegin(), pGrafico->Series.cend(),
            [](const auto &pSerie) { return !pSerie.Points.empty(); });
    });
}

class RelatoriosDemonstracao : public TDemonstracaoTeste {
protected:
    // The screen pRelatorio's entry opened, by class or by object name.
    static TPNForm *TelaAberta(const TRelatorioMenu &pRelatorio)
    {
        const QString nome = QString::fromLatin1(pRelatorio.Tela);
        TPNForm *aberta = nullptr;
        (void)TestSupport::AguardarTela([&] {
            for (TPNForm *tela : TPNForm::Forms())
                if (tela->isVisible()
                    && (tela->objectName() == nome || QLatin1String(tela->metaObject()->className()) == nome))
                    aberta = tela;
            return aberta != nullptr;
        });
        return aberta;
    }

    static void Preencher(TPNForm &pTela, const TCampo &pCampo)
    {
        const QString nome = QString::fromLatin1(pCampo.Nome);
        QWidget *controle = pTela.findChild<QWidget *>(nome);
        ASSERT_TRUE(controle) << pCampo.Nome;
        if (auto *combo = qobject_cast<QComboBox *>(controle)) {
            TestSupport::Escolher(combo, QString::fromUtf8(pCampo.Valor));
            return;
        }
        auto *edit = qobject_cast<QLineEdit *>(controle);
        ASSERT_TRUE(edit) << pCampo.Nome;
        const QByteArray valor(pCampo.Valor);
        const bool inicio = valor == kInicio;
        if (inicio || valor == kFim) {
            const QDate data = QDate::currentDate().addDays(inicio ? -65 : 1);
            edit->setFocus();
            edit->home(false);
            QTest::keyClicks(edit, data.toString(u"ddMMyyyy"_s));
            return;
        }
        TelaTeste::Preencher(edit, QString::fromUtf8(pCampo.Valor));
    }

    // pRelatorio's screen from its entry, filled in, "Gerar" clicked and the preview read.
    void Gerar(const TRelatorioMenu &pRelatorio)
    {
        Mensagens.clear();
        ASSERT_TRUE(AbrirMenu(pRelatorio.Caminho));
        TPNForm *tela = TelaAberta(pRelatorio);
        ASSERT_TRUE(tela) << Mensagens.join(u'|').toStdString();
        for (const TCampo &campo : pRelatorio.Campos)
            Preencher(*tela, campo);
        auto *botao = tela->findChild<QPushButton *>(QString::fromLatin1(pRelatorio.Botao));
        ASSERT_TRUE(botao) << pRelatorio.Botao;
        TelaTeste::Clicar(botao);
        TfRel_Visualizador *previa = PreviaPronta();
        ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        EXPECT_FALSE(previa->FReportEmpty);
        const TRptReport *report = previa->ppViewer->Report();
        ASSERT_TRUE(report);
        const TRptPage &primeira = *previa->ppViewer->Pages().Page(0);
        EXPECT_TRUE(ComLinhas(*report, primeira) || ComGrafico(*report, primeira))
            << report->objectName().toStdString() << ": no rows on the first page\n"
            << primeira.Text().toStdString();
        QStringList cortados;
        for (int i = 0; i < previa->ppViewer->PageCount(); ++i)
            cortados << TRptLayoutCheck::Page(*previa->ppViewer->Pages().Page(i));
        EXPECT_TRUE(cortados.isEmpty()) << report->objectName().toStdString() << ":\n"
                                        << cortados.join(u'\n').toStdString();
    }

    static void Fechar(QWidget *pJanela)
    {
        QPointer<QWidget> viva = pJanela;
        pJanela->close();
        EXPECT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull() || !viva->isVisible(); }, 10000));
    }
};

TEST_F(RelatoriosDemonstracao, EveryReportOfTheMenuShowsRowsOnItsFirstPageWithValuesThatFitTheirBoxes)
{
    Entrar(u"ADMIN"_s);
    for (const TRelatorioMenu &relatorio : Relatorios()) {
        SCOPED_TRACE(Descrever(relatorio).toStdString());
        Gerar(relatorio);
        for (TPNForm *aberta : TPNForm::Forms())
            if (aberta != FMain.get() && aberta->isVisible())
                Fechar(aberta);
    }
}

} // namespace
