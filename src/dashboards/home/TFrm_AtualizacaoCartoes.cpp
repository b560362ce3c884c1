#include "dashboards/home/TFrm_AtualizacaoCartoes.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/ISuporteExterno.h"
#include "core/TDadosGerais.h"
#include "dashboards/home/TOtr_AtualizacaoItens.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"
#include "services/IAlertTelas.h"
#include "services/T_AlertConfig.h"
#include "shell/TOtr_MainController.h"
#include "support/followup/TCns_Acompanhamento.h"
#include "support/followup/TfCad_Acompanhamento.h"
#include "support/tasks/TfOtr_ExecutarTarefa.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TColor clGreen = 0x008000;
// The system's hot-track colour, as the domain card is designed (stored as "clHotLight").
constexpr TColor clHotLight = clSystemColor | 26;
constexpr int kTituloAltura = 30;
constexpr int kAcaoAbrir = 1;

// Access to the card's screen or function for the logged-in user, without a supervisor's
// login; a module missing from the catalogue is an error of the card.
bool PermissaoAcesso(const QString &pModulo)
{
    return TPN_ControleUsuario::Permissao(TDadosGerais::getInstance().UsuarioAtual().ID,
        TPN_ControleUsuario::ProcuraModulo(pModulo, T_ModulosSistema::Modulos()), false, false,
        TPermissaoTipo::TPrmssTp_Acesso);
}

bool PermissaoPonto(const QString &pModulo)
{
    return TOtr_MainController::UsuarioComBancoHoras() && PermissaoAcesso(pModulo);
}

TPNLabel *CriarTexto(TPNFrame &pFrame, const QString &pNome, const QString &pTexto, const QRect &pArea,
    Qt::Alignment pAlinhamento = Qt::AlignLeft | Qt::AlignVCenter, bool pNegrito = false)
{
    auto *texto = pFrame.Criar<TPNLabel>(pNome);
    texto->setText(pTexto);
    texto->setGeometry(pArea);
    texto->setAlignment(pAlinhamento);
    QFont fonte = texto->font();
    fonte.setBold(pNegrito);
    texto->setFont(fonte);
    TPN_Tema::CorFonte(texto, 0xFFFFFF);
    return texto;
}

TPNLabel *CriarTitulo(TPNFrame &pFrame, const QRect &pArea, const QString &pTexto, Qt::Alignment pAlinhamento)
{
    return CriarTexto(pFrame, u"Lbl_Titulo"_s, pTexto, pArea, pAlinhamento, true);
}

// The key of the dataset's current row, 0 when the dataset is empty.
int ChaveAtual(TDataSet *pDados, const QString &pCampo)
{
    if (!pDados || pDados->IsEmpty())
        return 0;
    return pDados->FieldByName(pCampo).AsInteger();
}

// Opens pTela and positions every open screen of that class on pChave. Nothing happens without
// a row or without a main window that opens screens.
template <class TAlvo>
void AbrirNaLinha(int pChave, const QString &pTela, const std::function<void(TAlvo &)> &pPosicionar)
{
    if (pChave <= 0 || !T_AlertConfig::Abrir(pTela))
        return;
    T_AlertConfig::ParaCada<TAlvo>(pTela, pPosicionar);
}

bool ItemAbrir(const QAction *pItem)
{
    return pItem && pItem->data().toInt() == kAcaoAbrir;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The list card

TFrm_AtualizacaoLista::TFrm_AtualizacaoLista(QWidget *AOwner, const TDesenho &pDesenho)
    : TFrm_AtualizacaoItem(AOwner)
{
    SetColor(pDesenho.Cor);
    const bool centrado = pDesenho.Grade.width() > DimensoesDoTamanho(TTamanho::Tm_M).Largura;
    Lbl_Titulo = CriarTitulo(*this, { 8, 4, pDesenho.Grade.width() - 16, kTituloAltura - 4 }, pDesenho.Titulo,
        centrado ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    DBCtrlGrid_Dados = Criar<TDBCtrlGrid>(
        u"DBCtrlGrid_Dados"_s, this, u"DBCtrlGrid_Dados"_s, pDesenho.Colunas, pDesenho.AlturaLinha);
    DBCtrlGrid_Dados->setGeometry(pDesenho.Grade);
}

TDataSet *TFrm_AtualizacaoLista::Dados() const
{
    return FDados ? FDados->DataSet() : nullptr;
}

bool TFrm_AtualizacaoLista::TemRegistro() const
{
    const TDataSet *dados = Dados();
    return dados && !dados->IsEmpty();
}

void TFrm_AtualizacaoLista::Atualizar()
{
    FDados->Atualizar();
    TFrm_AtualizacaoItem::Atualizar();
}

void TFrm_AtualizacaoLista::Mostrar(TOtr_AtualizacaoItem *pDados)
{
    FDados = pDados;
    DBCtrlGrid_Dados->SetDataSource(pDados->DataSource());
    LigarDados(pDados);
}

void TFrm_AtualizacaoLista::AbrirMenuAoClicar(QMenu *pMenu)
{
    connect(DBCtrlGrid_Dados, &TDBCtrlGrid::Clique, pMenu,
        [pMenu](const QPoint &pPosicao) { pMenu->popup(pPosicao); });
}

QMenu *TFrm_AtualizacaoLista::CriarMenu(
    const QString &pNome, const QString &pAbrir, std::function<void()> pClick)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(pNome);
    QAction *abrir = menu->addAction(pAbrir);
    abrir->setData(kAcaoAbrir);
    connect(abrir, &QAction::triggered, this, std::move(pClick));
    menu->addAction(u"Cancelar"_s);
    AbrirMenuAoClicar(menu);
    return menu;
}

// ---------------------------------------------------------------------------------------------
// Requests whose test failed

TFrm_AtualizacaoRequisicaoErro::TFrm_AtualizacaoRequisicaoErro(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x008080FF, u"Requisiçoes c/ Erro no Teste"_s,
            { { u"DBLbl_ID"_s, u"ID"_s, 40 }, { u"DBLbl_Sistema"_s, u"LKP_DESCRICAO_SISTEMA"_s, 197 },
                { u"DBLbl_Versao"_s, u"LKP_DESCRICAO_VERSAO"_s, 63 } } })
    , FRequisicaoErro(new TOtr_AtualizacaoItemRequisicaoErro(this))
{
    Mostrar(FRequisicaoErro);
    Menu_AbrirRequisicao = CriarMenu(u"Menu_AbrirRequisicao"_s, u"Abrir Digitação"_s,
        [this] { MenuItemClick(Menu_AbrirRequisicao->actions().value(0)); });
}

QString TFrm_AtualizacaoRequisicaoErro::GetDescricao() const
{
    return u"Requisições com Erro no Teste"_s;
}

QString TFrm_AtualizacaoRequisicaoErro::GetUUID() const
{
    return u"{C744B4D7-5720-4F48-926A-4214DCC2DDAC}"_s;
}

bool TFrm_AtualizacaoRequisicaoErro::GetPermicao()
{
    return PermissaoAcesso(u"TfCad_Requisicao"_s);
}

void TFrm_AtualizacaoRequisicaoErro::MenuItemClick(QAction *pItem)
{
    if (!ItemAbrir(pItem))
        return;
    const int requisicao = ChaveAtual(Dados(), u"ID"_s);
    AbrirNaLinha<IObtemRequisicao>(requisicao, u"TfCad_Requisicao"_s,
        [requisicao](IObtemRequisicao &pTela) { pTela.GetRequisicao(requisicao, true); });
}

// ---------------------------------------------------------------------------------------------
// Latest released versions

TFrm_UltimasVersoes::TFrm_UltimasVersoes(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x00C08000, u"Últimas versões lançadas"_s,
            { { u"DBLbl_Empresa"_s, u"EMPRESA"_s, 151 }, { u"DBLbl_Versao"_s, u"VERSAO"_s, 85 },
                { u"DBLbl_Data"_s, u"DATA_HORA"_s, 73 } } })
    , FUltimasVersoes(new TOtr_AtualizacaoItemUltimasVersoes(this))
{
    Mostrar(FUltimasVersoes);
}

QString TFrm_UltimasVersoes::GetDescricao() const
{
    return u"Ultimas versões lançadas"_s;
}

QString TFrm_UltimasVersoes::GetUUID() const
{
    return u"{DB773D6F-7D80-4F3B-A73B-EDBF0C647EA3}"_s;
}

void TFrm_UltimasVersoes::Atualizar()
{
    FUltimasVersoes->Atualizar();
    FUltimasVersoes->DataSet()->First();
    TFrm_AtualizacaoItem::Atualizar();
}

// ---------------------------------------------------------------------------------------------
// The user's coming on-site visits

TFrm_AtualizacaoItemSuporteExterno::TFrm_AtualizacaoItemSuporteExterno(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { clGreen, u"Meus Suportes Externos"_s,
            { { u"DBLbl_HoraInicio"_s, u"HORA_INICIO"_s, 63 },
                { u"DbLbl_Cliente"_s, u"LKP_CLIENTE"_s, 255 } } })
    , FConsulta(new TOtr_AtualizacaoItemSuporteExterno(this))
{
    Mostrar(FConsulta);
    Menu_AbrirSuporteExterno = CriarMenu(u"Menu_AbrirSuporteExterno"_s, u"Abrir"_s,
        [this] { MenuItemClick(Menu_AbrirSuporteExterno->actions().value(0)); });
}

QString TFrm_AtualizacaoItemSuporteExterno::GetDescricao() const
{
    return u"Meus Suportes Externos"_s;
}

QString TFrm_AtualizacaoItemSuporteExterno::GetUUID() const
{
    return u"{CE1645E1-6ACE-41F3-921F-311084B67FD5}"_s;
}

bool TFrm_AtualizacaoItemSuporteExterno::GetPermicao()
{
    return PermissaoAcesso(u"TfOtr_ExecutarSuporteExterno"_s);
}

void TFrm_AtualizacaoItemSuporteExterno::MenuItemClick(QAction *pItem)
{
    if (!ItemAbrir(pItem))
        return;
    const int visita = ChaveAtual(Dados(), u"SUP_EXTERNO_ID"_s);
    AbrirNaLinha<ISuporteExterno>(visita, u"TfCad_AgendaSuporteExterno"_s,
        [visita](ISuporteExterno &pTela) { pTela.GetSuporteExterno(visita); });
}

// ---------------------------------------------------------------------------------------------
// Support tasks waiting for the user

TFrm_AtualizacaoTarefaSuporte::TFrm_AtualizacaoTarefaSuporte(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x00808040, u"Tarefa de Suporte"_s,
            { { u"DBLbl_ID"_s, u"ID"_s, 40 }, { u"DBLbl_Empresa"_s, u"LKP_EMPRESA"_s, 211 },
                { u"DBLbl_Data"_s, u"DATA_HORA"_s, 51 } } })
    , FTarefaSuporte(new TOtr_AtualizacaoItemTarefaSuporte(this))
{
    Mostrar(FTarefaSuporte);
    Menu_AbrirTarefaSuporte = CriarMenu(u"Menu_AbrirTarefaSuporte"_s, u"Abrir"_s,
        [this] { MenuItemClick(Menu_AbrirTarefaSuporte->actions().value(0)); });
}

QString TFrm_AtualizacaoTarefaSuporte::GetDescricao() const
{
    return u"Tarefa de Suporte"_s;
}

QString TFrm_AtualizacaoTarefaSuporte::GetUUID() const
{
    return u"{12E06C60-40E8-4BA8-8437-725D5AB6EBC7}"_s;
}

bool TFrm_AtualizacaoTarefaSuporte::GetPermicao()
{
    return PermissaoAcesso(u"TfOtr_ExecutarTarefa"_s);
}

void TFrm_AtualizacaoTarefaSuporte::MenuItemClick(QAction *pItem)
{
    if (!ItemAbrir(pItem))
        return;
    const int tarefa = ChaveAtual(Dados(), u"ID"_s);
    AbrirNaLinha<TfOtr_ExecutarTarefa>(tarefa, u"TfOtr_ExecutarTarefa"_s,
        [tarefa](TfOtr_ExecutarTarefa &pTela) { pTela.GetTarefaSuporte(tarefa); });
}

// ---------------------------------------------------------------------------------------------
// Follow-ups due

TFrm_Acompanhamento::TFrm_Acompanhamento(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x0075171F, u"Próximos Acompanhamentos"_s,
            { { u"DBLbl_ID"_s, u"ID"_s, 40 }, { u"DBLbl_Cliente"_s, u"LKP_CLIENTE"_s, 211 },
                { u"DBLbl_Data"_s, u"PROXIMA_DATA"_s, 51 } } })
    , FConsulta(TCns_Acompanhamento::Create<TCns_Acompanhamento>(this))
{
    DBCtrlGrid_Dados->SetDataSource(FConsulta->DataSource());
    connect(DBCtrlGrid_Dados, &TDBCtrlGrid::DuploClique, this, &TFrm_Acompanhamento::A1Click);
}

QString TFrm_Acompanhamento::GetDescricao() const
{
    return u"Acompanhamento"_s;
}

QString TFrm_Acompanhamento::GetUUID() const
{
    return u"{2BED4100-2A23-4F5E-86AD-2BBF56FAD07F}"_s;
}

bool TFrm_Acompanhamento::TemRegistro() const
{
    const TDataSet *dados = FConsulta->DtSet();
    return dados && dados->Active() && !dados->IsEmpty();
}

bool TFrm_Acompanhamento::GetPermicao()
{
    return PermissaoAcesso(u"TfCad_Acompanhamento"_s);
}

void TFrm_Acompanhamento::Atualizar()
{
    FConsulta->NoFinalizado = true;
    FConsulta->First = 10;
    FConsulta->Abrir();
    FConsulta->DtSet()->First();
    // The picture follows the rows here as on the other cards.
    AtualizarInterface();
}

void TFrm_Acompanhamento::A1Click()
{
    TDataSet *dados = FConsulta->DtSet();
    const int acompanhamento = dados && dados->Active() ? ChaveAtual(dados, u"ID"_s) : 0;
    AbrirNaLinha<TfCad_Acompanhamento>(acompanhamento, u"TfCad_Acompanhamento"_s,
        [acompanhamento](TfCad_Acompanhamento &pTela) { pTela.PesquisaPorID(acompanhamento); });
}

// ---------------------------------------------------------------------------------------------
// Domains near expiry and full disks

TFrm_AtualizacaoDominioExpirarem::TFrm_AtualizacaoDominioExpirarem(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { clHotLight, u"Domínios Perto de Expirarem"_s,
            { { u"DBLbl_ID"_s, u"ID"_s, 40 }, { u"DBLbl_Dominio"_s, u"DOMINIO"_s, 210 },
                { u"DBLbl_Data"_s, u"DATAEXPIRA"_s, 60 } } })
    , FDominio(new TOtr_AtualizacaoItemDominiosExpirar(this))
{
    Mostrar(FDominio);
}

QString TFrm_AtualizacaoDominioExpirarem::GetDescricao() const
{
    return u"Domínios Perto de Expirarem"_s;
}

QString TFrm_AtualizacaoDominioExpirarem::GetUUID() const
{
    return u"{74CF90BD-6BE5-4BE3-9F7A-6EC606117B32}"_s;
}

bool TFrm_AtualizacaoDominioExpirarem::GetPermicao()
{
    return PermissaoAcesso(u"FuncAlterarEcommerce"_s);
}

TFrm_PercentualDisco::TFrm_PercentualDisco(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x00A79700, u"Percentual Disco E-commerce"_s,
            { { u"DBLbl_ID"_s, u"ID"_s, 40 }, { u"DBLbl_Empresa"_s, u"LKP_EMPRESA"_s, 210 },
                { u"DBLbl_Percentual"_s, u"PERCENTUAL_DISCO"_s, 60 } } })
    , FPercentualDisco(new TOtr_AtualizacaoPercentualDisco(this))
{
    Mostrar(FPercentualDisco);
}

QString TFrm_PercentualDisco::GetDescricao() const
{
    return u"Percentual Disco E-commerce"_s;
}

QString TFrm_PercentualDisco::GetUUID() const
{
    return u"{C613B40F-5D66-489F-BCB8-E36645701F19}"_s;
}

bool TFrm_PercentualDisco::GetPermicao()
{
    return PermissaoAcesso(u"TfCad_ClienteSuporte"_s);
}

// ---------------------------------------------------------------------------------------------
// The hour-bank balance

TFrm_SaldoBancoHoras::TFrm_SaldoBancoHoras(QWidget *AOwner)
    : TFrm_AtualizacaoItem(AOwner)
    , FBancoHoras(new TOtr_AtualizacaoSaldoBancoHoras(this))
{
    constexpr TColor kCor = 0x009B5701;
    SetColor(kCor);
    FBancoHoras->FUsuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    Lbl_Titulo = CriarTitulo(*this, { 0, 4, 280, kTituloAltura - 4 }, u"Banco de Horas"_s, Qt::AlignCenter);
    Pnl_SaldoAtual = Criar<TPNPanel>(u"Pnl_SaldoAtual"_s);
    Pnl_SaldoAtual->setGeometry(0, kTituloAltura + 6, 280, 100);
    TPN_Tema::Pintar(Pnl_SaldoAtual, kCor);
    DBLbl_SaldoAtual = Criar<TPNLabel>(u"DBLbl_SaldoAtual"_s, Pnl_SaldoAtual);
    DBLbl_SaldoAtual->setGeometry(0, 8, 280, 56);
    DBLbl_SaldoAtual->setAlignment(Qt::AlignCenter);
    QFont grande = DBLbl_SaldoAtual->font();
    grande.setBold(true);
    grande.setPointSize(26);
    DBLbl_SaldoAtual->setFont(grande);
    TPN_Tema::CorFonte(DBLbl_SaldoAtual, 0xFFFFFF);
    Lbl_Saldo = Criar<TPNLabel>(u"Lbl_Saldo"_s, Pnl_SaldoAtual);
    Lbl_Saldo->setText(u"Saldo"_s);
    Lbl_Saldo->setGeometry(0, 66, 280, 24);
    Lbl_Saldo->setAlignment(Qt::AlignCenter);
    TPN_Tema::CorFonte(Lbl_Saldo, 0xFFFFFF);
    TPN_Interface::SetField(FBancoHoras->DataSource(), { u"SALDO_ATUAL"_s }, DBLbl_SaldoAtual);
    for (TPNClicavel *clicavel :
        std::initializer_list<TPNClicavel *> { Pnl_SaldoAtual, DBLbl_SaldoAtual, Lbl_Saldo })
        clicavel->OnClick = [this](QObject *) { AbrirRelatorio(); };
    LigarDados(FBancoHoras);
}

QWidget *TFrm_SaldoBancoHoras::GetContainer() const
{
    return Pnl_SaldoAtual;
}

bool TFrm_SaldoBancoHoras::TemRegistro() const
{
    return !FBancoHoras->DataSet()->IsEmpty();
}

QString TFrm_SaldoBancoHoras::GetDescricao() const
{
    return u"Banco de Horas"_s;
}

QString TFrm_SaldoBancoHoras::GetUUID() const
{
    return u"{6AC26962-A8EC-4982-BA4A-0E3FA8D6121B}"_s;
}

bool TFrm_SaldoBancoHoras::GetPermicao()
{
    return PermissaoPonto(u"TfRel_BancoHoras"_s);
}

void TFrm_SaldoBancoHoras::Atualizar()
{
    FBancoHoras->Atualizar();
    FBancoHoras->DataSet()->First();
    TFrm_AtualizacaoItem::Atualizar();
}

void TFrm_SaldoBancoHoras::AbrirRelatorio()
{
    T_AlertConfig::Abrir(u"TfRel_BancoHoras"_s);
}

// ---------------------------------------------------------------------------------------------
// The five-day tally

TFrm_ApuracaoFuncionario::TFrm_ApuracaoFuncionario(QWidget *AOwner)
    : TFrm_AtualizacaoLista(AOwner,
        { 0x00C06515, u"Apuração Últimos 5 Dias"_s,
            { { u"DBLbl_Dia"_s, u"DIA"_s, 73 }, { u"DBLbl_Batidas"_s, u"BATIDAS"_s, 297 },
                { u"DBLbl_HoraTrabalhadas"_s, u"HORA_TRABALHADAS"_s, 89, Qt::AlignRight } },
            { 0, 56, 513, 165 }, 33 })
    , FApuracao(new TOtr_AtualizacaoApuracaoFuncionario(this))
{
    FApuracao->FUsuario = TDadosGerais::getInstance().UsuarioAtual().ID;
    Lbl_Dia = CriarTexto(*this, u"Lbl_Dia"_s, u"Dia"_s, { 2, 34, 73, 20 });
    Lbl_Batidas = CriarTexto(*this, u"Lbl_Batidas"_s, u"Batidas"_s, { 75, 34, 297, 20 });
    Lbl_Trabalhadas = CriarTexto(*this, u"Lbl_Trabalhadas"_s, u"Trabalhadas"_s, { 372, 34, 89, 20 },
        Qt::AlignRight | Qt::AlignVCenter);
    Mostrar(FApuracao);
    connect(DBCtrlGrid_Dados, &TDBCtrlGrid::Clique, this, &TFrm_ApuracaoFuncionario::AbrirRelatorio);
}

QString TFrm_ApuracaoFuncionario::GetDescricao() const
{
    return u"Apuração Últimos 5 Dias"_s;
}

QString TFrm_ApuracaoFuncionario::GetUUID() const
{
    return u"{12C7D324-C5A5-40A7-987A-4AB4DA5E3F58}"_s;
}

bool TFrm_ApuracaoFuncionario::GetPermicao()
{
    return PermissaoPonto(u"TfRel_BatidasPonto"_s);
}

void TFrm_ApuracaoFuncionario::AbrirRelatorio()
{
    T_AlertConfig::Abrir(u"TfRel_BatidasPonto"_s);
}
