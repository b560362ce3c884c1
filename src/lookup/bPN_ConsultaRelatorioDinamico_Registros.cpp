// The report filters' copy of the shared catalogue: the registers only it has, the time clock,
// systems and sales groups.

#include "lookup/TConsultaGenerica.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace bPN_ConsultaRelatorioDinamico {

namespace {
constexpr TEdicao kEdicao = TEdicao::Relatorio;
}

// The code filter compares SAT.ID: a bare ID is ambiguous beside the company's, and the
// database refuses the filtered statement.
int TPN_Consulta::SatEquipamento()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Sat Equipamento"_s,
        u"SELECT SAT.ID, SAT.NUMERO_SERIE, CAD.FANTASIA FROM SAT_EQUIPAMENTO SAT INNER JOIN CADASTRO CAD ON (CAD.ID = SAT.FK_EMPRESA)"_s,
        QString(), u"ID"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Número de Série"_s, u"NUMERO_SERIE"_s, 260 },
            { u"Empresa"_s, u"FANTASIA"_s, 260 } });
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"SAT.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::OsSituacao(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de OS Situação"_s, u"select * from OS_SITUACAO OST"_s, SeNaoVazio(pWhere),
        u"DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (pAddFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"OST.DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"OST.ID"_s);
    }
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    return TCatalogoGeral::TransportadoraPlaca(pWhere);
}
int TPN_Consulta::Justificativa()
{
    return TCatalogoGeral::Justificativa();
}
int TPN_Consulta::JustificativaCategoriaREPN()
{
    return TCatalogoGeral::JustificativaCategoriaREPN();
}

int TPN_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoGeral::EmpresaGrupo(pWhere, pAddFiltro);
}

// Cidade and Estado apply the caller's condition: a lookup that drops it offers rows the
// caller excluded.
QString TPN_Consulta::Estado(const QString &pWhere)
{
    return TCatalogoGeral::Estado(pWhere);
}

int TPN_Consulta::Cidade(const QString &pWhere, const QString &pCation)
{
    return TCatalogoGeral::Cidade(pWhere, pCation);
}

int TPN_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::LayoutDinamico(kEdicao, pWhere, pTransaction);
}

int TPN_Consulta::RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::RelatorioDinamico(kEdicao, pWhere, pTransaction);
}

int TPN_Consulta::ListaServicoMunicipal()
{
    return TCatalogoGeral::ListaServicoMunicipal();
}
int TPN_Consulta::ListaServicoNacional()
{
    return TCatalogoGeral::ListaServicoNacional(kEdicao);
}
int TPN_Consulta::RamoAtividade()
{
    return TCatalogoGeral::RamoAtividade();
}
int TPN_Consulta::FornecedorPorProduto(int pIDProduto)
{
    return TCatalogoGeral::FornecedorPorProduto(pIDProduto);
}
int TPN_Consulta::FornecedorTodos(const QString &pWhere)
{
    return TCatalogoGeral::FornecedorTodos(pWhere);
}

// Only the columns shown are read: the table also holds the links' credentials.
int TPN_Consulta::FTP()
{
    return TCatalogoGeral::FTP();
}

int TPN_Consulta::ImpressoraCozinha()
{
    return TCatalogoGeral::ImpressoraCozinha(kEdicao);
}
int TPN_Consulta::ImpressoraCozinhaConfig()
{
    return TCatalogoGeral::ImpressoraCozinhaConfig(kEdicao);
}
int TPN_Consulta::HorarioREP()
{
    return TCatalogoGeral::HorarioREP(false);
}
int TPN_Consulta::RelogioREP(int pFK_Empresa)
{
    return TCatalogoGeral::RelogioREP(kEdicao, pFK_Empresa, false);
}
int TPN_Consulta::UsuarioREP(const QString &pWhere)
{
    return TCatalogoGeral::UsuarioREP(pWhere);
}
int TPN_Consulta::HExtraREP()
{
    return bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum::HExtraREP();
}
int TPN_Consulta::Sistema()
{
    return TCatalogoGeral::Sistema();
}

int TPN_Consulta::GrupoVendas()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Grupo de Vendas"_s, u"select ID, DESCRICAO from CADASTRO_GRUPO_VENDA"_s,
        QString(), u"DESCRICAO"_s);
    Colunas(consulta, { { u"ID"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

} // namespace bPN_ConsultaRelatorioDinamico
