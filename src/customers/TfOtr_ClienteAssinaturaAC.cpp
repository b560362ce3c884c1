#include "customers/TfOtr_ClienteAssinaturaAC.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Validacao.h"
#include "customers/TOtr_ClienteAssinaturaAC.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QString kMascaraCNPJ = u"00.000.000/0000-00;1;_"_s;

void ComMascaraCNPJ(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(kMascaraCNPJ);
}

} // namespace

TfOtr_ClienteAssinaturaAC::TfOtr_ClienteAssinaturaAC(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fOtr_ClienteAssinaturaAC"_s);
    SetCaption(u"Assinatura AC [Pressione ESC para sair]"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Kit(Pnl_Dados, u"Pnl_Dados"_s)
                .Conteudo(Formulario {
                    { u"CNPJ da Software House"_s,
                        Kit(MskEd_CNPJSoftwareHouse, u"MskEd_CNPJSoftwareHouse"_s).Com(ComMascaraCNPJ) },
                    { u"CNPJ do Cliente"_s,
                        Kit(MskEd_CNPJCliente, u"MskEd_CNPJCliente"_s).Com(ComMascaraCNPJ) },
                    { QString(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
                }),
            Kit(Pnl_Assinatura, u"Pnl_Assinatura"_s)
                .Conteudo(Coluna { u"Assinatura AC:"_s, Kit(Memo_Assinatura, u"Memo_Assinatura"_s) })
                .Fator(1),
        });
    MskEd_CNPJSoftwareHouse->setEnabled(false);
    Memo_Assinatura->setReadOnly(true);
    FGerador = new TOtr_ClienteAssinaturaAC(this);
    TPN_Botao::LigarClique(Btn_Gerar, this, [this] { Btn_GerarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    TPN_Interface::SetupInterface(this);
}

QString TfOtr_ClienteAssinaturaAC::CnpjSoftwareHouse()
{
    return TInstallSettings::Get(u"CNPJ_SOFTWARE_HOUSE"_s, QString());
}

void TfOtr_ClienteAssinaturaAC::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfOtr_ClienteAssinaturaAC::Preparar(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ,
    TFormMode pFormMode, const QString &pOldAssinatura)
{
    const bool gerar = pFormMode == TFormMode::TFrmMd_Insert;
    Pnl_Dados->setVisible(gerar);
    Btn_Gerar->setEnabled(gerar);
    Pnl_Assinatura->setVisible(true);
    setFixedSize(520, gerar ? 400 : 300);
    if (!pClienteCNPJ.isEmpty()) {
        MskEd_CNPJCliente->setText(pClienteCNPJ);
        MskEd_CNPJCliente->setEnabled(false);
    }
    if (!pEmpresaCNPJ.isEmpty())
        MskEd_CNPJSoftwareHouse->setText(pEmpresaCNPJ);
    if (!pOldAssinatura.isEmpty()) {
        FAssinatura = pOldAssinatura;
        Memo_Assinatura->setPlainText(pOldAssinatura);
    }
}

void TfOtr_ClienteAssinaturaAC::ValidarCNPJ(TPNMaskEdit *pEdit, const QString &pMensagem)
{
    if (TPN_Validacao::CNPJValido(pEdit->text()))
        return;
    if (pEdit->isEnabled() && pEdit->isVisible())
        TPN_Interface::SetFocus(pEdit);
    throw Exception(pMensagem);
}

void TfOtr_ClienteAssinaturaAC::Btn_GerarClick()
{
    // View mode cannot generate, whatever reaches the button.
    if (Pnl_Dados->isHidden())
        return;
    ValidarCNPJ(MskEd_CNPJSoftwareHouse, u"CNPJ da Software House inválido!"_s);
    ValidarCNPJ(MskEd_CNPJCliente, u"CNPJ do cliente inválido!"_s);
    const TDadosGerais &sessao = TDadosGerais::getInstance();
    FGerador->Certificado = sessao.CertificadoPATH();
    FGerador->Senha = sessao.CertificadoPASS();
    FGerador->EmpresaCNPJ = MskEd_CNPJSoftwareHouse->text();
    FGerador->ClienteCNPJ = MskEd_CNPJCliente->text();
    FAssinatura = FGerador->Generate();
    Memo_Assinatura->setPlainText(FAssinatura);
}

QString T_ClienteAssunaturaAC::GetAssinatura(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ,
    TFormMode pFormMode, const QString &pOldAssinatura)
{
    auto dialogo = std::make_unique<TfOtr_ClienteAssinaturaAC>();
    dialogo->Preparar(pEmpresaCNPJ, pClienteCNPJ, pFormMode, pOldAssinatura);
    dialogo->ShowModal();
    return dialogo->Assinatura();
}
