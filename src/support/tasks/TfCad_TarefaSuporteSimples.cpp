#include "support/tasks/TfCad_TarefaSuporteSimples.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/tasks/TCamposTarefa.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QString kDesteRegistro = u"deste registro"_s;

bool Vazio(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().isEmpty();
}

} // namespace

TfCad_TarefaSuporteSimples::TfCad_TarefaSuporteSimples(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fCad_TarefaSuporteSimples"_s);
    SetCaption(u"Gerar Tarefa Suporte"_s);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Formulario {
                { u"Responsavel"_s,
                    Linha { Kit(BtnEd_Responsavel, u"BtnEd_Responsavel"_s).Com(TfCadastroPadrao::SoDigitos),
                        Kit(Lbl_Responsavel, u"Lbl_Responsavel"_s).Fator(1) } },
                { u"Depto"_s,
                    Linha { Kit(BtnEd_Depto, u"BtnEd_Depto"_s).Com(TfCadastroPadrao::SoDigitos),
                        Kit(Lbl_Depto, u"Lbl_Depto"_s).Fator(1) } },
                { u"Descrição"_s, Kit(Mmo_Descricao, u"Mmo_Descricao"_s) },
            },
            Linha {
                Estica(),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
            },
        });
    resize(520, 300);
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
}

TfCad_TarefaSuporteSimples::~TfCad_TarefaSuporteSimples() = default;

void TfCad_TarefaSuporteSimples::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    BtnEd_Responsavel->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { TCamposTarefa::EscolherResponsavel(this, BtnEd_Responsavel); });
    };
    BtnEd_Depto->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] { TCamposTarefa::EscolherDepartamento(this, BtnEd_Depto); });
    };
    BtnEd_Responsavel->OnExit = [this](QObject *) { BtnEd_ResponsavelExit(); };
    BtnEd_Depto->OnExit = [this](QObject *) { TCamposTarefa::NomeDoDepartamento(BtnEd_Depto, Lbl_Depto); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfCad_TarefaSuporteSimples::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        Btn_Cancelar->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, Btn_Cancelar);
}

// A known responsible brings his department, and with one the focus goes to the description.
void TfCad_TarefaSuporteSimples::BtnEd_ResponsavelExit()
{
    TCamposTarefa::NomeDoResponsavel(BtnEd_Responsavel, Lbl_Responsavel);
    if (Vazio(BtnEd_Responsavel))
        return;
    const int departamento
        = TCamposTarefa::DepartamentoDoFuncionario(BtnEd_Responsavel->text().trimmed().toInt());
    BtnEd_Depto->setText(departamento == 0 ? QString() : QString::number(departamento));
    TCamposTarefa::NomeDoDepartamento(BtnEd_Depto, Lbl_Depto);
    if (!Vazio(BtnEd_Depto))
        Mmo_Descricao->setFocus();
}

void TfCad_TarefaSuporteSimples::Btn_GravarClick()
{
    if (Vazio(BtnEd_Responsavel) && Vazio(BtnEd_Depto))
        throw TExceptionValidacao(u"Preencha o Responsável ou Departamento"_s);
    if (Mmo_Descricao->toPlainText().trimmed().isEmpty())
        throw TExceptionValidacao(u"Preencha o Descrição da Tarefa"_s);
    if (TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgGravar, kDesteRegistro))
        SetModalResult(mrOk);
}

void TfCad_TarefaSuporteSimples::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelamento, kDesteRegistro))
        return;
    BtnEd_Responsavel->clear();
    BtnEd_Depto->clear();
    Mmo_Descricao->clear();
    SetModalResult(mrCancel);
}

TfCad_TarefaSuporteSimplesShowModal::TResult TfCad_TarefaSuporteSimplesShowModal::Execute()
{
    const auto dialogo = std::make_unique<TfCad_TarefaSuporteSimples>();
    TfCad_TarefaSuporteSimples &janela = *dialogo;
    janela.ShowModal([&janela] { janela.BtnEd_Responsavel->setFocus(); });
    TResult resultado;
    if (!Vazio(janela.BtnEd_Responsavel))
        resultado.FResponsavel = janela.BtnEd_Responsavel->text().trimmed().toInt();
    if (!Vazio(janela.BtnEd_Depto))
        resultado.FDepartamento = janela.BtnEd_Depto->text().trimmed().toInt();
    if (!janela.Mmo_Descricao->toPlainText().trimmed().isEmpty())
        resultado.FDescricao = janela.Mmo_Descricao->toPlainText();
    return resultado;
}
