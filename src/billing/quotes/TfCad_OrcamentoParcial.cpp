#include "billing/quotes/TfCad_OrcamentoParcial.h"

#include "billing/quotes/TCad_Orcamento.h"
#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_OrcamentoParcial> fCad_OrcamentoParcial;

TfCad_OrcamentoParcial::TfCad_OrcamentoParcial(QWidget *AOwner, TCad_Orcamento *pOrcamento)
    : TPNForm(AOwner)
{
    if (!pOrcamento)
        throw TExceptionErroInterno(u"TCad_Orcamento não instanciada em: TfCad_OrcamentoParcial"_s);
    setObjectName(u"fCad_OrcamentoParcial"_s);
    SetCaption(u"Separação de Requisitos"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    Montar(this,
        Coluna {
            Formulario {
                { u"Novo Valor:"_s, Kit(DBEd_Valor, u"DBEd_Valor"_s) },
                { u"Novo Prazo:"_s, Kit(DBEd_Prazo, u"DBEd_Prazo"_s) },
                { u"Nova Data Validade:"_s, Kit(DBEd_DataValidade, u"DBEd_DataValidade"_s) },
            },
            TItem(u"Requisitos Aceitos:"_s),
            Kit(DBMm_RequisitosAceitos, u"DBMm_RequisitosAceitos"_s).Fator(1),
            TItem(u"Requisitos Recusados:"_s),
            Kit(DBMm_RequisitosRecusados, u"DBMm_RequisitosRecusados"_s).Fator(1),
            Linha {
                Estica(),
                Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
            },
        });
    setFixedSize(640, 520);
    TAbsDtSrc *origem = pOrcamento->DataSource();
    TPN_Interface::SetField(origem, { u"VALOR"_s }, DBEd_Valor);
    TPN_Interface::SetField(origem, { u"PRAZO"_s }, DBEd_Prazo);
    TPN_Interface::SetField(origem, { u"DATA_VALIDADE"_s }, DBEd_DataValidade);
    TPN_Interface::SetField(origem, { u"REQUISITO"_s }, DBMm_RequisitosAceitos);
    TPN_Interface::SetField(origem, { u"REPROVADO_REQUISITO"_s }, DBMm_RequisitosRecusados);
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { SetModalResult(mrOk); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { SetModalResult(mrCancel); });
    TPN_Interface::SetupInterface(this);
    fCad_OrcamentoParcial = this;
}

TfCad_OrcamentoParcial::~TfCad_OrcamentoParcial() = default;

bool T_SetOrcamentoParcial::Execute(TCad_Orcamento *pOrcamento)
{
    const auto dialogo = std::make_unique<TfCad_OrcamentoParcial>(nullptr, pOrcamento);
    TfCad_OrcamentoParcial &janela = *dialogo;
    const TModalResult resultado = janela.ShowModal([&janela] { janela.DBEd_Valor->setFocus(); });
    if (resultado == mrOk)
        return true;
    if (resultado == mrCancel)
        return false;
    throw TExceptionErroInterno(u"Retorno não esperado em T_SetOrcamentoParcial!"_s);
}
