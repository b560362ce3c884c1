#pragma once
// What the follow-up queries read of a version's history (VERSAO_LOG): the stage of each log row
// as users read it, and the development window of a version, from the day it entered
// development to the day it reached a later stage.

#include "core/Rtl_DateTime.h"

#include <QString>
#include <QStringList>

class TAbsTransaction;

// The stages of a version (VERSAO_LOG.STATUS).
namespace TVersaoEtapa {

enum Valor : int { VrsEt_Desenvolvimento, VrsEt_Teste, VrsEt_Disponivel };

// "Em Desenvolvimento", "Em Teste", "Disponível".
const QStringList &Textos();

// The stage text of the newest log row of the version pVersao (an SQL expression), the stage it
// is in now; null without a version or a log row.
QString Coluna(const QString &pVersao);

} // namespace TVersaoEtapa

struct TJanelaAcompanhamento {
    TDate Inicio = 0;
    TDate Fim = 0;

    // The window of pVersao read in pTransacao: from the day of its log row of stage 0 to the
    // day of its log row of stage pEtapaFim, or to today while it has none. A version without the
    // stage-0 row has no window: TExceptionValidacao names it.
    static TJanelaAcompanhamento Ler(TAbsTransaction &pTransacao, int pVersao, int pEtapaFim);

    // "pExpressao between" the two days, as date literals.
    void Filtrar(QString &pFiltro, const QString &pExpressao) const;
};
