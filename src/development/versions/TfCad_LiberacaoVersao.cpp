#include "development/versions/TfCad_LiberacaoVersao.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/versions/TCad_LiberacaoVersao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_LiberacaoVersao> fCad_LiberacaoVersao;

TfCad_LiberacaoVersao::TfCad_LiberacaoVersao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_LiberacaoVersao"_s);
    SetCaption(u"Liberação de Versão para Grupo de Empresas"_s);
    FCns = TBasePesquisa::Create<TCns_LiberacaoVersao>(this);
    FCad = TBaseSistema::Create<TCad_LiberacaoVersao>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"LKP_VERSAO"_s, u"Versão"_s }, { u"LKP_GRUPO"_s, u"Grupo"_s },
            { u"LKP_USUARIO"_s, u"Usuário"_s }, { u"DATA_HORA"_s, u"Data/Hora"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Versao,
        .FocoEdicao = DBBtnEd_Versao,
        .NomeExcluir = u"a liberação"_s,
        .NomeCancelar = u"da liberação"_s,
    });
    TAbsDtSrc *liberacao = FCad->DataSource();
    TPN_Interface::SetField(liberacao, { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(liberacao, { u"FK_VERSAO"_s }, DBBtnEd_Versao);
    TPN_Interface::SetField(liberacao, { u"LKP_VERSAO"_s }, DBLbl_Versao);
    TPN_Interface::SetField(liberacao, { u"FK_CADASTRO_GRUPO"_s }, DBBtnEd_Grupo);
    TPN_Interface::SetField(liberacao, { u"LKP_GRUPO"_s }, DBLbl_Grupo);
    TPN_Interface::SetField(liberacao, { u"LKP_USUARIO"_s }, DBLbl_Usuario);
    TPN_Interface::SetField(liberacao, { u"DATA_HORA"_s }, DBLbl_DataHora);
    TPN_Interface::SetField(
        FCad->Sistemas()->DataSource(), { u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s }, DBGrd_Sistemas);
    TPNGridDataLink::De(DBGrd_Sistemas)
        ->DefinirColunas({ { u"FK_SISTEMA"_s, u"Código"_s, 80 }, { u"LKP_SISTEMA"_s, u"Sistema"_s, 300 } });
    LigarAcoes();
    fCad_LiberacaoVersao = this;
}

TfCad_LiberacaoVersao::~TfCad_LiberacaoVersao()
{
    PgCtrl_Cadastro->disconnect(this);
}

TItem TfCad_LiberacaoVersao::Filtros()
{
    return Grade {
        { u"Versão"_s, u"Grupo"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Versao, u"Ed_Versao"_s).Com(SoDigitos),
            Kit(Ed_Grupo, u"Ed_Grupo"_s).Com(SoDigitos),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_LiberacaoVersao::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Versão"_s,
                Linha { Kit(DBBtnEd_Versao, u"DBBtnEd_Versao"_s).Com(SoDigitos),
                    Kit(DBLbl_Versao, u"DBLbl_Versao"_s).Fator(1) } },
            { u"Grupo de Empresas"_s,
                Linha { Kit(DBBtnEd_Grupo, u"DBBtnEd_Grupo"_s).Com(SoDigitos),
                    Kit(DBLbl_Grupo, u"DBLbl_Grupo"_s).Fator(1) } },
            { u"Liberado por"_s,
                Linha { Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s), Kit(DBLbl_DataHora, u"DBLbl_DataHora"_s),
                    Estica() } },
        },
        Linha {
            u"Sistema"_s,
            Kit(BtnEd_Sistema, u"BtnEd_Sistema"_s).Com(SoDigitos),
            Kit(Btn_Sistema_Adicionar, u"Btn_Sistema_Adicionar"_s).Texto(u"Adicionar"_s),
            Kit(Btn_Sistema_Remover, u"Btn_Sistema_Remover"_s).Texto(u"Remover"_s),
            Estica(),
        },
        Kit(DBGrd_Sistemas, u"DBGrd_Sistemas"_s).Com(TPNGrid::SomenteLeituraUmaLinha).Fator(1),
    };
}

void TfCad_LiberacaoVersao::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Sistema_Adicionar, this, [this] { AdicionarSistema(); });
    TPN_Botao::LigarClique(Btn_Sistema_Remover, this, [this] { RemoverSistema(); });
    DBBtnEd_Versao->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int versao = TPN_ConsultaEspecifica::Versao(QString(), u"Consulta de Versões"_s))
                TPN_Interface::SetValue(DBBtnEd_Versao, versao);
        });
    };
    DBBtnEd_Grupo->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int grupo = TPN_Consulta::EmpresaGrupo(QString(), false))
                TPN_Interface::SetValue(DBBtnEd_Grupo, grupo);
        });
    };
    BtnEd_Sistema->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int sistema = TPN_Consulta::Sistema())
                BtnEd_Sistema->setText(QString::number(sistema));
        });
    };
}

void TfCad_LiberacaoVersao::AoMudarModo(bool pEditando)
{
    for (QWidget *controle :
        std::initializer_list<QWidget *> { BtnEd_Sistema, Btn_Sistema_Adicionar, Btn_Sistema_Remover })
        controle->setEnabled(pEditando);
    BtnEd_Sistema->clear();
}

void TfCad_LiberacaoVersao::AdicionarSistema()
{
    const int sistema = BtnEd_Sistema->text().trimmed().toInt();
    if (sistema == 0)
        throw TExceptionValidacao(u"Informe o código do sistema!"_s);
    TCad_LiberacaoVersaoSistema &sistemas = *FCad->Sistemas();
    sistemas.Incluir();
    try {
        sistemas.Campo(u"FK_SISTEMA"_s)->SetAsInteger(sistema);
        sistemas.Gravar();
    } catch (...) {
        sistemas.Cancelar();
        throw;
    }
    BtnEd_Sistema->clear();
    TPN_Interface::SetFocus(BtnEd_Sistema);
}

void TfCad_LiberacaoVersao::RemoverSistema()
{
    TCad_LiberacaoVersaoSistema &sistemas = *FCad->Sistemas();
    if (!sistemas.DtSet()->IsEmpty())
        sistemas.Excluir();
}

void TfCad_LiberacaoVersao::CopiarFiltros()
{
    FCns->Versao = Ed_Versao->text().trimmed().toInt();
    FCns->Grupo = Ed_Grupo->text().trimmed().toInt();
}

void TfCad_LiberacaoVersao::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_LiberacaoVersao::Carregar(const Variant &pId)
{
    FCad->LoadFromDBChildrens({ pId });
}
