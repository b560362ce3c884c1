#include "development/requests/TfCad_RequisicaoTeste.h"

#include "access/TPN_Mensagem.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TCns_RequisicaoTeste.h"
#include "development/requests/TDMRel_RequisicaoTeste.h"
#include "development/requests/TEquipesUsuario.h"
#include "development/requests/TFiltrosRequisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "development/tasks/TListaPaineis.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TfExp_LayoutDinamico.h"
#include "shell/IMainForm.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QFormLayout>
#include <QRadioButton>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TFiltrosRequisicao;
using TDesfecho = TOtr_TesteRequisicao::TDesfecho;

QPointer<TfCad_RequisicaoTeste> fCad_RequisicaoTeste;

namespace {

const QString kTodos = u"Todos"_s;

// Virtual-key codes the keyboard table does not name.
constexpr quint16 kF8 = 119;
constexpr quint16 kF9 = 120;

// Above this many referenced tasks the cell is marked.
constexpr int kReferenciasAceitas = 3;

struct TCorTeste {
    QColor Cor;
    QString Legenda;
};

const TCorTeste kCoresTeste[] = {
    { QColor(166, 202, 240), u"Aguardando Teste"_s },
    { QColor(170, 255, 255), u"Teste Iniciado"_s },
    { QColor(255, 149, 149), u"Erro no Teste"_s },
    { QColor(255, 255, 128), u"Reavaliado Apos Teste"_s },
    { QColor(192, 220, 192), u"Parcialmente Finalizado"_s },
    { QColor(255, 172, 89), u"Erro Contestado"_s },
};

} // namespace

TfCad_RequisicaoTeste::TfCad_RequisicaoTeste(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_RequisicaoTeste"_s);
    SetCaption(u"Meus Testes"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetWindowState(Qt::WindowMaximized);
    SetKeyPreview(true);
    resize(1100, 700);
    FTeste = new TOtr_TesteRequisicao(this);
    FConsulta = TBasePesquisa::Create<TCns_Requisicao>(this);
    FConsulta->Modo = TModoRequisicao::MeusTestes;
    FConsultaAnterior = TBasePesquisa::Create<TCns_RequisicaoTeste>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FTarefaFinalizada = TBasePesquisa::Create<TCns_TarefaItemFinal>(this);
    Montagem();
    RegistrarCaixas();
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
    fCad_RequisicaoTeste = this;
}

TfCad_RequisicaoTeste::~TfCad_RequisicaoTeste()
{
    if (fCad_RequisicaoTeste == this)
        fCad_RequisicaoTeste = nullptr;
}

QColor TfCad_RequisicaoTeste::CorStatusTeste(int pStatusTeste)
{
    return pStatusTeste >= 0 && pStatusTeste < int(std::size(kCoresTeste)) ? kCoresTeste[pStatusTeste].Cor
                                                                           : QColor();
}

void TfCad_RequisicaoTeste::Montagem()
{
    QList<TGradeLista::TCor> legenda;
    for (const TCorTeste &cor : kCoresTeste)
        legenda.push_back({ cor.Cor, cor.Legenda });
    QStringList tipos = TTarefaTipo::Textos();
    tipos << kTodos;
    Montar(this,
        Coluna {
            Linha {
                Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Iniciar Teste [F1]"_s),
                Kit(Btn_Recusar, u"Btn_Recusar"_s).Texto(u"Recusar Teste"_s),
                Kit(Btn_Sucesso, u"Btn_Sucesso"_s).Texto(u"Sucesso [F10]"_s),
                Kit(Btn_Erro, u"Btn_Erro"_s).Texto(u"Erro [F2]"_s),
                Kit(Btn_Teste, u"Btn_Teste"_s).Texto(u"Em Teste [F3]"_s),
                Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
                Kit(Btn_Imprimir, u"Btn_Imprimir"_s).Texto(u"Imprimir"_s),
                Estica(),
            },
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s,
                        Coluna {
                            Grade {
                                { u"Requisição ID"_s, Identificador(BtnEd_Requisicao, u"BtnEd_Requisicao"_s),
                                    u"Tarefa ID"_s, Identificador(Ed_IdTarefa, u"Ed_IdTarefa"_s) },
                                { u"Versão"_s,
                                    Codigo(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s),
                                    u"Projeto"_s,
                                    Codigo(
                                        BtnEd_Projeto, u"BtnEd_Projeto"_s, Lbl_Projeto, u"Lbl_Projeto"_s) },
                                { u"Programador"_s,
                                    Codigo(BtnEd_Programador, u"BtnEd_Programador"_s, Lbl_Programador,
                                        u"Lbl_Programador"_s),
                                    u"Tester"_s,
                                    Codigo(BtnEd_Tester, u"BtnEd_Tester"_s, Lbl_Tester, u"Lbl_Tester"_s) },
                                { u"Empresa"_s,
                                    Codigo(BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s),
                                    u"Sistema"_s,
                                    Codigo(
                                        BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s) },
                                { u"Grupo Empresa"_s,
                                    Codigo(BtnEd_GrupoEmpresa, u"BtnEd_GrupoEmpresa"_s, Lbl_GrupoEmpresa,
                                        u"Lbl_GrupoEmpresa"_s),
                                    u"Equipe"_s,
                                    Kit(Mult_Equipe, u"Mult_Equipe"_s).Com([](TMultiSelect &pMulti) {
                                        pMulti.setMinimumHeight(30);
                                    }) },
                                { u"Tipo Sistema"_s,
                                    Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                                        .Itens({ u"Genérico"_s, u"Específico"_s, kTodos }),
                                    u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(tipos) },
                            },
                            Linha {
                                Kit(RDG_Tipo, u"RDG_Tipo"_s)
                                    .Titulo(u"Tipo "_s)
                                    .Conteudo(Linha {
                                        Kit(Rb_MeusTestes, u"Rb_MeusTestes"_s).Texto(u"Meus Testes"_s),
                                        Kit(Rb_TestesLivres, u"Rb_TestesLivres"_s)
                                            .Texto(u"Testes Livres"_s) }),
                                Kit(Btn_Refresh, u"Btn_Refresh"_s).Texto(u"Pesquisar"_s),
                                Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar Filtro [F4]"_s),
                                Estica(),
                            },
                            Kit(Grd_Consulta, u"Grd_Consulta"_s).Com(TGradeLista::SoLeitura).Fator(1),
                            TGradeLista::Legenda(legenda),
                        }),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, Coluna {}),
                })
                .Fator(1),
        });
    FAgrupamento = new TAgrupamentoLista(Grd_Consulta);
    auto *principal = PaginaPrincipal();
    TabSht_Principal->layout()->addWidget(principal);

    CmbBox_TipoSistema->setCurrentIndex(CmbBox_TipoSistema->count() - 1);
    CmbBox_Tipo->setCurrentIndex(CmbBox_Tipo->count() - 1);
    Rb_MeusTestes->setChecked(true);
    TGradeLista::LigarColunas(Grd_Consulta, FConsulta->DataSource(),
        { { u"ID_TAREFA"_s, u"ID"_s, 60 }, { u"LKP_DESCRICAO_SISTEMA"_s, u"Sistema"_s, 110 },
            { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s, 200 },
            { u"LKP_PROGRAMADOR"_s, u"Programador"_s, 110 }, { u"LKP_TESTE"_s, u"Tester"_s, 110 },
            { u"LKP_STATUS_ANALISE_TESTE"_s, u"Status"_s, 130 }, { u"ASSUNTO"_s, u"Assunto"_s, 220 },
            { u"RISCO"_s, u"Urgência"_s, 70 }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s, 90 },
            { u"LKP_PROJETO"_s, u"Projeto"_s, 110 }, { u"DATA_INICIO"_s, u"Data Início"_s, 120 },
            { u"DATA_FIM"_s, u"Data Fim"_s, 120 }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versão"_s, 80 },
            { u"QTDE_REFERENCIA"_s, u"Qtd. Referencia"_s, 90 } });
    TPN_Interface::SetDrawColumnCell(
        Grd_Consulta, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            bool numero = false;
            const int status = TGradeLista::ValorDaLinha(Grd_Consulta, Index, u"LKP_STATUS_ANALISE_TESTE"_s)
                                   .toInt(&numero);
            const QColor cor = numero ? CorStatusTeste(status) : QColor();
            TGradeLista::Pintar(Option, cor.isValid() ? cor : QColor(Qt::white));
            const QString campo
                = Grd_Consulta->model()->headerData(Index.column(), Qt::Horizontal).toString();
            if (campo == u"Qtd. Referencia"_s
                && TGradeLista::ValorDaLinha(Grd_Consulta, Index, u"QTDE_REFERENCIA"_s).toInt()
                    > kReferenciasAceitas) {
                TGradeLista::Pintar(Option, kCoresTeste[2].Cor);
                Option.font.setBold(true);
            }
            if (Grd_Consulta->selectionModel() && Grd_Consulta->selectionModel()->isRowSelected(Index.row()))
                Option.font.setBold(true);
        });
}

QWidget *TfCad_RequisicaoTeste::PaginaPrincipal()
{
    auto *pagina = new TPNPanel(nullptr);
    pagina->setObjectName(u"Pnl_Principal"_s);
    TAbsDtSrc *req = FTeste->FCadastroRequisicao->DataSource();
    TAbsDtSrc *run = FTeste->FCadastroRequisicaoTeste->DataSource();
    TAbsDtSrc *analise = FTeste->FCadastroAnalise->DataSource();
    TAbsDtSrc *tarefa = FTeste->FCadTarefa->DataSource();
    TAbsDtSrc *final = FTarefaFinalizada->DataSource();
    TAbsDtSrc *itens = FConsultaItem->DataSource();
    Montar(*this, pagina,
        Coluna {
            Grade {
                { u"Requisição ID"_s, Dado(u"DBLbl_ID"_s, req, u"ID"_s), u"Status"_s,
                    Dado(u"DBLbl_Status"_s, req, u"STATUS"_s), u"Tipo"_s,
                    Dado(u"DBLbl_Tipo"_s, req, u"TIPO"_s) },
                { u"Programador"_s,
                    Linha { Dado(u"DBLbl_FkProgramador"_s, req, u"FK_PROGRAMADOR"_s),
                        Dado(u"DBLbl_Programador"_s, req, u"LKP_PROGRAMADOR"_s) },
                    u"Data Inicio"_s, Dado(u"DBLbl_DataInicio"_s, req, u"DATA_INICIO"_s), u"Data Fim"_s,
                    Dado(u"DBLbl_DataFim"_s, req, u"DATA_FIM"_s) },
                { u"Empresa"_s,
                    Linha { Dado(u"DBLbl_FkEmpresa"_s, req, u"FK_CADASTRO"_s),
                        Dado(u"DBLbl_Empresa"_s, req, u"LKP_CADASTRO"_s) },
                    u"Sistema"_s,
                    Linha { Dado(u"DBLbl_FkSistema"_s, req, u"FK_SISTEMA"_s),
                        Dado(u"DBLbl_Sistema"_s, req, u"LKP_DESCRICAO_SISTEMA"_s) },
                    u"Versão"_s, Dado(u"DBLbl_Versao"_s, req, u"LKP_DESCRICAO_VERSAO"_s) },
                { u"Tarefa ID"_s, Dado(u"DBLbl_TarefaID"_s, itens, u"ID_TAREFA"_s), u"Contato"_s,
                    Dado(u"DBLbl_Contato"_s, itens, u"CONTATO_CLIENTE"_s), u"Contato (E-Mail)"_s,
                    Dado(u"DBLbl_ContatoEmail"_s, itens, u"CONTATO_EMAIL"_s) },
                { u"Relatorio Dinamico"_s,
                    Linha { Dado(u"DBLbl_RelId"_s, tarefa, u"LKP_REL_ID"_s),
                        Dado(u"DBLbl_Rel"_s, tarefa, u"LKP_REL"_s) },
                    Kit(Btn_Transferir, u"Btn_Transferir"_s).Texto(u"Transferir"_s),
                    Kit(Btn_PesquisaTareda, u"Btn_PesquisaTareda"_s).Texto(u"Histórico da Tarefa"_s), Vazio(),
                    Vazio() },
                { u"Qtd. de Referencia"_s, Dado(u"DBLbl_QtdeReferencia"_s, tarefa, u"QTDE_REFERENCIA"_s),
                    u"Reunião de Versão"_s, Dado(u"DBLbl_ReuniaoVersao"_s, tarefa, u"REUNIAO_VERSAO"_s),
                    Vazio(), Vazio() },
            },
            Linha {
                Coluna { u"Solução"_s, Kit(DBm_Problema, u"DBm_Problema"_s).Fator(1) },
                Coluna { Linha { u"NorviaWeb"_s, Dado(u"DBLbl_WebAlteracao"_s, req, u"WEB_ALTERACAO"_s),
                             Estica() },
                    Kit(DBm_JustificativaWEB, u"DBm_JustificativaWEB"_s).Fator(1) },
                Coluna { Linha { u"Documentação"_s, Dado(u"DBLbl_Documentacao"_s, req, u"DOCUMENTACAO"_s),
                             Estica() },
                    Kit(DBm_JustificativaDOC, u"DBm_JustificativaDOC"_s).Fator(1) },
            },
            Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
                .Paginas({
                    Pagina(TabSht_TarefaAnalise, u"TabSht_TarefaAnalise"_s, u"Tarefa / Análise de Teste"_s,
                        Linha {
                            Coluna {
                                Grade {
                                    { u"Assunto"_s, Dado(u"DBLbl_Assunto"_s, final, u"ASSUNTO"_s),
                                        u"ID Tarefa"_s, Dado(u"DBLbl_IdTarefa"_s, final, u"ID_TAREFA"_s) },
                                    { u"Solicitado por"_s,
                                        Dado(u"DBLbl_Solicitador"_s, final, u"SOLICITADOR"_s), u"Status"_s,
                                        Dado(u"DBLbl_StatusTarefa"_s, final, u"STATUS"_s) },
                                    { u"Dificuldade"_s,
                                        Dado(u"DBLbl_Dificuldade"_s, final, u"DIFICULDADE_ESTIMADA"_s),
                                        u"Dt Solicitação"_s,
                                        Dado(u"DBLbl_DataSolicitacao"_s, final, u"DATA_SOLICITACAO"_s) },
                                    { u"Dt Entrega"_s, Dado(u"DBLbl_DataEntrega"_s, final, u"DATA_ENTREGA"_s),
                                        Vazio(), Vazio() },
                                },
                                Kit(DBm_SolicitacaoAnalise, u"DBm_SolicitacaoAnalise"_s).Fator(1),
                            }
                                .Fator(2),
                            Coluna {
                                Grade {
                                    { u"ID Análise"_s, Dado(u"DBLbl_IdAnalise"_s, analise, u"ID"_s),
                                        u"Data"_s, Dado(u"DBLbl_DataAnalise"_s, analise, u"DATA_HORA"_s) },
                                    { u"Analista"_s, Dado(u"DBLbl_Analista"_s, analise, u"LKP_RESPONSAVEL"_s),
                                        Vazio(), Vazio() },
                                },
                                Kit(DBm_ObservacaoAnalise, u"DBm_ObservacaoAnalise"_s).Fator(1),
                            }
                                .Fator(1),
                        }),
                    Pagina(TabSht_Testes, u"TabSht_Testes"_s, u"Testes"_s,
                        Coluna {
                            Grade { { u"Teste Nro"_s, Dado(u"DBLbl_TesteNro"_s, run, u"ID"_s), u"Tester"_s,
                                        Dado(u"DBLbl_Tester"_s, run, u"LKP_USUARIO"_s) },
                                { u"Inicio Teste"_s, Dado(u"DBLbl_InicioTeste"_s, run, u"DATA_INICIO"_s),
                                    u"Fim Teste"_s, Dado(u"DBLbl_FimTeste"_s, run, u"DATA_FIM"_s) } },
                            u"Observação"_s,
                            Kit(DBm_Observacao, u"DBm_Observacao"_s).Fator(1),
                        }),
                    Pagina(TabSht_TesteAnteriores, u"TabSht_TesteAnteriores"_s, u"Teste Anteriores"_s,
                        Coluna { Kit(Scb_TesteAnteriores, u"Scb_TesteAnteriores"_s).Fator(1) }),
                    Pagina(TabSht_HistoricoTarefa, u"TabSht_HistoricoTarefa"_s, u"Histórico Tarefa"_s,
                        Coluna { Kit(Scb_HistoricoTarefa, u"Scb_HistoricoTarefa"_s).Fator(1) }),
                    Pagina(TabSht_Anexos, u"TabSht_Anexos"_s, u"Anexos(0)"_s, Coluna {}),
                    Pagina(TabSht_TarefaReferenciada, u"TabSht_TarefaReferenciada"_s,
                        u"Tarefa Referenciada"_s, Coluna {}),
                })
                .Fator(1),
        });
    MemoLigado(*DBm_Problema, req, u"PROBLEMA"_s, true);
    MemoLigado(*DBm_JustificativaWEB, req, u"WEB_JUSTIFICATIVA"_s, true);
    MemoLigado(*DBm_JustificativaDOC, req, u"DOCUMENTACAO_JUSTIFICATIVA"_s, true);
    MemoLigado(*DBm_Observacao, run, u"OBSERVACAO"_s, false);
    MemoLigado(*DBm_SolicitacaoAnalise, final, u"SOLICITACAO_ANALISE"_s, true);
    MemoLigado(*DBm_ObservacaoAnalise, analise, u"OBSERVACAO"_s, true);

    Frm_Anexo = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Teste, TabSht_Anexos);
    TabSht_Anexos->layout()->addWidget(Frm_Anexo);
    Frm_Anexo->SetAnexo(FTeste->FTarefaAnexo);
    Frm_Anexo->SetTabSheet(TabSht_Anexos);

    Frm_TarefaReferenciada
        = new TFrm_TarefaReferenciada(TFrm_TarefaReferenciada::TVariante::Edicao, TabSht_TarefaReferenciada);
    TabSht_TarefaReferenciada->layout()->addWidget(Frm_TarefaReferenciada);
    Frm_TarefaReferenciada->SetReferenciada(FTeste->FTarefaReferenciada);
    DBgrd_TarefaReferenciada = Frm_TarefaReferenciada->DBgrd_TarefaReferenciada;
    DBEd_TarefaReferenciada = Frm_TarefaReferenciada->DBEd_TarefaReferenciada;
    DBCmb_TipoTarefaRef = Frm_TarefaReferenciada->DBCmb_TipoTarefaRef;
    DBEd_DescTarefaRef = Frm_TarefaReferenciada->DBEd_DescTarefaRef;
    Btn_TarefaReferenciadaIncluir = Frm_TarefaReferenciada->Btn_Incluir;
    Btn_TarefaReferenciadaEditar = Frm_TarefaReferenciada->Btn_Alterar;
    Btn_TarefaReferenciadaExcluir = Frm_TarefaReferenciada->Btn_Excluir;
    Btn_TarefaReferenciadaGravar = Frm_TarefaReferenciada->Btn_Gravar;
    Btn_TarefaReferenciadaCancelar = Frm_TarefaReferenciada->Btn_Cancelar;
    return pagina;
}

void TfCad_RequisicaoTeste::RegistrarCaixas()
{
    FCaixas = TFiltrosRequisicao::CaixasDaPesquisa(*this,
        { .Versao = BtnEd_Versao,
            .LblVersao = Lbl_Versao,
            .Projeto = BtnEd_Projeto,
            .LblProjeto = Lbl_Projeto,
            .Programador = BtnEd_Programador,
            .LblProgramador = Lbl_Programador,
            .Tester = BtnEd_Tester,
            .LblTester = Lbl_Tester,
            .Empresa = BtnEd_Empresa,
            .LblEmpresa = Lbl_Empresa,
            .Sistema = BtnEd_Sistema,
            .LblSistema = Lbl_Sistema,
            .GrupoEmpresa = BtnEd_GrupoEmpresa,
            .LblGrupoEmpresa = Lbl_GrupoEmpresa },
        *BtnEd_Requisicao);
}

void TfCad_RequisicaoTeste::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Refresh, this, [this] { AtualizaConsulta(); });
    TPN_Botao::LigarClique(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    TPN_Botao::LigarClique(Btn_Novo, this, [this] { Btn_NovoClick(); });
    TPN_Botao::LigarClique(Btn_Recusar, this, [this] { Btn_RecusarClick(); });
    TPN_Botao::LigarClique(Btn_Sucesso, this, [this] { Finalizar(int(TDesfecho::Sucesso)); });
    TPN_Botao::LigarClique(Btn_Erro, this, [this] { Finalizar(int(TDesfecho::Erro)); });
    TPN_Botao::LigarClique(Btn_Teste, this, [this] { Finalizar(int(TDesfecho::EmTeste)); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Finalizar(int(TDesfecho::Cancelar)); });
    TPN_Botao::LigarClique(Btn_Imprimir, this, [this] { Btn_ImprimirClick(); });
    TPN_Botao::LigarClique(Btn_Transferir, this, [this] { Btn_TransferirClick(); });
    TPN_Botao::LigarClique(Btn_PesquisaTareda, this, [this] { Btn_PesquisaTaredaClick(); });
    connect(Grd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    TEquipesUsuario::Ligar(*Mult_Equipe, this, TEquipesUsuario::TDigitadaNaoEncontrada::ManterTexto);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    // A run under way ends by an outcome or "Cancelar", never by closing.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !FTeste->EmTeste(); };
}

void TfCad_RequisicaoTeste::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] {
        HabilitaBotoesTeste(false);
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
        TPN_Interface::SetFocus(BtnEd_Requisicao);
        Frm_Anexo->AtualizaCaption();
        CarregaEquipesUsuario();
    });
}

void TfCad_RequisicaoTeste::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const bool principal = PgCtrl_Cadastro->currentWidget() == TabSht_Principal;
    const auto pressionar = [&Key](TPNButton *pBotao) {
        Key = 0;
        pBotao->click();
    };
    switch (Key) {
    case TPNTeclado::VK_F1:
        // Even while disabled: during a run it only resumes the same run.
        Btn_NovoClick();
        Key = kF8;
        break;
    case TPNTeclado::VK_F4:
        if (!principal)
            pressionar(Btn_Limpar);
        break;
    case TPNTeclado::VK_F10:
        if (principal && Btn_Sucesso->isEnabled())
            pressionar(Btn_Sucesso);
        break;
    case TPNTeclado::VK_F2:
        if (principal)
            pressionar(Btn_Erro);
        break;
    case TPNTeclado::VK_F3:
        if (principal)
            pressionar(Btn_Teste);
        break;
    case kF9:
        if (principal && Btn_Cancelar->isEnabled())
            pressionar(Btn_Cancelar);
        break;
    case TPNTeclado::VK_F5:
        // F5 in the referenced task's id is the tab's own.
        if (focusWidget() == BtnEd_Requisicao) {
            Key = 0;
            BtnEd_Requisicao->OnButtonClick(BtnEd_Requisicao);
        }
        break;
    default:
        break;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCad_RequisicaoTeste::HabilitaBotoesTeste(bool pEmTeste)
{
    FEmTeste = pEmTeste;
    Btn_Novo->setEnabled(!pEmTeste);
    Btn_Recusar->setEnabled(!pEmTeste);
    for (TPNButton *botao : { Btn_Sucesso, Btn_Erro, Btn_Cancelar, Btn_Teste })
        botao->setEnabled(pEmTeste);
    DBm_Observacao->setEnabled(pEmTeste);
    TabSht_Consulta->setEnabled(!pEmTeste);
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), !pEmTeste);
    Btn_Imprimir->setEnabled(true);
    Frm_Anexo->HabilitaForm(pEmTeste);
    Frm_TarefaReferenciada->HabilitaForm(pEmTeste);
}

void TfCad_RequisicaoTeste::CarregaEquipesUsuario()
{
    TEquipesUsuario::Carregar(*Mult_Equipe);
}

void TfCad_RequisicaoTeste::AtualizaConsulta()
{
    const QList<Variant> equipes = Mult_Equipe->RetornarListaKey();
    if (equipes.isEmpty())
        throw TExceptionValidacao(u"Selecione uma equipe!"_s);
    TCns_Requisicao &consulta = *FConsulta;
    consulta.Fechar(true);
    consulta.TesteLivre = Rb_TestesLivres->isChecked();
    if (SoIdentificador(consulta, *BtnEd_Requisicao, *Ed_IdTarefa)) {
        // Asked for by its id, a request already through its tests is still listed for its print.
        consulta.IncluiFinalizadas = true;
    } else {
        consulta.TipoCns = TTipoCns::TTpCns_DifImp;
        consulta.Versao = TCaixasConsulta::Chave(BtnEd_Versao);
        consulta.Projeto = TCaixasConsulta::Chave(BtnEd_Projeto);
        consulta.Programador = TCaixasConsulta::Chave(BtnEd_Programador);
        consulta.Tester = TCaixasConsulta::Chave(BtnEd_Tester);
        consulta.Empresa = TCaixasConsulta::Chave(BtnEd_Empresa);
        consulta.Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
        consulta.Grupo = TCaixasConsulta::Chave(BtnEd_GrupoEmpresa);
        consulta.Tipo = ChaveDoCombo(*CmbBox_TipoSistema);
        consulta.TipoTarefa = ChaveDoCombo(*CmbBox_Tipo);
        for (const Variant &equipe : equipes)
            consulta.Equipe << equipe.AsInteger();
        consulta.FiltraStatusTeste = false;
    }
    consulta.FiltraStatus = true;
    consulta.FiltraAnalise = true;
    consulta.Abrir();
}

void TfCad_RequisicaoTeste::Btn_LimparClick()
{
    BtnEd_Requisicao->clear();
    Ed_IdTarefa->clear();
    FCaixas->Limpar();
    Mult_Equipe->Clear();
    CmbBox_TipoSistema->setCurrentIndex(CmbBox_TipoSistema->count() - 1);
    CmbBox_Tipo->setCurrentIndex(CmbBox_Tipo->count() - 1);
    Rb_MeusTestes->setChecked(true);
    FConsulta->Fechar(true);
    HabilitaBotoesTeste(false);
    CarregaEquipesUsuario();
}

int TfCad_RequisicaoTeste::RequisicaoDaLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return 0;
    const TField &id = const_cast<TDataSet *>(lista)->FieldByName(u"ID"_s);
    return id.IsNull() ? 0 : id.AsInteger();
}

Variant TfCad_RequisicaoTeste::StatusTesteDaLinha() const
{
    if (RequisicaoDaLinha() == 0)
        return Variant::Null();
    return const_cast<TDataSet *>(static_cast<const TDataSet *>(FConsulta->DtSet()))
        ->FieldByName(u"LKP_STATUS_ANALISE_TESTE"_s)
        .AsVariant();
}

void TfCad_RequisicaoTeste::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->currentWidget() != TabSht_Principal)
        return;
    PgCtrl_Informacoes->setCurrentWidget(TabSht_TarefaAnalise);
    if (FTeste->EmTeste())
        return;
    if (const int requisicao = RequisicaoDaLinha(); requisicao != 0)
        CarregaRequisicao(requisicao);
}

void TfCad_RequisicaoTeste::CarregaRequisicao(int pRequisicaoID)
{
    FTeste->CarregaRequisicao(pRequisicaoID);
    FTarefaFinalizada->Fechar(true);
    if (FTeste->Tarefa() != 0) {
        FTarefaFinalizada->Requisicao = pRequisicaoID;
        FTarefaFinalizada->Abrir();
        // The estimate is stored with decimals but chosen as a whole number.
        FTarefaFinalizada->Campo(u"DIFICULDADE_ESTIMADA"_s)->SetDisplayFormat(u"#,##0"_s);
    }
    FConsultaAnterior->Fechar(true);
    FConsultaItem->Fechar(true);
    if (pRequisicaoID != 0) {
        FConsultaAnterior->RequisicaoID = pRequisicaoID;
        FConsultaAnterior->NaoIniciado = true;
        FConsultaAnterior->Abrir();
        FConsultaItem->Requisicao = pRequisicaoID;
        FConsultaItem->Abrir();
    }
    Frm_Anexo->AtualizaCaption();
    AtualizarPaineis();
}

void TfCad_RequisicaoTeste::AtualizarPaineis()
{
    MostrarLinhas(*Scb_TesteAnteriores, *FConsultaAnterior->DtSet(), u"Pnl_TesteAnterior"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            const std::pair<const char *, QString> campos[]
                = { { "Teste Nro", u"ID"_s }, { "Inicio Teste", u"DATA_INICIO"_s },
                      { "Fim Teste", u"DATA_FIM"_s }, { "Tester", u"LKP_USUARIO"_s },
                      { "Tipo de Erro", u"ERRO_TIPO"_s }, { "Observação", u"OBSERVACAO"_s } };
            for (const auto &[rotulo, campo] : campos)
                pCampos.addRow(QString::fromUtf8(rotulo), RotuloDoCampo(pPainel, pLinha, campo));
        });
    MostrarLinhas(*Scb_HistoricoTarefa, *FConsultaItem->DtSet(), u"Pnl_HistoricoTarefa"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            const std::pair<const char *, QString> campos[] = { { "Solicitado por", u"SOLICITADOR"_s },
                { "Dt Solicitação", u"DATA_SOLICITACAO"_s }, { "Analisado por", u"ANALISTA"_s },
                { "Dt Análise", u"DATA_ANALISE"_s }, { "Status", u"STATUS"_s },
                { "Dt Entrega", u"DATA_ENTREGA"_s }, { "Solicitação / Análise", u"SOLICITACAO_ANALISE"_s } };
            for (const auto &[rotulo, campo] : campos)
                if (pLinha.FindField(campo))
                    pCampos.addRow(QString::fromUtf8(rotulo), RotuloDoCampo(pPainel, pLinha, campo));
        });
}

void TfCad_RequisicaoTeste::GetRequisicao(int pID, bool)
{
    if (!FTeste->EmTeste()) {
        FConsulta->Fechar(true);
        FConsulta->ID = pID;
        FConsulta->Abrir();
        if (PgCtrl_Cadastro->currentWidget() == TabSht_Principal)
            PgCtrl_CadastroChange();
        else
            PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
        CarregaRequisicao(pID);
    }
    Frm_Anexo->AtualizaCaption();
}

void TfCad_RequisicaoTeste::Btn_NovoClick()
{
    const int requisicao = RequisicaoDaLinha();
    const Variant status = StatusTesteDaLinha();
    if (requisicao != 0 && !FTeste->EmTeste()) {
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    }
    FTeste->IniciarTeste(
        FTeste->EmTeste() ? FTeste->Requisicao() : requisicao, FTeste->EmTeste() ? Variant(0) : status);
    CarregaRequisicao(FTeste->Requisicao());
    HabilitaBotoesTeste(true);
    PgCtrl_Informacoes->setCurrentWidget(TabSht_Testes);
    TPN_Interface::SetFocus(DBm_Observacao);
    Btn_Recusar->setEnabled(false);
}

void TfCad_RequisicaoTeste::Finalizar(int pDesfecho)
{
    if (!FTeste->EmTeste())
        return;
    // A pending entry of the focused control reaches its record first.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    const auto voltar = [this] {
        HabilitaBotoesTeste(false);
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
        AtualizaConsulta();
    };
    try {
        FTeste->FinalizaTeste(static_cast<TDesfecho>(pDesfecho));
    } catch (...) {
        // The run ended here although not as asked (a cancel that found it finished elsewhere).
        if (!FTeste->EmTeste())
            voltar();
        throw;
    }
    if (!FTeste->EmTeste())
        voltar();
}

void TfCad_RequisicaoTeste::Btn_RecusarClick()
{
    const int requisicao = RequisicaoDaLinha();
    const Variant status = StatusTesteDaLinha();
    if (requisicao != 0 && !status.IsNullOrEmpty() && status.AsInteger() != 0)
        throw TExceptionValidacao(u"Teste já foi iniciado!"_s);
    if (requisicao != 0)
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    FTeste->RecusarTeste(requisicao, status);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    AtualizaConsulta();
}

void TfCad_RequisicaoTeste::Btn_ImprimirClick()
{
    TDMRel_RequisicaoTeste::Imprimir(RequisicaoDaLinha());
}

void TfCad_RequisicaoTeste::Btn_TransferirClick()
{
    const TField &layout = *FTeste->FCadTarefa->Campo(u"LKP_REL_ID"_s);
    if (FTeste->FCadTarefa->DtSet()->IsEmpty() || layout.IsNull() || layout.AsInteger() == 0)
        return;
    IMainForm *principal = MainFormInterface();
    if (!principal)
        return;
    principal->ShowForm(u"TfExp_LayoutDinamico"_s);
    for (QWidget *tela : QApplication::allWidgets())
        if (auto *exportacao = qobject_cast<TfExp_LayoutDinamico *>(tela))
            exportacao->LoadRelatorio(layout.AsInteger());
}

void TfCad_RequisicaoTeste::Btn_PesquisaTaredaClick()
{
    const TDataSet *itens = FConsultaItem->DtSet();
    if (!itens->Active() || itens->IsEmpty())
        return;
    const TField &tarefa = const_cast<TDataSet *>(itens)->FieldByName(u"ID_TAREFA"_s);
    if (!tarefa.IsNull())
        TfCns_TarefaDetalhe::Abrir(this, tarefa.AsInteger());
}
