#include "customers/reports/TDMRel_SistemaCliente.h"

#include "customers/reports/TRelClientes.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;

// The newest released build of the system, generic or specific to the customer's company group.
QString UltimaVersao(const QString &pCondicao)
{
    return UltimaBuild(u"DESCRICAO"_s, pCondicao, u"Sis.ID"_s);
}

Variant Descricao(int pChave, const QString &pChaveCampo, const QString &pTabela, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(
        Variant(pChave), pChaveCampo, pTabela, pCampo, QString(), nullptr, true);
}

} // namespace

TDMRel_SistemaCliente::TDMRel_SistemaCliente(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_SistemaCliente"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_Sistemas = NovoRelatorio(u"ppRep_Sistemas"_s);
    MontarLayout();
}

TDMRel_SistemaCliente::~TDMRel_SistemaCliente() = default;

QString TDMRel_SistemaCliente::GerarFiltro() const
{
    QString filtro;
    if (Sistema != 0)
        TPN_DataBase::FiltraNro(filtro, u"CadSis.FK_SISTEMA"_s, Sistema, TNumericoFiltro::Igual, true);
    // The state is bound, never written into the text.
    if (!Estado.isEmpty())
        TPN_DataBase::Filtro(filtro, u"CadEnd.UF = :ESTADO"_s, true);
    if (Cidade != 0)
        TPN_DataBase::FiltraNro(filtro, u"IBGE.CODIGO_MUNICIPIO"_s, Cidade, TNumericoFiltro::Igual, true);
    if (Versao != 0)
        TPN_DataBase::FiltraNro(filtro, u"CadCli.FK_VERSAO"_s, Versao, TNumericoFiltro::Igual, true);
    if (Status == 1 || Status == 2)
        TPN_DataBase::FiltraNro(filtro, u"CadCli.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    if (TipoSistema == 0 || TipoSistema == 1)
        TPN_DataBase::FiltraNro(filtro, u"CadCli.TIPO_SISTEMA"_s, TipoSistema, TNumericoFiltro::Igual, true);
    return filtro;
}

QString TDMRel_SistemaCliente::Sql() const
{
    const QString sql
        = u"select CadCli.ID ID_CLIENTE, CadCli.RAZAO_SOCIAL LKP_RAZAO, CadEnd.FONE, CadEnd.FONE_OUTRO,\n"
          "  Sis.DESCRICAO LKP_SISTEMA,\n"
          "  case when Sis.TIPO = 2 then V.DESCRICAO\n"
          "       when CadSis.TIPO = 0 then %1\n"
          "       else %2 end ULTIMA_VERSAO,\n"
          "  count(distinct CadSis.ID) over (partition by CadCli.ID) TOTAL_REGISTRO\n"
          "from CADASTRO_SISTEMA CadSis\n"
          "inner join SISTEMA Sis on CadSis.FK_SISTEMA = Sis.ID\n"
          "inner join CADASTRO CadCli on CadSis.FK_CADASTRO = CadCli.ID\n"
          "left join CADASTRO_GRUPO CadGrp on CadCli.FK_CADASTRO_GRUPO = CadGrp.ID\n"
          "inner join CADASTRO_ENDERECO CadEnd on CadEnd.FK_CADASTRO = CadCli.ID and CadEnd.TIPO_ENDERECO = "
          "0\n"
          "left join UF_MUNICIPIO_IBGE IBGE on IBGE.ID = CadEnd.FK_UF_MUNICIPIO_IBGE\n"
          "left join VERSAO V on CadCli.FK_ECM_VERSAO = V.ID"_s.arg(
              UltimaVersao(u"VP.TIPO = 0 and VP.FK_CADASTRO_GRUPO is null"_s),
              UltimaVersao(u"VP.TIPO = 1 and VP.FK_CADASTRO_GRUPO = CadCli.FK_CADASTRO_GRUPO"_s));
    return ComCondicao(sql, GerarFiltro()) + u"\norder by 1"_s;
}

QString TDMRel_SistemaCliente::SubTitulo() const
{
    const Variant sistema = Descricao(Sistema, u"ID"_s, u"SISTEMA"_s, u"DESCRICAO"_s);
    const QString nomeSistema = sistema.IsNullOrEmpty() ? QString() : sistema.AsString();
    QString cidade;
    if (Cidade != 0) {
        const Variant nome = Descricao(Cidade, u"CODIGO_MUNICIPIO"_s, u"UF_MUNICIPIO_IBGE"_s, u"MUNICIPIO"_s);
        cidade = nome.IsNullOrEmpty() ? QString() : nome.AsString();
    }
    const QString sufixo = u" que utilizam o sistema "_s + nomeSistema;
    QString subtitulo;
    if (Cidade == 0 && Estado.isEmpty())
        subtitulo = u"Todos os clientes que utilizam o sistema "_s + nomeSistema;
    else if (Estado.isEmpty())
        subtitulo = u"Todos os clientes da cidade "_s + cidade + sufixo;
    else if (Cidade == 0)
        subtitulo = u"Todos os clientes do estado de "_s + NomeEstado(Estado) + sufixo;
    else
        subtitulo = u"Todos os clientes da cidade de "_s + cidade + u" - "_s + Estado + sufixo;
    if (TipoSistema == 0)
        subtitulo += u" (Genérico)"_s;
    else if (TipoSistema == 1)
        subtitulo += u" (Específico)"_s;
    return subtitulo;
}

void TDMRel_SistemaCliente::Preparar()
{
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
    if (!Estado.isEmpty())
        FQuery->ParamByName(u"ESTADO"_s).SetAsString(Estado);
    ppLbl_SubTitulo->Caption = SubTitulo();
    ppLbl_Empresa->Caption = EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s);
    IniciarTransacao();
}

void TDMRel_SistemaCliente::Gerar()
{
    Preparar();
    Entregar(*ppRep_Sistemas, u"Relação de Sistemas utlizados pelos Clientes"_s);
}

void TDMRel_SistemaCliente::MontarLayout()
{
    TRptReport &rel = *ppRep_Sistemas;
    const TCabecalhoClientes topo
        = CabecalhoClientes(rel, Pipeline, u"RELAÇÃO DE SISTEMAS / CLIENTES"_s, kLargura);
    ppLbl_SubTitulo = topo.SubTitulo;
    ppLbl_Empresa = topo.Empresa;
    TRptBand &cabecalho = *topo.Banda;
    const QList<std::pair<QString, double>> colunas { { u"Código"_s, 20 }, { u"Razão Social"_s, 80 },
        { u"Ultima Versão"_s, 55 }, { u"Telefone"_s, 35 } };
    Colunas(cabecalho, u"ppLbl_Coluna"_s, 21, colunas);

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Campos(detalhe, Pipeline,
        { { u"ID_CLIENTE"_s, 20 }, { u"LKP_RAZAO"_s, 80 }, { u"ULTIMA_VERSAO"_s, 55 }, { u"FONE"_s, 35 } });

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 8;
    resumo.Add<TRptLine>(u"ppLine2"_s, 0, 0, kLargura, 1);
    Rotulo(resumo, u"ppLbl_TotalClientes"_s, u"Total de Clientes:"_s, 0, 2, 40);
    auto *total = resumo.Add<TRptDBCalc>(u"ppDBCalc_Total"_s, 40, 2, 30, 4.5);
    total->Pipeline = Pipeline;
    total->FieldName = u"TOTAL_REGISTRO"_s;
    total->Function = TRptCalcFunction::Sum;
    total->Font.Bold = true;
}
