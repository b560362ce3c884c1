#pragma once
// The copy of the lookup catalogue that report filters use. For now it holds only its switch
// that would leave the brand column out of its product lookups, off after start-up; the
// lookups come with the catalogue.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_DateTime.h"
#include "core/TProdutoTipos.h"

#include <QList>
#include <QString>

namespace bPN_ConsultaRelatorioDinamico {

class TPN_Consulta {
public:
    TPN_Consulta() = delete;

    // Switches the brand column back on.
    static void INICIALIZAR();
    static bool OcultarMarca() { return FOcultarMarca; }

    // --- Products, orders, cash registers and cheques (the older edition of these lookups) ---
    // The price lookups list only products in stock in pEmpresaSaldo where the installation
    // asks so; the stock lookups add one balance column per own company the setting shows.
    static QString ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere);
    // The chosen product's ID as text.
    static QString ProdutoPreco(int pTabelaPrecoId, const QString &pWhere);
    static QString ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere);
    static int ProdutoColecao();
    static QString ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere);
    static int ProdutoENorvia(const QString &pWhere);
    static QString ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID);
    static QString ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo);
    static QString ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo);
    static int EstoqueDepartamento();
    // Withdrawn: raises TExceptionRecursoNaoDisponivel.
    static int Laboratorio();
    // The chosen manufacturer's ABC Farma code.
    static int ProdutoLaboratorio(const QString &pTitulo);
    static int ProdutoListaImpressao(const QString &pWhere);
    static int ProdutoKit(const QString &pTitulo);
    // The chosen row's ID, a comma and its kind: "7,0" for kit 7, "7,1" for sale list 7.
    static QString ProdutoKitListaVenda(const QString &pTitulo);
    static int ProdutoRefeicao(const QString &pWhere);
    static int ProdutoDepartamento();
    static QString ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere);

    static int PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
    // Cash-register shifts of the company, terminal and days given (0: any), oldest first.
    static int Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento);
    static int CaixaBistro(
        int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento);
    // pWhere follows the fixed condition as it stands: it starts with its own " and".
    static int Cartao(bool pFiltro, const QString &pWhere);
    static int PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa);
    static int PedidoConvenio(const QString &pWhere);
    static int PedidoCompraPrecoEmLote(const QString &pWhere);
    // The chosen serial number (NRO_ID) of the order's products that has no warranty yet.
    static int ItensGarantiaVenda(int pPedidoId);
    // Shipment orders of the party pCadastro.
    static int PedidoRemessa(qint64 pCadastro);
    static int PedidoSituacao(const QString &pWhere);
    static int TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
    // The order types of the kinds pTipo (every kind when empty), without filter choices.
    static int TipoPedidoSelecao(
        const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica);
    // Sales returns with an outgoing till entry of payment type 4.
    static int PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro);
    // As PedidoDevolucaoVendaPdvID; the chosen order's number.
    static int PedidoNumeroPedido(const QString &pWhere, bool pFiltro);
    // Sales returns with or without a till entry.
    static int PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro);
    // The chosen delivery day of the order. With no choice it is the date 0 (30 December 1899),
    // which callers take for "no day chosen": no delivery falls on it.
    static TDate PedidoEntregaDatas(int pPedidoID);
    static int PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
    // Active products of order items not yet fully delivered; the chosen order item.
    static int PedidoProduto(const QString &pWhere);
    static int PedidoPromocao(const QString &pWhere);
    static int ChequeEstornado();
    static int Cheques(const QString &pWhere);
    static int preVenda(const QString &pWhere);

private:
    static bool FOcultarMarca;
};

} // namespace bPN_ConsultaRelatorioDinamico
