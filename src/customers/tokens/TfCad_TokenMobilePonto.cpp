#include "customers/tokens/TfCad_TokenMobilePonto.h"

#include "core/TExceptions.h"
#include "customers/tokens/TCad_TokenMobilePonto.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TokenMobilePonto> fCad_TokenMobilePonto;

TfCad_TokenMobilePonto::TfCad_TokenMobilePonto(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TokenMobilePonto"_s);
    SetCaption(u"Token Mobile Ponto"_s);
    FConsulta = TBasePesquisa::Create<TCns_TokenMobilePonto>(this);
    FCadastro = TBaseSistema::Create<TCad_TokenMobilePonto>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"DESCRICAO"_s, u"Descricao"_s }, { u"LKP_CLIENTE"_s, u"Cliente"_s },
            { u"TOKEN"_s, u"Token"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = {},
        .NomeCancelar = {},
        .PerguntaExcluir = u"Deseja realmente excluir o token de acesso?"_s,
        .AvisoExclusao = u"Não é possível excluir o registro selecionado."_s,
    });
    TTelaToken::FiltroDoCodigo(*Ed_Token, *FCadastro->Campo(u"TOKEN"_s));
    LigarCampos();
    // Unlike the other record screens, this one closes also while a code is being edited.
    OnCloseQuery = [](QObject *, bool &CanClose) { CanClose = true; };
    fCad_TokenMobilePonto = this;
}

TfCad_TokenMobilePonto::~TfCad_TokenMobilePonto() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TokenMobilePonto::Filtros()
{
    return Grade {
        { u"Cliente"_s, u""_s, u"Descricao"_s, u"Token"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s).Com(SoDigitos),
            Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Fator(1),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            Kit(Ed_Token, u"Ed_Token"_s).Com(MaiusculasAoDigitar),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_TokenMobilePonto::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Data Cadastro"_s, Kit(DBLbl_DataCadastro, u"DBLbl_DataCadastro"_s) },
            TTelaToken::CampoCliente(DBBtnEd_Cliente, DBLbl_Cliente),
            { u"Descricao"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            TTelaToken::CampoToken(DBEd_Token),
            { u"Replicador Central"_s,
                Linha {
                    Kit(DBBtnEd_ReplicadorCentral, u"DBBtnEd_ReplicadorCentral"_s).Com(SoDigitos),
                    Kit(DBLbl_ReplicadorCentral, u"DBLbl_ReplicadorCentral"_s).Fator(1),
                } },
        },
        Estica(),
    };
}

void TfCad_TokenMobilePonto::LigarCampos()
{
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "DATA_HORA_CADASTRO", DBLbl_DataCadastro },
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "DESCRICAO", DBEd_Descricao },
        { "TOKEN", DBEd_Token },
        { "FK_REPLICADOR_CENTRAL", DBBtnEd_ReplicadorCentral },
        { "LKP_REPLICADOR_CENTRAL", DBLbl_ReplicadorCentral },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    BtnEd_Cliente->OnExit = [this](QObject *) {
        TTelaToken::NomeDoCodigo(
            BtnEd_Cliente, Lbl_Cliente, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S' "_s);
    };
    for (TPNButtonEdit *edit : { BtnEd_Cliente, DBBtnEd_Cliente, DBBtnEd_ReplicadorCentral })
        edit->OnButtonClick = [this, edit](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(edit); }); };
}

// ---- lookups ----------------------------------------------------------------------------------

void TfCad_TokenMobilePonto::Pesquisar(TPNButtonEdit *pEdit)
{
    if (!pEdit->isEnabled())
        return;
    if (pEdit != DBBtnEd_ReplicadorCentral) {
        TTelaToken::EscreverEscolha(this, pEdit, TPN_Consulta::Cliente(QString()));
        return;
    }
    const TField &cliente = *FCadastro->Campo(u"FK_CLIENTE"_s);
    if (FCadastro->DtSet()->IsEmpty() || cliente.IsNull())
        throw TExceptionValidacao(u"Informe o cliente antes de continuar!"_s);
    TTelaToken::EscreverEscolha(
        this, pEdit, TPN_ConsultaEspecifica::ReplicadorCentral(QString::number(cliente.AsInteger())));
}

void TfCad_TokenMobilePonto::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (!TTelaToken::PesquisarComF5(this, Key))
        TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TfCad_TokenMobilePonto::CopiarFiltros()
{
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FConsulta->Descricao = Ed_Descricao->text().trimmed();
    if (!Ed_Token->text().trimmed().isEmpty())
        FConsulta->Token = Ed_Token->text().trimmed();
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        FConsulta->Cliente = BtnEd_Cliente->text().trimmed().toInt();
}

void TfCad_TokenMobilePonto::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_TokenMobilePonto::AposCancelar()
{
    TfCadastroPadrao::Consulta().Fechar();
}

// Customer and central replicator are chosen only for a new code.
void TfCad_TokenMobilePonto::AoMudarModo(bool pEditando)
{
    DBEd_Token->setEnabled(true);
    if (!Incluindo()) {
        DBBtnEd_Cliente->setEnabled(false);
        DBBtnEd_ReplicadorCentral->setEnabled(false);
    }
    if (pEditando)
        TPN_Interface::SetFocus(
            DBBtnEd_Cliente->isEnabled() ? static_cast<QWidget *>(DBBtnEd_Cliente) : DBEd_Descricao);
}
