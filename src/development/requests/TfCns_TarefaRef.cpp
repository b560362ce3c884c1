#include "development/requests/TfCns_TarefaRef.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_TarefaGeral.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "widgets/TPNControles.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

#include <memory>

using namespace Qt::StringLiterals;

QPointer<TfCns_TarefaRef> fCns_TarefaRef;

TfCns_TarefaRef::TfCns_TarefaRef(QWidget *pOwner)
    : TfCns_Tarefa(pOwner, TDialogo {})
{
    setObjectName(u"fCns_TarefaRef"_s);
    SetPosition(TPosition::poScreenCenter);
    btn_SelecionarTarefa = new TPNButton(Pnl_BotoesConsulta);
    btn_SelecionarTarefa->setObjectName(u"btn_SelecionarTarefa"_s);
    btn_SelecionarTarefa->setText(u"Selecionar Tarefa"_s);
    QFont negrito = btn_SelecionarTarefa->font();
    negrito.setBold(true);
    btn_SelecionarTarefa->setFont(negrito);
    static_cast<QBoxLayout *>(Pnl_BotoesConsulta->layout())->insertWidget(2, btn_SelecionarTarefa);
    TPN_Botao::LigarClique(btn_SelecionarTarefa, this, [this] { btn_SelecionarTarefaClick(); });
    Lbl_ReuniaoVersao->hide();
    CmbBox_ReuniaoVersao->hide();
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QSize tamanho = tela->size();
        resize(int(tamanho.width() * 0.85), int(tamanho.height() * 0.85));
    }
    fCns_TarefaRef = this;
}

TfCns_TarefaRef::~TfCns_TarefaRef()
{
    if (fCns_TarefaRef == this)
        fCns_TarefaRef = nullptr;
}

void TfCns_TarefaRef::showEvent(QShowEvent *pEvento)
{
    TfCns_Tarefa::showEvent(pEvento);
    PgCtrl_Principal->setTabVisible(PgCtrl_Principal->indexOf(TabSht_Acompanhamento), false);
}

void TfCns_TarefaRef::btn_SelecionarTarefaClick()
{
    const TDataSet *lista = FConsulta->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return;
    FID = lista->FieldByName(u"ID"_s).AsInteger();
    SetModalResult(mrOk);
}

int TfCns_TarefaRef::Selecionar(QWidget *pDono)
{
    const auto picker = std::make_unique<TfCns_TarefaRef>(pDono);
    picker->ShowModal();
    return picker->GetTarefaID();
}
