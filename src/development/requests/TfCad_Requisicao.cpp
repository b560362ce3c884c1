#include "development/requests/TfCad_Requisicao.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/requests/TAcoesRequisicao.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_ErroRequisicao.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/tasks/TCad_Tarefa.h"
#include "services/T_AlertConfig.h"
#include "shell/TMainBase.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Requisicao> fCad_Requisicao;

namespace {

constexpr int kIntervalo = 30000;

// The rows by request status; 5 keeps the grid's own colours.
QColor CorDoStatus(int pStatus)
{
    switch (pStatus) {
    case 1: return QColor(166, 202, 240);
    case 2: return QColor(255, 149, 149);
    case 3: return QColor(255, 255, 128);
    case 4: return QColor(192, 220, 192);
    case 6: return QColor(255, 172, 89);
    case 7: return QColor(170, 255, 255);
    default: return QColor(Qt::white);
    }
}

} // namespace

TfCad_Requisicao::TfCad_Requisicao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Requisicao"_s);
    SetCaption(u"Minhas Requisições"_s);
    FTransacao = TBaseDadosPadrao::BD()->GetNewAbsTransaction();
    FTransacao->setParent(this);
    FCadastro = TBaseSistema::Create<TCad_Requisicao>(FTransacao);
    FCadTarefa = TBaseSistema::Create<TCad_Tarefa>(FTransacao);
    FConsulta = TBasePesquisa::Create<TCns_Requisicao>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"ID_TAREFA"_s, u"ID Tarefa"_s },
            { u"LKP_PROGRAMADOR"_s, u"Programador"_s }, { u"LKP_CADASTRO"_s, u"Empresa"_s },
            { u"LKP_DESCRICAO_SISTEMA"_s, u"Sistema"_s }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versao"_s },
            { u"DATA_INICIO"_s, u"Data Inicio"_s }, { u"STATUS"_s, u"Status"_s },
            { u"DATA_ENTREGA"_s, u"Dt Entrega"_s }, { u"PROBLEMA"_s, u"Solução"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_ID,
        .FocoEdicao = DBm_Problema,
        .NomeExcluir = u"a Requisição"_s,
        .NomeCancelar = u"deste registro"_s,
        .BotoesExtras = { Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s),
            Kit(Btn_Contestar, u"Btn_Contestar"_s).Texto(u"Contestar Erro"_s) },
    });
    // Requests are created by a task's start and never deleted here.
    Btn_Novo->hide();
    Btn_Excluir->hide();
    LigarCampos();
    QList<TGradeLista::TCor> legenda;
    for (int status : { 0, 1, 2, 3, 4, 6, 7 })
        legenda.push_back({ CorDoStatus(status), TRequisicaoStatus::Texto(status) });
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta, TGradeLista::Legenda(legenda));
    TPN_Botao::LigarClique(Btn_Finalizar, this, [this] { Btn_FinalizarClick(); });
    TPN_Botao::LigarClique(Btn_Contestar, this, [this] { Btn_ContestarClick(); });
    FTimer.setInterval(kIntervalo);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        try {
            Timer1Timer();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
    FTimer.start();
    AoMudarModo(false);
    fCad_Requisicao = this;
}

void TfCad_Requisicao::Instalar()
{
    TMainBase::InstalarVigiaRequisicao([](QObject *pDono) -> QObject * {
        auto *vigia = new TOtr_ErroRequisicao(pDono);
        vigia->OnErro = [] { T_AlertConfig::Abrir(u"TfCad_Requisicao"_s); };
        return vigia;
    });
}

TfCad_Requisicao::~TfCad_Requisicao()
{
    FTimer.stop();
}

TItem TfCad_Requisicao::Filtros()
{
    QStringList status { u"TODOS"_s };
    status << TRequisicaoStatus::Textos();
    return Grade {
        { u"ID"_s, u"ID Tarefa"_s, u"Status"_s, u"Problema"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_ID, u"Ed_ID"_s).Com(SoDigitos),
            Kit(Ed_IDTarefa, u"Ed_IDTarefa"_s).Com(SoDigitos),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            Kit(Ed_Problema, u"Mm_Problema"_s),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Requisicao::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Programador"_s, Kit(DBLbl_Programador, u"DBLbl_Programador"_s) },
            { u"Empresa"_s, Kit(DBLbl_Empresa, u"DBLbl_Empresa"_s) },
            { u"Sistema"_s, Kit(DBLbl_Sistema, u"DBLbl_Sistema"_s) },
            { u"Versão"_s, Kit(DBLbl_Versao, u"DBLbl_Versao"_s) },
            { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Solução"_s, Kit(DBm_Problema, u"DBm_Problema"_s) },
        },
        Estica(),
    };
}

void TfCad_Requisicao::LigarCampos()
{
    TPN_Interface::SetField(FCadastro->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"LKP_PROGRAMADOR"_s }, DBLbl_Programador);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"LKP_CADASTRO"_s }, DBLbl_Empresa);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"LKP_DESCRICAO_SISTEMA"_s }, DBLbl_Sistema);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"LKP_DESCRICAO_VERSAO"_s }, DBLbl_Versao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"STATUS"_s }, DBLbl_Status);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"PROBLEMA"_s }, DBm_Problema);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const QString texto = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s);
            const int status = TRequisicaoStatus::Textos().indexOf(texto);
            if (status != 5)
                TGradeLista::Pintar(Option, CorDoStatus(status));
        });
}

// ---- steps of the frame -----------------------------------------------------------------------

void TfCad_Requisicao::CopiarFiltros()
{
    if (!Ed_ID->text().trimmed().isEmpty())
        FConsulta->ID = Ed_ID->text().toInt();
    if (!Ed_IDTarefa->text().trimmed().isEmpty())
        FConsulta->TarefaId = Ed_IDTarefa->text().toInt();
    if (CmbBox_Status->currentIndex() > 0) {
        FConsulta->Status = CmbBox_Status->currentIndex() - 1;
        FConsulta->StatusFiltrar = true;
    }
    if (!Ed_Problema->text().trimmed().isEmpty())
        FConsulta->Analise = Ed_Problema->text();
    FConsulta->FiltraUsuarioLogado = true;
}

// One request, whoever its developer: an alert or a start names it.
void TfCad_Requisicao::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_Requisicao::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(0);
}

void TfCad_Requisicao::Carregar(const Variant &pId)
{
    AbrirDados(pId.AsInteger());
}

void TfCad_Requisicao::AbrirDados(int pDados)
{
    if (FCadastro->EmEdicao())
        return;
    FCadastro->LoadFromDB({ Variant(pDados) });
    const Variant tarefa = TBaseDadosPadrao::BD()->GetLookup(Variant(pDados), u"FK_REQUISICAO"_s,
        u"TAREFA_REQUISICAO"_s, u"FK_TAREFA"_s, QString(), nullptr, false);
    FTarefa = tarefa.IsNull() ? 0 : tarefa.AsInteger();
    FCadTarefa->LoadFromDBChildrens({ Variant(FTarefa) });
}

bool TfCad_Requisicao::TemTarefa() const
{
    return FTarefa != 0 && !FCadTarefa->DtSet()->IsEmpty();
}

void TfCad_Requisicao::AntesDeEditar()
{
    const int status = FCadastro->Campo(u"STATUS"_s)->AsInteger();
    if (status != TRequisicaoStatus::ReqSt_Desenvolvimento && status != TRequisicaoStatus::ReqSt_ErroTeste)
        throw TExceptionValidacao(u"Não é possivel Editar uma Requisição Finalizada!"_s);
}

void TfCad_Requisicao::AposEditar()
{
    if (!TemTarefa())
        return;
    try {
        FCadTarefa->Editar();
    } catch (...) {
        FCadastro->Cancelar();
        throw;
    }
}

void TfCad_Requisicao::GravarRegistro()
{
    FCadastro->Gravar();
    if (TemTarefa() && FCadTarefa->EmEdicao()) {
        FCadTarefa->Gravar();
        TBaseSistema::SendToDB({ FCadastro, FCadTarefa });
    } else
        FCadastro->SendToDB();
}

void TfCad_Requisicao::AposCancelar()
{
    if (FCadTarefa->EmEdicao())
        FCadTarefa->Cancelar();
}

void TfCad_Requisicao::AoMudarModo(bool pEditando)
{
    if (Btn_Finalizar)
        Btn_Finalizar->setEnabled(!pEditando);
    if (Btn_Contestar)
        Btn_Contestar->setEnabled(!pEditando);
    if (DBm_Problema)
        DBm_Problema->setReadOnly(!pEditando);
}

// ---- public entry -----------------------------------------------------------------------------

void TfCad_Requisicao::GetRequisicao(int pID, bool pEditar)
{
    if (EmEdicao() || FCadastro->EmEdicao())
        return;
    MostrarRegistro(Variant(pID));
    if (pEditar)
        Btn_EditarClick();
}

// ---- actions ----------------------------------------------------------------------------------

void TfCad_Requisicao::Btn_FinalizarClick()
{
    if (EmEdicao())
        return;
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há Requisições para ser Finalizadas!"_s);
    const int id = IdDaConsulta().AsInteger();
    TAcoesRequisicao::TPerguntas perguntas;
    perguntas.FinalizarComoGenerica = [] {
        return TPN_Mensagem::Confirmacao(
            u"Este cliente possui sistemas especificos, deseja realmente finalizar a requisicao como Generica?"_s,
            false);
    };
    perguntas.Documentacao = [](TCad_Requisicao &pRequisicao) {
        return TfCad_RequisicaoWebDocumentacao::Executar(pRequisicao, true);
    };
    const TAcoesRequisicao::TResultado resultado = TAcoesRequisicao::Finalizar(id, perguntas);
    if (resultado == TAcoesRequisicao::TResultado::Desistiu)
        return;
    TPN_Mensagem::Aviso(resultado == TAcoesRequisicao::TResultado::Reavaliada ? u"Requisicao Reavaliada! "_s
                                                                           : u"Requisicao finalizada! "_s,
        this);
    AbrirDados(id);
    ReabrirConsultaCom(Variant(id));
    PgCtrl_Cadastro->setCurrentIndex(PgConsulta);
}

void TfCad_Requisicao::Btn_ContestarClick()
{
    if (EmEdicao())
        return;
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há Requisições para Contestar!"_s);
    const int id = IdDaConsulta().AsInteger();
    if (!TAcoesRequisicao::Contestar(
            id, [] { return TOtr_Observacao::GetObservacao(u"Contestação"_s, QString(), false); }))
        return;
    AbrirDados(id);
    Timer1Timer();
    TPN_Mensagem::Aviso(u"Erro contestado!"_s, this);
}

// The list read again on the row it stood on (the first when that one is gone); the request
// on "Principal" is left alone.
void TfCad_Requisicao::Timer1Timer()
{
    if (!ConsultaTemLinha())
        return;
    const Variant id = IdDaConsulta();
    Consulta().Fechar();
    CopiarFiltros();
    AbrirComTitulos();
    TDataSet *lista = Consulta().DtSet();
    if (!lista->Locate(u"ID"_s, id))
        lista->First();
}
