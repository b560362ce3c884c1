#include "fixedreports/TRelFixo_Layout.h"

#include "core/Rtl_Format.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_.h"

using namespace Qt::StringLiterals;

namespace {

// The text of a stored code through pTexto.
void TextoCodigo(QString (*pTexto)(int), TRptDBText *pCampo)
{
    pCampo->OnGetText = [pTexto](TRptText &, QString &pSaida) { pSaida = pTexto(pSaida.toInt()); };
}

} // namespace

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

void ColunasTecnico(TRptBand &pBanda, double pTopo)
{
    Colunas(
        pBanda, pTopo, { { u"Código"_s, 30 }, { u"Usuário Digitação"_s, 50 }, { u"Tec.Responsavel"_s, 80 } });
}

void Colunas(TRptBand &pBanda, double pTopo, const QList<std::pair<QString, double>> &pColunas)
{
    double esquerda = 0;
    int n = 0;
    for (const auto &[titulo, largura] : pColunas) {
        TRptBuilder::WrapWhenWider(
            *Rotulo(pBanda, u"ppLbl_Coluna"_s + QString::number(++n), titulo, esquerda, pTopo, largura));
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
    double pLargura, double pAltura, const QString &pEixoX, const QString &pEixoY)
{
    auto *grafico = pBanda.Add<TRptChart>(pNome, 0, pTopo, pLargura, pAltura);
    grafico->Title = pTitulo;
    grafico->AxisXTitle = pEixoX;
    grafico->AxisYTitle = pEixoY;
    return grafico;
}

TRptChart *GraficoBarras(TRptBand &pBanda, const QString &pNome, const QString &pTitulo, double pTopo,
    double pLargura, double pAltura, const QString &pEixoX, const QString &pEixoY)
{
    TRptChart *grafico = Grafico(pBanda, pNome, pTitulo, pTopo, pLargura, pAltura, pEixoX, pEixoY);
    grafico->ShowLegend = false;
    TRptSeries serie;
    serie.Title = pEixoY;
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

QString OrdemAtendimentos(int pOrdem)
{
    static const QStringList ordens { u"order by SupAt.DATA_INICIAL desc"_s,
        u"order by SupAt.DATA_INICIAL asc"_s, u"order by SupAt.DATA_FINAL asc"_s,
        u"order by SupAt.DATA_FINAL desc"_s, u"order by SupAt.fk_tecnico asc"_s,
        u"order by SupAt.fk_tecnico desc"_s, u"order by USU.NOME asc"_s };
    return pOrdem >= 0 && pOrdem < ordens.size() ? ordens[pOrdem] : u"order by USU.NOME desc"_s;
}

void CorpoAnaliticoAtendimentos(
    TRptReport &pRelatorio, TRptPipeline *pPipeline, double pLarguraMm, bool pComAssunto)
{
    TRptReport &rel = pRelatorio;
    TRptPipeline *p = pPipeline;
    TRptGroup *tecnico = rel.AddGroup(u"ppGroup_Atendente"_s);
    tecnico->BreakField = u"ID_ATENDENTE"_s;
    TRptBand &cabTec = *tecnico->Header();
    cabTec.HeightMm = 11;
    ColunasTecnico(cabTec, 0.5);
    Texto(cabTec, p, u"ID_ATENDENTE"_s, 0, 30)->SetGeometryMm({ 0, 5.5, 30, 4 });
    Texto(cabTec, p, u"ATENDENTE_DIGITACAO"_s, 30, 50)->SetGeometryMm({ 30, 5.5, 50, 4 });
    Texto(cabTec, p, u"LKP_TECNICO"_s, 80, 80)->SetGeometryMm({ 80, 5.5, 80, 4 });

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"ID_CLIENTE"_s;
    TRptBand &cabCli = *cliente->Header();
    cabCli.HeightMm = 5.5;
    Rotulo(cabCli, u"ppLbl_IdCliente"_s, u"Id Cliente"_s, 5, 0.5, 20);
    Texto(cabCli, p, u"ID_CLIENTE"_s, 25, 20);
    Rotulo(cabCli, u"ppLbl_Cliente"_s, u"Cliente"_s, 50, 0.5, 15);
    Texto(cabCli, p, u"CLIENTE"_s, 65, 120);

    TRptGroup *suporte = rel.AddGroup(u"ppGroup_Suporte"_s);
    suporte->BreakField = u"ID_SUPORTE"_s;
    TRptBand &cabSup = *suporte->Header();
    cabSup.HeightMm = pComAssunto ? 26 : 21.5;
    const auto par = [&cabSup, p](const QString &pCaption, const QString &pCampo, double pEsq, double pTopo,
                         double pLarg, const QString &pFormato = QString()) {
        Rotulo(cabSup, u"ppLbl_"_s + pCampo, pCaption, pEsq, pTopo, 28);
        auto *texto = Texto(cabSup, p, pCampo, pEsq + 28, pLarg, pFormato);
        texto->SetGeometryMm({ pEsq + 28, pTopo, pLarg, 4 });
        return texto;
    };
    par(u"Id Suporte"_s, u"ID_SUPORTE"_s, 10, 0.5, 25);
    par(u"Protocolo"_s, u"PROTOCOLO"_s, 70, 0.5, 30);
    TRptDBText *tipo = par(u"Tipo"_s, u"TIPO_SUPORTE"_s, 130, 0.5, 32);
    TextoCodigo(TextoTipoSuporte, tipo);
    TRptBuilder::Wrap(*tipo);
    par(u"Horario Inicial"_s, u"DATA_INICIAL"_s, 10, 5, 35, u"dd/mm/yyyy hh:nn"_s);
    par(u"Horario Final"_s, u"DATA_FINAL"_s, 80, 5, 35, u"dd/mm/yyyy hh:nn"_s);
    par(u"Contato"_s, u"CONTATO"_s, 10, 9.5, 40);
    TextoCodigo(TextoStatusSuporte, par(u"Status"_s, u"STATUS"_s, 80, 9.5, 40));
    const double problema = pComAssunto ? 18.5 : 14;
    if (pComAssunto)
        par(u"Assunto"_s, u"ASSUNTO"_s, 10, 14, 140);
    Rotulo(cabSup, u"ppLbl_Problema"_s, u"Problema"_s, 10, problema, 28);
    Memo(cabSup, p, u"PROBLEMA"_s, 38, problema, 150);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 11;
    Colunas(detalhe, 0.5,
        { { u"Horario Inicial"_s, 40 }, { u"Horario Final"_s, 40 }, { u"Tempo (minutos)"_s, 30 },
            { u"Solucao"_s, 80 } });
    const auto linha
        = [&detalhe, p](const QString &pCampo, double pEsq, double pLarg, const QString &pFormato) {
              Texto(detalhe, p, pCampo, pEsq, pLarg, pFormato)->SetGeometryMm({ pEsq, 5, pLarg, 4 });
          };
    linha(u"DATA_INICIAL_ATEND"_s, 0, 40, u"dd/mm/yyyy hh:nn"_s);
    linha(u"DATA_FINAL_ATEND"_s, 40, 40, u"dd/mm/yyyy hh:nn"_s);
    linha(u"DIFERENCA_MINUTOS"_s, 80, 30, QString());
    Memo(detalhe, p, u"SOLUCAO"_s, 110, 5, 80);
    detalhe.Add<TRptLine>(u"ppLine_Atendimento"_s, 0, 10.5, pLarguraMm, 0.5);
}

} // namespace TRelFixo
