#include "development/admin/TfCad_CadastroFTP.h"

#include "data/dataset/TField.h"
#include "development/admin/TCad_CadastroFTP.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_CadastroFTP> fCad_CadastroFTP;

TfCad_CadastroFTP::TfCad_CadastroFTP(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_CadastroFTP"_s);
    SetCaption(u"Cadastro de FTP"_s);
    FCns = TBasePesquisa::Create<TCns_CadastroFTP>(this);
    FCad = TBaseSistema::Create<TCad_CadastroFTP>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s },
            { u"LINK_DESTINO"_s, u"Link de Destino"_s }, { u"PORTA"_s, u"Porta"_s },
            { u"USUARIO"_s, u"Usuário"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Descricao,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o FTP"_s,
        .NomeCancelar = u"do FTP"_s,
    });
    DBEd_Senha->setEchoMode(QLineEdit::Password);
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCad->DataSource(), { u"LINK_DESTINO"_s }, DBEd_LinkDestino);
    TPN_Interface::SetField(FCad->DataSource(), { u"PORTA"_s }, DBEd_Porta);
    TPN_Interface::SetField(FCad->DataSource(), { u"USUARIO"_s }, DBEd_Usuario);
    TPN_Interface::SetField(FCad->DataSource(), { u"SENHA"_s }, DBEd_Senha);
    // The box takes what its column holds once enciphered.
    DBEd_Senha->setMaxLength(TSenhaFTP::TamanhoMaximo(FCad->Campo(u"SENHA"_s)->Size()));
    fCad_CadastroFTP = this;
}

TfCad_CadastroFTP::~TfCad_CadastroFTP() = default;

TItem TfCad_CadastroFTP::Filtros()
{
    return Grade {
        { u"Código"_s, u"Descrição"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_CadastroFTP::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Link de Destino"_s, Kit(DBEd_LinkDestino, u"DBEd_LinkDestino"_s) },
            { u"Porta"_s, Kit(DBEd_Porta, u"DBEd_Porta"_s).Com(SoDigitos) },
            { u"Usuário"_s, Kit(DBEd_Usuario, u"DBEd_Usuario"_s) },
            { u"Senha"_s, Kit(DBEd_Senha, u"DBEd_Senha"_s) },
        },
        Estica(),
    };
}

void TfCad_CadastroFTP::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
}

void TfCad_CadastroFTP::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}
