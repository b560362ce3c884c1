#include "development/tasks/TFrm_TarefaReferenciada.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

TFrm_TarefaReferenciada::TFrm_TarefaReferenciada(TVariante pVariante, QWidget *pParent)
    : TPNFrame(pParent)
    , FVariante(pVariante)
{
    setObjectName(u"Frm_TarefaReferenciada"_s);
    Montar(this,
        Coluna {
            Grade {
                { u"ID Tarefa Referenciada"_s,
                    Linha {
                        Kit(DBEd_TarefaReferenciada, u"DBEd_TarefaReferenciada"_s)
                            .Com([](TPNButtonEdit &pEdit) {
                                pEdit.setFixedWidth(90);
                                SomenteDigitos(pEdit);
                            }),
                        Kit(DBLbl_TarefaReferenciada, u"DBLbl_TarefaReferenciada"_s).Fator(1),
                    } },
                { u"Tipo"_s,
                    Kit(DBCmb_TipoTarefaRef, u"DBCmb_TipoTarefaRef"_s)
                        .Itens(TCad_TarefaReferenciada::TextosTipo()) },
                { u"Descrição"_s, Kit(DBEd_DescTarefaRef, u"DBEd_DescTarefaRef"_s).Com([](TPNEdit &pEdit) {
                     MaiusculasAoDigitar(pEdit);
                 }) },
            },
            Linha {
                Kit(Btn_Incluir, u"Btn_TarefaRefIncluir"_s).Texto(u"Incluir"_s),
                Kit(Btn_Alterar, u"Btn_TarefaRefAlterar"_s).Texto(u"Alterar"_s),
                Kit(Btn_Excluir, u"Btn_TarefaRefExcluir"_s).Texto(u"Excluir"_s),
                Kit(Btn_Gravar, u"Btn_TarefaRefGravar"_s).Texto(u"Gravar"_s),
                Kit(Btn_Cancelar, u"Btn_TarefaRefCancelar"_s).Texto(u"Cancelar"_s),
                Estica(),
            },
            Kit(DBgrd_TarefaReferenciada, u"DBgrd_TarefaReferenciada"_s).Com(TGradeLista::SoLeitura).Fator(1),
        });
    const std::pair<TPNButton *, void (TFrm_TarefaReferenciada::*)()> acoes[] = {
        { Btn_Incluir, &TFrm_TarefaReferenciada::Btn_IncluirClick },
        { Btn_Alterar, &TFrm_TarefaReferenciada::Btn_AlterarClick },
        { Btn_Excluir, &TFrm_TarefaReferenciada::Btn_ExcluirClick },
        { Btn_Gravar, &TFrm_TarefaReferenciada::Btn_GravarClick },
        { Btn_Cancelar, &TFrm_TarefaReferenciada::Btn_CancelarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    DBEd_TarefaReferenciada->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { EscolherTarefa(); }); };
    DBEd_TarefaReferenciada->installEventFilter(this);
    connect(DBgrd_TarefaReferenciada, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBgrd_TarefaReferenciadaDblClick(); }); });
    if (FVariante == TVariante::Leitura)
        for (QWidget *controle : std::initializer_list<QWidget *> { DBEd_TarefaReferenciada,
                 DBLbl_TarefaReferenciada, DBCmb_TipoTarefaRef, DBEd_DescTarefaRef, Btn_Incluir, Btn_Alterar,
                 Btn_Excluir, Btn_Gravar, Btn_Cancelar })
            controle->hide();
    HabilitaForm(false);
}

void TFrm_TarefaReferenciada::SetReferenciada(TCad_TarefaReferenciada *pReferenciada)
{
    FReferenciada = pReferenciada;
    TAbsDtSrc *origem = FReferenciada->DataSource();
    TPNFieldDataLink::Ligar(DBEd_TarefaReferenciada, origem, u"FK_TAREFA_REFERENCIADA"_s);
    TPNFieldDataLink::Ligar(DBLbl_TarefaReferenciada, origem, u"LKP_TAREFA_REFERENCIADA"_s);
    TPNFieldDataLink::Ligar(DBCmb_TipoTarefaRef, origem, u"TIPO"_s);
    TPNFieldDataLink::Ligar(DBEd_DescTarefaRef, origem, u"DESCRICAO"_s);
    TGradeLista::LigarColunas(DBgrd_TarefaReferenciada, origem,
        { { u"FK_TAREFA_REFERENCIADA"_s, u"ID Tarefa Referenciada"_s, 120 },
            { u"LKP_TAREFA_REFERENCIADA"_s, u"Assunto Tarefa Referenciada"_s, 260 },
            { u"DESCRICAO"_s, u"Descrição"_s, 260 }, { u"TIPO"_s, u"Tipo"_s, 100 } });
}

bool TFrm_TarefaReferenciada::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == DBEd_TarefaReferenciada && pEvento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
        ExecutarProtegido(this, [this] { EscolherTarefa(); });
        return true;
    }
    return TPNFrame::eventFilter(pObjeto, pEvento);
}

void TFrm_TarefaReferenciada::HabilitaForm(bool pEditando)
{
    FEditando = pEditando;
    EditandoLinha(false);
}

void TFrm_TarefaReferenciada::EditandoLinha(bool pEditando)
{
    for (QWidget *campo : std::initializer_list<QWidget *> {
             DBEd_TarefaReferenciada, DBCmb_TipoTarefaRef, DBEd_DescTarefaRef, Btn_Gravar, Btn_Cancelar })
        campo->setEnabled(FEditando && pEditando);
    for (TPNButton *botao : { Btn_Incluir, Btn_Alterar, Btn_Excluir })
        botao->setEnabled(FEditando && !pEditando);
}

void TFrm_TarefaReferenciada::GravarPendente()
{
    if (FReferenciada && FReferenciada->EmEdicao())
        FReferenciada->Gravar();
    EditandoLinha(false);
}

bool TFrm_TarefaReferenciada::LinhaAberta() const
{
    return Btn_Gravar->isEnabled();
}

void TFrm_TarefaReferenciada::Btn_IncluirClick()
{
    FReferenciada->Incluir();
    EditandoLinha(true);
    TPN_Interface::SetFocus(DBEd_TarefaReferenciada);
}

void TFrm_TarefaReferenciada::Btn_AlterarClick()
{
    if (FReferenciada->DtSet()->IsEmpty()) {
        if (FConferirLinha)
            throw TExceptionValidacao(u"Selecione um registro para editar!"_s);
        return;
    }
    FReferenciada->Editar();
    EditandoLinha(true);
    TPN_Interface::SetFocus(DBEd_TarefaReferenciada);
}

void TFrm_TarefaReferenciada::Btn_ExcluirClick()
{
    if (FReferenciada->DtSet()->IsEmpty())
        return;
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o registro selecionado?"_s))
        FReferenciada->Excluir();
}

void TFrm_TarefaReferenciada::Btn_GravarClick()
{
    if (FConferirLinha) {
        const TField &tarefa = *FReferenciada->Campo(u"FK_TAREFA_REFERENCIADA"_s);
        if (tarefa.IsNull() || tarefa.AsInteger() < 1)
            throw TExceptionValidacao(u"Selecione uma tarefa"_s);
    }
    FReferenciada->Gravar();
    EditandoLinha(false);
    TPN_Interface::SetFocus(Btn_Incluir);
}

void TFrm_TarefaReferenciada::Btn_CancelarClick()
{
    FReferenciada->Cancelar();
    EditandoLinha(false);
}

void TFrm_TarefaReferenciada::DBgrd_TarefaReferenciadaDblClick()
{
    if (!FReferenciada || FReferenciada->DtSet()->IsEmpty())
        return;
    const TField &tarefa = *FReferenciada->Campo(u"FK_TAREFA_REFERENCIADA"_s);
    if (!tarefa.IsNull())
        TfCns_TarefaDetalhe::Abrir(window(), tarefa.AsInteger());
}

void TFrm_TarefaReferenciada::EscolherTarefa()
{
    if (!DBEd_TarefaReferenciada->isEnabled())
        return;
    const int tarefa = TfCns_TarefaRef::Selecionar(window());
    if (tarefa == 0)
        return;
    TPN_Interface::SetValue(DBEd_TarefaReferenciada, Variant(tarefa));
    if (DBEd_TarefaReferenciada->hasFocus())
        TPN_Interface::SetFocus(DBCmb_TipoTarefaRef);
}
