#include "reports/fixed/TRelFixo_Layout.h"

#include "core/Rtl_Format.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "platform/report/TRptChart.h"
#include "platform/report/TRptReport.h"
#include "reports/TDMRel_.h"

using namespace Qt::StringLiterals;

namespace TRelFixo {

TRptDBText *Texto(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pLargura, const QString &pFormato, double pTopo)
{
    auto *texto = pBanda.Add<TRptDBText>(u"ppDBText_"_s + pCampo, pEsquerda, pTopo, pLargura, 4);
    texto->Pipeline = pPipeline;
    texto->FieldName = pCampo;
    texto->DisplayFormat = pFormato;
    return texto;
}

TRptMemo *Memo(TRptBand &pBanda, TRptPipeline *pPipeline, const QString &pCampo, double pEsquerda,
    double pTopo, double pLargura)
{
    auto *memo = pBanda.Add<TRptMemo>(u"ppDBMemo_"_s + pCampo, pEsquerda, pTopo, pLargura, 4);
    memo->Pipeline = pPipeline;
    memo->FieldName = pCampo;
    memo->Stretch = true;
    memo->WordWrap = true;
    return memo;
}

TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, double pEsquerda,
    double pTopo, double pLargura, bool pNegrito)
{
    auto *rotulo = pBanda.Add<TRptLabel>(pNome, pEsquerda, pTopo, pLargura, 4.5);
    rotulo->Caption = pTexto;
    rotulo->Font.Bold = pNegrito;
    return rotulo;
}

void Colunas(TRptBand &pBanda, double pTopo, const QList<std::pair<QString, double>> &pColunas)
{
    double esquerda = 0;
    int n = 0;
    for (const auto &[titulo, largura] : pColunas) {
        Rotulo(pBanda, u"ppLbl_Coluna"_s + QString::number(++n), titulo, esquerda, pTopo, largura);
        esquerda += largura;
    }
}

TRptDBCalc *Calculo(TRptBand &pBanda, const QString &pNome, TRptPipeline *pPipeline, const QString &pCampo,
    TRptCalcFunction pFuncao, TRptGroup *pGrupo, double pEsquerda, double pTopo, const QString &pFormato)
{
    auto *calculo = pBanda.Add<TRptDBCalc>(pNome, pEsquerda, pTopo, 30, 4.5);
    calculo->Pipeline = pPipeline;
    calculo->FieldName = pCampo;
    calculo->Function = pFuncao;
    calculo->ResetOn = pGrupo ? TRptResetOn::Group : TRptResetOn::Report;
    calculo->ResetGroup = pGrupo;
    calculo->DisplayFormat = pFormato;
    calculo->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return calculo;
}

TRptChart *Grafico(TRptBand &pBanda, const QString &pNome, const QString &pTitulo, double pTopo,
    double pLargura, double pAltura)
{
    auto *grafico = pBanda.Add<TRptChart>(pNome, 0, pTopo, pLargura, pAltura);
    grafico->Title = pTitulo;
    return grafico;
}

TRptChart *GraficoBarras(TRptBand &pBanda, const QString &pNome, const QString &pTitulo, double pTopo,
    double pLargura, double pAltura)
{
    TRptChart *grafico = Grafico(pBanda, pNome, pTitulo, pTopo, pLargura, pAltura);
    grafico->ShowLegend = false;
    TRptSeries serie;
    serie.Title = pTitulo;
    grafico->Series.push_back(serie);
    return grafico;
}

void PreencherSerie(TRptChart &pGrafico, TDataSet &pDados, const std::function<QString(TDataSet &)> &pRotulo,
    const QString &pCampo)
{
    const int atual = pDados.RecNo();
    for (pDados.First(); !pDados.Eof(); pDados.Next())
        pGrafico.Series[0].Points.emplace_back(pRotulo(pDados), pDados.FieldByName(pCampo).AsFloat());
    if (atual > 0)
        pDados.SetRecNo(atual);
}

void PreencherAntes(TRptBand &pBanda, bool &pPreenchido, std::function<void()> pPreencher)
{
    pBanda.BeforePrint = [&pPreenchido, pPreencher = std::move(pPreencher)](TRptBand &) {
        if (pPreenchido)
            return;
        pPreencher();
        pPreenchido = true;
    };
}

void EmpresaDaCasa(TRptLabel &pEmpresa)
{
    pEmpresa.OnGetText = [](TRptText &, QString &pTexto) {
        pTexto = TDMRel_::EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s);
    };
}

std::function<QString(TDataSet &)> RotuloCampo(const QString &pCampo)
{
    return [pCampo](TDataSet &pDados) { return pDados.FieldByName(pCampo).AsString(); };
}

QString TextoPeriodo(TDateTime pInicio, TDateTime pFim, const QString &pPrefixo)
{
    return pPrefixo + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pInicio) + u" à "_s
        + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, pFim);
}

QString NomeDiaSemana(int pDia)
{
    static const QStringList nomes { u"DOMINGO"_s, u"SEGUNDA - FEIRA"_s, u"TERÇA - FEIRA"_s,
        u"QUARTA - FEIRA"_s, u"QUINTA - FEIRA"_s, u"SEXTA - FEIRA"_s, u"SÁBADO"_s };
    return pDia >= 0 && pDia < nomes.size() ? nomes[pDia] : QString::number(pDia);
}

QString NomeMes(int pMes)
{
    static const QStringList nomes { u"JANEIRO"_s, u"FEVEREIRO"_s, u"MARÇO"_s, u"ABRIL"_s, u"MAIO"_s,
        u"JUNHO"_s, u"JULHO"_s, u"AGOSTO"_s, u"SETEMBRO"_s, u"OUTUBRO"_s, u"NOVEMBRO"_s, u"DEZEMBRO"_s };
    return pMes >= 1 && pMes <= nomes.size() ? nomes[pMes - 1] : QString::number(pMes);
}

QString TextoStatusSuporte(int pStatus)
{
    static const QStringList textos { u"Em Atendimento"_s, u"Em Espera"_s, u"Atendimento Pausado"_s,
        u"Finalizado"_s, u"Sem Solução"_s };
    return pStatus >= 0 && pStatus < textos.size() ? textos[pStatus] : QString();
}

QStringList TiposSuporte()
{
    return { u"Suporte"_s, u"Suporte Externo"_s, u"Suporte Interno"_s, u"Tarefa Suporte"_s,
        u"Suporte Externo Manual"_s };
}

QString TextoTipoSuporte(int pTipo)
{
    const QStringList textos = TiposSuporte();
    return pTipo >= 0 && pTipo < textos.size() ? textos[pTipo] : QString();
}

QString DescricaoDepartamento(int pDepartamento)
{
    if (pDepartamento == 0)
        return QString();
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(Variant(pDepartamento), u"ID"_s,
        u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s, QString(), nullptr, true);
    return descricao.IsNullOrEmpty() ? QString() : descricao.AsString();
}

} // namespace TRelFixo
