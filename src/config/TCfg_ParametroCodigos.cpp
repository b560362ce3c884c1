#include "config/TCfg_ParametroCodigos.h"

#include "data/dataset/TField.h"

#include <QHash>

using namespace Qt::StringLiterals;

const QString TCfg_ParametroCodigos::Sim = u"Sim"_s;
const QString TCfg_ParametroCodigos::Nao = u"Não"_s;

const QList<TColunaCodificada> &TCfg_ParametroCodigos::Tabela()
{
    // Texts are kept exactly as the users know them, trailing blanks and repeated texts
    // included: VALIDAR_GTIN shows "Somente Sefaz" for 0 and 2, and choosing it stores 0.
    static const QList<TColunaCodificada> tabela = {
    { u"MULTI_EMPRESA"_s, TColunaCodificada::Flag, {} },
    { u"CONTROLE_TROCA_OPERADOR"_s, TColunaCodificada::Flag, {} },
    { u"PERMITE_FECHAR_CAIXA_PED_ABERTO"_s, TColunaCodificada::Flag, {} },
    { u"PDV_VENDEDOR_OBRIGATORIO"_s, TColunaCodificada::Flag, {} },
    { u"PDV_VENDEDOR_EXT_OBRIGATORIO"_s, TColunaCodificada::Flag, {} },
    { u"GERAR_DUPLICATA_TOTAL_PREBAIXA"_s, TColunaCodificada::Flag, {} },
    { u"FATURA_PRAZO_OBRIGATORIO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_CONTA_RECEBER_MULTIPLA"_s, TColunaCodificada::Flag, {} },
    { u"PDV_DIGITA_QUANTIDADE"_s, TColunaCodificada::Flag, {} },
    { u"PDV_DIGITA_VALOR"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_PAGTOS_VENDA"_s, TColunaCodificada::Flag, {} },
    { u"CODBARRAS_IGUAL_ID"_s, TColunaCodificada::Flag, {} },
    { u"VALIDA_VENDEDOR"_s, TColunaCodificada::Flag, {} },
    { u"ITEM_REPETIDO_COMPRA"_s, TColunaCodificada::Flag, {} },
    { u"AGRUPA_ITEM_COMPRA"_s, TColunaCodificada::Flag, {} },
    { u"GERA_CREDITO_DEVOLUCAO_VENDA"_s, TColunaCodificada::Flag, {} },
    { u"PDV_UTILIZA_PRE_BAIXA"_s, TColunaCodificada::Flag, {} },
    { u"TRAVA_ITEM_REPETIDO"_s, TColunaCodificada::Flag, {} },
    { u"CPF_CNPJ_NULO"_s, TColunaCodificada::Flag, {} },
    { u"PDV_SELECIONA_TABELA_PRECO"_s, TColunaCodificada::Flag, {} },
    { u"DOC_FISCAL_OUTROS"_s, TColunaCodificada::Flag, {} },
    { u"DOC_FISCAL_NF_MODELO1"_s, TColunaCodificada::Flag, {} },
    { u"DOC_FISCAL_NFE_MODELO55"_s, TColunaCodificada::Flag, {} },
    { u"DOC_FISCAL_NFCE_MODELO65"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_MODULO_CHINES"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_VENDEDOR_EXTERNO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_REFERENCIA"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_CB_FORMATADO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_DEPARTAMENTO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_TRADUCAO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_FIDELIDADE"_s, TColunaCodificada::Flag, {} },
    { u"PERMITE_CPF_CNPJ_DUPLICADO"_s, TColunaCodificada::Flag, {} },
    { u"VERIFICA_PEDIDO_ABERTO_CLIENTE"_s, TColunaCodificada::Flag, {} },
    { u"PARECELA_ARREDONDAR"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_FARMACIA"_s, TColunaCodificada::Flag, {} },
    { u"VENDA_PEDIDO_ST_CALCULA"_s, TColunaCodificada::Flag, {} },
    { u"MOSTRAR_ESTOQUE_DIG_PED_VENDA"_s, TColunaCodificada::Flag, {} },
    { u"IMP_XML_PED_COMPRA_AUTO"_s, TColunaCodificada::Flag, {} },
    { u"IMPRIMIR_LOGOTIPO"_s, TColunaCodificada::Flag, {} },
    { u"PEDIDO_AGRUPAR_ITEMS"_s, TColunaCodificada::Flag, {} },
    { u"NOTA_FISCAL_DUPLICATA_IMPRIMIR"_s, TColunaCodificada::Flag, {} },
    { u"PEDIDO_VENDA_REPRESENTACAO"_s, TColunaCodificada::Flag, {} },
    { u"PEDIDO_VENDA_IMAGEM_EXIBIR"_s, TColunaCodificada::Flag, {} },
    { u"PEDIDO_VENDA_CALCULA_VOLUMES"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_REFERENCIA_SEQUENCIAL"_s, TColunaCodificada::Flag, {} },
    { u"SITE_UTILIZA_LOJA_VIRTUAL"_s, TColunaCodificada::Flag, {} },
    { u"PDV_CONTROLA_ENTREGA"_s, TColunaCodificada::Flag, {} },
    { u"CONTROLA_TERMINAL_EMPRESA"_s, TColunaCodificada::Flag, {} },
    { u"MESA_NA_COMANDA"_s, TColunaCodificada::Flag, {} },
    { u"HORARIO_VERAO"_s, TColunaCodificada::Flag, {} },
    { u"CTRL_PGTO_CADASTRO"_s, TColunaCodificada::Flag, {} },
    { u"PERMITE_MEIA_CAIXA"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_TAXA_SERVICO_ENTREGA"_s, TColunaCodificada::Flag, {} },
    { u"REPRESENTACAO_GERA_CONTA_PAGAR"_s, TColunaCodificada::Flag, {} },
    { u"OBRIG_GERAR_CONTAS_RECEBER"_s, TColunaCodificada::Flag, {} },
    { u"CONTA_DATAPAGTO_AUTO"_s, TColunaCodificada::Flag, {} },
    { u"CONTA_RECALCULO_AUTO"_s, TColunaCodificada::Flag, {} },
    { u"PREENCHE_DADOS_CARTAO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_THREAD_MANIFESTACOES"_s, TColunaCodificada::Flag, {} },
    { u"COPIAAUTOMATICOENDNF"_s, TColunaCodificada::Flag, {} },
    { u"BALANCO_AJUSTE_AUTO"_s, TColunaCodificada::Flag, {} },
    { u"BALANCO_DIGITA_QUANT"_s, TColunaCodificada::Flag, {} },
    { u"DIGITA_CODIGO_DESCRICAO"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_PRODUTO_SUBSTITUTO"_s, TColunaCodificada::Flag, {} },
    { u"EDITA_PED_COMPRA_QQR_STATUS"_s, TColunaCodificada::Flag, {} },
    { u"OS_CALCULA_ESTOQUE"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_CODIGO_CAIXA"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_PRODUTO_SIMILAR"_s, TColunaCodificada::Flag, {} },
    { u"CALCULA_IPI_PESSOA_FISICA"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_PAUTA_FISCAL"_s, TColunaCodificada::Flag, {} },
    { u"ICMS_NC"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_CODIGO_MENU"_s, TColunaCodificada::Flag, {} },
    { u"CONTROLA_VASILHAME"_s, TColunaCodificada::Flag, {} },
    { u"DIGITA_HISTORICO"_s, TColunaCodificada::Flag, {} },
    { u"CONTROLA_ESTOQUE_INGREDIENTE"_s, TColunaCodificada::Flag, {} },
    { u"UTILIZA_SISTEMA_FLEX"_s, TColunaCodificada::Flag, {} },
    { u"PERMITE_DESCONTO_NORMAL_FLEX"_s, TColunaCodificada::Flag, {} },
    { u"OS_TEC_RESP_ITEM"_s, TColunaCodificada::Flag, {} },
    { u"CALCULA_PESO_AUTOMATICO"_s, TColunaCodificada::Flag, {} },
    { u"LANCAR_ITENS_KIT"_s, TColunaCodificada::Flag, {} },
    { u"DOMINIO_RUB_TP_TEMP_TRAB"_s, TColunaCodificada::Lista,
        { u"Dias Trabalhados"_s, u"Horas Trabalhadas"_s } },
    { u"UTILIZA_NRO_FICHA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim, Com comando específico para abrir ficha"_s, u"Sim, No leitor de código de barras (recomendado)"_s } },
    { u"DOMINIO_DATA_COMP_TIPO"_s, TColunaCodificada::Lista,
        { u"Data Inicial da Apuração"_s, u"Data final da Apuração"_s } },
    { u"NFE_ANEXA_BOLETO_EMAIL"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"UTILIZA_APROVACAO_CLIENTE"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"LIMITE_DESCONTO_FLEX"_s, TColunaCodificada::Lista,
        { u"Nenhum"_s, u"Vendedor"_s, u"Produto"_s, u"Pelo Menor"_s } },
    { u"MODELO_CONFE_PEDIDO"_s, TColunaCodificada::Lista,
        { u"Resumido"_s, u"Analítico"_s } },
    { u"TIPO_DESCONTO_FLEX"_s, TColunaCodificada::Lista,
        { u"Vendedor Interno"_s, u"Vendedor Externo"_s, u"Vendedor Interno / Externo"_s, u"Vendedor Externo / Interno"_s, u"Ambos (divide o valor)"_s } },
    { u"APROVACAO_AUTOMATICA_PDV"_s, TColunaCodificada::Lista,
        { u"Sim"_s, u"Não"_s } },
    { u"DEV_VENDA_MULT_EMPRESA"_s, TColunaCodificada::Lista,
        { u"Sim"_s, u"Não"_s } },
    { u"OS_CHECKLIST_OBRIGATORIO"_s, TColunaCodificada::ListaMantemInvalido,
        { u"Sim"_s, u"Não"_s } },
    { u"CTA_PAGAR_CC_OBRIGATORIO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"CTA_PAGAR_UT_APROVACAO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"CTA_RECEBER_CC_OBRIGATORIO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"CONTA_PAGAR_VALORES_ST"_s, TColunaCodificada::Lista,
        { u"Gerar conta a pagar com os valores da ST inclusos."_s, u"Gerar conta a pagar com os valores da ST destacados na primeira parcela."_s, u"Gerar conta a pagar com os valores da ST incluso na primeira parcela."_s, u"Gerar conta a pagar sem os valores da ST."_s } },
    { u"CONTROLA_ITENS"_s, TColunaCodificada::Lista,
        { u"Nenhum"_s, u"Nro. Série/Lote - Manual"_s, u"Nro. Lote - Manual"_s, u"Nro. Série/Lote - Automático (FIFO)"_s, u"Nro. Lote - Automático (FIFO)"_s } },
    { u"PERMITE_CONFIGURAR_GRID"_s, TColunaCodificada::Lista,
        { u"Sim"_s, u"Não"_s, u"Configurar por usuário"_s } },
    { u"PESQUISA_DATA_PADRAO"_s, TColunaCodificada::Lista,
        { u"Últimos 60 dias."_s, u"Em Branco"_s, u"Últimos 30 dias."_s, u"Últimos 180 dias."_s } },
    { u"TEF_CARTAO_DOCUMENTO"_s, TColunaCodificada::Lista,
        { u"NSU"_s, u"Nro Documento"_s, u"Nro Pedido"_s } },
    { u"VENDEDOR_VISUALIZA_CLIENTE"_s, TColunaCodificada::Lista,
        { u"Sem controle"_s, u"Vendedor"_s, u"Grupo de venda"_s } },
    { u"VENDEDOR_VISUALIZA_VENDA"_s, TColunaCodificada::Lista,
        { u"Sem controle"_s, u"Vendedor"_s, u"Clientes do vendedor"_s, u"Clientes do grupo de venda"_s } },
    { u"VENDEDOR_MODULO_UTILIZA"_s, TColunaCodificada::Lista,
        { u"Normal"_s, u"Por Item/ Usuário logado"_s, u"Por Item/ Selecionar ao editar"_s, u"Normal/ Usuário logado"_s } },
    { u"OS_SISTEMA_ABRIR"_s, TColunaCodificada::Lista,
        { u"Norvia Server"_s, u"PDV"_s } },
    { u"OP_CALCULO_PERDA"_s, TColunaCodificada::Lista,
        { u"Somar percentual de perda no total"_s, u"Não somar percentual de perda"_s } },
    { u"APURACAO_SUBS_TRIB"_s, TColunaCodificada::Lista,
        { u"Nenhum"_s, u"Substituida"_s, u"Substituta"_s } },
    { u"CONTA_RECEBER_VALORES_ST"_s, TColunaCodificada::Lista,
        { u"Gerar conta a receber com os valores da ST inclusos."_s, u"Gerar conta a receber com os valores da ST destacados na primeira parcela."_s, u"Gerar conta a receber com os valores da ST incluso na primeira parcela."_s, u"Gerar conta a receber sem os valores da ST."_s } },
    { u"CONTA_RECEBER_VALOR_IPI"_s, TColunaCodificada::Lista,
        { u"Gerar Conta a Receber com os valores do IPI inclusos."_s, u"Gerar Conta a Receber com os valores do IPI destacados na primeira parcela."_s, u"Gerar Conta a Receber com os valores do IPI incluso na primeira parcela."_s, u"Gerar Conta a Receber sem os valores do IPI."_s } },
    { u"CONTA_RECEBER_VALOR_RTC"_s, TColunaCodificada::Lista,
        { u"Gerar Conta a Receber com os valores do CBS/IBS/IS inclusos. (A partir de 2027)"_s, u"Gerar Conta a Receber com os valores do CBS/IBS/IS destacados na primeira parcela. (A partir de 2027)"_s, u"Gerar Conta a Receber com os valores do CBS/IBS/IS incluso na primeira parcela. (A partir de 2027)"_s, u"Gerar Conta a Receber sem os valores do CBS/IBS/IS. (A partir de 2027)"_s } },
    { u"CONTA_RECEBER_VALOR_FRETE"_s, TColunaCodificada::Lista,
        { u"Gerar Conta a Receber com o valor do frete incluso na primeira parcela."_s, u"Gerar Conta a Receber com o valor do frete diluído nas parcelas"_s } },
    { u"TIPO_LISTA"_s, TColunaCodificada::Lista,
        { u"Lista escolar"_s, u"Lista de vendas"_s, u"Lista de casamento"_s } },
    { u"ORDEM_LISTA"_s, TColunaCodificada::Lista,
        { u"Alfabética"_s, u"Por Sequência"_s } },
    { u"FORMULA_PERCENTUAL"_s, TColunaCodificada::Lista,
        { u"Com Base no Valor de Custo, Lucro = ( ( (ValorVenda * 100) / ValorCusto ) - 100 ) "_s, u"Com Base no Valor de Venda, Lucro = ( ( ( (ValorCusto * 100) / ValorVenda) * -1) +100 )"_s } },
    { u"PDV_RECEBIMENTO_CREDIARIO"_s, TColunaCodificada::Lista,
        { u"Conta receber detalhado"_s, u"Conta receber simplificado"_s } },
    { u"NFE_PRODUTO_CODIGO"_s, TColunaCodificada::Lista,
        { u"Código de barra"_s, u"Referência"_s } },
    { u"DATA_DUPLICATA_NF_COMPRA"_s, TColunaCodificada::Lista,
        { u"Data atual"_s, u"Data emissão da NF"_s } },
    { u"GRADE_TIPO"_s, TColunaCodificada::Lista,
        { u"Completo"_s, u"Dinâmico"_s } },
    { u"GRADE_IMAGEM"_s, TColunaCodificada::Lista,
        { u"Cor"_s, u"Grade"_s, u"Produto"_s } },
    { u"GRADE_ENORVIA"_s, TColunaCodificada::Lista,
        { u"Grade"_s, u"Produto"_s } },
    { u"GRADE_PESO"_s, TColunaCodificada::Lista,
        { u"Grade"_s, u"Produto"_s, u"Tamanho"_s } },
    { u"GRADE_ESTOQUE"_s, TColunaCodificada::Lista,
        { u"Sim"_s, u"Não"_s } },
    { u"UTILIZA_SERVICO_NFE"_s, TColunaCodificada::Lista,
        { u"Não utiliza "_s, u"Utiliza Ambito Nacional"_s, u"Utiliza Ambito Municipal"_s } },
    { u"PREENCHER_XPED_NOTA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Nro. Pedido"_s, u"Seu Nro. Pedido"_s } },
    { u"CONTROLE_ENTREGA"_s, TColunaCodificada::Lista,
        { u"Nenhum"_s, u"Completo"_s, u"Simples"_s } },
    { u"CONTROLE_ENTREGA_FILTRO"_s, TColunaCodificada::Lista,
        { u"Todos os Pedidos"_s, u"Somente para clientes (Não consumidor)"_s, u"Somente para pedido com endereço de entrega"_s } },
    { u"TIPO_JUNTAR_PEDIDO"_s, TColunaCodificada::Lista,
        { u"Cancelar Pedido"_s, u"Excluir Pedido"_s } },
    { u"TIPO_JUNTAR_PEDIDO_COMPRA"_s, TColunaCodificada::Lista,
        { u"Cancelar pedido"_s, u"Excluir pedido"_s } },
    { u"COMPRA_ALTERA_FORNEC"_s, TColunaCodificada::Lista,
        { u"Atualiza fornecedor principal"_s, u"Mantém fornecedor principal"_s } },
    { u"RESOL_CONFLITO_COMPRA_INT"_s, TColunaCodificada::Lista,
        { u"Substituir a quantidade"_s, u"Somar a quantidade"_s } },
    { u"TIPO_NUMERO_DOCUMENTO"_s, TColunaCodificada::Lista,
        { u"1 - Nro. Pedido / 2 - Nro. Nota"_s, u"1 - Seu Nro. Pedido / 2 - Nro. Pedido / 3 - Nro. Nota"_s, u"1 - Nro. Nota / 2 - Nro. Pedido"_s, u"1 - Nro. Nota / 2 - Seu Nro. Pedido / 3 - Nro. Pedido"_s } },
    { u"ORDEM_SERVICO_CATEGORIA"_s, TColunaCodificada::Lista,
        { u"Auto Center"_s, u"Eletro-Eletronicos"_s } },
    { u"UTILIZA_LIMITE_VENDAS_CLIENTE"_s, TColunaCodificada::ListaMantemInvalido,
        { u"Nenhum"_s, u"Mensal"_s, u"Acumulativo"_s } },
    { u"LIMITE_VENDAS_POR"_s, TColunaCodificada::ListaMantemInvalido,
        { u"Cliente"_s, u"Grupo de Empresas"_s } },
    { u"PDV_TROCA_TIPO"_s, TColunaCodificada::Lista,
        { u"Completa"_s, u"Simples"_s } },
    { u"ATUALIZA_PRC_ULT_COMPRA"_s, TColunaCodificada::Lista,
        { u"Todos"_s, u"Apenas quando o valor atual for maior que o valor antigo"_s, u"Não atualizar o último valor de compra, atualizar o preço final do fornecedor"_s, u"Não atualizar nenhum valor"_s } },
    { u"CONTROLA_LIMITE_DESCONTO"_s, TColunaCodificada::Lista,
        { u"Sim, Pelo Vendedor Logado no Sistema"_s, u"Sim, Pelo Produto"_s, u"Sim, Pelo Menor"_s, u"Não"_s } },
    { u"CONTROLA_LIMITE_DESCONTO_CONTA"_s, TColunaCodificada::Lista,
        { u"Sim, Pelo funcionário logado no Sistema"_s, u"Não"_s } },
    { u"ATUALIZA_CUSTO"_s, TColunaCodificada::Lista,
        { u"Atualizar margem de lucro"_s, u"Atualizar preço"_s } },
    { u"TIPO_IMPRESSAO_SERVICO"_s, TColunaCodificada::Lista,
        { u"Não Imprime"_s, u"Item no cupom"_s, u"Acréscimo"_s } },
    { u"DIGITA_CODIGO"_s, TColunaCodificada::Lista,
        { u"Código de Barras"_s, u"Referência"_s, u"ID"_s, u"Código de Barras/Referência"_s, u"Referência/Código de Barras"_s } },
    { u"PDV_MODELO_ENCOMENDA"_s, TColunaCodificada::Lista,
        { u"Simplificado"_s, u"Analítico"_s } },
    { u"PDV_CAD_CLIENTE"_s, TColunaCodificada::Lista,
        { u"Completo"_s, u"Simples"_s } },
    { u"PIZZA_VALOR"_s, TColunaCodificada::Lista,
        { u"Maior"_s, u"Divide Valor"_s } },
    { u"TIPO_CONTROLE_USUARIO"_s, TColunaCodificada::Lista,
        { u"Login/Senha"_s, u"Código"_s } },
    { u"CONTROLE_EMPRESA_PADRAO"_s, TColunaCodificada::Lista,
        { u"Parâmetros"_s, u"Usuário/Parâmetros"_s } },
    { u"TIPO_VENDA_DESCONTO"_s, TColunaCodificada::Lista,
        { u"Nenhum"_s, u"Por Cliente"_s, u"Por Cliente (caso não houver desconto)"_s, u"Por Desconto Automático"_s } },
    { u"CONSULTA_MANIFESTACAO_SEFAZ"_s, TColunaCodificada::Lista,
        { u"Todas as empresas"_s, u"Apenas empresa padrão"_s } },
    { u"CONSIGNAR_AUTOMATICAMENTE"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s, u"Perguntar"_s } },
    { u"CONSIGNACAO_GERAR_PED_ABERTO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"CONSIGNACAO_EMISSAO_PADRAO"_s, TColunaCodificada::Lista,
        { u"Completo"_s, u"Simples"_s } },
    { u"CONSULTA_SALDO_ESTOQUE"_s, TColunaCodificada::Lista,
        { u"Todos os Produtos - Exibe Saldo"_s, u"Todos os Produtos - Não Exibe Saldo"_s, u"Apenas com Estoque - Exibe Saldo"_s, u"Apenas com Estoque - Não Exibe Saldo"_s, u"Todos os Produtos - Exibe Saldo de Todas Empresas"_s } },
    { u"CONSULTA_AUTOMATICA_CNPJ"_s, TColunaCodificada::Lista,
        { u"Não consultar"_s, u"Consultar somente na Nfe"_s, u"Consultar somente Sintegra"_s, u"Consultar Nfe e Sintegra"_s } },
    { u"GERACAO_SENHA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sequencial"_s, u"Aleatório"_s } },
    { u"CONTROLA_CREDITO_CHEQUE"_s, TColunaCodificada::Lista,
        { u"Não Controla"_s, u"Todos os cheques sem fundo/devolvido"_s, u"Todos os cheques sem fundo/devolvido/Em Carteira"_s } },
    { u"CONTROLA_CREDITO_TIPO"_s, TColunaCodificada::Lista,
        { u"Venda"_s, u"Orçamento->Venda"_s, u"Venda / Orçamento->Venda"_s } },
    { u"TIPO_TAXA_ENTREGA"_s, TColunaCodificada::Lista,
        { u"Fixa"_s, u"Por Regiao"_s, u"Percentual"_s, u"Por Cliente"_s } },
    { u"TIPO_DESCONTO_GRADE"_s, TColunaCodificada::Lista,
        { u"Desconto por grade"_s, u"Desconto por item da grade"_s } },
    { u"ORDEM_SERVICO_UTILIZA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Novo"_s, u"Legado"_s } },
    { u"STATUS_PS_NORVIASERVER"_s, TColunaCodificada::Lista,
        { u"Por produto"_s, u"Não controla"_s, u"Controla status"_s } },
    { u"STATUS_PS_ECOMMERCE"_s, TColunaCodificada::Lista,
        { u"Por produto"_s, u"Não controla"_s, u"Controla status"_s } },
    { u"STATUS_PS_MOBILE"_s, TColunaCodificada::Lista,
        { u"Por produto"_s, u"Não controla"_s, u"Controla status"_s } },
    { u"CONTROLA_COMANDA"_s, TColunaCodificada::Lista,
        { u"Sim"_s, u"Não"_s } },
    { u"REVISAO_CADASTRO"_s, TColunaCodificada::Lista,
        { u"Não Revisa"_s, u"Revisa ao Adicionar Cliente"_s, u"Revisa ao Baixar Pedido"_s } },
    { u"COPIA_PEDIDO_VENDA"_s, TColunaCodificada::Lista,
        { u"Atualizar valores e impostos"_s, u"Copiar valores identicos ao original"_s } },
    { u"TRAVA_VALOR_MINIMO_VENDA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim, pelo valor total"_s, u"Sim, pelo valor unitário"_s } },
    { u"TRAVA_QTDE_MINIMA_VENDA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"TRAVA_QTDE_MAXIMA_VENDA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"MODULO_CONSULTA"_s, TColunaCodificada::Lista,
        { u"Pesquisa simplificada"_s, u"Pesquisa avançada"_s, u"Automático"_s } },
    { u"UTILIZA_TAXA_SERVICO"_s, TColunaCodificada::Lista,
        { u"Nao"_s, u"Sim"_s, u"Somente Comanda"_s, u"Somente Mesa"_s } },
    { u"UTILIZA_TAXA_SERVICO_COVER"_s, TColunaCodificada::Lista,
        { u"Nao"_s, u"Sim"_s, u"Somente Comanda"_s, u"Somente Mesa"_s } },
    { u"CAMPO_CHAVE_PDV"_s, TColunaCodificada::Lista,
        { u"CPF"_s, u"Email"_s, u"Fone"_s, u"Celular"_s } },
    { u"ENVIO_CONT_FECHAMENTO_PDV"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Aviso"_s, u"Automático"_s } },
    { u"CMDT_GERAR_PED_ABERTO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    { u"UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim, digitação manual"_s, u"Sim, valor da tabela de preço"_s } },
    { u"CONTROLE_CAIXA"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s, u"Sim - Multi Dias"_s } },
    { u"VALIDAR_GTIN"_s, TColunaCodificada::Lista,
        { u"Somente Sefaz"_s, u"Somente Gs1"_s, u"Somente Sefaz"_s, u"GS1 / Sefaz"_s, u"Não validar"_s } },
    { u"INSERIR_CCG"_s, TColunaCodificada::Lista,
        { u"Não Inserir"_s, u"Inserir e cadastrar infos complementares"_s, u"Inserir sem cadastrar infos complementares"_s } },
    { u"EDITA_OBSERVACAO"_s, TColunaCodificada::Lista,
        { u"Não"_s, u"Sim"_s } },
    };
    return tabela;
}

const TColunaCodificada *TCfg_ParametroCodigos::Codigo(const QString &pColuna)
{
    static const TIndiceColunasCodificadas indice(Tabela());
    return indice.Codigo(pColuna);
}

TIndiceColunasCodificadas::TIndiceColunasCodificadas(const QList<TColunaCodificada> &pTabela)
{
    for (const TColunaCodificada &codigo : pTabela)
        FPorColuna.insert(codigo.Coluna, &codigo);
}

const TColunaCodificada *TIndiceColunasCodificadas::Codigo(const QString &pColuna) const
{
    return FPorColuna.value(pColuna.trimmed().toUpper(), nullptr);
}

QStringList TCfg_ParametroCodigos::Textos(const QString &pColuna)
{
    const TColunaCodificada *codigo = Codigo(pColuna);
    if (!codigo)
        return {};
    return codigo->Tipo == TColunaCodificada::Flag ? QStringList { Sim, Nao } : codigo->Textos;
}

QString TColunaCodificada::Texto(const TField &pField) const
{
    if (pField.IsNull())
        return QString();
    if (Tipo == TColunaCodificada::Flag) {
        const QString valor = pField.AsString();
        if (valor.startsWith(u'N'))
            return TCfg_ParametroCodigos::Nao;
        if (valor.startsWith(u'S'))
            return TCfg_ParametroCodigos::Sim;
        return QString();
    }
    const int posicao = pField.AsInteger();
    return posicao >= 0 && posicao < Textos.size() ? Textos[posicao] : QString();
}

void TColunaCodificada::SetTexto(TField &pField, const QString &pTexto) const
{
    if (pTexto.isEmpty())
        return;
    if (Tipo == TColunaCodificada::Flag) {
        if (pTexto == TCfg_ParametroCodigos::Sim)
            pField.SetAsString(u"S"_s);
        else if (pTexto == TCfg_ParametroCodigos::Nao)
            pField.SetAsString(u"N"_s);
        return;
    }
    const int posicao = int(Textos.indexOf(pTexto));
    if (posicao < 0 && Tipo == TColunaCodificada::ListaMantemInvalido)
        return;
    pField.SetAsInteger(posicao);
}

void TColunaCodificada::Ligar(TField &pField) const
{
    pField.OnGetText = [this](TField *Sender, QString &Text, bool) { Text = Texto(*Sender); };
    pField.OnSetText = [this](TField *Sender, const QString &Text) { SetTexto(*Sender, Text); };
}
