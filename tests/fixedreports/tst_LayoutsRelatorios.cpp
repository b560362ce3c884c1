// Every fixed report's layout, every starting template of the stored reports and every stored
// report of the demonstration is checked as a reader would look at it: no two boxes of one band
// cover each other and no caption is wider than its box. The demonstration's reports are then
// printed on its rows: each has a page with rows, and no value as it printed runs past its box.

#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "customers/reports/TDMRel_ClienteBaseLegal.h"
#include "customers/reports/TDMRel_ClienteDadoCadastral.h"
#include "customers/reports/TDMRel_ClienteRecorrente.h"
#include "customers/reports/TDMRel_SistemaCliente.h"
#include "data/TDbSchema.h"
#include "reportengine/TRptLayout.h"
#include "reportengine/TRptLayoutCheck.h"
#include "fixedreports/TDMRel_AtendimentoPausado.h"
#include "fixedreports/TDMRel_ControleJornadaSuporte.h"
#include "fixedreports/TDMRel_EstruturaReplicacao.h"
#include "fixedreports/TDMRel_GerenciamentoSuporte.h"
#include "fixedreports/TDMRel_ReplicacaoParada.h"
#include "fixedreports/TDMRel_SuporteGeral.h"
#include "fixedreports/TDMRel_SuporteGraficosGeral.h"
#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"
#include "fixedreports/TDMRel_TarefaPontuacao.h"
#include "fixedreports/TDMRel_Tarefa.h"
#include "fixedreports/TDMRel_TempoListaEspera.h"
#include "fixedreports/TDMrel_Teste.h"
#include "fixedreports/TmDMRel_Cotas.h"
#include "fixedreports/TmDMRel_Eventos.h"
#include "fixedreports/TmDMRel_ListaDominio.h"
#include "fixedreports/TmDMRel_RequiAnalitico.h"
#include "fixedreports/TmDMRel_RequiEmpresa.h"
#include "fixedreports/TmDMRel_RequiSintetico.h"
#include "fixedreports/TmDMRel_Rep.h"
#include "fixedreports/TmDMRel_SuporteTempo.h"
#include "support/onsite/TDMRel_SuporteExterno.h"
#include "support/onsite/TDMRel_SuporteExternoManual.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One of every fixed report's modules, made as its screen makes it.
std::vector<std::unique_ptr<QObject>> Modulos()
{
    std::vector<std::unique_ptr<QObject>> modulos;
    modulos.emplace_back(new TDMRel_AtendimentoPausado);
    modulos.emplace_back(new TDMRel_ControleJornadaSuporte);
    modulos.emplace_back(new TDMRel_EstruturaReplicacao);
    modulos.emplace_back(new TDMRel_GerenciamentoSuporte);
    modulos.emplace_back(new TDMRel_ReplicacaoParada);
    modulos.emplace_back(new TDMRel_SuporteGeral);
    modulos.emplace_back(new TDMRel_SuporteGraficosGeral);
    modulos.emplace_back(new TDMRel_SuporteHorarioFuncionamento);
    modulos.emplace_back(new TDMRel_TarefaPontuacao);
    modulos.emplace_back(new TDMRel_TempoListaEspera);
    modulos.emplace_back(new TmDMRel_Cotas);
    modulos.emplace_back(new TmDMRel_Eventos);
    modulos.emplace_back(new TmDMRel_ListaDominio);
    modulos.emplace_back(new TmDMRel_Rep);
    modulos.emplace_back(new TmDMRel_SuporteTempo);
    modulos.emplace_back(new TDMRel_SuportePorMes);
    modulos.emplace_back(new TDMRel_SuportePorDia);
    modulos.emplace_back(new TDMRel_SuporteExterno);
    modulos.emplace_back(new TDMRel_SuporteExternoManual);
    modulos.emplace_back(new TDMRel_ClienteBaseLegal);
    modulos.emplace_back(new TDMRel_ClienteDadoCadastral);
    modulos.emplace_back(new TDMRel_ClienteRecorrente);
    modulos.emplace_back(new TDMRel_SistemaCliente);
    modulos.emplace_back(new TmDMRel_RequiAnalitico);
    modulos.emplace_back(new TmDMRel_RequiSintetico);
    modulos.emplace_back(new TmDMRel_RequiEmpresa);
    modulos.emplace_back(new TDMrel_Teste);
    modulos.emplace_back(new TDMRel_Tarefa);
    return modulos;
}

QString Juntar(const QStringList &pFalhas)
{
    return pFalhas.join(u'\n');
}

class LayoutsRelatorios : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        CarregarDemonstracao();
    }

    // The pages pRelatorio prints: the first has a row of its detail band, and no text on them
    // runs past its box.
    static void ConferirImpressao(TRptReport &pRelatorio)
    {
        SCOPED_TRACE(pRelatorio.objectName().toStdString());
        const auto paginas = Paginas(pRelatorio);
        QStringList detalhe;
        for (const TRptComponent *componente : pRelatorio.Detail()->Components())
            detalhe << componente->objectName();
        ASSERT_GT(paginas->Count(), 0);
        const bool comLinhas = std::any_of(detalhe.cbegin(), detalhe.cend(),
            [&](const QString &pNome) { return !paginas->Page(0)->TextsOf(pNome).isEmpty(); });
        QStringList falhas;
        for (int i = 0; i < paginas->Count(); ++i)
            falhas << TRptLayoutCheck::Page(*paginas->Page(i));
        EXPECT_TRUE(comLinhas) << "no rows on the first page";
        EXPECT_TRUE(falhas.isEmpty()) << Juntar(falhas).toStdString();
    }

    // pPreparar sets a fresh module of kind T up and answers the report to print.
    template <class T, class F> static void Imprimir(F pPreparar)
    {
        T modulo;
        ConferirImpressao(pPreparar(modulo));
    }

    static TDateTime DoisMesesAtras() { return Rtl::FromQDate(QDate::currentDate().addDays(-65)); }
    static TDateTime Amanha() { return Rtl::FromQDate(QDate::currentDate().addDays(1)); }
};

TEST_F(LayoutsRelatorios, NoFixedReportHasBoxesThatOverlapOrCaptionsWiderThanTheirBoxes)
{
    int relatorios = 0;
    for (const auto &modulo : Modulos())
        for (const TRptReport *relatorio : modulo->findChildren<TRptReport *>(Qt::FindDirectChildrenOnly)) {
            ++relatorios;
            const QStringList falhas = TRptLayoutCheck::Layout(*relatorio);
            EXPECT_TRUE(falhas.isEmpty()) << modulo->metaObject()->className() << ":\n"
                                          << Juntar(falhas).toStdString();
        }
    EXPECT_GE(relatorios, 35);
}

TEST_F(LayoutsRelatorios, NoStartingTemplateNorDemonstrationLayoutHasBoxesThatOverlap)
{
    std::vector<std::pair<QString, QByteArray>> layouts;
    const QDir modelos(QStringLiteral(CALDRIX_LAYOUTS_RTM));
    for (const QString &nome : modelos.entryList({ u"*.rtm"_s }, QDir::Files)) {
        QFile arquivo(modelos.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        layouts.emplace_back(nome, arquivo.readAll());
    }
    EXPECT_GE(layouts.size(), 12u);
    TestSupport::TDMRel_Teste leitura(
        u"select DESCRICAO, LAYOUT from SYS_RELATORIO_ITEM where LAYOUT is not null order by ID"_s);
    TAbsQuery &linhas = *leitura.Query;
    for (linhas.Open(); !linhas.Eof(); linhas.Next())
        layouts.emplace_back(
            linhas.FieldByName(u"DESCRICAO"_s).AsString(), linhas.FieldByName(u"LAYOUT"_s).AsBytes());
    EXPECT_GE(layouts.size(), 16u);
    for (const auto &[nome, blob] : layouts) {
        const auto layout = TRptLayout::Load(blob);
        const QStringList falhas = TRptLayoutCheck::Layout(layout->Report());
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n" << Juntar(falhas).toStdString();
    }
}

// Each report a support or customer screen opens, prepared as its screen prepares it with the
// filters open over the demonstration's months.
TEST_F(LayoutsRelatorios, EveryDemonstrationReportPrintsAPageWithRowsWhoseValuesFitTheirBoxes)
{
    Imprimir<TDMRel_SuporteGeral>([](auto &m) -> TRptReport & {
        m.Montar();
        return *m.ppRep_SupSintetico_Departamento;
    });
    Imprimir<TDMRel_SuporteGeral>([](auto &m) -> TRptReport & {
        m.FTipo = TTipoRelatorio::Suporte_Analitico;
        m.Montar();
        return *m.ppRep_SuporteAnalitico;
    });
    Imprimir<TDMRel_SuporteExternoManual>([](auto &m) -> TRptReport & {
        m.Preparar();
        return *m.ppRep_Geral;
    });
    Imprimir<TDMRel_SuporteExterno>([](auto &m) -> TRptReport & {
        m.Preparar();
        return *m.ppRep_SuporteExterno;
    });
    Imprimir<TDMRel_SuporteExterno>([](auto &m) -> TRptReport & {
        m.Preparar();
        return *m.ppRep_SuporteExternoVeiculo;
    });
    Imprimir<TmDMRel_SuporteTempo>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.Montar();
        return *m.ppRep_SuporteTempo;
    });
    Imprimir<TDMRel_SuportePorMes>([](auto &m) -> TRptReport & {
        m.FAno = QDate::currentDate().year();
        m.Montar();
        return *m.ppRep_SuporteTempo;
    });
    Imprimir<TDMRel_AtendimentoPausado>([](auto &m) -> TRptReport & {
        m.MontarSintetico();
        return *m.ppRep_SuporteSintetico;
    });
    Imprimir<TDMRel_AtendimentoPausado>([](auto &m) -> TRptReport & {
        m.MontarAnalitico();
        return *m.ppRep_SuporteAnalitico;
    });
    Imprimir<TDMRel_TempoListaEspera>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.MontarSemContatoCliente_ListaEspera();
        return *m.ppRep_SemContatoCliente_ListaEspera;
    });
    Imprimir<TDMRel_TempoListaEspera>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.MontarAnalitico();
        return *m.ppRep_AtendimentoAnalitico;
    });
    Imprimir<TDMRel_TempoListaEspera>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.MontarListaEspera();
        return *m.ppRep_ListaEspera;
    });
    Imprimir<TDMRel_SuporteHorarioFuncionamento>([](auto &m) -> TRptReport & {
        m.PrepararAnalitico();
        return *m.ppRep_Analitico;
    });
    Imprimir<TDMRel_SuporteHorarioFuncionamento>([](auto &m) -> TRptReport & {
        m.PrepararListagem();
        return *m.ppRep_Listagem;
    });
    Imprimir<TDMRel_ClienteRecorrente>([](auto &m) -> TRptReport & {
        m.Preparar(TDMRel_ClienteRecorrente::TOrdem::Resumido);
        return *m.ppRep_ClienteRecorrenteResumido;
    });
    Imprimir<TDMRel_ClienteRecorrente>([](auto &m) -> TRptReport & {
        m.Preparar(TDMRel_ClienteRecorrente::TOrdem::GrupoEmpresa);
        return *m.ppRep_ClienteRecorrenteGrpEmpresa;
    });
    Imprimir<TDMRel_ClienteDadoCadastral>([](auto &m) -> TRptReport & {
        m.Preparar();
        return *m.ppRep_Geral;
    });
    Imprimir<TDMRel_SistemaCliente>([](auto &m) -> TRptReport & {
        m.Preparar();
        return *m.ppRep_Sistemas;
    });
    Imprimir<TDMRel_ControleJornadaSuporte>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.MontarSintetico();
        return *m.ppRep_Sintetico;
    });
    Imprimir<TDMRel_ControleJornadaSuporte>([](auto &m) -> TRptReport & {
        m.FDataIni = DoisMesesAtras();
        m.FDataFim = Amanha();
        m.MontarAnalitico();
        return *m.ppRep_Analitico;
    });
}

} // namespace
