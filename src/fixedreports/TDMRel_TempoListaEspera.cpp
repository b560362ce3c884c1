#include "fixedreports/TDMRel_TempoListaEspera.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "fixedreports/TRelFixo_Layout.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace TRelFixo;

namespace {

constexpr double kLargura = 190;
const QString kHora = u"hh:nn:ss"_s;

// The department and the grade of the groups of two kinds.
void GruposDepartamentoGrau(TRptReport &pRel, TRptPipeline *pPipeline, double pAlturaGrau)
{
    TRptGroup *departamento = pRel.AddGroup(u"ppGroup_Departamento"_s);
    departamento->BreakField = u"DEPARTAMENTO"_s;
    departamento->Header()->HeightMm = 6;
    Rotulo(*departamento->Header(), u"ppLbl_Departamento"_s, u"Departamento: "_s, 0, 0.5, 30);
    Texto(*departamento->Header(), pPipeline, u"DEPARTAMENTO"_s, 30, 120)->Font.Bold = true;
    TRptGroup *grau = pRel.AddGroup(u"ppGroup_Grau"_s);
    grau->BreakField = u"GRAU"_s;
    grau->Header()->HeightMm = pAlturaGrau;
    Rotulo(*grau->Header(), u"ppLbl_Grau"_s, u"Grau:"_s, 5, 0.5, 15);
    Texto(*grau->Header(), pPipeline, u"GRAU"_s, 20, 40)->OnGetText
        = [](TRptText &, QString &pTexto) { pTexto = TDMRel_TempoListaEspera::GetGrau(pTexto.toInt()); };
}

} // namespace

TDMRel_TempoListaEspera::TDMRel_TempoListaEspera(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_TempoListaEspera"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_SemContatoCliente_ListaEspera = NovoRelatorio(u"ppRep_SemContatoCliente_ListaEspera"_s);
    ppRep_AtendimentoAnalitico = NovoRelatorio(u"ppRep_AtendimentoAnalitico"_s);
    ppRep_ListaEspera = NovoRelatorio(u"ppRep_ListaEspera"_s);
    MontarLayoutSemContato();
    MontarLayoutAnalitico();
    MontarLayoutListaEspera();
}

TDMRel_TempoListaEspera::~TDMRel_TempoListaEspera() = default;

QString TDMRel_TempoListaEspera::GetGrau(int pGrau)
{
    if (pGrau == 0)
        return u"Administrador"_s;
    return pGrau >= 1 && pGrau <= 6 ? u"Grau "_s + QString::number(pGrau) : QString();
}

QString TDMRel_TempoListaEspera::TempoEspera(TDateTime pLista, TDateTime pAtendimento)
{
    const qint64 segundos = std::llround((pAtendimento - pLista) * 86400.0);
    const qint64 total = std::llabs(segundos);
    return (segundos < 0 ? u"-"_s : QString())
        + u"%1:%2:%3"_s.arg(total / 3600, 2, 10, QChar(u'0'))
              .arg(total / 60 % 60, 2, 10, QChar(u'0'))
              .arg(total % 60, 2, 10, QChar(u'0'));
}

QString TDMRel_TempoListaEspera::GerarFiltro() const
{
    QString filtro;
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"Sup.FK_EMPRESA"_s, FCliente, TNumericoFiltro::Igual, true);
    if (FSuporte != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"SupAt.FK_USUARIO_DIGITACAO"_s, FSuporte, TNumericoFiltro::Igual, true);
    if (FDepartamento != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"SupAt.FK_CADASTRO_DEPARTAMENTO"_s, FDepartamento, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraData(filtro, u"cast(SupAt.DATA_INICIAL as date)"_s, TDate(FDataIni), TDate(FDataFim));
    return filtro;
}

void TDMRel_TempoListaEspera::MontarSemContatoCliente_ListaEspera()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(
        u"select Dep.DESCRICAO DEPARTAMENTO, s.nome NOME_SUPORTE, cast(SupAt.DATA_INICIAL as date) DATA,\n"
        "  SupAt.DATA_INICIAL, (c.ID||' - '||c.FANTASIA) CLIENTE, Sup.ASSUNTO, Sup.PROBLEMA PROBLEMA,\n"
        "  SupAt.SOLUCAO INTERACAO, SupAt.GRAU GRAU, Sup.STATUS, Sup.QTD_TENTATIVAS\n"
        "from SYS_USUARIO s\n"
        "inner join NEW_SUPORTE_ATENDIMENTO SupAt on SupAt.FK_USUARIO_DIGITACAO = s.ID\n"
        "inner join NEW_SUPORTE Sup on Sup.ID = SupAt.FK_NEW_SUPORTE\n"
        "inner join CADASTRO_DEPARTAMENTO dep on dep.ID = SupAt.FK_CADASTRO_DEPARTAMENTO\n"
        "inner join cadastro c on c.id = Sup.FK_EMPRESA\n"
        "where ((Sup.STATUS = 1 and Sup.QTD_TENTATIVAS > 0) or (Sup.STATUS = 4))\n"
        "    and SupAt.ID = (select first 1 sa1.ID from NEW_SUPORTE_ATENDIMENTO sa1 where "
        "sa1.FK_NEW_SUPORTE=SupAt.FK_NEW_SUPORTE order by sa1.DATA_INICIAL desc)\n"
        "and "_s
        + GerarFiltro() + u"\nOrder by 1,2,3 desc"_s);
}

void TDMRel_TempoListaEspera::MontarAnalitico()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(
        u"select Sup.DATA_INICIAL DATAHORALISTA, SupAt.DATA_INICIAL DATAHORAATENDIMENTO,\n"
        "  cast( SupAt.DATA_INICIAL as Date) DATAATENDIMENTO, C.RAZAO_SOCIAL CLIENTE, Su.NOME SUPORTE,\n"
        "  (Coalesce(DATEDIFF(minute from SupAt.DATA_INICIAL to SupAt.DATA_FINAL), 0)|| "
        "'Min')TEMPOATENDIMENTO,\n"
        "  SupAt.GRAU GRAU, Dep.DESCRICAO DEPARTAMENTO\n"
        "from NEW_SUPORTE_ATENDIMENTO SupAt\n"
        "inner join NEW_SUPORTE Sup on (SupAt.fk_new_suporte = sup.id) and (Sup.STATUS=1)\n"
        "left join CADASTRO c on c.id = Sup.fk_empresa\n"
        "inner join CADASTRO_DEPARTAMENTO dep on dep.ID = SupAt.FK_CADASTRO_DEPARTAMENTO\n"
        "left join SYS_USUARIO su on SupAt.fk_usuario_digitacao = su.id\n"
        " where "_s
        + GerarFiltro() + u" ORDER BY 8,7,5"_s);
}

void TDMRel_TempoListaEspera::MontarListaEspera()
{
    IniciarTransacao();
    FQuery->Close();
    FQuery->SQL().SetText(
        u"select s.nome USUARIO, c.id, c.RAZAO_SOCIAL, cast(Sup.DATA_INICIAL as date)Data,\n"
        "  cast(Sup.DATA_INICIAL as time)HORA, Sup.PROBLEMA, Sup.FK_CADASTRO_DEPARTAMENTO,\n"
        "  Sup.ASSUNTO ASSUNTO, CD.DESCRICAO DEPARTAMENTO, SupAt.GRAU GRAU\n"
        "from SYS_USUARIO s\n"
        "inner join NEW_SUPORTE Sup on (Sup.FK_USUARIO_DIGITACAO = S.ID and Sup.STATUS=(1))\n"
        "inner join NEW_SUPORTE_ATENDIMENTO SupAt on (Sup.ID = SupAt.FK_NEW_SUPORTE)\n"
        "inner join cadastro c on (c.id = Sup.FK_EMPRESA)\n"
        "left  join CADASTRO_DEPARTAMENTO CD on (CD.id = SupAt.FK_CADASTRO_DEPARTAMENTO)\n"
        "WHERE "_s
        + GerarFiltro() + u"\nOrder by 9,10,1,4,5"_s);
}

void TDMRel_TempoListaEspera::GerarSemContatoCliente_ListaEspera()
{
    MontarSemContatoCliente_ListaEspera();
    Entregar(*ppRep_SemContatoCliente_ListaEspera, u"Relatório - Sem Contato com o Cliente - Lista Espera"_s);
}

void TDMRel_TempoListaEspera::GerarAnalitico()
{
    MontarAnalitico();
    Entregar(*ppRep_AtendimentoAnalitico, u"Atendimento Analítico"_s);
}

void TDMRel_TempoListaEspera::GerarListaEspera()
{
    MontarListaEspera();
    Entregar(*ppRep_ListaEspera, u"Relatório - Lista de Espera"_s);
}

void TDMRel_TempoListaEspera::Titulo(TRptReport &pRelatorio, const QString &pTitulo, bool pComPeriodo)
{
    TRptBand &banda = *pRelatorio.PageHeader();
    banda.HeightMm = pComPeriodo ? 14 : 9;
    auto *titulo = Rotulo(banda, u"ppLbl_Titulo"_s, pTitulo, 0, 0, kLargura);
    titulo->Font.SizePt = 12;
    titulo->Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    if (pComPeriodo) {
        auto *periodo = Rotulo(banda, u"lbl_Periodo"_s, QString(), 0, 7, kLargura, false);
        periodo->Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        periodo->OnGetText
            = [this](TRptText &, QString &pTexto) { pTexto = TextoPeriodo(FDataIni, FDataFim); };
    }
}

void TDMRel_TempoListaEspera::MontarLayoutSemContato()
{
    TRptReport &rel = *ppRep_SemContatoCliente_ListaEspera;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    Titulo(rel, u"Sem Contato com o Cliente – Lista de Espera"_s, true);
    TRptGroup *departamento = rel.AddGroup(u"ppGroup_Departamento"_s);
    departamento->BreakField = u"DEPARTAMENTO"_s;
    departamento->NewPage = true;
    departamento->Header()->HeightMm = 6;
    Rotulo(*departamento->Header(), u"ppLbl_Departamento"_s, u"Departamento: "_s, 0, 0.5, 30);
    Texto(*departamento->Header(), p, u"DEPARTAMENTO"_s, 30, 120)->Font.Bold = true;
    TRptGroup *suporte = rel.AddGroup(u"ppGroup_Suporte"_s);
    suporte->BreakField = u"NOME_SUPORTE"_s;
    suporte->Header()->HeightMm = 6;
    Rotulo(*suporte->Header(), u"ppLbl_NomeSuporte"_s, u"Nome do Suporte:"_s, 5, 0.5, 35);
    Texto(*suporte->Header(), p, u"NOME_SUPORTE"_s, 40, 100);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 20;
    Rotulo(detalhe, u"ppLbl_Data"_s, u"Data:"_s, 10, 0.5, 12);
    Texto(detalhe, p, u"DATA"_s, 22, 25, u"dd/mm/yyyy"_s);
    Rotulo(detalhe, u"ppLbl_DataHora"_s, u"Data Hora:"_s, 50, 0.5, 22);
    Texto(detalhe, p, u"DATA_INICIAL"_s, 72, 35, u"dd/mm/yyyy hh:nn:ss"_s);
    Rotulo(detalhe, u"ppLbl_Cliente"_s, u"Cliente:"_s, 10, 5, 18);
    Texto(detalhe, p, u"CLIENTE"_s, 28, 150)->SetGeometryMm({ 28, 5, 150, 4 });
    Rotulo(detalhe, u"ppLbl_Assunto"_s, u"Assunto:"_s, 10, 9.5, 18);
    Memo(detalhe, p, u"ASSUNTO"_s, 28, 9.5, 160);
    Rotulo(detalhe, u"ppLbl_Interacao"_s, u"Registro de tentativa de contato:"_s, 10, 14, 65);
    Memo(detalhe, p, u"INTERACAO"_s, 75, 14, 115);
}

void TDMRel_TempoListaEspera::MontarLayoutAnalitico()
{
    TRptReport &rel = *ppRep_AtendimentoAnalitico;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    Titulo(rel, u"Relatório de Atendimento Analítico"_s, false);
    GruposDepartamentoGrau(rel, p, 6);
    TRptGroup *data = rel.AddGroup(u"ppGroup_Data"_s);
    data->BreakField = u"DATAATENDIMENTO"_s;
    TRptBand &cabData = *data->Header();
    cabData.HeightMm = 11;
    Rotulo(cabData, u"ppLbl_Data"_s, u"Data:"_s, 10, 0.5, 12);
    Texto(cabData, p, u"DATAATENDIMENTO"_s, 22, 25, u"dd/mm/yyyy"_s);
    Colunas(cabData, 6,
        { { u"Hora Lista"_s, 22 }, { u"Hora Atend."_s, 22 }, { u"Tempo Espera"_s, 28 }, { u"Cliente"_s, 58 },
            { u"Suporte"_s, 35 }, { u"Tempo Atend."_s, 25 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Texto(detalhe, p, u"DATAHORALISTA"_s, 0, 22, kHora);
    Texto(detalhe, p, u"DATAHORAATENDIMENTO"_s, 22, 22, kHora);
    auto *espera = Rotulo(detalhe, u"lbl_TempoEspera"_s, QString(), 44, 0.5, 28, false);
    espera->OnGetText = [p](TRptText &, QString &pTexto) {
        pTexto = TempoEspera(p->FieldByName(u"DATAHORALISTA"_s).AsDateTime(),
            p->FieldByName(u"DATAHORAATENDIMENTO"_s).AsDateTime());
    };
    Texto(detalhe, p, u"CLIENTE"_s, 72, 58);
    Texto(detalhe, p, u"SUPORTE"_s, 130, 35);
    Texto(detalhe, p, u"TEMPOATENDIMENTO"_s, 165, 25);
}

void TDMRel_TempoListaEspera::MontarLayoutListaEspera()
{
    TRptReport &rel = *ppRep_ListaEspera;
    TRptPipeline *p = Pipeline;
    rel.SetDataPipeline(p);
    Titulo(rel, u"Lista de Espera"_s, true);
    GruposDepartamentoGrau(rel, p, 6);
    TRptGroup *usuario = rel.AddGroup(u"ppGroup_Usuario"_s);
    usuario->BreakField = u"USUARIO"_s;
    TRptBand &cabUsu = *usuario->Header();
    cabUsu.HeightMm = 11;
    Rotulo(cabUsu, u"ppLbl_Suporte"_s, u"Suporte"_s, 10, 0.5, 20);
    Texto(cabUsu, p, u"USUARIO"_s, 30, 100);
    Colunas(cabUsu, 6, { { u"Hora"_s, 22 }, { u"Cliente"_s, 120 }, { u"Data"_s, 30 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 15;
    Texto(detalhe, p, u"HORA"_s, 0, 22, kHora);
    Texto(detalhe, p, u"ID"_s, 22, 15);
    Texto(detalhe, p, u"RAZAO_SOCIAL"_s, 37, 105);
    Texto(detalhe, p, u"DATA"_s, 142, 30, u"dd/mm/yyyy"_s);
    Rotulo(detalhe, u"ppLbl_Problema"_s, u"Problema:"_s, 10, 5, 20);
    Memo(detalhe, p, u"PROBLEMA"_s, 30, 5, 160);
    Rotulo(detalhe, u"ppLbl_Assunto"_s, u"Assunto:"_s, 10, 9.5, 20);
    Memo(detalhe, p, u"ASSUNTO"_s, 30, 9.5, 160);
    detalhe.Add<TRptLine>(u"ppLine_Fim"_s, 0, 14.5, kLargura, 0.5);

    TRptBand &rodape = *rel.PageFooter();
    rodape.HeightMm = 6;
    Rotulo(rodape, u"ppLbl_Clientes"_s, u"Clientes na lista de Espera:"_s, 0, 1, 60);
    Calculo(rodape, u"ppDBCalc_Clientes"_s, p, QString(), TRptCalcFunction::Count, nullptr, 60, 1, QString());
}
