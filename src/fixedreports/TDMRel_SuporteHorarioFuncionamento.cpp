#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"

#include "core/TPN_String.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLarguraRetrato = 190;
constexpr double kLarguraPaisagem = 277;

struct TDia {
    QString Coluna;
    QString Legenda;
    QString Caption;
};
const QList<TDia> &Dias()
{
    static const QList<TDia> dias { { u"DOMINGO"_s, u"Domingo"_s, u"D"_s },
        { u"SEGUNDA"_s, u"Segunda"_s, u"S"_s }, { u"TERCA"_s, u"Terça"_s, u"T"_s },
        { u"QUARTA"_s, u"Quarta"_s, u"Q"_s }, { u"QUINTA"_s, u"Quinta"_s, u"Q"_s },
        { u"SEXTA"_s, u"Sexta"_s, u"S"_s }, { u"SABADO"_s, u"Sábado"_s, u"S"_s } };
    return dias;
}

// The opening and closing times of a range, stored as "hh:mm" text.
QString Hora(const QString &pAlias, const QString &pColuna)
{
    return u"cast(%1.%2 as time)"_s.arg(pAlias, pColuna);
}
QString HoraCheia(const QString &pAlias, const QString &pColuna)
{
    return u"extract(hour from %1)"_s.arg(Hora(pAlias, pColuna));
}

// One selection of the union: the ranges of one kind joined to each hour they include.
QString Selecao(const QString &pTipo, const QString &pAlias, const QString &pJuncao, const QString &pFiltro)
{
    QString contagens;
    for (const TDia &dia : Dias())
        contagens += u",\n  count(iif(%1.CHK_%2 = 'S', %1.ID, null)) CONTAGEM_%2"_s.arg(pAlias, dia.Coluna);
    return u"select '%1' TIPO, per.tempo PERIODO, count(iif(%2.ID > 0, %2.ID, null)) CONTAGEM"_s.arg(
               pTipo, pAlias)
        + contagens
        + u"\nfrom Periodo per\nleft join CADASTRO_FUNCIONAMENTO %1 on (%2)\n"
          "left join CADASTRO Cad on (Cad.ID = %1.FK_CADASTRO)\n"_s.arg(pAlias, pJuncao)
        + pFiltro + u"\ngroup by per.tempo"_s;
}

} // namespace

TDMRel_SuporteHorarioFuncionamento::TDMRel_SuporteHorarioFuncionamento(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuporteHorarioFuncionamento"_s);
    FQuery_Sintetico = NovaQuery(u"FQuery_Sintetico"_s);
    FQuery_Analitico = NovaQuery(u"FQuery_Analitico"_s);
    FQuery_Listagem = NovaQuery(u"FQuery_Listagem"_s);
    Pipeline_Sintetico = NovoPipeline(u"Pipeline_Sintetico"_s, FQuery_Sintetico);
    Pipeline_Analitico = NovoPipeline(u"Pipeline_Analitico"_s, FQuery_Analitico);
    Pipeline_Listagem = NovoPipeline(u"Pipeline_Listagem"_s, FQuery_Listagem);
    ppRep_Sintetico = NovoRelatorio(u"ppRep_Sintetico"_s, true);
    ppRep_Analitico = NovoRelatorio(u"ppRep_Analitico"_s);
    ppRep_Listagem = NovoRelatorio(u"ppRep_Listagem"_s);
    MontarLayoutSintetico();
    MontarLayoutAnalitico();
    MontarLayoutListagem();
}

TDMRel_SuporteHorarioFuncionamento::~TDMRel_SuporteHorarioFuncionamento() = default;

QString TDMRel_SuporteHorarioFuncionamento::FiltroCliente(const QString &pAlias) const
{
    QString filtro;
    TPN_DataBase::FiltraStr(filtro, pAlias + u".CHK_CLIENTE"_s, u"S"_s, true);
    if (FStatus <= 2)
        TPN_DataBase::FiltraNro(filtro, pAlias + u".STATUS"_s, FStatus, TNumericoFiltro::Igual, true);
    return filtro;
}

void TDMRel_SuporteHorarioFuncionamento::PrepararSintetico()
{
    FGraficoPreenchido = false;
    IniciarTransacao();
    const QString filtro = u" WHERE "_s + FiltroCliente(u"Cad"_s);
    // Within one day the closing time comes after the opening time; past midnight it comes
    // before; the same time means around the clock.
    const auto juncao
        = [](const QString &pAlias, const QString &pHoras, const QString &pOperador) -> QString {
        const QString inicio = HoraCheia(pAlias, u"HORA_INICIAL"_s);
        const QString fim = HoraCheia(pAlias, u"HORA_FINAL"_s);
        return QString(pHoras).replace(u"$I"_s, inicio).replace(u"$F"_s, fim) + u" and ("_s
            + Hora(pAlias, u"HORA_INICIAL"_s) + u' ' + pOperador + u' ' + Hora(pAlias, u"HORA_FINAL"_s)
            + u')';
    };
    const QString dia = juncao(u"Fun"_s, u"(per.tempo between $I and $F)"_s, u"<"_s);
    const QString noite = juncao(u"FunNot"_s, u"((per.tempo >= $I) or (per.tempo <= $F))"_s, u">"_s);
    const QString inteiro = juncao(u"Fun24"_s, u"(per.tempo between 0 and 23)"_s, u"="_s);
    QString somas;
    for (const TDia &d : Dias())
        somas += u", sum(CONTAGEM_%1) QUANTIDADE_%1"_s.arg(d.Coluna);
    FQuery_Sintetico->Close();
    FQuery_Sintetico->SQL().SetText(
        u"with recursive Periodo (tempo) as (\n"
        "  select 0 from RDB$DATABASE\n"
        "  union all select tempo + 1 from Periodo where tempo between 0 and 22)\n"
        "select PERIODO, sum(CONTAGEM) QUANTIDADE"_s
        + somas + u"\nfrom (\n"_s + Selecao(u"D"_s, u"Fun"_s, dia, filtro) + u"\nunion all\n"_s
        + Selecao(u"N"_s, u"FunNot"_s, noite, filtro) + u"\nunion all\n"_s
        + Selecao(u"24"_s, u"Fun24"_s, inteiro, filtro) + u")\ngroup by PERIODO\norder by PERIODO"_s);
    FQuery_Sintetico->Open();
}

void TDMRel_SuporteHorarioFuncionamento::PrepararAnalitico()
{
    IniciarTransacao();
    FQuery_Analitico->Close();
    FQuery_Analitico->SQL().SetText(
        u"SELECT a.ID, a.FK_CADASTRO, C.FANTASIA LKP_CADASTRO, a.HORA_INICIAL, a.HORA_FINAL,\n"
        "a.CHK_DOMINGO, a.CHK_SEGUNDA, a.CHK_TERCA, a.CHK_QUARTA, a.CHK_QUINTA, a.CHK_SEXTA, a.CHK_SABADO,\n"
        "a.UTILIZA_HORA_FUNC, a.FUSO_HORARIO, a.UTILIZA_HORA_VERAO\n"
        "FROM CADASTRO_FUNCIONAMENTO a\n"
        "LEFT JOIN CADASTRO C ON C.ID = a.FK_CADASTRO WHERE "_s
        + FiltroCliente(u"C"_s) + u"\nORDER BY a.HORA_INICIAL, a.HORA_FINAL"_s);
}

void TDMRel_SuporteHorarioFuncionamento::PrepararListagem()
{
    IniciarTransacao();
    FQuery_Listagem->Close();
    FQuery_Listagem->SQL().SetText(
        u"SELECT a.ID, a.FANTASIA, E.FONE, E.CELULAR, e.CONTATO\n"
        "FROM CADASTRO a\n"
        "LEFT JOIN CADASTRO_ENDERECO E ON a.id = E.FK_CADASTRO and E.TIPO_ENDERECO = 0\n"
        "WHERE NOT EXISTS (SELECT F.ID FROM CADASTRO_FUNCIONAMENTO F WHERE F.FK_CADASTRO = a.ID) AND"_s
        + FiltroCliente(u"a"_s));
}

void TDMRel_SuporteHorarioFuncionamento::PreencherGrafico()
{
    if (FGraficoPreenchido || !ppTChart_HorarioFunc)
        return;
    TAbsQuery &q = *FQuery_Sintetico;
    const int atual = q.RecNo();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString hora = q.FieldByName(u"PERIODO"_s).AsString();
        for (int i = 0; i < Dias().size(); ++i)
            ppTChart_HorarioFunc->Series[i].Points.emplace_back(
                hora, q.FieldByName(u"QUANTIDADE_"_s + Dias()[i].Coluna).AsFloat());
    }
    if (atual > 0)
        q.SetRecNo(atual);
    FGraficoPreenchido = true;
}

void TDMRel_SuporteHorarioFuncionamento::GerarSinteticoGrafico()
{
    PrepararSintetico();
    for (TRptSeries &serie : ppTChart_HorarioFunc->Series)
        serie.Points.clear();
    Entregar(*ppRep_Sintetico, u"Horario de Funcionamento - Gráfico"_s);
}

void TDMRel_SuporteHorarioFuncionamento::GerarAnalitico()
{
    PrepararAnalitico();
    Entregar(*ppRep_Analitico, u"Horario de Funcionamento - Analítico"_s);
}

void TDMRel_SuporteHorarioFuncionamento::GerarListagem()
{
    PrepararListagem();
    Entregar(*ppRep_Listagem, u"Horario de Funcionamento - Listagem"_s);
}

void TDMRel_SuporteHorarioFuncionamento::Cabecalho(
    TRptReport &pRelatorio, const QString &pTitulo, double pLargura)
{
    EmpresaDaCasa(*CabecalhoPadrao(*pRelatorio.PageHeader(), pTitulo, pLargura, false).Empresa);
}

void TDMRel_SuporteHorarioFuncionamento::MontarLayoutSintetico()
{
    TRptReport &rel = *ppRep_Sintetico;
    rel.SetDataPipeline(Pipeline_Sintetico);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 150;
    Cabecalho(rel, u"HORARIO DE FUNCIONAMENTO - GRÁFICO"_s, kLarguraPaisagem);
    ppTChart_HorarioFunc = Grafico(cabecalho, u"ppTChart_HorarioFunc"_s, QString(), 16, kLarguraPaisagem, 130,
        u"Horario de Funcionamento"_s, u"Quantidade"_s);
    ppTChart_HorarioFunc->AxisXLabelsAngle = -90;
    ppTChart_HorarioFunc->AxisYIncrement = 1;
    for (const TDia &dia : Dias()) {
        TRptSeries serie;
        serie.Title = dia.Legenda;
        serie.Kind = TRptSeriesKind::Line;
        ppTChart_HorarioFunc->Series.push_back(serie);
    }
    cabecalho.BeforePrint = [this](TRptBand &) { PreencherGrafico(); };
    rel.Detail()->HeightMm = 0;
}

void TDMRel_SuporteHorarioFuncionamento::MontarLayoutAnalitico()
{
    TRptReport &rel = *ppRep_Analitico;
    TRptPipeline *p = Pipeline_Analitico;
    rel.SetDataPipeline(p);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 22;
    Cabecalho(rel, u"HORÁRIO DE FUNCIONAMENTO - ANALÍTICO"_s, kLarguraRetrato);
    QList<std::pair<QString, double>> colunas { { u"Id"_s, 12 }, { u"Cliente"_s, 70 }, { u"Inicio"_s, 14 },
        { u"Fim"_s, 14 } };
    for (const TDia &dia : Dias())
        colunas.append({ dia.Caption, 7 });
    colunas.append({ u"Horário de Verão"_s, 31 });
    Colunas(cabecalho, 16, colunas);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    detalhe.AlternateColor2 = QColor(0xF0, 0xF0, 0xF0);
    Texto(detalhe, p, u"FK_CADASTRO"_s, 0, 12);
    Texto(detalhe, p, u"LKP_CADASTRO"_s, 12, 70);
    Texto(detalhe, p, u"HORA_INICIAL"_s, 82, 14);
    Texto(detalhe, p, u"HORA_FINAL"_s, 96, 14);
    double esquerda = 110;
    for (const TDia &dia : Dias()) {
        auto *marca = Texto(detalhe, p, u"CHK_"_s + dia.Coluna, esquerda, 7);
        marca->OnGetText
            = [](TRptText &, QString &pTexto) { pTexto = pTexto == u"S"_s ? u"X"_s : QString(); };
        esquerda += 7;
    }
    Texto(detalhe, p, u"UTILIZA_HORA_VERAO"_s, esquerda, 31)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = pTexto == u"S"_s ? u"Sim"_s : u"Não"_s; };
}

void TDMRel_SuporteHorarioFuncionamento::MontarLayoutListagem()
{
    TRptReport &rel = *ppRep_Listagem;
    TRptPipeline *p = Pipeline_Listagem;
    rel.SetDataPipeline(p);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 22;
    Cabecalho(rel, u"HORÁRIO DE FUNCIONAMENTO - LISTAGEM"_s, kLarguraRetrato);
    Colunas(cabecalho, 16,
        { { u"Id"_s, 15 }, { u"Cliente"_s, 70 }, { u"Fone"_s, 30 }, { u"Celular"_s, 30 },
            { u"Contato"_s, 45 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    detalhe.AlternateColor2 = QColor(0xF0, 0xF0, 0xF0);
    Texto(detalhe, p, u"ID"_s, 0, 15);
    Texto(detalhe, p, u"FANTASIA"_s, 15, 70);
    // A telephone with no digit at all (only the mask's punctuation) prints as nothing.
    const auto telefone = [](TRptText &, QString &pTexto) {
        if (TPN_String::GetNumber(pTexto).isEmpty())
            pTexto.clear();
    };
    Texto(detalhe, p, u"FONE"_s, 85, 30)->OnGetText = telefone;
    Texto(detalhe, p, u"CELULAR"_s, 115, 30)->OnGetText = telefone;
    Texto(detalhe, p, u"CONTATO"_s, 145, 45);
}
