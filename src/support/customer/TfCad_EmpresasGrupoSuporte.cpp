#include "support/customer/TfCad_EmpresasGrupoSuporte.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_EmpresasGrupoSuporte> fCad_EmpresasGrupoSuporte;

namespace {

void Maiusculas(TPNEdit &pEdit)
{
    MaiusculasAoDigitar(pEdit);
}

} // namespace

TfCad_EmpresasGrupoSuporte::TfCad_EmpresasGrupoSuporte(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_EmpresasGrupoSuporte"_s);
    SetCaption(u":: Grupo de empresas"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FCadastro = TBaseSistema::Create<TCad_EmpresasGrupo>(this);
    FCadastroGrupoItem = TBaseSistema::Create<TCad_EmpresaGrupoItem>(FCadastro);
    FCadastroGrupoMatriz = TBaseSistema::Create<TCad_EmpresaGrupoMatriz>(FCadastro);
    FConsulta = TBasePesquisa::Create<TCns_EmpresasGrupo>(this);
    Montar(this,
        Coluna {
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, PaginaPrincipal()),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarAcoes();
    fCad_EmpresasGrupoSuporte = this;
}

TfCad_EmpresasGrupoSuporte::~TfCad_EmpresasGrupoSuporte() = default;

TItem TfCad_EmpresasGrupoSuporte::PaginaConsulta()
{
    return Coluna {
        Grade {
            { u"Descricao"_s, u"Codigo"_s, Vazio() },
            {
                Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(Maiusculas).Fator(1),
                Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(Maiusculas),
                Kit(BtBtn_Pesquisar, u"BtBtn_Pesquisar"_s).Texto(u"Pesquisar"_s),
            },
        },
        Kit(Grd_Consulta, u"Grd_Consulta"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
}

TItem TfCad_EmpresasGrupoSuporte::PaginaPrincipal()
{
    return Coluna {
        Formulario {
            { u"Codigo"_s, Kit(DBEd_Codigo, u"DBEd_Codigo"_s) },
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s) },
            { u"Observações"_s, Kit(DBMemo_Observacao, u"DBMemo_Observacao"_s).Com([](TPNMemo &pMemo) {
                 pMemo.setMaximumHeight(70);
             }) },
            { u"Empresa Matriz"_s,
                Linha {
                    Kit(DBBtnEd_EmpresaMatriz, u"DBBtnEd_EmpresaMatriz"_s),
                    Kit(DBLbl_EmpresaMatriz, u"DBLbl_EmpresaMatriz"_s).Fator(1),
                } },
        },
        Kit(Grd_Empresas, u"Grd_Empresas"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
}

void TfCad_EmpresasGrupoSuporte::LigarCampos()
{
    const std::pair<const char *, QObject *> grupo[] = {
        { "ID", DBEd_Codigo },
        { "DESCRICAO", DBEd_Descricao },
        { "OBSERVACAO", DBMemo_Observacao },
    };
    for (const auto &[campo, controle] : grupo)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle, false);
    TPN_Interface::SetField(
        FCadastroGrupoMatriz->DataSource(), { u"FK_CADASTRO_MATRIZ"_s }, DBBtnEd_EmpresaMatriz, false);
    TPN_Interface::SetField(
        FCadastroGrupoMatriz->DataSource(), { u"LKP_EMPRESA_MATRIZ"_s }, DBLbl_EmpresaMatriz, false);
    TGradeLista::LigarColunas(Grd_Consulta, FConsulta->DataSource(),
        { { u"ID"_s, u"Codigo"_s, 70 }, { u"DESCRICAO"_s, u"Descricao"_s, 300 },
            { u"RAZAO_SOCIAL"_s, u"Empresa Matriz"_s, 300 } });
    TGradeLista::LigarColunas(Grd_Empresas, FCadastroGrupoItem->DataSource(),
        { { u"ID"_s, u"ID"_s, 60 }, { u"RAZAO_SOCIAL"_s, u"Empresa"_s, 300 },
            { u"CHK_REPLICACAO"_s, u"Replicação"_s, 90 }, { u"TIPO_SISTEMA"_s, u"Sistema"_s, 100 },
            { u"LKP_USUARIO_OUTROS_DADOS"_s, u"Usuário"_s, 150 },
            { u"LKP_OUTRAS_OBS"_s, u"Observação"_s, 300 } });
}

void TfCad_EmpresasGrupoSuporte::LigarAcoes()
{
    TPN_Botao::LigarClique(BtBtn_Pesquisar, this, [this] { BtBtn_PesquisarClick(); });
    connect(Grd_Consulta, &QAbstractItemView::doubleClicked, this, [this] { Grd_ConsultaDblClick(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
}

void TfCad_EmpresasGrupoSuporte::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCad_EmpresasGrupoSuporte::FormShow()
{
    HabilitaForm(false);
    TPN_Interface::SetFocus(Ed_Codigo);
}

void TfCad_EmpresasGrupoSuporte::HabilitaForm(bool pHabilita)
{
    for (QWidget *controle : std::initializer_list<QWidget *> {
             DBEd_Codigo, DBEd_Descricao, DBBtnEd_EmpresaMatriz, DBMemo_Observacao, Grd_Empresas })
        controle->setEnabled(pHabilita);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

void TfCad_EmpresasGrupoSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

void TfCad_EmpresasGrupoSuporte::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !GrupoEmEdicao();
}

bool TfCad_EmpresasGrupoSuporte::GrupoEmEdicao() const
{
    const TAbsDtSet &grupo = *FCadastro->DtSet();
    return grupo.State() == dsEdit || grupo.State() == dsInsert;
}

void TfCad_EmpresasGrupoSuporte::BtBtn_PesquisarClick()
{
    FConsulta->Fechar(true);
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FConsulta->FID = Rtl::StrToInt(Ed_Codigo->text().trimmed());
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FConsulta->FDescricao = Ed_Descricao->text().trimmed();
    FConsulta->Abrir();
}

void TfCad_EmpresasGrupoSuporte::Grd_ConsultaDblClick()
{
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_EmpresasGrupoSuporte::PgCtrl_CadastroChange()
{
    const TDataSet *lista = FConsulta->DtSet();
    if (PgCtrl_Cadastro->currentWidget() == TabSht_Principal && lista && lista->Active() && !lista->IsEmpty()
        && !GrupoEmEdicao())
        AbrirDados(lista->FieldByName(u"ID"_s).AsInteger());
}

void TfCad_EmpresasGrupoSuporte::AbrirDados(int pGrupoID)
{
    const Variant grupo(pGrupoID);
    FCadastro->LoadFromDB({ grupo });
    FCadastroGrupoItem->LoadFromDB({ Variant(0), grupo });
    FCadastroGrupoMatriz->LoadFromDB({ grupo });
}

void TfCad_EmpresasGrupoSuporte::GetGrupo(int pGrupoID)
{
    if (GrupoEmEdicao())
        throw TExceptionValidacao(
            u"Não é possivel abrir este grupo,\rpois já existe um cadastro de grupo de empresa sendo incluido ou editado"_s);
    FConsulta->Fechar(true);
    FConsulta->FID = pGrupoID;
    FConsulta->Abrir();
    if (PgCtrl_Cadastro->currentWidget() == TabSht_Consulta)
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    else
        AbrirDados(pGrupoID);
}
