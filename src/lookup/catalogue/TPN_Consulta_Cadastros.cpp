// The catalogue's registry lookups: company groups, states and cities, dynamic layouts and
// reports, service lists, suppliers, carriers' plates, the time-clock registries, support users
// and testers, systems, FTP links and kitchen printers.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfgNorvia.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

constexpr int kStatusAtivo = 0;
constexpr int kGrupoAtivo = 1;
constexpr int kHorarioInativo = 1;
constexpr int kHorarioExcluido = 2;
constexpr int kRepRelogio = 0;
constexpr int kRepMobile = 1;

// An active time clock, its status written as digits.
const QString kRepAtivo = u"STATUS = "_s + QString::number(kStatusAtivo);

// Columns "ID" ID 60 and "Descricao" DESCRICAO 300 of the time-clock and printer lookups.
void ColunasIdDescricao(TConsultaGenerica &pConsulta)
{
    Colunas(pConsulta, { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

// The code-and-description filters over pAlias's columns.
void FiltrosDescricaoCodigo(TConsultaGenerica &pConsulta, const QString &pAlias)
{
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u".DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pAlias + u".ID"_s);
}

int ListaServico(
    const QString &pTitulo, const QString &pTabela, const QString &pAlias, const QString &pFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        u"select %1.ID, %1.CODIGO, Cast(SUBSTRING(%1.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao from %2 %1"_s
            .arg(pAlias, pTabela),
        pFiltro, pAlias + u".CODIGO"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Código"_s, u"CODIGO"_s, 60 },
            { u"Descrição"_s, u"DESCRICAO"_s, 605 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, pAlias + u".ID"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, pAlias + u".CODIGO"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u".DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

Variant ImpressorasCozinha(const QString &pTitulo, const QString &pTabela, const QString &pResultado)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, u"SELECT * FROM "_s + pTabela, QString(), u"ID"_s, pResultado);
    ColunasIdDescricao(consulta);
    return TExecutorConsulta::Executar(consulta);
}

// The time-clock lookups by key, with their key and description columns.
int Rep(const QString &pTitulo, const QString &pSelect, const QString &pFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, u"ID"_s);
    ColunasIdDescricao(consulta);
    return ExecutarInteiro(consulta);
}

const QString kJoinsFuncao
    = Linhas({ u"INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)"_s,
        u"INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)"_s });

// pCondicao (the caller's text and the roles) followed by the active users.
QString Ativos(QString pCondicao)
{
    TPN_DataBase::FiltraNro(pCondicao, u"USU.STATUS"_s, double(kStatusAtivo), TNumericoFiltro::Igual, true);
    return pCondicao;
}

// The layouts and reports by code and description over pTabela as pAlias, in pTransaction.
int CodigoDescricaoEm(const QString &pTitulo, const QString &pTabela, const QString &pAlias,
    const QString &pWhere, int pLarguraDescricao, TAbsTransaction *pTransaction)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, u"select %1.* from %2 %1"_s.arg(pAlias, pTabela), SeNaoVazio(pWhere),
        pAlias + u".DESCRICAO"_s);
    Colunas(
        consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, pLarguraDescricao } });
    FiltrosDescricaoCodigo(consulta, pAlias);
    return ExecutarInteiro(consulta, pTransaction);
}

} // namespace

int TCatalogoGeral::TransportadoraPlaca(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Placa"_s,
        Linhas({ u"select Trans_Placa.* from CADASTRO_VEICULO Trans_Placa"_s,
            u"inner join CADASTRO Trans on (Trans.ID = Trans_Placa.FK_CADASTRO)"_s }),
        pWhere, u"Trans_Placa.ID"_s);
    Colunas(consulta,
        { { u"Descrição"_s, u"descricao"_s, 300 }, { u"Placa"_s, u"Placa"_s, 70 },
            { u"Placa UF"_s, u"Placa_UF"_s, 70 }, { u"ANTT"_s, u"ANTT"_s, 300 } });
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Justificativa()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Justificativas"_s,
        u"select J.*, (C.RAZAO_SOCIAL) NOME from REPN_JUSTIFICATIVAS J inner join Cadastro C on "
        u"(J.FK_FUNCIONARIO = C.ID)"_s,
        QString(), u"NOME"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Nome"_s, u"Nome"_s, 100 },
            { u"Descrição"_s, u"JUSTIFICATIVA"_s, 260 } });
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    QString ativos;
    TPN_DataBase::FiltraNro(ativos, u"CadG.STATUS"_s, kGrupoAtivo, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta Grupo de Empresas"_s, u"select * from CADASTRO_GRUPO CadG"_s,
        pWhere.trimmed().isEmpty() ? ativos : pWhere + u" and "_s + ativos, u"DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (pAddFiltro)
        FiltrosDescricaoCodigo(consulta, u"CadG"_s);
    return ExecutarInteiro(consulta);
}

QString TCatalogoGeral::Estado(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Estados"_s, u"select distinct uf from uf_municipio_ibge"_s,
        SeNaoVazio(pWhere), u"UF desc"_s, u"UF"_s);
    consulta.AddColuna(u"UF"_s, u"UF"_s, 300);
    FiltroTexto(consulta, u"Estado"_s, u"UF"_s, u"UF"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TCatalogoGeral::JustificativaCategoriaREPN()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Categoria de Justificativa"_s,
        u"select Just.* from REPN_JUSTIFICATIVA_CATEGORIA Just"_s, QString(), u"Just.DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 100 }, { u"Categoria"_s, u"DESCRICAO"_s, 200 } });
    FiltrosDescricaoCodigo(consulta, u"Just"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::Laboratorio()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}

int TCatalogoGeral::LayoutDinamico(TEdicao pEdicao, const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoDescricaoEm(u"Consulta de Layouts Dinâmicos"_s, u"SYS_RELATORIO_ITEM"_s, u"SLayout"_s,
        pWhere, pEdicao == TEdicao::Principal ? 450 : 260, pTransaction);
}

int TPN_Consulta::LayoutHTML(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoDescricaoEm(
        u"Consulta de Layouts HTML"_s, u"LAYOUT_HTML"_s, u"Lyt"_s, pWhere, 450, pTransaction);
}

int TCatalogoGeral::RelatorioDinamico(TEdicao pEdicao, const QString &pWhere, TAbsTransaction *pTransaction)
{
    // The report filters' older list: code and description only.
    if (pEdicao == TEdicao::Relatorio)
        return CodigoDescricaoEm(
            u"Consulta de Relatório Dinâmicos"_s, u"SYS_RELATORIO"_s, u"SRel"_s, pWhere, 260, pTransaction);
    const QString cliente = u"(cli.ID || ' - ' || cli.FANTASIA)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Relatório Dinâmicos"_s,
        Linhas({ u"select SRel.*, "_s + cliente + u" LKP_CLIENTE from SYS_RELATORIO SRel"_s,
            u"left join CADASTRO cli on cli.ID = SRel.FK_CLIENTE"_s }),
        SeNaoVazio(pWhere), u"SRel.DESCRICAO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 50 }, { u"Cliente"_s, u"LKP_CLIENTE"_s, 300 },
            { u"Descrição"_s, u"DESCRICAO"_s, 400 }, { u"Caminho"_s, u"NAVEGACAO_MENU"_s, 420 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"SRel.DESCRICAO"_s);
    FiltroTexto(consulta, u"Caminho"_s, u"NAVEGACAO_MENU"_s, u"SRel.NAVEGACAO_MENU"_s);
    FiltroTexto(consulta, u"Cliente"_s, u"LKP_CLIENTE"_s, cliente);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"SRel.ID"_s);
    return ExecutarInteiro(consulta, pTransaction);
}

int TCatalogoGeral::ListaServicoMunicipal()
{
    return ListaServico(
        u"Consulta de Lista Municipal de Serviço"_s, u"LISTA_SERVICO_MUNICIPAL"_s, u"LSM"_s, QString());
}

int TCatalogoGeral::ListaServicoNacional(TEdicao pEdicao)
{
    if (pEdicao == TEdicao::Relatorio)
        return ListaServico(
            u"Consulta de Lista Nacional de Serviço"_s, u"LISTA_SERVICO_NACIONAL"_s, u"LSN"_s, QString());
    return ListaServico(u"Consulta de Lista NBS de Serviço"_s, u"LISTA_SERVICO_NACIONAL"_s, u"LSN"_s,
        u"LSN.status = "_s + QString::number(kStatusAtivo));
}

int TCatalogoGeral::Cidade(const QString &pWhere, const QString &pCation)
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

int TCatalogoGeral::RamoAtividade()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Ramos de Atividades"_s, u"select * from Cadastro_Ramo_Atividade"_s,
        QString(), u"ID"_s);
    Colunas(consulta, { { u"Descricao"_s, u"DESCRICAO"_s, 300 }, { u"Codigo"_s, u"ID"_s, 70 } });
    FiltroInteiro(consulta, u"Cod"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::FornecedorPorProduto(int pIDProduto)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"PF.FK_PRODUTO"_s, pIDProduto, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Fornecedores"_s,
        Linhas({ u"select distinct Cad.id, Cad.RAZAO_SOCIAL from PRODUTO_FORNECEDOR PF"_s,
            u"inner join CADASTRO Cad on (PF.FK_FORNECEDOR = Cad.ID)"_s }),
        condicao, u"Cad.RAZAO_SOCIAL"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Fornecedor"_s, u"RAZAO_SOCIAL"_s, 400 } });
    FiltroTexto(consulta, u"Fornecedor"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Cad.id"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::FornecedorTodos(const QString &pWhere)
{
    const QString fornecedores = u"Cad.CHK_FORNECEDOR = 'S'"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Fornecedor"_s, u"select Cad.* from CADASTRO Cad"_s,
        pWhere.trimmed().isEmpty() ? fornecedores : fornecedores + u"\rand "_s + pWhere,
        u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, false);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::FTP()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Selecione um link FTP"_s, u"select ID, LINK_DESTINO, PORTA from CADASTRO_FTP"_s,
        QString(), u"ID"_s);
    Colunas(consulta, { { u"FTP"_s, u"LINK_DESTINO"_s, 350 }, { u"Porta"_s, u"Porta"_s, 100 } });
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::CID()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de CID"_s, u"select Rpc.* from REPN_CID Rpc"_s, QString(), u"Rpc.CODIGO"_s,
        u"CODIGO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 100 }, { u"CID"_s, u"CODIGO"_s, 150 },
            { u"Descrição"_s, u"DESCRICAO"_s, 400 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Rpc.DESCRICAO"_s);
    FiltroTexto(consulta, u"CID"_s, u"CODIGO"_s, u"Rpc.CODIGO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Rpc.ID"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TCatalogoGeral::ImpressoraCozinha(TEdicao pEdicao)
{
    return TConsultaGenerica::ResultadoInteiro(ImpressorasCozinha(pEdicao == TEdicao::Principal
            ? u"Consulta de Impressoras Para Cozinha"_s
            : u"Consulta de Configuração de Impressoras da Rota de Impressão"_s,
        u"impressora_cozinha"_s, u"ID"_s));
}

int TCatalogoGeral::ImpressoraCozinhaConfig(TEdicao pEdicao)
{
    return TConsultaGenerica::ResultadoInteiro(ImpressorasCozinha(pEdicao == TEdicao::Principal
            ? u"Consulta de Configurações de Impressoras Para Cozinha"_s
            : u"Consulta de Configuração da Rota de Impressão"_s,
        u"impressora_cozinha_config"_s, u"ID"_s));
}

QString TPN_Consulta::ImpressoraCozinhaString()
{
    return ResultadoTexto(
        ImpressorasCozinha(u"Selecione a Impressora de destino"_s, u"impressora_cozinha"_s, u"CAMINHO"_s));
}

int TCatalogoGeral::HorarioREP(bool pAtivos)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"STATUS"_s, kHorarioExcluido, TNumericoFiltro::Diferente, true);
    if (pAtivos)
        TPN_DataBase::FiltraNro(condicao, u"STATUS"_s, kHorarioInativo, TNumericoFiltro::Diferente, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Horário - REP"_s, u"SELECT * FROM REPN_HORARIO"_s, condicao, u"Codigo"_s,
        u"Codigo"_s);
    Colunas(consulta, { { u"Codigo"_s, u"Codigo"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::RelogioREP(TEdicao pEdicao, int pFK_Empresa, bool pIsFuncionario)
{
    const QString empresa = QString::number(pFK_Empresa);
    QString condicao = kRepAtivo;
    if (pFK_Empresa != 0)
        condicao = pIsFuncionario
            ? u"(FK_EMPRESA = "_s + empresa + u" or FUNC_MULTI_EMPRESA='S') and "_s + kRepAtivo
            : u"FK_EMPRESA = "_s + empresa + u" and "_s + kRepAtivo;
    // The report filters' copy knows no mobile clocks and lists every kind.
    if (pEdicao == TEdicao::Relatorio)
        return Rep(u"Consulta de REP"_s, u"SELECT * FROM REPN"_s, condicao);
    return Rep(u"Consulta de REP"_s, u"SELECT * FROM REPN"_s,
        condicao + u" and REP_TIPO = "_s + QString::number(kRepRelogio));
}

int TPN_Consulta::REPMobile()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de REP"_s, u"SELECT * FROM REPN"_s,
        kRepAtivo + u" and REP_TIPO = "_s + QString::number(kRepMobile), u"ID"_s);
    ColunasIdDescricao(consulta);
    consulta.AddColuna(u"Serial"_s, u"SERIAL"_s, 300);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::UsuarioREP(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Funcionarios"_s, u"SELECT ID, RAZAO_SOCIAL FROM CADASTRO CAD"_s, pWhere,
        u"ID"_s);
    Colunas(consulta, { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"RAZAO_SOCIAL"_s, 300 } });
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::UsuarioSuporte(const QString &pWhere)
{
    const TArrayOfInteger suporte { int(TCargoTipo::CarTp_Suporte), int(TCargoTipo::CarTp_Suporte2),
        int(TCargoTipo::CarTp_Suporte3), int(TCargoTipo::CarTp_SuporteSP) };
    QString condicao = JuntarFixas(pWhere, {});
    TPN_DataBase::FiltraNros(condicao, u"CF.TIPO"_s, suporte, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Funcionários - Suporte"_s,
        Linhas({ u"Select distinct Cad.* from SYS_USUARIO USU"_s, kJoinsFuncao,
            u"INNER JOIN CADASTRO             CAD  ON (FUNC.FK_CADASTRO = CAD.ID)"_s }),
        Ativos(condicao), u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, false);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::UsuarioTester(const QString &pWhere)
{
    QString condicao = JuntarFixas(pWhere, {});
    TPN_DataBase::FiltraNro(
        condicao, u"CF.TIPO"_s, int(TCargoTipo::CarTp_Teste), TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Tester"_s,
        Linhas({ u"Select distinct USU.ID, USU.NOME from SYS_USUARIO USU"_s, kJoinsFuncao }),
        Ativos(condicao), u"NOME"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Nome"_s, u"NOME"_s, 300 } });
    FiltroTexto(consulta, u"Nome"_s, u"NOME"_s, u"USU.NOME"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"USU.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::HExtraREP()
{
    return Rep(u"Consulta de TABELA DE HORAS EXTRAS"_s, u"SELECT ID,DESCRICAO FROM REPN_TABELA_HEXTRA "_s,
        QString());
}

int TCatalogoGeral::Sistema()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Sistemas"_s, u"select * from SISTEMA"_s, QString(), u"DESCRICAO"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

namespace {
constexpr TEdicao kEdicao = TEdicao::Principal;
}

int TPN_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    return TCatalogoGeral::TransportadoraPlaca(pWhere);
}
int TPN_Consulta::Justificativa()
{
    return TCatalogoGeral::Justificativa();
}

int TPN_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoGeral::EmpresaGrupo(pWhere, pAddFiltro);
}

QString TPN_Consulta::Estado(const QString &pWhere)
{
    return TCatalogoGeral::Estado(pWhere);
}
int TPN_Consulta::JustificativaCategoriaREPN()
{
    return TCatalogoGeral::JustificativaCategoriaREPN();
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

int TPN_Consulta::Cidade(const QString &pWhere, const QString &pCation)
{
    return TCatalogoGeral::Cidade(pWhere, pCation);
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
int TPN_Consulta::HorarioREP(bool pAtivos)
{
    return TCatalogoGeral::HorarioREP(pAtivos);
}

int TPN_Consulta::RelogioREP(int pFK_Empresa, bool pIsFuncionario)
{
    return TCatalogoGeral::RelogioREP(kEdicao, pFK_Empresa, pIsFuncionario);
}

int TPN_Consulta::UsuarioREP(const QString &pWhere)
{
    return TCatalogoGeral::UsuarioREP(pWhere);
}
int TPN_Consulta::Sistema()
{
    return TCatalogoGeral::Sistema();
}
