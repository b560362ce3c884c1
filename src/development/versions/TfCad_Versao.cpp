#include "development/versions/TfCad_Versao.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TAcompanhamentoVersao.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/tasks/TOtr_TarefaStatus.h"
#include "development/versions/TCad_Versao.h"
#include "development/versions/TRecusasVersao.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Versao> fCad_Versao;

TfCad_Versao::TfCad_Versao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Versao"_s);
    SetCaption(u"Cadastro de Versões"_s);
    FCns = TBasePesquisa::Create<TCns_Versao>(this);
    FCad = TBaseSistema::Create<TCad_Versao>(this);
    FLog = TBasePesquisa::Create<TCns_VersaoLog>(this);
    FProgramas = TBasePesquisa::Create<TCns_VersaoPrograma>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas
        = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s }, { u"STATUS"_s, u"Status"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"a versão"_s,
        .NomeCancelar = u"da versão"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    TPN_Interface::SetField(FLog->DataSource(), { u"STATUS"_s, u"DATA_HORA"_s }, DBGrd_Status);
    TPNGridDataLink::De(DBGrd_Status)
        ->DefinirColunas({ { u"STATUS"_s, u"Status"_s, 180 }, { u"DATA_HORA"_s, u"Data/Hora"_s, 160 } });
    const QStringList programas { u"BUILD"_s, u"LKP_SISTEMA"_s, u"TIPO"_s, u"LKP_GRUPO"_s, u"STATUS"_s,
        u"DESCRICAO"_s, u"LKP_USUARIO"_s, u"DATA_HORA"_s };
    TPN_Interface::SetField(FProgramas->DataSource(), programas, DBGrd_Programas);
    TPNGridDataLink::De(DBGrd_Programas)
        ->DefinirColunas({ { u"BUILD"_s, u"Build"_s, 60 }, { u"LKP_SISTEMA"_s, u"Sistema"_s, 160 },
            { u"TIPO"_s, u"Tipo"_s, 90 }, { u"LKP_GRUPO"_s, u"Grupo"_s, 160 },
            { u"STATUS"_s, u"Status"_s, 120 }, { u"DESCRICAO"_s, u"Descrição"_s, 200 },
            { u"LKP_USUARIO"_s, u"Usuário"_s, 120 }, { u"DATA_HORA"_s, u"Data/Hora"_s, 140 } });
    fCad_Versao = this;
}

TfCad_Versao::~TfCad_Versao() = default;

TItem TfCad_Versao::Filtros()
{
    QStringList etapas { u"Todos"_s };
    etapas << TVersaoEtapa::Textos();
    return Grade {
        { u"Código"_s, u"Descrição"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(etapas),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Versao::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TVersaoEtapa::Textos()) },
        },
        Kit(PgCtrl_Detalhe, u"PgCtrl_Detalhe"_s)
            .Paginas({
                Pagina(TabSht_Status, u"TabSht_Status"_s, u"Status"_s,
                    Coluna { Kit(DBGrd_Status, u"DBGrd_Status"_s).Com(TPNGrid::SomenteLeitura).Fator(1) }),
                Pagina(TabSht_Programas, u"TabSht_Programas"_s, u"Programas"_s,
                    Coluna {
                        Kit(DBGrd_Programas, u"DBGrd_Programas"_s).Com(TPNGrid::SomenteLeitura).Fator(1) }),
            })
            .Fator(1),
    };
}

void TfCad_Versao::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_Versao::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_Versao::AbrirDetalhes(int pId)
{
    // The log query lists every version's stages without a version.
    if (pId == 0) {
        FLog->Fechar(true);
    } else {
        FLog->FVersao = pId;
        FLog->Abrir();
    }
    FProgramas->Versao = pId;
    FProgramas->Abrir();
}

void TfCad_Versao::Carregar(const Variant &pId)
{
    TfCadastroPadrao::Carregar(pId);
    AbrirDetalhes(pId.IsNull() ? 0 : pId.AsInteger());
}

void TfCad_Versao::AposIncluir()
{
    AbrirDetalhes(0);
}

// The question comes before the write's transaction opens, so no dialog waits on locked rows;
// a stage that may not be reached is refused before it is asked.
void TfCad_Versao::ValidarGravacao()
{
    FCad->ValidarEtapa();
    FCad->SetVersaoDesenvolvimento(FCad->VaiParaTeste()
            ? TOtr_TarefaStatus::VersaoParaDesenvolvimento(FCad->Campo(u"ID"_s)->AsInteger())
            : 0);
}

void TfCad_Versao::AposGravar(const Variant &pId)
{
    TfCadastroPadrao::AposGravar(pId);
    AbrirDetalhes(pId.AsInteger());
}

void TfCad_Versao::AposCancelar()
{
    const Variant id = IdDaConsulta();
    AbrirDetalhes(id.IsNull() ? 0 : id.AsInteger());
}

void TfCad_Versao::FalhaExclusao(const std::exception &E)
{
    if (const std::optional<QString> recusa = TRecusasVersao::Traduzir(E))
        TPN_Mensagem::Aviso(*recusa, this);
    else
        TPN_Interface::ExceptionShow(this, E);
}

void TfCad_Versao::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}
