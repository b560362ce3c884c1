// The catalogue's lookups of users and profiles, cash-register shifts, cards, registers of
// accounts and the small code tables.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfgNorvia.h"
#include "core/TExceptions.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

constexpr int kStatusAtivo = 0;
constexpr int kTipoCampoOpcional = 5;

// The item's full code: the register's id, a point and the item code in at least two digits.
const QString kCodigoItem = u"(case when (CadCtaIt.Codigo <10) then CadCta.ID || '.0' || CadCtaIt.Codigo "
                            u"else CadCta.ID || '.' || CadCtaIt.Codigo end)"_s;

// Columns "Código" ID pLarguraId and "Descrição" DESCRICAO pLarguraDescricao, filtered by
// description and code over pAlias (the bare columns without one).
void CodigoDescricao(
    TConsultaGenerica &pConsulta, int pLarguraId, int pLarguraDescricao, const QString &pAlias, bool pFiltros)
{
    const QString prefixo = pAlias.isEmpty() ? QString() : pAlias + u'.';
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, pLarguraId);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, pLarguraDescricao);
    if (!pFiltros)
        return;
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, prefixo + u"DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, prefixo + u"ID"_s);
}

// A one-table lookup in the code-and-description layout, giving the chosen key.
int TabelaCodigo(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pOrdem, int pLarguraDescricao, const QString &pAlias = QString(), int pLarguraId = 53)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    CodigoDescricao(consulta, pLarguraId, pLarguraDescricao, pAlias, true);
    return ExecutarInteiro(consulta);
}

// pWhere in parentheses, or no condition for an empty one; the fixed conditions follow it.
QString CondicaoChamador(const QString &pWhere)
{
    QString condicao;
    if (!pWhere.isEmpty())
        TPN_DataBase::Filtro(condicao, pWhere, true);
    return condicao;
}

void ColunasUsuario(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Nome"_s, u"NOME"_s, 300);
}

int Usuarios(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pAlias)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, u"NOME"_s);
    ColunasUsuario(consulta);
    const QString prefixo = pAlias.isEmpty() ? QString() : pAlias + u'.';
    FiltroTexto(consulta, u"Nome"_s, u"NOME"_s, prefixo + u"NOME"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, prefixo + u"ID"_s);
    return ExecutarInteiro(consulta);
}

// The items of the registers of pTipo, giving the field pResultado of the chosen one.
Variant ContasItem(TCad_CadContasTipo pTipo, const QString &pWhere, const QString &pResultado)
{
    QString condicao = CondicaoChamador(pWhere);
    TPN_DataBase::FiltraNro(condicao, u"CadCta.TIPO"_s, int(pTipo), TNumericoFiltro::Igual, true);
    if (pTipo == TCad_CadContasTipo::CadCta_CentroCusto)
        TPN_DataBase::FiltraNro(condicao, u"CadCtaIt.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Contas item"_s,
        Linhas({ u"select "_s + kCodigoItem + u" LKP_CODIGO_ITEM,"_s,
            u"  CadCta.ID as CadCtaId, CadCta.NOME as CadCtaNome, CadCtaIt.ID as CadCtaItId, CadCtaIt.NOME "
            u"as "
            u"CadCtaItNome"_s,
            u"from CAD_CONTAS CadCta"_s,
            u"inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)"_s }),
        condicao, u"CadCta.ID, CadCtaIt.ID"_s, pResultado);
    consulta.AddColuna(u"Id"_s, u"CadCtaId"_s, 50);
    consulta.AddColuna(u"Nome"_s, u"CadCtaNome"_s, 200);
    consulta.AddColuna(u"Item Id."_s, u"LKP_CODIGO_ITEM"_s, 50);
    consulta.AddColuna(u"Item Nome"_s, u"CadCtaItNome"_s, 200);
    FiltroTexto(consulta, u"Nome"_s, u"CadCtaNome"_s, u"CadCta.Nome"_s);
    FiltroInteiro(consulta, u"Id"_s, u"CadCtaId"_s, u"CadCta.Id"_s);
    FiltroTexto(consulta, u"Item Nome"_s, u"CadCtaItNome"_s, u"CadCtaIt.Nome"_s);
    FiltroTexto(consulta, u"Item Id."_s, u"LKP_CODIGO_ITEM"_s, kCodigoItem);
    return TExecutorConsulta::Executar(consulta);
}

// Description first, then the code, filtered by code and description.
int DescricaoCodigo(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pCaptionDescricao, const QString &pCaptionCodigo, const QString &pFiltroCodigo)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, u"ID"_s);
    consulta.AddColuna(pCaptionDescricao, u"DESCRICAO"_s, 300);
    consulta.AddColuna(pCaptionCodigo, u"ID"_s, 70);
    FiltroInteiro(consulta, pFiltroCodigo, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Users and profiles

int TCatalogoGeral::Usuario(const QString &pWhere)
{
    return Usuarios(u"Consulta de Usuários"_s, u"select Usu.* from SYS_USUARIO Usu"_s, pWhere, QString());
}

// The filters name the users' columns: the joined tables have an ID of their own.
int TPN_Consulta::UsuarioFuncao(const QString &pWhere)
{
    return Usuarios(u"Consulta de Usuários"_s,
        Linhas({ u"select Usu.* from SYS_USUARIO Usu"_s,
            u"left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"_s,
            u"left join CADASTRO_FUNCIONARIO Fnc on (Cad.ID = Fnc.FK_CADASTRO)"_s }),
        pWhere, u"Usu"_s);
}

int TCatalogoGeral::UsuarioFuncionario(const QString &pWhere)
{
    QString condicao = CondicaoChamador(pWhere);
    TPN_DataBase::FiltraStr(condicao, u"CHK_FUNCIONARIO"_s, u"S"_s, true);
    TPN_DataBase::FiltraNro(condicao, u"USU.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    return Usuarios(u"Consulta de Usuários"_s,
        Linhas({ u"select Usu.* from SYS_USUARIO Usu"_s,
            u"left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"_s }),
        condicao, u"USU"_s);
}

int TPN_Consulta::UsuarioProgramador(const QString &pWhere)
{
    QString condicao = CondicaoChamador(pWhere);
    TPN_DataBase::FiltraNro(
        condicao, u"CF.TIPO"_s, int(TCargoTipo::CarTp_Programador), TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(condicao, u"USU.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    return Usuarios(u"Consulta de Programador"_s,
        Linhas({ u"Select distinct USU.ID, USU.NOME"_s, u"from SYS_USUARIO USU"_s,
            u"inner join CADASTRO_FUNCIONARIO FUNC on (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)"_s,
            u"inner join CADASTRO_FUNCAO CF on (FUNC.FK_FUNCAO = CF.ID)"_s }),
        condicao, u"USU"_s);
}

int TCatalogoGeral::PerfilUsuario(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Perfil de Usuário"_s, u"select Usu.* from SYS_USUARIO_PERFIL Usu"_s,
        pWhere, u"DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descricao"_s, u"DESCRICAO"_s, 300);
    FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Cash-register shifts and cards

int TPN_Consulta::Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento)
{
    return TCatalogoPedido::Caixa(
        TCatalogoPedido::TEdicao::Principal, pEmpresaId, pTerminalId, pDataAbertura, pDataFechamento);
}

int TPN_Consulta::CaixaBistro(
    int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento)
{
    return TCatalogoPedido::CaixaBistro(pEmpresaId, pTerminalId, pDataAbertura, pDataFechamento);
}

int TPN_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    return TCatalogoPedido::Cartao(TCatalogoPedido::TEdicao::Principal, pFiltro, pWhere);
}

// ---------------------------------------------------------------------------------------------
// Registers of accounts

int TCatalogoGeral::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    QString condicao = CondicaoChamador(pWhere);
    TPN_DataBase::FiltraNro(condicao, u"CadCta.TIPO"_s, int(pTipo), TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Contas"_s,
        Linhas({ u"select distinct CadCta.ID as CadCtaId, CadCta.NOME as CadCtaNome"_s,
            u"from CAD_CONTAS CadCta"_s,
            u"inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)"_s }),
        condicao, u"CadCta.NOME, CadCta.ID"_s, u"CadCtaId"_s);
    consulta.AddColuna(u"Id"_s, u"CadCtaId"_s, 100);
    consulta.AddColuna(u"Nome"_s, u"CadCtaNome"_s, 300);
    FiltroTexto(consulta, u"Nome"_s, u"CadCtaNome"_s, u"CadCta.Nome"_s);
    FiltroInteiro(consulta, u"Id"_s, u"CadCtaId"_s, u"CadCta.Id"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TConsultaGenerica::ResultadoInteiro(ContasItem(pTipo, pWhere, u"CadCtaItId"_s));
}

QString TCatalogoGeral::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return ResultadoTexto(ContasItem(pTipo, pWhere, u"LKP_CODIGO_ITEM"_s));
}

int TPN_Consulta::CentroCusto()
{
    return CadContasItem(TCad_CadContasTipo::CadCta_CentroCusto, QString());
}

// ---------------------------------------------------------------------------------------------
// Code tables

int TPN_Consulta::AgendaCategoria(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Categoria"_s, u"select * from AGENDA_CATEGORIA OSC"_s, SeNaoVazio(pWhere),
        u"DESCRICAO"_s);
    CodigoDescricao(consulta, 53, 260, u"OSC"_s, pAddFiltro);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::OS_Situacao(const QString &pWhere)
{
    return TabelaCodigo(u"Consulta de Situação de Ordem de Serviço"_s,
        u"select OSS.ID, OSS.DESCRICAO, OSS.OS_STATUS from OS_SITUACAO OSS"_s, pWhere, u"DESCRICAO"_s, 350,
        u"OSS"_s);
}

// The caller's condition applies here as in every other member.
int TPN_Consulta::OS_Classificacao(const QString &pWhere)
{
    return TabelaCodigo(
        u"Consulta de Classificação"_s, u"select * from OS_CLASSIFICACAO"_s, pWhere, u"DESCRICAO"_s, 260);
}

int TCatalogoGeral::CadastroSiteEcommerce(const QString &pWhere)
{
    return TabelaCodigo(u"Consulta de Site Ecommerce"_s,
        u"select CSE.ID, CSE.DESCRICAO from CADASTRO_SITE_ECOMMERCE CSE"_s, pWhere, u"DESCRICAO"_s, 300,
        u"CSE"_s, 80);
}

QString TPN_Consulta::CampoAdicionalOpcional()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Campos Adicionais Opcional"_s,
        u"select ID, CAMPO_DESCRICAO, UUID from SYS_CAMPOS_ADICIONAIS"_s,
        u"TIPO = %1"_s.arg(kTipoCampoOpcional), u"CAMPO_DESCRICAO"_s, u"UUID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descrição"_s, u"CAMPO_DESCRICAO"_s, 200);
    FiltroTexto(consulta, u"Descrição"_s, u"CAMPO_DESCRICAO"_s, u"CAMPO_DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TPN_Consulta::Serie(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Série"_s, u"select * from LISTA_ESCOLAR_SERIE"_s, pWhere, u"ID"_s);
    CodigoDescricao(consulta, 53, 260, QString(), true);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Servidores"_s,
        Linhas({ u"Select ID, DESCRICAO, IP, PORTA from REPLICADOR_SERVIDOR"_s,
            u"where DESCRICAO like '[%1]%'"_s.arg(int(pTpReplicacao)) }),
        QString(), u"ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 150);
    consulta.AddColuna(u"IP"_s, u"IP"_s, 250);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ScriptsParaClientes(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Scripts Para Clientes"_s,
        u"select VScript.* from VERSAO_SCRIPT_INDEPENDENTE VScript"_s, SeNaoVazio(pWhere),
        u"VScript.DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 450);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"VScript.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"VScript.ID"_s);
    return ExecutarInteiro(consulta, pTransaction);
}

QString TCatalogoGeral::Observacao(const QString &pWhere, bool pConsultaAutomatico)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Observações"_s, u"select * from OBSERVACAO Obs"_s, pWhere, u"OBS.ID"_s,
        u"DESCRICAO"_s);
    CodigoDescricao(consulta, 53, 350, u"OBS"_s, true);
    consulta.ConsultaAutomatico = pConsultaAutomatico;
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TCatalogoGeral::ObservacaoID(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Observações"_s, u"Select * from OBSERVACAO Obs"_s, pWhere, u"OBS.ID"_s);
    CodigoDescricao(consulta, 53, 350, u"OBS"_s, true);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Regiao()
{
    return DescricaoCodigo(u"Consulta de Região"_s, u"select * from regiao"_s, QString(),
        u"Descricao.Regiao"_s, u"Cod.Regiao"_s, u"Cod"_s);
}

int TCatalogoGeral::RegiaoMacro(const QString &pWhere)
{
    return TabelaCodigo(u"Consulta de Macro Região"_s, u"select * from REGIAO"_s, pWhere, u"ID"_s, 260);
}

int TCatalogoGeral::RegiaoMicro(const QString &pWhere)
{
    return TabelaCodigo(u"Consulta de Micro Região"_s,
        Linhas({ u"select rg_micro.ID, rg_micro.DESCRICAO from REGIAO rg_micro"_s,
            u"inner join regiao rg_macro on (rg_micro.FK_GRUPO_SUPERIOR = rg_macro.id) and (rg_micro.NIVEL = 2)"_s }),
        pWhere, u"RG_MICRO.ID"_s, 260, u"rg_micro"_s);
}

int TCatalogoGeral::RegiaoSubMicro(const QString &pWhere)
{
    return TabelaCodigo(u"Consulta de SubMicro Região"_s,
        Linhas({ u"select rg_sub.ID, rg_sub.DESCRICAO from REGIAO rg_sub"_s,
            u"inner join regiao rg_micro on (rg_sub.FK_GRUPO_SUPERIOR = rg_micro.id) and (rg_sub.NIVEL = 3)"_s }),
        pWhere, u"ID"_s, 260, u"rg_sub"_s);
}

int TPN_Consulta::RegiaoEntrega(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Região de Entrega"_s, u"select * from REGIAO_ENTREGA RE"_s,
        pWhere.isEmpty() ? u"STATUS = 0"_s : u"STATUS = 0 and "_s + pWhere, u"ID"_s);
    consulta.AddColuna(u"Descricao"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 70);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descricao"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::ClassificacaoCliente()
{
    return DescricaoCodigo(u"Consulta de Classificação de Cliente"_s,
        u"select * from CADASTRO_CLASSIFICACAO"_s, QString(), u"Descricao"_s, u"Codigo"_s, u"Cod"_s);
}

int TPN_Consulta::ClasseTerapeuta()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

int TPN_Consulta::Usuario(const QString &pWhere)
{
    return TCatalogoGeral::Usuario(pWhere);
}
int TPN_Consulta::UsuarioFuncionario(const QString &pWhere)
{
    return TCatalogoGeral::UsuarioFuncionario(pWhere);
}
int TPN_Consulta::PerfilUsuario(const QString &pWhere)
{
    return TCatalogoGeral::PerfilUsuario(pWhere);
}

int TPN_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContas(pTipo, pWhere);
}

int TPN_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContasItem(pTipo, pWhere);
}

QString TPN_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return TCatalogoGeral::CadContasItemCtsApagar(pTipo, pWhere);
}

int TPN_Consulta::CadastroSiteEcommerce(const QString &pWhere)
{
    return TCatalogoGeral::CadastroSiteEcommerce(pWhere);
}

int TPN_Consulta::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    return TCatalogoGeral::ServidorReplicador(pTpReplicacao);
}

QString TPN_Consulta::Observacao(const QString &pWhere, bool pConsultaAutomatico)
{
    return TCatalogoGeral::Observacao(pWhere, pConsultaAutomatico);
}

int TPN_Consulta::ObservacaoID(const QString &pWhere)
{
    return TCatalogoGeral::ObservacaoID(pWhere);
}
int TPN_Consulta::Regiao()
{
    return TCatalogoGeral::Regiao();
}
int TPN_Consulta::RegiaoMacro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoMacro(pWhere);
}
int TPN_Consulta::RegiaoMicro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoMicro(pWhere);
}
int TPN_Consulta::RegiaoSubMicro(const QString &pWhere)
{
    return TCatalogoGeral::RegiaoSubMicro(pWhere);
}
int TPN_Consulta::ClassificacaoCliente()
{
    return TCatalogoGeral::ClassificacaoCliente();
}
