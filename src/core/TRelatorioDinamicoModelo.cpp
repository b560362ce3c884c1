#include "core/TRelatorioDinamicoModelo.h"

#include <array>

namespace {

struct TModeloInfo {
    const char16_t *Texto;
    TRelatorioDinamicoGrupo Grupo;
};

constexpr auto kNenhum = TRelatorioDinamicoGrupo::TRDinGrp_Nenhum;
constexpr auto kDocumentos = TRelatorioDinamicoGrupo::TRDinGrp_Documentos;
constexpr auto kEtiquetas = TRelatorioDinamicoGrupo::TRDinGrp_Etiquetas;
constexpr auto kRelatorio = TRelatorioDinamicoGrupo::TRDinGrp_RelatorioDinamico;
constexpr auto kCobranca = TRelatorioDinamicoGrupo::TRDinGrp_Cobranca;
constexpr auto kCozinha = TRelatorioDinamicoGrupo::TRDinGrp_Cozinha;

// By ordinal; the texts are folder names of stored layouts and must stay as they are.
constexpr std::array<TModeloInfo, EnumCount<TRelatorioDinamicoModelo>> kModelos = { {
    { u"Todos", kNenhum },
    { u"Minuta de Despacho", kDocumentos },
    { u"Pedido de Venda", kDocumentos },
    { u"Duplicata", kDocumentos },
    { u"Entrega", kDocumentos },
    { u"Conferência de Pedido", kDocumentos },
    { u"Orçamento", kDocumentos },
    { u"Pedido de Compra", kDocumentos },
    { u"Representação de Fornecedor", kDocumentos },
    { u"Vale Troca", kDocumentos },
    { u"Ordem de Produção", kDocumentos },
    { u"Gôndola", kEtiquetas },
    { u"Volume - NFE", kEtiquetas },
    { u"Volume - Pedido", kEtiquetas },
    { u"Código de Barras", kEtiquetas },
    { u"NFE", kEtiquetas },
    { u"Mala Direta", kEtiquetas },
    { u"Relatório Dinamico", kRelatorio },
    { u"Encomenda", kDocumentos },
    { u"Documento Auxiliar", kDocumentos },
    { u"Pedido de Ajuste / Movimentação", kDocumentos },
    { u"Cobrança Eletrônica", kCobranca },
    { u"Catálogo", kDocumentos },
    { u"Ordem de Serviço", kDocumentos },
    { u"Separação de Produtos", kDocumentos },
    { u"Devolução de Conferência", kDocumentos },
    { u"Remessa/Transferencia", kDocumentos },
    { u"Carnê", kDocumentos },
    { u"Recibo", kDocumentos },
    { u"Romaneio de Cargas", kDocumentos },
    { u"Lista Escolar", kDocumentos },
    { u"Impressão de Cozinha", kCozinha },
    { u"Impressão de Cancelamento de Cozinha", kCozinha },
    { u"Lista de Casamento", kDocumentos },
    { u"Consignação Movimento", kDocumentos },
    { u"Etiqueta de Frete", kEtiquetas },
    { u"Devolução de Compra", kDocumentos },
    { u"Comodato Movimento", kDocumentos },
    { u"Etiqueta de Frete (Sem Contrato)", kEtiquetas },
    { u"Etiqueta de Danfe Simplificada", kEtiquetas },
    { u"Fatura Mensalidade", kCobranca },
    { u"Boleto", kDocumentos },
    { u"Devolução de Venda", kDocumentos },
} };

const TModeloInfo &Info(TRelatorioDinamicoModelo pModelo)
{
    return kModelos[static_cast<std::size_t>(pModelo)];
}

} // namespace

QString TextoModelo(TRelatorioDinamicoModelo pModelo)
{
    return QString::fromUtf16(Info(pModelo).Texto);
}

TRelatorioDinamicoGrupo GrupoModelo(TRelatorioDinamicoModelo pModelo)
{
    return Info(pModelo).Grupo;
}

bool ModeloPorTexto(const QString &pTexto, TRelatorioDinamicoModelo &pModelo)
{
    for (std::size_t i = 0; i < kModelos.size(); ++i)
        if (pTexto == QString::fromUtf16(kModelos[i].Texto)) {
            pModelo = static_cast<TRelatorioDinamicoModelo>(i);
            return true;
        }
    return false;
}

QList<TRelatorioDinamicoModelo> ModelosDoGrupo(TRelatorioDinamicoGrupo pGrupo)
{
    QList<TRelatorioDinamicoModelo> modelos;
    for (std::size_t i = 0; i < kModelos.size(); ++i)
        if (kModelos[i].Grupo == pGrupo)
            modelos.append(static_cast<TRelatorioDinamicoModelo>(i));
    return modelos;
}
