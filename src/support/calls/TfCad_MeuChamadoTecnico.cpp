#include "support/calls/TfCad_MeuChamadoTecnico.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/calls/TCns_ChamadoTecnico.h"
#include "support/calls/TFrm_Anexo.h"
#include "support/desk/TAnexosSuporte.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCad_MeuChamadoTecnico> fCad_MeuChamadoTecnico;
QPointer<TfCad_MeuChamadoTecnicoSugestao> fCad_MeuChamadoTecnicoSugestao;

const QString TfCad_MeuChamadoTecnico::kAvisoEmEdicao
    = u"Chamado em edição! Grave ou cancele antes de carregar outro!"_s;

namespace {

constexpr int kNavegar = 0;
constexpr int kEditar = 1;
constexpr int kLarguraPalavra = 120;
constexpr quint16 kTeclaV = 'V';

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

quint8 CargoLogado()
{
    return quint8(GSysCfgNorvia().Usuario().Cargo);
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? -1 : pCampo.AsInteger();
}

QString InstrucoesBug()
{
    const QStringList pares { u"Ambiente/URL:"_s,
        u"[Descreva aqui o ambiente ou URL em que ocorreu o problema, exemplo: - Homologação; - 32 bits; - "
        "Firebird 4;]"_s,
        u"Configuração:"_s,
        u"[Descreva aqui as configurações necessárias para utilização do recurso ou reprodução da situação]"_s,
        u"Caminho:"_s,
        u"[Descreva aqui o(s) caminho(s) percorrido(s), exemplo: > Vendas > Pedido de Venda > aba Dados]"_s,
        u"Situação 1:"_s,
        u"[Descreva aqui os processos realizados, detalhando o passo-a-passo com anexos, caso julgue necessário]"_s,
        u"Problema:"_s, u"[Descreva aqui o erro resultado pelo processo realizado]"_s,
        u"Testes Realizados:"_s, u"[Descreva aqui os testes realizados na tentativa de solução do erro]"_s };
    QString texto;
    for (int i = 0; i < pares.size(); i += 2)
        texto += pares.at(i) + u'\n' + pares.at(i + 1) + u"\n\n"_s;
    return texto + u"Segue anexo(s)"_s;
}

QString InstrucoesSugestao()
{
    const QStringList pares { u"Ação:"_s,
        u"- [Descreva aqui o objetivo da ação realizada, em que houve o problema a ser relatado. Exemplo: "
        u"Aplicar "
        "desconto ao pedido de venda]"_s,
        u"Processos:"_s,
        u"- [Descreva aqui o passo-a-passo realizado, detalhando-o com capturas de tela sempre que possível]"_s,
        u"Problema:"_s,
        u"- [Descreva aqui os erros que houveram ao realizar esta ação, e o resultado esperado]"_s,
        u"Testes Realizados:"_s,
        u"- [Descreva aqui os testes realizados a princípio, com todos os detalhes possível]"_s };
    QStringList blocos;
    for (int i = 0; i < pares.size(); i += 2)
        blocos << pares.at(i) + u'\n' + pares.at(i + 1);
    return blocos.join(u"\n\n"_s);
}

} // namespace

// ---- the two kinds of call ----------------------------------------------------------------------

TfCad_MeuChamadoTecnico::TPerfil TfCad_MeuChamadoTecnico::PerfilBug()
{
    TPerfil perfil;
    perfil.Caption = u"Meus Chamados Técnicos"_s;
    perfil.Nome = u"fCad_MeuChamadoTecnico"_s;
    perfil.TituloInstrucoes = u"Instruções para preenchimento da solicitação"_s;
    perfil.TextoInstrucoes = InstrucoesBug();
    return perfil;
}

TfCad_MeuChamadoTecnico::TPerfil TfCad_MeuChamadoTecnicoSugestao::PerfilSugestao()
{
    TPerfil perfil;
    perfil.Tipo = TChamadoTecnicoTipo::TChTcnTp_Sugestao;
    perfil.Departamento = TCargoTipo::CarTp_Requisitos;
    perfil.Caption = u"Meus Chamados Técnicos Sugestão"_s;
    perfil.Nome = u"fCad_MeuChamadoTecnicoSugestao"_s;
    perfil.PaginaTarefa = false;
    perfil.FiltroUsuarioAdicionado = false;
    perfil.PreencheModelo = false;
    perfil.TituloInstrucoes = u"Instruções para preenchimento"_s;
    perfil.TextoInstrucoes = InstrucoesSugestao();
    perfil.ConclusoesSugestao = true;
    perfil.LimpaMensagemAoCancelarConclusao = false;
    perfil.RepasseDiretoAoTeste = false;
    perfil.CarregaVazioSemLinha = false;
    perfil.AnexarCarregaEEdita = true;
    perfil.ColarComCtrlV = false;
    return perfil;
}

TfCad_MeuChamadoTecnico::TfCad_MeuChamadoTecnico(QWidget *pParent)
    : TfCad_MeuChamadoTecnico(pParent, PerfilBug())
{
    fCad_MeuChamadoTecnico = this;
}

TfCad_MeuChamadoTecnico::TfCad_MeuChamadoTecnico(QWidget *pParent, const TPerfil &pPerfil)
    : TTelaChamadoTecnico(pParent,
        TMontagem { .FiltroUsuarioAdicionado = pPerfil.FiltroUsuarioAdicionado,
            .PaginaTarefa = pPerfil.PaginaTarefa,
            .ColunaUsuariosAdicionados = pPerfil.FiltroUsuarioAdicionado })
    , FPerfil(pPerfil)
{
    setObjectName(FPerfil.Nome);
    SetCaption(FPerfil.Caption);
    FCadastro->SetDptResp(FPerfil.Departamento);
    Construir(Botoes(), RodapeInteracao());
    LigarAcoes();
    HabilitaControles(kNavegar);
    HabilitaInteracao(false);
}

TfCad_MeuChamadoTecnico::~TfCad_MeuChamadoTecnico() = default;

TfCad_MeuChamadoTecnicoSugestao::TfCad_MeuChamadoTecnicoSugestao(QWidget *pParent)
    : TfCad_MeuChamadoTecnico(pParent, PerfilSugestao())
{
    fCad_MeuChamadoTecnicoSugestao = this;
}

const QStringList &TfCad_MeuChamadoTecnico::ModeloSolicitacao()
{
    static const QStringList linhas { u"Ambiente/URL:"_s, u"- "_s, QString(), u"Configuração:"_s, u"- "_s,
        QString(), u"Caminho"_s, u"- "_s, QString(), u"Situação 1:"_s, u"- "_s, QString(), u"Problema: "_s,
        u"- "_s, QString(), u"Testes Realizados: "_s, u"- "_s, QString(), u"Segue anexo(s)"_s };
    return linhas;
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_MeuChamadoTecnico::Botoes()
{
    return Linha {
        Kit(Btn_Novo, u"Btn_Novo"_s).Texto(u"Novo [F2]"_s),
        Kit(Btn_Editar, u"Btn_Editar"_s).Texto(u"Editar [F3]"_s),
        Kit(Btn_Excluir, u"Btn_Excluir"_s).Texto(u"Excluir"_s),
        Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
        Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
        Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s),
        Estica(),
    };
}

TItem TfCad_MeuChamadoTecnico::RodapeInteracao()
{
    const auto botao = [](TPNButton *&pBotao, const QString &pNome, const QString &pDica) {
        return Kit(pBotao, pNome).Texto(pDica).Com([pDica](TPNButton &pCriado) {
            pCriado.setToolTip(pDica);
        });
    };
    return Kit(Pnl_Interacao, u"Pnl_Interacao"_s)
        .Conteudo(Linha {
            Kit(Mm_Interacao, u"Mm_Interacao"_s).Fator(1),
            Coluna {
                Linha { botao(Btn_Enviar, u"Btn_Enviar"_s, u"Enviar"_s),
                    botao(Btn_Anexar, u"Btn_Anexar"_s, u"Anexar"_s),
                    botao(Btn_Atualizar, u"Btn_Atualizar"_s, u"Atualizar"_s),
                    botao(Btn_MaisOpcoes, u"Btn_MaisOpcoes"_s, u"Mais Opções"_s) },
                Estica(),
            },
        });
}

void TfCad_MeuChamadoTecnico::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_MeuChamadoTecnico::*)()> acoes[] = {
        { Btn_Novo, &TfCad_MeuChamadoTecnico::Btn_NovoClick },
        { Btn_Editar, &TfCad_MeuChamadoTecnico::Btn_EditarClick },
        { Btn_Excluir, &TfCad_MeuChamadoTecnico::Btn_ExcluirClick },
        { Btn_Gravar, &TfCad_MeuChamadoTecnico::Btn_GravarClick },
        { Btn_Cancelar, &TfCad_MeuChamadoTecnico::Btn_CancelarClick },
        { Btn_Finalizar, &TfCad_MeuChamadoTecnico::Btn_FinalizarClick },
        { Btn_Template, &TfCad_MeuChamadoTecnico::Btn_TemplateClick },
        { Btn_Enviar, &TfCad_MeuChamadoTecnico::Btn_EnviarClick },
        { Btn_Anexar, &TfCad_MeuChamadoTecnico::Btn_AnexarClick },
        { Btn_Atualizar, &TfCad_MeuChamadoTecnico::Btn_AtualizarClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    FMenuOpcoes = new QMenu(this);
    AdicionarDepartamento1 = FMenuOpcoes->addAction(u"Repassar p/ Departamento"_s);
    AdicionarDepartamento1->setObjectName(u"AdicionarDepartamento1"_s);
    AdicionarUsurio1 = FMenuOpcoes->addAction(u"Adicionar Usuário"_s);
    AdicionarUsurio1->setObjectName(u"AdicionarUsurio1"_s);
    connect(AdicionarDepartamento1, &QAction::triggered, this,
        [this] { ExecutarProtegido(this, [this] { AdicionarDepartamento1Click(); }); });
    connect(AdicionarUsurio1, &QAction::triggered, this,
        [this] { ExecutarProtegido(this, [this] { AdicionarUsurio1Click(); }); });
    Btn_MaisOpcoes->setMenu(FMenuOpcoes);
    connect(Mm_Interacao, &QPlainTextEdit::textChanged, this, [this] { Mm_InteracaoChange(); });
    Mm_InteracaoChange();
    // Here a picture is pasted with Ctrl+V only, on the conversation or on the call's data.
    if (FPerfil.ColarComCtrlV)
        Frm_Anexo->Btn_ColarAnexo->OnClick = nullptr;
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
}

void TfCad_MeuChamadoTecnico::showEvent(QShowEvent *pEvento)
{
    TTelaChamadoTecnico::showEvent(pEvento);
    FormShow();
}

// ---- showing, keys, closing -------------------------------------------------------------------

void TfCad_MeuChamadoTecnico::FormShow()
{
    Btn_Template->setVisible(true);
    Btn_Template->setToolTip(FPerfil.TituloInstrucoes);
}

void TfCad_MeuChamadoTecnico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (TeclaLimpar(Key, Shift) || TeclaPesquisa(Key))
        return;
    if (Key == VK_RETURN && Mm_Interacao->hasFocus() && !(Shift & Qt::ShiftModifier)) {
        Key = 0;
        if (Btn_Enviar->isEnabled())
            Btn_Enviar->click();
        return;
    }
    if (FPerfil.ColarComCtrlV && Key == kTeclaV && (Shift & Qt::ControlModifier)
        && !QApplication::clipboard()->image().isNull()) {
        Key = 0;
        if (PgCtrl_Cadastro->currentWidget() == TbSht_Interacao && Btn_Anexar->isEnabled()) {
            FTeclaAtalho = 1;
            Btn_Anexar->click();
        }
        if (Frm_Anexo->Btn_ColarAnexo->isEnabled() && PgCtrl_Cadastro->currentWidget() == TbSht_Principal)
            Frm_Anexo->Btn_ColarAnexoClick();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

void TfCad_MeuChamadoTecnico::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !EmEdicao();
}

// ---- modes ------------------------------------------------------------------------------------

void TfCad_MeuChamadoTecnico::HabilitaControles(int pModo)
{
    const bool editando = pModo == kEditar;
    for (TPNButton *botao : { Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Finalizar })
        botao->setEnabled(!editando);
    for (TPNButton *botao : { Btn_Gravar, Btn_Cancelar })
        botao->setEnabled(editando);
    HabilitaCamposChamado(editando);
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TbSht_Interacao), !editando);
    PgCtrl_Cadastro->setCurrentWidget(editando ? TbSht_Principal : TbSht_Consulta);
}

void TfCad_MeuChamadoTecnico::HabilitaInteracao(bool pHabilitar)
{
    for (QWidget *controle : std::initializer_list<QWidget *> {
             Mm_Interacao, Btn_Enviar, Btn_Atualizar, Btn_Anexar, Btn_MaisOpcoes })
        controle->setEnabled(pHabilitar);
}

void TfCad_MeuChamadoTecnico::PgCtrl_CadastroChange()
{
    if (FPerfil.CarregaVazioSemLinha || ListaTemLinha())
        TTelaChamadoTecnico::PgCtrl_CadastroChange();
    HabilitaInteracao(
        ChamadoCarregado() && StatusDoChamado() != int(TChamadoTecnicoStatus::TChTcnSt_Fechado));
}

// ---- entry points -----------------------------------------------------------------------------

void TfCad_MeuChamadoTecnico::MostrarChamado(int pId, QWidget *pPagina)
{
    FConsulta->Fechar(true);
    FConsulta->Codigo = pId;
    FConsulta->Abrir();
    if (EmEdicao()) {
        TPN_Mensagem::Aviso(kAvisoEmEdicao);
        return;
    }
    CarregaChamado(pId);
    PgCtrl_Cadastro->setCurrentWidget(pPagina);
}

void TfCad_MeuChamadoTecnico::LoadChamado(int pCodigo)
{
    MostrarChamado(pCodigo, TbSht_Interacao);
}

void TfCad_MeuChamadoTecnicoSugestao::GetTarefa(int pID)
{
    MostrarChamado(pID, TbSht_Principal);
}

// ---- list -------------------------------------------------------------------------------------

void TfCad_MeuChamadoTecnico::Btn_PesquisarClick()
{
    const quint8 cargo = CargoLogado();
    if (cargo == kNenhum)
        throw TExceptionValidacao(u"Erro na pesquisa!\rCargo do funcionário não definido!"_s);
    LerFiltros();
    FConsulta->Tipo = quint8(FPerfil.Tipo);
    FConsulta->Cargo = cargo;
    FConsulta->Abrir();
}

// ---- the call ---------------------------------------------------------------------------------

int TfCad_MeuChamadoTecnico::StatusGravado(int pId)
{
    const Variant status = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pId), u"ID"_s, u"CHAMADO_TECNICO"_s, u"STATUS"_s, QString(), nullptr, false);
    return status.IsNullOrEmpty() ? -1 : status.AsInteger();
}

void TfCad_MeuChamadoTecnico::ExigirAlteravel(const QString &pFinalizado, const QString &pOutroUsuario)
{
    const int status = StatusGravado(IdDaLinha());
    if (status == int(TChamadoTecnicoStatus::TChTcnSt_Fechado)
        || status == int(TChamadoTecnicoStatus::TChTcnSt_EmAnalise))
        throw TExceptionValidacao(pFinalizado);
    if (LinhaAtual().FieldByName(u"FK_USUARIO"_s).AsInteger() != UsuarioLogado())
        throw TExceptionValidacao(pOutroUsuario);
}

void TfCad_MeuChamadoTecnico::Btn_NovoClick()
{
    CarregaChamado(0);
    FCadastro->Incluir();
    HabilitaControles(kEditar);
    if (FPerfil.PreencheModelo)
        PreencheModeloSolicitacao();
}

// Read from the field: the memo shows a new row only once its binding's batch has run.
bool TfCad_MeuChamadoTecnico::SolicitacaoVazia() const
{
    const TField &solicitacao = *FCadastro->Campo(u"SOLICITACAO"_s);
    return solicitacao.IsNull() || solicitacao.AsString().isEmpty();
}

void TfCad_MeuChamadoTecnico::PreencheModeloSolicitacao()
{
    if (!EmEdicao() || !SolicitacaoVazia())
        return;
    FCadastro->Campo(u"SOLICITACAO"_s)->SetAsString(ModeloSolicitacao().join(u'\n'));
    DBMm_Solicitacao->verticalScrollBar()->setValue(0);
}

void TfCad_MeuChamadoTecnico::Btn_TemplateClick()
{
    TPN_Mensagem::AvisoForm(FPerfil.TituloInstrucoes, FPerfil.TextoInstrucoes, 0);
}

void TfCad_MeuChamadoTecnico::Btn_EditarClick()
{
    if (!ListaTemLinha())
        return;
    ExigirAlteravel(u"Não é possível editar chamados finalizados ou em análise!"_s,
        u"Não é possível editar chamados de outros usuários."_s);
    CarregaChamado(IdDaLinha());
    FCadastro->Editar();
    HabilitaControles(kEditar);
}

void TfCad_MeuChamadoTecnico::Btn_ExcluirClick()
{
    if (!ListaTemLinha())
        return;
    ExigirAlteravel(u"Não é possível excluir chamados finalizados ou em análise!"_s,
        u"Não é possível excluir chamados de outros usuários."_s);
    PgCtrl_Cadastro->setCurrentWidget(TbSht_Principal);
    const auto consulta = qScopeGuard([this] { PgCtrl_Cadastro->setCurrentWidget(TbSht_Consulta); });
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o chamado?"_s))
        return;
    CarregaChamado(IdDaLinha());
    FCadastro->Excluir();
    FCadastro->SendToDB();
}

void TfCad_MeuChamadoTecnico::Btn_GravarClick()
{
    if (FCadastro->DtSet()->State() == dsInsert) {
        FCadastro->Campo(u"DEPTO_RESPONSAVEL"_s)->SetAsInteger(int(FPerfil.Departamento));
        FCadastro->Campo(u"TIPO"_s)->SetAsInteger(int(FPerfil.Tipo));
        AdicionaResponsavel(UsuarioLogado(), false);
    }
    FCadastro->Gravar();
    FCadastro->SendToDB();
    HabilitaControles(kNavegar);
    Btn_Pesquisar->click();
}

void TfCad_MeuChamadoTecnico::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente cancelar a inclusão/alteração desse registro?"_s))
        return;
    FCadastro->Cancelar();
    HabilitaControles(kNavegar);
}

void TfCad_MeuChamadoTecnico::Alterar(int pId, const std::function<void()> &pPasso)
{
    try {
        pPasso();
    } catch (...) {
        // Only an edit of this screen's own: cancelling frees the call's edit registration,
        // which may be another screen's when Editar itself failed.
        if (EmEdicao())
            FCadastro->Cancelar();
        CarregaChamado(pId);
        HabilitaControles(kNavegar);
        throw;
    }
}

void TfCad_MeuChamadoTecnico::Btn_FinalizarClick()
{
    if (!ListaTemLinha())
        return;
    const int id = IdDaLinha();
    if (StatusGravado(id) == int(TChamadoTecnicoStatus::TChTcnSt_Fechado))
        throw TExceptionValidacao(u"Não é possível finalizar um chamado já fechado!"_s);
    const quint8 conclusao = TfOtr_ConsultaTipo::ChamadoConclusao(FPerfil.ConclusoesSugestao);
    if (conclusao == kNenhum) {
        if (FPerfil.LimpaMensagemAoCancelarConclusao)
            Mm_Interacao->clear();
        throw TExceptionValidacao(u"Operação cancelada!"_s);
    }
    int tarefa = 0;
    if (conclusao == quint8(TChamadoConclusao::ChmCncl_Desenvolvimento)) {
        tarefa = TPN_ConsultaEspecifica::Tarefa(QString());
        if (tarefa == 0)
            throw TExceptionValidacao(u"Operação cancelada!"_s);
    }
    CarregaChamado(id);
    Alterar(id, [&] {
        FCadastro->Editar();
        FCadastro->Campo(u"TIPO_CONCLUSAO"_s)->SetAsInteger(conclusao);
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TChamadoTecnicoStatus::TChTcnSt_Fechado));
        FCadastro->Campo(u"DATA_FINALIZACAO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
        if (tarefa != 0)
            FCadastro->Campo(u"FK_TAREFA"_s)->SetAsInteger(tarefa);
        FInteracao->Incluir();
        FInteracao->Campo(u"INTERACAO"_s)
            ->SetAsString(u"Chamado finalizado por: "_s + TDadosGerais::getInstance().UsuarioAtual().Nome);
        FInteracao->Gravar();
        FCadastro->Gravar();
        FCadastro->SendToDB();
    });
    Btn_Pesquisar->click();
    TPN_Mensagem::Aviso(u"Chamado finalizado!"_s);
    PgCtrl_Cadastro->setCurrentWidget(TbSht_Consulta);
}

// ---- conversation -----------------------------------------------------------------------------

// Cut only a line without blanks of 120 characters or more: its n div 120 breaks go at the
// 1-based positions 120, 240, ... of the line as it grows.
QString TfCad_MeuChamadoTecnico::QuebrarPalavras(const QString &pTexto)
{
    QStringList linhas = pTexto.split(u'\n');
    for (QString &linha : linhas) {
        if (linha.contains(u' ') || linha.size() < kLarguraPalavra)
            continue;
        const int quebras = int(linha.size()) / kLarguraPalavra;
        for (int i = 1; i <= quebras; ++i)
            linha.insert(i * kLarguraPalavra - 1, u'\r');
    }
    return linhas.join(u'\n');
}

void TfCad_MeuChamadoTecnico::IncluirComoResponsavel()
{
    const int usuario = UsuarioLogado();
    if (usuario == FCadastro->Campo(u"FK_USUARIO"_s)->AsInteger() || FCadastro->TemResponsavel(usuario))
        return;
    FResponsavel->Incluir();
    FResponsavel->Campo(u"FK_USUARIO"_s)->SetAsInteger(usuario);
    if (CargoLogado() != kNenhum)
        FResponsavel->Campo(u"DEPARTAMENTO"_s)->SetAsInteger(CargoLogado());
    FResponsavel->Gravar();
}

void TfCad_MeuChamadoTecnico::Btn_EnviarClick()
{
    if (Mm_Interacao->toPlainText().trimmed().isEmpty() || !ListaTemLinha())
        return;
    // Kept as text: the memo would turn the breaks' carriage returns into paragraphs.
    const QString texto = QuebrarPalavras(Mm_Interacao->toPlainText());
    const int id = IdDaLinha();
    {
        FInteracao->DtSet()->DisableControls();
        FConsultaInt->DtSet()->DisableControls();
        setUpdatesEnabled(false);
        const auto retomar = qScopeGuard([this] {
            setUpdatesEnabled(true);
            FConsultaInt->DtSet()->EnableControls();
            FInteracao->DtSet()->EnableControls();
        });
        CarregarParaAlterar(id);
        if (StatusDoChamado() == int(TChamadoTecnicoStatus::TChTcnSt_Fechado))
            throw TExceptionValidacao(u"Esse chamado técnico já foi finalizado!"_s);
        Alterar(id, [&] {
            FCadastro->Editar();
            FInteracao->Incluir();
            FInteracao->Campo(u"INTERACAO"_s)->SetAsString(texto);
            FInteracao->Gravar();
            const bool autor = UsuarioLogado() == FCadastro->Campo(u"FK_USUARIO"_s)->AsInteger();
            if (!autor) {
                IncluirComoResponsavel();
                FCadastro->Campo(u"STATUS"_s)->SetAsInteger(int(TChamadoTecnicoStatus::TChTcnSt_EmAnalise));
            }
            FCadastro->Campo(u"SITUACAO"_s)
                ->SetAsInteger(int(autor ? TChamadoTecnicoSituacao::TChTcnSit_AguardandoDepartamento
                                         : TChamadoTecnicoSituacao::TChTcnSit_AguardandoSolicitante));
            FCadastro->Gravar();
            FCadastro->SendToDB();
        });
    }
    Mm_Interacao->clear();
    CarregaChamado(id);
}

void TfCad_MeuChamadoTecnico::Mm_InteracaoChange()
{
    const int altura = Mm_Interacao->fontMetrics().height();
    const QString texto = Mm_Interacao->toPlainText();
    int linhas = Mm_Interacao->blockCount();
    if (linhas > 2 && texto.endsWith(u'\n'))
        ++linhas;
    Pnl_Interacao->setFixedHeight(altura * std::max(3, linhas) + 8);
    RolarConversaAoFim();
}

void TfCad_MeuChamadoTecnico::Btn_AtualizarClick()
{
    if (ListaTemLinha() && !EmEdicao())
        CarregaChamado(IdDaLinha());
}

QStringList TfCad_MeuChamadoTecnico::EscolherAnexos()
{
    if (FTeclaAtalho == 0)
        return TDialogoArquivo::AbrirVarios(QString(), u"Anexos|*.*"_s, this);
    return {};
}

void TfCad_MeuChamadoTecnico::Btn_AnexarClick()
{
    const auto atalho = qScopeGuard([this] { FTeclaAtalho = 0; });
    if (!ListaTemLinha())
        return;
    if (FTeclaAtalho == 1) {
        TAnexosSuporte::ColarImagem([this](const QString &pArquivo) { AnexarArquivos({ pArquivo }); });
        return;
    }
    const QStringList arquivos = EscolherAnexos();
    if (arquivos.isEmpty())
        return;
    if (!FPerfil.AnexarCarregaEEdita) {
        AnexarArquivos(arquivos);
        return;
    }
    const int id = IdDaLinha();
    CarregarParaAlterar(id);
    FCadastro->Editar();
    const auto liberar = qScopeGuard([this, id] {
        if (EmEdicao()) {
            FCadastro->Cancelar();
            CarregaChamado(id);
        }
    });
    AnexarArquivos(arquivos);
}

// Rows a failed step posted are dropped by reading the call's details again.
void TfCad_MeuChamadoTecnico::DescartarPendentes(int pId)
{
    TCad_ChamadoTecnicoAnexo &anexos = *Frm_Anexo->Anexo();
    for (TBaseSistema *detalhe : std::initializer_list<TBaseSistema *> { &anexos, FInteracao, FResponsavel })
        detalhe->Cancelar();
    CarregarParaAlterar(pId);
    anexos.LoadFromDB({ Variant(pId) });
}

// Each file in its own write; what one file fails on is reported with the others' at the end.
void TfCad_MeuChamadoTecnico::AnexarArquivos(const QStringList &pArquivos)
{
    const int id = FCadastro->Campo(u"ID"_s)->AsInteger();
    QList<std::pair<QString, QString>> problemas;
    for (const QString &arquivo : pArquivos) {
        if (!QFileInfo(arquivo).isFile()) {
            problemas.append({ u"Arquivo não encontrado"_s, arquivo });
            continue;
        }
        try {
            Frm_Anexo->AnexarArquivo(arquivo);
            FInteracao->Incluir();
            FInteracao->Campo(u"INTERACAO"_s)
                ->SetAsString(u"Arquivo Anexado: "_s + QFileInfo(arquivo).fileName());
            FInteracao->Gravar();
            IncluirComoResponsavel();
            FCadastro->Gravar();
            FCadastro->SendToDB();
            RolarConversaAoFim();
            Mm_Interacao->clear();
        } catch (const Exception &E) {
            DescartarPendentes(id);
            problemas.append({ E.Message(), arquivo });
        }
    }
    Frm_Anexo->AtualizaCaption();
    if (!problemas.isEmpty())
        throw TExceptionValidacao(TFrm_Anexo::RelatorioProblemas(problemas));
    CarregaChamado(id);
}

// ---- forwarding and people --------------------------------------------------------------------

void TfCad_MeuChamadoTecnico::AdicionarDepartamento1Click()
{
    if (!ListaTemLinha())
        return;
    const int id = IdDaLinha();
    CarregarParaAlterar(id);
    const int departamento = Inteiro(*FCadastro->Campo(u"DEPTO_RESPONSAVEL"_s));
    if (departamento != int(CargoLogado()))
        throw TExceptionValidacao(u"Apenas o departamento responsável pode repassar o chamado!"_s);
    quint8 alvo = kNenhum;
    if (FPerfil.RepasseDiretoAoTeste
        && Inteiro(*FCadastro->Campo(u"TIPO"_s)) == int(TChamadoTecnicoTipo::TChTcnTp_Bug)
        && departamento == TCad_ChamadoTecnico::kDepartamentoNivel3) {
        TPN_Mensagem::Aviso(u"BUG repassado para o departamento de TESTE!"_s);
        alvo = quint8(TCargoTipo::CarTp_Teste);
    } else
        alvo = TfOtr_ConsultaTipo::DepartamentoCargo();
    if (alvo >= TChamadoTecnicoTextos::Cargos().size())
        return;
    Alterar(id, [&] {
        FCadastro->Editar();
        FCadastro->Campo(u"DEPTO_RESPONSAVEL"_s)->SetAsInteger(alvo);
        FInteracao->Incluir();
        FInteracao->Campo(u"INTERACAO"_s)
            ->SetAsString(u"Repassado para Departamento: "_s + TChamadoTecnicoTextos::Cargos().at(alvo));
        FInteracao->Gravar();
        FCadastro->Gravar();
        FCadastro->SendToDB();
    });
    CarregaChamado(id);
}

void TfCad_MeuChamadoTecnico::AdicionarUsurio1Click()
{
    AdicionaResponsavel(0, true);
}

void TfCad_MeuChamadoTecnico::AdicionaResponsavel(int pUsuario, bool pInteracao)
{
    if (!EmEdicao() && !ListaTemLinha())
        return;
    const int usuario = pUsuario != 0 ? pUsuario
                                      : TPN_ConsultaEspecifica::FuncionarioCargo(
                                          u"(USU.STATUS = %1) and (CAD.STATUS = %2)"_s.arg(0).arg(1));
    if (usuario == 0)
        return;
    if (EmEdicao()) {
        FCadastro->IncluirResponsavel(usuario, FCadastro->CargoParaResponsavel(usuario), pInteracao);
        return;
    }
    const int id = IdDaLinha();
    CarregarParaAlterar(id);
    const quint8 cargo = FCadastro->CargoParaResponsavel(usuario);
    Alterar(id, [&] {
        FCadastro->Editar();
        FCadastro->IncluirResponsavel(usuario, cargo, pInteracao);
        FCadastro->Gravar();
        FCadastro->SendToDB();
    });
    CarregaChamado(id);
}
