#include "development/tasks/TfCad_Equipe.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Equipe.h"
#include "development/tasks/TCns_Equipe.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Equipe> fCad_Equipe;

namespace {

// The search's status combo: "Ativo" (the first, where clearing the search puts it back),
// "Inativo", then "Todos", which filters nothing.
constexpr int kStatusTodos = 2;

bool TemLinha(const TDataSet &pDtSet)
{
    return pDtSet.Active() && !pDtSet.IsEmpty();
}

} // namespace

TfCad_Equipe::TfCad_Equipe(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Equipe"_s);
    SetCaption(u"Cadastro de Equipes"_s);
    FConsulta = TBasePesquisa::Create<TCns_Equipe>(this);
    FCadastro = TBaseSistema::Create<TCad_Equipe>(this);
    FItem = FCadastro->Usuarios();
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBCmbBox_Teste,
        .NomeExcluir = u"a configuração"_s,
        .NomeCancelar = {},
        .PerguntaExcluir = u"Deseja realmente excluir a configuração?"_s,
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s,
        .CancelarPadraoSim = true,
    });
    LigarCampos();
    LigarAcoes();
    ModoUsuario(false);
    fCad_Equipe = this;
}

TfCad_Equipe::~TfCad_Equipe()
{
    // The records close their data only when the widgets take their children down, after
    // this screen's own part is gone.
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_Equipe::Filtros()
{
    return Grade {
        { u"ID"_s, u"Descrição"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Ativo"_s, u"Inativo"_s, u"Todos"_s }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Equipe::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosEquipe::Status()) },
            { u"Teste"_s, Kit(DBCmbBox_Teste, u"DBCmbBox_Teste"_s).Itens(TTextosEquipe::Teste()) },
        },
        Kit(PgCtrl_Usuario, u"PgCtrl_Usuario"_s)
            .Paginas({ Pagina(TabSht_Usuario, u"TabSht_Usuario"_s, u"Usuários"_s, Usuarios()) })
            .Fator(1),
    };
}

TItem TfCad_Equipe::Usuarios()
{
    return Coluna {
        Linha {
            u"Usuário"_s,
            Kit(DBBtnEd_Usuario, u"DBBtnEd_Usuario"_s).Com(SoDigitos),
            Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s).Fator(1),
        },
        Linha {
            Kit(Btn_Item_Novo, u"Btn_Item_Novo"_s).Texto(u"Novo"_s),
            Kit(Btn_Item_Editar, u"Btn_Item_Editar"_s).Texto(u"Editar"_s),
            Kit(Btn_Item_Excluir, u"Btn_Item_Excluir"_s).Texto(u"Excluir"_s),
            Kit(Btn_Item_Gravar, u"Btn_Item_Gravar"_s).Texto(u"Gravar"_s),
            Kit(Btn_Item_Cancelar, u"Btn_Item_Cancelar"_s).Texto(u"Cancelar"_s),
            Estica(),
        },
        Kit(DBGrd_Item, u"DBGrd_Item"_s).Com(TPNGrid::SomenteLeituraUmaLinha).Fator(1),
    };
}

void TfCad_Equipe::LigarCampos()
{
    TPN_Interface::SetField(FCadastro->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"TESTE"_s }, DBCmbBox_Teste);
    TPN_Interface::SetField(FItem->DataSource(), { u"FK_USUARIO"_s }, DBBtnEd_Usuario);
    TPN_Interface::SetField(FItem->DataSource(), { u"LKP_USUARIO"_s }, DBLbl_Usuario);
    TPN_Interface::SetField(FItem->DataSource(), { u"FK_USUARIO"_s, u"LKP_USUARIO"_s }, DBGrd_Item);
    TPNGridDataLink::De(DBGrd_Item)
        ->DefinirColunas(
            { { u"FK_USUARIO"_s, u"Código Usuário"_s, 100 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 250 } });
    TPNGridDataLink::De(Grd_Grade)->DefinirColunas(
        { { u"ID"_s, u"Código"_s, 100 }, { u"DESCRICAO"_s, u"Descrição"_s, 300 } });
}

void TfCad_Equipe::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_Equipe::*)()> acoes[] = {
        { Btn_Item_Novo, &TfCad_Equipe::Btn_Item_NovoClick },
        { Btn_Item_Editar, &TfCad_Equipe::Btn_Item_EditarClick },
        { Btn_Item_Excluir, &TfCad_Equipe::Btn_Item_ExcluirClick },
        { Btn_Item_Gravar, &TfCad_Equipe::Btn_Item_GravarClick },
        { Btn_Item_Cancelar, &TfCad_Equipe::Btn_Item_CancelarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    DBBtnEd_Usuario->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarUsuario(); }); };
}

// ---- modes ------------------------------------------------------------------------------------

bool TfCad_Equipe::EditandoUsuario() const
{
    return Btn_Item_Gravar->isEnabled();
}

void TfCad_Equipe::AoMudarModo(bool pEditando)
{
    ModoUsuario(false);
    if (!pEditando)
        TPN_Interface::SetFocus(Ed_Codigo);
}

void TfCad_Equipe::ModoUsuario(bool pEditando)
{
    const bool livre = EmEdicao() && !pEditando;
    for (TPNButton *botao : { Btn_Item_Novo, Btn_Item_Editar, Btn_Item_Excluir })
        botao->setEnabled(livre);
    Btn_Item_Gravar->setEnabled(pEditando);
    Btn_Item_Cancelar->setEnabled(pEditando);
    DBBtnEd_Usuario->setEnabled(pEditando);
    if (pEditando)
        TPN_Interface::SetFocus(DBBtnEd_Usuario);
    else if (livre)
        TPN_Interface::SetFocus(Btn_Item_Novo);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_Equipe::CopiarFiltros()
{
    const QString codigo = Ed_Codigo->text().trimmed();
    if (!codigo.isEmpty())
        FConsulta->ID = codigo.toInt();
    FConsulta->Descricao = Ed_Descricao->text().trimmed();
    const int status = CmbBox_Status->currentIndex();
    if (status != kStatusTodos)
        FConsulta->Status = status;
}

void TfCad_Equipe::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_Equipe::Carregar(const Variant &pId)
{
    FCadastro->LoadFromDBChildrens({ pId });
}

void TfCad_Equipe::ValidarGravacao()
{
    if (EditandoUsuario())
        throw TExceptionValidacao(u"Grave ou cancele a inclusão do usuário antes de contiunar!"_s);
    if (const std::optional<QString> repetido = FItem->UsuarioRepetido())
        throw TExceptionValidacao(u"Usuário duplicado!\r"_s + *repetido);
}

bool TfCad_Equipe::ConfirmarCancelamento()
{
    if (!TfCadastroPadrao::ConfirmarCancelamento())
        return false;
    if (EditandoUsuario())
        FItem->Cancelar();
    return true;
}

void TfCad_Equipe::FalhaExclusao(const std::exception &E)
{
    TPN_Interface::ExceptionShow(this, E);
}

void TfCad_Equipe::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possivel abrir este pedido,\npois já existe um pedido sendo incluido ou editado"_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}

void TfCad_Equipe::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5 && focusWidget() == DBBtnEd_Usuario) {
        Key = 0;
        ExecutarProtegido(this, [this] { ConsultarUsuario(); });
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- members ----------------------------------------------------------------------------------

void TfCad_Equipe::ConsultarUsuario()
{
    const int usuario = TPN_Consulta::UsuarioFuncionario(QString());
    if (usuario == 0)
        return;
    TPN_Interface::SetValue(DBBtnEd_Usuario, usuario);
    if (DBBtnEd_Usuario->hasFocus())
        MoverFocoAdiante(this);
}

void TfCad_Equipe::Btn_Item_NovoClick()
{
    FItem->Incluir();
    ModoUsuario(true);
}

void TfCad_Equipe::Btn_Item_EditarClick()
{
    if (!TemLinha(*FItem->DtSet()))
        return;
    FItem->Editar();
    ModoUsuario(true);
}

void TfCad_Equipe::Btn_Item_ExcluirClick()
{
    if (!TemLinha(*FItem->DtSet()))
        return;
    if (TPN_Mensagem::Confirmacao(u"Tem certeza que deseja excluir o usuário?"_s, false))
        FItem->Excluir();
}

void TfCad_Equipe::Btn_Item_GravarClick()
{
    FItem->Gravar();
    ModoUsuario(false);
}

void TfCad_Equipe::Btn_Item_CancelarClick()
{
    FItem->Cancelar();
    ModoUsuario(false);
}
