#pragma once
// The shared lookup catalogue: ready-made lookups that return the key of the chosen row, 0
// when the user chose none. For now only the payment terms and payment types. pWhere is SQL
// written by the calling code over the member's select, never text a user typed. The filter
// choices of pAddFiltro/pFiltro come with the lookup dialog's filter bar; until then only the
// column widths follow them.

#include <QString>

class TPN_Consulta {
public:
    TPN_Consulta() = delete;

    // "Consulta do Prazo da Fatura": every term but the one with ID 0, with pWhere joined.
    static int FaturaPrazo(bool pFiltro, const QString &pWhere);
    static int FaturaPrazo(const QString &pWhere);
    // "Consulta do Tipo Pagamento": pWhere, and the active types only when pAtivo.
    static int TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo);

    // The words of FATURA_PRAZO.TIPO: 0 "Corrido", 1 "Fixo"; no text for any other value.
    static QString TextoTipoPrazo(int pTipo);
};
