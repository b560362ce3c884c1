// The report filters' copy of the shared catalogue: the registers only it has, the time clock,
// systems and sales groups.

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace bPN_ConsultaRelatorioDinamico {

namespace {

using TColunas = std::initializer_list<std::tuple<QString, QString, int>>;

// A lookup of the given columns and no filters.
int SemFiltros(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem,
    TColunas pColunas, const QString &pResultado = u"ID"_s)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem, pResultado);
    Colunas(consulta, pColunas);
    return ExecutarInteiro(consulta);
}

// "Código" ID 53 and "Descrição" DESCRICAO 260, filtered over pAlias when pFiltros.
int CodigoEDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pOrdem, const QString &pAlias, bool pFiltros, TAbsTransaction *pTransacao = nullptr)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (pFiltros) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u"DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, pAlias + u"ID"_s);
    }
    return ExecutarInteiro(consulta, pTransacao);
}

int ListaServico(const QString &pTitulo, const QString &pAlias, const QString &pTabela)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        u"select %1.ID, %1.CODIGO, Cast(SUBSTRING(%1.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao from %2 %1"_s
            .arg(pAlias, pTabela),
        QString(), pAlias + u".CODIGO"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Código"_s, u"CODIGO"_s, 60 },
            { u"Descrição"_s, u"DESCRICAO"_s, 605 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, pAlias + u".ID"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, pAlias + u".CODIGO"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u".DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

const TColunas kIdDescricao { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } };

} // namespace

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
    return CodigoEDescricao(u"Consulta de OS Situação"_s, u"select * from OS_SITUACAO OST"_s,
        SeNaoVazio(pWhere), u"DESCRICAO"_s, u"OST."_s, pAddFiltro);
}

int TPN_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    return SemFiltros(u"Consulta de Placa"_s,
        Linhas({ u"select"_s, u"  Trans_Placa.*"_s, u"from CADASTRO_VEICULO Trans_Placa"_s,
            u"Inner join CADASTRO Trans      on (Trans.ID = Trans_Placa.FK_CADASTRO)"_s }),
        pWhere, u"Trans_Placa.ID"_s,
        { { u"Descrição"_s, u"descricao"_s, 300 }, { u"Placa"_s, u"Placa"_s, 70 },
            { u"Placa UF"_s, u"Placa_UF"_s, 70 }, { u"ANTT"_s, u"ANTT"_s, 300 } });
}

int TPN_Consulta::Justificativa()
{
    return SemFiltros(u"Consulta de Justificativas"_s,
        u"select J.*, (C.RAZAO_SOCIAL) NOME from REPN_JUSTIFICATIVAS J inner join Cadastro C on (J.FK_FUNCIONARIO = C.ID)"_s,
        QString(), u"NOME"_s,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Nome"_s, u"Nome"_s, 100 },
            { u"Descrição"_s, u"JUSTIFICATIVA"_s, 260 } });
}

int TPN_Consulta::JustificativaCategoriaREPN()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Categoria de Justificativa"_s,
        Linhas({ u"select *"_s, u"   from REPN_JUSTIFICATIVA_CATEGORIA Just"_s }), QString(),
        u"Just.DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 100 }, { u"Categoria"_s, u"DESCRICAO"_s, 200 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Just.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Just.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    QString ativo;
    TPN_DataBase::FiltraNro(ativo, u"CadG.STATUS"_s, 1, TNumericoFiltro::Igual, true);
    return CodigoEDescricao(u"Consulta Grupo de Empresas"_s, u"select * from CADASTRO_GRUPO CadG"_s,
        pWhere.trimmed().isEmpty() ? ativo : pWhere + u" and "_s + ativo, u"DESCRICAO"_s, u"CadG."_s,
        pAddFiltro);
}

// The caller's condition is applied: a lookup that drops it offers rows the caller excluded.
QString TPN_Consulta::Estado(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Estados"_s, u"select distinct uf from uf_municipio_ibge"_s,
        SeNaoVazio(pWhere), u"UF desc"_s, u"UF"_s);
    Colunas(consulta, { { u"UF"_s, u"UF"_s, 300 } });
    FiltroTexto(consulta, u"Estado"_s, u"UF"_s, u"UF"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

// As Estado, the caller's condition is applied.
int TPN_Consulta::Cidade(const QString &pWhere, const QString &pCation)
{
    TConsultaGenerica consulta;
    Definir(consulta, pCation, u"select * from UF_MUNICIPIO_IBGE"_s, SeNaoVazio(pWhere),
        u"UF, MUNICIPIO ASC"_s, u"CODIGO_MUNICIPIO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"CODIGO_MUNICIPIO"_s, 53 }, { u"Cidade"_s, u"MUNICIPIO"_s, 260 },
            { u"UF"_s, u"UF"_s, 50 } });
    FiltroTexto(consulta, u"Cidade"_s, u"MUNICIPIO"_s, u"MUNICIPIO"_s);
    FiltroInteiro(consulta, u"Código Municipio"_s, u"CODIGO_MUNICIPIO"_s, u"CODIGO_MUNICIPIO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoEDescricao(u"Consulta de Layouts Dinâmicos"_s,
        u"select SLayout.* from SYS_RELATORIO_ITEM SLayout"_s, SeNaoVazio(pWhere), u"SLayout.DESCRICAO"_s,
        u"SLayout."_s, true, pTransaction);
}

int TPN_Consulta::RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoEDescricao(u"Consulta de Relatório Dinâmicos"_s, u"select SRel.* from SYS_RELATORIO SRel"_s,
        SeNaoVazio(pWhere), u"SRel.DESCRICAO"_s, u"SRel."_s, true, pTransaction);
}

int TPN_Consulta::ListaServicoMunicipal()
{
    return ListaServico(u"Consulta de Lista Municipal de Serviço"_s, u"LSM"_s, u"LISTA_SERVICO_MUNICIPAL"_s);
}

int TPN_Consulta::ListaServicoNacional()
{
    return ListaServico(u"Consulta de Lista Nacional de Serviço"_s, u"LSN"_s, u"LISTA_SERVICO_NACIONAL"_s);
}

int TPN_Consulta::RamoAtividade()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Ramos de Atividades"_s, u"select * from Cadastro_Ramo_Atividade"_s,
        QString(), u"ID"_s);
    Colunas(consulta, { { u"Descricao"_s, u"DESCRICAO"_s, 300 }, { u"Codigo"_s, u"ID"_s, 70 } });
    FiltroInteiro(consulta, u"Cod"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::FornecedorPorProduto(int pIDProduto)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"PF.FK_PRODUTO"_s, pIDProduto, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Fornecedores"_s,
        Linhas({ u"select distinct Cad.id,"_s, u"Cad.RAZAO_SOCIAL"_s, u"from PRODUTO_FORNECEDOR PF"_s,
            u"inner join CADASTRO        Cad on    (PF.FK_FORNECEDOR = Cad.ID)"_s }),
        condicao, u"Cad.RAZAO_SOCIAL"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Fornecedor"_s, u"RAZAO_SOCIAL"_s, 400 } });
    FiltroTexto(consulta, u"Fornecedor"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Cad.id"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::FornecedorTodos(const QString &pWhere)
{
    const QString fornecedor = u"Cad.CHK_FORNECEDOR = 'S'"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Fornecedor"_s, u"select Cad.* from CADASTRO Cad"_s,
        pWhere.isEmpty() ? fornecedor : fornecedor + u"\rand "_s + pWhere, u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, false);
    return ExecutarInteiro(consulta);
}

// Only the columns shown are read: the table also holds the links' credentials.
int TPN_Consulta::FTP()
{
    return SemFiltros(u"Selecione um link FTP"_s, u"select ID, LINK_DESTINO, Porta from CADASTRO_FTP"_s,
        QString(), u"ID"_s, { { u"FTP"_s, u"LINK_DESTINO"_s, 350 }, { u"Porta"_s, u"Porta"_s, 100 } });
}

int TPN_Consulta::ImpressoraCozinha()
{
    return SemFiltros(u"Consulta de Configuração de Impressoras da Rota de Impressão"_s,
        u"SELECT * FROM impressora_cozinha"_s, QString(), u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TPN_Consulta::ImpressoraCozinhaConfig()
{
    return SemFiltros(u"Consulta de Configuração da Rota de Impressão"_s,
        u"SELECT * FROM impressora_cozinha_config"_s, QString(), u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TPN_Consulta::HorarioREP()
{
    return SemFiltros(u"Consulta de Horário - REP"_s, u"SELECT * FROM REPN_HORARIO"_s, u"STATUS <> 2"_s,
        u"Codigo"_s, { { u"Codigo"_s, u"Codigo"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } },
        u"Codigo"_s);
}

int TPN_Consulta::RelogioREP(int pFK_Empresa)
{
    return SemFiltros(u"Consulta de REP"_s, u"SELECT * FROM REPN"_s,
        pFK_Empresa != 0 ? u"FK_EMPRESA = %1 and STATUS = 0"_s.arg(pFK_Empresa) : u"STATUS = 0"_s, u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TPN_Consulta::UsuarioREP(const QString &pWhere)
{
    return SemFiltros(u"Consulta de Funcionarios"_s, u"SELECT ID, RAZAO_SOCIAL FROM CADASTRO CAD"_s, pWhere,
        u"ID"_s, { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"RAZAO_SOCIAL"_s, 300 } });
}

int TPN_Consulta::HExtraREP()
{
    return bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum::HExtraREP();
}

int TPN_Consulta::Sistema()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Sistemas"_s, u"select * from SISTEMA"_s, QString(), u"DESCRICAO"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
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
