#include "shell/TfCfg_CoresSistema.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TCad_CoresSistemaUsuario.h"
#include "access/TCad_Usuario.h"
#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "config/TCfg_Parametro.h"
#include "core/TColorTypes.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "shell/TFrm_PreVisualizarTema.h"
#include "shell/TPaginaContaGoogle.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCfg_CoresSistema> fCfg_CoresSistema;

namespace {

constexpr int kLarguraCliente = 363;
constexpr int kAlturaCliente = 566;
constexpr int kLarguraAoMostrar = 369;
constexpr int kLarguraEditPreview = 90;

struct TSwatch {
    const char *Rotulo;
    const char *Nome;
    const char *Coluna;
    TColor TCoresSistema::*Cor;
};

const TSwatch kSwatches[] = {
    { "Cor Fonte", "ShpFont", "COR_FONT", &TCoresSistema::CorFont },
    { "Cor Titulo", "Shp_Titulo", "COR_TITULO", &TCoresSistema::CorTitulo },
    { "Cor Fundo", "Shp_CorFundo", "COR_FUNDO", &TCoresSistema::CorFundo },
    { "Cor Fonte Titulo", "Shp_FontTitulo", "COR_FONT_TITULO", &TCoresSistema::CorFontTitulo },
    { "Cor Fonte Sec.", "Shp_FontSecundaria", "COR_FONT_SECUNDARIA", &TCoresSistema::CorFontSecundaria },
    { "Cor Destaque", "Shp_Destaque", "COR_DESTAQUE", &TCoresSistema::CorDestaque },
    { "Botão Princ.", "Shp_BotaoPrinc", "COR_BOTAO_PRINCIPAL", &TCoresSistema::CorBotaoPrincipal },
    { "Botão Sec.", "Shp_BotaoSec", "COR_BOTAO_SECUNDARIO", &TCoresSistema::CorBotaoSecundario },
    { "Outros Botões", "Shp_OutrosBotao", "COR_BOTAO_OUTROS", &TCoresSistema::CorBotaoOutros },
    { "Botões Padrão", "Shp_BotaoPadrao", "COR_BOTAO_PADRAO", &TCoresSistema::CorBotaoPadrao },
    { "Notificação", "Shp_Notificacao", "COR_NOTIFICACAO", &TCoresSistema::CorNotificacao },
};

const QString kReiniciar = u"Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"_s;

bool EdicaoGenerica()
{
    return TPN_Interface::CopyrightAtual() == u"NorviaGenerico"_s;
}

bool EhDashboard(int pTema)
{
    const auto &temas = CoresSistemaPadrao();
    return pTema >= 0 && pTema < int(temas.size()) && temas[pTema].Tipo == TSysTheme::TSysTheme_Dashboard2;
}

bool EmEdicao(const TBaseSistema &pRegistro)
{
    const TDataSetState estado = pRegistro.DtSet()->State();
    return estado == dsEdit || estado == dsInsert;
}

QStringList ColunasRedefinidas()
{
    QStringList colunas;
    for (const TSwatch &swatch : kSwatches)
        colunas << QString::fromLatin1(swatch.Coluna);
    return colunas << u"ESTILO_FONT"_s << u"IMAGEM_FUNDO"_s;
}

} // namespace

TfCfg_CoresSistema::TfCfg_CoresSistema(QWidget *AOwner, bool pCfgUsuario)
    : TModalEscurecer(AOwner)
    , FCfgUsuario(pCfgUsuario)
{
    setObjectName(u"fCfg_CoresSistema"_s);
    SetCaption(u"Configuração do Sistema"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Over the main window, as the program's other dialogs stand.
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    CriarControles();
    if (FCfgUsuario) {
        const int usuario = TDadosGerais::getInstance().UsuarioAtual().ID;
        FCadastro = TBaseSistema::Create<TCad_Usuario>(this);
        FCadastro->LoadFromDB({ Variant(usuario) });
        FCadCores = TBaseSistema::Create<TCad_CoresSistemaUsuario>(FCadastro);
        TPN_Interface::SetField(FCadastro->DataSource(), { u"NOME"_s }, DBLbl_Usuario);
        TPN_Interface::SetField(FCadCores->DataSource(), { u"MENU_DINAMICO"_s }, DBCmbBox_MenuDinamico);
        DBCmbBox_MenuDinamico->addItems(TextosMenuDinamico());
        FCadCores->LoadFromDB({ Variant(usuario) });
        CriarPaginaContaGoogle();
    } else {
        FCadastro = TBaseSistema::Create<TCfg_Parametro>(this);
        FCadastro->LoadFromDB({ Variant(1) });
        FCadCores = TBaseSistema::Create<TCad_CoresSistemaParametros>(FCadastro);
        Pnl_Topo->hide();
        FCadCores->LoadFromDB({});
    }
    setFixedSize(kLarguraCliente, kAlturaCliente - (FCfgUsuario ? 0 : Pnl_Topo->sizeHint().height()));
    GuardarValoresGravados();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    FormCreate();
    fCfg_CoresSistema = this;
}

TfCfg_CoresSistema::~TfCfg_CoresSistema() = default;

void TfCfg_CoresSistema::AbrirTemaPorUsuario(QWidget *pOwner)
{
    if (!TPN_ControleUsuario::Permissao(u"TfCfg_CoresSistema"_s, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(u"Acesso não permitido!"_s);
    TfCfg_CoresSistema dialogo(pOwner, true);
    dialogo.ShowModal();
}

// ---- building ---------------------------------------------------------------------------------

void TfCfg_CoresSistema::CriarControles()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    Pnl_Topo = Criar<TPNPanel>(u"Pnl_Topo"_s);
    CriarTopo(Pnl_Topo);
    layout->addWidget(Pnl_Topo);
    PgCtrl_Principal = Criar<TPNPageControl>(u"PgCtrl_Principal"_s);
    layout->addWidget(PgCtrl_Principal, 1);
    CriarPaginaTema();
}

void TfCfg_CoresSistema::CriarPaginaContaGoogle()
{
    TbSht_ContaGoogle = Criar<TPNTabSheet>(u"TbSht_ContaGoogle"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_ContaGoogle, u"Conta Google"_s);
    FContaGoogle
        = new TPaginaContaGoogle(*this, TbSht_ContaGoogle, TDadosGerais::getInstance().UsuarioAtual().ID);
    connect(PgCtrl_Principal, &QTabWidget::currentChanged, this, [this] { PgCtrl_PrincipalChange(); });
}

void TfCfg_CoresSistema::PgCtrl_PrincipalChange()
{
    if (FContaGoogle && PgCtrl_Principal->currentWidget() == TbSht_ContaGoogle)
        FContaGoogle->Ativar();
}

void TfCfg_CoresSistema::CriarTopo(QWidget *pPai)
{
    auto *linha = new QHBoxLayout(pPai);
    linha->setContentsMargins(4, 2, 4, 2);
    auto *rotulo = Criar<TPNLabel>(u"Lbl_Usuario"_s, pPai);
    rotulo->setText(u"Usuario"_s);
    DBLbl_Usuario = Criar<TPNLabel>(u"DBLbl_Usuario"_s, pPai);
    linha->addWidget(rotulo);
    linha->addWidget(DBLbl_Usuario, 1);
}

void TfCfg_CoresSistema::CriarPaginaTema()
{
    TbSht_Tema = Criar<TPNTabSheet>(u"TbSht_Tema"_s, PgCtrl_Principal);
    PgCtrl_Principal->AddPage(TbSht_Tema, u"Tema"_s);
    auto *coluna = new QVBoxLayout(TbSht_Tema);
    auto *escolhas = new QGridLayout;
    auto *rotuloMenu = Criar<TPNLabel>(u"Lbl_MenuDinamico"_s, TbSht_Tema);
    rotuloMenu->setText(u"Menu Dinâmico"_s);
    DBCmbBox_MenuDinamico = Criar<TPNComboBox>(u"DBCmbBox_MenuDinamico"_s, TbSht_Tema);
    auto *rotuloTema = Criar<TPNLabel>(u"Lbl_Tema"_s, TbSht_Tema);
    rotuloTema->setText(u"Tema"_s);
    RzCmb_Tema = Criar<TPNComboBox>(u"RzCmb_Tema"_s, TbSht_Tema);
    escolhas->addWidget(rotuloMenu, 0, 0);
    escolhas->addWidget(DBCmbBox_MenuDinamico, 0, 1);
    escolhas->addWidget(rotuloTema, 1, 0);
    escolhas->addWidget(RzCmb_Tema, 1, 1);
    coluna->addLayout(escolhas);
    Pnl_Customizado = Criar<TPNPanel>(u"Pnl_Customizado"_s, TbSht_Tema);
    CriarPainelCustomizado(Pnl_Customizado);
    coluna->addWidget(Pnl_Customizado, 1);
    Pnl_PreVisualizacao = Criar<TPNPanel>(u"Pnl_PreVisualizacao"_s, TbSht_Tema);
    coluna->addWidget(Pnl_PreVisualizacao, 1);
    auto *botoes = new QHBoxLayout;
    BtnExcluirEstilo = Criar<TPNButton>(u"BtnExcluirEstilo"_s, TbSht_Tema);
    BtnExcluirEstilo->setText(u"Excluir"_s);
    BtnSalvar = Criar<TPNButton>(u"BtnSalvar"_s, TbSht_Tema);
    BtnSalvar->setText(u"Salvar"_s);
    BtnCancelar = Criar<TPNButton>(u"BtnCancelar"_s, TbSht_Tema);
    BtnCancelar->setText(u"Cancelar"_s);
    botoes->addWidget(BtnExcluirEstilo);
    botoes->addStretch();
    botoes->addWidget(BtnSalvar);
    botoes->addWidget(BtnCancelar);
    coluna->addLayout(botoes);
    LigarBotao(BtnExcluirEstilo, &TfCfg_CoresSistema::BtnExcluirEstiloClick);
    LigarBotao(BtnSalvar, &TfCfg_CoresSistema::BtnSalvarClick);
    LigarBotao(BtnCancelar, &TfCfg_CoresSistema::BtnCancelarClick);
    LigarBotao(RzBtnCarregaImg, &TfCfg_CoresSistema::RzBtnCarregaImgClick);
    connect(RzCmb_Tema, &QComboBox::currentIndexChanged, this, [this] {
        try {
            RzCmb_TemaChange();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    });
}

QWidget *TfCfg_CoresSistema::CriarPainelCustomizado(QWidget *pPai)
{
    auto *grade = new QGridLayout(pPai);
    int linha = 0;
    for (const TSwatch &definicao : kSwatches) {
        auto *rotulo = Criar<TPNLabel>(u"Lbl_"_s + QString::fromLatin1(definicao.Nome), pPai);
        rotulo->setText(QString::fromUtf8(definicao.Rotulo));
        auto *swatch = Criar<TPNShape>(QString::fromLatin1(definicao.Nome), pPai);
        swatch->setFixedSize(60, 18);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->OnClick = [this, swatch](QObject *) {
            try {
                ShowDialogs(swatch);
            } catch (const std::exception &E) {
                TPN_Interface::ExceptionShow(this, E);
            }
        };
        FSwatches.insert(QString::fromLatin1(definicao.Coluna), swatch);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(swatch, linha, 1);
        ++linha;
    }
    auto *rotuloImagem = Criar<TPNLabel>(u"Lbl_ImagemFundo"_s, pPai);
    rotuloImagem->setText(u"Imagem de Fundo"_s);
    Img_Fundo = Criar<TPNImage>(u"Img_Fundo"_s, pPai);
    Img_Fundo->setFixedSize(150, 110);
    Img_Fundo->setScaledContents(true);
    Img_Fundo->setFrameShape(QFrame::Box);
    Img_Fundo->OnClick = [this](QObject *) {
        try {
            RzBtnCarregaImgClick();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(this, E);
        }
    };
    RzBtnCarregaImg = Criar<TPNButton>(u"RzBtnCarregaImg"_s, pPai);
    RzBtnCarregaImg->setText(u"Carregar Imagem"_s);
    grade->addWidget(rotuloImagem, 0, 2);
    grade->addWidget(Img_Fundo, 1, 2, 6, 1, Qt::AlignTop);
    grade->addWidget(RzBtnCarregaImg, 7, 2);
    return pPai;
}

// A button's action shows its own errors and leaves the dialog as the failure left it.
void TfCfg_CoresSistema::LigarBotao(TPNButton *pBotao, void (TfCfg_CoresSistema::*pAcao)())
{
    TPN_Botao::LigarClique(pBotao, this, [this, pAcao] { (this->*pAcao)(); });
}

// Item k (k of 1 or more) is catalogue entry k - 1: the classic themes come first.
void TfCfg_CoresSistema::PreencherTemas()
{
    const QSignalBlocker bloqueio(RzCmb_Tema);
    RzCmb_Tema->clear();
    RzCmb_Tema->addItem(u"Customizado"_s);
    const bool generica = EdicaoGenerica();
    for (const TCoresSistema &tema : CoresSistemaPadrao())
        if (tema.Tipo != TSysTheme::TSysTheme_Dashboard2 || generica)
            RzCmb_Tema->addItem(tema.Descricao);
}

// ---- state ------------------------------------------------------------------------------------

bool TfCfg_CoresSistema::CadastroEmEdicao() const
{
    return EmEdicao(*FCadastro);
}

bool TfCfg_CoresSistema::CoresEmEdicao() const
{
    return EmEdicao(*FCadCores);
}

bool TfCfg_CoresSistema::LinhaNova() const
{
    const TAbsDtSet &cores = *FCadCores->DtSet();
    return cores.State() == dsInsert
        || (!cores.IsEmpty()
            && TRegStatus(cores.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Inserting);
}

// What an existing row held when it was read, for a dashboard theme to leave it as it was.
void TfCfg_CoresSistema::GuardarValoresGravados()
{
    FGravados.clear();
    if (FCadCores->DtSet()->IsEmpty())
        return;
    for (const QString &coluna : ColunasRedefinidas())
        FGravados.insert(coluna, FCadCores->Campo(coluna)->AsVariant());
}

void TfCfg_CoresSistema::RestaurarValoresGravados()
{
    for (auto it = FGravados.cbegin(); it != FGravados.cend(); ++it)
        FCadCores->Campo(it.key())->SetAsVariant(it.value());
}

void TfCfg_CoresSistema::CopiarCores(const TCoresSistema &pTema)
{
    for (const TSwatch &swatch : kSwatches)
        FCadCores->Campo(QString::fromLatin1(swatch.Coluna))->SetAsInteger(pTema.*swatch.Cor);
    FCadCores->Campo(u"ESTILO_FONT"_s)->SetAsString(pTema.FontName);
    FCadCores->Campo(u"IMAGEM_FUNDO"_s)->Clear();
}

void TfCfg_CoresSistema::PintarSwatches()
{
    for (auto it = FSwatches.cbegin(); it != FSwatches.cend(); ++it) {
        const TField *campo = FCadCores->Campo(it.key());
        it.value()->SetBrushColor(campo->IsNull() ? 0 : campo->AsInteger());
    }
}

void TfCfg_CoresSistema::CarregarImagem()
{
    QImage imagem;
    TPN_Imagem::ImageLoadFromDB(*FCadCores->Campo(u"IMAGEM_FUNDO"_s), imagem);
    Img_Fundo->setPixmap(QPixmap::fromImage(imagem));
}

void TfCfg_CoresSistema::MostrarPreVisualizacao(int pTema)
{
    if (pTema < 1)
        return;
    FPreVisualizacao = TFrm_PreVisualizarTema::Mostrar(
        *Pnl_PreVisualizacao, CoresSistemaPadrao()[pTema], kLarguraEditPreview, false);
    Pnl_PreVisualizacao->show();
}

// Choosing "Customizado" this way keeps every column as it is.
void TfCfg_CoresSistema::SelecionarCustomizado()
{
    const QSignalBlocker bloqueio(RzCmb_Tema);
    RzCmb_Tema->setCurrentIndex(0);
    Pnl_Customizado->show();
    BtnExcluirEstilo->show();
    Pnl_PreVisualizacao->hide();
}

void TfCfg_CoresSistema::SelecionarTemaGravado()
{
    const QSignalBlocker bloqueio(RzCmb_Tema);
    if (FCadCores->DtSet()->IsEmpty()) {
        RzCmb_Tema->setCurrentIndex(1);
        return;
    }
    RzCmb_Tema->setCurrentIndex(0);
    const TField *tema = FCadCores->Campo(u"TEMA"_s);
    const int indice = tema->IsNull() ? -1 : tema->AsInteger();
    const auto &temas = CoresSistemaPadrao();
    if (indice >= 0 && indice < int(temas.size())) {
        const int item = RzCmb_Tema->findText(temas[indice].Descricao, Qt::MatchExactly);
        if (item >= 0)
            RzCmb_Tema->setCurrentIndex(item);
    }
    PintarSwatches();
}

// ---- events -----------------------------------------------------------------------------------

void TfCfg_CoresSistema::FormCreate()
{
    TPN_Interface::SetupInterface(this);
    PreencherTemas();
    SelecionarTemaGravado();
    if (!CadastroEmEdicao())
        FCadastro->Editar();
    if (FCadCores->DtSet()->IsEmpty())
        FCadCores->Incluir();
    else
        FCadCores->Editar();
    RzCmb_TemaChange();
    CarregarImagem();
}

void TfCfg_CoresSistema::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    setWindowState(Qt::WindowNoState);
    setFixedWidth(kLarguraAoMostrar);
    PgCtrl_Principal->SetActivePageIndex(0);
}

void TfCfg_CoresSistema::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        BtnCancelarClick();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

void TfCfg_CoresSistema::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = !CoresEmEdicao();
}

void TfCfg_CoresSistema::RzCmb_TemaChange()
{
    const int item = RzCmb_Tema->currentIndex();
    if (item < 1) {
        Pnl_Customizado->show();
        BtnExcluirEstilo->show();
        Pnl_PreVisualizacao->hide();
        return;
    }
    if (!CadastroEmEdicao())
        return;
    const int tema = item - 1;
    if (EhDashboard(tema)) {
        Pnl_Customizado->hide();
        BtnExcluirEstilo->hide();
        MostrarPreVisualizacao(tema);
        if (LinhaNova())
            CopiarCores(CoresSistemaPadrao()[kTemaPadraoClassico]);
        else
            RestaurarValoresGravados();
    } else {
        Pnl_Customizado->show();
        BtnExcluirEstilo->show();
        Pnl_PreVisualizacao->hide();
        CopiarCores(CoresSistemaPadrao()[tema]);
    }
    Img_Fundo->clear();
    PintarSwatches();
}

void TfCfg_CoresSistema::ShowDialogs(TPNShape *Sender)
{
    const QString coluna = FSwatches.key(Sender);
    if (coluna.isEmpty())
        return;
    auto dialogo = std::make_unique<Tf_SeletorCorPadrao>(this);
    FCorSelecao = dialogo.get();
    const auto fim = qScopeGuard([this] { FCorSelecao = nullptr; });
    dialogo->SetCorInicial(Sender->BrushColor());
    if (dialogo->ShowModal() != mrOk)
        return;
    Sender->SetBrushColor(dialogo->CorSelecionada());
    FCadCores->Campo(coluna)->SetAsInteger(dialogo->CorSelecionada());
    SelecionarCustomizado();
}

void TfCfg_CoresSistema::RzBtnCarregaImgClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(u"Imagem de Fundo"_s, u"Imagens|*.jpg;*.jpeg"_s, this);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    TPN_Imagem::JPEGSaveToDB(arquivo, *FCadCores->Campo(u"IMAGEM_FUNDO"_s));
    CarregarImagem();
    SelecionarCustomizado();
}

void TfCfg_CoresSistema::BtnSalvarClick()
{
    if (!CoresEmEdicao())
        FCadCores->Editar();
    FCadCores->Campo(u"ESTILO_FONT"_s)->SetAsString(u"Tahoma"_s);
    const int item = RzCmb_Tema->currentIndex();
    if (item >= 1) {
        FCadCores->Campo(u"TEMA"_s)->SetAsInteger(item - 1);
        FCadCores->Campo(u"TIPO"_s)->SetAsInteger(int(CoresSistemaPadrao()[item - 1].Tipo));
    } else {
        FCadCores->Campo(u"TIPO"_s)->SetAsInteger(0);
        FCadCores->Campo(u"TEMA"_s)->SetAsInteger(-1);
    }
    FCadCores->Gravar();
    FCadastro->SendToDB();
    TPN_Mensagem::Aviso(kReiniciar, this);
    Close();
}

void TfCfg_CoresSistema::BtnCancelarClick()
{
    FCadCores->Cancelar();
    FCadastro->Cancelar();
    Close();
}

void TfCfg_CoresSistema::BtnExcluirEstiloClick()
{
    if (!TPN_Mensagem::Confirmacao(u"Deseja realmente excluir as configurações do estilo?"_s))
        return;
    if (LinhaNova()) {
        FCadCores->Cancelar();
        FCadastro->Cancelar();
    } else if (!FCadCores->DtSet()->IsEmpty()) {
        FCadCores->Cancelar();
        FCadCores->Excluir();
        FCadastro->SendToDB();
    }
    Close();
}
