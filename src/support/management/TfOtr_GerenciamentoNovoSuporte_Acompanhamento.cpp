// The "Acompanhamento" tab of the support management screen: the figures of a department, or
// of all of them, over one of four periods, as labels and as two charts, loaded the first
// time the tab is opened. The charts are read in a short read-only transaction per refresh.

#include "support/management/TfOtr_GerenciamentoNovoSuporte.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "reportengine/TPN_Grafico.h"
#include "widgets/TPNControles.h"
#include "support/management/TCns_NovoSuporteAndamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/tickets/TNovoSuporteTextos.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScrollArea>
#include <QTabBar>
#include <QValueAxis>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QStringList kMeses { u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s, u"Junho"_s,
    u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s, u"Dezembro"_s };
const QColor kCoresSeries[] = { QColor(68, 102, 163), QColor(243, 156, 53), QColor(241, 76, 20),
    QColor(78, 151, 168), QColor(43, 64, 107), QColor(29, 123, 99), QColor(179, 8, 14) };
constexpr int kCanaisMostrados = 4;
constexpr int kTodos = TOtr_GerenciamentoNovoSuporteAcompanhamento::kTodosDepartamentos;

TItem Valor(const QString &pNome)
{
    return Kit<TPNLabel>(pNome).Texto(u"0"_s).Com([](TPNLabel &pRotulo) {
        pRotulo.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pRotulo.setMinimumWidth(60);
    });
}

TItem Grupo(const QString &pTitulo, std::vector<std::vector<TItem>> pLinhas)
{
    return Kit<TPNGroupBox>(u"GrpBx_"_s + QString(pTitulo).remove(u' '))
        .Titulo(pTitulo)
        .Conteudo(Grade(std::move(pLinhas)));
}

QString Grau(int pGrau)
{
    return u"Grau "_s + QString::number(pGrau);
}

// Ordinary customer tickets whose ending lies in the period, of the department unless every
// department is asked.
QString Condicao(int pDepartamento)
{
    QString condicao = u"n.DATA_FINAL >= :DataIni and n.DATA_FINAL < :DataFin and n.TIPO_SUPORTE = 0"_s;
    if (pDepartamento != kTodos)
        condicao += u" and (n.FK_CADASTRO_DEPARTAMENTO = :Departamento)"_s;
    return condicao;
}

void Parametros(TAbsQuery &pLeitura, int pDepartamento, const TDatas &pDatas)
{
    pLeitura.ParamByName(u"DataIni"_s).SetAsDateTime(Rtl::DateOf(pDatas.DataIni));
    pLeitura.ParamByName(u"DataFin"_s).SetAsDateTime(Rtl::IncDay(Rtl::DateOf(pDatas.DataFin), 1));
    if (pDepartamento != kTodos)
        pLeitura.ParamByName(u"Departamento"_s).SetAsInteger(pDepartamento);
}

QString Numero(double pValor)
{
    return Rtl::FloatToStr(pValor);
}

} // namespace

TItem TfOtr_GerenciamentoNovoSuporte::MontarAcompanhamento()
{
    std::vector<std::vector<TItem>> totais { { Vazio(), TItem(u"Sucesso"_s), TItem(u"Sem Solução"_s) } };
    std::vector<std::vector<TItem>> percentuais { { Vazio(), TItem(u"% de suporte no tempo"_s),
        TItem(u"% que ultrapassou o tempo maximo"_s) } };
    std::vector<std::vector<TItem>> medias;
    for (int g = 1; g <= kGraus; ++g) {
        const QString n = QString::number(g);
        totais.push_back({ TItem(Grau(g)), Valor(u"Lbl_TotalSuporteSucessoGrau"_s + n),
            Valor(u"Lbl_TotalSuporteSemSolucaoGrau"_s + n) });
        percentuais.push_back({ TItem(Grau(g)), Valor(u"Lbl_PercentualSuporteTempoGrau"_s + n),
            Valor(u"Lbl_PercentualSuporteAcimaTempoGrau"_s + n) });
        medias.push_back({ TItem(Grau(g)), Valor(u"Lbl_MediaGrau"_s + n) });
    }
    totais.push_back({ Kit(Lbl_TotalSuporte, u"Lbl_TotalSuporte"_s).Texto(u"Total"_s),
        Valor(u"Lbl_TotalSuporteSucessoTotal"_s), Valor(u"Lbl_TotalSuporteSemSolucaoTotal"_s) });

    for (auto [grafico, nome] : { std::pair { &TDBCrt_AnaliseAtendimentos, u"TDBCrt_AnaliseAtendimentos"_s },
             std::pair { &DBChrt_IncidenciaTag, u"DBChrt_IncidenciaTag"_s } }) {
        *grafico = new QChartView(static_cast<QWidget *>(nullptr));
        ComoFilho(**grafico);
        (*grafico)->setObjectName(nome);
    }
    return Linha {
        TItem(CriarAbas(TbCtrl_AcompanhamentoPeriodo, u"TbCtrl_AcompanhamentoPeriodo"_s, true))
            .Alinhar(Qt::AlignTop),
        Coluna {
            Kit<TPNPanel>(u"Pnl_TopoAcompanhamento"_s)
                .Conteudo(Linha { Estica(),
                    Kit(Btn_AcompanhamentoAtualiza, u"Btn_AcompanhamentoAtualiza"_s)
                        .Texto(u"Atualizar Info."_s) }),
            TItem(
                CriarAbas(TbCtrl_DepartamentoAcompanhamento, u"TbCtrl_DepartamentoAcompanhamento"_s, false)),
            Kit(PgCtrl_Acompanhamento, u"PgCtrl_Acompanhamento"_s)
                .Paginas({
                    Pagina(TbSht_AnaliseEstatisticas, u"TbSht_AnaliseEstatisticas"_s,
                        u"Análise Estatísticas"_s,
                        Coluna {
                            Linha {
                                Grupo(u"Atendimentos"_s,
                                    { { TItem(u"Finalizados com sucesso:"_s),
                                          Valor(u"Lbl_AcompanhamentoFinalizadoSucesso"_s) },
                                        { TItem(u"Finalizados sem solução:"_s),
                                            Valor(u"Lbl_AcompanhamentoFinalizadoSemSolucao"_s) },
                                        { TItem(u"Aguardando:"_s),
                                            Valor(u"Lbl_AcompanhamentoAguardando"_s) } }),
                                Grupo(u"Médias"_s,
                                    { { TItem(u"Média de Suporte por Hora"_s),
                                          Valor(u"Lbl_AcompanhamentoMediaSuporteHora"_s) },
                                        { TItem(u"Média de Atendimentos"_s),
                                            Valor(u"Lbl_AcompanhamentoMediaAtendimento"_s) },
                                        { TItem(u"Tempo Médio de Espera"_s),
                                            Valor(u"Lbl_AcompanhamentoTempoMedio"_s) } }),
                                Grupo(u"Contato"_s,
                                    { { TItem(u"Telefone"_s), Valor(u"Lbl_Telefone"_s) },
                                        { TItem(u"WhatsApp"_s), Valor(u"Lbl_WhatsApp"_s) },
                                        { TItem(u"Skype"_s), Valor(u"Lbl_Skype"_s) },
                                        { TItem(u"E-Mail"_s), Valor(u"Lbl_Email"_s) } }),
                                Estica(),
                            },
                            Linha {
                                Coluna { TItem(u"Total de Suporte"_s), TItem(u"Problemas Solucionados"_s),
                                    Grupo(u"Total de Suporte"_s, std::move(totais)) },
                                Grupo(u"Percentuais de Suporte"_s, std::move(percentuais)),
                                Grupo(u"Médias de Atendimentos"_s, std::move(medias)),
                                Estica(),
                            },
                            Estica(1),
                        }),
                    Pagina(TbSht_AnaliseGraficas, u"TbSht_AnaliseGraficas"_s, u"Análise Gráficas"_s,
                        Linha { TItem(TDBCrt_AnaliseAtendimentos).Fator(1),
                            TItem(DBChrt_IncidenciaTag).Fator(1) }),
                })
                .Fator(1),
        }
            .Fator(1),
    };
}

QMap<TPeriodo, TDatas> TfOtr_GerenciamentoNovoSuporte::DatasDosPeriodos(TDate pHoje)
{
    const TDateTime hoje = Rtl::DateOf(pHoje);
    TDateTime anterior = Rtl::IncDay(hoje, -1);
    if (Rtl::DayOfTheWeek(anterior) == 7)
        anterior = Rtl::IncDay(anterior, -1);
    const TDateTime segunda = Rtl::IncDay(hoje, 1 - Rtl::DayOfTheWeek(hoje));
    const int ano = Rtl::YearOf(hoje);
    const int mes = Rtl::MonthOf(hoje);
    return { { TPeriodo::TDiaAtual, { hoje, hoje } }, { TPeriodo::TDiaAnterior, { anterior, anterior } },
        { TPeriodo::TSemana, { segunda, Rtl::IncDay(segunda, 6) } },
        { TPeriodo::TMes,
            { Rtl::EncodeDate(ano, mes, 1), Rtl::EncodeDate(ano, mes, Rtl::DaysInAMonth(ano, mes)) } } };
}

QString TfOtr_GerenciamentoNovoSuporte::LegendaDoPeriodo(TPeriodo pPeriodo, const TDatas &pDatas)
{
    const QString dia = Rtl::ToQDate(pDatas.DataIni).toString(u"dd/MM/yyyy"_s);
    switch (pPeriodo) {
    case TPeriodo::TDiaAtual:
        return u"Dia Atual - "_s + dia;
    case TPeriodo::TDiaAnterior:
        return u"Dia Anterior - "_s + dia;
    case TPeriodo::TSemana:
        return u"Semana Atual"_s;
    case TPeriodo::TMes:
        break;
    }
    return u"Mês de "_s + kMeses.at(Rtl::MonthOf(pDatas.DataIni) - 1);
}

TPNLabel *TfOtr_GerenciamentoNovoSuporte::Rotulo(const QString &pNome) const
{
    return qobject_cast<TPNLabel *>(FindComponent(pNome));
}

void TfOtr_GerenciamentoNovoSuporte::MontarGraficos()
{
    auto *atendimentos = new QChart();
    atendimentos->setTitle(u"Atendimentos X Tempo"_s);
    atendimentos->legend()->setVisible(true);
    auto *horas = new QValueAxis(atendimentos);
    horas->setTitleText(u"Horas"_s);
    horas->setLabelFormat(u"%d"_s);
    auto *quantidade = new QValueAxis(atendimentos);
    quantidade->setTitleText(u"Atendimentos"_s);
    quantidade->setLabelFormat(u"%d"_s);
    auto *horasDireita = new QValueAxis(atendimentos);
    horasDireita->setTitleText(u"Horas"_s);
    horasDireita->setLabelFormat(u"%d"_s);
    atendimentos->addAxis(horas, Qt::AlignBottom);
    atendimentos->addAxis(quantidade, Qt::AlignLeft);
    atendimentos->addAxis(horasDireita, Qt::AlignRight);
    for (int serie = 0; serie <= kGraus; ++serie) {
        auto *linha = new QLineSeries(atendimentos);
        linha->setName(serie == 0 ? u"Total"_s : Grau(serie));
        linha->setColor(kCoresSeries[serie]);
        atendimentos->addSeries(linha);
        linha->attachAxis(horas);
        linha->attachAxis(quantidade);
        SeriesAtendimentos << linha;
    }
    TPN_Grafico::LocalizarNumeros(*atendimentos);
    TDBCrt_AnaliseAtendimentos->setChart(atendimentos);

    auto *tags = new QChart();
    tags->setTitle(u"Incidência de Tags"_s);
    tags->legend()->setVisible(false);
    SerieIncidenciaTag = new QBarSeries(tags);
    SerieIncidenciaTag->setLabelsVisible(false);
    SerieIncidenciaTag->append(new QBarSet(u"Tags"_s));
    tags->addSeries(SerieIncidenciaTag);
    auto *descricoes = new QBarCategoryAxis(tags);
    descricoes->setLabelsAngle(-90);
    auto *valores = new QValueAxis(tags);
    valores->setLabelFormat(u"%d"_s);
    tags->addAxis(descricoes, Qt::AlignBottom);
    tags->addAxis(valores, Qt::AlignLeft);
    SerieIncidenciaTag->attachAxis(descricoes);
    SerieIncidenciaTag->attachAxis(valores);
    TPN_Grafico::LocalizarNumeros(*tags);
    DBChrt_IncidenciaTag->setChart(tags);
}

void TfOtr_GerenciamentoNovoSuporte::LigarAcompanhamento()
{
    connect(TbCtrl_DepartamentoAcompanhamento, &QTabBar::currentChanged, this, [this](int pIndice) {
        if (pIndice >= 0 && pIndice < FTabAcompanhamentoDepartamentoID.size())
            ExecutarProtegido(this, [this] { TbCtrl_DepartamentoAcompanhamentoChange(); });
    });
    connect(TbCtrl_AcompanhamentoPeriodo, &QTabBar::currentChanged, this, [this](int pIndice) {
        if (pIndice >= 0 && !FTabAcompanhamentoDias.isEmpty())
            ExecutarProtegido(this, [this] { TbCtrl_AcompanhamentoPeriodoChange(); });
    });
    TPN_Botao::LigarClique(Btn_AcompanhamentoAtualiza, this, [this] {
        if (!FTabAcompanhamentoDias.isEmpty())
            TbCtrl_AcompanhamentoPeriodoChange();
    });
}

void TfOtr_GerenciamentoNovoSuporte::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TDBCrt_AnaliseAtendimentos->chart()->setBackgroundBrush(
        TbSht_ListaEspera->palette().color(QPalette::Window));
}

void TfOtr_GerenciamentoNovoSuporte::PgCtrl_InformacoesGeraisChange()
{
    if (PgCtrl_InformacoesGerais->currentWidget() != TbSht_Acompanhamento || FAcompanhamentoCarregado)
        return;
    FAcompanhamentoCarregado = true;
    TDataSet &departamentos = *FAcompanhamento->CnsDepartamento()->DtSet();
    if (departamentos.IsEmpty())
        return;
    {
        const QSignalBlocker abas(TbCtrl_DepartamentoAcompanhamento);
        const QSignalBlocker periodos(TbCtrl_AcompanhamentoPeriodo);
        for (departamentos.First(); !departamentos.Eof(); departamentos.Next()) {
            FTabAcompanhamentoDepartamentoID
                << departamentos.FieldByName(u"FK_CADASTRO_DEPARTAMENTO"_s).AsInteger();
            TbCtrl_DepartamentoAcompanhamento->addTab(departamentos.FieldByName(u"DESCRICAO"_s).AsString());
        }
        FTabAcompanhamentoDepartamentoID << kTodos;
        TbCtrl_DepartamentoAcompanhamento->addTab(u"TODOS"_s);
        TbCtrl_DepartamentoAcompanhamento->setCurrentIndex(0);
        FTabAcompanhamentoDias = DatasDosPeriodos(Rtl::Date());
        for (auto periodo = FTabAcompanhamentoDias.cbegin(); periodo != FTabAcompanhamentoDias.cend();
             ++periodo)
            TbCtrl_AcompanhamentoPeriodo->addTab(LegendaDoPeriodo(periodo.key(), *periodo));
    }
    TbCtrl_DepartamentoAcompanhamentoChange();
}

void TfOtr_GerenciamentoNovoSuporte::TbCtrl_DepartamentoAcompanhamentoChange()
{
    {
        const QSignalBlocker periodos(TbCtrl_AcompanhamentoPeriodo);
        TbCtrl_AcompanhamentoPeriodo->setCurrentIndex(int(TPeriodo::TDiaAtual));
    }
    TbCtrl_AcompanhamentoPeriodoChange();
}

void TfOtr_GerenciamentoNovoSuporte::TbCtrl_AcompanhamentoPeriodoChange()
{
    const TDatas datas = FTabAcompanhamentoDias.value(TPeriodo(TbCtrl_AcompanhamentoPeriodo->currentIndex()));
    const int departamento
        = FTabAcompanhamentoDepartamentoID.value(TbCtrl_DepartamentoAcompanhamento->currentIndex());
    FAcompanhamento->ExecuteInformacoes(departamento, datas.DataIni, datas.DataFin);
    MostrarFiguras();
    LerGraficos(departamento, datas);
}

void TfOtr_GerenciamentoNovoSuporte::MostrarFiguras()
{
    for (TPNLabel *rotulo : TbSht_AnaliseEstatisticas->findChildren<TPNLabel *>())
        if (rotulo->objectName().startsWith(u"Lbl_"_s))
            rotulo->setText(u"0"_s);
    Lbl_TotalSuporte->setText(u"Total"_s);
    const TInfoAcompanhamento &info = *FAcompanhamento->Informacoes();
    const auto escrever
        = [this](const QString &pNome, const QString &pTexto) { Rotulo(pNome)->setText(pTexto); };
    escrever(u"Lbl_AcompanhamentoFinalizadoSucesso"_s, QString::number(info.AtendimentoFinalizadoSucesso));
    escrever(
        u"Lbl_AcompanhamentoFinalizadoSemSolucao"_s, QString::number(info.AtendimentoFinalizadoSemSolucao));
    escrever(u"Lbl_AcompanhamentoAguardando"_s, QString::number(info.AtendimentoAguardando));
    escrever(u"Lbl_AcompanhamentoMediaSuporteHora"_s, QString::number(info.MediaSuporteHora));
    escrever(u"Lbl_AcompanhamentoMediaAtendimento"_s, QString::number(info.MediaAtendimentos));
    escrever(u"Lbl_AcompanhamentoTempoMedio"_s,
        TCns_NovoSuporteAndamento::TextoDuracao(qint64(info.TempoMedioEspera)));
    for (int g = 1; g <= kGraus; ++g) {
        const QString n = QString::number(g);
        if (info.TotalSuporte.contains(g)) {
            escrever(u"Lbl_TotalSuporteSucessoGrau"_s + n,
                QString::number(info.TotalSuporte.value(g).TotalSucesso));
            escrever(u"Lbl_TotalSuporteSemSolucaoGrau"_s + n,
                QString::number(info.TotalSuporte.value(g).TotalSemSolucao));
        }
        if (info.PercentuaLSuporte.contains(g)) {
            escrever(u"Lbl_PercentualSuporteTempoGrau"_s + n,
                Numero(info.PercentuaLSuporte.value(g).TotalPercentualNoTempo));
            escrever(u"Lbl_PercentualSuporteAcimaTempoGrau"_s + n,
                Numero(info.PercentuaLSuporte.value(g).TotalPercentualAcimaTempo));
        }
        if (info.MediaAtendimento.contains(g))
            escrever(u"Lbl_MediaGrau"_s + n, Numero(info.MediaAtendimento.value(g)));
    }
    escrever(u"Lbl_TotalSuporteSucessoTotal"_s, QString::number(info.TotalSuporteSucesso));
    escrever(u"Lbl_TotalSuporteSemSolucaoTotal"_s, QString::number(info.TotalSuporteSemSolucao));
    Lbl_TotalSuporte->setText(u"Total ("_s + QString::number(info.TotalSuporteTotal) + u")"_s);
    const QString canais[kCanaisMostrados]
        = { u"Lbl_Telefone"_s, u"Lbl_WhatsApp"_s, u"Lbl_Skype"_s, u"Lbl_Email"_s };
    for (int canal = 0; canal < kCanaisMostrados; ++canal)
        escrever(canais[canal], QString::number(info.Contato.value(canal)));
}

// Both charts are read first and only then drawn, so a failed read shows its error and leaves
// the charts as they were.
void TfOtr_GerenciamentoNovoSuporte::LerGraficos(int pDepartamento, const TDatas &pDatas)
{
    QList<QMap<int, int>> porHora(kGraus + 1); // series: hour -> tickets
    QList<std::pair<QString, int>> incidencias;
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> leitura(transacao->GetNewAbsQuery());
    EmTransacao(*transacao, [&] {
        leitura->SQL().SetText(
            u"select n.GRAU, extract(hour from n.DATA_FINAL) as HORAS, count(*) as ATENDIMENTOS "
            "from NEW_SUPORTE n where n.STATUS in (3, 4) and "_s
            + Condicao(pDepartamento) + u" group by 1, 2"_s);
        Parametros(*leitura, pDepartamento, pDatas);
        leitura->Open();
        for (leitura->First(); !leitura->Eof(); leitura->Next()) {
            const int hora = leitura->FieldByName(u"HORAS"_s).AsInteger();
            const int quantidade = leitura->FieldByName(u"ATENDIMENTOS"_s).AsInteger();
            porHora[0][hora] += quantidade;
            const TField &grau = leitura->FieldByName(u"GRAU"_s);
            if (!grau.IsNull() && grau.AsInteger() >= 1 && grau.AsInteger() <= kGraus)
                porHora[grau.AsInteger()][hora] += quantidade;
        }
        leitura->Close();
        // A ticket keeps its tags as ids each between "|": a tag counts when its whole id is one.
        leitura->SQL().SetText(
            u"select first 10 Tag.DESCRICAO, count(*) as QUANTIDADE from NEW_SUPORTE n "
            "join SUPORTE_TAG Tag on ('|' || n.TAG || '|') like ('%|' || Tag.ID || '|%') where "_s
            + Condicao(pDepartamento) + u" group by 1 order by 2 desc"_s);
        Parametros(*leitura, pDepartamento, pDatas);
        leitura->Open();
        for (leitura->First(); !leitura->Eof(); leitura->Next())
            incidencias << std::pair { leitura->FieldByName(u"DESCRICAO"_s).AsString(),
                leitura->FieldByName(u"QUANTIDADE"_s).AsInteger() };
        leitura->Close();
    });
    int maior = 1;
    for (int serie = 0; serie <= kGraus; ++serie) {
        QList<QPointF> pontos;
        for (auto hora = porHora[serie].cbegin(); hora != porHora[serie].cend(); ++hora) {
            pontos << QPointF(hora.key(), hora.value());
            maior = qMax(maior, hora.value());
        }
        SeriesAtendimentos[serie]->replace(pontos);
    }
    const QList<QAbstractAxis *> eixos = TDBCrt_AnaliseAtendimentos->chart()->axes();
    for (QAbstractAxis *eixo : eixos)
        if (eixo->alignment() == Qt::AlignLeft)
            eixo->setRange(0, maior);
        else
            eixo->setRange(0, 23);
    QBarSet &barras = *SerieIncidenciaTag->barSets().constFirst();
    barras.remove(0, barras.count());
    QStringList descricoes;
    int maiorTag = 1;
    for (const auto &[descricao, quantidade] : incidencias) {
        descricoes << descricao;
        barras << quantidade;
        maiorTag = qMax(maiorTag, quantidade);
    }
    for (QAbstractAxis *eixo : DBChrt_IncidenciaTag->chart()->axes())
        if (auto *categorias = qobject_cast<QBarCategoryAxis *>(eixo))
            categorias->setCategories(descricoes);
        else
            eixo->setRange(0, maiorTag);
}
