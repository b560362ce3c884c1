#include "fixedreports/TmDMRel_Eventos.h"

#include "core/TPN_Date.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;

const QString kSelect = u"SELECT\n"
                        "(cast(SE.DATA_HORA as date))DATA,\n"
                        "(SE.CONTATO_NOME)           CONTATO_NOME,\n"
                        "(SE.CONTATO_DOCUMENTO)      CONTATO_DOCUMENTO,\n"
                        "(SE.CONTATO_TELEFONE)       CONTATO_TELEFONE,\n"
                        "(CAST(SUBSTRING(SE.DESCRICAO from 1 for 200) as varchar(200)))LKP_DESCRICAO,\n"
                        "(EV.DESCRICAO)              LKP_EVENTO\n"
                        "FROM       SUPORTE_EVENTO SE\n"
                        "INNER JOIN EVENTO         EV on (EV.ID = SE.FK_EVENTO)\n"
                        "INNER JOIN SYS_USUARIO    US on (US.ID = SE.FK_USUARIO)"_s;

} // namespace

TmDMRel_Eventos::TmDMRel_Eventos(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"mDMRel_Eventos"_s);
    Query = NovaQuery(u"Query"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, Query);
    ppRep_EventosSuporte = NovoRelatorio(u"ppRep_EventosSuporte"_s);
    MontarLayout();
}

TmDMRel_Eventos::~TmDMRel_Eventos() = default;

void TmDMRel_Eventos::PrepararConsulta()
{
    IniciarTransacao();
    QString filtro;
    if (FEvento != 0)
        TPN_DataBase::FiltraNro(filtro, u"SE.FK_EVENTO"_s, FEvento, TNumericoFiltro::Igual, true);
    if (FUsuario != 0)
        TPN_DataBase::FiltraNro(filtro, u"SE.FK_USUARIO"_s, FUsuario, TNumericoFiltro::Igual, true);
    if (FDataIni != 0 && FDataFin != 0 && TPN_Date::PeriodoValido(FDataIni, FDataFin))
        TPN_DataBase::FiltraData(filtro, u"cast(SE.DATA_HORA as date)"_s, FDataIni, FDataFin);
    Query->SQL().SetText(ComCondicao(kSelect, filtro, u" WHERE "_s));
    ppLbl_Empresa_Fantasia->Caption = EmpresaConfigurada();
}

void TmDMRel_Eventos::Gerar()
{
    PrepararConsulta();
    Entregar(*ppRep_EventosSuporte, u"Eventos - Suporte"_s);
}

void TmDMRel_Eventos::MontarLayout()
{
    TRptReport &rel = *ppRep_EventosSuporte;
    rel.SetDataPipeline(Pipeline);
    TRptBand &cabecalho = *rel.PageHeader();
    cabecalho.HeightMm = 22;
    ppLbl_Empresa_Fantasia
        = CabecalhoPadrao(cabecalho, u"Relatório de Eventos - Suporte"_s, kLargura, false).Empresa;
    ppLbl_Empresa_Fantasia->setObjectName(u"ppLbl_Empresa_Fantasia"_s);
    Colunas(cabecalho, 16,
        { { u"Data"_s, 22 }, { u"Evento"_s, 45 }, { u"Nome"_s, 50 }, { u"Documento"_s, 35 },
            { u"Fone"_s, 38 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 11;
    Texto(detalhe, Pipeline, u"DATA"_s, 0, 22, u"dd/mm/yyyy"_s);
    Texto(detalhe, Pipeline, u"LKP_EVENTO"_s, 22, 45);
    Texto(detalhe, Pipeline, u"CONTATO_NOME"_s, 67, 50);
    Texto(detalhe, Pipeline, u"CONTATO_DOCUMENTO"_s, 117, 35);
    Texto(detalhe, Pipeline, u"CONTATO_TELEFONE"_s, 152, 38);
    Rotulo(detalhe, u"ppLbl_Descricao"_s, u"Descrição:"_s, 0, 5.5, 22);
    auto *descricao = detalhe.Add<TRptMemo>(u"ppDBMemo_Descricao"_s, 22, 5.5, kLargura - 22, 4.5);
    descricao->Pipeline = Pipeline;
    descricao->FieldName = u"LKP_DESCRICAO"_s;
    descricao->Stretch = true;
    descricao->WordWrap = true;
}
