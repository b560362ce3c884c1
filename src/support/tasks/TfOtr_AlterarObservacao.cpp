#include "support/tasks/TfOtr_AlterarObservacao.h"

#include "core/TFimDeLinha.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TfOtr_AlterarObservacao::TfOtr_AlterarObservacao(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fOtr_AlterarObservacao"_s);
    SetCaption(u"Adicionar Observação"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    Montar(this,
        Coluna {
            u"Observação:"_s,
            Kit(Mmo_Observacao, u"Mmo_Observacao"_s).Fator(1),
            Kit(Lbl_Atencao, u"Lbl_Atencao"_s)
                .Texto(u"Atenção: Após gravar não será possível alterar a observação."_s),
            Linha {
                Estica(),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
            },
        });
    resize(480, 260);
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { SetModalResult(mrOk); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { SetModalResult(mrCancel); });
}

TfOtr_AlterarObservacao::~TfOtr_AlterarObservacao() = default;

QString T_AlterarObservacao::Execute()
{
    const auto dialogo = std::make_unique<TfOtr_AlterarObservacao>();
    TfOtr_AlterarObservacao &janela = *dialogo;
    if (janela.ShowModal([&janela] { TPN_Interface::SetupInterface(&janela); }) != mrOk)
        return QString();
    return TFimDeLinha::Gravavel(dialogo->Mmo_Observacao->toPlainText().trimmed());
}
