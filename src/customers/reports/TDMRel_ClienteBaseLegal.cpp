#include "customers/reports/TDMRel_ClienteBaseLegal.h"

#include "customers/reports/TRelClientes.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 277;
const QString kTitulo = u"Relatório de Atualização de Base Legal"_s;
const QString kAgrupamento = u"GROUP BY  1,2,3,4,5"_s;

} // namespace

TDMRel_ClienteBaseLegal::TDMRel_ClienteBaseLegal(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ClienteBaseLegal"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_Geral = NovoRelatorio(u"ppRep_Geral"_s, true);
    MontarLayout();
}

TDMRel_ClienteBaseLegal::~TDMRel_ClienteBaseLegal() = default;

// Strictly earlier, on the date part of the end time, for each single update row.
QString TDMRel_ClienteBaseLegal::CondicaoData(const QString &pAlias) const
{
    QString condicao;
    TPN_DataBase::FiltraData(
        condicao, u"CAST(%1.DATA_HORA_FIM AS DATE)"_s.arg(pAlias), DataAnterior, TNumericoFiltro::Menor);
    return condicao;
}

QString TDMRel_ClienteBaseLegal::SqlBase() const
{
    return u"select distinct CG.ID GRUPO_ID, CG.DESCRICAO, C.ID, C.RAZAO_SOCIAL, CE.FONE,\n"
           "  MAX(Bs.DATA_HORA_FIM) as DATA_HORA_FIM\n"
           "from BASE_LEGAL_CONTROLE Bs\n"
           "inner join CADASTRO C on Bs.FK_CADASTRO = C.ID\n"
           "inner join CADASTRO_ENDERECO CE on CE.FK_CADASTRO = C.ID and CE.TIPO_ENDERECO = 0\n"
           "left join CADASTRO_GRUPO CG on CG.ID = C.FK_CADASTRO_GRUPO\n"
           "left join REPLICADOR_CENTRAL RC on RC.FK_GRUPO = CG.ID\n"
           "left join REPLICADOR_SATELITE RS on RS.FK_REPLICADOR_CENTRAL = RC.ID"_s;
}

QString TDMRel_ClienteBaseLegal::SqlSatelites() const
{
    return u"(select R.FK_CADASTRO from REPLICADOR_SATELITE R\n"
           "  inner join REPLICADOR_CENTRAL on REPLICADOR_CENTRAL.ID = R.FK_REPLICADOR_CENTRAL\n"
           "  inner join BASE_LEGAL_CONTROLE B on B.FK_CADASTRO = R.FK_CADASTRO\n"
           "  where "_s
        + CondicaoData(u"B"_s)
        + u"\n  GROUP BY 1\n"
          "  HAVING MAX(B.data_hora_fim) is not null)"_s;
}

QString TDMRel_ClienteBaseLegal::Sql() const
{
    const QString data = CondicaoData(u"Bs"_s);
    if (!IntegrarReplicacao)
        return SqlBase() + u"\nwhere "_s + data + u'\n' + kAgrupamento + u"\nORDER BY  1,2"_s;
    return SqlBase() + u"\nWHERE C.ID IN"_s + SqlSatelites() + u"\nand "_s + data + u'\n' + kAgrupamento
        + u"\n\nunion\n\n"_s + SqlBase() + u"\nWHERE Not(C.ID IN"_s + SqlSatelites() + u")\nand "_s + data
        + u'\n' + kAgrupamento + u"\nORDER BY  1,2"_s;
}

void TDMRel_ClienteBaseLegal::Preparar()
{
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
    IniciarTransacao();
}

void TDMRel_ClienteBaseLegal::Gerar()
{
    Preparar();
    Entregar(*ppRep_Geral, kTitulo);
}

QString TDMRel_ClienteBaseLegal::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_Geral, kTitulo, pPasta, pFormato);
}

void TDMRel_ClienteBaseLegal::MontarLayout()
{
    TRptReport &rel = *ppRep_Geral;
    rel.SetDataPipeline(Pipeline);
    // The title heads every page above the column captions (a title band would print below them).
    TRptBand &titulo = *rel.PageHeader();
    titulo.HeightMm = 29;
    auto *nome = Rotulo(titulo, u"ppLbl_Titulo"_s, kTitulo, 0, 0, kLargura - 50);
    nome->Font.SizePt = 12;
    DataEPaginas(titulo, kLargura, 0);
    titulo.Add<TRptLine>(u"ppLine1"_s, 0, 9, kLargura, 1);
    Rotulo(titulo, u"ppLbl_Site"_s, TDMRel_ImpressaoTela::EnderecoWeb(), 0, 10.5, kLargura / 2, false);
    Rotulo(titulo, u"ppLbl_SubTitulo"_s, QString(), 0, 16, kLargura);

    const QList<std::pair<QString, double>> colunas { { u"CÓDIGO"_s, 20 }, { u"GRUPO"_s, 65 },
        { u"ID"_s, 20 }, { u"RAZÃO SOCIAL"_s, 100 }, { u"TELEFONE"_s, 32 }, { u"ÚLTIMA ATUALIZAÇÃO"_s, 40 } };
    auto *moldura = titulo.Add<TRptShape>(u"ppShape1"_s, 0, 22, kLargura, 6.5);
    moldura->BrushColor = QColor();
    Colunas(titulo, u"ppLbl_Coluna"_s, 23, colunas);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Campos(detalhe, Pipeline,
        { { u"GRUPO_ID"_s, 20 }, { u"DESCRICAO"_s, 65 }, { u"ID"_s, 20 }, { u"RAZAO_SOCIAL"_s, 100 },
            { u"FONE"_s, 32 }, { u"DATA_HORA_FIM"_s, 40 } });
}
