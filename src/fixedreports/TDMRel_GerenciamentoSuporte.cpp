#include "fixedreports/TDMRel_GerenciamentoSuporte.h"

#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "support/tickets/TCad_NovoSuporte.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;
constexpr double kTitulos = 66;
constexpr double kLinha = 4.5;
constexpr int kGraus = 6;
constexpr int kColunas = 5;
constexpr int kMeses = 4;

// A line of the grid: a section title (no field), or a row title and the field of each column.
struct TLinhaGrade {
    QString Titulo;
    QString Campo;
};

QList<TLinhaGrade> Graus(const QString &pPrefixo)
{
    QList<TLinhaGrade> linhas;
    for (int grau = 1; grau <= kGraus; ++grau)
        linhas.append({ u"Grau %1:"_s.arg(grau), pPrefixo + QString::number(grau) });
    return linhas;
}

// The grid's lines top to bottom, after the column head.
QList<TLinhaGrade> LinhasGrade()
{
    QList<TLinhaGrade> linhas {
        { u"Atendimento"_s, {} },
        { u"Finalizados com sucesso:"_s, u"AtendimentoFinalizadoSucesso"_s },
        { u"Finalizados sem solução:"_s, u"AtendimentoFinalizadoSemSolucao"_s },
        { u"Aguardando:"_s, u"AtendimentoAguardando"_s },
        { u"Médias"_s, {} },
        { u"Média de Suporte por Hora:"_s, u"MediaSuporteHora"_s },
        { u"Média de Atendimentos:"_s, u"MediaAtendimentos"_s },
        { u"Tempo Médio de Espera:"_s, u"TempoMedioEspera"_s },
        { u"Total de Suporte"_s, {} },
        { u"Problemas Solucionados"_s, {} },
    };
    linhas << Graus(u"TotalSucessoGrau"_s);
    linhas.append({ u"Total:"_s, u"TotalSucessoTotalizador"_s });
    linhas.append({ u"Sem Solução"_s, {} });
    linhas << Graus(u"TotalSemSolucaoGrau"_s);
    linhas.append({ u"Total:"_s, u"TotalSemSolucaoTotalizador"_s });
    linhas.append({ u"Percentuais de Suporte"_s, {} });
    linhas.append({ u"% de suporte no tempo"_s, {} });
    linhas << Graus(u"PercentuaLSuporteNoTempoGrau"_s);
    linhas.append({ u"% que ultrapassou o tempo máximo"_s, {} });
    linhas << Graus(u"PercentuaLSuporteAcimaTempoGrau"_s);
    linhas.append({ u"Média de Atendimentos"_s, {} });
    linhas << Graus(u"MediaAtendimentoGrau"_s);
    return linhas;
}

// The fields of the table in memory: name, type and size.
QList<std::pair<QString, std::pair<TFieldType, int>>> CamposTabela()
{
    QList<std::pair<QString, std::pair<TFieldType, int>>> campos {
        { u"MES_ANO"_s, { ftString, 50 } },
        { u"AtendimentoFinalizadoSucesso"_s, { ftInteger, 0 } },
        { u"AtendimentoFinalizadoSemSolucao"_s, { ftInteger, 0 } },
        { u"AtendimentoAguardando"_s, { ftInteger, 0 } },
        { u"MediaSuporteHora"_s, { ftInteger, 0 } },
        { u"MediaAtendimentos"_s, { ftInteger, 0 } },
        { u"TempoMedioEspera"_s, { ftString, 50 } },
    };
    const auto graus = [&campos](const QString &pPrefixo, TFieldType pTipo, const QString &pTotal) {
        for (int grau = 1; grau <= kGraus; ++grau)
            campos.append({ pPrefixo + QString::number(grau), { pTipo, 0 } });
        if (!pTotal.isEmpty())
            campos.append({ pTotal, { pTipo, 0 } });
    };
    graus(u"TotalSucessoGrau"_s, ftInteger, u"TotalSucessoTotalizador"_s);
    graus(u"TotalSemSolucaoGrau"_s, ftInteger, u"TotalSemSolucaoTotalizador"_s);
    graus(u"PercentuaLSuporteNoTempoGrau"_s, ftFloat, QString());
    graus(u"PercentuaLSuporteAcimaTempoGrau"_s, ftFloat, QString());
    graus(u"MediaAtendimentoGrau"_s, ftFloat, QString());
    return campos;
}

} // namespace

TDMRel_GerenciamentoSuporte::TDMRel_GerenciamentoSuporte(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_GerenciamentoSuporte"_s);
    FDadosGeren = new TOtr_GerenciamentoNovoSuporteAcompanhamento(this);
    FDtSet = new TAbsMemDataSet(this);
    FDtSet->setObjectName(u"FDtSet"_s);
    DefinirCampos();
    Pipe = NovoPipeline(u"Pipe"_s, FDtSet);
    ppRep_Gerenciamento = NovoRelatorio(u"ppRep_Gerenciamento"_s);
    ppRep_GerenciamentoPeriodo = NovoRelatorio(u"ppRep_GerenciamentoPeriodo"_s);
    const TRotulos meses = MontarLayout(*ppRep_Gerenciamento, true, QString());
    ppLbl_Gerenciamento_Empresa = meses.Empresa;
    Lbl_Departamento = meses.Departamento;
    Lbl_Periodo = meses.Periodo;
    const TRotulos periodo = MontarLayout(*ppRep_GerenciamentoPeriodo, false, u"1"_s);
    ppLbl_GerenciamentoPeriodo_Empresa = periodo.Empresa;
    Lbl_Departamento1 = periodo.Departamento;
    Lbl_Periodo1 = periodo.Periodo;
}

TDMRel_GerenciamentoSuporte::~TDMRel_GerenciamentoSuporte() = default;

void TDMRel_GerenciamentoSuporte::DefinirCampos()
{
    for (const auto &[nome, tipo] : CamposTabela())
        FDtSet->FieldDefs().Add(nome, tipo.first, tipo.second);
    FDtSet->CreateDataSet();
}

QString TDMRel_GerenciamentoSuporte::TempoMedioEspera(double pSegundos)
{
    return TCad_NovoSuporte::TextoDuracao(qint64(pSegundos));
}

void TDMRel_GerenciamentoSuporte::PreencherRotulos(TRptLabel &pEmpresa, TRptLabel &pDepartamento) const
{
    pEmpresa.Caption = EmpresaConfigurada();
    if (FDepartamento != kTodosDepartamentos)
        pDepartamento.Caption = u"Departamento: "_s + DescricaoDepartamento(FDepartamento);
}

void TDMRel_GerenciamentoSuporte::CopiarInformacoes(const TInfoAcompanhamento &pInfo)
{
    const auto campo = [this](const QString &pNome) -> TField & { return FDtSet->FieldByName(pNome); };
    campo(u"AtendimentoFinalizadoSucesso"_s).SetAsInteger(pInfo.AtendimentoFinalizadoSucesso);
    campo(u"AtendimentoFinalizadoSemSolucao"_s).SetAsInteger(pInfo.AtendimentoFinalizadoSemSolucao);
    campo(u"AtendimentoAguardando"_s).SetAsInteger(pInfo.AtendimentoAguardando);
    campo(u"MediaSuporteHora"_s).SetAsInteger(pInfo.MediaSuporteHora);
    campo(u"MediaAtendimentos"_s).SetAsInteger(pInfo.MediaAtendimentos);
    campo(u"TempoMedioEspera"_s).SetAsString(TempoMedioEspera(pInfo.TempoMedioEspera));
    for (int grau = 1; grau <= kGraus; ++grau) {
        const QString numero = QString::number(grau);
        const TInfoAcompanhamentoTotalSuporte total = pInfo.TotalSuporte.value(grau);
        const TInfoAcompanhamentoPercentualSuporte percentual = pInfo.PercentuaLSuporte.value(grau);
        campo(u"TotalSucessoGrau"_s + numero).SetAsInteger(total.TotalSucesso);
        campo(u"TotalSemSolucaoGrau"_s + numero).SetAsInteger(total.TotalSemSolucao);
        campo(u"PercentuaLSuporteNoTempoGrau"_s + numero).SetAsFloat(percentual.TotalPercentualNoTempo);
        campo(u"PercentuaLSuporteAcimaTempoGrau"_s + numero).SetAsFloat(percentual.TotalPercentualAcimaTempo);
        campo(u"MediaAtendimentoGrau"_s + numero).SetAsFloat(pInfo.MediaAtendimento.value(grau));
    }
    campo(u"TotalSucessoTotalizador"_s).SetAsInteger(pInfo.TotalSuporteSucesso);
    campo(u"TotalSemSolucaoTotalizador"_s).SetAsInteger(pInfo.TotalSuporteSemSolucao);
}

void TDMRel_GerenciamentoSuporte::AdicionarPeriodo(TDateTime pInicio, TDateTime pFim, const QString &pMesAno)
{
    FDadosGeren->ExecuteInformacoes(FDepartamento, pInicio, pFim);
    FDtSet->Append();
    FDtSet->FieldByName(u"MES_ANO"_s).SetAsString(pMesAno);
    CopiarInformacoes(*FDadosGeren->Informacoes());
    FDtSet->Post();
}

void TDMRel_GerenciamentoSuporte::MontarMeses(TDate pHoje)
{
    PreencherRotulos(*ppLbl_Gerenciamento_Empresa, *Lbl_Departamento);
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(pHoje, ano, mes, dia);
    TDate primeiro = Rtl::EncodeDate(ano, mes, 1);
    for (int i = 0; i < kMeses; ++i) {
        const TDate ultimo = Rtl::IncDay(Rtl::IncMonth(primeiro, 1), -1);
        AdicionarPeriodo(primeiro, ultimo, Rtl::FormatDateTime(u"mm/yyyy"_s, primeiro));
        primeiro = Rtl::IncMonth(primeiro, -1);
    }
}

void TDMRel_GerenciamentoSuporte::MontarPeriodo()
{
    PreencherRotulos(*ppLbl_GerenciamentoPeriodo_Empresa, *Lbl_Departamento1);
    Lbl_Periodo1->Caption = u"Período: "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataIni) + u" a "_s
        + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataFin);
    AdicionarPeriodo(FDataIni, FDataFin, QString());
}

void TDMRel_GerenciamentoSuporte::Gerar()
{
    MontarMeses(Rtl::Date());
    Entregar(*ppRep_Gerenciamento, u"Gerenciamento de Suporte"_s);
}

void TDMRel_GerenciamentoSuporte::GerarPeriodo()
{
    MontarPeriodo();
    Entregar(*ppRep_GerenciamentoPeriodo, u"Gerenciamento de Suporte por período"_s);
}

QString TDMRel_GerenciamentoSuporte::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontarMeses(Rtl::Date());
    return EntregarArquivo(*ppRep_Gerenciamento, u"Gerenciamento de Suporte"_s, pPasta, pFormato);
}

QString TDMRel_GerenciamentoSuporte::GerarArquivoPeriodo(const QString &pPasta, TExportarRel pFormato)
{
    MontarPeriodo();
    return EntregarArquivo(
        *ppRep_GerenciamentoPeriodo, u"Gerenciamento de Suporte por período"_s, pPasta, pFormato);
}

// Everything prints once, in the header and the summary: the rows of the table come through
// the sub-report, a column each, beside the row titles of the main report.
TDMRel_GerenciamentoSuporte::TRotulos TDMRel_GerenciamentoSuporte::MontarLayout(
    TRptReport &pRelatorio, bool pComMes, const QString &pSufixo)
{
    TRptBand &cabecalho = *pRelatorio.PageHeader();
    cabecalho.HeightMm = 25;
    TRotulos rotulos {};
    rotulos.Empresa = CabecalhoPadrao(cabecalho, u"Gerenciamento de Suporte"_s, kLargura, false).Empresa;
    rotulos.Empresa->Caption = u"Empresa"_s;
    rotulos.Departamento
        = Rotulo(cabecalho, u"Lbl_Departamento"_s + pSufixo, QString(), 0, 15, kLargura / 2, false);
    rotulos.Periodo = Rotulo(cabecalho, u"Lbl_Periodo"_s + pSufixo, QString(), 0, 20, kLargura / 2, false);

    const QList<TLinhaGrade> linhas = LinhasGrade();
    const double topo = pComMes ? kLinha : 0;
    TRptBand &grade = *pRelatorio.Summary();
    grade.HeightMm = topo + linhas.size() * kLinha + 1;
    auto *sub = grade.Add<TRptSubReport>(
        u"ppSubReport_Gerenciamento"_s + pSufixo, kTitulos, 0, kLargura - kTitulos, grade.HeightMm);
    TRptReport &colunas = sub->Child();
    colunas.setObjectName(u"ppSubRep_Gerenciamento"_s + pSufixo);
    colunas.SetDataPipeline(Pipe);
    colunas.PageSetup.Columns = kColunas;
    colunas.PageSetup.ColumnOrder = TRptColumnOrder::Across;
    TRptBand &coluna = *colunas.Detail();
    coluna.HeightMm = grade.HeightMm;
    const double largura = (kLargura - kTitulos) / kColunas;
    if (pComMes)
        Texto(coluna, Pipe, u"MES_ANO"_s, 0, largura, QString(), 0)->Font.Bold = true;
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaGrade &linha = linhas[i];
        const double y = topo + i * kLinha;
        const bool secao = linha.Campo.isEmpty();
        Rotulo(grade, u"ppLbl_Linha%1"_s.arg(i) + pSufixo, linha.Titulo, secao ? 0 : 4, y,
            secao ? kTitulos : kTitulos - 4, secao);
        if (!secao)
            Texto(coluna, Pipe, linha.Campo, 0, largura, QString(), y);
    }
    return rotulos;
}
