#include "shell/TSearchHandler.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/links/T_ButtonMemoLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace Qt::StringLiterals;

void TSearchHandler::INICIALIZAR()
{
    if (!T_LinkSearchMemoDB::TemPesquisaMemo())
        T_LinkSearchMemoDB::SetOnPesquisarMemo(
            [](TPNMemo *pMemo, QObject *pRegistro) { OnSearchIconClick(pMemo, pRegistro); });
}

void TSearchHandler::OnSearchIconClick(QObject *Sender, QObject *pComponent)
{
    const int tipo = int(T_ButtonMemoLink::GetType(pComponent));
    const QString texto = TPN_Consulta::Observacao(u"TIPO = %1"_s.arg(tipo), false);
    if (!texto.trimmed().isEmpty())
        TPN_Interface::SetValue(Sender, Variant(texto));
}
