#pragma once
// The cards of "Meu Sistema", in the order the home form creates them. Each entry asks its
// card class for permission before the card is made, and names the message its failure is
// listed under. The list of the real cards is defined beside the cards, in
// TCartoesMeuSistema.cpp; the home form takes any list, so tests give it cards of their own.

#include "dashboards/home/TFrm_AtualizacaoItem.h"

#include <QList>
#include <QString>

#include <functional>

struct TCartaoMeuSistema {
    // The card's class name (for logs).
    QString Classe;
    // Listed with the exception when the permission test or the creation fails.
    QString MensagemErro;
    std::function<bool()> GetPermicao;
    std::function<TFrm_AtualizacaoItem *(QWidget *AOwner)> Criar;
};

// The entry of card class T: its static GetPermicao and CriarCartao<T>.
template <class T> TCartaoMeuSistema CartaoMeuSistema(const QString &pClasse, const QString &pMensagemErro)
{
    return TCartaoMeuSistema { pClasse, pMensagemErro, [] { return T::GetPermicao(); },
        [](QWidget *AOwner) -> TFrm_AtualizacaoItem * { return CriarCartao<T>(AOwner); } };
}

// The nine cards of the home panel, in creation order.
QList<TCartaoMeuSistema> CartoesMeuSistema();
