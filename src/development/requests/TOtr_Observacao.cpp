#include "development/requests/TOtr_Observacao.h"

#include "core/TExceptions.h"
#include "core/TFimDeLinha.h"
#include "development/requests/TCad_Requisicao.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

TfOtr_Observacao::TfOtr_Observacao(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fOtr_Observacao"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Kit(Lbl_Observacao, u"Lbl_Observacao"_s).Texto(u"Observação"_s),
            Kit(Mem_Observacao, u"Mem_Observacao"_s)
                .Com([](TPNMemo &pMemo) {
                    pMemo.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                    pMemo.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                })
                .Fator(1),
            Linha { Estica(), Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancel, u"Btn_Cancel"_s).Texto(u"Cancelar [ESC]"_s) },
        });
    resize(554, 260);
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { SetModalResult(mrOk); });
    TPN_Botao::LigarClique(Btn_Cancel, this, [this] { SetModalResult(mrCancel); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
    SetModalResult(mrCancel);
}

void TfOtr_Observacao::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    Mem_Observacao->setFocus();
}

void TfOtr_Observacao::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Btn_Cancel->click();
    } else if (Key == VK_F10) {
        Key = 0;
        if (Btn_Confirmar->isVisible())
            Btn_Confirmar->click();
    }
}

Variant TOtr_Observacao::GetObservacao(const QString &pCaption, const QString &pObservacao, bool pReadyOnly)
{
    const auto dialogo = std::make_unique<TfOtr_Observacao>(nullptr);
    dialogo->SetCaption(pCaption);
    dialogo->Mem_Observacao->setPlainText(pObservacao);
    dialogo->Mem_Observacao->setReadOnly(pReadyOnly);
    dialogo->Btn_Confirmar->setVisible(!pReadyOnly);
    if (dialogo->ShowModal() != mrOk || pReadyOnly)
        return Variant::Null();
    return Variant(TFimDeLinha::Gravavel(dialogo->Mem_Observacao->toPlainText()));
}

TfCad_RequisicaoWebDocumentacao::TfCad_RequisicaoWebDocumentacao(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fCad_RequisicaoWebDocumentacao"_s);
    SetCaption(u"Alterações Documentação"_s);
    SetPosition(TPosition::poMainFormCenter);
    Montar(this,
        Coluna {
            Linha { Kit(Lbl_AlteracaoDOC, u"Lbl_AlteracaoDOC"_s).Texto(u"Alteração na Documentação :"_s),
                Kit(dbCmbBox_AlteracaoDOC, u"dbCmbBox_AlteracaoDOC"_s), Estica() },
            Kit(Lbl_JustificativaDOC, u"Lbl_JustificativaDOC"_s).Texto(u"Justificativa :"_s),
            Kit(dbMM_JustificativaDOC, u"dbMM_JustificativaDOC"_s).Fator(1),
            Linha { Estica(), Kit(bntOK, u"bntOK"_s).Texto(u"Gravar"_s),
                Kit(btnCancel, u"btnCancel"_s).Texto(u"Cancelar"_s) },
        });
    resize(504, 176);
    dbCmbBox_AlteracaoDOC->addItems({ u"Sim"_s, u"Não"_s });
    TPN_Botao::LigarClique(bntOK, this, [this] { bntOKClick(); });
    TPN_Botao::LigarClique(btnCancel, this, [this] { SetModalResult(mrCancel); });
    SetModalResult(mrCancel);
}

void TfCad_RequisicaoWebDocumentacao::bntOKClick()
{
    if (dbMM_JustificativaDOC->isEnabled()
        && dbMM_JustificativaDOC->toPlainText().trimmed().size() < kMinimoJustificativa) {
        dbMM_JustificativaDOC->setFocus();
        throw TExceptionValidacao(
            u"É necessário que a Justificativa de alteração da documentação tenha no minimo 15 caracteres."_s);
    }
    SetModalResult(mrOk);
}

bool TfCad_RequisicaoWebDocumentacao::Executar(TCad_Requisicao &pRequisicao, bool pHabilitar)
{
    const auto dialogo = std::make_unique<TfCad_RequisicaoWebDocumentacao>(nullptr);
    TPN_Interface::SetupInterface(dialogo.get());
    TPN_Interface::SetField(pRequisicao.DataSource(), { u"DOCUMENTACAO"_s }, dialogo->dbCmbBox_AlteracaoDOC);
    TPN_Interface::SetField(
        pRequisicao.DataSource(), { u"DOCUMENTACAO_JUSTIFICATIVA"_s }, dialogo->dbMM_JustificativaDOC);
    dialogo->dbCmbBox_AlteracaoDOC->setEnabled(pHabilitar);
    dialogo->dbMM_JustificativaDOC->setEnabled(pHabilitar);
    return dialogo->ShowModal() == mrOk;
}
