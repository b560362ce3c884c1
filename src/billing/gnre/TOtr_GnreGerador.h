#pragma once
// The small steps of completing a tax guide (choosing a code, checking one, making text safe for
// the XML) and the reading of a batch-result document: in layout 1.00 the processed guides come
// as fixed-width lines inside its element "resultado", in layout 2.00 as XML elements.

#include "billing/gnre/TGNRETipos.h"

#include <QString>

#include <memory>

class TOtr_GnreGerador {
public:
    TOtr_GnreGerador() = delete;

    // The position the user chose in the pick list. Cancelling asks whether to give up the
    // guide: yes ends the completion silently (EAbort), no shows the list again.
    static int EscolheTipoBasico(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos);
    template <class T>
    static int EscolheTipoBasico(const QString &pTitulo, const TGNRELista<T> &pTiposBasicos)
    {
        return EscolheTipoBasico(pTitulo, VisaoTiposBasicos(pTiposBasicos));
    }

    // Trimmed, with & " ' < > written as entities (the ampersand first, so an entity already in
    // the text is escaped again).
    static QString RetiraCaracteresInvalidos(const QString &pString);

    // Exact, case-sensitive comparison with each entry's code.
    static bool ValidaTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos);
    static int IndexTipoBasico(const QString &pCodigo, const TGNRETiposBasicos &pTiposBasicos);
    template <class T>
    static bool ValidaTipoBasico(const QString &pCodigo, const TGNRELista<T> &pTiposBasicos)
    {
        return ValidaTipoBasico(pCodigo, VisaoTiposBasicos(pTiposBasicos));
    }
    template <class T>
    static int IndexTipoBasico(const QString &pCodigo, const TGNRELista<T> &pTiposBasicos)
    {
        return IndexTipoBasico(pCodigo, VisaoTiposBasicos(pTiposBasicos));
    }

    // The batch result of pRetornoProcessamentoLoteGnre; slices the lines leave blank are taken
    // from pGuia, the guide that was sent. Text that is not well-formed XML raises EConvertError
    // with the parser's message.
    static std::unique_ptr<TGNREResultadoLoteRetorno> RetornoProcessamentoLoteGnre(
        const TGNREGuia &pGuia, const QString &pRetornoProcessamentoLoteGnre);
};
