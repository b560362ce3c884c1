// The fiscal, commerce, finance, fiscal-code and invoice lookups of the shared catalogue:
// what each hands the dialog, that its statements prepare on the schema, and what they list
// on a few rows.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"

#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "support/TRespostasModais.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestCatalogo::Valores;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

using S = TPN_Consulta;
using TChamada = std::function<void()>;

QString NovaBase()
{
    return TestSupport::TestDatabase::NewDatabase();
}

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

QString Data(const QDate &pData)
{
    return u"'"_s + pData.toString(u"yyyy-MM-dd"_s) + u"'"_s;
}

// What the validity condition of the IBS/CBS classifications says for today.
QString VigenteHoje()
{
    const QString hoje = QDate::currentDate().toString(u"yyyy.MM.dd"_s);
    return u"\r (r.DATA_INI <= '%1')\r and ( (r.DATA_FIM >= '%1') or (r.DATA_FIM is null) )"_s.arg(hoje);
}

const QString w = u"1=1"_s;

// One member call with the definition it must build: title, condition, result field, and
// the columns (caption|field|width), filters (caption|field|sql|kind|) and hooks where given.
struct TCasoDefinicao {
    const char *Nome;
    TChamada Chamada;
    QString Titulo;
    QString Condicao;
    QString Resultado = u"ID"_s;
    QStringList Colunas = {};
    std::optional<QStringList> Filtros = std::nullopt;
    QStringList Textos = {};
    bool ConsultaAutomatico = false;
};

void Conferir(const QList<TCasoDefinicao> &pCasos)
{
    for (const TCasoDefinicao &caso : pCasos) {
        SCOPED_TRACE(caso.Nome);
        const TVista vista = Construir(caso.Chamada);
        EXPECT_EQ(vista.Definicao.FormCaption, caso.Titulo);
        EXPECT_EQ(vista.Definicao.SQLFiltro, caso.Condicao);
        EXPECT_EQ(vista.Definicao.FieldResult, caso.Resultado);
        if (!caso.Colunas.isEmpty()) {
            EXPECT_EQ(vista.Colunas, caso.Colunas);
        }
        if (caso.Filtros) {
            EXPECT_EQ(vista.Filtros, *caso.Filtros);
        }
        EXPECT_EQ(vista.Textos, caso.Textos);
        EXPECT_EQ(vista.ConsultaAutomatico, caso.ConsultaAutomatico);
    }
}

TEST(CatalogosFiscais, DefinitionsOfTheFiscalTableCommerceAndFinanceLookups)
{
    const QStringList semFiltros;
    const QStringList filtrosPadrao { u"Descrição|DESCRICAO|DESCRICAO|0|"_s, u"Código|ID|ID|1|"_s };
    const QStringList colunasPadrao { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s };
    Conferir({
        { "FCP", [] { S::FCP(w, nullptr); }, u"Consulta de FCP"_s, w, u"ID"_s, colunasPadrao, filtrosPadrao },
        { "RTCListaServicoNacional", [] { S::RTCListaServicoNacional(); },
            u"Consulta de Lista Nacional de Serviço"_s, u"LSN.status = 0"_s, u"ID"_s,
            { u"ID|ID|60"_s, u"Código|CODIGO|60"_s, u"Descrição|DESCRICAO|605"_s },
            QStringList { u"ID|ID|LSN.ID|1|"_s, u"Código|CODIGO|LSN.CODIGO|0|"_s,
                u"Descrição|DESCRICAO|LSN.DESCRICAO|0|"_s } },
        { "RTC_cClassTrib blank", [] { S::RTC_cClassTrib(u"  "_s); }, u"Consulta de cClassTrib de IBS/CBS"_s,
            VigenteHoje(), u"CCLASSTRIB"_s, {}, std::nullopt, {}, true },
        { "RTC_cClassTrib quoted", [] { S::RTC_cClassTrib(u"0'1"_s); },
            u"Consulta de cClassTrib de IBS/CBS"_s, VigenteHoje() + u"and (r.CST ='0''1')"_s, u"CCLASSTRIB"_s,
            {}, std::nullopt, {}, true },
        { "RTC_CST", [] { S::RTC_CST(u"000001"_s); }, u"Consulta de CST de IBS/CBS"_s,
            VigenteHoje() + u"and (r.CCLASSTRIB ='000001')"_s, u"CST"_s, {}, std::nullopt, {}, true },
        { "CodigoCombustivelANP empty result", [] { S::CodigoCombustivelANP(QString()); },
            u"Consulta Tabela de Combustivel ANP"_s, QString() },
        { "CodigoCombustivelANP code", [] { S::CodigoCombustivelANP(u"CODIGO"_s); },
            u"Consulta Tabela de Combustivel ANP"_s, QString(), u"CODIGO"_s },
        { "TipoPedido with filters", [] { S::TipoPedido(w, true, true); }, u"Consulta de Tipo de Pedido"_s, w,
            u"ID"_s, { u"Código|ID|53"_s, u"Descrição|DESCRICAO|500"_s },
            QStringList { u"Descrição|DESCRICAO|TpPed.DESCRICAO|0|"_s, u"Código|ID|TpPed.ID|1|"_s }, {},
            true },
        { "TipoPedido no kinds", [] { S::TipoPedido(QList<TTipoPedidoTipo> {}, QString(), false); },
            u"Consulta de Tipo de Pedido"_s, QString(), u"ID"_s, {}, semFiltros },
        { "TipoPedido two kinds",
            [] {
                S::TipoPedido(
                    { TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda }, QString(), true);
            },
            u"Consulta de Tipo de Pedido"_s, u"TpPed.TIPO in (0, 2)"_s, u"ID"_s, {}, semFiltros, {}, true },
        { "TipoPedido kinds and a condition",
            [] { S::TipoPedido({ TTipoPedidoTipo::TpPedTp_AjusteFiscal }, w, false); },
            u"Consulta de Tipo de Pedido"_s, u"TpPed.TIPO in (17) AND 1=1"_s, u"ID"_s, {}, semFiltros },
        { "TipoPedido condition only", [] { S::TipoPedido(QList<TTipoPedidoTipo> {}, w, false); },
            u"Consulta de Tipo de Pedido"_s, w, u"ID"_s, {}, semFiltros },
        { "TipoEntrega", [] { S::TipoEntrega(w); }, u"Consulta de Tipo de Entrega"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|350"_s, u"Tipo|TIPO|200"_s },
            QStringList { u"Descrição|DESCRICAO|Sys.DESCRICAO|0|"_s, u"Código|ID|Sys.ID|1|"_s },
            { u"TIPO"_s } },
        { "TipoPagamento active with filters", [] { S::TipoPagamento(w, true, true); },
            u"Consulta do Tipo Pagamento"_s, u"1=1 and (STATUS = 0)"_s, u"ID"_s, colunasPadrao,
            filtrosPadrao },
        { "TipoPagamento without filters", [] { S::TipoPagamento(QString(), false, false); },
            u"Consulta do Tipo Pagamento"_s, QString(), u"ID"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|200"_s }, semFiltros },
        { "FaturaPrazo blank", [] { S::FaturaPrazo(u" "_s); }, u"Consulta do Prazo da Fatura"_s,
            u"(ID <> 0)"_s, u"ID"_s, { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s, u"Tipo|TIPO|90"_s },
            filtrosPadrao, { u"TIPO"_s } },
        { "FaturaPrazo condition", [] { S::FaturaPrazo(w); }, u"Consulta do Prazo da Fatura"_s,
            u"(ID <> 0) and 1=1"_s, u"ID"_s, {}, filtrosPadrao, { u"TIPO"_s } },
        { "FaturaPrazo without filters", [] { S::FaturaPrazo(false, QString()); },
            u"Consulta do Prazo da Fatura"_s, u"(ID <> 0)"_s, u"ID"_s, {}, semFiltros, { u"TIPO"_s } },
        { "ContaCorrente", [] { S::ContaCorrente(w); }, u"Consulta da Conta Corrente"_s,
            u"CC.STATUS =0 and 1=1"_s, u"ID"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s, u"Agencia|AGENCIA|100"_s,
                u"Número|NUMERO_CONTA|100"_s },
            QStringList { u"Descrição|DESCRICAO|CC.DESCRICAO|0|"_s, u"Código|ID|CC.ID|1|"_s } },
        { "ContaCorrente cash", [] { S::ContaCorrente(CCTp_Caixa); }, u"Consulta da Conta Corrente"_s,
            u"CC.STATUS =0 and (TIPO_CONTA = 1)"_s },
        { "ContaCorrenteBoleto", [] { S::ContaCorrenteBoleto(7, QString()); },
            u"Consulta de Configurações de Boletos"_s, u"(CCB.FK_CONTA_CORRENTE = 7) and (CCB.STATUS = 0)"_s,
            u"ID"_s, colunasPadrao,
            QStringList { u"Descrição|DESCRICAO|CCB.DESCRICAO|0|"_s, u"Código|ID|CCB.ID|1|"_s } },
        { "Conta payable", [] { S::Conta(CtaOr_CtaPagar, w); }, u"Consulta de Contas"_s,
            u"1=1 and (CT.ORIGEM = 1)"_s, u"ID"_s, { u"Código|ID|53"_s, u"Documento|DOCUMENTO|260"_s },
            QStringList { u"Documento|DOCUMENTO|CT.DOCUMENTO|0|"_s, u"Código|ID|CT.ID|1|"_s } },
        { "ContaGeral", [] { S::ContaGeral(w); }, u"Consulta de Contas"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Documento|DOCUMENTO|260"_s, u"Origem|ORIGEM|200"_s }, std::nullopt,
            { u"ORIGEM"_s } },
        { "ContaTEF", [] { S::ContaTEF(w); }, u"Consulta de Contas sem Vinculo de NSU"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Cliente|FANTASIA|260"_s, u"Valor|VALOR|150"_s,
                u"Data/Hora|DATAHORA|150"_s },
            semFiltros },
        { "OperacaoFinanceira", [] { S::OperacaoFinanceira(w); }, u"Consulta da Operação Financeira"_s, w,
            u"ID"_s, { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s, u"Tipo|TIPO|80"_s },
            QStringList { u"Descrição|DESCRICAO|OP.DESCRICAO|0|"_s, u"Código|ID|OP.ID|1|"_s },
            { u"TIPO"_s } },
        { "Bancos", [] { S::Bancos(); }, u"Consulta de Bancos"_s, QString(), u"ID"_s, colunasPadrao,
            QStringList { u"Descrição|DESCRICAO|BC.DESCRICAO|0|"_s, u"Código|ID|BC.ID|1|"_s } },
        { "Moeda", [] { S::Moeda(); }, u"Consulta de Moeda"_s, QString(), u"ID"_s, colunasPadrao,
            QStringList { u"Descrição|DESCRICAO|MOE.DESCRICAO|0|"_s, u"Código|ID|MOE.ID|1|"_s } },
        { "Credenciadora blank", [] { S::Credenciadora(u"  "_s); }, u"Consulta de Credenciadoras"_s,
            QString(), u"ID"_s,
            { u"Codigo|CODIGO|100"_s, u"Razão Social|RAZAO_SOCIAL|530"_s, u"CNPJ|CNPJ|100"_s } },
        { "CodigoCredenciadora", [] { S::CodigoCredenciadora(); }, u"Consulta de Credenciadoras"_s, QString(),
            u"CODIGO"_s },
        { "ConfiguracaoMateraTaxas", [] { S::ConfiguracaoMateraTaxas(w); },
            u"Consulta de Configurações de Taxas"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s, u"Tipo|TX_TIPO|100"_s }, filtrosPadrao,
            { u"TX_TIPO"_s } },
        { "ConfiguracaoTokenMobile applies the condition", [] { S::ConfiguracaoTokenMobile(w); },
            u"Consulta de Configurações de Notificação - Mobile"_s, w, u"ID"_s, colunasPadrao,
            filtrosPadrao },
        { "ConfiguracaoWhatsApp blank", [] { S::ConfiguracaoWhatsApp(u" "_s, nullptr); },
            u"Consulta de Configuração WhatsApp"_s, QString(), u"ID"_s,
            { u"ID|ID|53"_s, u"Descrição|DESCRICAO|450"_s },
            QStringList { u"Descrição|DESCRICAO|DESCRICAO|0|"_s, u"ID|ID|ID|1|"_s } },
        { "TemplateEmail", [] { S::TemplateEmail(w, nullptr); }, u"Consulta de Template E-Mail"_s, w },
        { "TemplateWhatsApp", [] { S::TemplateWhatsApp(w, nullptr); }, u"Consulta de Template WhatsApp"_s,
            w },
        { "Terminal", [] { S::Terminal(); }, u"Consulta de Terminal"_s, QString(), u"ID"_s,
            { u"Código|ID|100"_s, u"Nro Terminal|COD_TERMINAL|100"_s }, semFiltros },
        { "TerminalNumero", [] { S::TerminalNumero(w); }, u"Consulta de Terminal"_s, w, u"COD_TERMINAL"_s,
            { u"Nro Terminal|COD_TERMINAL|120"_s }, semFiltros },
        { "MaquinaPOS", [] { S::MaquinaPOS(w); }, u"Consulta de Maquina POS"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Número de Série|NRO_SERIE|260"_s, u"Descrição|DESCRICAO|260"_s },
            QStringList { u"Código|ID|ID|1|"_s, u"Descrição|DESCRICAO|DESCRICAO|0|"_s }, {}, true },
        { "BalancaEletronica", [] { S::BalancaEletronica(); }, u"Consulta de Balanças Eletrônicas"_s,
            QString(), u"ID"_s, colunasPadrao,
            QStringList { u"Descrição|DESCRICAO|BC.DESCRICAO|0|"_s, u"Código|ID|BC.ID|1|"_s } },
        { "Mesa applies the condition", [] { S::Mesa(w); }, u"Consulta de Mesas"_s, w, u"ID"_s,
            { u"Código|ID|60"_s, u"Nro. Mesa|NRO_MESA|300"_s },
            QStringList { u"Nro. Mesa|NRO_MESA|Ms.NRO_MESA|1|"_s, u"Código|ID|Ms.ID|1|"_s } },
        { "Reposicao without filters", [] { S::Reposicao(u"Reposições da Loja"_s, w, false); },
            u"Reposições da Loja"_s, w, u"ID"_s, {}, semFiltros },
        { "Reposicao with filters", [] { S::Reposicao(QString(), w, true); }, QString(), w, u"ID"_s, {},
            QStringList { u"ID|ID|R.ID|1|"_s, u"Repositor|NOME|REP.NOME|0|"_s,
                u"Solicitador|NOME|SOL.NOME|0|"_s, u"Data/Hora|data_hora|cast(R.data_hora as date)|3|"_s } },
        { "RepositorioParametro", [] { S::RepositorioParametro(w, u"ID_BASE"_s); },
            u"Consulta de Repositório de Parametros"_s, w, u"ID_BASE"_s, {},
            QStringList { u"Código|ID|ID|1|"_s } },
        { "ValePresente", [] { S::ValePresente(w); }, u"Consulta de Lote de Vale Presente"_s, w, u"ID"_s,
            { u"Código|VP.ID|60"_s, u"Descrição|VP.DESCRICAO|300"_s, u"Produto|LKP_PRODUTO|300"_s } },
        { "Montadora applies the condition", [] { S::Montadora(w); }, u"Consulta de Montadoras"_s, w, u"ID"_s,
            colunasPadrao, filtrosPadrao },
    });
}

TEST(CatalogosFiscais, DefinitionsOfTheFiscalCodeAndInvoiceLookups)
{
    const QStringList colunasPadrao { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s };
    const QStringList filtrosOperacao { u"Descrição|DESCRICAO|OP.DESCRICAO|0|"_s, u"Código|ID|OP.ID|1|"_s };
    const QString existeLigacao
        = u" and Exists(Select CFC.ID \rfrom CLASSIFICACAO_FISCAL_CEST CFC\rwhere "
          u"CFC.FK_CLASSIFICACAO = 9\r  and CFC.STATUS = 0\r  and CFC.FK_CEST = CEST.ID)"_s;
    Conferir({
        { "CFOP", [] { S::CFOP(); }, u"Consulta de CFOP"_s, QString(), u"ID"_s,
            { u"Código|ID|60"_s, u"C.F.O.P|CFOP|60"_s, u"Descrição|NATUREZA_OPERACAO|605"_s },
            QStringList { u"C.F.O.P|CFOP|Cf.CFOP|0|"_s,
                u"Descrição|NATUREZA_OPERACAO|Cf.NATUREZA_OPERACAO|0|"_s, u"Código|ID|Cf.ID|1|"_s } },
        { "CFOP_Codigo", [] { S::CFOP_Codigo(w); }, u"Consulta de CFOP"_s, w, u"CFOP"_s },
        { "Operacao_ST", [] { S::Operacao_ST(QString(), false); }, u"Consulta de Operação"_s,
            u"(Op.ID > 0)"_s, u"ID"_s, { u"Código|ID|53"_s, u"Descrição|DESCRICAO|350"_s }, filtrosOperacao },
        { "Operacao_ST legal basis", [] { S::Operacao_ST(w, true); }, u"Consulta de Operação"_s,
            u"1=1 and (Op.ID > 0)"_s },
        { "OperacaoBaseLegal", [] { S::OperacaoBaseLegal(w); }, u"Consulta de Operação"_s, w, u"ID"_s, {},
            filtrosOperacao },
        { "BaseLegal", [] { S::BaseLegal(w); }, u"Consulta de Base Legal"_s, w, u"ID"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|300"_s, u"Destino|DESTINO|80"_s,
                u"Operação|OPERACAO|300"_s },
            filtrosOperacao },
        { "BaseLegalDescricao", [] { S::BaseLegalDescricao(w); }, u"Consulta de Base Legal Descrição"_s, w },
        { "SituacaoTributaria", [] { S::SituacaoTributaria(w); }, u"Consulta de situação tributária"_s, w,
            u"ID"_s, { u"Código|CODIGO|53"_s, u"Descrição|DESCRICAO|520"_s },
            QStringList { u"Descrição|DESCRICAO|st.DESCRICAO|0|"_s, u"Código|CODIGO|st.CODIGO|0|"_s } },
        { "SPED_0500", [] { S::SPED_0500(); }, u"Consulta de Planos de contas contábeis"_s, QString(),
            u"COD_CTA"_s },
        { "ECF", [] { S::ECF(); }, u"Consulta de ECF"_s, QString(), u"ID"_s, colunasPadrao },
        { "SatEquipamento", [] { S::SatEquipamento(QString()); }, u"Consulta de Sat Equipamento"_s,
            u"SAT.TIPO_EQUIPAMENTO = 0"_s, u"ID"_s,
            { u"Código|ID|53"_s, u"Número de Série|NUMERO_SERIE|260"_s, u"Modelo|MODELO|150"_s,
                u"Empresa|FANTASIA|260"_s },
            QStringList { u"Código|ID|SAT.ID|1|"_s }, { u"MODELO"_s } },
        { "SatEquipamento or-condition stays inside",
            [] { S::SatEquipamento(u"SAT.ID = 1 or SAT.ID = 2"_s); }, u"Consulta de Sat Equipamento"_s,
            u"SAT.TIPO_EQUIPAMENTO = 0 and (SAT.ID = 1 or SAT.ID = 2)"_s, u"ID"_s, {}, std::nullopt,
            { u"MODELO"_s } },
        { "MfeEquipamento", [] { S::MfeEquipamento(w); }, u"Consulta de Mfe Equipamento"_s,
            u"MFE.TIPO_EQUIPAMENTO = 1 and (1=1)"_s, u"ID"_s, {}, QStringList { u"Código|ID|MFE.ID|1|"_s },
            { u"MODELO"_s } },
        { "ICMS", [] { S::ICMS(w, nullptr); }, u"Consulta de ICMS"_s, w, u"ID"_s, colunasPadrao },
        { "EnquadramentoIPI", [] { S::EnquadramentoIPI(w); }, u"Consulta de Enquadramento Legal do IPI"_s, w,
            u"CODIGO"_s, { u"Código|CODIGO|50"_s, u"Grupo CST|GRUPO_CST|75"_s, u"Descrição|DESCRICAO|500"_s },
            QStringList { u"Descrição|DESCRICAO|DESCRICAO|0|"_s, u"Código|ID|ID|1|"_s } },
        { "ClassificacaoFiscalIpi", [] { S::ClassificacaoFiscalIpi(5); },
            u"Consulta de IPIs da Classificação Fiscal"_s, u"(FK_CLASSIFICACAO_FISCAL = 5)"_s, u"ID"_s,
            { u"Descrição|DESCRICAO|260"_s, u"IPI Entrada|CST_IPI_ENTRADA|150"_s,
                u"IPI Saída|CST_IPI_SAIDA|150"_s, u"Percentual IPI|PERCENTUAL_IPI|200"_s },
            QStringList {} },
        { "CEST active", [] { S::CEST(0, u"  "_s); }, u"Consulta de CEST"_s, u"Cest.STATUS = 0"_s,
            u"CODIGO"_s, { u"Código|CODIGO|90"_s, u"Descrição|LKP_DESCRICAO|1000"_s },
            QStringList { u"Descrição|Cest.DESCRICAO|DESCRICAO|0|"_s, u"Código|CODIGO|CODIGO|0|"_s } },
        { "CEST of a classification", [] { S::CEST(9, u"Produto 12"_s); }, u"Consulta de CEST - Produto 12"_s,
            u"Cest.STATUS = 0"_s + existeLigacao, u"CODIGO"_s },
        { "NotaFiscalItem", [] { S::NotaFiscalItem(4); }, u"Consulta de Itens da Nota"_s, u"NF.ID = 4"_s,
            u"ID"_s, { u"Código|ID|100"_s, u"Sequência|SEQUENCIA|70"_s, u"Produto|DESCRICAO|300"_s },
            QStringList {
                u"Sequência|SEQUENCIA|NFI.SEQUENCIA|1|"_s, u"Produto|DESCRICAO|Pro.DESCRICAO|0|"_s } },
        { "NotaItemCreditoSimples", [] { S::NotaItemCreditoSimples(w, nullptr); },
            u"Consulta de itens com Crédito Simples Nacional"_s, w, u"LKP_NFI"_s,
            { u"Cod NF. Item|LKP_NFI|90"_s, u"Nro Nota|NRO_NOTA|100"_s, u"Fornecedor|RAZAO_SOCIAL|600"_s,
                u"Data Emissão|DATA_EMISSAO|200"_s },
            QStringList { u"Cod NF. Item|LKP_NFI|NFI.ID|1|"_s, u"Nro Nota|NRO_NOTA|NF.NRO_NOTA|1|"_s } },
        { "RegistroC112Itens", [] { S::RegistroC112Itens(w, u"FK_NOTA_FISCAL"_s); },
            u"Consulta de Itens Registro C112"_s, w, u"FK_NOTA_FISCAL"_s, {},
            QStringList { u"Nro Nota|LKP_NRO_NOTA|NT.NRO_NOTA|1|"_s, u"UF|UF|C112.UF|0|"_s,
                u"Valor Documento|VALOR|C112.VL_DA|2|"_s, u"Data Vencimento|DT_VCTO|C112.DT_VCTO|3|"_s,
                u"Data Pagamento|DT_PGTO|C112.DT_PGTO|3|"_s } },
    });
}

TEST(CatalogosFiscais, TheGroupTextsOfTheIpiFramingAreWrittenIntoItsSelect)
{
    const TVista vista = Construir([] { S::EnquadramentoIPI(QString()); });
    EXPECT_EQ(vista.Definicao.SQLSelect,
        u"select CODIGO, (case TIPO when 0 then 'Imunidade' when 1 then 'Suspensão' when 2 then 'Isenção' "
        u"when 3 then 'Redução' when 4 then 'Outros' else '' end)GRUPO_CST,cast(substring(descricao from 1 "
        u"for 200) as varchar(200))DESCRICAO from CODIGO_ENQUADRAMENTO_IPI"_s);
}

TEST(CatalogosFiscais, TransactionsReachTheDialogOnlyWhereTheMemberHandsThemOn)
{
    TAbsTransaction transacao;
    const QList<std::pair<const char *, TChamada>> entregam {
        { "FCP", [&] { S::FCP(QString(), &transacao); } },
        { "ICMS", [&] { S::ICMS(QString(), &transacao); } },
        { "ConfiguracaoWhatsApp", [&] { S::ConfiguracaoWhatsApp(QString(), &transacao); } },
        { "TemplateEmail", [&] { S::TemplateEmail(QString(), &transacao); } },
        { "TemplateWhatsApp", [&] { S::TemplateWhatsApp(QString(), &transacao); } },
    };
    for (const auto &[nome, chamada] : entregam)
        EXPECT_EQ(Construir(chamada).Transacao, &transacao) << nome;
    EXPECT_EQ(Construir([&] { S::NotaItemCreditoSimples(QString(), &transacao); }).Transacao, nullptr);
}

TEST(CatalogosFiscais, ResultsAsEachMemberReturnsThem)
{
    TCaptura captura;
    // Gift-voucher batches open nothing.
    EXPECT_EQ(S::ValePresenteLote(w), 0);
    EXPECT_TRUE(captura.Vistas.isEmpty());

    EXPECT_EQ(S::RTC_cClassTrib(QString()), QString());
    captura.Responder(Variant(u"000001"_s));
    EXPECT_EQ(S::RTC_cClassTrib(QString()), u"000001"_s);
    captura.Responder(Variant::Null());
    EXPECT_EQ(S::CEST(0, QString()), QString());
    captura.Responder(Variant(u"2106400"_s));
    EXPECT_EQ(S::CEST(0, QString()), u"2106400"_s);
    captura.Responder(Variant(u"5102"_s));
    EXPECT_EQ(S::CFOP_Codigo(QString()), u"5102"_s);
    captura.Responder(Variant(u"012"_s));
    EXPECT_EQ(S::EnquadramentoIPI(QString()), 12);
    captura.Responder(Variant(u"3"_s));
    EXPECT_EQ(S::TerminalNumero(QString()), 3);
    captura.Responder(Variant::Null());
    EXPECT_EQ(S::RegistroC112Itens(QString(), u"FK_NOTA_FISCAL"_s), 0);

    EXPECT_TRUE(S::RepositorioParametro(QString(), u"ID_BASE"_s).IsEmpty());
    captura.Responder(Variant::Null());
    EXPECT_TRUE(S::RepositorioParametro(QString(), u"ID_BASE"_s).IsNull());
    captura.Responder(Variant(7));
    EXPECT_EQ(S::RepositorioParametro(QString(), u"ID_BASE"_s).AsInteger(), 7);

    // A framing code that is not a whole number is the caller's error to see.
    captura.Responder(Variant(u"ABC"_s));
    EXPECT_ANY_THROW(S::EnquadramentoIPI(QString()));
}

TEST(CatalogosFiscais, TheInvoiceAndClassificationMembersGoThroughTheCommonCatalogue)
{
    EXPECT_EQ(Construir([] { S::NotaFiscal(w); }).Definicao.FieldResult, u"NRO_NOTA"_s);
    const TVista id = Construir([] { S::NotaFiscalID(w, true); });
    EXPECT_EQ(id.Definicao.FieldResult, u"ID"_s);
    EXPECT_TRUE(id.ConsultaAutomatico);
    EXPECT_EQ(Construir([] { S::ClassificacaoFiscal(w); }).Definicao.SQLSelect,
        Construir([] { TPN_ConsultaComum::ClassificacaoFiscal(w); }).Definicao.SQLSelect);
    EXPECT_EQ(Construir([] { S::ClassificacaoFiscalResultClass(); }).Definicao.SQLFiltro, Construir([] {
        TPN_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Ativo);
    }).Definicao.SQLFiltro);
}

// Every member of the group, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    return {
        { "FCP", [] { S::FCP(w, nullptr); } },
        { "RTCListaServicoNacional", [] { S::RTCListaServicoNacional(); } },
        { "RTC_cClassTrib", [] { S::RTC_cClassTrib(u"000"_s); } },
        { "RTC_CST", [] { S::RTC_CST(u"000001"_s); } },
        { "MovimentacaoFiscalProdutoComercioMensal",
            [] { S::MovimentacaoFiscalProdutoComercioMensal(1, 2, 3, 2024); } },
        { "MovimentacaoFiscalProdutoIndustriaMensal",
            [] { S::MovimentacaoFiscalProdutoIndustriaMensal(1, 2, 3, 2024); } },
        { "CodigoCombustivelANP", [] { S::CodigoCombustivelANP(QString()); } },
        { "TipoPedido", [] { S::TipoPedido(w, true, false); } },
        { "TipoPedido kinds", [] { S::TipoPedido({ TTipoPedidoTipo::TpPedTp_Compra }, w, false); } },
        { "TipoEntrega", [] { S::TipoEntrega(w); } },
        { "TipoPagamento", [] { S::TipoPagamento(w, true, true); } },
        { "FaturaPrazo", [] { S::FaturaPrazo(w); } },
        { "ContaCorrente", [] { S::ContaCorrente(w); } },
        { "ContaCorrente kind", [] { S::ContaCorrente(CCTp_Cheque); } },
        { "ContaCorrenteBoleto", [] { S::ContaCorrenteBoleto(1, w); } },
        { "Conta", [] { S::Conta(CtaOr_CtaReceber, w); } },
        { "ContaGeral", [] { S::ContaGeral(w); } },
        { "ContaTEF", [] { S::ContaTEF(w); } },
        { "OperacaoFinanceira", [] { S::OperacaoFinanceira(w); } },
        { "Bancos", [] { S::Bancos(); } },
        { "Moeda", [] { S::Moeda(); } },
        { "Credenciadora", [] { S::Credenciadora(w); } },
        { "CodigoCredenciadora", [] { S::CodigoCredenciadora(); } },
        { "ConfiguracaoMateraTaxas", [] { S::ConfiguracaoMateraTaxas(w); } },
        { "ConfiguracaoTokenMobile", [] { S::ConfiguracaoTokenMobile(w); } },
        { "ConfiguracaoWhatsApp", [] { S::ConfiguracaoWhatsApp(w, nullptr); } },
        { "TemplateEmail", [] { S::TemplateEmail(w, nullptr); } },
        { "TemplateWhatsApp", [] { S::TemplateWhatsApp(w, nullptr); } },
        { "Terminal", [] { S::Terminal(); } },
        { "TerminalNumero", [] { S::TerminalNumero(w); } },
        { "MaquinaPOS", [] { S::MaquinaPOS(w); } },
        { "BalancaEletronica", [] { S::BalancaEletronica(); } },
        { "Mesa", [] { S::Mesa(w); } },
        { "Reposicao", [] { S::Reposicao(u"T"_s, w, true); } },
        { "RepositorioParametro", [] { S::RepositorioParametro(w, u"ID"_s); } },
        { "ValePresente", [] { S::ValePresente(w); } },
        { "Montadora", [] { S::Montadora(w); } },
        { "CFOP", [] { S::CFOP(); } },
        { "CFOP_Codigo", [] { S::CFOP_Codigo(w); } },
        { "Operacao_ST", [] { S::Operacao_ST(w, false); } },
        { "Operacao_ST legal basis", [] { S::Operacao_ST(u"CF.STATUS = 0"_s, true); } },
        { "OperacaoBaseLegal", [] { S::OperacaoBaseLegal(w); } },
        { "BaseLegal", [] { S::BaseLegal(w); } },
        { "BaseLegalDescricao", [] { S::BaseLegalDescricao(w); } },
        { "SituacaoTributaria", [] { S::SituacaoTributaria(w); } },
        { "SPED_0500", [] { S::SPED_0500(); } },
        { "ECF", [] { S::ECF(); } },
        { "SatEquipamento", [] { S::SatEquipamento(w); } },
        { "MfeEquipamento", [] { S::MfeEquipamento(w); } },
        { "ICMS", [] { S::ICMS(w, nullptr); } },
        { "EnquadramentoIPI", [] { S::EnquadramentoIPI(w); } },
        { "ClassificacaoFiscal", [] { S::ClassificacaoFiscal(w); } },
        { "ClassificacaoFiscalIpi", [] { S::ClassificacaoFiscalIpi(3); } },
        { "ClassificacaoFiscalResultClass", [] { S::ClassificacaoFiscalResultClass(); } },
        { "CEST", [] { S::CEST(0, QString()); } },
        { "CEST of a classification", [] { S::CEST(4, u"T"_s); } },
        { "NotaFiscalID", [] { S::NotaFiscalID(w, false); } },
        { "NotaFiscalItem", [] { S::NotaFiscalItem(1); } },
        { "NotaItemCreditoSimples", [] { S::NotaItemCreditoSimples(w, nullptr); } },
        { "NotaFiscal", [] { S::NotaFiscal(w); } },
        { "RegistroC112Itens", [] { S::RegistroC112Itens(w, u"ID"_s); } },
    };
}

TEST(CatalogosFiscais, EveryStatementAndFilterPreparesOnTheSchema)
{
    const QString caminho = NovaBase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : Membros()) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// ---------------------------------------------------------------------------------------------
// On a few rows

class CatalogosFiscaisDados : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override { FCaminho = NovaBase(); }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Inserir(const QStringList &pComandos)
    {
        TObservador observador(FCaminho);
        for (const QString &sql : pComandos)
            observador.Executar(sql);
    }

    // The values of pCampo in the rows the member's lookup lists before the user filters.
    QStringList Listados(const TChamada &pChamada, const QString &pCampo = u"ID"_s)
    {
        TCaptura captura;
        pChamada();
        return Valores(FCaminho, captura.Ultima().SQL(), pCampo);
    }

    QString FCaminho;
};

TEST_F(CatalogosFiscaisDados, TaxClassificationsCountFromTheirFirstDayToTheirLastOneIncluded)
{
    const QDate hoje = QDate::currentDate();
    const auto linha = [](const QString &pCodigo, const QString &pCst, const QString &pIni,
                           const QString &pFim) {
        return u"insert into RTC_CLASSTRIB (ID, CCLASSTRIB, CCLASSTRIB_DESCRICAO, CST, CST_DESCRICAO, "
               u"DATA_INI, "
               u"DATA_FIM) values (gen_id(GEN_RTC_CLASSTRIB, 1), '%1', 'Classificação %1', '%2', 'CST %2', %3, %4)"_s
                   .arg(pCodigo, pCst, pIni, pFim);
    };
    Inserir({
        linha(u"000001"_s, u"000"_s, Data(hoje), u"null"_s), // starts today
        linha(u"000002"_s, u"000"_s, Data(hoje.addDays(-10)), Data(hoje)), // ends today
        linha(u"000003"_s, u"000"_s, Data(hoje.addDays(-10)), Data(hoje.addDays(-1))), // ended yesterday
        linha(u"000004"_s, u"200"_s, Data(hoje.addDays(1)), u"null"_s), // starts tomorrow
        linha(u"000005"_s, u"200"_s, Data(hoje.addDays(-5)), u"null"_s),
        linha(u"000005"_s, u"210"_s, Data(hoje.addDays(-5)), u"null"_s),
    });
    EXPECT_EQ(Listados([] { S::RTC_cClassTrib(QString()); }, u"CCLASSTRIB"_s),
        (QStringList { u"000001"_s, u"000002"_s, u"000005"_s }));
    EXPECT_EQ(Listados([] { S::RTC_cClassTrib(u"200"_s); }, u"CCLASSTRIB"_s), QStringList { u"000005"_s });
    EXPECT_EQ(
        Listados([] { S::RTC_CST(QString()); }, u"CST"_s), (QStringList { u"000"_s, u"200"_s, u"210"_s }));
    EXPECT_EQ(Listados([] { S::RTC_CST(u"000005"_s); }, u"CST"_s), (QStringList { u"200"_s, u"210"_s }));
    // A quote in the code is part of the literal, not the end of it.
    EXPECT_TRUE(Listados([] { S::RTC_cClassTrib(u"000' or '1'='1"_s); }, u"CCLASSTRIB"_s).isEmpty());
}

TEST_F(CatalogosFiscaisDados, SimplesCreditItemsComeFromEntryCfopsOr5605WithAnElectronicDocument)
{
    QStringList comandos {
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (10, 'FORNECEDOR', 1)"_s
    };
    // Invoice n has item 10 + n; invoice 6 has an electronic document of another kind.
    const QStringList cfops { u"1102"_s, u"5605"_s, u"5102"_s, u"6102"_s, u"7101"_s, u"2102"_s, u"3101"_s };
    for (qsizetype i = 0; i < cfops.size(); ++i) {
        const int n = int(i) + 1;
        comandos << u"insert into CFOP (ID, CFOP) values (%1, '%2')"_s.arg(n).arg(cfops[i])
                 << u"insert into NOTA_FISCAL (ID, NRO_NOTA, FK_CADASTRO, FK_CFOP) values (%1, %2, 10, %1)"_s
                        .arg(n)
                        .arg(100 + n)
                 << u"insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL) values (%1, %2)"_s.arg(10 + n).arg(n)
                 << u"insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (%1, %1, %2)"_s.arg(n)
                        .arg(n == 6 ? 1 : 3);
    }
    Inserir(comandos);
    EXPECT_EQ(Listados([] { S::NotaItemCreditoSimples(QString(), nullptr); }, u"LKP_NFI"_s),
        (QStringList { u"11"_s, u"12"_s, u"17"_s }));
}

TEST_F(CatalogosFiscaisDados, CestCodesOfAClassificationNeedAnActiveCodeAndAnActiveLink)
{
    Inserir({
        u"insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (1, '0100100', 'ATIVO LIGADO', 0)"_s,
        u"insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (2, '0100200', 'ATIVO LIGACAO INATIVA', 0)"_s,
        u"insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (3, '0100300', 'INATIVO LIGADO', 1)"_s,
        u"insert into CEST (ID, CODIGO, DESCRICAO, STATUS) values (4, '0100400', 'ATIVO SEM LIGACAO', 0)"_s,
        u"insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (1, 7, 1, 0)"_s,
        u"insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (2, 7, 2, 1)"_s,
        u"insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (3, 7, 3, 0)"_s,
        u"insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST, STATUS) values (4, 8, 4, 0)"_s,
    });
    EXPECT_EQ(Listados([] { S::CEST(0, QString()); }, u"CODIGO"_s),
        (QStringList { u"0100100"_s, u"0100200"_s, u"0100400"_s }));
    EXPECT_EQ(Listados([] { S::CEST(7, QString()); }, u"CODIGO"_s), QStringList { u"0100100"_s });
}

TEST_F(CatalogosFiscaisDados, EquipmentOfOneKindAndTheCallersConditionCannotWidenIt)
{
    Inserir({
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (10, 'LOJA', 'LOJA CENTRO', 1)"_s,
        u"insert into SAT_EQUIPAMENTO (ID, NUMERO_SERIE, MODELO, FK_EMPRESA, TIPO_EQUIPAMENTO) values (1, 'S1', 5, 10, 0)"_s,
        u"insert into SAT_EQUIPAMENTO (ID, NUMERO_SERIE, MODELO, FK_EMPRESA, TIPO_EQUIPAMENTO) values (2, 'M1', 3, 10, 1)"_s,
        u"insert into SAT_EQUIPAMENTO (ID, NUMERO_SERIE, MODELO, FK_EMPRESA, TIPO_EQUIPAMENTO) values (3, 'S2', 1, 10, 0)"_s,
    });
    EXPECT_EQ(Listados([] { S::SatEquipamento(QString()); }), (QStringList { u"1"_s, u"3"_s }));
    EXPECT_EQ(Listados([] { S::MfeEquipamento(QString()); }), QStringList { u"2"_s });
    EXPECT_EQ(Listados([] { S::SatEquipamento(u"SAT.ID = 1 or SAT.ID = 2"_s); }), QStringList { u"1"_s });
    EXPECT_EQ(Listados([] { S::MfeEquipamento(u"MFE.ID = 1 or MFE.ID = 2"_s); }), QStringList { u"2"_s });
}

TEST_F(CatalogosFiscaisDados, OperationsWithALegalBasisAreListedOnceAndOperationZeroNever)
{
    Inserir({
        u"insert into CLASSIFICACAO_FISCAL (ID, CODIGO, STATUS) values (7, '85234910', 0)"_s,
        u"insert into OPERACAO_ST (ID, DESCRICAO) values (0, 'NENHUMA')"_s,
        u"insert into OPERACAO_ST (ID, DESCRICAO) values (5, 'SUBSTITUICAO')"_s,
        u"insert into OPERACAO_ST (ID, DESCRICAO) values (6, 'SEM BASE')"_s,
        u"insert into BASE_LEGAL (ID, DESCRICAO, FK_OPERACAO, DESTINO) values (1, 'BASE A', 5, 0)"_s,
        u"insert into BASE_LEGAL (ID, DESCRICAO, FK_OPERACAO, DESTINO) values (2, 'BASE B', 5, 1)"_s,
        u"insert into BASE_LEGAL (ID, DESCRICAO, FK_OPERACAO, DESTINO) values (3, 'BASE ZERO', 0, 0)"_s,
        u"insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO) values (1, 1, 'ART. 1')"_s,
        u"insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO) values (2, 2, 'ART. 2')"_s,
        u"insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO) values (3, 3, 'ART. 3')"_s,
        u"insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (1, 1, 7)"_s,
        u"insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (2, 2, 7)"_s,
        u"insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (3, 3, 7)"_s,
    });
    EXPECT_EQ(Listados([] { S::Operacao_ST(QString(), false); }), (QStringList { u"6"_s, u"5"_s }));
    EXPECT_EQ(Listados([] { S::Operacao_ST(u"CF.ID = 7"_s, true); }), QStringList { u"5"_s });
    EXPECT_EQ(Listados([] { S::OperacaoBaseLegal(QString()); }), (QStringList { u"0"_s, u"5"_s }));
    EXPECT_EQ(Listados([] { S::BaseLegal(QString()); }, u"DESTINO"_s),
        (QStringList { u"INTERNO"_s, u"INTERESTADUAL"_s, u"INTERNO"_s }));
}

TEST_F(CatalogosFiscaisDados, IpiFramingsShowTheirCstGroup)
{
    QStringList comandos;
    for (int tipo : { 0, 1, 2, 3, 4, 7 })
        comandos
            << u"insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (%1, '%2', %1, 'X')"_s
                   .arg(tipo)
                   .arg(100 + tipo);
    Inserir(comandos);
    EXPECT_EQ(Listados([] { S::EnquadramentoIPI(QString()); }, u"GRUPO_CST"_s),
        (QStringList { u"Imunidade"_s, u"Suspensão"_s, u"Isenção"_s, u"Redução"_s, u"Outros"_s, QString() }));
}

TEST_F(CatalogosFiscaisDados, TermsAccountsAndOrderTypesListWhatTheirConditionsKeep)
{
    Inserir({
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (0, 'SEM PRAZO', 0)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (1, '30 DIAS', 0)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (2, 'DIA 10', 1)"_s,
        u"insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, AGENCIA, DIGITO_AGENCIA) values (1, 'BANCO', 0, 0, '1234', '5')"_s,
        u"insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS) values (2, 'CAIXA', 1, 0)"_s,
        u"insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS) values (3, 'CAIXA ANTIGO', 1, 1)"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (1, 'VENDA', 0)"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (2, 'COMPRA', 1)"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (3, 'DEVOLUCAO DE VENDA', 2)"_s,
    });
    EXPECT_EQ(Listados([] { S::FaturaPrazo(QString()); }), (QStringList { u"1"_s, u"2"_s }));
    EXPECT_EQ(Listados([] { S::ContaCorrente(CCTp_Caixa); }), QStringList { u"2"_s });
    EXPECT_EQ(Listados([] {
        S::TipoPedido(
            { TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda }, QString(), false);
    }),
        (QStringList { u"1"_s, u"3"_s }));
}

TEST_F(CatalogosFiscaisDados, MonthlyFiscalMovementOfAProduct)
{
    Inserir({
        u"insert into PRODUTO (ID, DESCRICAO) values (50, 'PARAFUSO')"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (1, 'AJUSTE FISCAL', 17, 'S')"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (2, 'VENDA', 0, 'S')"_s,
        u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, ESTOQUE_ENTRADA_SAIDA) values (3, 'ENTRADA PRODUCAO', 4, 'E')"_s,
        // Printed in March (listed), not printed, and printed in April.
        u"insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_COMPETENCIA, ENTRADA_SAIDA) values (20, 900, 1, '2024-03-15', 'S')"_s,
        u"insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_COMPETENCIA, ENTRADA_SAIDA) values (21, 901, 0, '2024-03-15', 'S')"_s,
        u"insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, DATA_COMPETENCIA, ENTRADA_SAIDA) values (22, 902, 1, '2024-04-01', 'S')"_s,
        u"insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 20, 50, 2, 10)"_s,
        u"insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 21, 50, 2, 10)"_s,
        u"insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (3, 22, 50, 2, 10)"_s,
        // 30 a closed fiscal adjustment; 31 an invoiced sale a production order consumes; 32
        // the entry of a production order, counted by its entry date; 33 an open adjustment.
        u"insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_TIPO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (30, 300, 2, 1, '2024-03-10', null)"_s,
        u"insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_TIPO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (31, 301, 4, 2, '2024-03-11', null)"_s,
        u"insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_TIPO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (32, 302, 2, 3, '2024-02-28', '2024-03-20')"_s,
        u"insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_TIPO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (33, 303, 1, 1, '2024-03-12', null)"_s,
        u"insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) select ID, ID, 50, 1, 5 from PEDIDO"_s,
        u"insert into ORDEM_PRODUCAO (ID, FK_PEDIDO_ENTRADA) values (1, 32)"_s,
        u"insert into ORDEM_PRODUCAO_ITEM (ID, FK_ORDEM_PRODUCAO, FK_PEDIDO_SAIDA) values (1, 1, 31)"_s,
    });
    for (const int empresa : { 0, 99 }) {
        SCOPED_TRACE(empresa);
        EXPECT_EQ(Listados([empresa] { S::MovimentacaoFiscalProdutoComercioMensal(empresa, 50, 3, 2024); }),
            (QStringList { u"20"_s, u"30"_s }));
        EXPECT_EQ(Listados([empresa] { S::MovimentacaoFiscalProdutoIndustriaMensal(empresa, 50, 3, 2024); }),
            (QStringList { u"20"_s, u"31"_s, u"32"_s }));
    }
    EXPECT_EQ(Listados([] { S::MovimentacaoFiscalProdutoIndustriaMensal(0, 50, 3, 2024); }, u"NRO_NOTA"_s),
        (QStringList { u"900"_s, u"301"_s, u"302"_s }));
}

// In the dialog, as a user meets it: the term lookup searches by description, shows the type
// words and gives the key of the row chosen with the keyboard.
TEST_F(CatalogosFiscaisDados, PaymentTermsShowTheirTypeAndGiveTheChosenKey)
{
    Inserir({
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (0, 'DIA ZERO', 0)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (1, 'TRINTA', 0)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (2, 'DIA 10', 1)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (3, 'DIA SEM TIPO', null)"_s,
        u"insert into FATURA_PRAZO (ID, DESCRICAO, TIPO) values (4, 'DIA CORRIDO', 0)"_s,
    });
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    TConsultaGenerica::INICIALIZAR();
    TestSupport::TRespostasModais respostas;
    QStringList linhas;
    respostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *descricao = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        EXPECT_TRUE(descricao && descricao->isVisibleTo(&dialogo));
        if (descricao) {
            QTest::mouseClick(descricao, Qt::LeftButton);
            QTest::keyClicks(descricao, u"DIA"_s);
            QTest::keyClick(descricao, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&dialogo] { return dialogo.Grid()->model()->rowCount() == 3; }));
        }
        linhas = TestConsulta::Linhas(dialogo);
        TestConsulta::Confirmar(dialogo, TestConsulta::LinhaDoCodigo(dialogo, u"2"_s));
    });
    EXPECT_EQ(S::FaturaPrazo(QString()), 2);
    EXPECT_EQ(linhas,
        (QStringList { u"2|DIA 10|Fixo"_s, u"3|DIA SEM TIPO|INDEFINIDO"_s, u"4|DIA CORRIDO|Corrido"_s }));
    EXPECT_EQ(respostas.Inesperados, 0);
}

// Without filter choices the payment types are listed at once, with no filter bar to search in.
TEST_F(CatalogosFiscaisDados, PaymentTypesWithoutFilterChoicesAreListedAtOnce)
{
    Inserir({
        u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (1, 'DINHEIRO', 0, 0)"_s,
        u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CHEQUE', 1, 1)"_s,
        u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (3, 'PIX', 11, 0)"_s,
    });
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    TConsultaGenerica::INICIALIZAR();
    TestSupport::TRespostasModais respostas;
    QStringList linhas;
    bool barraDeFiltros = true;
    respostas.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        linhas = TestConsulta::Linhas(dialogo);
        barraDeFiltros = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s)->isVisibleTo(&dialogo);
        TestConsulta::Confirmar(dialogo, TestConsulta::LinhaDoCodigo(dialogo, u"3"_s));
    });
    EXPECT_EQ(S::TipoPagamento(QString(), false, true), 3);
    EXPECT_EQ(linhas, (QStringList { u"1|DINHEIRO"_s, u"3|PIX"_s }));
    EXPECT_FALSE(barraDeFiltros);
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
