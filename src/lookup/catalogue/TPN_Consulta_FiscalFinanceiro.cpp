// Lookups of fiscal tables, commerce and finance of the shared catalogue.

#include "lookup/catalogue/TPN_Consulta.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_Consulta_FiscalApoio.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TConsultaFiscalApoio;

namespace {

constexpr int kStatusAtivo = 0;
constexpr int kNotaImpressa = 1;

// A classification counts from its first day up to and including its last one, or for ever
// without a last day.
QString CondicaoVigenciaRTC()
{
    const QString hoje = TPN_DataBase::QuotedStr(QDate::currentDate().toString(u"yyyy.MM.dd"_s));
    return u"\r (r.DATA_INI <= %1)\r and ( (r.DATA_FIM >= %1) or (r.DATA_FIM is null) )"_s.arg(hoje);
}

// The validity condition, and pCampo equal to pCodigo (as a quoted literal) when pCodigo is
// not blank.
QString CondicaoRTC(const QString &pCampo, const QString &pCodigo)
{
    QString condicao = CondicaoVigenciaRTC();
    if (!pCodigo.trimmed().isEmpty())
        condicao += u"and (%1 =%2)"_s.arg(pCampo, TPN_DataBase::QuotedStr(pCodigo));
    return condicao;
}

// The month test of an order line: the issue date for outgoing stock, the entry date otherwise.
QString MesDoPedido(int pMes, int pAno)
{
    const auto mes = [pMes, pAno](const QString &pData) {
        return u"(EXTRACT(MONTH FROM %1) = %2) AND (EXTRACT(YEAR FROM %1) = %3)"_s.arg(pData).arg(pMes).arg(
            pAno);
    };
    return u"AND (CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN (%1) ELSE (%2) END)"_s.arg(
        mes(u"p.DATA_EMISSAO"_s), mes(u"p.DATA_SAIDA_ENTRADA"_s));
}

// The printed invoice lines of pProdutoID in the month and the order lines that the extra
// joins and conditions pick, as one union.
QString MovimentacaoFiscal(int pProdutoID, int pMes, int pAno, const QStringList &pJuncoesPedido,
    const QStringList &pCondicoesPedido)
{
    QStringList linhas { QString(), u"SELECT * FROM ("_s, u"SELECT * FROM ("_s,
        u"SELECT NF.ID, NF.DATA_COMPETENCIA, NF.ENTRADA_SAIDA, NF.NRO_NOTA, TP.DESCRICAO TIPO, "
        u"NFI.QUANTIDADE, "
        u"NFI.VALOR_UNITARIO"_s,
        u"FROM NOTA_FISCAL NF"_s, u"LEFT JOIN NOTA_FISCAL_ITEM NFI ON NF.ID = NFI.FK_NOTA_FISCAL"_s,
        u"LEFT JOIN PEDIDO P ON NF.FK_PEDIDO = P.ID"_s,
        u"LEFT JOIN TIPO_PEDIDO TP ON P.FK_TIPO_PEDIDO = TP.ID"_s,
        u"WHERE (NFI.FK_PRODUTO = %1)"_s.arg(pProdutoID),
        u"AND (NF.STATUS = %1) --IMPRESSO"_s.arg(kNotaImpressa),
        u"AND (EXTRACT(MONTH FROM NF.DATA_COMPETENCIA) = %1)"_s.arg(pMes),
        u"AND (EXTRACT(YEAR FROM NF.DATA_COMPETENCIA) = %1)"_s.arg(pAno), u") NOTAS"_s, u"UNION ALL"_s,
        u"SELECT * FROM ("_s,
        u"SELECT p.ID, CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN p.DATA_EMISSAO ELSE "
        u"p.DATA_SAIDA_ENTRADA END "
        u"DATA_COMPETENCIA, tp.ESTOQUE_ENTRADA_SAIDA, p.NRO_PEDIDO, tp.DESCRICAO, pi.QUANTIDADE, pi.VALOR_UNITARIO"_s,
        u"FROM PEDIDO p"_s, u"INNER JOIN TIPO_PEDIDO tp ON p.FK_TIPO_PEDIDO = tp.ID"_s,
        u"INNER JOIN PEDIDO_ITEM pi ON p.id = pi.FK_PEDIDO"_s };
    linhas << pJuncoesPedido << u"WHERE (p.STATUS IN (2, 4)) --BAIXADO, FATURADO"_s << pCondicoesPedido
           << u"AND (pi.FK_PRODUTO = %1)"_s.arg(pProdutoID) << MesDoPedido(pMes, pAno) << u") PEDIDOS"_s
           << u")"_s;
    // Line comments end at a line feed.
    return linhas.join(u"\r\n"_s);
}

int MovimentacaoFiscalProduto(const QString &pSelect)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Movimentação Fiscal do Produto [ESC para Sair]"_s, pSelect, QString(), u"1"_s);
    consulta.AddColuna(u"Data Competencia"_s, u"DATA_COMPETENCIA"_s, 180);
    consulta.AddColuna(u"Entrada/Saída"_s, u"ENTRADA_SAIDA"_s, 120);
    consulta.AddColuna(u"Nro Pedido/Nota"_s, u"NRO_NOTA"_s, 100);
    consulta.AddColuna(u"Tipo de Pedido"_s, u"TIPO"_s, 200);
    consulta.AddColuna(u"Quantidade"_s, u"QUANTIDADE"_s, 180);
    consulta.AddColuna(u"Valor Unit."_s, u"VALOR_UNITARIO"_s, 180);
    return ExecutarInteiro(consulta);
}

// The columns "ID" 53 and "Descrição" 450 and their filters, of the messaging settings.
int Mensageria(
    const QString &pTitulo, const QString &pSelect, const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, SeNaoVazio(pWhere), u"DESCRICAO"_s);
    consulta.AddColuna(u"ID"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 450);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    return ExecutarInteiro(consulta, pTransaction);
}

void DefinirContas(TConsultaGenerica &pConsulta, const QString &pFiltro)
{
    Definir(pConsulta, u"Consulta de Contas"_s, u"SELECT CT.* FROM CONTA CT"_s, pFiltro, u"CT.ID"_s);
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Documento"_s, u"DOCUMENTO"_s, 260);
    FiltroTexto(pConsulta, u"Documento"_s, u"DOCUMENTO"_s, u"CT.DOCUMENTO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"CT.ID"_s);
}

void DefinirCredenciadoras(
    TConsultaGenerica &pConsulta, const QString &pSelect, const QString &pFiltro, const QString &pResultado)
{
    Definir(pConsulta, u"Consulta de Credenciadoras"_s, pSelect, pFiltro, u"ID"_s, pResultado);
    pConsulta.AddColuna(u"Codigo"_s, u"CODIGO"_s, 100);
    pConsulta.AddColuna(u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 530);
    pConsulta.AddColuna(u"CNPJ"_s, u"CNPJ"_s, 100);
    FiltroTexto(pConsulta, u"Codigo"_s, u"CODIGO"_s, u"CODIGO"_s);
    FiltroTexto(pConsulta, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, u"RAZAO_SOCIAL"_s);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Fiscal tables

int TCatalogoGeral::FCP(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoEDescricao(
        u"Consulta de FCP"_s, u"select * from FCP"_s, pWhere, u"DESCRICAO"_s, QString(), pTransaction);
}

int TPN_Consulta::RTCListaServicoNacional()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Lista Nacional de Serviço"_s,
        u"select LSN.ID, LSN.CODIGO, Cast(SUBSTRING(LSN.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao "
        u"from "
        u"RTC_LISTA_SERVICO_NACIONAL LSN"_s,
        u"LSN.status = %1"_s.arg(kStatusAtivo), u"LSN.CODIGO"_s);
    consulta.AddColuna(u"ID"_s, u"ID"_s, 60);
    consulta.AddColuna(u"Código"_s, u"CODIGO"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 605);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"LSN.ID"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, u"LSN.CODIGO"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"LSN.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::RTC_cClassTrib(const QString &pCST)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de cClassTrib de IBS/CBS"_s,
        u"SELECT  r.CCLASSTRIB, cast( SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)as varchar(100) ) "
        u"Descricao, "
        u"cast( SUBSTRING(list(r.CST,' ,') FROM 1 FOR 100)as varchar(100) )CST FROM RTC_CLASSTRIB r"_s,
        CondicaoRTC(u"r.CST"_s, pCST), u"CCLASSTRIB"_s, u"CCLASSTRIB"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2"_s;
    consulta.AddColuna(u"cClassTrib"_s, u"CCLASSTRIB"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"Descricao"_s, 300);
    consulta.AddColuna(u"CST"_s, u"CST"_s, 80);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"r.CCLASSTRIB_DESCRICAO"_s);
    FiltroTexto(consulta, u"CST"_s, u"CST"_s, u"r.CST"_s);
    FiltroTexto(consulta, u"cClassTrib"_s, u"cClassTrib"_s, u"r.cClassTrib"_s);
    consulta.ConsultaAutomatico = true;
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

QString TPN_Consulta::RTC_CST(const QString &pCClassTrib)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de CST de IBS/CBS"_s,
        u"SELECT  r.CST, r.CST_DESCRICAO,  cast( SUBSTRING(list(r.CCLASSTRIB,' ,') FROM 1 FOR 100)as "
        u"varchar(100) )CCLASSTRIB FROM RTC_CLASSTRIB r"_s,
        CondicaoRTC(u"r.CCLASSTRIB"_s, pCClassTrib), u"CST"_s, u"CST"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2"_s;
    consulta.AddColuna(u"CST"_s, u"CST"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"CST_DESCRICAO"_s, 300);
    consulta.AddColuna(u"CCLASSTRIB"_s, u"CCLASSTRIB"_s, 200);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"r.CST_DESCRICAO"_s);
    FiltroTexto(consulta, u"cClassTrib"_s, u"cClassTrib"_s, u"r.cClassTrib"_s);
    FiltroTexto(consulta, u"CST"_s, u"CST"_s, u"r.CST"_s);
    consulta.ConsultaAutomatico = true;
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TPN_Consulta::MovimentacaoFiscalProdutoComercioMensal(int, int pProdutoID, int pMes, int pAno)
{
    return MovimentacaoFiscalProduto(MovimentacaoFiscal(pProdutoID, pMes, pAno, {},
        { u"AND (tp.TIPO = %1) --AJUSTE FISCAL"_s.arg(int(TTipoPedidoTipo::TpPedTp_AjusteFiscal)) }));
}

int TPN_Consulta::MovimentacaoFiscalProdutoIndustriaMensal(int, int pProdutoID, int pMes, int pAno)
{
    return MovimentacaoFiscalProduto(MovimentacaoFiscal(pProdutoID, pMes, pAno,
        { u"LEFT JOIN ORDEM_PRODUCAO op ON p.ID = op.FK_PEDIDO_ENTRADA"_s,
            u"LEFT JOIN ORDEM_PRODUCAO_ITEM OPI ON p.id = opi.FK_PEDIDO_SAIDA"_s },
        { u"AND (CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN (opi.FK_PEDIDO_SAIDA is not null) ELSE "
          u"(op.FK_PEDIDO_ENTRADA is not null) END)"_s }));
}

int TCatalogoGeral::CodigoCombustivelANP(const QString &pFieldResult)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta Tabela de Combustivel ANP"_s, u"Select * from COMBUSTIVEL_TABELA_ANP"_s,
        QString(), u"ID"_s, pFieldResult.isEmpty() ? u"ID"_s : pFieldResult);
    consulta.AddColuna(u"Codigo"_s, u"CODIGO"_s, 100);
    consulta.AddColuna(u"PRODUTO"_s, u"PRODUTO"_s, 530);
    consulta.AddColuna(u"Familia"_s, u"FAMILIA"_s, 100);
    consulta.AddColuna(u"Grupo"_s, u"GRUPO"_s, 100);
    consulta.AddColuna(u"SubGrupo"_s, u"SUBGRUPO"_s, 100);
    consulta.AddColuna(u"SubSubGrupo"_s, u"SUB_SUBGRUPO"_s, 150);
    FiltroInteiro(consulta, u"Id"_s, u"ID"_s, u"ID"_s);
    FiltroInteiro(consulta, u"Codigo"_s, u"CODIGO"_s, u"CODIGO"_s);
    for (const auto &[caption, campo] : { std::pair { u"Produto"_s, u"PRODUTO"_s },
             { u"Familia"_s, u"FAMILIA"_s }, { u"Grupo"_s, u"GRUPO"_s }, { u"SubGrupo"_s, u"SUBGRUPO"_s },
             { u"SubSubGrupo"_s, u"SUB_SUBGRUPO"_s }, { u"Unidade Grandeza"_s, u"UNIDADE_GRANDEZA"_s },
             { u"Unidade Medida SIMP"_s, u"UNIDADE_MEDIDA_SIMP"_s } })
        FiltroTexto(consulta, caption, campo, campo);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Order types, delivery

int TCatalogoGeral::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Tipo de Pedido"_s, u"select * from TIPO_PEDIDO TpPed"_s, pWhere,
        u"TpPed.ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 500);
    if (pAddFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"TpPed.DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"TpPed.ID"_s);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::TipoPedido(
    const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    return TipoPedido(CondicaoTiposPedido(pTipo, pWhere), false, pConsultaAutomatica);
}

int TPN_Consulta::TipoEntrega(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Tipo de Entrega"_s, u"select * from SYS_CONTROLE_ENTREGA_TIPO Sys"_s,
        pWhere, u"Sys.DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"Sys."_s, 350);
    consulta.AddColuna(u"Tipo"_s, u"TIPO"_s, 200);
    consulta.AddGetText(u"TIPO"_s, GanchoTexto(TTextoColunaTipo::TipoEntrega));
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Accounts

int TCatalogoGeral::ContaCorrente(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta da Conta Corrente"_s,
        u"select CC.*, (CC.NUMERO||'-'||CC.DIGITO_NUMERO)NUMERO_CONTA, "
        u"(CC.AGENCIA||'-'||CC.DIGITO_AGENCIA)AGENCIA "
        u"   from CONTA_CORRENTE CC"_s,
        FixaEDepois(u"CC.STATUS =%1"_s.arg(kStatusAtivo), pWhere), u"CC.DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    consulta.AddColuna(u"Agencia"_s, u"AGENCIA"_s, 100);
    consulta.AddColuna(u"Número"_s, u"NUMERO_CONTA"_s, 100);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"CC.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"CC.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"TIPO_CONTA"_s, int(pTipo), TNumericoFiltro::Igual, true);
    return TCatalogoGeral::ContaCorrente(condicao);
}

int TCatalogoGeral::ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(
        condicao, u"CCB.FK_CONTA_CORRENTE"_s, pContaCorrente, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(condicao, u"CCB.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Configurações de Boletos"_s,
        u"SELECT CCB.* FROM CONTA_CORRENTE_BOLETO CCB"_s, condicao, u"CCB.ID"_s);
    ColunasEFiltrosDe(consulta, u"CCB."_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"CT.ORIGEM"_s, int(pContaOrigem), TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    DefinirContas(consulta, condicao);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ContaGeral(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirContas(consulta, pWhere);
    consulta.AddColuna(u"Origem"_s, u"ORIGEM"_s, 200);
    consulta.AddGetText(u"ORIGEM"_s, GanchoTexto(TTextoColunaTipo::OrigemConta));
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ContaTEF(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Contas sem Vinculo de NSU"_s,
        Linhas({ u"SELECT CT.*, Cli.FANTASIA FROM CONTA_TEF CT"_s,
            u"inner join PEDIDO   Ped on (Ped.ID = CT.FK_PEDIDO)"_s,
            u"inner join CADASTRO Cli on (Cli.ID = Ped.FK_CADASTRO)"_s }),
        pWhere, u"CT.ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Cliente"_s, u"FANTASIA"_s, 260);
    consulta.AddColuna(u"Valor"_s, u"VALOR"_s, 150);
    consulta.AddColuna(u"Data/Hora"_s, u"DATAHORA"_s, 150);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::OperacaoFinanceira(const QString &pWhere, TField::TFieldGetTextEvent pTextoTipo)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta da Operação Financeira"_s, u"select OP.* from OPERACAO OP"_s, pWhere,
        u"OP.DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"OP."_s);
    consulta.AddColuna(u"Tipo"_s, u"TIPO"_s, 80);
    consulta.AddGetText(u"TIPO"_s, std::move(pTextoTipo));
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Bancos()
{
    return CodigoEDescricao(
        u"Consulta de Bancos"_s, u"select BC.* from BANCO BC"_s, QString(), u"BC.DESCRICAO"_s, u"BC."_s);
}

int TCatalogoGeral::Moeda()
{
    return CodigoEDescricao(
        u"Consulta de Moeda"_s, u"select MOE.* from MOEDA MOE"_s, QString(), u"MOE.DESCRICAO"_s, u"MOE."_s);
}

int TCatalogoGeral::Credenciadora(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirCredenciadoras(consulta, u"Select * from CARTAO_CREDENCIADORA CC"_s, SeNaoVazio(pWhere), u"ID"_s);
    return ExecutarInteiro(consulta);
}

QString TCatalogoGeral::CodigoCredenciadora()
{
    TConsultaGenerica consulta;
    DefinirCredenciadoras(consulta, u"Select * from CARTAO_CREDENCIADORA"_s, QString(), u"CODIGO"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TPN_Consulta::ConfiguracaoMateraTaxas(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Configurações de Taxas"_s, u"select * from MATERA_TAXA"_s, pWhere,
        u"DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, QString());
    consulta.AddColuna(u"Tipo"_s, u"TX_TIPO"_s, 100);
    consulta.AddGetText(u"TX_TIPO"_s, GanchoTexto(TTextoColunaTipo::TipoTaxa));
    return ExecutarInteiro(consulta);
}

// The caller's condition is applied: a lookup that drops it lists rows the caller excluded.
int TPN_Consulta::ConfiguracaoTokenMobile(const QString &pWhere)
{
    return CodigoEDescricao(u"Consulta de Configurações de Notificação - Mobile"_s,
        u"select * from CONFIGURACAO_TOKEN_MOBILE"_s, pWhere, u"DESCRICAO"_s);
}

int TPN_Consulta::ConfiguracaoWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Mensageria(
        u"Consulta de Configuração WhatsApp"_s, u"SELECT * FROM INTEGRACAO_WP"_s, pWhere, pTransaction);
}

int TPN_Consulta::TemplateEmail(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Mensageria(
        u"Consulta de Template E-Mail"_s, u"SELECT * FROM EMAIL_TEMPLATE"_s, pWhere, pTransaction);
}

int TPN_Consulta::TemplateWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Mensageria(
        u"Consulta de Template WhatsApp"_s, u"SELECT * FROM INTEGRACAO_WP_TEMPLATE"_s, pWhere, pTransaction);
}

// ---------------------------------------------------------------------------------------------
// Terminals, machines, scales and tables

int TCatalogoGeral::Terminal(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Terminal"_s, u"select Ter.* from TERMINAL Ter"_s, pWhere,
        u"Ter.COD_TERMINAL"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 100);
    consulta.AddColuna(u"Nro Terminal"_s, u"COD_TERMINAL"_s, 100);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::TerminalNumero(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Terminal"_s, u"select Ter.* from TERMINAL as Ter"_s, pWhere,
        u"Ter.COD_TERMINAL"_s, u"COD_TERMINAL"_s);
    consulta.AddColuna(u"Nro Terminal"_s, u"COD_TERMINAL"_s, 120);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::MaquinaPOS(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Maquina POS"_s, u"SELECT ID, NRO_SERIE, DESCRICAO FROM MAQUINA_POS"_s,
        pWhere, u"ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Número de Série"_s, u"NRO_SERIE"_s, 260);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::BalancaEletronica()
{
    return CodigoEDescricao(u"Consulta de Balanças Eletrônicas"_s, u"select * from BALANCA_ELETRONICA BC"_s,
        QString(), u"DESCRICAO"_s, u"BC."_s);
}

// The caller's condition is applied: a lookup that drops it lists rows the caller excluded.
int TCatalogoGeral::Mesa(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Mesas"_s, u"select MS.* from MESA MS"_s, pWhere, u"Ms.NRO_MESA"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    consulta.AddColuna(u"Nro. Mesa"_s, u"NRO_MESA"_s, 300);
    FiltroInteiro(consulta, u"Nro. Mesa"_s, u"NRO_MESA"_s, u"Ms.NRO_MESA"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Ms.ID"_s);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Stock replenishment, parameter repository, gift vouchers and car makers

int TCatalogoGeral::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        Linhas({ u"  Select"_s, u"  R.id,"_s, u"  (Rep.NOME)LKP_REPOSITOR,"_s,
            u"  (Sol.NOME)LKP_SOLICITADOR,"_s, u"  R.data_hora"_s, u"  from REPOSICAO R"_s,
            u"  left join SYS_USUARIO Rep on (Rep.ID = R.FK_REPOSITOR)"_s,
            u"  left join SYS_USUARIO Sol on (Sol.ID = R.FK_SOLICITADOR)"_s,
            u"  left join CADASTRO    Emp on (Emp.ID = R.FK_EMPRESA)"_s }),
        pWhere, u"data_hora desc"_s);
    consulta.AddColuna(u"ID"_s, u"id"_s, 50);
    consulta.AddColuna(u"Repositor"_s, u"LKP_REPOSITOR"_s, 225);
    consulta.AddColuna(u"Solicitador"_s, u"LKP_SOLICITADOR"_s, 225);
    consulta.AddColuna(u"Data/Hora"_s, u"data_hora"_s, 125);
    if (pAddFiltro) {
        FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"R.ID"_s);
        FiltroTexto(consulta, u"Repositor"_s, u"NOME"_s, u"REP.NOME"_s);
        FiltroTexto(consulta, u"Solicitador"_s, u"NOME"_s, u"SOL.NOME"_s);
        consulta.AddFiltro(
            u"Data/Hora"_s, u"data_hora"_s, u"cast(R.data_hora as date)"_s, TFiltroTipo::TpFltr_DataPeriodo);
    }
    return ExecutarInteiro(consulta);
}

Variant TPN_Consulta::RepositorioParametro(const QString &pWhere, const QString &pResult)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Repositório de Parametros"_s,
        u"select * from SYS_REPOSITORIO_PARAMETROS"_s, pWhere, u"DATA_HORA DESC"_s, pResult);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 100);
    consulta.AddColuna(u"Id Base"_s, u"ID_BASE"_s, 50);
    consulta.AddColuna(u"Data/Hora"_s, u"DATA_HORA"_s, 200);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    return TExecutorConsulta::Executar(consulta);
}

int TPN_Consulta::ValePresente(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Lote de Vale Presente"_s,
        Linhas({ u"Select VP.*, (Pro.DESCRICAO)LKP_PRODUTO"_s, u"from VALE_PRESENTE VP"_s,
            u"inner join PRODUTO Pro on (Pro.ID = VP.FK_PRODUTO)"_s }),
        pWhere, u"ID desc"_s);
    consulta.AddColuna(u"Código"_s, u"VP.ID"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"VP.DESCRICAO"_s, 300);
    consulta.AddColuna(u"Produto"_s, u"LKP_PRODUTO"_s, 300);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"VP .ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"VP .DESCRICAO"_s);
    FiltroTexto(consulta, u"Produto"_s, u"LKP_PRODUTO"_s, u"Pro.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ValePresenteLote(const QString &)
{
    return 0;
}

// The caller's condition is applied: a lookup that drops it lists rows the caller excluded.
int TPN_Consulta::Montadora(const QString &pWhere)
{
    return CodigoEDescricao(
        u"Consulta de Montadoras"_s, u"select * from OS_AUTO_MONTADORA"_s, pWhere, u"DESCRICAO"_s);
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

int TPN_Consulta::FCP(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::FCP(pWhere, pTransaction);
}

int TPN_Consulta::CodigoCombustivelANP(const QString &pFieldResult)
{
    return TCatalogoGeral::CodigoCombustivelANP(pFieldResult);
}

int TPN_Consulta::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::TipoPedido(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::ContaCorrente(const QString &pWhere)
{
    return TCatalogoGeral::ContaCorrente(pWhere);
}
int TPN_Consulta::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    return TCatalogoGeral::ContaCorrente(pTipo);
}

int TPN_Consulta::ContaCorrenteBoleto(int pContaCorrente, const QString &pWhere)
{
    return TCatalogoGeral::ContaCorrenteBoleto(pContaCorrente, pWhere);
}

int TPN_Consulta::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    return TCatalogoGeral::Conta(pContaOrigem, pWhere);
}

int TPN_Consulta::OperacaoFinanceira(const QString &pWhere)
{
    return TCatalogoGeral::OperacaoFinanceira(pWhere, GanchoTexto(TTextoColunaTipo::TipoOperacao));
}

int TPN_Consulta::Bancos()
{
    return TCatalogoGeral::Bancos();
}
int TPN_Consulta::Moeda()
{
    return TCatalogoGeral::Moeda();
}
int TPN_Consulta::Credenciadora(const QString &pWhere)
{
    return TCatalogoGeral::Credenciadora(pWhere);
}
QString TPN_Consulta::CodigoCredenciadora()
{
    return TCatalogoGeral::CodigoCredenciadora();
}
int TPN_Consulta::Terminal()
{
    return TCatalogoGeral::Terminal(QString());
}
int TPN_Consulta::TerminalNumero(const QString &pWhere)
{
    return TCatalogoGeral::TerminalNumero(pWhere);
}
int TPN_Consulta::BalancaEletronica()
{
    return TCatalogoGeral::BalancaEletronica();
}
int TPN_Consulta::Mesa(const QString &pWhere)
{
    return TCatalogoGeral::Mesa(pWhere);
}

int TPN_Consulta::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoGeral::Reposicao(pTitulo, pWhere, pAddFiltro);
}
