#pragma once
// The access codes the house hands to customers for its online services. A code identifies
// one registration among the remote-access, kiosk and mobile tokens: a draw already stored
// as the TOKEN of one of those tables is drawn again. The time-clock and service-user tokens
// do not count.
//
// The tables' unique index on TOKEN closes the gap between the draw and the save (two
// workstations drawing the same code at once): a record whose row gets its code on creation
// overrides SendToDB with
//     TOtr_GeraToken::GravarComTokenUnico(*this, u"TABELA"_s, [this] { TBaseSistema::SendToDB(); });
// which gives the row a new code and writes again when the index refuses the first one. The
// table's index is named UX_<table>_TOKEN.

#include "core/TPN_Geral.h"

#include <QString>
#include <QStringList>
#include <functional>

class TBaseSistema;
class EFbError;

class TOtr_GeraToken {
public:
    TOtr_GeraToken() = delete;

    // A code no remote-access, kiosk or mobile token holds, read from committed rows on the
    // default connection.
    static QString getToken();
    // The source of the draws; an empty one puts back the system's secure source.
    static void InstalarFonte(TPN_Geral::TFonteAleatoria pFonte);

    // The tables whose TOKEN the test reads, in its order.
    static const QStringList &TabelasVerificadas();
    static bool TokenEmUso(const QString &pToken);

    // pErro is the refusal of pTabela's unique index on TOKEN.
    static bool TokenRepetido(const EFbError &pErro, const QString &pTabela);
    // pEnviar (the record's own SendToDB); while pTabela's unique index refuses the code of the
    // current row (at most a few times), the row gets a new code through Editar and Gravar
    // and the write is repeated. Any other failure is passed on.
    static void GravarComTokenUnico(
        TBaseSistema &pRegistro, const QString &pTabela, const std::function<void()> &pEnviar);
};
