#pragma once
// What the task and request records and queries share: the customers they may name, the
// logged-in user, the record set's normal state, the rules of the coded columns shown as their
// texts and taken back from them, and the key filters.

#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"

#include <QStringList>

namespace TTarefaCampos {

// The customers a task or request may name: STATUS 1 and a latest negativation operation of 1
// (released), or none at all.
inline const QString kClienteLiberado = QStringLiteral(
    "CHK_CLIENTE = 'S' AND STATUS = %1 AND Coalesce((select  first 1 CadN.OPERACAO from "
    "CADASTRO_NEGATIVACAO CadN where CAD.ID = CadN.FK_CADASTRO Order by DATA_HORA Desc), %2) = %3")
                                            .arg(1)
                                            .arg(1)
                                            .arg(1);

inline int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

// Checks and defaults belong to what the user does, not to loading or writing.
inline bool EmEstadoNormal(const TAbsDtSet &pDtSet)
{
    return pDtSet.Status() == DtSetSt_Browsing;
}

inline bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

// The coded columns of tasks and requests show nothing for a null or a value outside their
// texts. An edited one clears on an empty text, stores the position of the first equal text and
// is left as it is by a text that matches none.
inline constexpr TTextosCampo::TRegras kRegrasTextos { .EmBranco = TTextosCampo::TEmBranco::Limpa };
// The attachment's moment and the reference kind store the position of the text, -1 for none;
// an empty text on a null field leaves it null.
inline constexpr TTextosCampo::TRegras kRegrasPosicao { .EmBranco
    = TTextosCampo::TEmBranco::ComoOutroTextoSePreenchido,
    .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm };

// "Não", "Sim" by REUNIAO_VERSAO 0 and 1.
inline const QStringList &TextosReuniaoVersao()
{
    static const QStringList textos { QStringLiteral("Não"), QStringLiteral("Sim") };
    return textos;
}

// A key filter: pCampo equal to pValor; 0 filters nothing.
inline void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    if (pValor != 0)
        TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace TTarefaCampos
