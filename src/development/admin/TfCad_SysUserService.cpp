#include "development/admin/TfCad_SysUserService.h"

#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/admin/TCad_SysUserService.h"
#include "shell/TfCad_Usuario.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_SysUserService> fCad_SysUserService;

TfCad_SysUserService::TfCad_SysUserService(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_SysUserService"_s);
    SetCaption(u"Usuário de Serviço"_s);
    FCns = TBasePesquisa::Create<TCns_UsuarioServico>(this);
    FCad = TBaseSistema::Create<TCad_SysUserService>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"LOGIN"_s, u"Login"_s }, { u"FK_EMPRESA"_s, u"Empresa"_s },
            { u"LKP_EMPRESA"_s, u"Razão Social"_s }, { u"SERVICO"_s, u"Serviço"_s },
            { u"STATUS"_s, u"Status"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Empresa,
        .FocoEdicao = DBEd_Empresa,
        .NomeExcluir = u"o usuário de serviço"_s,
        .NomeCancelar = u"do usuário de serviço"_s,
        .BotoesExtras = { Kit(Btn_Resetar, u"Btn_Resetar"_s).Texto(u"Resetar"_s) },
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"FK_EMPRESA"_s }, DBEd_Empresa);
    TPN_Interface::SetField(FCad->DataSource(), { u"LKP_EMPRESA"_s }, DBLbl_Empresa);
    TPN_Interface::SetField(FCad->DataSource(), { u"SERVICO"_s }, DBEd_Servico);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    TPN_Interface::SetField(FCad->DataSource(), { u"LOGIN"_s }, DBEd_Login);
    TPN_Botao::LigarClique(Btn_Resetar, this, [this] { Btn_ResetarClick(); });
    fCad_SysUserService = this;
}

TfCad_SysUserService::~TfCad_SysUserService() = default;

TItem TfCad_SysUserService::Filtros()
{
    QStringList status { u"Todos"_s };
    status << TTextosSysUserService::Status();
    return Grade {
        { u"Empresa"_s, u"Serviço"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Empresa, u"Ed_Empresa"_s).Com(SoDigitos),
            Kit(CmbBox_Servico, u"CmbBox_Servico"_s).Itens({ u"Todos"_s, u"Tablet"_s, u"Pix"_s }),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_SysUserService::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Empresa"_s, Kit(DBEd_Empresa, u"DBEd_Empresa"_s).Com(SoDigitos) },
            { u"Razão Social"_s, Kit(DBLbl_Empresa, u"DBLbl_Empresa"_s) },
            { u"Serviço (0 Tablet)"_s, Kit(DBEd_Servico, u"DBEd_Servico"_s).Com(SoDigitos) },
            { u"Status"_s,
                Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosSysUserService::Status()) },
            { u"Login"_s, Kit(DBEd_Login, u"DBEd_Login"_s) },
        },
        Estica(),
    };
}

void TfCad_SysUserService::CopiarFiltros()
{
    FCns->ID = 0;
    FCns->Empresa = Ed_Empresa->text().trimmed().toInt();
    FCns->Servico = TTextosSysUserService::ServicoDoFiltro(CmbBox_Servico->currentIndex());
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_SysUserService::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_SysUserService::AntesDeEditar()
{
    TCad_SysUserService::RecusarPix(FCad->Campo(u"SERVICO"_s)->AsInteger());
}

void TfCad_SysUserService::AntesDeExcluir()
{
    TCad_SysUserService::RecusarPix(FCad->Campo(u"SERVICO"_s)->AsInteger());
}

// A new user gets its first password with its save; a refused save keeps it for the next try.
void TfCad_SysUserService::ValidarGravacao()
{
    if (!Incluindo())
        FSenhaNova.clear();
    else if (FCad->Campo(u"SENHA"_s)->AsString().isEmpty()) {
        FSenhaNova = TfCad_Usuario::GerarSenhaReset();
        FCad->Campo(u"SENHA"_s)->SetAsString(FSenhaNova);
    }
}

void TfCad_SysUserService::AposGravar(const Variant &pId)
{
    TfCadastroPadrao::AposGravar(pId);
    const QString senha = std::exchange(FSenhaNova, QString());
    if (!senha.isEmpty())
        MostrarSenha(u"Usuário de serviço gravado com sucesso!"_s, senha);
}

void TfCad_SysUserService::AoMudarModo(bool pEditando)
{
    if (pEditando)
        FSenhaNova.clear();
    if (Btn_Resetar)
        Btn_Resetar->setEnabled(!pEditando);
}

void TfCad_SysUserService::MostrarSenha(const QString &pTitulo, const QString &pSenha)
{
    TPN_Mensagem::Aviso(
        pTitulo + u"\rSenha: "_s + pSenha + u"\rInforme-a ao cliente: ela não será exibida novamente."_s,
        this);
}

void TfCad_SysUserService::Btn_ResetarClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Selecione um usuário de serviço!"_s);
    if (!TPermissaoPadrao::Permite(this, TPermissaoTipo::TPrmssTp_Editar))
        return;
    const QString senha = FCad->ResetarSenha(IdDaConsulta().AsInteger());
    MostrarSenha(u"Senha resetada com sucesso!"_s, senha);
}
