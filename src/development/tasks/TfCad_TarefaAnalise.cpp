#include "development/tasks/TfCad_TarefaAnalise.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "development/tasks/TOtr_AnaliseTarefa.h"
#include "development/tasks/TTelaAnaliseTarefa.h"
#include "development/tasks/TfCad_TarefaAlteraPrioridade.h"
#include "development/tasks/TfCad_TarefaRequisicaoSimples.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QBoxLayout>
#include <QHeaderView>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;
using namespace TTelaAnaliseTarefa;

QPointer<TfCad_TarefaAnalise> fCad_TarefaAnalise;

namespace {

const std::vector<TfCadastroPadrao::TColuna> kColunas {
    { u"DATA_SOLICITACAO"_s, u"Data Solicitação"_s },
    { u"ID"_s, u"ID"_s },
    { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s },
    { u"ASSUNTO"_s, u"Assunto"_s },
    { u"TIPO"_s, u"Tipo de Tarefa"_s },
    { u"RISCO"_s, u"Urgência"_s },
    { u"LKP_DESCRICAO_VERSAO"_s, u"Versão - Erro"_s },
    { u"LKP_VERSAO_CORRECAO"_s, u"Versão - Correção"_s },
    { u"LKP_PROJETO"_s, u"Projeto"_s },
    { u"LKP_SISTEMA"_s, u"Sistema"_s },
    { u"DATA_ENTREGA"_s, u"Dt Entrega"_s },
    { u"PRIORIDADE"_s, u"Prioridade"_s },
    { u"QTDE_REFERENCIA"_s, u"Qtd. Referencia"_s },
};
// More referenced tasks than this mark the cell.
constexpr int kReferenciasDestacadas = 3;

const QStringList kDeUmACinco { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s };

bool EhErro(const TField &pTipo)
{
    return !pTipo.IsNull()
        && (pTipo.AsInteger() == TTarefaTipo::TrfTp_Erro
            || pTipo.AsInteger() == TTarefaTipo::TrfTp_ErroCritico);
}

bool EmAnalise(int pStatus)
{
    return pStatus == TTarefaStatus::TrfSts_AguardandoAnalise
        || pStatus == TTarefaStatus::TrfSts_AguardandoReanalise;
}

} // namespace

TfCad_TarefaAnalise::TfCad_TarefaAnalise(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_TarefaAnalise"_s);
    SetCaption(u"Análise de Tarefas"_s);
    FTarefa = TBaseSistema::Create<TCad_Tarefa>(this);
    FItem = TBaseSistema::Create<TCad_TarefaAnaliseItem>(FTarefa);
    FFila = TBasePesquisa::Create<TCns_Tarefa>(this);
    FHistorico = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FAnexos = TBaseSistema::Create<TCad_TarefaAnexo>(FTarefa);
    FReferenciadas = TBaseSistema::Create<TCad_TarefaReferenciada>(FTarefa);
    FFila->Analise = true;
    FHistorico->StatusTarefaItem = 0;
    FHistorico->StatusDiferente = true;
    FFiltro = new TFrm_TarefaFiltro(TFrm_TarefaFiltro::TVariante::Analise, this);
    FFiltro->SetConsulta(FFila);
    FFrmAnexos = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Analise);
    Frm_TarefaReferenciada = new TFrm_TarefaReferenciada(TFrm_TarefaReferenciada::TVariante::Edicao);
    CriarCadastro({
        .Registro = FTarefa,
        .Consulta = TConsultaCadastro::De(FFila),
        .Colunas = kColunas,
        .Filtros = TItem(FFiltro),
        .Principal = Principal(),
        .FocoConsulta = FFiltro->Ed_ID,
        .FocoEdicao = DBMmo_Analise,
        .NomeExcluir = {},
        .NomeCancelar = {},
        .PerguntaCancelar = u"Deseja cancelar a Análise desse registro?"_s,
        .AvisoEditarSemRegistro = u"Não há registros para análise!"_s,
        .Captions = { QString(), u"Analisar"_s, QString(), u"Gravar [F10]"_s, u"Cancelar [F9]"_s },
        .BotoesExtras = { Kit(Btn_Aprovar, u"Btn_Aprovar"_s).Texto(u"Aprovar"_s),
            Kit(Btn_Reprovar, u"Btn_Reprovar"_s).Texto(u"Reprovar"_s),
            Kit(Btn_AprovarRepassar, u"Btn_AprovarRepassar"_s).Texto(u"Aprovar e Repassar"_s) },
        .BarraEmbaixo = true,
    });
    Btn_Novo->hide();
    Btn_Excluir->hide();
    Btn_Editar->setObjectName(u"Btn_Analisar"_s);
    // The buttons stand in the order the analyst uses them.
    if (auto *barra = qobject_cast<QBoxLayout *>(Btn_Editar->parentWidget()->layout())) {
        barra->removeWidget(Btn_Cancelar);
        barra->insertWidget(barra->indexOf(Btn_Editar) + 1, Btn_Cancelar);
    }
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta,
        Linha {
            TGradeLista::Legenda({ { QColor(Qt::white), u"Aguardando Analise"_s },
                { ColorToQColor(kCorAguardandoReanalise), u"Aguardando Reanalise"_s },
                { ColorToQColor(kCorClienteNegativado), u"Cliente Negativado"_s } }),
            Estica(),
            u"F2 para alterar priopridade"_s,
        });
    LigarCampos();
    LigarAcoes();
    FAgrupamento = new TAgrupamentoLista(Grd_Grade);
    PgCtrl_Tarefa->SetActivePageIndex(PgSolicitacao);
    AoMudarModo(false);
    fCad_TarefaAnalise = this;
}

TfCad_TarefaAnalise::~TfCad_TarefaAnalise()
{
    // The children outlive this part of the form: their signals must not reach it while they go.
    PgCtrl_Cadastro->disconnect(this);
    DBCmb_Tipo->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_TarefaAnalise::Principal()
{
    const auto lista = [](TPNComboBox *&pCombo, const QString &pNome, const QStringList &pItens) {
        return Kit(pCombo, pNome).Itens(pItens);
    };
    return Coluna {
        GrupoTarefa(
            Cabecalho(), [this] { return TItem(Kit(DBBtnEd_Versao, u"DBBtnEd_Versao"_s).Com(SoDigitos)); },
            u"Prioridade"_s,
            [this] {
                return TItem(Kit(DBEd_Prioridade, u"DBEd_Prioridade"_s).Com([](TPNEdit &pEdit) {
                    pEdit.setMaxLength(3);
                    SoDigitos(pEdit);
                }));
            },
            [this, lista] {
                std::vector<std::vector<TItem>> linhas;
                linhas.push_back({ u"Projeto"_s,
                    Linha { Kit(DBBtnEd_Projeto, u"DBBtnEd_Projeto"_s).Com(SoDigitos),
                        Kit(DBLbl_Projeto, u"DBLbl_Projeto"_s).Fator(1) },
                    u"Equipe"_s,
                    Linha { Kit(DBBtnEd_Equipe, u"DBBtnEd_Equipe"_s).Com(SoDigitos),
                        Kit(DBLbl_Equipe, u"DBLbl_Equipe"_s).Fator(1) } });
                linhas.push_back({ u"Contato"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s), u"Contato (E-Mail)"_s,
                    Kit(DBEd_ContatoEmail, u"DBEd_ContatoEmail"_s) });
                linhas.push_back({ u"Impacto"_s, lista(DBCmb_Impacto, u"DBCmb_Impacto"_s, kDeUmACinco),
                    u"Incidencia"_s, lista(DBCmb_Incidencia, u"DBCmb_Incidencia"_s, kDeUmACinco) });
                linhas.push_back({ u"Qtd. de Referencia"_s,
                    Kit(DBLbl_QtdeReferencia, u"DBLbl_QtdeReferencia"_s), Vazio(), Vazio() });
                return linhas;
            }),
        Kit(PgCtrl_Tarefa, u"PgCtrl_Tarefa"_s)
            .Paginas({
                Pagina(TbSht_Solicitacao, u"TbSht_Solicitacao"_s, u"Solicitação"_s,
                    Coluna {
                        Grade {
                            { u"Status Solicitação"_s,
                                Kit(DBLbl_StatusSolicitacao, u"DBLbl_StatusSolicitacao"_s),
                                u"Data Solicitação"_s, Kit(DBLbl_DataSolicitacao, u"DBLbl_DataSolicitacao"_s),
                                u"Data Análise"_s, Kit(DBLbl_DataAnalise, u"DBLbl_DataAnalise"_s) },
                            { u"Solicitador"_s, Kit(DBLbl_Solicitador, u"DBLbl_Solicitador"_s), u"Analista"_s,
                                Kit(DBLbl_Analista, u"DBLbl_Analista"_s), Vazio(), Vazio() },
                        },
                        u"Análise"_s,
                        Kit(DBMmo_Analise, u"DBMmo_Analise"_s).Fator(1),
                        u"Solicitação"_s,
                        Kit(DBMmo_Solicitacao, u"DBMmo_Solicitacao"_s).Fator(1),
                    }),
                Pagina(TbSht_Anexos, u"TbSht_Anexos"_s, u"Anexos"_s, Coluna { TItem(FFrmAnexos).Fator(1) }),
                Pagina(TbSht_Historico, u"TbSht_Historico"_s, u"Histórico"_s,
                    Coluna { Kit(ScrBx_Historico, u"ScrBx_Historico"_s).Fator(1) }),
                Pagina(TbSht_Referenciada, u"TbSht_Referenciada"_s, u"Tarefa Referenciada"_s,
                    Coluna { TItem(Frm_TarefaReferenciada).Fator(1) }),
            })
            .Fator(1),
    };
}

TCabecalhoTarefa TfCad_TarefaAnalise::Cabecalho()
{
    return { DBLbl_ID, DBLbl_Status, DBLbl_CodUsuario, DBLbl_Usuario, DBLbl_Assunto, DBLbl_CodCliente,
        DBLbl_Cliente, DBLbl_CodSistema, DBLbl_Sistema, DBLbl_Versao, DBLbl_DataEntrega, DBCmb_Tipo };
}

void TfCad_TarefaAnalise::LigarCampos()
{
    LigarCabecalho(FTarefa->DataSource(), Cabecalho(), DBBtnEd_Versao);
    Ligar(FTarefa->DataSource(),
        {
            { DBEd_Prioridade, "PRIORIDADE" },
            { DBBtnEd_Projeto, "FK_PROJETO" },
            { DBLbl_Projeto, "LKP_PROJETO" },
            { DBBtnEd_Equipe, "FK_EQUIPE" },
            { DBLbl_Equipe, "LKP_EQUIPE" },
            { DBLbl_QtdeReferencia, "QTDE_REFERENCIA" },
            { DBEd_Contato, "CONTATO_CLIENTE" },
            { DBEd_ContatoEmail, "CONTATO_EMAIL" },
            { DBCmb_Impacto, "IMPACTO" },
            { DBCmb_Incidencia, "INCIDENCIA" },
        });
    Ligar(FItem->DataSource(),
        {
            { DBLbl_StatusSolicitacao, "STATUS" },
            { DBLbl_DataSolicitacao, "DATA_SOLICITACAO" },
            { DBLbl_DataAnalise, "DATA_ANALISE" },
            { DBLbl_Solicitador, "LKP_USUARIO_SOLICITACAO" },
            { DBLbl_Analista, "LKP_USUARIO_ANALISE" },
            { DBMmo_Analise, "DESCRICAO_ANALISE" },
            { DBMmo_Solicitacao, "DESCRICAO_SOLICITACAO" },
        });
    Frm_TarefaReferenciada->SetReferenciada(FReferenciadas);
    FFrmAnexos->SetAnexo(FAnexos);
    FFrmAnexos->SetTabSheet(TbSht_Anexos);
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarLinha(Option, Index);
        });
}

void TfCad_TarefaAnalise::LigarAcoes()
{
    FFiltro->OnPesquisar = [this](TCns_Tarefa &pFila) { Pesquisar(pFila); };
    FFiltro->OnLimpar = [this] { FTarefa->LoadFromDBChildrens({ Variant(0) }); };
    const std::pair<TPNButton *, void (TfCad_TarefaAnalise::*)()> acoes[] = {
        { Btn_Aprovar, &TfCad_TarefaAnalise::Btn_AprovarClick },
        { Btn_Reprovar, &TfCad_TarefaAnalise::Btn_ReprovarClick },
        { Btn_AprovarRepassar, &TfCad_TarefaAnalise::Btn_AprovarRepassarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    const auto consulta = [this](TPNButtonEdit *pEdit, std::function<int()> pPesquisa) {
        pEdit->OnButtonClick = [this, pEdit, pPesquisa](QObject *) {
            ExecutarProtegido(this, [pEdit, pPesquisa] {
                if (const int chave = pPesquisa(); chave != 0) {
                    TPN_Interface::SetValue(pEdit, Variant(chave));
                    if (QWidget *proximo = pEdit->nextInFocusChain())
                        TPN_Interface::SetFocus(proximo);
                }
            });
        };
    };
    consulta(DBBtnEd_Versao, [] { return TPN_ConsultaEspecifica::Versao(QString(), u"Versão"_s); });
    consulta(DBBtnEd_Projeto, [] { return TPN_ConsultaEspecifica::Projeto(u"STATUS = 0"_s, u"Projeto"_s); });
    consulta(DBBtnEd_Equipe, [] { return TPN_ConsultaEspecifica::Equipe(0, QString()); });
    connect(DBCmb_Tipo, &QComboBox::currentIndexChanged, this, [this] { HabilitarImpacto(); });
}

// ---- the queue --------------------------------------------------------------------------------

void TfCad_TarefaAnalise::Pesquisar(TCns_Tarefa &pFila)
{
    pFila.ApenasComSolicitacao = true;
    pFila.ApenasMinhaEquipe = true;
    AbrirComTitulos();
    FAgrupamento->Agrupar(FAgrupamento->Coluna());
}

void TfCad_TarefaAnalise::LimparFiltros()
{
    FFiltro->Btn_LimparClick();
}

void TfCad_TarefaAnalise::PintarLinha(QStyleOptionViewItem &Option, const QModelIndex &Index) const
{
    QColor fundo = Qt::white;
    if (TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s)
        == QString::number(TTarefaStatus::TrfSts_AguardandoReanalise))
        fundo = ColorToQColor(kCorAguardandoReanalise);
    if (TGradeLista::ValorDaLinha(Grd_Grade, Index, u"LKP_OPERACAO"_s) == u"0"_s)
        fundo = ColorToQColor(kCorClienteNegativado);
    if (Index.column() == TPNGridDataLink::De(Grd_Grade)->ColunaDoCampo(u"QTDE_REFERENCIA"_s)
        && TGradeLista::ValorDaLinha(Grd_Grade, Index, u"QTDE_REFERENCIA"_s).toInt()
            > kReferenciasDestacadas) {
        fundo = ColorToQColor(kCorClienteNegativado);
        Option.font.setBold(true);
    }
    TGradeLista::Pintar(Option, fundo);
}

void TfCad_TarefaAnalise::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F2) {
        // F2 is the priority here, never a new task.
        Key = 0;
        if (FAgrupamento->TemFoco())
            ExecutarProtegido(this, [this] { AlterarPrioridade(); });
        return;
    }
    // F5 in a code with a lookup (the version, project, team and referenced task) opens it.
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

void TfCad_TarefaAnalise::AlterarPrioridade()
{
    if (!ConsultaTemLinha() || EmEdicao())
        return;
    FTarefa->LoadFromDB({ IdDaConsulta() });
    TfCad_TarefaAlteraPrioridade::Executar(*FTarefa);
}

// ---- loading and analysing --------------------------------------------------------------------

void TfCad_TarefaAnalise::Carregar(const Variant &pId)
{
    FTarefa->LoadFromDBChildrens({ pId });
    FFrmAnexos->AtualizaCaption();
    FHistorico->Fechar(false);
    FHistorico->Tarefa = pId.IsNull() ? 0 : pId.AsInteger();
    FHistorico->Abrir();
    MostrarHistorico(*ScrBx_Historico, *FHistorico->DtSet());
}

void TfCad_TarefaAnalise::AntesDeIncluir()
{
    throw EAbort(QString());
}

void TfCad_TarefaAnalise::AntesDeEditar()
{
    if (FItem->DtSet()->IsEmpty())
        throw TExceptionValidacao(u"A Solicitação ainda não foi cadastrada!"_s);
    if (!EmAnalise(Inteiro(*FTarefa->Campo(u"STATUS"_s))))
        throw TExceptionValidacao(
            u"Não é possivel Editar uma Tarefa que não esteja em: Aguardando Analise/Reanalise!"_s);
}

void TfCad_TarefaAnalise::AposEditar()
{
    if (!FItem->EmEdicao())
        FItem->Editar();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    FItem->Campo(u"LKP_USUARIO_ANALISE"_s)->SetAsString(usuario.Nome);
    FItem->Campo(u"FK_USUARIO_ANALISE"_s)->SetAsInteger(usuario.ID);
}

void TfCad_TarefaAnalise::GravarRegistro()
{
    Frm_TarefaReferenciada->GravarPendente();
    FTarefa->Campo(u"QTDE_REFERENCIA"_s)->SetAsInteger(FReferenciadas->DtSet()->RecordCount());
    FTarefa->Gravar();
    GravarDisputada([this] { TOtr_AnaliseTarefa::GravarAnalise(*FTarefa); });
}

// Another analyst's save overtook this one: the edit ends and the queue is read again, so that
// the message is all that is left and a repeated "Gravar" has nothing to write.
void TfCad_TarefaAnalise::GravarDisputada(const std::function<void()> &pGravar)
{
    try {
        pGravar();
    } catch (const TExceptionRegistroAlterado &) {
        FTarefa->Cancelar();
        ModoEdicao(false);
        FFiltro->Btn_PesquisarClick();
        throw;
    }
}

void TfCad_TarefaAnalise::AoMudarModo(bool pEditando)
{
    Btn_Aprovar->setEnabled(pEditando);
    Btn_Reprovar->setEnabled(pEditando);
    Btn_AprovarRepassar->setEnabled(pEditando);
    // Labels show the record; only the classification is typed.
    for (QWidget *rotulo : TbSht_Principal->findChildren<TPNLabel *>())
        rotulo->setEnabled(true);
    DBMmo_Analise->setReadOnly(!pEditando);
    DBMmo_Solicitacao->setReadOnly(!pEditando);
    DBMmo_Analise->setEnabled(true);
    DBMmo_Solicitacao->setEnabled(true);
    Frm_TarefaReferenciada->DBgrd_TarefaReferenciada->setEnabled(true);
    Frm_TarefaReferenciada->HabilitaForm(pEditando);
    FFrmAnexos->HabilitaForm(pEditando);
    PgCtrl_Tarefa->setEnabled(true);
    HabilitarImpacto();
}

void TfCad_TarefaAnalise::HabilitarImpacto()
{
    // The record set is rebuilt while a failed write is put back: no field to read then.
    const TField *tipo = FTarefa->DtSet()->FindField(u"TIPO"_s);
    const bool erro = EmEdicao() && tipo && EhErro(*tipo);
    DBCmb_Impacto->setEnabled(erro);
    DBCmb_Incidencia->setEnabled(erro);
}

// ---- decisions --------------------------------------------------------------------------------

bool TfCad_TarefaAnalise::FilaEmAnalise() const
{
    return ConsultaTemLinha() && EmAnalise(Consulta().DtSet()->FieldByName(u"STATUS"_s).AsInteger());
}

void TfCad_TarefaAnalise::ValidarCliente(const QString &pMensagemInativo) const
{
    const TDataSet &fila = *Consulta().DtSet();
    TOtr_AnaliseTarefa::ValidarClienteAprovacao(Inteiro(fila.FieldByName(u"LKP_OPERACAO"_s)),
        Inteiro(fila.FieldByName(u"ATIVO"_s)), pMensagemInativo);
}

void TfCad_TarefaAnalise::Decidir(int pStatus)
{
    TOtr_AnaliseTarefa::Decidir(*FTarefa, *FItem, pStatus);
    FTarefa->Gravar();
    GravarDisputada([this] { TOtr_AnaliseTarefa::GravarAnalise(*FTarefa); });
    ModoEdicao(false);
    FFiltro->Btn_PesquisarClick();
}

void TfCad_TarefaAnalise::Btn_AprovarClick()
{
    if (!FilaEmAnalise())
        return;
    ValidarCliente(u"Cliente Inativo"_s);
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente Aprovar está tarefa?"_s))
        Decidir(TTarefaStatus::TrfSts_AnaliseAprovada);
}

void TfCad_TarefaAnalise::Btn_ReprovarClick()
{
    if (!FilaEmAnalise())
        return;
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente Reprovar está tarefa?"_s))
        Decidir(TTarefaStatus::TrfSts_AnaliseReprovada);
}

void TfCad_TarefaAnalise::Btn_AprovarRepassarClick()
{
    if (!FilaEmAnalise())
        return;
    ValidarCliente(u"Cliente Inativo!"_s);
    if (Inteiro(*FTarefa->Campo(u"FK_EQUIPE"_s)) == 0)
        throw TExceptionValidacao(u"Informe a equipe!"_s);
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente Aprovar está tarefa?"_s))
        return;
    TOtr_AnaliseTarefa::Decidir(*FTarefa, *FItem, TTarefaStatus::TrfSts_AnaliseAprovada);
    TfCad_TarefaRequisicaoSimples dialogo(FTarefa);
    if (dialogo.ShowModal() != mrOk) {
        // The approval stays in memory: "Gravar [F10]" stores it without hand-over.
        dialogo.Cancelar();
        return;
    }
    Frm_TarefaReferenciada->GravarPendente();
    FTarefa->Gravar();
    GravarDisputada([this] { TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa); });
    ModoEdicao(false);
    FFiltro->Btn_PesquisarClick();
}
