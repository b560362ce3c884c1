#include "customers/TfSel_GrupoVenda.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TSel_GrupoVenda.h"
#include "data/TDtSetTemp.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPinturaSelecao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfSel_GrupoVenda::TfSel_GrupoVenda(QWidget *pOwner)
    : TModal(pOwner)
{
    SetCaption(u"Selecionar Grupo de Venda -  [ESC] para sair"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(612, 438);
    Pnl_Topo = Criar<TPNPanel>(u"Pnl_Topo"_s);
    Lbl_Titulo = Criar<TPNLabel>(u"Lbl_Titulo"_s, Pnl_Topo);
    Lbl_Titulo->setText(u"Selecione os grupos de vendas do cliente"_s);
    DBGrd_Selecao = Criar<TPNGrid>(u"DBGrd_Selecao"_s);
    DBGrd_Selecao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrd_Selecao->setSelectionBehavior(QAbstractItemView::SelectRows);
    Pnl_Rodape = Criar<TPNPanel>(u"Pnl_Rodape"_s);
    Btn_Importar = Criar<TPNButton>(u"Btn_Importar"_s, Pnl_Rodape);
    Btn_Importar->setText(u"Concluir"_s);

    (new QHBoxLayout(Pnl_Topo))->addWidget(Lbl_Titulo);
    auto *rodape = new QHBoxLayout(Pnl_Rodape);
    rodape->addStretch(1);
    rodape->addWidget(Btn_Importar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pnl_Topo);
    layout->addWidget(DBGrd_Selecao, 1);
    layout->addWidget(Pnl_Rodape);

    TPN_Interface::SetupInterface(this);
    FSel_GrupoVenda = TBaseSelecaoCursor::Create<TSel_GrupoVenda>(this);
    TPN_Interface::SetField(FSel_GrupoVenda->DataSource(), { u"ID"_s, u"DESCRICAO"_s }, DBGrd_Selecao);
    TPNGridDataLink::De(DBGrd_Selecao)
        ->DefinirColunas({ { u"ID"_s, u"Codigo"_s, 86 }, { u"DESCRICAO"_s, u"Descrição"_s, 497 } });
    TPinturaSelecao::Ligar(DBGrd_Selecao, *FSel_GrupoVenda, this);

    OnShow = [this](QObject *) { FormShow(); };
    // A refusal is shown by the toolkit and leaves the dialog open.
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    Btn_Importar->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { Btn_ImportarClick(); }); };
}

void TfSel_GrupoVenda::FormShow()
{
    FSel_GrupoVenda->Abrir();
}

void TfSel_GrupoVenda::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE
        && TDadosGerais::getInstance().UsuarioAtual().Tipo != TUsuarioTipo::UsTp_Administrador
        && !TPN_ControleUsuario::Permissao(u"FuncVendedorPedido"_s, T_ModulosSistema::Modulos())) {
        Key = 0;
        throw TExceptionValidacao(u"É necessário inserir o grupo de venda do cliente!"_s);
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfSel_GrupoVenda::Btn_ImportarClick()
{
    FSel_GrupoVenda->IncluirClienteGrupo(FClienteID);
    SetModalResult(mrOk);
}
