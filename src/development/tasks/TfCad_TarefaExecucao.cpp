#include "development/tasks/TfCad_TarefaExecucao.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TExecucaoTarefa.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "services/T_AlertConfig.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

#include <QLayout>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_TarefaExecucao> fCad_TarefaExecucao;

namespace {

const QColor kAguardandoDesenvolvimento = QColor(Qt::lightGray);

} // namespace

TfCad_TarefaExecucao::TfCad_TarefaExecucao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TarefaExecucao"_s);
    SetCaption(u"Minhas Tarefas"_s);
    FCadastro = TBaseSistema::Create<TCad_Tarefa>(this);
    FTarefaAnexo = TBaseSistema::Create<TCad_TarefaAnexo>(FCadastro);
    FTarefaReferenciada = TBaseSistema::Create<TCad_TarefaReferenciada>(FCadastro);
    FConsulta = TBasePesquisa::Create<TCns_Tarefa>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s }, { u"ASSUNTO"_s, u"Assunto"_s },
            { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s }, { u"RISCO"_s, u"Urgência"_s },
            { u"DATA_SOLICITACAO"_s, u"Data Inicio"_s }, { u"DATA_FINALIZACAO"_s, u"Data Fim"_s },
            { u"STATUS"_s, u"Status"_s }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = BtnEd_Cliente,
        .FocoEdicao = nullptr,
        .NomeExcluir = u"a Tarefa"_s,
        .NomeCancelar = u"deste registro"_s,
        .BotoesExtras = { Kit(Btn_Iniciar, u"Btn_Iniciar"_s).Texto(u"Iniciar Requisição"_s),
            Kit(Btn_RecusarReq, u"Btn_RecusarReq"_s).Texto(u"Recusar Requisição"_s) },
    });
    // Tasks are written here only by the start and the refusal.
    for (TPNButton *botao : { Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar })
        botao->hide();
    LigarCampos();
    LigarConsultas();
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta,
        TGradeLista::Legenda({ { kAguardandoDesenvolvimento, u"Aguardando Desenvolvimento"_s } }));
    TPN_Botao::LigarClique(Btn_Iniciar, this, [this] { Btn_IniciarClick(); });
    TPN_Botao::LigarClique(Btn_RecusarReq, this, [this] { Btn_RecusarReqClick(); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { HabilitarAcoes(); });
    HabilitarAcoes();
    fCad_TarefaExecucao = this;
}

void TfCad_TarefaExecucao::showEvent(QShowEvent *pEvento)
{
    TfCadastroPadrao::showEvent(pEvento);
    PgCtrl_Solicitacao->setCurrentWidget(TbSht_AnaliseAprovada);
    Frm_Anexo->AtualizaCaption();
}

TfCad_TarefaExecucao::~TfCad_TarefaExecucao()
{
    PgCtrl_Cadastro->disconnect(this);
}

TItem TfCad_TarefaExecucao::Filtros()
{
    const auto codigo = TTelaAnaliseTarefa::CodigoComNome;
    return Grade {
        { u"Versão"_s, u"Cliente"_s, u"Sistema"_s, u"Assunto"_s, u"Tipo "_s, Vazio().Ocupar(1, 2) },
        {
            codigo(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s),
            codigo(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s),
            codigo(BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s),
            Kit(Ed_Assunto, u"Ed_Assunto"_s),
            Kit(RDG_Tipo, u"RDG_Tipo"_s).Itens({ u"Minhas Tarefas"_s, u"Tarefas Livres"_s }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

// The filter codes pick through their lookups and show their descriptions.
void TfCad_TarefaExecucao::LigarConsultas()
{
    FCaixas = new TCaixasConsulta(this);
    FCaixas->setParent(this);
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas->Registrar(
        BtnEd_Versao, Lbl_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(u"CHK_SISTEMAS = 'S'"_s); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE ='S' and CHK_SISTEMAS = 'S'"_s });
    FCaixas->Registrar(
        BtnEd_Sistema, Lbl_Sistema, [] { return TPN_ConsultaEspecifica::Sistema(QString(), QString()); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    using enum TRelDinamicoTipoLkp;
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, RelDinTpLkp_Sistema);
}

TItem TfCad_TarefaExecucao::Principal()
{
    const auto ItemAprovado = [this](const char *pNome, const char *pCampo) {
        return TTelaAnaliseTarefa::Dado(pNome, FConsultaItem->DataSource(), pCampo);
    };
    const auto Tarefa = [this](const char *pNome, const char *pCampo) {
        return TTelaAnaliseTarefa::Dado(pNome, FCadastro->DataSource(), pCampo);
    };
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Usuario"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
            { u"Cliente"_s, Kit(DBLbl_Cliente, u"DBLbl_Cliente"_s) },
            { u"Versão"_s, Tarefa("DBLbl_Versao", "LKP_DESCRICAO_VERSAO") },
            { u"Sistema"_s, Tarefa("DBLbl_Sistema", "LKP_SISTEMA") },
            { u"Assunto"_s, Kit(DBLbl_Assunto, u"DBLbl_Assunto"_s) },
            { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Tipo"_s, Tarefa("DBLbl_Tipo", "TIPO") },
            { u"Data Entrega"_s, Tarefa("DBLbl_DataEntrega", "DATA_ENTREGA") },
            { u"Dificuldade Estimada"_s, Tarefa("DBLbl_Dificuldade", "DIFICULDADE_ESTIMADA") },
            { u"Reunião de Versão"_s, Tarefa("DBLbl_ReuniaoVersao", "REUNIAO_VERSAO") },
        },
        Kit(PgCtrl_Solicitacao, u"PgCtrl_Solicitacao"_s)
            .Paginas({
                Pagina(TbSht_AnaliseAprovada, u"TbSht_AnaliseAprovada"_s, u"Análise Aprovada"_s,
                    Coluna {
                        Grade {
                            { u"Dt Solicitação"_s, ItemAprovado("DBLbl_DataSolicitacao", "DATA_SOLICITACAO"),
                                u"Status"_s, ItemAprovado("DBLbl_StatusItem", "STATUS"), u"Solicitado por"_s,
                                ItemAprovado("DBLbl_Solicitador", "SOLICITADOR") },
                            { u"Dt Análise"_s, ItemAprovado("DBLbl_DataAnalise", "DATA_ANALISE"),
                                u"Analisado por"_s, ItemAprovado("DBLbl_Analista", "ANALISTA"),
                                Vazio().Ocupar(1, 2) },
                        },
                        Kit(Mm_Solicitacao, u"Mm_Solicitacao"_s).Fator(1),
                    }),
                Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos(0)"_s, Coluna {}),
                Pagina(TbSht_TarefaReferenciada, u"TbSht_TarefaReferenciada"_s, u"Tarefa Referenciada"_s,
                    Coluna {}),
            })
            .Fator(1),
    };
}

void TfCad_TarefaExecucao::LigarCampos()
{
    TTelaAnaliseTarefa::Ligar(FCadastro->DataSource(),
        {
            { DBLbl_ID, "ID" },
            { DBLbl_Usuario, "LKP_USUARIO" },
            { DBLbl_Cliente, "LKP_CADASTRO" },
            { DBLbl_Assunto, "ASSUNTO" },
            { DBLbl_Status, "STATUS" },
        });
    Mm_Solicitacao->setReadOnly(true);
    Frm_Anexo = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Desenvolvimento, TbSht_Anexos);
    TbSht_Anexos->layout()->addWidget(Frm_Anexo);
    Frm_Anexo->SetAnexo(FTarefaAnexo);
    Frm_Anexo->SetTabSheet(TbSht_Anexos);
    Frm_Anexo->SomenteLeitura();
    Frm_TarefaReferenciada
        = new TFrm_TarefaReferenciada(TFrm_TarefaReferenciada::TVariante::Leitura, TbSht_TarefaReferenciada);
    TbSht_TarefaReferenciada->layout()->addWidget(Frm_TarefaReferenciada);
    Frm_TarefaReferenciada->SetReferenciada(FTarefaReferenciada);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            if (TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s)
                == TTarefaStatus::Texto(TTarefaStatus::TrfSts_AguardandoDesenvolvimento))
                TGradeLista::Pintar(Option, kAguardandoDesenvolvimento);
        });
}

void TfCad_TarefaExecucao::CopiarFiltros()
{
    FConsulta->Versao = TCaixasConsulta::Chave(BtnEd_Versao);
    FConsulta->Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
    FConsulta->Cadastro = TCaixasConsulta::Chave(BtnEd_Cliente);
    if (!Ed_Assunto->text().trimmed().isEmpty())
        FConsulta->Assunto = Ed_Assunto->text();
    FConsulta->StatusFiltrar = true;
    FConsulta->Status = TTarefaStatus::TrfSts_AguardandoDesenvolvimento;
    if (RDG_Tipo->currentIndex() == TarefasLivres)
        FConsulta->TarefaLivre = true;
    else
        FConsulta->Desenvolvedor = TDadosGerais::getInstance().UsuarioAtual().ID;
    FConsulta->ApenasComSolicitacao = true;
    FConsulta->ApenasMinhaEquipe = true;
    FConsulta->FiltrarUrgenciaAnalise = false;
}

void TfCad_TarefaExecucao::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_TarefaExecucao::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    FCaixas->Limpar();
    RDG_Tipo->setCurrentIndex(MinhasTarefas);
}

void TfCad_TarefaExecucao::Carregar(const Variant &pId)
{
    FCadastro->LoadFromDBChildrens({ pId });
    FConsultaItem->Tarefa = pId.AsInteger();
    FConsultaItem->StatusTarefaItem = 1;
    FConsultaItem->Abrir();
    const TField *texto = FConsultaItem->DtSet()->FindField(u"SOLICITACAO_ANALISE"_s);
    Mm_Solicitacao->setPlainText(texto && !FConsultaItem->DtSet()->IsEmpty() ? texto->AsString() : QString());
    Frm_Anexo->AtualizaCaption();
    HabilitarAcoes();
}

void TfCad_TarefaExecucao::HabilitarAcoes()
{
    const bool aguardando = PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal && ConsultaTemLinha()
        && !FCadastro->DtSet()->IsEmpty()
        && FCadastro->Campo(u"STATUS"_s)->AsInteger() == TTarefaStatus::TrfSts_AguardandoDesenvolvimento;
    Btn_Iniciar->setEnabled(aguardando);
    Btn_RecusarReq->setEnabled(aguardando);
    // A disabled button says what enables it.
    const QString dica = aguardando ? QString()
                                    : u"Abra uma tarefa aguardando desenvolvimento (duplo clique na lista) para "
                                      "iniciá-la ou recusá-la."_s;
    Btn_Iniciar->setToolTip(dica);
    Btn_RecusarReq->setToolTip(dica);
}

void TfCad_TarefaExecucao::GetTarefa(int pTarefa)
{
    MostrarRegistro(Variant(pTarefa));
    Frm_Anexo->AtualizaCaption();
}

void TfCad_TarefaExecucao::Btn_IniciarClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Nenhum registro foi selecionado!"_s);
    const int requisicao = TExecucaoTarefa::Iniciar(IdDaConsulta().AsInteger());
    TPN_Mensagem::Aviso(u"Requisição Gerada com Sucesso !"_s, this);
    Consulta().Fechar();
    FConsultaItem->Fechar(true);
    HabilitarAcoes();
    if (requisicao == 0 || !T_AlertConfig::Abrir(u"TfCad_Requisicao"_s))
        return;
    T_AlertConfig::ParaCada<IObtemRequisicao>(
        u"TfCad_Requisicao"_s, [requisicao](IObtemRequisicao &pTela) { pTela.GetRequisicao(requisicao, true); });
}

void TfCad_TarefaExecucao::Btn_RecusarReqClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Nenhum registro foi selecionado!"_s);
    TExecucaoTarefa::Recusar(IdDaConsulta().AsInteger());
    Btn_Iniciar->setEnabled(false);
    Btn_RecusarReq->setEnabled(false);
    PgCtrl_Cadastro->SetActivePageIndex(PgConsulta);
}
