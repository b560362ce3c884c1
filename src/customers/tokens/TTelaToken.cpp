#include "customers/tokens/TTelaToken.h"

#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace TTelaToken {

const QString kClienteSistemas = u"CHK_CLIENTE = 'S' AND CHK_SISTEMAS = 'S'"_s;

TItem FiltroClienteEGrupo(
    TPNButtonEdit *&pCliente, TPNLabel *&pNomeCliente, TPNButtonEdit *&pGrupo, TPNLabel *&pNomeGrupo)
{
    return Grade {
        { u"Cliente"_s, u""_s, u"Grupo Empresa"_s, u""_s },
        {
            Kit(pCliente, u"BtnEd_Cliente"_s).Com(TfCadastroPadrao::SoDigitos),
            Kit(pNomeCliente, u"Lbl_Cliente"_s).Fator(1),
            Kit(pGrupo, u"BtnEd_GrupoEmpresa"_s).Com(TfCadastroPadrao::SoDigitos),
            Kit(pNomeGrupo, u"Lbl_GrupoEmpresa"_s).Fator(1),
        },
    };
}

void LigarClienteEGrupo(
    TPNButtonEdit *pCliente, TPNLabel *pNomeCliente, TPNButtonEdit *pGrupo, TPNLabel *pNomeGrupo)
{
    TPN_Interface::setLink(pNomeCliente, pCliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(pNomeGrupo, pGrupo, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
    pCliente->OnExit = [=](QObject *) {
        NomeDoCodigo(pCliente, pNomeCliente, u"CADASTRO"_s, u"FANTASIA"_s, kClienteSistemas);
    };
    pGrupo->OnExit = [=](QObject *) {
        NomeDoCodigo(pGrupo, pNomeGrupo, u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, QString());
    };
}

TCampo CampoCliente(TPNButtonEdit *&pCliente, TPNLabel *&pNomeCliente)
{
    return { u"Cliente"_s,
        Linha {
            Kit(pCliente, u"DBBtnEd_Cliente"_s).Com(TfCadastroPadrao::SoDigitos),
            Kit(pNomeCliente, u"DBLbl_Cliente"_s).Fator(1),
        } };
}

TCampo CampoToken(TPNEdit *&pToken)
{
    return { u"Código de Liberação"_s, Kit(pToken, u"DBEd_Token"_s).Com(CampoDoCodigo) };
}

void CampoDoCodigo(TPNEdit &pEdit)
{
    pEdit.setReadOnly(true);
    QPalette paleta = pEdit.palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    pEdit.setPalette(paleta);
}

void FiltroDoCodigo(TPNEdit &pFiltro, const TField &pCodigo)
{
    if (pCodigo.Size() > 0)
        pFiltro.setMaxLength(pCodigo.Size());
}

void NomeDoCodigo(TPNButtonEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo,
    const QString &pCondicao, const QString &pChave)
{
    const QString digitado = pEdit->text().trimmed();
    if (digitado.isEmpty()) {
        pRotulo->clear();
        return;
    }
    const Variant nome = TBaseDadosPadrao::BD()->GetLookup(
        Variant(digitado.toInt()), pChave, pTabela, pCampo, pCondicao, nullptr, false);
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
