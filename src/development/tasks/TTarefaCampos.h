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

// The value of an enumerated filter (a status, a kind, a yes/no) that filters nothing.
inline constexpr int kSemEnumerado = 255;

// An enumerated filter: pCampo equal to pValor; kSemEnumerado filters nothing.
inline void FiltrarEnumerado(QString &pFiltro, const QString &pCampo, int pValor)
{
    if (pValor != kSemEnumerado)
        TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

// The urgency of a task (pTarefa its alias in the statement): for an error or a critical error
// whose status satisfies pPontuam, the priority, incidence and impact (each 0 when empty) and
// the months since it was registered; 0 for every other task.
inline QString Urgencia(const QString &pTarefa, const QString &pPontuam)
{
    return QStringLiteral("case when %1.TIPO in (0, 3) and %2 then coalesce(%1.PRIORIDADE, 0) + "
                          "coalesce(%1.INCIDENCIA, 0) + coalesce(%1.IMPACTO, 0) + datediff (month, "
                          "%1.DATA_SOLICITACAO,current_date) else 0 end")
        .arg(pTarefa, pPontuam);
}

// The developer a task was handed to (pDesenvolvedor the alias of his user row): "Tarefa Livre"
// for a task past its analysis whose hand-over row (pRepasse) names nobody, or that has none.
inline QString DesenvolvedorRepassado(
    const QString &pTarefa, const QString &pRepasse, const QString &pDesenvolvedor)
{
    return QStringLiteral(
        "case when %1.STATUS not in (0, 2, 3) and %2.FK_DESENVOLVEDOR is null then 'Tarefa Livre' "
        "else %3.NOME end")
        .arg(pTarefa, pRepasse, pDesenvolvedor);
}

} // namespace TTarefaCampos
