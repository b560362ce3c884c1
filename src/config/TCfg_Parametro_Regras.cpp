// The rules that keep the parameter row consistent while a user edits it: the defaults of a
// new row, the rules of nine columns when they change, the split of the barcode segment texts
// on load and their join on save, and the checks of a save in the order the user meets them.

#include "config/TCfg_Parametro.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QScopeGuard>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QStringList kPadraoN = { u"MULTI_EMPRESA"_s, u"CONTROLE_TROCA_OPERADOR"_s, u"CPF_CNPJ_NULO"_s,
    u"PDV_VENDEDOR_OBRIGATORIO"_s, u"PDV_VENDEDOR_EXT_OBRIGATORIO"_s, u"PDV_DIGITA_QUANTIDADE"_s,
    u"PDV_DIGITA_VALOR"_s, u"CODBARRAS_IGUAL_ID"_s, u"VALIDA_VENDEDOR"_s, u"GERAR_DUPLICATA_TOTAL_PREBAIXA"_s,
    u"FATURA_PRAZO_OBRIGATORIO"_s, u"UTILIZA_CONTA_RECEBER_MULTIPLA"_s, u"ITEM_REPETIDO_COMPRA"_s,
    u"AGRUPA_ITEM_COMPRA"_s, u"GERA_CREDITO_DEVOLUCAO_VENDA"_s, u"PDV_UTILIZA_PRE_BAIXA"_s,
    u"TRAVA_ITEM_REPETIDO"_s, u"PDV_SELECIONA_TABELA_PRECO"_s, u"DOC_FISCAL_NFE_MODELO55"_s,
    u"DOC_FISCAL_NFCE_MODELO65"_s, u"DOC_FISCAL_NF_MODELO1"_s, u"DOC_FISCAL_OUTROS"_s,
    u"UTILIZA_MODULO_CHINES"_s, u"UTILIZA_VENDEDOR_EXTERNO"_s, u"UTILIZA_REFERENCIA_SEQUENCIAL"_s,
    u"UTILIZA_REFERENCIA"_s, u"UTILIZA_CB_FORMATADO"_s, u"UTILIZA_DEPARTAMENTO"_s, u"UTILIZA_TRADUCAO"_s,
    u"UTILIZA_FIDELIDADE"_s, u"PERMITE_CPF_CNPJ_DUPLICADO"_s, u"PARECELA_ARREDONDAR"_s, u"UTILIZA_FARMACIA"_s,
    u"IMP_XML_PED_COMPRA_AUTO"_s, u"PEDIDO_VENDA_CALCULA_SUBST_TRIB"_s, u"VENDA_PEDIDO_ST_CALCULA"_s,
    u"MOSTRAR_ESTOQUE_DIG_PED_VENDA"_s, u"IMPRIMIR_LOGOTIPO"_s, u"PEDIDO_AGRUPAR_ITEMS"_s,
    u"PEDIDO_VENDA_REPRESENTACAO"_s, u"PEDIDO_VENDA_IMAGEM_EXIBIR"_s, u"COPIAAUTOMATICOENDNF"_s,
    u"PEDIDO_VENDA_CALCULA_VOLUMES"_s, u"SITE_UTILIZA_LOJA_VIRTUAL"_s, u"PDV_CONTROLA_ENTREGA"_s,
    u"MESA_NA_COMANDA"_s, u"HORARIO_VERAO"_s, u"CTRL_PGTO_CADASTRO"_s, u"PERMITE_MEIA_CAIXA"_s,
    u"OBRIG_GERAR_CONTAS_RECEBER"_s, u"CONTA_DATAPAGTO_AUTO"_s,
    u"CONTA_RECALCULO_AUTO"_s, u"PREENCHE_DADOS_CARTAO"_s, u"OS_CALCULA_ESTOQUE"_s, u"UTILIZA_CODIGO_CAIXA"_s,
    u"CONTROLA_VASILHAME"_s, u"DIGITA_HISTORICO"_s, u"OS_TEC_RESP_ITEM"_s, u"CALCULA_PESO_AUTOMATICO"_s };

const QStringList kPadraoS = { u"PERMITE_FECHAR_CAIXA_PED_ABERTO"_s, u"UTILIZA_PAGTOS_VENDA"_s,
    u"VERIFICA_PEDIDO_ABERTO_CLIENTE"_s, u"NOTA_FISCAL_DUPLICATA_IMPRIMIR"_s, u"CONTROLA_TERMINAL_EMPRESA"_s,
    u"UTILIZA_CODIGO_MENU"_s };

// CONTROLE_CAIXA goes first, before CONTROLE_TROCA_OPERADOR of the 'N' group.
const QStringList kPadraoZero = { u"FORMULA_PERCENTUAL"_s, u"UTILIZA_NRO_FICHA"_s, u"ORDEM_SERVICO_UTILIZA"_s,
    u"CONSULTA_SALDO_ESTOQUE"_s, u"VENDEDOR_VISUALIZA_CLIENTE"_s, u"VENDEDOR_VISUALIZA_VENDA"_s,
    u"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"_s, u"PDV_TROCA_TIPO"_s, u"CB_VALORTOTAL"_s, u"CB_PESOTOTAL"_s,
    u"CB_CODIGOPRODUTO"_s, u"ATUALIZA_PRC_ULT_COMPRA"_s, u"ORDEM_SERVICO_CATEGORIA"_s, u"GERACAO_SENHA"_s,
    u"CONTROLA_CREDITO_CHEQUE"_s, u"CONTROLA_CREDITO_TIPO"_s, u"DATA_DUPLICATA_NF_COMPRA"_s,
    u"TIPO_TAXA_ENTREGA"_s, u"REVISAO_CADASTRO"_s, u"COPIA_PEDIDO_VENDA"_s, u"TRAVA_VALOR_MINIMO_VENDA"_s,
    u"TRAVA_QTDE_MINIMA_VENDA"_s, u"TRAVA_QTDE_MAXIMA_VENDA"_s, u"REVISAO_DIAS"_s, u"VENDEDOR_MODULO_UTILIZA"_s,
    u"UTILIZA_APROVACAO_CLIENTE"_s, u"EDITA_OBSERVACAO"_s, u"PESQUISA_DATA_PADRAO"_s };

const QStringList kPadraoUm = { u"CONSULTA_AUTOMATICA_CNPJ"_s, u"STATUS_PS_NORVIASERVER"_s,
    u"STATUS_PS_ECOMMERCE"_s, u"STATUS_PS_MOBILE"_s, u"PDV_RECEBIMENTO_CREDIARIO"_s,
    u"APROVACAO_AUTOMATICA_PDV"_s };

// A barcode segment column and the start and end fields it is edited in.
struct TSegmento {
    QString Coluna;
    QString Inicio;
    QString Fim;
};

const QList<TSegmento> kSegmentos = { { u"CB_VALORTOTAL"_s, u"CB_VALOR_INI"_s, u"CB_VALOR_FIM"_s },
    { u"CB_PESOTOTAL"_s, u"CB_PESO_INI"_s, u"CB_PESO_FIM"_s },
    { u"CB_CODIGOPRODUTO"_s, u"CB_CODIGOPROD_INI"_s, u"CB_CODIGOPROD_FIM"_s } };

const QString kMesmoNrFicha = u"Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário "_s;

void Recusar(const QString &pMensagem)
{
    throw TExceptionValidacao(pMensagem);
}

void AtribuirOuZero(TField &pCampo, const QString &pTexto)
{
    try {
        pCampo.SetAsString(pTexto);
    } catch (const std::exception &) {
        pCampo.SetAsString(u"0"_s);
    }
}

} // namespace

bool TCfg_Parametro::Flag(const QString &pCampo, QChar pValor)
{
    return Campo(pCampo)->AsString() == QString(pValor);
}

int TCfg_Parametro::Codigo(const QString &pCampo)
{
    return Campo(pCampo)->AsInteger();
}

void TCfg_Parametro::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() == DtSetSt_Browsing)
        AtribuirPadroes();
}

void TCfg_Parametro::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() == DtSetSt_Loading) {
        SepararSegmentosCodigoBarras();
        return;
    }
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    JuntarSegmentosCodigoBarras();
    if (TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) != RegSt_Deleting)
        ValidarGravacao();
}

TCfg_Parametro::TValoresPadrao TCfg_Parametro::PadroesEmOrdem()
{
    TValoresPadrao padroes { { u"CONTROLE_CAIXA"_s, Variant(0) } };
    for (const QString &campo : kPadraoN)
        padroes.append({ campo, Variant(u"N"_s) });
    for (const QString &campo : kPadraoS)
        padroes.append({ campo, Variant(u"S"_s) });
    for (const QString &campo : kPadraoZero)
        padroes.append({ campo, Variant(0) });
    for (const QString &campo : kPadraoUm)
        padroes.append({ campo, Variant(1) });
    padroes.append({ u"CONTROLA_LIMITE_DESCONTO"_s, Variant(3) });
    padroes.append({ u"PS_PREFIX_ANTIGO"_s, Variant(u"[Q]"_s) });
    padroes.append({ u"PS_PREFIX_NOVO"_s, Variant(u"[A]"_s) });
    return padroes;
}

// The one linked rule the defaults start: the exchange kind set after the credit flag decides it.
TCfg_Parametro::TValoresPadrao TCfg_Parametro::ValoresDeNovaLinha()
{
    TValoresPadrao valores = PadroesEmOrdem();
    const auto troca = std::find_if(
        valores.cbegin(), valores.cend(), [](const auto &pPar) { return pPar.first == u"PDV_TROCA_TIPO"; });
    for (auto &[campo, valor] : valores)
        if (campo == u"GERA_CREDITO_DEVOLUCAO_VENDA")
            valor = Variant(troca->second.AsInteger() == 0 ? u"S"_s : u"N"_s);
    return valores;
}

// The change rules stay on while the defaults are set, so the linked columns end as a user
// choosing them would leave them.
void TCfg_Parametro::AtribuirPadroes()
{
    for (const auto &[campo, valor] : PadroesEmOrdem())
        Campo(campo)->SetAsVariant(valor);
    // A name longer than Firebird 3 allows (31 characters): only a database of a later engine
    // can hold it.
    if (TField *campo = FDtSet->FindField(u"REPRESENTACAO_GERA_CONTA_RECEBER"_s))
        campo->SetAsString(u"N"_s);
}

void TCfg_Parametro::AtribuirSemRegra(TField &pCampo, const Variant &pValor)
{
    TField::TFieldNotifyEvent regra = std::exchange(pCampo.OnChange, nullptr);
    const auto religar = qScopeGuard([&] { pCampo.OnChange = std::move(regra); });
    pCampo.SetAsVariant(pValor);
}

void TCfg_Parametro::FieldOnChange(TField *Sender)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"CONTROLE_CAIXA" && Sender->AsInteger() == 0) {
        Campo(u"CONTROLE_TROCA_OPERADOR"_s)->SetAsString(u"N"_s);
    } else if (nome == u"PDV_TROCA_TIPO") {
        TField &credito = *Campo(u"GERA_CREDITO_DEVOLUCAO_VENDA"_s);
        AtribuirSemRegra(credito, Variant(Sender->AsInteger() == 0 ? u"S"_s : u"N"_s));
    } else if (nome == u"GERA_CREDITO_DEVOLUCAO_VENDA") {
        TField &troca = *Campo(u"PDV_TROCA_TIPO"_s);
        AtribuirSemRegra(troca, Variant(Sender->AsString() == u"S" ? 0 : 1));
    } else if (nome.startsWith(u"DOC_FISCAL_")) {
        if (Flag(u"DOC_FISCAL_OUTROS"_s, u'S') && Sender->AsString() == u"S") {
            Campo(u"DOC_FISCAL_NFE_MODELO55"_s)->SetAsString(u"N"_s);
            Campo(u"DOC_FISCAL_NF_MODELO1"_s)->SetAsString(u"N"_s);
        }
    } else if (nome.startsWith(u"TAXA_SERVICO")) {
        // The amount without its minus sign; the rule runs again for the new value.
        if (Sender->AsString().startsWith(u'-'))
            Sender->SetAsFloat(-Sender->AsFloat());
    }
}

void TCfg_Parametro::SepararSegmentosCodigoBarras()
{
    for (const TSegmento &segmento : kSegmentos) {
        const QString texto = Campo(segmento.Coluna)->AsString();
        const qsizetype virgula = texto.indexOf(u',');
        AtribuirOuZero(*Campo(segmento.Inicio), virgula < 0 ? u"0"_s : texto.left(virgula));
        AtribuirOuZero(*Campo(segmento.Fim), virgula < 0 ? u"0"_s : texto.mid(virgula + 1));
    }
}

void TCfg_Parametro::JuntarSegmentosCodigoBarras()
{
    for (const int i : { 1, 0, 2 }) {
        const TSegmento &segmento = kSegmentos[i];
        Campo(segmento.Coluna)
            ->SetAsString(Campo(segmento.Inicio)->AsString() + u',' + Campo(segmento.Fim)->AsString());
    }
}

void TCfg_Parametro::ValidarGravacao()
{
    for (const QString &taxa : { u"TAXA_SERVICO"_s, u"TAXA_SERVICO_COVER"_s, u"TAXA_SERVICO_ENTREGA"_s })
        if (Campo(taxa)->IsNull())
            Campo(taxa)->SetAsFloat(0);
    ValidarEncomenda();
    if (Flag(u"PDV_VENDEDOR_EXT_OBRIGATORIO"_s, u'S') && Flag(u"UTILIZA_VENDEDOR_EXTERNO"_s, u'N'))
        Recusar(u"Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\r"
                "Verifique a aba Vendedor"_s);
    ValidarStatusProdutoSubstituto();
    ValidarVendedor();
    Campo(u"ENVIADO"_s)->SetAsString(u"N"_s);
    if (Codigo(u"TRAVA_QTDE_MAXIMA_VENDA"_s) != 0 && !Flag(u"PEDIDO_AGRUPAR_ITEMS"_s, u'S'))
        Avisar(u"Para correta validação da quantidade máxima, habilite o agrupamento de itens."_s);
    ValidarSistemaFlex();
    if (Flag(u"FATURA_PRAZO_OBRIGATORIO"_s, u'N') && Flag(u"OBRIG_GERAR_CONTAS_RECEBER"_s, u'S'))
        Recusar(u"Fatura Prazo deve ser Obrigatório!"_s);
    ValidarControleEntrega();
    if (Campo(u"ISS_PERCENTUAL"_s)->AsString().trimmed().isEmpty())
        Campo(u"ISS_PERCENTUAL"_s)->SetAsFloat(0);
    ValidarEmpresaPadrao();
    ValidarNroFicha();
}

void TCfg_Parametro::ValidarEncomenda()
{
    int preenchidos = 0;
    const QStringList campos
        = { u"FK_TIPO_PEDIDO_ENCOMENDA"_s, u"FK_TIPO_PEDIDO_ENCOMENDA_VENDA"_s, u"FK_TIPO_PAGAMENTO_ENCOMENDA"_s };
    for (const QString &campo : campos)
        preenchidos += Campo(campo)->IsNull() ? 0 : 1;
    if (preenchidos != 0 && preenchidos != campos.size())
        Recusar(u"O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"_s);
}

void TCfg_Parametro::ValidarStatusProdutoSubstituto()
{
    const int servidor = Codigo(u"STATUS_PS_NORVIASERVER"_s);
    if (servidor != 1
        && (Codigo(u"STATUS_PS_ECOMMERCE"_s) != servidor || Codigo(u"STATUS_PS_MOBILE"_s) != servidor))
        Recusar(u"Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do NorviaServer"_s);
}

void TCfg_Parametro::ValidarVendedor()
{
    if (Codigo(u"VENDEDOR_MODULO_UTILIZA"_s) == 0)
        return;
    if (Flag(u"PDV_VENDEDOR_EXT_OBRIGATORIO"_s, u'S'))
        Recusar(u"Vendedor Externo não pode ser obrigatório para o Modulo de Vendedor selecionado."_s);
    if (Codigo(u"VENDEDOR_VISUALIZA_CLIENTE"_s) != 0 || Codigo(u"VENDEDOR_VISUALIZA_VENDA"_s) != 0)
        Recusar(u"Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado."_s);
}

void TCfg_Parametro::ValidarSistemaFlex()
{
    if (!Flag(u"UTILIZA_SISTEMA_FLEX"_s, u'S'))
        return;
    if (Campo(u"FK_TABELA_PRECO_FLEX"_s)->IsNull())
        Recusar(u"Informe a tabela de preço de referência do Sistema Flex!"_s);
    if (Codigo(u"VENDEDOR_MODULO_UTILIZA"_s) != 0)
        Recusar(u"O Sistema Flex é incompatível com o modulo de vendedor selecionado!"_s);
    if (Codigo(u"TIPO_VENDA_DESCONTO"_s) != 0)
        Recusar(u"Para utilizar o Sistema Flex, o desconto na venda deve ser Nenhum!"_s);
    if (Codigo(u"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"_s) != 0)
        Recusar(u"O Sistema Flex é incompatível com IPI embutido no valor unitário!"_s);
}

// An empty delivery control is not the complete one, so the sales pipeline still asks for it.
void TCfg_Parametro::ValidarControleEntrega()
{
    const TField &controle = *Campo(u"CONTROLE_ENTREGA"_s);
    if (!controle.IsNull() && controle.AsInteger() == 1)
        return;
    const Variant empresa
        = Banco().GetLookup(Variant(1), u"CONTROLA_PROCESSO_VENDA"_s, u"PARAMETROS_IMPRESSO"_s, u"FK_EMPRESA"_s);
    if (empresa.IsNullOrEmpty())
        return;
    const Variant etapa = Banco().GetLookup(
        Variant(6), u"TIPO"_s, u"SYS_CONTROLE_PROCESSO_ITEM"_s, u"ID"_s, u"UTILIZA <> 1"_s);
    if (!etapa.IsNullOrEmpty())
        Recusar(u"Ao utilizar o Controle de processo de venda o Controle de entrega deve ser o completo!"_s);
}

void TCfg_Parametro::ValidarEmpresaPadrao()
{
    const Variant status = Banco().GetLookup(Campo(u"FK_EMPRESA"_s)->AsVariant(), u"ID"_s, u"CADASTRO"_s,
        u"STATUS"_s, u"CHK_EMPRESA = 'S'"_s);
    if (!status.IsNullOrEmpty() && status.AsInteger() == 2)
        Recusar(u"Empresa padrão selecionada está inativa!"_s);
}

void TCfg_Parametro::ValidarNroFicha()
{
    if (Codigo(u"UTILIZA_NRO_FICHA"_s) != 2)
        return;
    std::unique_ptr<TAbsTransaction> transacao(Banco().GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> comandas(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    bool semComanda = true;
    try {
        comandas->SQL().SetText(u"select * from COMANDA"_s);
        comandas->Open();
        semComanda = comandas->IsEmpty();
        comandas->Close();
    } catch (...) {
        transacao->Rollback();
        throw;
    }
    if (semComanda) {
        transacao->Rollback();
        Recusar(kMesmoNrFicha + u"ter uma comanda cadastrada!"_s);
    }
    transacao->Commit();
    if (Codigo(u"CONTROLA_COMANDA"_s) == 1)
        Recusar(kMesmoNrFicha + u"o parametro valida comanda estar como Sim!"_s);
}
