#include "access/TPN_TraducaoErro.h"

#include "access/T_ExceptionForm.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/fb/EFbError.h"

#include <ibase.h>

#include <iterator>

namespace {

enum class TTipoPadrao : quint8 {
    Texto,
    ChaveEstrangeira,
    ChaveEstrangeiraPrefixo,
    ChaveUnica,
    ChaveUnicaTresBrancos,
    IndiceUnico,
    IndiceUnicoPrefixo,
    Coluna,
    ColunaNula,
    ServicoSatTempoEsgotado,
    ServicoSatFalhaSoap,
};

// Constraint rows: Nome is the constraint or index and Tabela its table. Column rows: Nome is
// the table and Tabela the column.
struct TLinha {
    TTipoPadrao Tipo;
    const char *Nome;
    const char *Tabela;
    const char *Mensagem;
};

const TLinha kLinhas[] = {
    { TTipoPadrao::Texto, "is not a valid date", "", "Data Inválida!" },
    { TTipoPadrao::Texto, "is not a valid time", "", "Hora Inválida!" },
    { TTipoPadrao::Texto, "Use escape key to abandon changes", "",
        "Valor Inválido!\rTecle ESC para cancelar a alteração." },
    { TTipoPadrao::ChaveEstrangeira, "FK_VENDA_PRE_ITEM_3", "VENDA_PRE_ITEM",
        "Não foi possível excluir o Código de Barras pois o mesmo já foi utilizado em venda." },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_2", "CONF_ORDEM_PRODUCAO_GRADE",
        "Não foi possível excluir, pois a grade está vinculada a uma ordem de produção!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_3", "CONF_ORDEM_PRODUCAO_GRADE",
        "Não foi possível excluir, pois a cor está vinculada a uma ordem de produção!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_GRADE_4", "CONF_ORDEM_PRODUCAO_GRADE",
        "Não foi possível excluir, pois o tamanho está vinculado a uma ordem de produção!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_3", "PRODUTO_GRADE_ITEM",
        "Não foi possível excluir, pois o item está vinculado à grade de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_4", "PRODUTO_GRADE_ITEM",
        "Não foi possível excluir, pois o item está vinculado à grade de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_ITEM_5", "PRODUTO_GRADE_ITEM",
        "Não foi possível excluir, pois o item está vinculado à grade de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_3", "PRODUTO_GRADE",
        "Não foi possível excluir, pois o registro está vinculado à grade de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_4", "PRODUTO_GRADE",
        "Não foi possível excluir, pois o registro está vinculado à grade de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_1", "PRODUTO",
        "Essa unidade não pode ser excluída, pois está vinculada à algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_9", "PRODUTO",
        "Esse registro não pode ser excluído, pois está vinculado à algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_10", "PRODUTO",
        "Esse registro não pode ser excluído, pois está vinculado à algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_11", "PRODUTO",
        "Esse registro não pode ser excluído, pois está vinculado à algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_13", "PRODUTO",
        "Esse registro não pode ser excluído, pois está vinculado à algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_6", "CONTA",
        "Esse registro não pode ser excluído, pois está vinculado à alguma conta!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_9", "NOTA_FISCAL_ITEM",
        "Esse registro não pode ser excluído, pois está vinculado à algum item de nota fiscal!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_MENSALIDADE_2", "CONTA_PARCELA_MENSALIDADE",
        "Essa mensalidade não pode ser excluida, pois está vinculada a uma conta a receber!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_CONF_3", "PRODUTO_CONF",
        "Esse registro não pode ser excluído, pois está vinculado à configuração de algum produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PARAMETROS_IMPRESSO_2", "PARAMETROS_IMPRESSO",
        "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!" },
    { TTipoPadrao::ChaveUnicaTresBrancos, "IND_SYS_USUARIO_3", "SYS_USUARIO",
        "Esse grupo de empresa já possui um usuário!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_ITEM_3", "PEDIDO_ITEM",
        "Não foi possível excluir, pois o produto está vinculado à algum item de pedido!" },
    { TTipoPadrao::ChaveUnica, "IND_SYS_USUARIO_3", "SYS_USUARIO", "Código de validação já cadastrado!" },
    { TTipoPadrao::Texto, "The allowed range is -32768 to 32767", "",
        "O valor digitado está além do limite permitido!" },
    { TTipoPadrao::Texto, "is not a valid integer value", "", "Campo Inteiro com valor inválido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_ENDERECO_ENTREGA_1", "PEDIDO_ENTREGA",
        "Não foi possível excluir o endereço, pois está vinculado à entrega de algum pedido!" },
    { TTipoPadrao::ChaveEstrangeiraPrefixo, "FK_PARAMETROS_IMPRESSO", "",
        "Não foi possível excluir o Layout pois o mesmo está sendo utilizado!" },
    { TTipoPadrao::IndiceUnico, "IND_VALOR_PRODUTO", "", "Valor de produto já cadastrado!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "ALTURA", "Altura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "COMPRIMENTO", "Comprimento inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "LARGURA", "Largura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO", "LARGURA", "Largura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO", "GRAMATURA", "Gramatura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO", "VALOR_TINGIMENTO", "Valor de tingimento inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE", "CUSTO", "Custo inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE", "PESO_LIQUIDO", "Peso líquido inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE", "PESO_BRUTO", "Peso bruto inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE", "CUBAGEM", "Cubagem inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO", "PESO_LIQUIDO", "Peso líquido inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO", "PESO_BRUTO", "Peso bruto inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO", "CUBAGEM", "Cubagem inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO", "CUSTO", "Custo inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO", "CUSTO_DOLAR", "Custo em dólar inválido!" },
    { TTipoPadrao::Coluna, "PEDIDO", "FK_EMPRESA", "Empresa inválida!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_2", "PRODUTO",
        "Não foi possível gravar, pois foi excluído um Subgrupo que está vinculado à um produto." },
    { TTipoPadrao::IndiceUnico, "IND_INVENTARIO_SALDO_INICIAL", "",
        "Saldo inicial de inventário já cadastrado!" },
    { TTipoPadrao::IndiceUnico, "IND_DIV_TAXA_SERV_CONTROLE_1", "",
        "Divisão da taxa de serviço já cadastrada!" },
    { TTipoPadrao::IndiceUnico, "UNQ_TERMINAL_EMPRESA", "", "Terminal já cadastrado para esta empresa!" },
    { TTipoPadrao::ColunaNula, "CARTAO", "COMISSAO_FINANCEIRA",
        "Por favor, preencha a comissão financeira do cartão!" },
    { TTipoPadrao::IndiceUnico, "UNQ_PAR_FRANQUIA_EMP", "",
        "Parâmetro de franquia já cadastrado para esta empresa!" },
    { TTipoPadrao::Coluna, "CONF_ORDEM_PRODUCAO", "FK_EMPRESA", "Empresa inválida!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONF_ORDEM_PRODUCAO_BENEF_2", "CONF_ORDEM_PRODUCAO_BENEF",
        "Não foi possível excluir, pois o beneficiamento está vinculado a uma ordem de produção!" },
    { TTipoPadrao::Coluna, "PEDIDO", "FK_CADASTRO", "Cliente inválido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_FINANCEIRO_CHEQUE_2", "FINANCEIRO_CHEQUE",
        "Não foi possível excluir, pois o registro está vinculado a um cheque!" },
    { TTipoPadrao::IndiceUnico, "IND_LISTA_SERVICO", "", "Item da lista de serviço já cadastrado!" },
    { TTipoPadrao::IndiceUnico, "IND_PRODUTO_CTL_EST_1", "",
        "Controle de estoque do produto já cadastrado!" },
    { TTipoPadrao::IndiceUnico, "IND_PRODUTO_CTL_EST_ITEM_1", "",
        "Item do controle de estoque já cadastrado!" },
    { TTipoPadrao::Texto, "numeric value is out of range", "", "Valor numérico maior que o permitido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONSIGNACAO_MOV_3", "CONSIGNACAO_MOVIMENTO",
        "Não foi possível excluir, pois o registro está vinculado a uma consignação!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_FISCAL_CORRECAO_1", "NOTA_FISCAL_CORRECAO",
        "Não foi possível excluir a nota fiscal, pois ela possui carta de correção!" },
    { TTipoPadrao::IndiceUnico, "IND_PRODUTO_1", "", "Código de produto já cadastrado!" },
    { TTipoPadrao::Coluna, "CADASTRO", "LIMITE_VENDA_VALOR",
        "O Valor Limite de Venda tem que ser maior ou igual a zero!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_FISCAL_3", "PRODUTO_FISCAL",
        "Não foi possível excluir, pois o registro está vinculado aos dados fiscais de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_GRADE_FISCAL_3", "PRODUTO_GRADE_FISCAL",
        "Não foi possível excluir, pois o registro está vinculado aos dados fiscais da grade de um "
        "produto!" },
    { TTipoPadrao::Texto, "Insufficient memory for this operation", "",
        "O programa não conseguiu continuar porque atingiu o limite de memória que ele pode usar." },
    { TTipoPadrao::Texto, "Trying to store a string of length", "",
        "Quantidade de caracteres maior que o permitido!" },
    { TTipoPadrao::ChaveUnica, "UNQ_PRODUTO_1", "PRODUTO", "Produto já cadastrado!" },
    { TTipoPadrao::Texto, "is not a valid value for field", "", "Valor inválido!\rPor favor, verifique." },
    { TTipoPadrao::ChaveEstrangeira, "FK_ORCAMENTO_5", "ORCAMENTO",
        "Não foi possível excluir esta Conta, pois está vinculada a um Orçamento." },
    { TTipoPadrao::ChaveEstrangeira, "FK_COMISSAO_LOTE_ITEM_2", "COMISSAO_LOTE_ITEM",
        "Não foi possível excluir, pois o registro está vinculado a um lote de comissão!" },
    { TTipoPadrao::ChaveUnica, "UNQ_PRODUTO_COMBO_1", "PRODUTO_COMBO", "Produto já cadastrado neste combo!" },
    { TTipoPadrao::Texto, "is not a valid floating point value for field", "",
        "Valor decimal inválido.\rPor favor, verifique." },
    { TTipoPadrao::Texto, "Access violation at address 00000000 in module", "",
        "Ocorreu um erro não indentificado no sistema! \rErro: Access violation" },
    { TTipoPadrao::Texto,
        "The file being read is not a valid \"Portable Network Graphics\" image because it contains an "
        "invalid header. This file may be corrupted, try obtaining it again",
        "", "Imagem inválida. Por favor, tente inserir outra imagem." },
    { TTipoPadrao::IndiceUnico, "IND_PRODUTO_CODIGO_BARRA", "", "Código de barras já cadastrado!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_TAREFA_5", "TAREFA", "Não é possível excluir este Projeto!" },
    { TTipoPadrao::IndiceUnico, "IND_SYS_USUARIO_5", "",
        "Este Código de Usuário já foi cadastrado em outro usuário, por favor, insira um novo!" },
    { TTipoPadrao::ServicoSatTempoEsgotado, "", "",
        "Não foi possível conectar ao webservice! tente novamente em alguns segundos!" },
    { TTipoPadrao::ServicoSatFalhaSoap, "", "",
        "Não foi possível conectar ao webservice! tente novamente em alguns segundos!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "COMP_PROGRESSIVA",
        "Comprimento progressivo inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "LARG_PROGRESSIVA", "Largura progressiva inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO_INFO_ADICIONAIS", "ALT_PROGRESSIVA", "Altura progressiva inválida!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_FILA_3", "PEDIDO_FILA",
        "Não foi possível excluir, pois o registro está vinculado à fila de pedidos!" },
    { TTipoPadrao::IndiceUnico, "IND_VALE_PRESENTE_ITEM_1", "", "Item de vale-presente já cadastrado!" },
    { TTipoPadrao::IndiceUnico, "IND_VALE_PRESENTE_1", "", "Vale-presente já cadastrado!" },
    { TTipoPadrao::ChaveUnica, "UNQ_SYS_USER_SERVICE", "SYS_USER_SERVICE",
        "Já existe uma configuração com essas informações! verificar a combinação de: "
        "Tipo/Serviço/Grupo/Empresa" },
    { TTipoPadrao::ChaveUnica, "UNQ_SYS_USER_SERVICE_2", "SYS_USER_SERVICE",
        "Login de usuário já cadastrado!" },
    { TTipoPadrao::Texto, "is not a valid floating point value", "",
        "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!" },
    { TTipoPadrao::Texto, "conversion error from string", "",
        "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!" },
    { TTipoPadrao::ChaveUnica, "UNQ_PROG_EQUIPE_USUARIO", "PROG_EQUIPE_USUARIO",
        "Existe um ou mais usuários repetidos nessa equipe, favor revisar!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_OS_3", "OS",
        "Não foi possível excluir, pois o registro está vinculado a uma ordem de serviço!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PROG_EQUIPE_USUARIO_1", "PROG_EQUIPE_USUARIO",
        "Um ou mais usuários estão duplicados no cadastro da equipe, por favor, revise!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_BALANCO_ITEM_3", "PEDIDO_BALANCO_ITEM",
        "Não foi possível excluir, pois o produto está vinculado a um balanço!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_HOSPEDAGEM_2", "PRODUTO_HOSPEDAGEM",
        "Não foi possível excluir, pois o produto está vinculado a uma hospedagem!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_TAREFA_6", "TAREFA",
        "Não foi possível excluir a Equipe pois a mesma já foi utilizada em movimentações." },
    { TTipoPadrao::Texto, "At procedure 'SP_CALCULO_NOTA_GET_CONFIG' line: 159, col: 7", "",
        "Não foi possível calcular a nota, verifique a configuração fiscal do produto!" },
    { TTipoPadrao::ChaveUnica, "UNQ_PROD_COD_CAIXA", "PRODUTO_CODIGO_CAIXA",
        "Código de caixa do produto já cadastrado!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_2", "PRODUTO_CODIGO_CAIXA",
        "Não foi possível excluir, pois o registro está vinculado ao código de caixa de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_3", "PRODUTO_CODIGO_CAIXA",
        "Não foi possível excluir, pois o registro está vinculado ao código de caixa de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_CODIGO_CAIXA_4", "PRODUTO_CODIGO_CAIXA",
        "Não foi possível excluir, pois o registro está vinculado ao código de caixa de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO06", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_PRECO_2", "PRODUTO_PRECO",
        "Não foi possível excluir, pois o registro está vinculado ao preço de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_PRECO1", "PRODUTO_PRECO",
        "Não foi possível excluir, pois o registro está vinculado ao preço de um produto!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_MP_SALDO_1", "MP_SALDO",
        "Não foi possível excluir, pois o registro está vinculado ao saldo de matéria-prima!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_FISCAL_NFE_1", "NOTA_FISCAL_NFE",
        "Não foi possível excluir a nota fiscal, pois ela já foi transmitida!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_2", "CONTA_PARCELA_FINANCEIRO",
        "Não foi possível excluir, pois a parcela está vinculada a um lançamento financeiro!" },
    { TTipoPadrao::IndiceUnico, "IND_SPED_E210", "", "Registro E210 do SPED já cadastrado!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_TERMINAL_4", "TERMINAL",
        "Não foi possível excluir, esta Balança encontra-se vinculado à um Terminal!" },
    { TTipoPadrao::ChaveUnica, "UNQ_CADASTRO_FUNCIONARIO_1", "CADASTRO_FUNCIONARIO",
        "Já existe um código de batida mobile cadastrado com esse número!" },
    { TTipoPadrao::Texto, "Erro 100901. Ocorreu um erro ao vincular o vendedor da conta flex", "",
        "Ocorreu um erro ao vincular o vendedor da conta flex!" },
    { TTipoPadrao::Texto, "Erro 100902. Tabela de preco de referencia não vinculada nos parametros.", "",
        "Tabela de preço de referência não vinculada nos parâmetros!" },
    { TTipoPadrao::Texto, "Erro 100903. Vendedor com saldo insuficiente para realizar a operacao", "",
        "Vendedor com saldo insuficiente para realizar a operação!" },
    { TTipoPadrao::Texto, "Erro 100904. Desconto maior do que o permitido", "",
        "Desconto maior do que o permitido!" },
    { TTipoPadrao::Texto, "Erro 100905.", "", "Não foi possível concluir a operação da conta flex!" },
    { TTipoPadrao::ChaveUnica, "IDX_PRODUTO_TRADUCAO", "PRODUTO_TRADUCAO",
        "Tradução do produto já cadastrada!" },
    { TTipoPadrao::IndiceUnicoPrefixo, "IND_URL_AMIGAVEL", "", "URL amigável já cadastrada!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "BC_SUBS_TRIBUTARIA",
        "Por favor, preencha o valor da Base de Cálculo Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "VALOR_SUBS_TRIBUTARIA",
        "Por favor, preencha o valor da Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "FCP_ST_BASE", "Por favor, preencha a base do FCP ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "FCP_ST", "Por favor, preencha o FCP ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "ALIQ_ICMS_FCP",
        "Por favor, preencha a alíquota de ICMS FCP!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "VALOR_ICMS", "Por favor, preencha o valor do ICMS!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "PERC_RED_ICMS_ST",
        "Por favor, preencha o percentual de redução do ICMS ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "IPI_PERCENTUAL",
        "Por favor, preencha o percentual de IPI!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "PIS_PERCENTUAL",
        "Por favor, preencha o percentual de PIS!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_FISCAL", "COFINS_PERCENTUAL",
        "Por favor, preencha o percentual de COFINS!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_COMODATO_MOVIMENTO_7", "COMODATO_MOVIMENTO",
        "Não foi possível excluir, pois o registro está vinculado a um comodato!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_COMODATO_MOVIMENTO_2", "COMODATO_MOVIMENTO",
        "Não foi possível excluir, pois o registro está vinculado a um comodato!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_RECORRENCIA_LOTE_2", "RECORRENCIA_LOTE",
        "Não foi possível excluir, pois o registro está vinculado a um lote de recorrência!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "ACRESCIMO_PERCENTUAL",
        "Por favor, preencha o campo % Out. Deps!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "DESCONTO_PERCENTUAL",
        "Por favor, preencha o percentual de desconto!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "IPI_VALOR_DEVOL",
        "Por favor, preencha o valor do IPI devolvido!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "ICMS_REDUCAO", "Por favor, preencha a redução do ICMS!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "OUTRAS_VALOR",
        "Por favor, preencha o valor de outras despesas!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "SUBS_TRIB_VALOR",
        "Por favor, preencha o valor da Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "SUBS_TRIB_BASE",
        "Por favor, preencha a base da Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "ICMS_PERCENTUAL",
        "Por favor, preencha o percentual de ICMS!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "IPI_PERCENTUAL",
        "Por favor, preencha o percentual de IPI!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "PIS_ALIQUOTA", "Por favor, preencha a alíquota de PIS!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "COFINS_ALIQUOTA",
        "Por favor, preencha a alíquota de COFINS!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ALIQUOTA", "Por favor, preencha a alíquota do FCP!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_BASE", "Por favor, preencha a base do FCP ST!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_ALIQUOTA",
        "Por favor, preencha a alíquota do FCP ST!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_BASE",
        "Por favor, preencha a base do FCP ST retido!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_ALIQUOTA",
        "Por favor, preencha a alíquota do FCP ST retido!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_ITEM", "FCP_ST_RET_VALOR",
        "Por favor, preencha o valor do FCP ST retido!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_OUTRO_IMPOSTO", "PIS_PASEP",
        "Por favor, preencha o valor do PIS/PASEP!" },
    { TTipoPadrao::ColunaNula, "NOTA_FISCAL_OUTRO_IMPOSTO", "COFINS",
        "Por favor, preencha o valor do COFINS!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_TRANSPORTE_2", "PEDIDO_TRANSPORTE",
        "Não foi possível excluir, pois o registro está vinculado ao transporte de um pedido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "ALTURA", "Altura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "COMPRIMENTO", "Comprimento inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "LARGURA", "Largura inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "COMP_PROGRESSIVA",
        "Comprimento progressivo inválido!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "LARG_PROGRESSIVA",
        "Largura progressiva inválida!" },
    { TTipoPadrao::Coluna, "PRODUTO_GRADE_INFO_ADICIONAIS", "ALT_PROGRESSIVA",
        "Altura progressiva inválida!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "BC_SUBS_TRIBUTARIA",
        "Por favor, preencha o valor da Base de Cálculo Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "VALOR_SUBS_TRIBUTARIA",
        "Por favor, preencha o valor da Substituição Tributária!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "FCP_ST_BASE",
        "Por favor, preencha a base do FCP ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "FCP_ST", "Por favor, preencha o FCP ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "ALIQ_ICMS_FCP",
        "Por favor, preencha a alíquota de ICMS FCP!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "VALOR_ICMS", "Por favor, preencha o valor do ICMS!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "PERC_RED_ICMS_ST",
        "Por favor, preencha o percentual de redução do ICMS ST!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "IPI_PERCENTUAL",
        "Por favor, preencha o percentual de IPI!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "PIS_PERCENTUAL",
        "Por favor, preencha o percentual de PIS!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FISCAL", "COFINS_PERCENTUAL",
        "Por favor, preencha o percentual de COFINS!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_PESO_LIQUIDO",
        "Por favor, preencha o peso líquido do veículo!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_PESO_BRUTO",
        "Por favor, preencha o peso bruto do veículo!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_CMT_VEICULO",
        "Por favor, preencha a capacidade máxima de tração do veículo!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "VEIC_DISTANCIA_EIXOS",
        "Por favor, preencha a distância entre eixos do veículo!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "COMB_ALIQ_CIDE",
        "Por favor, preencha a alíquota da CIDE do combustível!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "GLP_PERCENTUAL",
        "Por favor, preencha o percentual de GLP!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "GNN_PERCENTUAL",
        "Por favor, preencha o percentual de gás natural nacional!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "GNI_PERCENTUAL",
        "Por favor, preencha o percentual de gás natural importado!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_DETALHAMENTO", "PARTIDA_VALOR",
        "Por favor, preencha o valor de partida!" },
    { TTipoPadrao::ColunaNula, "PEDIDO", "TOTAL_PESO_BRUTO",
        "Por favor, preencha o peso bruto total do pedido!" },
    { TTipoPadrao::ColunaNula, "PEDIDO", "TOTAL_PESO_LIQUIDO",
        "Por favor, preencha o peso líquido total do pedido!" },
    { TTipoPadrao::ColunaNula, "OS", "VALOR_MAXIMO_ORCAMENTO",
        "Por favor, preencha o valor máximo do orçamento!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_1", "CONTA_PARCELA_FINANCEIRO",
        "Não foi possível excluir, pois a conta está vinculada a um lançamento financeiro!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_5", "NOTA_FISCAL_ITEM",
        "Não foi possível excluir, pois o registro está vinculado à algum item de nota fiscal!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CNAB_LOTE_ITEM_2", "CNAB_LOTE_ITEM",
        "Não foi possível excluir, pois o registro está vinculado a um lote de cobrança!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_PARCELA_FINANCEIRO_1", "CONTA_PARCELA_FINANCEIRO",
        "Não foi possível excluir, pois a parcela está vinculada a um lançamento financeiro!" },
    { TTipoPadrao::Texto, "At trigger 'PEDIDO_BUD0' line: 7, col: 7", "",
        "Não foi possível alterar ou excluir este pedido!" },
    { TTipoPadrao::ColunaNula, "PRODUTO_GRADE_FORNECEDOR", "FK_FORNECEDOR",
        "Por favor, preencha o fornecedor da grade!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CAIXA_ITEM_5", "CAIXA_ITEM",
        "Não foi possível excluir, pois o registro está vinculado a um movimento de caixa!" },
    { TTipoPadrao::Texto, "Cannot focus a disabled or invisible window", "",
        "O Sistema tentou acessar um campo que não está mais visível na tela. Isso pode acontecer ao mudar "
        "de aba ou fechar uma janela antes do campo ser validado.\rO Sistema pode continuar a ser usado "
        "normalmente." },
    { TTipoPadrao::ChaveEstrangeira, "FK_FATURA_MENSAL_2", "FATURA_MENSAL",
        "Não é possível excluir a conta, pois a mesma está vinculada a uma Fatura Mensal!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONTA_MENSALIDADE_1", "CONTA_PARCELA_MENSALIDADE",
        "Não é possível excluir a conta, pois a mesma está vinculada a um Carnê!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_SYS_CONTROLE_PROCESSO_5", "SYS_CONTROLE_PROCESSO",
        "Não foi possível excluir, pois o registro está vinculado a um controle de processo!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_SYS_CONTROLE_PROCESSO_3", "SYS_CONTROLE_PROCESSO",
        "Não foi possível excluir, pois o registro está vinculado a um controle de processo!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_FISCAL_ITEM_11", "NOTA_FISCAL_ITEM",
        "Não foi possível excluir, pois o registro está vinculado à algum item de nota fiscal!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CADASTRO_HOSPEDAGEM_3", "CADASTRO_HOSPEDAGEM",
        "Esse servidor não pode ser excluído, pois está vinculado à algum cadastro de hospedagem!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CADASTRO_12", "CADASTRO",
        "Essa subregião não pode ser excluída, pois está vinculada à algum cadastro!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_LISTA_ITEM_3", "PRODUTO_LISTA_ITEM",
        "Não foi possível excluir, pois o produto está vinculado a uma lista!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_SERVICO_3", "NOTA_SERVICO",
        "Não foi possível excluir, pois o registro está vinculado a uma nota de serviço!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_NOTA_SERVICO_4", "NOTA_SERVICO",
        "Não foi possível excluir, pois o registro está vinculado a uma nota de serviço!" },
    { TTipoPadrao::Texto,
        "Não é posssível alterar o vencimento! Lote de alteração de vencimento já foi enviado!(Aguardando "
        "Retorno)",
        "",
        "Não é possível alterar o vencimento, pois o lote de alteração de vencimento já foi enviado e "
        "aguarda retorno!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONFIGURACAO_MOBILE_4", "CONFIGURACAO_MOBILE",
        "Não foi possível excluir, pois o registro está vinculado a uma configuração mobile!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_CONFIGURACAO_MOBILE_2", "CONFIGURACAO_MOBILE",
        "Não foi possível excluir, pois o registro está vinculado a uma configuração mobile!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_3", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_7", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_9", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_8", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_2", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_4", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_15", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_14", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_ITEM_2", "PEDIDO_ITEM",
        "Não foi possível excluir, pois o registro está vinculado à algum item de pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_13", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PEDIDO_19", "PEDIDO",
        "Não foi possível excluir, pois o registro está vinculado a um pedido!" },
    { TTipoPadrao::ChaveEstrangeira, "FK_PRODUTO_ESTOQUE_CACHE_1", "PRODUTO_ESTOQUE_CACHE",
        "Não foi possível excluir, pois o produto possui estoque registrado!" },
    { TTipoPadrao::Texto, "validation error for variable ICMSALIQUOTA, value \"*** null ***\"", "",
        "Por favor, preencha a alíquota de ICMS!" },
    { TTipoPadrao::ChaveUnica, "IND_E_SYS_USUARIO_1", "SYS_USUARIO",
        "Esse grupo de empresa já possui um usuário!" },
    { TTipoPadrao::Texto, "At trigger 'PEDIDO_ITEM_BUD0'", "",
        "Não foi possível alterar ou excluir este item do pedido!" },
    { TTipoPadrao::ChaveUnica, "UNQ_CADASTRO_FUNCIONARIO_2", "CADASTRO_FUNCIONARIO",
        "Este Código de Cartão já foi utilizado, use outro." },
    { TTipoPadrao::Texto, "Invalid value for field", "",
        "Valor inválido para este campo. Por favor, verifique." },
};

constexpr int kTotalLinhas = int(std::size(kLinhas));
static_assert(kTotalLinhas == 217);

// The unique indexes and constraints of this system's own tables that the rows above do not
// name, each with the sentence its violation gets: two workstations saving the same value at
// one moment both pass a record's check, which sees committed rows only, and the index refuses
// the second write. A new unique index of the schema brings its row here.
struct TIndiceUnico {
    const char *Nome;
    const char *Mensagem;
};

const TIndiceUnico kIndicesUnicos[] = {
    { "IND_SYS_USUARIO_1", "Esse funcionário já possui um usuário." },
    { "IND_SYS_USUARIO_2", "Esse Nome de usuário já existe." },
    { "UQ_SYS_MANIPULA_CAMPOS_FORM",
        "A configuração dos campos desta tela acabou de ser gravada por outro usuário. Feche a tela, abra-a "
        "novamente e refaça a alteração." },
    { "UNQ_CONTINGENCIA_NF_ATIVA",
        "Já existe uma contingência ativa para este estado e modelo de nota fiscal! Outro usuário acabou de "
        "gravá-la." },
    { "UNQ_TAREFA_DOCUMENTACAO_TAREFA",
        "Esta tarefa já possui uma documentação: outro usuário acabou de gravá-la. Abra a documentação "
        "existente para alterá-la." },
    { "UX_CADASTRO_TOKEN_ACRMT_TOKEN", "Este token de acesso remoto já está em uso. Gere um novo token!" },
    { "UX_CADASTRO_TOKEN_MOBILE_TOKEN", "Este token do aplicativo já está em uso. Gere um novo token!" },
    { "UX_CADASTRO_TOKEN_KIOSK_TOKEN", "Este token do quiosque já está em uso. Gere um novo token!" },
    { "UX_TOKEN_MOBILE_PONTO_TOKEN", "Este token do ponto móvel já está em uso. Gere um novo token!" },
    { "UX_TOKEN_KIOSK_CLIENTE_CNPJ", "Ja existe um token para este cliente!" },
    { "UX_CAD_CONTAS_ITEM_CODIGO", "Já existe um centro de custo com este código nesta conta!" },
    { "UX_SYS_USER_SERVICE_LOGIN", "Já existe um usuário de serviço com este login para este serviço!" },
};

// A unique value no row names: a primary key, which the program draws from a generator and a
// person never types, so a second write of the same row.
const QString &RegistroRepetido()
{
    static const QString texto = QStringLiteral(
        "Este registro já foi gravado por outro usuário ou por uma gravação anterior. Atualize a tela e "
        "confira antes de gravar novamente.");
    return texto;
}

// The address of the state's SAT batch-query service; rows 79 and 80 stay off without it.
QString EnderecoServicoSat()
{
    return TInstallSettings::Get(QStringLiteral("SatEnderecoConsultaLote"), QString());
}

QString Texto(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

QString Aspas(const char *pNome)
{
    return QLatin1Char('"') + Texto(pNome) + QLatin1Char('"');
}

QString Coluna(const TLinha &pLinha)
{
    return Aspas(pLinha.Nome) + QLatin1Char('.') + Aspas(pLinha.Tabela);
}

QString PadraoDe(const TLinha &pLinha)
{
    const QString naTabela = QStringLiteral(" on table ") + Aspas(pLinha.Tabela);
    const QString duplicado = QStringLiteral(
        "attempt to store duplicate value (visible to active transactions) in unique index \"");
    const QString coluna = QStringLiteral("validation error for column ");
    switch (pLinha.Tipo) {
    case TTipoPadrao::Texto:
        return Texto(pLinha.Nome);
    case TTipoPadrao::ChaveEstrangeira:
        return QStringLiteral("violation of FOREIGN KEY constraint ") + Aspas(pLinha.Nome) + naTabela;
    case TTipoPadrao::ChaveEstrangeiraPrefixo:
        return QStringLiteral("violation of FOREIGN KEY constraint \"") + Texto(pLinha.Nome);
    case TTipoPadrao::ChaveUnica:
        return QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint ") + Aspas(pLinha.Nome)
            + naTabela;
    case TTipoPadrao::ChaveUnicaTresBrancos:
        return QStringLiteral("violation of PRIMARY or UNIQUE KEY   constraint ") + Aspas(pLinha.Nome)
            + naTabela;
    case TTipoPadrao::IndiceUnico:
        return duplicado + Texto(pLinha.Nome) + QLatin1Char('"');
    case TTipoPadrao::IndiceUnicoPrefixo:
        return duplicado + Texto(pLinha.Nome);
    case TTipoPadrao::Coluna:
        return coluna + Coluna(pLinha);
    case TTipoPadrao::ColunaNula:
        return coluna + Coluna(pLinha) + QStringLiteral(", value \"*** null ***\"");
    case TTipoPadrao::ServicoSatTempoEsgotado:
        return QStringLiteral("Gateway Time-out (504) - ") + EnderecoServicoSat();
    case TTipoPadrao::ServicoSatFalhaSoap:
        return QStringLiteral("URL:") + EnderecoServicoSat();
    }
    return QString();
}

bool Desligada(const TLinha &pLinha)
{
    const bool servicoSat = pLinha.Tipo == TTipoPadrao::ServicoSatTempoEsgotado
        || pLinha.Tipo == TTipoPadrao::ServicoSatFalhaSoap;
    return servicoSat && EnderecoServicoSat().isEmpty();
}

bool CasaTexto(const TLinha &pLinha, const QString &pMensagem)
{
    return !Desligada(pLinha) && pMensagem.contains(PadraoDe(pLinha), Qt::CaseSensitive);
}

bool TemArgumento(const EFbError &E, const QString &pNome, bool pPrefixo)
{
    for (const QString &argumento : E.Arguments())
        if (pPrefixo ? argumento.startsWith(pNome) : argumento == pNome)
            return true;
    return false;
}

// The server reports a violation as codes with the names as arguments; this reads them
// rather than the wording, which differs between unique constraints and unique indexes.
bool CasaCodigo(const TLinha &pLinha, const EFbError &E)
{
    const bool unico = E.HasCode(isc_unique_key_violation) || E.HasCode(isc_no_dup);
    const QString nome = Texto(pLinha.Nome);
    switch (pLinha.Tipo) {
    case TTipoPadrao::ChaveEstrangeira:
        return TPN_TraducaoErro::ViolaChaveEstrangeira(E, nome, Texto(pLinha.Tabela));
    case TTipoPadrao::ChaveEstrangeiraPrefixo:
        return E.HasCode(isc_foreign_key) && TemArgumento(E, nome, true);
    case TTipoPadrao::ChaveUnica:
    case TTipoPadrao::ChaveUnicaTresBrancos:
    case TTipoPadrao::IndiceUnico:
        return unico && TemArgumento(E, nome, false);
    case TTipoPadrao::IndiceUnicoPrefixo:
        return unico && TemArgumento(E, nome, true);
    case TTipoPadrao::Coluna:
        return E.HasCode(isc_not_valid) && TemArgumento(E, Coluna(pLinha), false);
    case TTipoPadrao::ColunaNula:
        return E.HasCode(isc_not_valid) && TemArgumento(E, Coluna(pLinha), false)
            && TemArgumento(E, QStringLiteral("*** null ***"), false);
    default:
        return false;
    }
}

// Conditions of the server that are neither a user's mistake nor a constraint, told apart by
// their codes whatever the wording: another workstation holds the row, or the connection is
// gone. They come after the table's rows.
bool ViolaUnico(const EFbError &E)
{
    return E.HasCode(isc_unique_key_violation) || E.HasCode(isc_no_dup);
}

std::optional<QString> IndiceUnicoDaCasa(const EFbError &E)
{
    if (!ViolaUnico(E))
        return std::nullopt;
    for (const TIndiceUnico &indice : kIndicesUnicos)
        if (TemArgumento(E, Texto(indice.Nome), false))
            return Texto(indice.Mensagem);
    return std::nullopt;
}

// The watchdog's own words say how long the server was waited for; the next action connects again.
QString TempoEsgotado(const EFbError &E)
{
    return E.Message() + QStringLiteral(" A próxima ação conecta novamente ao banco de dados.");
}

QString ArquivoInacessivel(const QString &pArquivo)
{
    return QStringLiteral("Não foi possível abrir o banco de dados \"%1\". Verifique o caminho do banco de "
                          "dados (DADOS_PATH e DADOS_IP) no \"Norvia.ini\" e se o servidor tem acesso ao "
                          "arquivo.")
        .arg(pArquivo);
}

// The write failed as a whole, so its transaction was undone: the person frees room and saves
// again. Through a server the disk is the server's, which he may not reach himself.
QString DiscoCheio(const EFbError &E)
{
    if (E.ThroughServer())
        return QStringLiteral("O disco do servidor do banco de dados está cheio: nada foi gravado. Peça ao "
                              "responsável pelo servidor que libere espaço nesse disco e grave novamente.");
    return QStringLiteral("O disco onde fica o banco de dados está cheio: nada foi gravado. Libere espaço "
                          "nesse disco e grave novamente.");
}

const QString &BancoDesligado()
{
    static const QString texto
        = QStringLiteral("O banco de dados foi desligado pelo seu administrador. Entre novamente no sistema "
                         "quando o administrador voltar a liberá-lo.");
    return texto;
}

QString ConfirmacaoInterrompida(const EFbError &E)
{
    if (E.IsWaitLimitExceeded())
        return E.Message();
    if (E.IsDatabaseShutdown())
        return QStringLiteral("O banco de dados foi desligado pelo seu administrador enquanto a gravação era "
                              "confirmada.");
    return QStringLiteral("A conexão com o banco de dados foi perdida enquanto a gravação era confirmada.");
}

std::optional<QString> CondicaoDoServidor(const std::exception &E)
{
    const auto *erro = dynamic_cast<const EFbError *>(&E);
    if (!erro)
        return std::nullopt;
    if (erro->IsCommitOutcomeUnknown())
        return ConfirmacaoInterrompida(*erro)
            + QStringLiteral(" O registro pode ter sido gravado ou não: ao gravar de novo, o sistema confere "
                             "primeiro o que o banco de dados guardou e não envia nada duas vezes.");
    if (erro->IsWaitLimitExceeded())
        return TempoEsgotado(*erro);
    if (erro->IsDatabaseShutdown())
        return BancoDesligado();
    if (erro->IsDiskFull())
        return DiscoCheio(*erro);
    if (erro->IsConnectionLost())
        return QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e entre "
                              "novamente no sistema.");
    for (const qint64 codigo : { isc_update_conflict, isc_deadlock, isc_lock_conflict, isc_lock_timeout })
        if (erro->HasCode(codigo))
            return QStringLiteral("O registro está sendo alterado por outro usuário neste momento. Aguarde "
                                  "alguns instantes e tente novamente.");
    if (const QString arquivo = erro->IoErrorFile(); !arquivo.isEmpty())
        return ArquivoInacessivel(arquivo);
    if (ViolaUnico(*erro))
        return RegistroRepetido();
    return std::nullopt;
}

// A value the user typed that its column cannot hold: too long, too large or not of its kind.
// The server names it only by code; a variant's conversion speaks English (the table has the
// run-time library's other conversion texts), and the data layer's refusals of a parameter's
// value are not worded for the user.
const QString &TextoLongo()
{
    static const QString texto
        = QStringLiteral("O texto informado é maior do que o campo permite. Por favor, verifique.");
    return texto;
}

const QString &ValorInvalido()
{
    static const QString texto = QStringLiteral("Valor inválido para este campo. Por favor, verifique.");
    return texto;
}

const QString &ForaDoIntervalo()
{
    static const QString texto = QStringLiteral(
        "O valor informado está fora do intervalo que o campo permite. Por favor, verifique.");
    return texto;
}

std::optional<QString> RecusadoPeloServidor(const EFbError &E)
{
    // isc_keytoobig: a search text written into the statement longer than an index key can be.
    if (E.HasCode(isc_string_truncation) || E.HasCode(isc_trunc_limits) || E.HasCode(isc_keytoobig))
        return TextoLongo();
    if (E.HasCode(isc_numeric_out_of_range) || E.HasCode(isc_date_range_exceeded))
        return ForaDoIntervalo();
    if (E.HasCode(isc_convert_error) || E.HasCode(isc_arith_except))
        return ValorInvalido();
    return std::nullopt;
}

std::optional<QString> ConversaoRecusada(const QString &pMensagem)
{
    const struct {
        const char *Texto;
        bool NoInicio;
        QString Sentenca;
    } conversoes[] = {
        // A value the field took that its column's type cannot (a number past an integer's range).
        { "Could not convert variant of type (", true, ValorInvalido() },
        { "não cabe no tipo numérico do parâmetro", false, ForaDoIntervalo() },
        { "não é um número válido", false, ValorInvalido() },
    };
    for (const auto &conversao : conversoes) {
        const QString texto = QString::fromUtf8(conversao.Texto);
        if (conversao.NoInicio ? pMensagem.startsWith(texto) : pMensagem.endsWith(texto))
            return conversao.Sentenca;
    }
    return std::nullopt;
}

// A refusal no rule words (a constraint or a procedure's exception the table does not know): the
// engine's text names its objects in English, so the person reads what happened and what to do,
// and the text stays in the log for support.
const QString &RecusaDoBanco()
{
    static const QString texto = QStringLiteral(
        "O banco de dados recusou a operação, que não foi concluída. Confira os dados informados e tente "
        "novamente; se a recusa continuar, informe o suporte da Norvia Sistemas.");
    return texto;
}

std::optional<QString> ValorRecusado(const std::exception &E)
{
    if (const auto *erro = dynamic_cast<const EFbError *>(&E)) {
        if (auto valor = RecusadoPeloServidor(*erro))
            return valor;
        return RecusaDoBanco();
    }
    if (dynamic_cast<const EConvertError *>(&E))
        return ConversaoRecusada(ExceptionMessage(E));
    return std::nullopt;
}

} // namespace

int TPN_TraducaoErro::Linhas()
{
    return kTotalLinhas;
}

int TPN_TraducaoErro::Linha(const QString &pMensagem)
{
    for (int i = 0; i < kTotalLinhas; ++i)
        if (CasaTexto(kLinhas[i], pMensagem))
            return i;
    return -1;
}

int TPN_TraducaoErro::Linha(const std::exception &E)
{
    const QString mensagem = ExceptionMessage(E);
    const auto *erroBanco = dynamic_cast<const EFbError *>(&E);
    for (int i = 0; i < kTotalLinhas; ++i)
        if (CasaTexto(kLinhas[i], mensagem) || (erroBanco && CasaCodigo(kLinhas[i], *erroBanco)))
            return i;
    return -1;
}

QString TPN_TraducaoErro::Mensagem(int pLinha)
{
    return Texto(kLinhas[pLinha].Mensagem);
}

QString TPN_TraducaoErro::Padrao(int pLinha)
{
    return PadraoDe(kLinhas[pLinha]);
}

std::optional<QString> TPN_TraducaoErro::Traduzir(const std::exception &E)
{
    const int linha = Linha(E);
    if (linha >= 0)
        return Mensagem(linha);
    if (const auto *erro = dynamic_cast<const EFbError *>(&E))
        if (auto indice = IndiceUnicoDaCasa(*erro))
            return indice;
    if (auto condicao = CondicaoDoServidor(E))
        return condicao;
    return ValorRecusado(E);
}

bool TPN_TraducaoErro::TemMensagemIndiceUnico(const QString &pIndice)
{
    for (const QList<qint64> &codigos :
        { QList<qint64> { isc_no_dup }, QList<qint64> { isc_unique_key_violation } }) {
        const EFbError violacao(QString(), codigos, { pIndice });
        if (Linha(violacao) < 0 && !IndiceUnicoDaCasa(violacao))
            return false;
    }
    return true;
}

bool TPN_TraducaoErro::ViolaChaveEstrangeira(
    const std::exception &E, const QString &pConstraint, const QString &pTabela)
{
    const auto *erro = dynamic_cast<const EFbError *>(&E);
    return erro && erro->HasCode(isc_foreign_key) && TemArgumento(*erro, pConstraint, false)
        && TemArgumento(*erro, pTabela, false);
}
