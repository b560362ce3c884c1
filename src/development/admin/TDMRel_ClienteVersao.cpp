#include "development/admin/TDMRel_ClienteVersao.h"

#include "customers/reports/TRelClientes.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "development/admin/TCns_ControleAtualizacao.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TRelClientes;

namespace {

constexpr double kLargura = 190;

QString Descricao(int pChave, const QString &pTabela)
{
    if (pChave == 0)
        return QString();
    const Variant valor = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pChave), u"ID"_s, pTabela, u"DESCRICAO"_s, QString(), nullptr, true);
    return valor.IsNullOrEmpty() ? QString() : valor.AsString();
}

} // namespace

TDMRel_ClienteVersao::TDMRel_ClienteVersao(QObject *AOwner)
    : TDMRel_(AOwner)
{
    setObjectName(u"DMRel_ClienteVersao"_s);
    FQuery = NovaQuery(u"FQuery"_s);
    Pipeline = NovoPipeline(u"Pipeline"_s, FQuery);
    ppRep_ClienteVersao = NovoRelatorio(u"ppRep_ClienteVersao"_s);
    MontarLayout();
}

TDMRel_ClienteVersao::~TDMRel_ClienteVersao() = default;

QString TDMRel_ClienteVersao::Sql() const
{
    std::unique_ptr<TCns_ControleAtualizacao> consulta(
        TBasePesquisa::Create<TCns_ControleAtualizacao>(nullptr));
    consulta->Sistema = Sistema;
    consulta->Grupo = Grupo;
    consulta->Versao = Versao;
    consulta->PorVersao = true;
    return consulta->RetornaSQL();
}

QString TDMRel_ClienteVersao::SubTitulo() const
{
    QStringList partes;
    if (const QString versao = Descricao(Versao, u"VERSAO"_s); !versao.isEmpty())
        partes << u"na versão "_s + versao;
    if (const QString sistema = Descricao(Sistema, u"SISTEMA"_s); !sistema.isEmpty())
        partes << u"do sistema "_s + sistema;
    if (const QString grupo = Descricao(Grupo, u"CADASTRO_GRUPO"_s); !grupo.isEmpty())
        partes << u"do grupo "_s + grupo;
    return partes.isEmpty() ? u"Todos os clientes por versão"_s : u"Clientes "_s + partes.join(u", "_s);
}

void TDMRel_ClienteVersao::Preparar()
{
    FQuery->Close();
    FQuery->SQL().SetText(Sql());
    TCns_ControleAtualizacao::Atribuir(*FQuery, Sistema, Grupo, Versao);
    ppLbl_SubTitulo->Caption = SubTitulo();
    ppLbl_Empresa->Caption = EmpresaConfigurada(u"FANTASIA"_s, u"CHK_EMPRESA = 'S'"_s);
    IniciarTransacao();
}

void TDMRel_ClienteVersao::Gerar()
{
    Preparar();
    Entregar(*ppRep_ClienteVersao, u"Clientes por Versão"_s);
}

void TDMRel_ClienteVersao::MontarLayout()
{
    TRptReport &rel = *ppRep_ClienteVersao;
    const TCabecalhoClientes topo = CabecalhoClientes(rel, Pipeline, u"CLIENTES POR VERSÃO"_s, kLargura);
    ppLbl_SubTitulo = topo.SubTitulo;
    ppLbl_Empresa = topo.Empresa;
    TRptBand &cabecalho = *topo.Banda;
    Colunas(cabecalho, u"ppLbl_Coluna"_s, 21,
        { { u"Versão"_s, 20 }, { u"Sistema"_s, 35 }, { u"Código"_s, 15 }, { u"Razão Social"_s, 60 },
            { u"Grupo"_s, 30 }, { u"Última Build"_s, 30 } });

    TRptBand &detalhe = *rel.Detail();
    detalhe.HeightMm = 5;
    Campos(detalhe, Pipeline,
        { { u"LKP_VERSAO"_s, 20 }, { u"LKP_SISTEMA"_s, 35 }, { u"ID_CLIENTE"_s, 15 },
            { u"LKP_CLIENTE"_s, 60 }, { u"LKP_GRUPO"_s, 30 }, { u"ULTIMA_VERSAO"_s, 30 } });

    TRptBand &resumo = *rel.Summary();
    resumo.HeightMm = 8;
    resumo.Add<TRptLine>(u"ppLine2"_s, 0, 0, kLargura, 1);
    Rotulo(resumo, u"ppLbl_TotalSistemas"_s, u"Total de Sistemas de Clientes:"_s, 0, 2, 60);
    auto *total = resumo.Add<TRptDBCalc>(u"ppDBCalc_Total"_s, 60, 2, 30, 4.5);
    total->Pipeline = Pipeline;
    total->FieldName = u"ID"_s;
    total->Function = TRptCalcFunction::Count;
    total->Font.Bold = true;
}
