#include "customers/tokens/TfCad_TokenMobile.h"

#include "customers/tokens/TCad_TokenMobile.h"
#include "customers/tokens/TFOtr_VerificacaoTokenMobile.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TokenMobile> fCad_TokenMobile;

TfCad_TokenMobile::TfCad_TokenMobile(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TokenMobile"_s);
    SetCaption(u"Mobile - Cadastro de Código de Liberação"_s);
    FConsulta = TBasePesquisa::Create<TCns_TokenMobile>(this);
    FCadastro = TBaseSistema::Create<TCad_TokenMobile>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"FK_CADASTRO"_s, u"ID Cliente"_s }, { u"LKP_CADASTRO"_s, u"Cliente"_s },
            { u"DESCRICAO"_s, u"Descricao"_s }, { u"TOKEN"_s, u"Token"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = u"o Token"_s,
        .NomeCancelar = {},
        .PerguntaExcluir = {},
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s,
    });
    TTelaToken::FiltroDoCodigo(*Ed_Token, *FCadastro->Campo(u"TOKEN"_s));
    LigarCampos();
    LigarConsultas();
    fCad_TokenMobile = this;
}

TfCad_TokenMobile::~TfCad_TokenMobile() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TokenMobile::Filtros()
{
    return Coluna {
        TTelaToken::FiltroClienteEGrupo(BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa),
        Grade {
            { u"Descricao"_s, u"Token"_s, Vazio().Ocupar(1, 2) },
            {
                Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
                Kit(Ed_Token, u"Ed_Token"_s).Com(MaiusculasAoDigitar),
                BotaoPesquisar(),
                BotaoLimparPesquisa(),
            },
        },
    };
}

TItem TfCad_TokenMobile::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Data Cadastro"_s, Kit(DBLbl_DataCadastro, u"DBLbl_DataCadastro"_s) },
            TTelaToken::CampoCliente(DBBtnEd_Cliente, DBLbl_Cliente),
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            TTelaToken::CampoToken(DBEd_Token),
            { u"IP Servidor Remoto"_s, Kit(DBLbl_ServidorIP, u"DBLbl_ServidorIP"_s) },
            { u"Porta Remoto"_s, Kit(DBLbl_ServidorPorta, u"DBLbl_ServidorPorta"_s) },
            { u"IP Servidor Local"_s, Kit(DBEd_ServidorIPLocal, u"DBEd_ServidorIPLocal"_s) },
            { u"Porta Local"_s, Kit(DBEd_ServidorPortaLocal, u"DBEd_ServidorPortaLocal"_s).Com(SoDigitos) },
            { u"Utiliza Autenticação Local"_s,
                Kit(DBCmbBox_UsaAutLocal, u"DBCmbBox_UsaAutLocal"_s)
                    .Itens(TCad_TokenMobile::TextosSimNao()) },
            { u"Usuário Local"_s, Kit(DBEd_UserLocal, u"DBEd_UserLocal"_s).Com(MaiusculasAoDigitar) },
            { u"Senha Local"_s, Kit(DBEd_PasswordLocal, u"DBEd_PasswordLocal"_s).Com([](TPNEdit &pEdit) {
                 pEdit.setEchoMode(QLineEdit::Password);
             }) },
            { u"Preferir Servidor"_s,
                Kit(DBCmbBox_ServidorPreferencial, u"DBCmbBox_ServidorPreferencial"_s)
                    .Itens(TCad_TokenMobile::TextosServidor()) },
            { u"Utiliza Config. do Servidor"_s,
                Kit(DBCmbBox_UsaConfigServidor, u"DBCmbBox_UsaConfigServidor"_s)
                    .Itens(TCad_TokenMobile::TextosSimNao()) },
            { u""_s, Kit(Btn_VerificarToken, u"Btn_VerificarToken"_s).Texto(u"Verificar Token"_s) },
        },
        Estica(),
    };
}

void TfCad_TokenMobile::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "DATA_HORA_CADASTRO", DBLbl_DataCadastro },
        { "FK_CADASTRO", DBBtnEd_Cliente },
        { "LKP_CADASTRO", DBLbl_Cliente },
        { "DESCRICAO", DBEd_Descricao },
        { "TOKEN", DBEd_Token },
        { "SERVIDOR_IP", DBLbl_ServidorIP },
        { "SERVIDOR_PORTA", DBLbl_ServidorPorta },
        { "SERVIDOR_IPLOCAL", DBEd_ServidorIPLocal },
        { "SERVIDOR_PORTALOCAL", DBEd_ServidorPortaLocal },
        { "SERVIDOR_USA_AUT_LOCAL", DBCmbBox_UsaAutLocal },
        { "SERVIDOR_USER_LOCAL", DBEd_UserLocal },
        { "SERVIDOR_PASSWORD_LOCAL", DBEd_PasswordLocal },
        { "SERVIDOR_PREFERENCIAL", DBCmbBox_ServidorPreferencial },
        { "USA_CONFIG_SERVIDOR", DBCmbBox_UsaConfigServidor },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    // After the binding, so the field already holds the choice.
    connect(DBCmbBox_UsaAutLocal, &QComboBox::activated, this, [this] { HabilitarAutenticacaoLocal(); });
    TPN_Botao::LigarClique(Btn_VerificarToken, this, [this] { Btn_VerificarTokenClick(); });
}

void TfCad_TokenMobile::LigarConsultas()
{
    TTelaToken::LigarClienteEGrupo(BtnEd_Cliente, Lbl_Cliente, BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa);
    for (TPNButtonEdit *edit : { BtnEd_Cliente, BtnEd_GrupoEmpresa, DBBtnEd_Cliente })
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(edit); }); };
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_TokenMobile::Pesquisar(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    const int escolhido = pEdit == BtnEd_GrupoEmpresa ? TPN_Consulta::EmpresaGrupo(QString(), true)
                                                      : TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s);
    TTelaToken::EscreverEscolha(this, pEdit, escolhido);
}

void TfCad_TokenMobile::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TokenMobile::CopiarFiltros()
{
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->Cliente = BtnEd_Cliente->text().trimmed().toInt();
    if (!BtnEd_GrupoEmpresa->text().trimmed().isEmpty())
        FConsulta->Grupo = BtnEd_GrupoEmpresa->text().trimmed().toInt();
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FConsulta->Descricao = Ed_Descricao->text();
    if (!Ed_Token->text().trimmed().isEmpty())
        FConsulta->Token = Ed_Token->text();
}

void TfCad_TokenMobile::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_TokenMobile::AposGravar(const Variant &)
{
    FConsulta->LimpaFiltro();
    // Through the frame, so that the list keeps its column titles after the save.
    AbrirComTitulos();
}

void TfCad_TokenMobile::AposCancelar()
{
    TfCadastroPadrao::Consulta().Fechar();
}

void TfCad_TokenMobile::AoMudarModo(bool pEditando)
{
    DBEd_Token->setEnabled(true);
    Btn_VerificarToken->setEnabled(!pEditando);
    HabilitarAutenticacaoLocal();
    if (pEditando)
        TPN_Interface::SetFocus(DBBtnEd_Cliente);
}

void TfCad_TokenMobile::HabilitarAutenticacaoLocal()
{
    const bool usa = EmEdicao() && !FCadastro->DtSet()->IsEmpty()
        && FCadastro->Campo(u"SERVIDOR_USA_AUT_LOCAL"_s)->AsString() == u"S"_s;
    DBEd_UserLocal->setEnabled(usa);
    DBEd_PasswordLocal->setEnabled(usa);
}

// The token of the row chosen in the list.
void TfCad_TokenMobile::Btn_VerificarTokenClick()
{
    if (!ConsultaTemLinha())
        return;
    TDataSet &linha = *Consulta().DtSet();
    TFOtr_VerificacaoTokenMobile dialogo(this);
    dialogo.CadastroID = linha.FieldByName(u"FK_CADASTRO"_s).AsInteger();
    dialogo.ServidorIP = linha.FieldByName(u"SERVIDOR_IP"_s).AsString();
    dialogo.ServidorPorta = linha.FieldByName(u"SERVIDOR_PORTA"_s).AsInteger();
    dialogo.ShowModal();
}
