#include "development/tasks/TfCad_TarefaAlteraPrioridade.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TfCad_TarefaAlteraPrioridade::TfCad_TarefaAlteraPrioridade(TCad_Tarefa *pCad_Tarefa, QWidget *pOwner)
    : TPNForm(pOwner)
    , FCad_Tarefa(pCad_Tarefa)
{
    setObjectName(u"fCad_TarefaAlteraPrioridade"_s);
    SetCaption(u"Alteração de Prioridade"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Formulario {
                { u"Impacto"_s, Kit(Lbl_Impacto, u"Lbl_Impacto"_s) },
                { u"Incidencia"_s, Kit(Lbl_Incidencia, u"Lbl_Incidencia"_s) },
                { u"Prioridade"_s, Kit(Ed_Prioridade, u"Ed_Prioridade"_s).Com([](TPNEdit &pEdit) {
                     pEdit.setMaxLength(3);
                 }) },
            },
            Linha {
                Estica(),
                Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
            },
        });
    resize(320, 150);
    TPN_Interface::SetField(FCad_Tarefa->DataSource(), { u"IMPACTO"_s }, Lbl_Impacto);
    TPN_Interface::SetField(FCad_Tarefa->DataSource(), { u"INCIDENCIA"_s }, Lbl_Incidencia);
    TPN_Interface::SetField(FCad_Tarefa->DataSource(), { u"PRIORIDADE"_s }, Ed_Prioridade);
    Ed_Prioridade->OnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    if (FCad_Tarefa->DtSet()->State() != dsEdit)
        FCad_Tarefa->Editar();
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnClose = [this](QObject *, TCloseAction &) {
        if (ModalResult() != mrOk)
            CancelarEdicao();
    };
    TPN_Interface::SetupInterface(this);
}

TfCad_TarefaAlteraPrioridade::~TfCad_TarefaAlteraPrioridade() = default;

void TfCad_TarefaAlteraPrioridade::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfCad_TarefaAlteraPrioridade::CancelarEdicao()
{
    if (FCad_Tarefa->EmEdicao())
        FCad_Tarefa->Cancelar();
}

void TfCad_TarefaAlteraPrioridade::Btn_GravarClick()
{
    // The edit's text reaches the field as the focus leaves it; a click on the button need not move it.
    // A write that failed put the record back as posted; the next try edits it again.
    if (!FCad_Tarefa->EmEdicao())
        FCad_Tarefa->Editar();
    TField &prioridade = *FCad_Tarefa->Campo(u"PRIORIDADE"_s);
    const QString texto = Ed_Prioridade->text().trimmed();
    if (texto.isEmpty())
        prioridade.Clear();
    else
        prioridade.SetAsInteger(texto.toInt());
    FCad_Tarefa->Gravar();
    FCad_Tarefa->SendToDB();
    SetModalResult(mrOk);
}

void TfCad_TarefaAlteraPrioridade::Btn_CancelarClick()
{
    CancelarEdicao();
    SetModalResult(mrCancel);
}

TModalResult TfCad_TarefaAlteraPrioridade::Executar(TCad_Tarefa &pCad_Tarefa)
{
    const auto dialogo = std::make_unique<TfCad_TarefaAlteraPrioridade>(&pCad_Tarefa);
    TfCad_TarefaAlteraPrioridade &janela = *dialogo;
    const TModalResult resultado = janela.ShowModal([&janela] { janela.Ed_Prioridade->setFocus(); });
    if (resultado != mrOk && pCad_Tarefa.EmEdicao())
        pCad_Tarefa.Cancelar();
    return resultado;
}
