#include "fixedreports/TmDMRel_ListaDominio.h"

#include "core/Rtl_DateTime.h"
#include "core/TPN_Date.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

const QString kSelect = u"    SELECT\n"
                        "    dom.FK_CADASTRO,\n"
                        "    cad.RAZAO_SOCIAL LKP_CLIENTE,\n"
                        "    dom.DOMINIO,\n"
                        "    dom.DOMINIO_EXPIRA\n"
                        "FROM CADASTRO_ECOMMERCE dom\n"
                        "inner join CADASTRO cad on (cad.ID = dom.FK_CADASTRO)"_s;
const QString kExpiracao = u"cast(dom.DOMINIO_EXPIRA as date)"_s;

} // namespace

TmDMRel_ListaDominio::TmDMRel_ListaDominio(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"mDMRel_ListaDominio"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_ListaDominio = NovoRelatorio(u"ppRep_ListaDominio"_s);
    MontarLayout();
}

TmDMRel_ListaDominio::~TmDMRel_ListaDominio() = default;

bool TmDMRel_ListaDominio::PeriodoDado() const
{
    return FDataIni != 0 && FDataFim != 0 && TPN_Date::PeriodoValido(FDataIni, FDataFim);
}

QString TmDMRel_ListaDominio::Subtitulo() const
{
    QString subtitulo;
    if (FCliente != 0) {
        const Variant nome = TBaseDadosPadrao::BD()->GetLookup(
            Variant(FCliente), u"ID"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, QString(), nullptr, true);
        if (!nome.IsNullOrEmpty())
            subtitulo = u"Cliente: "_s + nome.AsString();
    }
    if (PeriodoDado()) {
        const QString periodo = u"Com expiração entre "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataIni)
            + u" e "_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataFim);
        subtitulo = subtitulo.trimmed().isEmpty() ? periodo : subtitulo + u" - "_s + periodo;
    }
    return subtitulo;
}

void TmDMRel_ListaDominio::Preparar()
{
    IniciarTransacao();
    QString filtro;
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.ID"_s, FCliente, TNumericoFiltro::Igual, true);
    if (FDominioExpirado)
        TPN_DataBase::FiltraData(
            filtro, kExpiracao, Rtl::DateOf(TBaseDadosPadrao::BD()->GetDateTime()), TNumericoFiltro::Menor);
    else if (PeriodoDado())
        TPN_DataBase::FiltraData(filtro, kExpiracao, FDataIni, FDataFim);
    FQuery->SQL().SetText(
        ComCondicao(kSelect, filtro, u" WHERE "_s) + u"\n ORDER BY LKP_CLIENTE, dom.DOMINIO_EXPIRA"_s);
    ppLbl_Empresa_Fantasia->Caption = EmpresaConfigurada();
    ppLbl_Cad_Sint_SubTitulo->Caption = Subtitulo();
}

void TmDMRel_ListaDominio::Gerar()
{
    Preparar();
    Entregar(*ppRep_ListaDominio, u"E-Commerce - Lista de Domínios"_s);
}

void TmDMRel_ListaDominio::MontarLayout()
{
    TRptReport &rel = *ppRep_ListaDominio;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 21;
    ppLbl_Empresa_Fantasia
        = CabecalhoPadrao(cabecalho, u"LISTA DE DOMÍNIOS - ECOMMERCE   "_s, kLargura, false).Empresa;
    ppLbl_Empresa_Fantasia->setObjectName(u"ppLbl_Empresa_Fantasia"_s);
    ppLbl_Cad_Sint_SubTitulo = Rotulo(cabecalho, u"ppLbl_Cad_Sint_SubTitulo"_s, QString(), 0, 15, kLargura);

    TRptGroup *cliente = rel.AddGroup(u"ppGroup_Cliente"_s);
    cliente->BreakField = u"FK_CADASTRO"_s;
    cliente->KeepTogether = true;
    TRptBand &cabCliente = *cliente->Header();
    cabCliente.HeightMm = 11;
    Rotulo(cabCliente, u"ppLbl_Id"_s, u"ID:"_s, 0, 0.5, 10);
    Texto(cabCliente, Pipeline, u"FK_CADASTRO"_s, 10, 20);
    Rotulo(cabCliente, u"ppLbl_RazaoSocial"_s, u"Razão Social:"_s, 32, 0.5, 28);
    Texto(cabCliente, Pipeline, u"LKP_CLIENTE"_s, 60, 130)->Font.Bold = true;
    Colunas(cabCliente, 6, { { u"Domínio"_s, 140 }, { u"Expiração"_s, 50 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    ZebraPorFlag(rel, detalhe, kLargura);
    Texto(detalhe, Pipeline, u"DOMINIO"_s, 0, 140);
    Texto(detalhe, Pipeline, u"DOMINIO_EXPIRA"_s, 140, 50, u"dd/mm/yyyy"_s);
}
