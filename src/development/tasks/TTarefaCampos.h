#pragma once
// What the task and request records and queries share: the customers they may name, the
// logged-in user, the record set's normal state, the coded columns shown as their texts and taken
// back from them, and the key filters.

#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"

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

// A null or a value outside the list shows nothing.
inline void MostrarTexto(const QStringList &pTextos, const TField &pCampo, QString &pText)
{
    const int codigo = pCampo.IsNull() ? -1 : pCampo.AsInteger();
    pText = codigo >= 0 && codigo < pTextos.size() ? pTextos[codigo] : QString();
}

// An empty text clears the field; the first equal text stores its position; a text that
// matches none leaves the field as it is.
inline void GuardarTexto(const QStringList &pTextos, TField &pCampo, const QString &pText)
{
    if (pText.isEmpty()) {
        pCampo.Clear();
        return;
    }
    const qsizetype posicao = pTextos.indexOf(pText);
    if (posicao >= 0)
        pCampo.SetAsInteger(int(posicao));
}

// The position of the text among pTextos, -1 for none; an empty text on a null field leaves it
// null.
inline void GuardarPosicao(const QStringList &pTextos, TField &pCampo, const QString &pText)
{
    if (!pCampo.IsNull() || !pText.isEmpty())
        pCampo.SetAsInteger(int(pTextos.indexOf(pText)));
}

// "Não", "Sim" by REUNIAO_VERSAO 0 and 1.
inline const QStringList &TextosReuniaoVersao()
{
    static const QStringList textos { QStringLiteral("Não"), QStringLiteral("Sim") };
    return textos;
}

// The texts shown for a read-only column, as MostrarTexto shows them.
inline void MostrarTextos(TField &pCampo, const QStringList &pTextos)
{
    pCampo.OnGetText
        = [&pTextos](TField *Sender, QString &pText, bool) { MostrarTexto(pTextos, *Sender, pText); };
}

// Binds the texts to the field: shown and taken back as above.
inline void LigarTextos(TField &pCampo, const QStringList &pTextos)
{
    pCampo.OnGetText
        = [&pTextos](TField *Sender, QString &pText, bool) { MostrarTexto(pTextos, *Sender, pText); };
    pCampo.OnSetText
        = [&pTextos](TField *Sender, const QString &pText) { GuardarTexto(pTextos, *Sender, pText); };
}

// A key filter: pCampo equal to pValor; 0 filters nothing.
inline void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    if (pValor != 0)
        TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace TTarefaCampos
