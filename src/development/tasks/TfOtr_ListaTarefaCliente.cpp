#include "development/tasks/TfOtr_ListaTarefaCliente.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCns_ListaTarefaCliente.h"
#include "development/tasks/TListaPaineis.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <QFormLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

QPointer<TfOtr_ListaTarefaCliente> fOtr_ListaTarefaCliente;

namespace {

// Four panels of 60 pixels show at a time.
constexpr int kAlturaPainel = 60;

} // namespace

TfOtr_ListaTarefaCliente::TfOtr_ListaTarefaCliente(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fOtr_ListaTarefaCliente"_s);
    SetCaption(u"Lista de Tarefas"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetBorderIcons(biSystemMenu);
    SetKeyPreview(true);
    resize(616, 243);
    FConsulta = TBasePesquisa::Create<TCns_ListaTarefaCliente>(this);
    CtrlGd_Tarefa = new TPNScrollBox(this);
    CtrlGd_Tarefa->setObjectName(u"CtrlGd_Tarefa"_s);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(CtrlGd_Tarefa);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { Close(); });
    TPN_Interface::SetupInterface(this);
    fOtr_ListaTarefaCliente = this;
}

TfOtr_ListaTarefaCliente::~TfOtr_ListaTarefaCliente()
{
    if (fOtr_ListaTarefaCliente == this)
        fOtr_ListaTarefaCliente = nullptr;
}

void TfOtr_ListaTarefaCliente::Abrir(QWidget *pDono, int pIDCadastro, int pIDVersao)
{
    const auto lista = std::make_unique<TfOtr_ListaTarefaCliente>(pDono);
    lista->FIDCadastro = pIDCadastro;
    lista->FIDVersao = pIDVersao;
    lista->ShowModal();
}

void TfOtr_ListaTarefaCliente::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    FConsulta->IDCadastro = FIDCadastro;
    FConsulta->IDVersao = FIDVersao;
    FConsulta->Abrir();
    MostrarTarefas();
}

void TfOtr_ListaTarefaCliente::MostrarTarefas()
{
    MostrarLinhas(*CtrlGd_Tarefa, *FConsulta->DtSet(), u"Pn_Tarefa"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.setContentsMargins(0, 0, 0, 0);
            auto *memo = new TPNMemo(&pPainel);
            memo->setObjectName(u"DBMmm_Tarefa"_s);
            memo->setReadOnly(true);
            QPalette cores = memo->palette();
            cores.setColor(QPalette::Base, cores.color(QPalette::ToolTipBase));
            memo->setPalette(cores);
            memo->setPlainText(pLinha.FieldByName(u"TAREFA"_s).AsString());
            memo->setFixedHeight(kAlturaPainel);
            pCampos.addRow(memo);
        });
}
