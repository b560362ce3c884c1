#include "development/tasks/TfCad_TarefaRequisicao.h"

#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDtSet.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;
using namespace TTelaAnaliseTarefa;

QPointer<TfCad_TarefaRequisicao> fCad_TarefaRequisicao;

namespace {

const std::vector<TfCadastroPadrao::TColuna> kColunas {
    { u"ID"_s, u"ID"_s },
    { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s },
    { u"ASSUNTO"_s, u"Assunto "_s },
    { u"TIPO"_s, u"Tipo de Tarefa"_s },
    { u"LKP_DESCRICAO_VERSAO"_s, u"Versão - Erro"_s },
    { u"LKP_VERSAO_CORRECAO"_s, u"Versão - Correção"_s },
    { u"LKP_PROJETO"_s, u"Projeto"_s },
    { u"LKP_SISTEMA"_s, u"Sistema "_s },
    { u"DATA_ENTREGA"_s, u"Dt Entrega"_s },
};

} // namespace

TfCad_TarefaRequisicao::TfCad_TarefaRequisicao(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TarefaRequisicao"_s);
    SetCaption(u"Desenvolvimento da Tarefa"_s);
    FTarefa = TBaseSistema::Create<TCad_Tarefa>(this);
    FRepasse = TBaseSistema::Create<TCad_TarefaRequisicao>(FTarefa);
    FAnexos = TBaseSistema::Create<TCad_TarefaAnexo>(FTarefa);
    FFila = TBasePesquisa::Create<TCns_Tarefa>(this);
    FItemAprovado = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FHistorico = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FTarefasQuadro = TBasePesquisa::Create<TCns_TarefaDesenvolvimento>(this);
    FRequisicoesQuadro = TBasePesquisa::Create<TCns_ReqDesenvolvimentoAcompanhamento>(this);
    FHistoricoQuadro = TBasePesquisa::Create<TCns_TarefaLogDesenvAcompanhamento>(this);
    FItemAprovado->StatusTarefaItem = TTarefaStatus::TrfSts_AnaliseAprovada;
    FHistorico->StatusTarefaItem = TTarefaStatus::TrfSts_AnaliseAprovada;
    FHistorico->StatusDiferente = true;
    FQuadro = new TGradeAcompanhamento(
        TGradeAcompanhamento::TDefinicao {
            .Tarefas = FTarefasQuadro,
            .Requisicoes = FRequisicoesQuadro,
            .Historico = FHistoricoQuadro,
            .Colunas = { { u"Assunto"_s, u"TarefaAssunto"_s }, { u"Sistema"_s, u"Sistema_Geral"_s },
                { u"Data Início"_s, u"DATA_INICIO"_s }, { u"Desenvolvedor"_s, u"DESENVOLVEDOR"_s } },
        },
        this);
    FFiltro = new TFrm_TarefaFiltro(TFrm_TarefaFiltro::TVariante::Repasse, this);
    FFiltro->SetConsulta(FFila);
    FFrmAnexos = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Repasse);
    CriarCadastro({
        .Registro = FRepasse,
        .Consulta = TConsultaCadastro::De(FFila),
        .Colunas = kColunas,
        .Filtros = TItem(FFiltro),
        .Principal = Principal(),
        .FocoConsulta = FFiltro->Ed_ID,
        .FocoEdicao = Cmb_Desenvolvedor,
        .NomeExcluir = {},
        .NomeCancelar = u"do Desenvolvimento"_s,
        .PerguntaExcluir = u"Deseja realmente excluir o registro selecionado?"_s,
        .CancelarPadraoSim = false,
        .AvisoExclusao = u"Não foi possível excluir o Registro"_s,
        .Captions = { u"Iniciar"_s, u"Editar [F3]"_s, u"Excluir"_s, u"Gravar [F10]"_s, u"Cancelar [F9]"_s },
        .BarraEmbaixo = true,
    });
    Btn_Novo->setObjectName(u"Btn_Iniciar"_s);
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta,
        TGradeLista::Legenda({ { ColorToQColor(clMoneyGreen), u"Analise Aprovada"_s },
            { ColorToQColor(clBtnFace), u"Aguardando Desenvolvimento"_s } }));
    LigarCampos();
    FAgrupamento = new TAgrupamentoLista(Grd_Grade);
    FFiltro->OnPesquisar = [this](TCns_Tarefa &pFila) { Pesquisar(pFila); };
    FFiltro->OnLimpar = [this] { FTarefa->LoadFromDBChildrens({ Variant(0) }); };
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrl_Cadastro->ActivePageIndex() == PgPrincipal)
            ExecutarProtegido(this, [this] { EntrarPrincipal(); });
    });
    connect(Cmb_Desenvolvedor, &QComboBox::activated, this,
        [this](int pIndice) { EscolherDesenvolvedor(pIndice); });
    PgCtrl_Tarefa->SetActivePageIndex(PgAnaliseAprovada);
    AoMudarModo(false);
    fCad_TarefaRequisicao = this;
}

TfCad_TarefaRequisicao::~TfCad_TarefaRequisicao()
{
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TarefaRequisicao::Principal()
{
    return Coluna {
        GrupoTarefa(
            Cabecalho(), [this] { return TItem(Kit(DBLbl_CodVersao, u"DBLbl_CodVersao"_s)); }, u"Equipe"_s,
            [this] {
                return CodigoENome(
                    Kit(DBLbl_CodEquipe, u"DBLbl_CodEquipe"_s), Kit(DBLbl_Equipe, u"DBLbl_Equipe"_s));
            }),
        Kit<TPNGroupBox>(u"GrpBx_Desenvolvimento"_s)
            .Titulo(u"Desenvolvimento"_s)
            .Conteudo(Formulario {
                { u"Analista"_s,
                    CodigoENome(Kit(DBLbl_CodAnalista, u"DBLbl_CodAnalista"_s),
                        Kit(DBLbl_Analista, u"DBLbl_Analista"_s)) },
                { u"Desenvolvedor"_s, Kit(Cmb_Desenvolvedor, u"Cmb_Desenvolvedor"_s) },
                { u"Dificuldade estimada"_s,
                    Kit(Cmb_Dificuldade, u"Cmb_Dificuldade"_s).Itens(Dificuldades()) },
            }),
        Kit(PgCtrl_Tarefa, u"PgCtrl_Tarefa"_s)
            .Paginas({
                Pagina(TbSht_AnaliseAprovada, u"TbSht_AnaliseAprovada"_s, u"Análise Aprovada"_s,
                    Coluna {
                        Grade {
                            { u"Envio Solicitação"_s, Kit(Lbl_EnvioSolicitacao, u"Lbl_EnvioSolicitacao"_s),
                                u"Solicitado por"_s, Kit(Lbl_Solicitador, u"Lbl_Solicitador"_s), u"Status"_s,
                                Kit(Lbl_StatusItem, u"Lbl_StatusItem"_s) },
                            { u"Resposta Solicitação"_s,
                                Kit(Lbl_RespostaSolicitacao, u"Lbl_RespostaSolicitacao"_s),
                                u"Analisado por"_s, Kit(Lbl_AnalisadoPor, u"Lbl_AnalisadoPor"_s), Vazio(),
                                Vazio() },
                        },
                        Kit(Mmo_Solicitacao, u"Mmo_Solicitacao"_s)
                            .Com([](TPNMemo &m) { m.setReadOnly(true); })
                            .Fator(1),
                        Kit(Mmo_Analise, u"Mmo_Analise"_s)
                            .Com([](TPNMemo &m) { m.setReadOnly(true); })
                            .Fator(1),
                    }),
                Pagina(TbSht_Historico, u"TbSht_Historico"_s, u"Historico"_s,
                    Coluna { Kit(ScrBx_Historico, u"ScrBx_Historico"_s).Fator(1) }),
                Pagina(TbSht_Tarefas, u"TbSht_Tarefas"_s, u"Tarefas"_s, Coluna { TItem(FQuadro).Fator(1) }),
                Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos"_s, Coluna { TItem(FFrmAnexos).Fator(1) }),
            })
            .Fator(1),
    };
}

TCabecalhoTarefa TfCad_TarefaRequisicao::Cabecalho()
{
    return { DBLbl_ID, DBLbl_Status, DBLbl_CodUsuario, DBLbl_Usuario, DBLbl_Assunto, DBLbl_CodCliente,
        DBLbl_Cliente, DBLbl_CodSistema, DBLbl_Sistema, DBLbl_Versao, DBLbl_DataEntrega, DBCmb_Tipo };
}

void TfCad_TarefaRequisicao::LigarCampos()
{
    LigarCabecalho(FTarefa->DataSource(), Cabecalho(), DBLbl_CodVersao);
    Ligar(FTarefa->DataSource(),
        {
            { DBLbl_CodEquipe, "FK_EQUIPE" },
            { DBLbl_Equipe, "LKP_EQUIPE" },
        });
    Ligar(FRepasse->DataSource(),
        { { DBLbl_CodAnalista, "FK_ANALISTA" }, { DBLbl_Analista, "LKP_USUARIO_ANALISE" } });
    Ligar(FItemAprovado->DataSource(),
        {
            { Lbl_EnvioSolicitacao, "DATA_SOLICITACAO" },
            { Lbl_Solicitador, "SOLICITADOR" },
            { Lbl_StatusItem, "STATUS" },
            { Lbl_RespostaSolicitacao, "DATA_ANALISE" },
            { Lbl_AnalisadoPor, "ANALISTA" },
            { Mmo_Solicitacao, "DESCRICAO_SOLICITACAO" },
            { Mmo_Analise, "DESCRICAO_ANALISE" },
        });
    FFrmAnexos->SetAnexo(FAnexos);
    FFrmAnexos->SetTabSheet(TbSht_Anexos);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const QString status = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s);
            QColor fundo = Qt::white;
            if (status == QString::number(TTarefaStatus::TrfSts_AnaliseAprovada))
                fundo = ColorToQColor(clMoneyGreen);
            else if (status == QString::number(TTarefaStatus::TrfSts_AguardandoDesenvolvimento))
                fundo = ColorToQColor(clBtnFace);
            TGradeLista::Pintar(Option, fundo);
        });
}

// ---- the queue --------------------------------------------------------------------------------

void TfCad_TarefaRequisicao::Pesquisar(TCns_Tarefa &pFila)
{
    pFila.StatusFiltrar = true;
    pFila.Status = FFiltro->StatusEscolhido();
    pFila.ApenasComSolicitacao = true;
    pFila.ApenasMinhaEquipe = true;
    AbrirComTitulos();
    FAgrupamento->Agrupar(FAgrupamento->Coluna());
}

void TfCad_TarefaRequisicao::LimparFiltros()
{
    FFiltro->Btn_LimparClick();
}

void TfCad_TarefaRequisicao::FecharFila()
{
    FFila->Fechar(true);
}

int TfCad_TarefaRequisicao::StatusDaFila() const
{
    return ConsultaTemLinha() ? Consulta().DtSet()->FieldByName(u"STATUS"_s).AsInteger() : -1;
}

bool TfCad_TarefaRequisicao::TemRepasse() const
{
    return !FRepasse->DtSet()->IsEmpty();
}

void TfCad_TarefaRequisicao::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    // The guard stands in front of "Editar [F3]" and "Excluir"; no key starts a hand-over.
    if (Key == VK_F2)
        Key = 0;
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

// ---- loading ----------------------------------------------------------------------------------

void TfCad_TarefaRequisicao::Carregar(const Variant &pId)
{
    FTarefa->LoadFromDBChildrens({ pId });
    const int tarefa = pId.IsNull() ? 0 : pId.AsInteger();
    FItemAprovado->Fechar(false);
    FItemAprovado->Tarefa = tarefa;
    FItemAprovado->Abrir();
    FFrmAnexos->AtualizaCaption();
    FHistorico->Fechar(false);
    FHistorico->Tarefa = tarefa;
    FHistorico->Abrir();
    MostrarHistorico(*ScrBx_Historico, *FHistorico->DtSet());
    const int dificuldade = Inteiro(*FTarefa->Campo(u"DIFICULDADE_ESTIMADA"_s));
    Cmb_Dificuldade->setCurrentIndex(Dificuldades().indexOf(QString::number(dificuldade)));
    if (!EmEdicao()) {
        Btn_Editar->setEnabled(TemRepasse());
        Btn_Excluir->setEnabled(TemRepasse());
    }
    Reexibir({ DBLbl_CodAnalista, DBLbl_Analista });
}

void TfCad_TarefaRequisicao::EntrarPrincipal()
{
    AbrirQuadro();
    if (!ConsultaTemLinha() || EmEdicao())
        return;
    PgCtrl_Tarefa->SetActivePageIndex(PgAnaliseAprovada);
}

void TfCad_TarefaRequisicao::AbrirQuadro()
{
    FTarefasQuadro->Abrir();
    FRequisicoesQuadro->Abrir();
    FHistoricoQuadro->Abrir();
    FQuadro->Carregar();
}

void TfCad_TarefaRequisicao::PreencherDesenvolvedores(int pEquipe)
{
    TTelaAnaliseTarefa::PreencherDesenvolvedores(*Cmb_Desenvolvedor, pEquipe);
}

// Only a developer the analyst picks reaches the row: one missing from the list stays as it was.
void TfCad_TarefaRequisicao::EscolherDesenvolvedor(int pIndice)
{
    if (!FRepasse->EmEdicao() || pIndice < 0)
        return;
    FRepasse->Campo(u"FK_DESENVOLVEDOR"_s)->SetAsInteger(Cmb_Desenvolvedor->itemData(pIndice).toInt());
    FRepasse->Campo(u"LKP_USUARIO_DESENVOLVEDOR"_s)->SetAsString(Cmb_Desenvolvedor->itemText(pIndice));
}

// ---- steps of the frame -----------------------------------------------------------------------

void TfCad_TarefaRequisicao::AntesDeIncluir()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há registros para Iniciar!"_s);
    if (StatusDaFila() == TTarefaStatus::TrfSts_AguardandoDesenvolvimento)
        throw TExceptionValidacao(u"Tarefa em Desenvolvimento"_s);
    Carregar(IdDaConsulta());
    if (TemRepasse())
        throw EAbort(QString());
    PreencherDesenvolvedores(Inteiro(*FTarefa->Campo(u"FK_EQUIPE"_s)));
}

void TfCad_TarefaRequisicao::AposIncluir()
{
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    if (Inteiro(*FRepasse->Campo(u"FK_ANALISTA"_s)) == usuario.ID)
        FRepasse->Campo(u"LKP_USUARIO_ANALISE"_s)->SetAsString(usuario.Nome);
}

void TfCad_TarefaRequisicao::AntesDeEditar()
{
    if (StatusDaFila() != TTarefaStatus::TrfSts_AguardandoDesenvolvimento || !TemRepasse())
        throw EAbort(QString());
    FRepasse->DtSet()->Last();
    const int atual = Inteiro(*FRepasse->Campo(u"FK_DESENVOLVEDOR"_s));
    Cmb_Desenvolvedor->setCurrentIndex(Cmb_Desenvolvedor->findData(atual));
}

void TfCad_TarefaRequisicao::AntesDeExcluir()
{
    Carregar(IdDaConsulta());
    if (!TemRepasse())
        throw EAbort(QString());
    FRepasse->DtSet()->Last();
}

void TfCad_TarefaRequisicao::GravarRegistro()
{
    FRepasse->Gravar();
    const QString dificuldade = Cmb_Dificuldade->currentText();
    const int tipo = DBCmb_Tipo->currentIndex();
    try {
        TOtr_AnaliseTarefa::GravarRepasse(*FTarefa, *FRepasse, [&](TCad_Tarefa &pTarefa) {
            if (!dificuldade.isEmpty())
                pTarefa.Campo(u"DIFICULDADE_ESTIMADA"_s)->SetAsInteger(dificuldade.toInt());
            if (tipo >= 0)
                pTarefa.Campo(u"TIPO"_s)->SetAsInteger(tipo);
        });
    } catch (const TExceptionRegistroAlterado &) {
        // Another analyst's save overtook this one: the edit ends, so that the message is all
        // that is left and a repeated "Gravar" has nothing to write.
        FRepasse->Cancelar();
        FTarefa->Cancelar();
        ModoEdicao(false);
        AposCancelar();
        throw;
    }
}

void TfCad_TarefaRequisicao::ExcluirRegistro()
{
    TOtr_AnaliseTarefa::ExcluirRepasse(*FTarefa, *FRepasse);
}

// What another workstation did to the task meanwhile is told as it is.
void TfCad_TarefaRequisicao::FalhaExclusao(const std::exception &E)
{
    if (const auto *alterado = dynamic_cast<const TExceptionRegistroAlterado *>(&E))
        throw *alterado;
    TfCadastroPadrao::FalhaExclusao(E);
}

void TfCad_TarefaRequisicao::AposGravar(const Variant &)
{
    PreencherDesenvolvedores(TOtr_AnaliseTarefa::TodosDesenvolvedores);
    FecharFila();
}

void TfCad_TarefaRequisicao::AposCancelar()
{
    FecharFila();
    PreencherDesenvolvedores(TOtr_AnaliseTarefa::TodosDesenvolvedores);
}

void TfCad_TarefaRequisicao::AoMudarModo(bool pEditando)
{
    for (QWidget *rotulo : TbSht_Principal->findChildren<TPNLabel *>())
        rotulo->setEnabled(true);
    PgCtrl_Tarefa->setEnabled(true);
    Mmo_Solicitacao->setEnabled(true);
    Mmo_Analise->setEnabled(true);
    DBCmb_Tipo->setEnabled(pEditando);
    Cmb_Desenvolvedor->setEnabled(pEditando);
    Cmb_Dificuldade->setEnabled(pEditando);
    FFrmAnexos->HabilitaForm(pEditando);
    if (pEditando) {
        Btn_Editar->setEnabled(false);
        Btn_Excluir->setEnabled(false);
        PgCtrl_Tarefa->SetActivePageIndex(PgAnaliseAprovada);
    } else {
        Btn_Editar->setEnabled(TemRepasse());
        Btn_Excluir->setEnabled(TemRepasse());
    }
    Reexibir({ DBLbl_CodAnalista, DBLbl_Analista });
}
