#include "customers/tokens/TOtr_GeraToken.h"

#include "customers/tokens/TFonteToken.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/EFbError.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

TPN_Geral::TFonteAleatoria &Fonte()
{
    static TPN_Geral::TFonteAleatoria fonte;
    return fonte;
}

QString Sortear()
{
    return Fonte() ? TPN_Geral::GerarToken(Fonte()) : TPN_Geral::GerarToken();
}

// The index refuses a repeated code only when two saves meet; a third meeting in a row means
// something else is wrong.
constexpr int kTentativas = 3;

QString IndiceDoToken(const QString &pTabela)
{
    return u"UX_"_s + pTabela.toUpper() + u"_TOKEN"_s;
}

} // namespace

void TOtr_GeraToken::InstalarFonte(TPN_Geral::TFonteAleatoria pFonte)
{
    Fonte() = std::move(pFonte);
}

const QStringList &TOtr_GeraToken::TabelasVerificadas()
{
    static const QStringList tabelas { u"CADASTRO_TOKEN_KIOSK"_s, u"CADASTRO_TOKEN_MOBILE"_s,
        u"CADASTRO_TOKEN_ACRMT"_s };
    return tabelas;
}

bool TOtr_GeraToken::TokenEmUso(const QString &pToken)
{
    for (const QString &tabela : TabelasVerificadas())
        if (!TBaseDadosPadrao::BD()
                 ->GetLookup(Variant(pToken), u"TOKEN"_s, tabela, u"ID"_s, QString(), nullptr, false)
                 .IsNullOrEmpty())
            return true;
    return false;
}

QString TOtr_GeraToken::getToken()
{
    QString token = Sortear();
    while (TokenEmUso(token))
        token = Sortear();
    return token;
}

bool TOtr_GeraToken::TokenRepetido(const EFbError &pErro, const QString &pTabela)
{
    return (pErro.HasCode(isc_no_dup) || pErro.HasCode(isc_unique_key_violation))
        && pErro.Arguments().contains(IndiceDoToken(pTabela), Qt::CaseInsensitive);
}

void TOtr_GeraToken::GravarComTokenUnico(
    TBaseSistema &pRegistro, const QString &pTabela, const std::function<void()> &pEnviar)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            pEnviar();
            return;
        } catch (const EFbError &E) {
            if (tentativa == kTentativas || !TokenRepetido(E, pTabela))
                throw;
        }
        // The failed write put the rows back as they were, the new row still pending.
        pRegistro.Editar();
        pRegistro.Campo(u"TOKEN"_s)->SetAsString(TFonteToken::Novo());
        pRegistro.Gravar();
    }
}
