#include "dashboards/TfOtr_DashboardFMX.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfgNorvia.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "dashboards/TDMRel_Dashboard.h"
#include "dashboards/fmx/TDashboardPaginas.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TBaseDadosPadrao.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QDir>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAlturaCartao = 250;

// A cell of a row: its share of the row's width and its columns, each a stack of frame names
// from top to bottom.
struct TCelula {
    int Peso;
    std::vector<std::vector<QString>> Colunas;
};
using TLinha = std::vector<TCelula>;

TCelula Um(const QString &pNome, int pPeso = 1)
{
    return { pPeso, { { pNome } } };
}

const std::vector<TLinha> &LinhasTestes()
{
    static const std::vector<TLinha> linhas {
        { Um(u"Frm_DashMinhasBatidasTesteFMX"_s), Um(u"Frm_DashBancoHorasTesteFMX"_s) },
        { Um(u"Frm_DashQtdTesteUsuarioFMX"_s), Um(u"Frm_DashMeusTestesFMX"_s),
            Um(u"Frm_DashTarefasTesteFMX"_s) },
        { Um(u"Frm_DashPercTesteContestadoFMX"_s, 1), Um(u"Frm_DashTestesAbertosFMX"_s, 2) },
        { Um(u"Frm_DashTarefasAnaliseFMX"_s) },
        { Um(u"Frm_DashTarefasDigitadasFMX"_s), Um(u"Frm_DashErrosDigitadosFMX"_s),
            { 1, { { u"Frm_DashErrosDigitadosCorrigidosFMX"_s, u"Frm_DashTesteRetrabalhoFMX"_s } } } },
        { Um(u"Frm_DashInfoVersoesTesteFMX"_s) },
    };
    return linhas;
}

const std::vector<TLinha> &LinhasGerenciamentoTeste()
{
    static const std::vector<TLinha> linhas {
        { Um(u"Frm_DashAtividadesEquipeFMX"_s) },
        { Um(u"Frm_DashTesteAnaliseFMX"_s) },
        { Um(u"Frm_DashAtividadePendenteFMX"_s, 1), Um(u"Frm_DashTarefaDigitadaTipoFMX"_s, 2) },
        { Um(u"Frm_DashAtividadeEncerradaFMX"_s) },
    };
    return linhas;
}

const std::vector<TLinha> &LinhasProgramacao()
{
    static const std::vector<TLinha> linhas {
        { Um(u"Frm_DashMinhasBatidasProgFMX"_s),
            { 1, { { u"Frm_DashBancoHorasProgFMX"_s, u"Frm_DashTarefasFMX"_s } } } },
        { { 1,
              { { u"Frm_DashPontosVersaoGeralFMX"_s, u"Frm_DashMeusPontosVersaoFMX"_s },
                  { u"Frm_DashFalhasVersaoGeralFMX"_s, u"Frm_DashMinhasFalhasVersaoFMX"_s } } },
            Um(u"Frm_DashInfoTarefasFMX"_s) },
        { Um(u"Frm_DashRequisicoesFMX"_s) },
        { Um(u"Frm_DashInfoVersoesProgFMX"_s) },
    };
    return linhas;
}

TFrm_ItemDashboardFMX *PorNome(const std::vector<TFrm_ItemDashboardFMX *> &pCartoes, const QString &pNome)
{
    for (TFrm_ItemDashboardFMX *cartao : pCartoes)
        if (cartao->objectName() == pNome)
            return cartao;
    throw TExceptionErroInterno(u"O cartão \"%1\" não existe nesta página."_s.arg(pNome));
}

// The page's rows stacked from the top; every card fills its cell.
void Dispor(QWidget *pConteudo, const std::vector<TFrm_ItemDashboardFMX *> &pCartoes,
    const std::vector<TLinha> &pLinhas)
{
    auto *coluna = new QVBoxLayout(pConteudo);
    for (const TLinha &linha : pLinhas) {
        auto *fila = new QHBoxLayout;
        coluna->addLayout(fila);
        for (const TCelula &celula : linha) {
            auto *colunas = new QHBoxLayout;
            fila->addLayout(colunas, celula.Peso);
            for (const std::vector<QString> &pilha : celula.Colunas) {
                auto *empilhados = new QVBoxLayout;
                colunas->addLayout(empilhados);
                for (const QString &nome : pilha) {
                    TFrm_ItemDashboardFMX *cartao = PorNome(pCartoes, nome);
                    cartao->SetAlturaMinima(kAlturaCartao);
                    empilhados->addWidget(cartao);
                }
            }
        }
    }
    coluna->addStretch();
}

// The scroll view resizes its content no more while the page is grabbed at its full height.
class TAlturaTotal {
public:
    explicit TAlturaTotal(QScrollArea *pRolagem)
        : FRolagem(pRolagem)
    {
        QWidget *conteudo = FRolagem->widget();
        // Size changes of the cards not yet laid out count too.
        conteudo->layout()->activate();
        FRolagem->setWidgetResizable(false);
        conteudo->resize(
            conteudo->width(), std::max(conteudo->minimumSizeHint().height(), conteudo->sizeHint().height()));
    }
    ~TAlturaTotal() { FRolagem->setWidgetResizable(true); }
    TAlturaTotal(const TAlturaTotal &) = delete;
    TAlturaTotal &operator=(const TAlturaTotal &) = delete;

private:
    QScrollArea *FRolagem;
};

} // namespace

TfOtr_DashboardFMX::TfOtr_DashboardFMX(QWidget *AOwner)
    : TPNFrame(AOwner)
    , FDashController(new TOtr_DashboardItemControllerFMX(this))
{
    setObjectName(u"fOtr_DashboardFMX"_s);
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    Vw_Geral = new TPNPanel(this);
    Vw_Geral->setObjectName(u"Vw_Geral"_s);
    disposicao->addWidget(Vw_Geral);
    auto *geral = new QVBoxLayout(Vw_Geral);
    geral->setContentsMargins(0, 0, 0, 0);
    TbCtrl_Principal = new QStackedWidget(Vw_Geral);
    TbCtrl_Principal->setObjectName(u"TbCtrl_Principal"_s);
    geral->addWidget(TbCtrl_Principal);

    Scrl_Teste = CriarPagina(u"TbIt_Testes"_s, u"Scrl_Teste"_s, TbIt_Testes);
    Scrl_GerenciamentoTeste
        = CriarPagina(u"TbIt_GerenciamentoTeste"_s, u"Scrl_GerenciamentoTeste"_s, TbIt_GerenciamentoTeste);
    Scrl_Prog = CriarPagina(u"TbIt_Programacao"_s, u"Scrl_Prog"_s, TbIt_Programacao);
    Scrl_Inicio = CriarPagina(u"TbIt_Inicio"_s, u"Scrl_Inicio"_s, TbIt_Inicio);
    Scrl_Analytics = CriarPagina(u"TbIt_Analytics"_s, u"Scrl_Analytics"_s, TbIt_Analytics);

    FTestes = { TbIt_Testes, Scrl_Teste, TDashboardPaginas::CriarTestes(Scrl_Teste->widget()) };
    FGerenciamentoTeste = { TbIt_GerenciamentoTeste, Scrl_GerenciamentoTeste,
        TDashboardPaginas::CriarGerenciamentoTeste(Scrl_GerenciamentoTeste->widget()) };
    FProgramacao = { TbIt_Programacao, Scrl_Prog, TDashboardPaginas::CriarProgramacao(Scrl_Prog->widget()) };
    Dispor(Scrl_Teste->widget(), FTestes.Cartoes, LinhasTestes());
    Dispor(Scrl_GerenciamentoTeste->widget(), FGerenciamentoTeste.Cartoes, LinhasGerenciamentoTeste());
    Dispor(Scrl_Prog->widget(), FProgramacao.Cartoes, LinhasProgramacao());
    TbCtrl_Principal->setCurrentWidget(TbIt_GerenciamentoTeste);
}

TfOtr_DashboardFMX::~TfOtr_DashboardFMX()
{
    delete FDashController;
}

QScrollArea *TfOtr_DashboardFMX::CriarPagina(const QString &pAba, const QString &pRolagem, QWidget *&pPagina)
{
    pPagina = new QWidget(TbCtrl_Principal);
    pPagina->setObjectName(pAba);
    auto *disposicao = new QVBoxLayout(pPagina);
    disposicao->setContentsMargins(0, 0, 0, 0);
    auto *rolagem = new QScrollArea(pPagina);
    rolagem->setObjectName(pRolagem);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *conteudo = new QWidget;
    conteudo->setObjectName(pRolagem + u"_Conteudo"_s);
    conteudo->setAutoFillBackground(false);
    rolagem->setWidget(conteudo);
    rolagem->viewport()->setAutoFillBackground(false);
    disposicao->addWidget(rolagem);
    TbCtrl_Principal->addWidget(pPagina);
    return rolagem;
}

TFrm_ItemDashboardFMX *TfOtr_DashboardFMX::Cartao(const QString &pNome) const
{
    for (const TPagina *pagina : { &FTestes, &FGerenciamentoTeste, &FProgramacao })
        for (TFrm_ItemDashboardFMX *cartao : pagina->Cartoes)
            if (cartao->objectName() == pNome)
                return cartao;
    return nullptr;
}

void TfOtr_DashboardFMX::Abrir(const TPagina &pPagina)
{
    FDashController->clearFrames();
    for (TFrm_ItemDashboardFMX *cartao : pPagina.Cartoes)
        FDashController->Add(cartao);
    TbCtrl_Principal->setCurrentWidget(pPagina.Aba);
}

void TfOtr_DashboardFMX::AbrirProgramacao()
{
    Abrir(FProgramacao);
}

void TfOtr_DashboardFMX::AbrirTeste()
{
    Abrir(FTestes);
}

void TfOtr_DashboardFMX::AbrirGerenciamentoTeste()
{
    Abrir(FGerenciamentoTeste);
}

void TfOtr_DashboardFMX::AbrirAnalytics()
{
    FDashController->clearFrames();
    TbCtrl_Principal->setCurrentWidget(TbIt_Analytics);
}

void TfOtr_DashboardFMX::Reload(
    TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa, bool pForce)
{
    FDashController->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
}

void TfOtr_DashboardFMX::Print(const QString &pEmpresa)
{
    QScrollArea *rolagem = nullptr;
    QString titulo;
    if (TbCtrl_Principal->currentWidget() == TbIt_Testes) {
        rolagem = Scrl_Teste;
        titulo = u"Dashboard Testes"_s;
    } else if (TbCtrl_Principal->currentWidget() == TbIt_GerenciamentoTeste) {
        rolagem = Scrl_GerenciamentoTeste;
        titulo = u"Dashboard Gerenciamento de Teste"_s;
    } else if (TbCtrl_Principal->currentWidget() == TbIt_Programacao) {
        rolagem = Scrl_Prog;
        titulo = u"Dashboard Programação"_s;
    } else
        throw TExceptionValidacao(u"Abra um dashboard para imprimir."_s);
    auto relatorio = std::make_unique<TDMRel_Dashboard>();
    const QTemporaryDir pasta(QDir(TPN_Sistema::GetTempDir()).filePath(u"print_XXXXXX"_s));
    if (!pasta.isValid())
        throw TExceptionErroInterno(u"Não foi possível criar a pasta temporária da impressão."_s);
    const QString arquivo
        = pasta.filePath(u"print_"_s + TPN_String::GetNumber(TPN_Sistema::GetUID(false)) + u".jpg"_s);
    const QSize tamanho = FotografarPagina(rolagem, arquivo);
    relatorio.release()->ImprimirDashboard(titulo, pEmpresa, arquivo, tamanho.width(), tamanho.height());
}

QSize TfOtr_DashboardFMX::FotografarPagina(QScrollArea *pRolagem, const QString &pArquivo)
{
    const TAlturaTotal alturaTotal(pRolagem);
    const QPixmap foto = pRolagem->widget()->grab();
    if (!foto.save(pArquivo))
        throw TExceptionErroInterno(u"Não foi possível gravar a imagem do dashboard."_s);
    return foto.size();
}

int TfOtr_DashboardFMX::CargoUsuario()
{
    const Variant cargo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(TDadosGerais::getInstance().UsuarioAtual().ID), u"sys.ID"_s,
        u"CADASTRO c join CADASTRO_FUNCIONARIO cf on (cf.FK_CADASTRO = c.ID) "
        "join CADASTRO_FUNCAO cfc on (cfc.ID = cf.FK_FUNCAO) "
        "join SYS_USUARIO sys on (sys.FK_FUNCIONARIO = c.ID)"_s,
        u"cfc.TIPO"_s);
    return cargo.IsNullOrEmpty() ? kSemCargo : cargo.AsInteger();
}

bool TfOtr_DashboardFMX::ProgramacaoValido()
{
    return CargoUsuario() == int(TCargoTipo::CarTp_Programador);
}

bool TfOtr_DashboardFMX::TesteValido()
{
    return CargoUsuario() == int(TCargoTipo::CarTp_Teste);
}

bool TfOtr_DashboardFMX::AnalyticsValido()
{
    switch (CargoUsuario()) {
    case int(TCargoTipo::CarTp_Suporte):
    case int(TCargoTipo::CarTp_Programador):
    case int(TCargoTipo::CarTp_Teste):
    case int(TCargoTipo::CarTp_Suporte2):
    case int(TCargoTipo::CarTp_Suporte3):
    case int(TCargoTipo::CarTp_Requisitos):
        return true;
    default:
        return false;
    }
}

bool TfOtr_DashboardFMX::GerenciamentoTesteValido()
{
    return TPN_ControleUsuario::Permissao(u"RelGerenciamentoTeste"_s, T_ModulosSistema::Modulos());
}

const TfOtr_DashboardFMX::TAcesso &TfOtr_DashboardFMX::Acesso()
{
    if (!FAcesso)
        FAcesso = TAcesso { ProgramacaoValido(), TesteValido(), GerenciamentoTesteValido() };
    return *FAcesso;
}

void TfOtr_DashboardFMX::Bloquear(const TPagina &pPagina)
{
    for (TFrm_ItemDashboardFMX *cartao : pPagina.Cartoes)
        cartao->SetHabilitado(false);
    pPagina.Rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pPagina.Rolagem->setEnabled(false);
    pPagina.Rolagem->hide();
}

void TfOtr_DashboardFMX::FormShow()
{
    TPN_InterfaceFMX::SetupInterface(this);
    TPN_Tema::Pintar(Vw_Geral, CoresSistema().CorFundo);
    for (QScrollArea *rolagem :
        { Scrl_Teste, Scrl_GerenciamentoTeste, Scrl_Prog, Scrl_Inicio, Scrl_Analytics })
        rolagem->verticalScrollBar()->setValue(0);
    if (!Acesso().GerenciamentoTeste)
        Bloquear(FGerenciamentoTeste);
    if (!Acesso().Teste)
        Bloquear(FTestes);
    if (!Acesso().Programacao)
        Bloquear(FProgramacao);
}

void TfOtr_DashboardFMX::showEvent(QShowEvent *pEvento)
{
    TPNFrame::showEvent(pEvento);
    if (!std::exchange(FMostrado, true))
        FormShow();
}
