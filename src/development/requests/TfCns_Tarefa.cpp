#include "development/requests/TfCns_Tarefa.h"

#include "core/Rtl_DateTime.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TCns_TarefaGeral.h"
#include "development/requests/TCns_TarefaPontuacao.h"
#include "development/requests/TEquipesUsuario.h"
#include "development/requests/TFiltrosRequisicao.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TTarefaCampos.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using TFiltrosRequisicao::Codigo;

QPointer<TfCns_Tarefa> fCns_Tarefa;

namespace {

const QString kDataVazia = u"/  /"_s;
const QString kTodos = u"TODOS"_s;

// The users a code may name: active users of an employee.
const QString kTabelaUsuario = u"SYS_USUARIO Usu left join CADASTRO Cad on Cad.ID = Usu.FK_FUNCIONARIO"_s;
const QString kCondicaoUsuario = u"Cad.CHK_FUNCIONARIO = 'S' and Usu.STATUS = 0"_s;

// The status colours, by status; white for a task still waiting for analysis.
const QColor kCores[] = { QColor(Qt::white), ColorToQColor(kCorAnaliseAprovada), ColorToQColor(kCorErroTeste),
    ColorToQColor(kCorAguardandoReanalise), ColorToQColor(clSilver), ColorToQColor(clGray),
    ColorToQColor(kCorAguardandoTeste), ColorToQColor(kCorEmTeste), ColorToQColor(kCorAguardandoVersao),
    ColorToQColor(clMoneyGreen) };

// A request returned from test with an error.
constexpr int kRequisicaoErroTeste = 2;

QStringList ComTodos(const QStringList &pTextos)
{
    return QStringList { kTodos } + pTextos;
}

// 255 for "TODOS", else the stored value.
int Escolha(const TPNComboBox *pLista)
{
    return pLista->currentIndex() < 1 ? TCns_TarefaGeral::kSemFiltro : pLista->currentIndex() - 1;
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->TextoMascarado().trimmed();
    return !texto.isEmpty() && texto != kDataVazia;
}

// A typed date the calendar has; anything else stops the search with its own message.
TDate DataDigitada(const TPNMaskEdit *pEdit)
{
    TDateTime data = 0;
    if (!Rtl::TryStrToDate(pEdit->TextoMascarado().trimmed(), data))
        throw TExceptionValidacao(
            u"A data \"%1\" do período não é uma data válida."_s.arg(pEdit->TextoMascarado().trimmed()));
    return TDate(data);
}

void MascaraData(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
    pEdit.setFixedWidth(90);
}

int UsuarioAtual()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

// The user's own developer teams that are in use.
QString CondicaoEquipeDoUsuario()
{
    return u"exists (select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and "
           "PEU.FK_USUARIO = %1) and PE.STATUS = 0"_s.arg(UsuarioAtual());
}

} // namespace

TfCns_Tarefa::TfCns_Tarefa(QWidget *pParent)
    : TPNForm(pParent)
{
    Criar(true);
}

TfCns_Tarefa::TfCns_Tarefa(QWidget *pOwner, TDialogo)
    : TPNForm(pOwner)
{
    Criar(false);
}

void TfCns_Tarefa::Criar(bool pFilha)
{
    setObjectName(u"fCns_Tarefa"_s);
    SetCaption(u"Consulta de Tarefas"_s);
    if (pFilha) {
        SetFormStyle(TFormStyle::fsMDIChild);
        SetWindowState(Qt::WindowMaximized);
    }
    SetKeyPreview(true);
    resize(1100, 700);
    FConsulta = TBasePesquisa::Create<TCns_TarefaGeral>(this);
    FConsultaPontuacao = TBasePesquisa::Create<TCns_TarefaPontuacao>(this);
    FConsultaDesenvolvimento = TBasePesquisa::Create<TCns_TarefaDesenvolvimento>(this);
    FCnsReqDesenvolvimento = TBasePesquisa::Create<TCns_ReqDesenvolvimentoAcompanhamento>(this);
    FCnsReqLogDesen = TBasePesquisa::Create<TCns_TarefaLogDesenvAcompanhamento>(this);
    Montagem();
    MontarDesenvolvimento();
    PgCtrl_Acompanhamento->setTabVisible(PgCtrl_Acompanhamento->indexOf(TabSht_Pontuacao), false);
    RegistrarCaixas();
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
    if (pFilha)
        fCns_Tarefa = this;
}

TfCns_Tarefa::~TfCns_Tarefa()
{
    if (fCns_Tarefa == this)
        fCns_Tarefa = nullptr;
}

QColor TfCns_Tarefa::CorStatus(int pStatus)
{
    return pStatus >= 0 && pStatus < int(std::size(kCores)) ? kCores[pStatus] : QColor();
}

void TfCns_Tarefa::Montagem()
{
    const auto rotulo = [](const QString &pTexto) { return TItem(pTexto); };
    Montar(this,
        Coluna {
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Paginas({
                    Pagina(TabSht_Acompanhamento, u"TabSht_Acompanhamento"_s, u"Acompanhamento"_s,
                        Coluna {
                            Linha {
                                u"Versão"_s,
                                Codigo(BtnEd_VersaoAcompanhamento, u"BtnEd_VersaoAcompanhamento"_s,
                                    Lbl_VersaoAcompanhamento, u"Lbl_VersaoAcompanhamento"_s)
                                    .Fator(1),
                                u"Equipe"_s,
                                Codigo(BtnEd_Equipe, u"BtnEd_Equipe"_s, Lbl_Equipe, u"Lbl_Equipe"_s).Fator(1),
                                Kit(Btn_PesquisarAcompanhamento, u"Btn_PesquisarAcompanhamento"_s)
                                    .Texto(u"Pesquisar"_s),
                            },
                            Kit(PgCtrl_Acompanhamento, u"PgCtrl_Acompanhamento"_s)
                                .Paginas({
                                    Pagina(TabSht_Desenvolvimento, u"TabSht_Desenvolvimento"_s,
                                        u"Acompanhamento"_s,
                                        Coluna {
                                            Kit(Pnl_Desenvolvimento, u"Pnl_Desenvolvimento"_s).Fator(1) }),
                                    Pagina(TabSht_Pontuacao, u"TabSht_Pontuacao"_s, u"Pontuação"_s,
                                        Coluna { Kit(Grd_Pontuacao, u"Grd_Pontuacao"_s)
                                                     .Com(TGradeLista::SoLeitura)
                                                     .Fator(1) }),
                                })
                                .Fator(1),
                        }),
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s,
                        Coluna {
                            Grade {
                                { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s).Com([](TPNEdit &pEdit) {
                                     pEdit.setFixedWidth(80);
                                 }),
                                    u"Tipo"_s,
                                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                                        .Itens(ComTodos(TTarefaTipo::Textos())) },
                                { u"Cliente"_s,
                                    Codigo(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s),
                                    u"Status"_s,
                                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                                        .Itens(ComTodos(TTarefaStatus::Textos())) },
                                { u"Versão"_s,
                                    Codigo(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s),
                                    Kit(Lbl_ReuniaoVersao, u"Lbl_ReuniaoVersao"_s)
                                        .Texto(u"Reunião de Versão"_s),
                                    Kit(CmbBox_ReuniaoVersao, u"CmbBox_ReuniaoVersao"_s)
                                        .Itens({ kTodos, u"Não"_s, u"Sim"_s }) },
                                { u"Projeto"_s,
                                    Codigo(BtnEd_Projeto, u"BtnEd_Projeto"_s, Lbl_Projeto, u"Lbl_Projeto"_s),
                                    u"Ordenação"_s,
                                    Kit(CmbBox_Ordenacao, u"CmbBox_Ordenacao"_s)
                                        .Itens({ u"Data de solicitação"_s, u"Prioridade"_s }) },
                                { u"Sistema"_s,
                                    Codigo(BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s),
                                    u"Período"_s,
                                    Linha { Kit(MskEd_DataIni, u"MskEd_DataIni"_s).Com(MascaraData), u"a"_s,
                                        Kit(MskEd_DataFin, u"MskEd_DataFin"_s).Com(MascaraData), Estica() } },
                                { u"Grupo Empresa"_s,
                                    Codigo(BtnEd_EmpresaGrupo, u"BtnEd_EmpresaGrupo"_s, Lbl_EmpresaGrupo,
                                        u"Lbl_EmpresaGrupo"_s),
                                    u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar) },
                                { u"Usuário Solicitante"_s,
                                    Codigo(BtnEd_Usuario, u"BtnEd_Usuario"_s, Lbl_Usuario, u"Lbl_Usuario"_s),
                                    u"Equipes"_s,
                                    Kit(Mult_Equipe, u"Mult_Equipe"_s).Com([](TMultiSelect &pMulti) {
                                        pMulti.setMinimumHeight(30);
                                    }) },
                                { u"Programador"_s,
                                    Codigo(BtnEd_Programador, u"BtnEd_Programador"_s, Lbl_Programador,
                                        u"Lbl_Programador"_s),
                                    rotulo(u"Descrição"_s),
                                    Kit(Mmo_Descricao, u"Mmo_Descricao"_s)
                                        .Com([](TPNMemo &pMemo) {
                                            // Never shorter than a memo can show its text and scroll bar.
                                            pMemo.setMinimumHeight(70);
                                            pMemo.setMaximumHeight(80);
                                        })
                                        .Ocupar(2, 1) },
                                { u"Tester"_s,
                                    Codigo(BtnEd_Tester, u"BtnEd_Tester"_s, Lbl_Tester, u"Lbl_Tester"_s),
                                    Vazio(), Vazio() },
                            },
                            Kit(Pnl_BotoesConsulta, u"Pnl_BotoesConsulta"_s)
                                .Conteudo(Linha {
                                    Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                                    Kit(Btn_LimparFiltro, u"Btn_LimparFiltro"_s)
                                        .Texto(u"Limpar Pesquisa [F4]"_s),
                                    Estica(),
                                }),
                            Kit(Grd_Consulta, u"Grd_Consulta"_s).Com(TGradeLista::SoLeitura).Fator(1),
                            TGradeLista::Legenda({
                                { kCores[0], u"Aguardando Analise"_s },
                                { kCores[1], u"Analise Aprovada"_s },
                                { kCores[2], u"Análise Reprovada"_s },
                                { kCores[3], u"Aguardando Reanalise"_s },
                                { kCores[4], u"Aguardando Desenvolvimento"_s },
                                { kCores[5], u"Em Desenvolvimento"_s },
                                { kCores[6], u"Aguardando Teste"_s },
                                { kCores[7], u"Em Teste"_s },
                                { kCores[8], u"Aguardando Versão"_s },
                                { kCores[9], u"Disponivel"_s },
                            }),
                        }),
                })
                .Fator(1),
        });
    for (TPNComboBox *lista : { CmbBox_Tipo, CmbBox_Status, CmbBox_ReuniaoVersao, CmbBox_Ordenacao })
        lista->setCurrentIndex(0);
    TGradeLista::LigarColunas(Grd_Consulta, FConsulta->DataSource(),
        { { u"Cliente"_s, u"Cliente"_s, 220 }, { u"TarefaAssunto"_s, u"Assunto"_s, 240 },
            { u"Versao"_s, u"Versão"_s, 80 }, { u"RISCO"_s, u"Urgência"_s, 70 },
            { u"Sistema"_s, u"Sistema"_s, 120 }, { u"UsuarioSolicitador"_s, u"Usuário"_s, 110 },
            { u"Status"_s, u"Status"_s, 160 }, { u"DataSolicitacao"_s, u"Data Solicitação"_s, 120 },
            { u"DataFinalizacao"_s, u"Data Finalização"_s, 120 }, { u"DATA_ENTREGA"_s, u"Dt Entrega"_s, 90 },
            { u"Projeto"_s, u"Projeto"_s, 120 } });
    TPN_Interface::SetDrawColumnCell(
        Grd_Consulta, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            bool numero = false;
            const int status = TGradeLista::ValorDaLinha(Grd_Consulta, Index, u"Status"_s).toInt(&numero);
            if (const QColor cor = CorStatus(status); numero && cor.isValid())
                TGradeLista::Pintar(Option, cor);
        });
    TGradeLista::LigarColunas(Grd_Pontuacao, FConsultaPontuacao->DataSource(),
        { { u"TIPO"_s, u"Tipo"_s, 200 }, { u"TOTAL"_s, u"Pontuação"_s, 90 } });
}

void TfCns_Tarefa::MontarDesenvolvimento()
{
    Grd_TarefasDesenvolvimento = new TGradeAcompanhamento(
        TGradeAcompanhamento::TDefinicao {
            .Tarefas = FConsultaDesenvolvimento,
            .Requisicoes = FCnsReqDesenvolvimento,
            .Historico = FCnsReqLogDesen,
            .Colunas = { { u"Assunto"_s, u"TarefaAssunto"_s }, { u"Sistema"_s, u"Sistema_Geral"_s },
                { u"Data Início"_s, u"DATA_INICIO"_s }, { u"Desenvolvedor"_s, u"DESENVOLVEDOR"_s },
                { u"Versão"_s, u"VERSAO"_s }, { u"Status"_s, u"STATUS_REQUISICAO"_s } },
            .Agrupamento = true,
            .Pintura = [](const TGradeAcompanhamento::TLinha &pLinha) -> QColor {
                const Variant status = pLinha.Valor(u"STATUS_REQUISICAO"_s);
                if (!status.IsNullOrEmpty() && status.AsInteger() == kRequisicaoErroTeste)
                    return ColorToQColor(kCorErroTeste);
                return QColor();
            },
        },
        Pnl_Desenvolvimento);
    Grd_TarefasDesenvolvimento->setObjectName(u"Grd_TarefasDesenvolvimento"_s);
    auto *layout = new QVBoxLayout(Pnl_Desenvolvimento);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grd_TarefasDesenvolvimento);
    A2 = Grd_TarefasDesenvolvimento->MenuTarefa()->addAction(u"Anexo"_s);
    A2->setObjectName(u"A2"_s);
    connect(A2, &QAction::triggered, this, [this] { ExecutarProtegido(this, [this] { A2Click(); }); });
}

void TfCns_Tarefa::RegistrarCaixas()
{
    using TCaixa = TCaixasConsulta::TDescricao;
    FCaixas = new TCaixasConsulta(this);
    FCaixas->setParent(this);
    FCaixas->Registrar(
        BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(QString()); },
        TCaixa { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S' "_s });
    for (TPNButtonEdit *versao : { BtnEd_Versao, BtnEd_VersaoAcompanhamento })
        FCaixas->Registrar(
            versao, versao == BtnEd_Versao ? Lbl_Versao : Lbl_VersaoAcompanhamento,
            [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
            TCaixa { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Projeto, Lbl_Projeto, [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        TCaixa { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Sistema, Lbl_Sistema, [] { return TPN_ConsultaEspecifica::Sistema(QString(), QString()); },
        TCaixa { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_EmpresaGrupo, Lbl_EmpresaGrupo, [] { return TPN_Consulta::EmpresaGrupo(QString(), false); },
        TCaixa { u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    FCaixas->Registrar(
        BtnEd_Usuario, Lbl_Usuario, [] { return TPN_Consulta::UsuarioFuncionario(QString()); },
        TCaixa { kTabelaUsuario, u"Usu.ID"_s, u"Usu.NOME"_s, kCondicaoUsuario, false });
    FCaixas->Registrar(
        BtnEd_Programador, Lbl_Programador, [] { return TPN_Consulta::UsuarioProgramador(QString()); },
        TCaixa { kTabelaUsuario, u"Usu.ID"_s, u"Usu.NOME"_s, kCondicaoUsuario, false });
    FCaixas->Registrar(
        BtnEd_Tester, Lbl_Tester, [] { return TPN_Consulta::UsuarioTester(QString()); },
        TCaixa { kTabelaUsuario, u"Usu.ID"_s, u"Usu.NOME"_s, kCondicaoUsuario, false });
    FCaixas->Registrar(
        BtnEd_Equipe, Lbl_Equipe, [] { return TPN_ConsultaEspecifica::Equipe(UsuarioAtual(), QString()); },
        TCaixa { u"PROG_EQUIPE PE"_s, u"PE.ID"_s, u"PE.DESCRICAO"_s, QString(), false });
    // The user who logs in after the screen was made is the one whose teams count.
    FCaixas->DefinirCondicao(BtnEd_Equipe, [] { return CondicaoEquipeDoUsuario(); });

    using enum TRelDinamicoTipoLkp;
    const std::tuple<TPNLabel *, TPNButtonEdit *, TRelDinamicoTipoLkp> ligacoes[] = {
        { Lbl_Cliente, BtnEd_Cliente, RelDinTpLkp_Cliente },
        { Lbl_Versao, BtnEd_Versao, RelDinTpLkp_Versao },
        { Lbl_Projeto, BtnEd_Projeto, RelDinTpLkp_Projeto },
        { Lbl_Sistema, BtnEd_Sistema, RelDinTpLkp_Sistema },
        { Lbl_EmpresaGrupo, BtnEd_EmpresaGrupo, RelDinTpLkp_EmpresaGrupo },
        { Lbl_Usuario, BtnEd_Usuario, RelDinTpLkp_Usuario },
        { Lbl_Programador, BtnEd_Programador, RelDinTpLkp_Usuario },
        { Lbl_Tester, BtnEd_Tester, RelDinTpLkp_Usuario },
        { Lbl_Equipe, BtnEd_Equipe, RelDinTpLkp_Equipe },
        { Lbl_VersaoAcompanhamento, BtnEd_VersaoAcompanhamento, RelDinTpLkp_Versao },
    };
    for (const auto &[rotulo, edit, tipo] : ligacoes)
        TPN_Interface::setLink(rotulo, edit, tipo);
}

void TfCns_Tarefa::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparFiltro, this, [this] { Btn_LimparFiltroClick(); });
    TPN_Botao::LigarClique(Btn_PesquisarAcompanhamento, this, [this] { Btn_PesquisarAcompanhamentoClick(); });
    connect(Grd_Consulta, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Grd_ConsultaDblClick(); }); });
    TEquipesUsuario::Ligar(*Mult_Equipe, this, TEquipesUsuario::TDigitadaNaoEncontrada::EsvaziarTexto);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) {
        PgCtrl_Principal->setCurrentWidget(TabSht_Consulta);
        CanClose = true;
    };
}

void TfCns_Tarefa::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] { FormShow(); });
}

void TfCns_Tarefa::FormShow()
{
    TAbsMemDataSet versao;
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    TAbsLoader::LoadToDtSet(u"select MAX(ID) ULTIMA from VERSAO"_s, &versao, leitura.get());
    versao.First();
    if (!versao.Eof() && !versao.FieldByName(u"ULTIMA"_s).IsNull()) {
        BtnEd_VersaoAcompanhamento->setText(QString::number(versao.FieldByName(u"ULTIMA"_s).AsInteger()));
        FCaixas->MostrarDescricao(BtnEd_VersaoAcompanhamento);
    }
    CarregarEquipesUsuario();
    PgCtrl_Principal->setCurrentWidget(TabSht_Consulta);
}

void TfCns_Tarefa::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F4) {
        Key = 0;
        Btn_LimparFiltro->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

void TfCns_Tarefa::CarregarEquipesUsuario()
{
    TEquipesUsuario::Carregar(*Mult_Equipe);
}

void TfCns_Tarefa::Btn_PesquisarClick()
{
    // Everything is read and checked before the query is touched: a bad field leaves the last
    // result on the grid.
    struct {
        int FID = 0, FCliente = 0, FVersao = 0, FProjeto = 0, FSistema = 0, FGrupo = 0, FUsuario = 0,
            FUsuarioP = 0, FUsuarioT = 0;
        TDate FDataIni = 0, FDataFin = 0;
    } criterios;
    if (const QString codigo = Ed_Codigo->text().trimmed(); !codigo.isEmpty()) {
        bool numero = false;
        criterios.FID = codigo.toInt(&numero);
        if (!numero)
            throw TExceptionValidacao(u"O código \"%1\" não é um número de tarefa."_s.arg(codigo));
    }
    const std::pair<TPNButtonEdit *, int *> codigos[] = {
        { BtnEd_Cliente, &criterios.FCliente },
        { BtnEd_Versao, &criterios.FVersao },
        { BtnEd_Projeto, &criterios.FProjeto },
        { BtnEd_Sistema, &criterios.FSistema },
        { BtnEd_EmpresaGrupo, &criterios.FGrupo },
        { BtnEd_Usuario, &criterios.FUsuario },
        { BtnEd_Programador, &criterios.FUsuarioP },
        { BtnEd_Tester, &criterios.FUsuarioT },
    };
    for (const auto &[edit, filtro] : codigos)
        *filtro = TCaixasConsulta::Chave(edit);
    if (DataPreenchida(MskEd_DataIni) && DataPreenchida(MskEd_DataFin)) {
        criterios.FDataIni = DataDigitada(MskEd_DataIni);
        criterios.FDataFin = DataDigitada(MskEd_DataFin);
    }

    TCns_TarefaGeral &consulta = *FConsulta;
    consulta.FID = criterios.FID;
    consulta.FCliente = criterios.FCliente;
    consulta.FVersao = criterios.FVersao;
    consulta.FProjeto = criterios.FProjeto;
    consulta.FSistema = criterios.FSistema;
    consulta.FGrupo = criterios.FGrupo;
    consulta.FUsuario = criterios.FUsuario;
    consulta.FUsuarioP = criterios.FUsuarioP;
    consulta.FUsuarioT = criterios.FUsuarioT;
    consulta.FDataIni = criterios.FDataIni;
    consulta.FDataFin = criterios.FDataFin;
    consulta.FTipo = Escolha(CmbBox_Tipo);
    consulta.FReuniaoVersao = Escolha(CmbBox_ReuniaoVersao);
    consulta.FStatus = Escolha(CmbBox_Status);
    consulta.FOrdenacao = static_cast<TOrderTarefa>(qMax(0, CmbBox_Ordenacao->currentIndex()));
    if (!Ed_Assunto->text().trimmed().isEmpty())
        consulta.FAssunto = Ed_Assunto->text().toUpper();
    if (!Mmo_Descricao->toPlainText().trimmed().isEmpty())
        consulta.FDescricao = Mmo_Descricao->toPlainText().toUpper();
    consulta.FEquipes.clear();
    for (const Variant &chave : Mult_Equipe->RetornarListaKey())
        consulta.FEquipes << chave.AsInteger();
    consulta.Abrir();
}

void TfCns_Tarefa::Btn_LimparFiltroClick()
{
    for (QLineEdit *edit :
        std::initializer_list<QLineEdit *> { Ed_Codigo, Ed_Assunto, MskEd_DataIni, MskEd_DataFin })
        edit->clear();
    FCaixas->Limpar();
    for (TPNComboBox *lista : { CmbBox_Tipo, CmbBox_Status, CmbBox_ReuniaoVersao, CmbBox_Ordenacao })
        lista->setCurrentIndex(0);
    Mmo_Descricao->clear();
    Mult_Equipe->Clear();
    FConsulta->Fechar(true);
    CarregarEquipesUsuario();
    TPN_Interface::SetFocus(Ed_Codigo);
}

void TfCns_Tarefa::getRegistro(int pID, const Variant &)
{
    PgCtrl_Principal->setCurrentWidget(TabSht_Consulta);
    FConsulta->FID = pID;
    FConsulta->Abrir();
}

void TfCns_Tarefa::Grd_ConsultaDblClick()
{
    const TDataSet *lista = FConsulta->DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return;
    TfCns_TarefaDetalhe::Abrir(this, lista->FieldByName(u"ID"_s).AsInteger());
}

void TfCns_Tarefa::Btn_PesquisarAcompanhamentoClick()
{
    if (const int versao = TCaixasConsulta::Chave(BtnEd_VersaoAcompanhamento); versao != 0)
        FVersaoAc = versao;
    if (const int equipe = TCaixasConsulta::Chave(BtnEd_Equipe); equipe != 0)
        FEquipeAC = equipe;
    if (TabSht_Desenvolvimento->isVisibleTo(this)
        || PgCtrl_Acompanhamento->currentWidget() == TabSht_Desenvolvimento)
        AbrirAcompanhamento();
    if (PgCtrl_Acompanhamento->currentWidget() == TabSht_Pontuacao) {
        FConsultaPontuacao->FEquipe = TCaixasConsulta::Chave(BtnEd_Equipe);
        FConsultaPontuacao->FVersao = TCaixasConsulta::Chave(BtnEd_VersaoAcompanhamento);
        FConsultaPontuacao->Abrir();
    }
}

void TfCns_Tarefa::AbrirAcompanhamento()
{
    // The version typed on the page does not narrow the tasks in development.
    const int equipe = TCaixasConsulta::Chave(BtnEd_Equipe);
    for (TCns_EtapaAcompanhamento *consulta : std::initializer_list<TCns_EtapaAcompanhamento *> {
             FConsultaDesenvolvimento, FCnsReqDesenvolvimento, FCnsReqLogDesen }) {
        consulta->FEquipe = equipe;
        consulta->Abrir();
    }
    Grd_TarefasDesenvolvimento->Carregar();
}

void TfCns_Tarefa::A2Click()
{
    const int tarefa = Grd_TarefasDesenvolvimento->TarefaAtual();
    if (tarefa == 0)
        return;
    const Variant anexo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(tarefa), u"FK_TAREFA"_s, u"TAREFA_ANEXO"_s, u"ID"_s, QString(), nullptr, false);
    if (anexo.IsNullOrEmpty())
        throw TExceptionValidacao(u"Essa tarefa não possui anexos!"_s);
    AbrirAnexoConsulta(tarefa);
}

void TfCns_Tarefa::AbrirAnexoConsulta(int pTarefa)
{
    const int anexo = TPN_ConsultaEspecifica::Anexo(u"A.FK_TAREFA = %1"_s.arg(pTarefa));
    if (anexo == 0)
        return;
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    const QList<Variant> linha = TBaseDadosPadrao::BD()->GetLookup(Variant(anexo), u"ID"_s, u"TAREFA_ANEXO"_s,
        QStringList { u"DESCRICAO"_s, u"ANEXO"_s }, QString(), leitura.get(), false);
    if (linha.size() < 2 || linha.at(0).IsNullOrEmpty() || linha.at(0).AsString().trimmed().isEmpty())
        return;
    const QByteArray conteudo = linha.at(1).Value().toByteArray();
    if (conteudo.isEmpty())
        return;
    // The copy goes with the screen; only the description's file-name part names it.
    TPN_Anexo::AbrirAnexo(conteudo, linha.at(0).AsString(), this);
}
