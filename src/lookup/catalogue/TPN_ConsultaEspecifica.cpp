#include "lookup/catalogue/TPN_ConsultaEspecifica.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <tuple>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

using TColunas = std::initializer_list<std::tuple<QString, QString, int>>;
using TFiltros = std::initializer_list<std::tuple<QString, QString, QString, TFiltroTipo>>;

void Filtros(TConsultaGenerica &pConsulta, TFiltros pFiltros)
{
    for (const auto &[caption, campo, sql, tipo] : pFiltros)
        pConsulta.AddFiltro(caption, campo, sql, tipo);
}

constexpr TFiltroTipo kTexto = TFiltroTipo::TpFltr_Texto;
constexpr TFiltroTipo kInteiro = TFiltroTipo::TpFltr_Inteiro;

int Consultar(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem,
    TColunas pColunas, TFiltros pFiltros, bool pConsultaAutomatico = false)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    Colunas(consulta, pColunas);
    Filtros(consulta, pFiltros);
    consulta.ConsultaAutomatico = pConsultaAutomatico;
    return ExecutarInteiro(consulta);
}

// The code and description pair over ID and pCampo, filtered by both through pSQL (the SQL
// expressions of the two columns).
int CodigoDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro,
    const QString &pOrdem, const QString &pCaption, const QString &pCampo,
    const QString &pPrefixo = QString())
{
    return Consultar(pTitulo, pSelect, pFiltro, pOrdem,
        { { u"Cod."_s, u"ID"_s, 60 }, { pCaption, pCampo, 300 } },
        { { u"Cod."_s, u"ID"_s, pPrefixo + u"ID"_s, kInteiro },
            { pCaption, pCampo, pPrefixo + pCampo, kTexto } });
}

// ID and a text column, the first 53 and the second pLargura wide, filtered by both.
int IdETexto(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem,
    const QString &pCaption, const QString &pCampo, int pLargura, const QString &pSQLCampo)
{
    return Consultar(pTitulo, pSelect, pFiltro, pOrdem,
        { { u"ID"_s, u"ID"_s, 53 }, { pCaption, pCampo, pLargura } },
        { { u"ID"_s, u"ID"_s, u"ID"_s, kInteiro }, { pCaption, pCampo, pSQLCampo, kTexto } });
}

QString SelectRequisicao()
{
    return u"select cast(substring(PROBLEMA from 1 for 80 ) AS VARCHAR(80))PROBLEMA,Rqt.* from REQUISICAO Rqt"_s;
}

QString SelectFuncionarioCargo()
{
    return Linhas({ u"Select "_s, u"USU.ID,"_s, u"USU.NOME,"_s, u"CAD.RAZAO_SOCIAL,"_s, u"CADFU.TIPO"_s,
        u"from SYS_USUARIO USU"_s, u"Inner join CADASTRO CAD on (USU.FK_FUNCIONARIO = CAD.ID)"_s,
        u"inner join CADASTRO_FUNCIONARIO CADF on CADF.FK_CADASTRO = CAD.ID"_s,
        u"INNER JOIN CADASTRO_FUNCAO CADFU ON CADFU.ID = CADF.FK_FUNCAO"_s });
}

int FuncionariosCargo(const QString &pFiltro)
{
    return Consultar(u"Funcionarios /Cargo"_s, SelectFuncionarioCargo(), pFiltro, u"USU.NOME"_s,
        { { u"Cod."_s, u"ID"_s, 60 }, { u"Usuario"_s, u"NOME"_s, 300 },
            { u"Nome"_s, u"RAZAO_sOCIAL"_s, 300 } },
        { { u"Cod."_s, u"ID"_s, u"USU.ID"_s, kInteiro },
            { u"Usuario"_s, u"USUARIO"_s, u"USU.NOME"_s, kTexto },
            { u"Nome"_s, u"RAZAO SOCIAL"_s, u"CAD.RAZAO_SOCIAL"_s, kTexto } });
}

// The customers that may be the central company of a fee group, under pCondicao.
int EmpresaCentral(const QString &pTitulo, const QString &pCondicao)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, u"select Cad.* from CADASTRO Cad"_s, pCondicao, u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, true);
    return ExecutarInteiro(consulta);
}

} // namespace

int TPN_ConsultaEspecifica::BaseDados()
{
    return CodigoDescricao(u"Base de Dados"_s, Linhas({ u"Select "_s, u"     *"_s, u"from BASE_DADOS"_s }),
        QString(), u"NOME"_s, u"Descrição"_s, u"NOME"_s);
}

int TPN_ConsultaEspecifica::Requisicao(const QString &pTitulo)
{
    return Consultar(Titulo(pTitulo, u"Consulta de Requisição"_s), SelectRequisicao(), QString(),
        u"ID desc"_s, { { u"ID"_s, u"ID"_s, 53 }, { u"PROBLEMA"_s, u"PROBLEMA"_s, 300 } },
        { { u"ID"_s, u"ID"_s, u"ID"_s, kInteiro }, { u"PROBLEMA"_s, u"PROBLEMA"_s, u"PROBLEMA"_s, kTexto } });
}

int TPN_ConsultaEspecifica::RequisicaoTeste(const QString &pTitulo)
{
    return Consultar(Titulo(pTitulo, u"Consulta de Teste de Requisição"_s),
        Linhas({ u"select "_s, u"cast(substring(PROBLEMA from 1 for 80 ) AS VARCHAR(80))PROBLEMA,"_s,
            u"Rqt.*"_s, u"from REQUISICAO Rqt"_s,
            u"inner join REQUISICAO_TESTE TST ON (Rqt.ID = TST.FK_REQUISICAO)"_s }),
        QString(), u"ID desc"_s, { { u"ID"_s, u"ID"_s, 53 }, { u"PROBLEMA"_s, u"PROBLEMA"_s, 300 } },
        { { u"ID"_s, u"ID"_s, u"Rqt.ID"_s, kInteiro },
            { u"PROBLEMA"_s, u"PROBLEMA"_s, u"PROBLEMA"_s, kTexto } });
}

int TPN_ConsultaEspecifica::Tarefa(const QString &pWhere)
{
    return IdETexto(u"Consulta de Tarefa"_s, u"select * from TAREFA"_s, SeNaoVazio(pWhere), u"ID desc"_s,
        u"Assunto"_s, u"ASSUNTO"_s, 300, u"ASSUNTO"_s);
}

// The code filter names the ticket's ID: the joined tables have one too.
int TPN_ConsultaEspecifica::Suporte(const QString &pTitulo)
{
    return Consultar(Titulo(pTitulo, u"Consulta de Atendimentos"_s),
        Linhas({ u"select cast(substring(PROBLEMA from 1 for 80 ) AS VARCHAR(80))PROBLEMA, "
                 u"cast(substring(SOLUCAO "
                 u"from 1 for 80 ) AS VARCHAR(80))SOLUCAO, Spt.*,"_s,
            u"(CadEmp.FANTASIA)LKP_FANTASIA,"_s, u"(Su.NOME)LKP_USUARIO,"_s, u"(sis.descricao)LKP_sistema"_s,
            u" from SUPORTE Spt"_s, u"left join CADASTRO CadEmp on (CadEmp.ID = Spt.FK_EMPRESA)"_s,
            u"left join SYS_USUARIO Su  on (Su.ID     = Spt.FK_USUARIO)"_s,
            u"left join sistema  sis    on (sis.id    = Spt.fk_sistema)"_s }),
        QString(), u"ID desc"_s,
        { { u"ID"_s, u"ID"_s, 53 }, { u"SUPORTE"_s, u"LKP_USUARIO"_s, 300 },
            { u"EMPRESA"_s, u"LKP_FANTASIA"_s, 300 }, { u"DATA INICIAL"_s, u"DATA_INICIAL"_s, 150 },
            { u"DATA FINAL"_s, u"DATA_FINAL"_s, 150 }, { u"PROTOCOLO"_s, u"FK_PROTOCOLO"_s, 100 },
            { u"PROBLEMA"_s, u"PROBLEMA"_s, 300 }, { u"SOLUCAO"_s, u"SOLUCAO"_s, 300 } },
        { { u"ID"_s, u"ID"_s, u"Spt.ID"_s, kInteiro },
            { u"PROTOCOLO"_s, u"FK_PROTOCOLO"_s, u"FK_PROTOCOLO"_s, kInteiro },
            { u"SUPORTE"_s, u"LKP_USUARIO"_s, u"NOME"_s, kTexto },
            { u"PROBLEMA"_s, u"PROBLEMA"_s, u"PROBLEMA"_s, kTexto },
            { u"SOLUCAO"_s, u"SOLUCAO"_s, u"SOLUCAO"_s, kTexto } });
}

int TPN_ConsultaEspecifica::FuncionarioCargo(TCargoTipo pCargo)
{
    return FuncionariosCargo(u"(CADFU.TIPO =%1)"_s.arg(int(pCargo)));
}

int TPN_ConsultaEspecifica::FuncionarioCargo(const QString &pWhere)
{
    return FuncionariosCargo(SeNaoVazio(pWhere));
}

int TPN_ConsultaEspecifica::Versao(const QString &pWhere, const QString &pTitulo)
{
    return Consultar(Titulo(pTitulo, u"Consulta de Versao"_s), u"select * from VERSAO"_s, SeNaoVazio(pWhere),
        u"ID desc"_s, { { u"ID"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"ID"_s, u"ID"_s, u"ID"_s, kInteiro },
            { u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_ComMascara } });
}

int TPN_ConsultaEspecifica::Sistema(const QString &pWhere, const QString &pTitulo)
{
    return IdETexto(Titulo(pTitulo, u"Consulta de Sistema"_s), u"select * from SISTEMA"_s, SeNaoVazio(pWhere),
        u"ID"_s, u"Descrição"_s, u"Descricao"_s, 260, u"DESCRICAO"_s);
}

int TPN_ConsultaEspecifica::Projeto(const QString &pWhere, const QString &pTitulo)
{
    return IdETexto(Titulo(pTitulo, u"Consulta de Projeto"_s), u"select * from PROJETO"_s, SeNaoVazio(pWhere),
        u"ID"_s, u"Descrição"_s, u"Descricao"_s, 260, u"DESCRICAO"_s);
}

// Only users whose employee holds a support position (kinds 1 and 2) are offered; the
// position is read through the employee record of the user.
int TPN_ConsultaEspecifica::UsuarioStatus(const QString &pWhere)
{
    QString condicao = u"(exists(select 1 from CADASTRO_FUNCIONARIO UsuFun "_s
                       u"inner join CADASTRO_FUNCAO UsuFnc on (UsuFnc.ID = UsuFun.FK_FUNCAO) "_s
                       u"where (UsuFun.FK_CADASTRO = Usu.FK_FUNCIONARIO) and (UsuFnc.TIPO in (1,2))))"_s;
    if (!pWhere.trimmed().isEmpty())
        TPN_DataBase::Filtro(condicao, pWhere, true);
    return Consultar(u"Consulta de Usuários"_s,
        Linhas({ u"select Usu.* , (case when (not(exists(select S.FK_USUARIO,S.STATUS from SUPORTE S where "
                 u"S.FK_USUARIO = Usu.ID and (S.STATUS = 0))))"_s,
            u"then   'LIVRE'"_s, u"else  'OCUPADO' end)DISPONIVEL from SYS_USUARIO Usu"_s }),
        condicao, u"NOME"_s,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Nome"_s, u"NOME"_s, 300 }, { u"Disp."_s, u"DISPONIVEL"_s, 120 } },
        { { u"Nome"_s, u"NOME"_s, u"NOME"_s, kTexto }, { u"Código"_s, u"ID"_s, u"ID"_s, kInteiro } });
}

// The caller's condition narrows the data centres like that of every other lookup.
int TPN_ConsultaEspecifica::DataCenter(const QString &pWhere)
{
    return CodigoDescricao(u"DataCenter"_s, Linhas({ u"Select "_s, u"     *"_s, u"from DATACENTER"_s }),
        SeNaoVazio(pWhere), u"DESCRICAO"_s, u"Descrição"_s, u"DESCRICAO"_s);
}

int TPN_ConsultaEspecifica::Veiculo(const QString &pWhere)
{
    return Consultar(u"Consulta de Veículos"_s, u"select * from CADASTRO_VEICULO"_s,
        pWhere.isEmpty() ? u"STATUS = 0"_s : pWhere + u" and STATUS = 0"_s, u"PLACA"_s,
        { { u"Descrição"_s, u"DESCRICAO"_s, 300 }, { u"Código"_s, u"ID"_s, 53 },
            { u"Placa"_s, u"PLACA"_s, 160 }, { u"Modelo"_s, u"MODELO"_s, 260 } },
        { { u"Placa"_s, u"PLACA"_s, u"PLACA"_s, kTexto }, { u"Código"_s, u"ID"_s, u"ID"_s, kInteiro } });
}

int TPN_ConsultaEspecifica::Funcao()
{
    return Consultar(u"Funcao"_s, Linhas({ u"select *"_s, u"from CADASTRO_FUNCAO"_s }), QString(),
        u"DESCRICAO"_s,
        { { u"Cod."_s, u"ID"_s, 60 }, { u"DESCRICAO"_s, u"DESCRICAO"_s, 200 },
            { u"TIPO"_s, u"TIPO"_s, 300 } },
        { { u"Cod."_s, u"ID"_s, u"ID"_s, kInteiro },
            { u"DESCRICAO"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, kTexto },
            { u"TIPO"_s, u"TIPO"_s, u"TIPO"_s, kInteiro } });
}

int TPN_ConsultaEspecifica::SuporteChat(int pSuporte)
{
    return Consultar(u"Chat"_s, u"SELECT ID, DATA_HORA , REMETENTE, MENSAGEM FROM SUPORTE_CHAT"_s,
        u"FK_SUPORTE =%1"_s.arg(pSuporte), u"DATA_HORA asc"_s,
        { { u"Hora"_s, u"DATA_HORA"_s, 100 }, { u"Nome"_s, u"REMETENTE"_s, 100 },
            { u"Mensagem"_s, u"MENSAGEM"_s, 800 } },
        {});
}

int TPN_ConsultaEspecifica::MensalidadeReajuste()
{
    return Consultar(u"Pesquisa - Reajustes de Mensalidade"_s,
        Linhas({ u"SELECT"_s, u"  cad.fantasia  cliente,"_s, u"  ser.descricao servico,"_s,
            u"  sys.nome      usuario,"_s, u"  rea.id,"_s, u"  rea.data_hora_reajuste,"_s,
            u"  rea.dh_ultima_mensalidade_gerada,"_s, u"  rea.valor_anterior,"_s,
            u"  rea.valor_reajustado,"_s, u"  rea.percentual"_s, u"from"_s,
            u"  cadastro_mensalidade_reajuste rea"_s,
            u"INNER JOIN sys_usuario          sys ON (sys.id = rea.fk_usuario)"_s,
            u"INNER JOIN cadastro_mensalidade men ON (men.id = rea.fk_cadastro_mensalidade)"_s,
            u"INNER JOIN cadastro             cad ON (cad.id = men.fk_cadastro)"_s,
            u"INNER JOIN produto              ser ON (ser.id = men.fk_servico)"_s }),
        QString(), QString(),
        { { u"Cliente"_s, u"cliente"_s, 400 }, { u"Serviço"_s, u"servico"_s, 400 },
            { u"Usuário"_s, u"usuario"_s, 200 },
            { u"Ultima Mensalidade Gerada"_s, u"dh_ultima_mensalidade_gerada"_s, 150 },
            { u"Data Reajuste"_s, u"data_hora_reajuste"_s, 150 },
            { u"Valor Anterior"_s, u"valor_anterior"_s, 90 },
            { u"Valor Reajustado"_s, u"valor_reajustado"_s, 90 }, { u"Percentual"_s, u"percentual"_s, 90 } },
        { { u"Cliente"_s, u"Cliente"_s, u"cad.fantasia"_s, kTexto },
            { u"Serviço"_s, u"Serviço"_s, u"ser.descricao"_s, kTexto },
            { u"Usuário"_s, u"Usuário"_s, u"sys.nome"_s, kTexto } });
}

int TPN_ConsultaEspecifica::MensalidadeEmpresaCentral()
{
    return EmpresaCentral(u"Consulta de Cliente Mensalista - Empresa Central do Grupo"_s,
        Linhas({ u"(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)"_s,
            u"and exists (select CM.id from CADASTRO_MENSALIDADE CM where FK_CADASTRO = Cad.ID and CM.TIPO_CLIENTE = 2)"_s }));
}

int TPN_ConsultaEspecifica::MensalidadeEmpresaCentralNovo(int pCodigoAtual)
{
    return EmpresaCentral(u"Consulta de Cliente Mensalista (Novo) - Empresa Central do Grupo"_s,
        Linhas({ u"(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)"_s,
            u"and  ( exists(select CM.id from CADASTRO_MENSALIDADE CM "_s,
            u"              where FK_CADASTRO = Cad.ID and CM.TIPO_CLIENTE = 4)"_s,
            u"              or (Cad.ID = %1) )"_s.arg(pCodigoAtual) }));
}

int TPN_ConsultaEspecifica::Mensalidade(int pClienteID)
{
    const QString id = QString::number(pClienteID);
    return Consultar(u"Consulta de Mensalidades"_s,
        Linhas({ u"select"_s, u"  CadM.ID,"_s, u"  CadM.VALOR,"_s, u"  sr.DESCRICAO  "_s,
            u"from CADASTRO_MENSALIDADE CadM "_s, u"inner join Produto Sr on (Sr.ID = CadM.FK_SERVICO)"_s }),
        Linhas({ u"(CadM.STATUS = 0) and (CadM.TIPO <> 2) and"_s,
            u"( (CadM.FK_CADASTRO = "_s + id + u") or "_s, u"  (CadM.FK_EMPRESA_CENTRAL = "_s + id,
            u"          and CadM.TIPO_CLIENTE in (4,6,3)) ) "_s }),
        u"sr.DESCRICAO "_s,
        { { u"Código"_s, u"ID"_s, 60 }, { u"Serviço"_s, u"DESCRICAO"_s, 260 },
            { u"Valor"_s, u"VALOR"_s, 90 } },
        { { u"Descrição"_s, u"DESCRICAO"_s, u"sr.DESCRICAO"_s, kTexto } });
}

int TPN_ConsultaEspecifica::Anexo(const QString &pWhere)
{
    return Consultar(u"Anexos"_s,
        Linhas({ u"SELECT A.*,"_s, u"USU.NOME LKP_USUARIO,"_s, u"CASE A.MOMENTO_ORIGEM"_s,
            u"  WHEN 0 THEN 'Digitacao' "_s, u"  WHEN 1 THEN 'Analise' "_s,
            u"  WHEN 2 THEN 'Desenvolvimento' "_s, u"  WHEN 3 THEN 'Teste' "_s, u"  END AS LKP_MOMENTO"_s,
            u"FROM TAREFA_ANEXO A"_s, u"LEFT JOIN SYS_USUARIO USU ON USU.ID = A.FK_USUARIO"_s }),
        pWhere, QString(),
        { { u"DESCRICAO"_s, u"DESCRICAO"_s, 200 }, { u"USUARIO"_s, u"LKP_USUARIO"_s, 100 },
            { u"ORIGEM"_s, u"LKP_MOMENTO"_s, 150 } },
        {}, true);
}

int TPN_ConsultaEspecifica::Orcamento(const QString &pWhere)
{
    return IdETexto(u"Consulta de Orçamentos"_s, u"select ORC.* from ORCAMENTO ORC"_s, SeNaoVazio(pWhere),
        u"ID"_s, u"Assunto"_s, u"ASSUNTO"_s, 300, u"ORC.ASSUNTO"_s);
}

int TPN_ConsultaEspecifica::Hospedagem(const QString &pWhere)
{
    return CodigoDescricao(u"Hospedagem"_s, u"Select HP.* from HOSPEDAGEM_PLANO HP"_s,
        FixaEDepois(u"HP.STATUS = 0"_s, pWhere), u"HP.DESCRICAO"_s, u"Descrição"_s, u"DESCRICAO"_s, u"HP."_s);
}

int TPN_ConsultaEspecifica::DepartamentoSuporte()
{
    return Consultar(u"Consulta de Departamento"_s,
        Linhas({ u" SELECT Distinct D.* FROM CADASTRO_DEPARTAMENTO D "_s,
            u"INNER JOIN CADASTRO_FUNCIONARIO C ON (C.FK_DEPARTAMENTO = D.ID)"_s,
            u"INNER JOIN CADASTRO_FUNCAO CF ON (CF.ID = C.FK_FUNCAO) "_s, u" AND (CF.TIPO in (1,6,7,8))"_s }),
        QString(), u"DESCRICAO"_s, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"Descrição"_s, u"DESCRICAO"_s, u"D.DESCRICAO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"D.ID"_s, kInteiro } });
}

int TPN_ConsultaEspecifica::Evento(const QString &pWhere)
{
    return CodigoDescricao(u"Eventos"_s, u"Select EV.* from EVENTO EV"_s, SeNaoVazio(pWhere),
        u"EV.DESCRICAO"_s, u"Descrição"_s, u"DESCRICAO"_s, u"EV."_s);
}

int TPN_ConsultaEspecifica::Tag(const QString &pWhere)
{
    return IdETexto(u"Consulta de TAG"_s, u"select * from SUPORTE_TAG"_s, FixaEDepois(u"STATUS =0"_s, pWhere),
        u"ID desc"_s, u"Descrição"_s, u"DESCRICAO"_s, 300, u"DESCRICAO"_s);
}

int TPN_ConsultaEspecifica::Equipe(int pUser, const QString &pWhere)
{
    QString condicao = FixaEDepois(u"STATUS = 0"_s, pWhere);
    if (pUser != 0)
        condicao += u" and Exists(Select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and "
                    u"PEU.FK_USUARIO = %1)"_s.arg(pUser);
    return Consultar(u"Consulta de Equipes"_s, u"select PE.* from PROG_EQUIPE PE"_s, condicao, u"DESCRICAO"_s,
        { { u"ID"_s, u"ID"_s, 53 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } },
        { { u"ID"_s, u"ID"_s, u"PE.ID"_s, kInteiro },
            { u"Descricao"_s, u"DESCRICAO"_s, u"PE.DESCRICAO"_s, kTexto } });
}

int TPN_ConsultaEspecifica::Recurso(const QString &pWhere)
{
    return CodigoDescricao(u"Recursos"_s, u"Select RC.* from RECURSO RC"_s, SeNaoVazio(pWhere),
        u"RC.DESCRICAO"_s, u"Descrição"_s, u"DESCRICAO"_s, u"RC."_s);
}

int TPN_ConsultaEspecifica::TokenMobile(const QString &pWhere)
{
    return Consultar(u"Clientes - Token Mobile"_s,
        Linhas(
            { u"Select CTM.*,"_s, u"       (CAD.FANTASIA)LKP_CADASTRO"_s, u"from CADASTRO_TOKEN_MOBILE CTM"_s,
                u"inner join cadastro cad on (cad.id = ctm.fk_cadastro)"_s }),
        SeNaoVazio(pWhere), u"CTM.DESCRICAO"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Cliente"_s, u"LKP_CADASTRO"_s, 300 },
            { u"Descrição"_s, u"DESCRICAO"_s, 100 }, { u"Token"_s, u"TOKEN"_s, 60 } },
        { { u"Cod. Cliente"_s, u"ID"_s, u"CTM.FK_CADASTRO"_s, kInteiro },
            { u"Token"_s, u"TOKEN"_s, u"CTM.TOKEN"_s, kTexto } });
}

int TPN_ConsultaEspecifica::Motivo(const QString &pWhere)
{
    return IdETexto(u"Consulta de Motivos"_s, u"select * from CADASTRO_STATUS_MOTIVO"_s,
        pWhere.trimmed().isEmpty() ? QString() : u'(' + pWhere + u')', u"ID"_s, u"Descricao"_s,
        u"DESCRICAO"_s, 300, u"DESCRICAO"_s);
}

int TPN_ConsultaEspecifica::ClienteTipo(const QString &pWhere)
{
    return IdETexto(u"Tipo de Cliente de Motivos"_s, u"select * from CADASTRO_TIPO"_s, SeNaoVazio(pWhere),
        u"ID"_s, u"Descricao"_s, u"DESCRICAO"_s, 300, u"DESCRICAO"_s);
}

int TPN_ConsultaEspecifica::ReplicadorCentral(const QString &pClientId)
{
    const QString condicao = pClientId.trimmed().isEmpty()
        ? QString()
        : u" exists(select first 1 id from replicador_satelite where fk_cadastro = %1 and rc.id = "
          u"fk_replicador_central)  "_s.arg(NumeroInteiro(pClientId, u"O código do cliente"_s));
    return Consultar(u"Clientes - Token Mobile"_s, u"Select RC.* from replicador_central rc "_s, condicao,
        u"ID"_s, { { u"ID"_s, u"ID"_s, 60 }, { u"Descrição"_s, u"DESCRICAO"_s, 500 } },
        { { u"Descrição"_s, u"DESCRICAO"_s, u"RC.DESCRICAO"_s, kTexto } });
}

// The caller's condition stays in parentheses after the status, so a missing blank or an
// "or" in it cannot change the status test.
int TPN_ConsultaEspecifica::ContaMatera(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Conta Matera"_s,
        Linhas({ u"select "_s, u"  (case"_s, u"    when (select first 1 mediator_account_id"_s,
            u"      from MATERA_CONFIG "_s, u"    ) = mc.UUID_MATERA"_s, u"    then 'S'"_s, u"    else 'N'"_s,
            u"  end) MEDIATOR"_s, u", mc.*"_s, u"from matera_conta mc"_s }),
        JuntarFixas(pWhere, { u"mc.STATUS = 1"_s }), u"DATA_HORA DESC"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 60 }, { u"CNPJ"_s, u"CNPJ"_s, 110 },
            { u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 500 } });
    FiltroTexto(consulta, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, u"MC.RAZAO_SOCIAL"_s);
    consulta.AddFiltro(u"CNPJ"_s, u"CNPJ"_s, u"MC.CNPJ"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraCNPJ);
    consulta.DestacarMediator = true;
    consulta.FDBGridDrawColumnCell = PintorPorCampo(u"MEDIATOR"_s, &CoresMediator);
    return ExecutarInteiro(consulta);
}

int TPN_ConsultaEspecifica::ContaComissao(TContaOrigem pContaOrigem, const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"CT.ORIGEM"_s, int(pContaOrigem), TNumericoFiltro::Igual, true);
    return Consultar(u"Consulta de Contas"_s,
        Linhas({ u"SELECT CT.* FROM CONTA CT"_s,
            u"left join (select cp.fk_conta, min(fi.DATA_PAGAMENTO)DATA_PAGAMENTO from CONTA_PARCELA_FINANCEIRO cpf"_s,
            u"inner join CONTA_PARCELA cp on (cp.ID = cpf.FK_CONTA_PARCELA)"_s,
            u"inner join FINANCEIRO fi on (fi.id = cpf.FK_FINANCEIRO)"_s,
            u"group by 1 )cpf on (cpf.fk_conta = ct.id)"_s }),
        condicao, u"CT.ID"_s, { { u"Código"_s, u"ID"_s, 53 }, { u"Documento"_s, u"DOCUMENTO"_s, 260 } },
        { { u"Documento"_s, u"DOCUMENTO"_s, u"CT.DOCUMENTO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"CT.ID"_s, kInteiro } });
}
