#include "customers/tokens/TTelaToken.h"

#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNForm.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

namespace TTelaToken {

void CampoDoCodigo(TPNEdit &pEdit)
{
    pEdit.setReadOnly(true);
    QPalette paleta = pEdit.palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    pEdit.setPalette(paleta);
}

void NomeDoCodigo(TPNButtonEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo,
    const QString &pCondicao)
{
    const QString digitado = pEdit->text().trimmed();
    if (digitado.isEmpty()) {
        pRotulo->clear();
        return;
    }
    const Variant nome = TBaseDadosPadrao::BD()->GetLookup(
        Variant(digitado.toInt()), QStringLiteral("ID"), pTabela, pCampo, pCondicao, nullptr, false);
    if (nome.IsNullOrEmpty()) {
        pEdit->clear();
        pRotulo->clear();
    } else
        pRotulo->setText(nome.AsString());
}

void EscreverEscolha(TPNForm *pTela, TPNButtonEdit *pEdit, int pEscolhido)
{
    if (pEscolhido == 0)
        return;
    TPN_Interface::SetValue(pEdit, Variant(pEscolhido));
    if (pEdit->hasFocus())
        MoverFocoAdiante(pTela);
}

bool PesquisarComF5(TPNForm *pTela, quint16 &Key)
{
    auto *edit = qobject_cast<TPNButtonEdit *>(pTela->focusWidget());
    if (Key != TPNTeclado::VK_F5 || !edit || !edit->OnButtonClick)
        return false;
    Key = 0;
    edit->OnButtonClick(edit);
    return true;
}

} // namespace TTelaToken
