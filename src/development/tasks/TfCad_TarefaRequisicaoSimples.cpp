#include "development/tasks/TfCad_TarefaRequisicaoSimples.h"

#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TTelaAnaliseTarefa;

TfCad_TarefaRequisicaoSimples::TfCad_TarefaRequisicaoSimples(TCad_Tarefa *pCad_Tarefa, QWidget *pOwner)
    : TPNForm(pOwner)
    , FCad_Tarefa(pCad_Tarefa)
{
    setObjectName(u"fCad_TarefaRequisicaoSimples"_s);
    SetCaption(u"Desenvolvimento de Tarefa"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    // A second dialog on the same task reuses the hand-over record the first one left on it.
    FCad_TarefaRequisicao
        = FCad_Tarefa->findChild<TCad_TarefaRequisicao *>(QString(), Qt::FindDirectChildrenOnly);
    if (!FCad_TarefaRequisicao)
        FCad_TarefaRequisicao = TBaseSistema::Create<TCad_TarefaRequisicao>(FCad_Tarefa);
    Montar(this,
        Coluna {
            Kit(GrpBx_Desenvolvimento, u"GrpBx_Desenvolvimento"_s)
                .Titulo(u"Desenvolvimento"_s)
                .Conteudo(Formulario {
                    { u"Analista"_s,
                        Linha { Kit(Lbl_CodAnalista, u"Lbl_CodAnalista"_s),
                            Kit(Lbl_Analista, u"Lbl_Analista"_s).Fator(1) } },
                    { u"Desenvolvedor"_s, Kit(Cmb_Desenvolvedor, u"Cmb_Desenvolvedor"_s) },
                    { u"Dificuldade estimada"_s,
                        Kit(Cmb_Dificuldade, u"Cmb_Dificuldade"_s).Itens(Dificuldades()) },
                    { u"Reunião de Versão"_s,
                        Kit(Cmb_ReuniaoVersao, u"Cmb_ReuniaoVersao"_s)
                            .Itens(TTarefaCampos::TextosReuniaoVersao()) },
                }),
            Linha {
                Estica(),
                Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar"_s),
            },
        });
    resize(420, 220);
    // The analyst chooses the meeting every time the dialog opens.
    if (FCad_Tarefa->EmEdicao())
        FCad_Tarefa->Campo(u"REUNIAO_VERSAO"_s)->Clear();
    Cmb_ReuniaoVersao->setCurrentIndex(-1);
    PreencherDesenvolvedores();
    Cmb_Dificuldade->setCurrentIndex(
        Dificuldades().indexOf(QString::number(Inteiro(*FCad_Tarefa->Campo(u"DIFICULDADE_ESTIMADA"_s)))));
    FCad_TarefaRequisicao->LoadFromDB({ FCad_Tarefa->Campo(u"ID"_s)->AsVariant() });
    TOtr_AnaliseTarefa::NovoRepasse(*FCad_TarefaRequisicao);
    TPN_Interface::SetField(FCad_TarefaRequisicao->DataSource(), { u"FK_ANALISTA"_s }, Lbl_CodAnalista);
    TPN_Interface::SetField(FCad_TarefaRequisicao->DataSource(), { u"LKP_USUARIO_ANALISE"_s }, Lbl_Analista);
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnClose = [this](QObject *, TCloseAction &) {
        if (ModalResult() != mrOk)
            Cancelar();
    };
    TPN_Interface::SetupInterface(this);
}

TfCad_TarefaRequisicaoSimples::~TfCad_TarefaRequisicaoSimples() = default;

void TfCad_TarefaRequisicaoSimples::PreencherDesenvolvedores()
{
    TTelaAnaliseTarefa::PreencherDesenvolvedores(
        *Cmb_Desenvolvedor, Inteiro(*FCad_Tarefa->Campo(u"FK_EQUIPE"_s)));
}

void TfCad_TarefaRequisicaoSimples::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCad_TarefaRequisicaoSimples::Cancelar()
{
    if (FCad_TarefaRequisicao->EmEdicao())
        FCad_TarefaRequisicao->Cancelar();
}

void TfCad_TarefaRequisicaoSimples::Btn_ConfirmarClick()
{
    TField &reuniao = *FCad_Tarefa->Campo(u"REUNIAO_VERSAO"_s);
    if (Cmb_ReuniaoVersao->currentIndex() < 0)
        reuniao.Clear();
    else
        reuniao.SetAsInteger(Cmb_ReuniaoVersao->currentIndex());
    if (reuniao.IsNull())
        throw TExceptionValidacao(u"O campo Reunião de Versão não pode estar vazio!"_s);
    if (Cmb_Dificuldade->currentIndex() >= 0)
        FCad_Tarefa->Campo(u"DIFICULDADE_ESTIMADA"_s)->SetAsInteger(Cmb_Dificuldade->currentText().toInt());
    TField &desenvolvedor = *FCad_TarefaRequisicao->Campo(u"FK_DESENVOLVEDOR"_s);
    if (Cmb_Desenvolvedor->currentIndex() < 0)
        desenvolvedor.Clear();
    else
        desenvolvedor.SetAsInteger(Cmb_Desenvolvedor->currentData().toInt());
    FCad_TarefaRequisicao->Gravar();
    FCad_Tarefa->Campo(u"STATUS"_s)->SetAsInteger(TTarefaStatus::TrfSts_AnaliseAprovada);
    SetModalResult(mrOk);
}

void TfCad_TarefaRequisicaoSimples::Btn_CancelarClick()
{
    Cancelar();
    SetModalResult(mrCancel);
}
