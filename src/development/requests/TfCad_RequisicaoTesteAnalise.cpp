#include "development/requests/TfCad_RequisicaoTesteAnalise.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCad_RequisicaoTeste.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TDMRel_RequisicaoTeste.h"
#include "development/requests/TEquipesUsuario.h"
#include "development/requests/TFiltrosRequisicao.h"
#include "development/requests/TFrm_RequisicaoTeste.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"
#include "development/requests/TRequisicaoTextos.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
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

#include <QLayout>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TFiltrosRequisicao;

QPointer<TfCad_RequisicaoTesteAnalise> fCad_RequisicaoTesteAnalise;

namespace {

const QString kTodos = u"Todos"_s;
const QColor kCorAnalisado(154, 235, 252);

constexpr quint16 kF9 = 120;

} // namespace

TfCad_RequisicaoTesteAnalise::TfCad_RequisicaoTesteAnalise(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_RequisicaoTesteAnalise"_s);
    SetCaption(u"Análise de Testes"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetWindowState(Qt::WindowMaximized);
    SetKeyPreview(true);
    resize(1100, 700);
    FConsulta = TBasePesquisa::Create<TCns_Requisicao>(this);
    FConsultaTarefaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FAnalise = new TOtr_RequisicaoTesteAnalise(this);
    Montagem();
    RegistrarCaixas();
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
    fCad_RequisicaoTesteAnalise = this;
}

TfCad_RequisicaoTesteAnalise::~TfCad_RequisicaoTesteAnalise()
{
    if (fCad_RequisicaoTesteAnalise == this)
        fCad_RequisicaoTesteAnalise = nullptr;
}

QColor TfCad_RequisicaoTesteAnalise::CorAnalise(const QString &pStatusAnalise)
{
    bool numero = false;
    const int status = pStatusAnalise.toInt(&numero);
    return numero && status == TRequisicaoAnaliseStatus::ReqSt_AnaliseAprovada ? kCorAnalisado
                                                                               : QColor(Qt::white);
}

void TfCad_RequisicaoTesteAnalise::Montagem()
{
    QStringList tipos = TTarefaTipo::Textos();
    tipos << kTodos;
    Montar(this,
        Coluna {
            Linha {
                Kit(Btn_Analisar, u"Btn_Analisar"_s).Texto(u"Analisar"_s),
                Kit(Btn_Aprovar, u"Btn_Aprovar"_s).Texto(u"Aprovar"_s),
                Kit(Btn_SemTestes, u"Btn_SemTestes"_s).Texto(u"Sem Testes"_s),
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
                                { u"Projeto"_s,
                                    Codigo(BtnEd_Projeto, u"BtnEd_Projeto"_s, Lbl_Projeto, u"Lbl_Projeto"_s),
                                    u"Programador"_s,
                                    Codigo(BtnEd_Programador, u"BtnEd_Programador"_s, Lbl_Programador,
                                        u"Lbl_Programador"_s) },
                                { u"Tester"_s,
                                    Codigo(BtnEd_Tester, u"BtnEd_Tester"_s, Lbl_Tester, u"Lbl_Tester"_s),
                                    u"Empresa"_s,
                                    Codigo(
                                        BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s) },
                                { u"Sistema"_s,
                                    Codigo(BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s),
                                    u"Grupo Empresa"_s,
                                    Codigo(BtnEd_GrupoEmpresa, u"BtnEd_GrupoEmpresa"_s, Lbl_GrupoEmpresa,
                                        u"Lbl_GrupoEmpresa"_s) },
                                { u"Equipe"_s,
                                    Kit(Mult_Equipe, u"Mult_Equipe"_s).Com([](TMultiSelect &pMulti) {
                                        pMulti.setMinimumHeight(30);
                                    }),
                                    u"Versão"_s,
                                    Kit(Mult_Versao, u"Mult_Versao"_s).Com([](TMultiSelect &pMulti) {
                                        pMulti.setMinimumHeight(30);
                                    }) },
                                { u"Tipo Sistema"_s,
                                    Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                                        .Itens({ u"Genérico"_s, u"Específico"_s, kTodos }),
                                    u"Status"_s,
                                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                                        .Itens({ u"Aguardando Análise"_s, u"Análise Aprovada"_s, kTodos }) },
                                { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(tipos), u"Assunto"_s,
                                    Kit(Ed_Assunto, u"Ed_Assunto"_s) },
                            },
                            Linha {
                                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                                Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar Filtro [F4]"_s),
                                Estica(),
                            },
                            Kit(Grd_Consulta, u"Grd_Consulta"_s).Com(TGradeLista::SoLeitura).Fator(1),
                            TGradeLista::Legenda({ { QColor(Qt::white), u"Aguardando Analise"_s },
                                { kCorAnalisado, u"Analisado"_s } }),
                        }),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, Coluna {}),
                })
                .Fator(1),
        });
    FAgrupamento = new TAgrupamentoLista(Grd_Consulta);
    TabSht_Principal->layout()->addWidget(PaginaPrincipal());

    for (TPNComboBox *combo : { CmbBox_TipoSistema, CmbBox_Status, CmbBox_Tipo })
        combo->setCurrentIndex(combo->count() - 1);
    Mult_Versao->SetInsereValorRepetido(false);
    TGradeLista::LigarColunas(Grd_Consulta, FConsulta->DataSource(),
        { { u"ID_TAREFA"_s, u"ID"_s, 60 }, { u"LKP_DESCRICAO_SISTEMA"_s, u"Sistema"_s, 110 },
            { u"LKP_CADASTRO"_s, u"Empresa Solicitante"_s, 200 },
            { u"LKP_PROGRAMADOR"_s, u"Programador"_s, 110 }, { u"LKP_ANALISE_TESTER"_s, u"Atribuido"_s, 130 },
            { u"STATUS"_s, u"Status"_s, 120 }, { u"ASSUNTO"_s, u"Assunto"_s, 220 },
            { u"RISCO"_s, u"Urgência"_s, 70 }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s, 90 },
            { u"LKP_PROJETO"_s, u"Projeto"_s, 110 }, { u"DATA_INICIO"_s, u"Data Início"_s, 120 },
            { u"DATA_FIM"_s, u"Data Fim"_s, 120 }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versão"_s, 80 },
            { u"QTDE_REFERENCIA"_s, u"Qtd. Referencia"_s, 90 } });
    // The row's colour comes from STATUS_ANALISE, a column of the query the grid does not list.
    TPN_Interface::SetDrawColumnCell(
        Grd_Consulta, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            TGradeLista::Pintar(
                Option, CorAnalise(TGradeLista::ValorDaLinha(Grd_Consulta, Index, u"STATUS_ANALISE"_s)));
            // The state the grid paints the row in, so that its columns are sized for the bold too.
            Option.font.setBold(Option.state.testFlag(QStyle::State_Selected));
        });
}

QWidget *TfCad_RequisicaoTesteAnalise::PaginaPrincipal()
{
    auto *pagina = new TPNPanel(nullptr);
    pagina->setObjectName(u"Pnl_Principal"_s);
    TAbsDtSrc *req = FAnalise->FCadastroRequisicao->DataSource();
    TAbsDtSrc *analise = FAnalise->FCadastro->DataSource();
    TAbsDtSrc *tarefa = FAnalise->FCadastroTarefa->DataSource();
    TAbsDtSrc *item = FConsultaTarefaItem->DataSource();
    Montar(*this, pagina,
        Coluna {
            Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
                .Paginas({
                    Pagina(TabSht_Analise, u"TabSht_Analise"_s, u"Análise"_s,
                        Linha {
                            Kit(DBGrd_Analise, u"DBGrd_Analise"_s).Com(TGradeLista::SoLeitura).Fator(2),
                            Coluna {
                                Linha {
                                    u"Tester"_s,
                                    Kit(DBEd_Tester, u"DBEd_Tester"_s).Com([](TPNButtonEdit &pEdit) {
                                        pEdit.setFixedWidth(80);
                                        // Typed keys only: a pasted text reaches the save, which
                                        // names what is wrong with it.
                                        pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) {
                                            TPN_Interface::KeyPressNumeric(Sender, Key);
                                        };
                                    }),
                                    Dado(u"DBLbl_Tester"_s, analise, u"LKP_TESTER"_s).Fator(1),
                                },
                                u"Observação:"_s,
                                Kit(DBm_Observacao, u"DBm_Observacao"_s).Fator(1),
                                Linha {
                                    Kit(Btn_NovoAnalise, u"Btn_NovoAnalise"_s).Texto(u"Novo [CTRL+N]"_s),
                                    Kit(Btn_GravarAnalise, u"Btn_GravarAnalise"_s)
                                        .Texto(u"Gravar [CTRL+G]"_s),
                                    Kit(Btn_CancelarAnalise, u"Btn_CancelarAnalise"_s)
                                        .Texto(u"Cancelar [CTRL+L]"_s),
                                    Estica(),
                                },
                            }
                                .Fator(1),
                        }),
                    Pagina(TabSht_Tarefa, u"TabSht_Tarefa"_s, u"Tarefa"_s,
                        Coluna {
                            Grade {
                                { u"ID Tarefa"_s, Dado(u"DBLbl_TarefaID"_s, tarefa, u"ID"_s),
                                    u"Dificuldade"_s,
                                    Dado(u"DBLbl_Dificuldade"_s, tarefa, u"DIFICULDADE_ESTIMADA"_s) },
                                { u"Solicitado por"_s, Dado(u"DBLbl_Solicitador"_s, item, u"SOLICITADOR"_s),
                                    u"Dt Solicitação"_s,
                                    Dado(u"DBLbl_DataSolicitacao"_s, item, u"DATA_SOLICITACAO"_s) },
                                { u"Status"_s, Dado(u"DBLbl_StatusItem"_s, item, u"STATUS"_s),
                                    u"Dt Entrega"_s, Dado(u"DBLbl_DataEntrega"_s, item, u"DATA_ENTREGA"_s) },
                            },
                            Kit(DBm_DescricaoSolicitacao, u"DBm_DescricaoSolicitacao"_s).Fator(1),
                        }),
                    Pagina(TabSht_TesteAnteriores, u"TabSht_TesteAnteriores"_s, u"Teste Anteriores"_s,
                        Coluna {}),
                    Pagina(TabSht_Anexos, u"TabSht_Anexos"_s, u"Anexos(0)"_s, Coluna {}),
                })
                .Fator(2),
            Grade {
                { u"Requisição ID"_s, Dado(u"DBLbl_ID"_s, req, u"ID"_s), u"Status"_s,
                    Dado(u"DBLbl_Status"_s, req, u"STATUS"_s), u"Tipo"_s,
                    Dado(u"DBLbl_Tipo"_s, req, u"TIPO"_s) },
                { u"Empresa"_s,
                    Linha { Dado(u"DBLbl_CodEmpresa"_s, req, u"FK_CADASTRO"_s),
                        Dado(u"DBLbl_Empresa"_s, req, u"LKP_CADASTRO"_s) },
                    u"Programador"_s,
                    Linha { Dado(u"DBLbl_CodProgramador"_s, req, u"FK_PROGRAMADOR"_s),
                        Dado(u"DBLbl_Programador"_s, req, u"LKP_PROGRAMADOR"_s) },
                    u"Versão"_s, Dado(u"DBLbl_Versao"_s, req, u"LKP_DESCRICAO_VERSAO"_s) },
                { u"Sistema"_s,
                    Linha { Dado(u"DBLbl_CodSistema"_s, req, u"FK_SISTEMA"_s),
                        Dado(u"DBLbl_Sistema"_s, req, u"LKP_DESCRICAO_SISTEMA"_s) },
                    u"Data Inicio"_s, Dado(u"DBLbl_DataInicio"_s, req, u"DATA_INICIO"_s), u"Data Fim"_s,
                    Dado(u"DBLbl_DataFim"_s, req, u"DATA_FIM"_s) },
                { u"Qtd. de Referencia"_s, Dado(u"DBLbl_QtdeReferencia"_s, tarefa, u"QTDE_REFERENCIA"_s),
                    u"Impacto"_s, Dado(u"DBLbl_Impacto"_s, tarefa, u"IMPACTO"_s), u"Incidência"_s,
                    Dado(u"DBLbl_Incidencia"_s, tarefa, u"INCIDENCIA"_s) },
                { u"Prioridade"_s, Dado(u"DBLbl_Prioridade"_s, tarefa, u"PRIORIDADE"_s),
                    u"Reunião de Versão"_s, Dado(u"DBLbl_ReuniaoVersao"_s, tarefa, u"REUNIAO_VERSAO"_s),
                    u"Contato"_s, Dado(u"DBLbl_Contato"_s, item, u"CONTATO_CLIENTE"_s) },
                { u"Contato (E-Mail)"_s, Dado(u"DBLbl_ContatoEmail"_s, item, u"CONTATO_EMAIL"_s),
                    u"NorviaWeb"_s, Dado(u"DBLbl_Web"_s, req, u"WEB_ALTERACAO"_s), u"Documentação"_s,
                    Dado(u"DBLbl_Documentacao"_s, req, u"DOCUMENTACAO"_s) },
            },
            Linha {
                Coluna { u"Solução"_s, Kit(DBm_Problema, u"DBm_Problema"_s).Fator(1) },
                Coluna { u"NorviaWeb"_s, Kit(DBm_JustificativaWEB, u"DBm_JustificativaWEB"_s).Fator(1) },
                Coluna { u"Documentação"_s, Kit(DBm_JustificativaDOC, u"DBm_JustificativaDOC"_s).Fator(1) },
            }
                .Fator(1),
        });
    MemoLigado(*DBm_Problema, req, u"PROBLEMA"_s, true);
    MemoLigado(*DBm_JustificativaWEB, req, u"WEB_JUSTIFICATIVA"_s, true);
    MemoLigado(*DBm_JustificativaDOC, req, u"DOCUMENTACAO_JUSTIFICATIVA"_s, true);
    MemoLigado(*DBm_DescricaoSolicitacao, item, u"DESCRICAO_SOLICITACAO"_s, true);
    MemoLigado(*DBm_Observacao, analise, u"OBSERVACAO"_s, false);
    TPNFieldDataLink::Ligar(DBEd_Tester, analise, u"FK_USUARIO_TESTE"_s);
    DBLbl_Tester = pagina->findChild<TPNLabel *>(u"DBLbl_Tester"_s);
    TGradeLista::LigarColunas(DBGrd_Analise, analise,
        { { u"ID"_s, u"ID Análise"_s, 70 }, { u"DATA_HORA"_s, u"Data"_s, 120 },
            { u"LKP_RESPONSAVEL"_s, u"Analista"_s, 110 }, { u"LKP_TESTER"_s, u"Tester"_s, 110 },
            { u"STATUS_TESTE"_s, u"Status"_s, 120 } });

    Frm_TesteAnterior = new TFrm_RequisicaoTeste(TabSht_TesteAnteriores);
    Frm_TesteAnterior->FFiltroNaoIniciado = true;
    TabSht_TesteAnteriores->layout()->addWidget(Frm_TesteAnterior);
    Frm_Anexo = new TFrm_TarefaAnexo(TFrm_TarefaAnexo::TVariante::Analise, TabSht_Anexos);
    TabSht_Anexos->layout()->addWidget(Frm_Anexo);
    Frm_Anexo->SetAnexo(FAnalise->FTarefaAnexo);
    Frm_Anexo->SetTabSheet(TabSht_Anexos);
    return pagina;
}

void TfCad_RequisicaoTesteAnalise::RegistrarCaixas()
{
    FCaixas = TFiltrosRequisicao::CaixasDaPesquisa(*this,
        { .Projeto = BtnEd_Projeto,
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
    DBEd_Tester->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { PesquisarTester(); }); };
}

void TfCad_RequisicaoTesteAnalise::PesquisarTester()
{
    if (!DBEd_Tester->isEnabled())
        return;
    const int escolhido = TPN_ConsultaEspecifica::FuncionarioCargo(kCondicaoTester);
    if (escolhido == 0)
        return;
    DBEd_Tester->setText(QString::number(escolhido));
    FAnalise->FCadastro->Campo(u"FK_USUARIO_TESTE"_s)->SetAsInteger(escolhido);
    focusNextChild();
}

void TfCad_RequisicaoTesteAnalise::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Pesquisar(); });
    TPN_Botao::LigarClique(Btn_Limpar, this, [this] { Btn_LimparClick(); });
    TPN_Botao::LigarClique(Btn_Analisar, this, [this] { Btn_AnalisarClick(); });
    TPN_Botao::LigarClique(Btn_Aprovar, this, [this] { Btn_AprovarClick(); });
    TPN_Botao::LigarClique(Btn_SemTestes, this, [this] { Btn_SemTestesClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    TPN_Botao::LigarClique(Btn_Imprimir, this, [this] { Btn_ImprimirClick(); });
    TPN_Botao::LigarClique(Btn_NovoAnalise, this, [this] { Btn_NovoAnaliseClick(); });
    TPN_Botao::LigarClique(Btn_GravarAnalise, this, [this] { Btn_GravarAnaliseClick(); });
    TPN_Botao::LigarClique(Btn_CancelarAnalise, this, [this] { Btn_CancelarAnaliseClick(); });
    connect(Grd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal); });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    const auto ligarMulti = [this](TMultiSelect *pMulti, std::function<void()> pPesquisar,
                                std::function<void()> pDigitado) {
        pMulti->OnClickButton = [this, pPesquisar](QObject *) { ExecutarProtegido(this, pPesquisar); };
        pMulti->edtOnKeyDown = [this, pPesquisar, pDigitado](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
            if (Key != TPNTeclado::VK_F5 && Key != TPNTeclado::VK_RETURN)
                return;
            const quint16 tecla = Key;
            Key = 0;
            ExecutarProtegido(this, tecla == TPNTeclado::VK_F5 ? pPesquisar : pDigitado);
        };
        pMulti->edtOnKeyPress
            = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    };
    TEquipesUsuario::Ligar(*Mult_Equipe, this, TEquipesUsuario::TDigitadaNaoEncontrada::ManterTexto);
    ligarMulti(
        Mult_Versao, [this] { PesquisarVersao(); }, [this] { AdicionarVersaoDigitada(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    // An analysis row in edit ends by its own buttons, never by closing.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !FAnalise->EmItem(); };
}

void TfCad_RequisicaoTesteAnalise::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] {
        DefinirModo(TModo::Consulta);
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
        TPN_Interface::SetFocus(BtnEd_Requisicao);
        Frm_Anexo->AtualizaCaption();
        TEquipesUsuario::Carregar(*Mult_Equipe);
    });
}

void TfCad_RequisicaoTesteAnalise::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    const auto pressionar = [&Key](TPNButton *pBotao) {
        Key = 0;
        pBotao->click();
    };
    if (ctrl && Key == 'G' && Btn_GravarAnalise->isEnabled()) {
        // What is being typed reaches its field first.
        if (QWidget *foco = focusWidget())
            foco->clearFocus();
        pressionar(Btn_GravarAnalise);
    } else if (ctrl && Key == 'L' && Btn_GravarAnalise->isEnabled()) {
        pressionar(Btn_CancelarAnalise);
    } else if (ctrl && Key == 'N' && Btn_Aprovar->isEnabled() && !Btn_GravarAnalise->isEnabled()) {
        pressionar(Btn_NovoAnalise);
    } else if (ctrl && Key == 'V' && Frm_Anexo->Btn_ColarAnexo->isEnabled()
        && PgCtrl_Cadastro->currentWidget() == TabSht_Principal
        && PgCtrl_Informacoes->currentWidget() == TabSht_Anexos) {
        pressionar(Frm_Anexo->Btn_ColarAnexo);
    } else if (Key == TPNTeclado::VK_F5 && focusWidget() == DBEd_Tester) {
        Key = 0;
        PesquisarTester();
    } else if (Key == TPNTeclado::VK_F5 && focusWidget() == BtnEd_Requisicao) {
        Key = 0;
        BtnEd_Requisicao->OnButtonClick(BtnEd_Requisicao);
    } else if (Key == kF9 && Btn_Cancelar->isEnabled()) {
        pressionar(Btn_Cancelar);
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr, Btn_Limpar);
}

void TfCad_RequisicaoTesteAnalise::DefinirModo(TModo pModo)
{
    FModo = pModo;
    const bool analise = pModo != TModo::Consulta;
    const bool item = pModo == TModo::Item;
    Btn_Analisar->setEnabled(!analise);
    for (TPNButton *botao : { Btn_Aprovar, Btn_SemTestes, Btn_Cancelar })
        botao->setEnabled(analise);
    Frm_Anexo->HabilitaForm(analise);
    Btn_NovoAnalise->setEnabled(analise && !item);
    for (QWidget *campo : std::initializer_list<QWidget *> {
             Btn_GravarAnalise, Btn_CancelarAnalise, DBEd_Tester, DBm_Observacao })
        campo->setEnabled(item);
    DBGrd_Analise->setEnabled(!item);
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), !analise);
    if (item)
        TPN_Interface::SetFocus(DBEd_Tester);
    else if (analise && Btn_NovoAnalise->isVisible())
        TPN_Interface::SetFocus(Btn_NovoAnalise);
}

void TfCad_RequisicaoTesteAnalise::PesquisarVersao()
{
    const int escolhida = TPN_ConsultaEspecifica::Versao(QString(), QString());
    if (escolhida == 0)
        return;
    const Variant descricao
        = TBaseDadosPadrao::BD()->GetLookup(Variant(escolhida), u"ID"_s, u"VERSAO"_s, u"DESCRICAO"_s);
    Mult_Versao->Add(descricao.IsNullOrEmpty() ? QString() : descricao.AsString(), Variant(escolhida));
}

void TfCad_RequisicaoTesteAnalise::AdicionarVersaoDigitada()
{
    bool numero = false;
    const int versao = Mult_Versao->EditText().trimmed().toInt(&numero);
    if (!numero || versao <= 0)
        return;
    const Variant descricao
        = TBaseDadosPadrao::BD()->GetLookup(Variant(versao), u"ID"_s, u"VERSAO"_s, u"DESCRICAO"_s);
    if (descricao.IsNullOrEmpty())
        return;
    Mult_Versao->Add(descricao.AsString(), Variant(versao));
    Mult_Versao->SetEditText(QString());
}

void TfCad_RequisicaoTesteAnalise::Pesquisar()
{
    const QList<Variant> equipes = Mult_Equipe->RetornarListaKey();
    if (equipes.isEmpty())
        throw TExceptionValidacao(u"Selecione uma equipe!"_s);
    TCns_Requisicao &consulta = *FConsulta;
    consulta.Fechar(true);
    if (!SoIdentificador(consulta, *BtnEd_Requisicao, *Ed_IdTarefa)) {
        consulta.Projeto = TCaixasConsulta::Chave(BtnEd_Projeto);
        consulta.Programador = TCaixasConsulta::Chave(BtnEd_Programador);
        consulta.TesterAnalise = TCaixasConsulta::Chave(BtnEd_Tester);
        consulta.Empresa = TCaixasConsulta::Chave(BtnEd_Empresa);
        consulta.Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
        consulta.Grupo = TCaixasConsulta::Chave(BtnEd_GrupoEmpresa);
        for (const Variant &equipe : equipes)
            consulta.Equipe << equipe.AsInteger();
        for (const Variant &versao : Mult_Versao->RetornarListaKey())
            consulta.MultVersao << versao.AsInteger();
        consulta.Tipo = ChaveDoCombo(*CmbBox_TipoSistema);
        consulta.StatusAnalise = ChaveDoCombo(*CmbBox_Status);
        consulta.TipoTarefa = ChaveDoCombo(*CmbBox_Tipo);
        consulta.Assunto = Ed_Assunto->text().trimmed();
    }
    consulta.FiltraStatus = true;
    consulta.TipoCns = TTipoCns::TTpCns_DifImp;
    consulta.Abrir();
}

void TfCad_RequisicaoTesteAnalise::Btn_LimparClick()
{
    BtnEd_Requisicao->clear();
    Ed_IdTarefa->clear();
    Ed_Assunto->clear();
    FCaixas->Limpar();
    Mult_Equipe->Clear();
    Mult_Versao->Clear();
    for (TPNComboBox *combo : { CmbBox_TipoSistema, CmbBox_Status, CmbBox_Tipo })
        combo->setCurrentIndex(combo->count() - 1);
    FConsulta->Fechar(true);
    DefinirModo(TModo::Consulta);
    TEquipesUsuario::Carregar(*Mult_Equipe);
    TPN_Interface::SetFocus(BtnEd_Requisicao);
}

void TfCad_RequisicaoTesteAnalise::CarregarRequisicao(int pRequisicaoID)
{
    FAnalise->CarregarRequisicao(pRequisicaoID);
    FConsultaTarefaItem->Fechar(true);
    FConsultaTarefaItem->Requisicao = pRequisicaoID;
    FConsultaTarefaItem->Abrir();
    Frm_Anexo->AtualizaCaption();
    Frm_TesteAnterior->Carregar(pRequisicaoID);
}

void TfCad_RequisicaoTesteAnalise::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->currentWidget() != TabSht_Principal)
        return;
    DBm_Problema->setEnabled(true);
    DBm_Problema->setReadOnly(true);
    PgCtrl_Informacoes->setCurrentWidget(TabSht_Analise);
    if (FAnalise->EmAnalise())
        return;
    if (const int requisicao = FConsulta->RequisicaoAtual(); requisicao != 0)
        CarregarRequisicao(requisicao);
}

void TfCad_RequisicaoTesteAnalise::Btn_AnalisarClick()
{
    const int requisicao = FConsulta->RequisicaoAtual();
    if (requisicao == 0)
        return;
    CarregarRequisicao(requisicao);
    FAnalise->Analisar(requisicao);
    DefinirModo(TModo::Analise);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
}

void TfCad_RequisicaoTesteAnalise::Btn_NovoAnaliseClick()
{
    FAnalise->NovaAnalise();
    if (FAnalise->EmItem()) {
        PgCtrl_Informacoes->setCurrentWidget(TabSht_Analise);
        DefinirModo(TModo::Item);
    }
}

void TfCad_RequisicaoTesteAnalise::Btn_GravarAnaliseClick()
{
    if (FAnalise->GravarAnalise(DBEd_Tester->text()))
        DefinirModo(TModo::Analise);
}

void TfCad_RequisicaoTesteAnalise::Btn_CancelarAnaliseClick()
{
    FAnalise->CancelarAnalise();
    DefinirModo(TModo::Analise);
}

void TfCad_RequisicaoTesteAnalise::Btn_AprovarClick()
{
    const int requisicao = FAnalise->Requisicao();
    try {
        if (!FAnalise->Aprovar())
            return;
    } catch (...) {
        // Refused because another supervisor approved meanwhile: the analysis was read again.
        if (!FAnalise->EmAnalise())
            DefinirModo(TModo::Consulta);
        throw;
    }
    DefinirModo(TModo::Consulta);
    FConsulta->Fechar(true);
    FConsulta->ID = requisicao;
    FConsulta->Abrir();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

void TfCad_RequisicaoTesteAnalise::Btn_SemTestesClick()
{
    if (!FAnalise->SemTestes())
        return;
    DefinirModo(TModo::Consulta);
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    Pesquisar();
}

void TfCad_RequisicaoTesteAnalise::Btn_CancelarClick()
{
    if (!FAnalise->Cancelar())
        return;
    DefinirModo(TModo::Consulta);
    Frm_Anexo->AtualizaCaption();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
}

void TfCad_RequisicaoTesteAnalise::Btn_ImprimirClick()
{
    TDMRel_RequisicaoTeste::Imprimir(FConsulta->RequisicaoAtual());
}
