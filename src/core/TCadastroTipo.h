#pragma once
// Kinds stored by ordinal in the party, account and code tables that the lookup catalogues
// and the screens both read: party kinds (flag columns of CADASTRO), party status, address
// kinds, bank-account kinds, fiscal-class status, print-layout kinds and account origins.

#include "core/TTipoComumEnums.h"

#include <QSet>

// Each kind is a flag column of CADASTRO holding 'S' or 'N'.
CALDRIX_STORED_ENUM(TCadastroTipo, quint8, CadTp_Empresa, CadTp_Cliente, CadTp_Fornecedor,
    CadTp_Representante, CadTp_Funcionario, CadTp_Transportadora, CadTp_Contabilidade)
using enum TCadastroTipo;
using TCadastroTipos = QSet<TCadastroTipo>;

// CADASTRO.STATUS.
CALDRIX_STORED_ENUM(TCadastroStatus, quint8, CadSt_Indefinido, CadSt_Ativo, CadSt_Inativo)
using enum TCadastroStatus;

// CADASTRO_ENDERECO.TIPO_ENDERECO.
CALDRIX_STORED_ENUM(
    TEnderecoTipo, quint8, EndTp_Fatura, EndTp_Cobranca, EndTp_Entrega, EndTp_Emprego, EndTp_PrestacaoServico)
using enum TEnderecoTipo;

// CONTA_CORRENTE.TIPO_CONTA.
CALDRIX_STORED_ENUM(TCtaCorrenteTipo, quint8, CCTp_Banco, CCTp_Caixa, CCTp_Cheque)
using enum TCtaCorrenteTipo;
using TCtaCorrenteTipos = QSet<TCtaCorrenteTipo>;

// CLASSIFICACAO_FISCAL.STATUS.
CALDRIX_STORED_ENUM(TNCM_Status, quint8, TNCM_Status_Ativo, TNCM_Status_Revogado)
using enum TNCM_Status;

// LAYOUT.TIPO.
CALDRIX_STORED_ENUM(TLayOutTipo, quint8, LyTp_NotaFiscal, LyTp_Pedido, LyTp_MiniImpressora, LyTp_Autenticacao,
    LyTP_Duplicata, LyTP_PacoteEntregaRecibo, LyTP_PedidoEntrega, LyTp_PedidoConferencia, LyTp_Etiqueta,
    LyTp_EtiquetaNFE, LyTp_MovimentacaoCaixa, LyTp_SangriaSuprimento, LyTp_ProcessoVendaSeparacao,
    LyTp_ProcessoVendaConfDevolucao, LyTp_OrdemServico, LyTp_NorviaMobile, LyTp_ListaEscolar,
    LyTp_ListaCasamento, LyTp_MiniImpressoraOS, LyTp_Frete, LyTp_DevolucaoCompra,
    LyTp_MovimentacaoCaixaMobile, LyTp_Kiosk)
using enum TLayOutTipo;

// CONTA.ORIGEM.
CALDRIX_STORED_ENUM(TContaOrigem, quint8, CtaOr_CtaReceber, CtaOr_CtaPagar)
using enum TContaOrigem;
