#include "customers/TfSel_GrupoVenda.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TSel_GrupoVenda.h"
#include "data/TDtSetTemp.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPNDataLink.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor kCorSelecionado = 12639424; // light green
constexpr TColor kCorNaoSelecionado = 16777215; // white

// Ticked rows green, the others white, the text black.
class TPinturaSelecao : public QStyledItemDelegate {
public:
    TPinturaSelecao(TDataSet &pDtSet, QObject *pParent)
        : QStyledItemDelegate(pParent)
        , FDtSet(pDtSet)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        if (FDtSet.IsEmpty())
            return;
        const int selecionado = FDtSet.FieldByName(TBaseSelecaoCursor::Selecionado).Index();
        const bool marcado = FDtSet.ValueAt(pIndice.row(), selecionado).AsBoolean();
        // The tick alone colours a row, not the grid's current row.
        pOpcao->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        pOpcao->backgroundBrush = ColorToQColor(marcado ? kCorSelecionado : kCorNaoSelecionado);
        pOpcao->palette.setColor(QPalette::Text, Qt::black);
    }

private:
    TDataSet &FDtSet;
};

} // namespace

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
    DBGrd_Selecao->setItemDelegate(new TPinturaSelecao(*FSel_GrupoVenda->DtSet(), DBGrd_Selecao));

    OnShow = [this](QObject *) { FormShow(); };
    // A refusal is shown by the toolkit and leaves the dialog open.
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    Btn_Importar->OnClick = [this](QObject *) { ExecutarProtegido(this, [this] { Btn_ImportarClick(); }); };
    connect(DBGrd_Selecao, &QAbstractItemView::clicked, this, [this](const QModelIndex &pIndice) {
        ExecutarProtegido(this, [&] { DBGrd_SelecaoCellClick(pIndice); });
    });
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

void TfSel_GrupoVenda::DBGrd_SelecaoCellClick(const QModelIndex &pIndice)
{
    TDataSet &linhas = *FSel_GrupoVenda->DtSet();
    if (!pIndice.isValid() || linhas.IsEmpty())
        return;
    linhas.SetRecNo(pIndice.row() + 1);
    FSel_GrupoVenda->MarcaDesmarca();
    DBGrd_Selecao->viewport()->update();
}
