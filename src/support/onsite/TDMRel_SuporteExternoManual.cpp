#include "support/onsite/TDMRel_SuporteExternoManual.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "support/onsite/TCad_NovoSuporteExternoManualInfo.h"
#include "support/onsite/TDMRel_SuporteExterno.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kLargura = 277;
const QString kTitulo = u"Relação de Ordem de Serviço"_s;

const QString kSelect
    = u"select S.*, cast(Cli.ID as varchar(20)) || ' - ' || coalesce(Cli.FANTASIA, '') as LKP_FANTASIA, "
      "Usu.NOME as LKP_USUARIO_DIGITACAO, Tec.FANTASIA as LKP_USUARIO, M.CATEGORIA, "
      "S.DATA_INICIAL as CHEGADA, S.DATA_FINAL as SAIDA, "
      "(select list(A.SOLUCAO, '|') from NEW_SUPORTE_ATENDIMENTO A "
      "where A.FK_NEW_SUPORTE = S.ID) as SOLUCAO_ATENDIMENTOS\n"
      "from NEW_SUPORTE S\n"
      "left join CADASTRO Cli on Cli.ID = S.FK_EMPRESA\n"
      "left join SYS_USUARIO Usu on Usu.ID = S.FK_USUARIO_DIGITACAO\n"
      "left join CADASTRO Tec on Tec.ID = S.FK_TECNICO\n"
      "left join NEW_SUPORTE_EXTERNO_M M on M.FK_NEW_SUPORTE = S.ID"_s;

} // namespace

TDMRel_SuporteExternoManual::TDMRel_SuporteExternoManual(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SuporteExternoManual"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_Geral = NovoRelatorio(u"ppRep_Geral"_s, true);
    MontarLayout();
}

TDMRel_SuporteExternoManual::~TDMRel_SuporteExternoManual() = default;

QString TDMRel_SuporteExternoManual::Detalhamento(const QString &pSolucao)
{
    return pSolucao.trimmed().replace(u'|', u'\n');
}

bool TDMRel_SuporteExternoManual::ComPeriodo() const
{
    return DataIni != 0 && DataFim != 0 && DataIni <= DataFim;
}

void TDMRel_SuporteExternoManual::Preparar()
{
    IniciarTransacao();
    QString filtro = u"(S.TIPO_SUPORTE = 4)"_s;
    if (ClienteID != 0)
        TPN_DataBase::Filtro(filtro, u"Cli.ID = :CLIENTE"_s, true);
    if (Tecnico != 0)
        TPN_DataBase::Filtro(
            filtro, u"S.FK_TECNICO = (select FK_FUNCIONARIO from SYS_USUARIO where ID = :TECNICO)"_s, true);
    if (Usuario != 0)
        TPN_DataBase::Filtro(filtro, u"Usu.ID = :USUARIO"_s, true);
    if (ComPeriodo())
        TPN_DataBase::Filtro(filtro,
            u"cast(S.DATA_INICIAL as date) between :DATA_INI and :DATA_FIM or "
            "cast(S.DATA_FINAL as date) between :DATA_INI_FIM and :DATA_FIM_FIM"_s,
            true);
    FQuery->SQL().SetText(kSelect + u"\nwhere "_s + filtro + u"\norder by S.DATA_INICIAL"_s);
    const QStringList nomes = FQuery->ParamNames();
    const std::pair<QString, int> inteiros[]
        = { { u"CLIENTE"_s, ClienteID }, { u"TECNICO"_s, Tecnico }, { u"USUARIO"_s, Usuario } };
    for (const auto &[nome, valor] : inteiros)
        if (nomes.contains(nome))
            FQuery->ParamByName(nome).SetAsInteger(valor);
    ppLbl_SubTitulo->Caption.clear();
    if (ComPeriodo()) {
        for (const QString &nome : { u"DATA_INI"_s, u"DATA_INI_FIM"_s })
            FQuery->ParamByName(nome).SetAsDateTime(DataIni);
        for (const QString &nome : { u"DATA_FIM"_s, u"DATA_FIM_FIM"_s })
            FQuery->ParamByName(nome).SetAsDateTime(DataFim);
        ppLbl_SubTitulo->Caption = TDMRel_SuporteExterno::TextoPeriodo(DataIni, DataFim);
    }
}

void TDMRel_SuporteExternoManual::Gerar()
{
    Preparar();
    Entregar(*ppRep_Geral, kTitulo);
}

QString TDMRel_SuporteExternoManual::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    Preparar();
    return EntregarArquivo(*ppRep_Geral, kTitulo, pPasta, pFormato);
}

void TDMRel_SuporteExternoManual::MontarLayout()
{
    TRptReport &rel = *ppRep_Geral;
    rel.SetDataPipeline(Pipeline);
    TRptBuilder montar(rel);
    TRptBand &titulo = *rel.PageHeader();
    titulo.HeightMm = 27;
    CabecalhoPadrao(titulo, u"Relatório de Ordem de Serviço"_s, kLargura);
    ppLbl_SubTitulo = montar.Label(&titulo, u"ppLbl_SubTitulo"_s, QString(), QRectF(0, 15, kLargura, 4.5));
    const std::vector<TRptColumn> colunas { { u"CLIENTE"_s, u"LKP_FANTASIA"_s, 46 },
        { u"TECNICO"_s, u"LKP_USUARIO"_s, 32 }, { u"USUARIO"_s, u"LKP_USUARIO_DIGITACAO"_s, 26 },
        { u"CHEGADA"_s, u"CHEGADA"_s, 30, Qt::AlignLeft, u"dd/mm/yyyy hh:nn"_s },
        { u"SAIDA"_s, u"SAIDA"_s, 30, Qt::AlignLeft, u"dd/mm/yyyy hh:nn"_s },
        { u"SERVIÇO EXECUTADO"_s, u"CATEGORIA"_s, 43 } };
    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    montar.Columns(&titulo, &detalhe, Pipeline, colunas, 21, 5);
    double esquerda = 0;
    for (const TRptColumn &coluna : colunas)
        esquerda += coluna.WidthMm;
    montar
        .Label(
            &titulo, u"ppLbl_DETALHAMENTO"_s, u"DETALHAMENTO"_s, QRectF(esquerda, 21, kLargura - esquerda, 5))
        ->Font.Bold
        = true;
    TRptBuilder::Wrap(*rel.findChild<TRptDBText *>(u"ppDBText_CATEGORIA"_s));
    rel.findChild<TRptDBText *>(u"ppDBText_CATEGORIA"_s)->OnGetText = [this](TRptText &, QString &pSaida) {
        const Variant categoria = Pipeline->Value(u"CATEGORIA"_s);
        pSaida = categoria.IsNullOrEmpty()
            ? QString()
            : TCad_NovoSuporteExternoManualInfo::TextoCategoria(categoria.AsInteger());
    };
    auto *detalhamento = detalhe.Add<TRptMemo>(u"ppDBMemo1"_s, esquerda, 0.5, kLargura - esquerda, 4);
    detalhamento->Pipeline = Pipeline;
    detalhamento->FieldName = u"SOLUCAO_ATENDIMENTOS"_s;
    detalhamento->Stretch = true;
    detalhamento->WordWrap = true;
    detalhamento->OnGetText = [](TRptText &, QString &pSaida) { pSaida = Detalhamento(pSaida); };
}
