#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

#include "access/TAnelProgresso.h"
#include "access/TPN_Mensagem.h"
#include "access/TPN_MensagemDashboard2.h"
#include "core/Rtl_Format.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComum.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "widgets/TPNIcones.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTagEstiloProprio = -999;
constexpr TAlphaColor kCorErro = 0xFFFD0505;

template <class TLayout> TLayout *Disposicao(QWidget *pDono, int pMargem = 0)
{
    auto *disposicao = new TLayout(pDono);
    disposicao->setContentsMargins(pMargem, pMargem, pMargem, pMargem);
    disposicao->setSpacing(0);
    return disposicao;
}

constexpr TAlphaColor kBranco = 0xFFFFFFFF;

void Glifo(TButtonView *pBotao, TPNIcone pIcone, int pTamanho)
{
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(pTamanho);
    pBotao->setFont(fonte);
    pBotao->setText(QString(glifo.Codigo));
    pBotao->setFlat(true);
    pBotao->setFixedWidth(30);
    pBotao->setCursor(Qt::PointingHandCursor);
}

// The dashboard look gives a styled button the theme's font; an icon keeps its icon font.
void ManterFonteDoGlifo(TButtonView *pBotao)
{
    if (!pBotao->FontFamily().isEmpty())
        pBotao->SetFontFamily(pBotao->font().family());
}

// The part of the cache key after TIPO: NULL keys when the load has no company or user.
QString CondicaoChave(int pEmpresa, int pUsuario)
{
    return u"TIPO = :TIPO and MES_ANO = :MES_ANO and "_s
        + (pEmpresa == 0 ? u"FK_EMPRESA is null"_s : u"FK_EMPRESA = :EMPRESA"_s) + u" and "_s
        + (pUsuario == 0 ? u"FK_USUARIO is null"_s : u"FK_USUARIO = :USUARIO"_s);
}

template <class TComando>
void LigarChave(TComando &pComando, TDashboardItem pTipo, const QString &pPeriodo, int pEmpresa, int pUsuario)
{
    pComando.ParamByName(u"TIPO"_s).SetAsInteger(static_cast<int>(pTipo));
    pComando.ParamByName(u"MES_ANO"_s).SetAsString(pPeriodo);
    if (pEmpresa != 0)
        pComando.ParamByName(u"EMPRESA"_s).SetAsInteger(pEmpresa);
    if (pUsuario != 0)
        pComando.ParamByName(u"USUARIO"_s).SetAsInteger(pUsuario);
}

void RolarAteFechar(TAbsTransaction *pTransaction)
{
    while (pTransaction->InTransaction())
        pTransaction->Rollback();
}

} // namespace

TFrm_ItemDashboardFMX::TFrm_ItemDashboardFMX(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    // One draw from one generator: the card lands in either ordinary list with equal chance.
    FThreadGroup
        = QRandomGenerator::global()->bounded(2) == 0 ? TThreadGroup::ThrdGrp_1 : TThreadGroup::ThrdGrp_2;
    MontarControles();
}

TFrm_ItemDashboardFMX::~TFrm_ItemDashboardFMX() = default;

void TFrm_ItemDashboardFMX::MontarControles()
{
    Disposicao<QVBoxLayout>(this);
    Pnl_Fundo = Criar<TViewGroup>(u"Pnl_Fundo"_s, this);
    layout()->addWidget(Pnl_Fundo);
    Pnl_Fundo->SetBackgroundColor(kBranco);
    Disposicao<QVBoxLayout>(Pnl_Fundo);

    Pnl_Principal = Criar<TLinearLayout>(u"Pnl_Principal"_s, Pnl_Fundo);
    Pnl_Fundo->layout()->addWidget(Pnl_Principal);
    Pnl_Principal->SetBackgroundColor(kBranco);
    auto *principal = Disposicao<QHBoxLayout>(Pnl_Principal, 7);

    Pnl_Destaque = Criar<TLinearLayout>(u"Pnl_Destaque"_s, Pnl_Principal);
    Pnl_Destaque->SetTag(kTagEstiloProprio);
    Pnl_Destaque->setFixedWidth(7);
    principal->addWidget(Pnl_Destaque);

    Pnl_Geral = Criar<TLinearLayout>(u"Pnl_Geral"_s, Pnl_Principal);
    principal->addWidget(Pnl_Geral, 1);
    auto *geral = Disposicao<QVBoxLayout>(Pnl_Geral);
    geral->setContentsMargins(0, 0, 6, 6);

    Pnl_Titulo = Criar<TLinearLayout>(u"Pnl_Titulo"_s, Pnl_Geral);
    Pnl_Titulo->setFixedHeight(35);
    geral->addWidget(Pnl_Titulo);
    auto *titulo = Disposicao<QHBoxLayout>(Pnl_Titulo);
    titulo->setContentsMargins(5, 0, 0, 0);
    Lbl_Titulo = Criar<TTextView>(u"Lbl_Titulo"_s, Pnl_Titulo);
    Lbl_Titulo->setFont(Fonte(u"Segoe UI Light"_s, 19));
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Lbl_Titulo->setContentsMargins(20, 0, 0, 0);
    titulo->addWidget(Lbl_Titulo, 1);
    Btn_Recarregar = Criar<TButtonView>(u"Btn_Recarregar"_s, Pnl_Titulo);
    Glifo(Btn_Recarregar, TPNIcone::Recarregar, 19);
    titulo->addWidget(Btn_Recarregar);
    Btn_Info = Criar<TButtonView>(u"Btn_Info"_s, Pnl_Titulo);
    Glifo(Btn_Info, TPNIcone::Ajuda, 22);
    titulo->addWidget(Btn_Info);

    Pnl_Conteudo = Criar<TLinearLayout>(u"Pnl_Conteudo"_s, Pnl_Geral);
    geral->addWidget(Pnl_Conteudo, 1);
    Disposicao<QVBoxLayout>(Pnl_Conteudo);

    Grp_Progress = Criar<TViewGroup>(u"Grp_Progress"_s, Pnl_Geral);
    geral->addWidget(Grp_Progress, 1);
    Disposicao<QVBoxLayout>(Grp_Progress);
    // Five turns in 3 s, twelve segments a turn.
    Progress = new TIndicadorGiro(50, Grp_Progress);
    Progress->setObjectName(u"Progress"_s);
    Progress->setFixedSize(64, 64);
    Grp_Progress->layout()->addWidget(Progress);
    Grp_Progress->layout()->setAlignment(Progress, Qt::AlignCenter);
    Grp_Progress->hide();

    Vw_Bottom = Criar<TViewGroup>(u"Vw_Bottom"_s, Pnl_Geral);
    Vw_Bottom->setFixedHeight(21);
    geral->addWidget(Vw_Bottom);
    auto *rodape = Disposicao<QHBoxLayout>(Vw_Bottom);
    Lbl_Erro = Criar<TTextView>(u"Lbl_Erro"_s, Vw_Bottom);
    Lbl_Erro->SetTag(kTagEstiloProprio);
    Lbl_Erro->setFont(Fonte(u"Segoe UI Semibold"_s, 16));
    Lbl_Erro->SetTextColor(kCorErro);
    Lbl_Erro->setCursor(Qt::PointingHandCursor);
    rodape->addWidget(Lbl_Erro, 1);
    Lbl_Atualizado = Criar<TTextView>(u"Lbl_Atualizado"_s, Vw_Bottom);
    Lbl_Atualizado->setFont(Fonte(u"Segoe UI Light"_s, 11));
    Lbl_Atualizado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addWidget(Lbl_Atualizado);

    connect(Btn_Recarregar, &QPushButton::clicked, this, [this] { Btn_RecarregarClick(); });
    connect(Btn_Info, &QPushButton::clicked, this, [this] { Btn_InfoClick(); });
    Lbl_Erro->OnClick = [this](QObject *) { Lbl_ErroDblClick(); };
    Lbl_Erro->OnDblClick = Lbl_Erro->OnClick;
}

void TFrm_ItemDashboardFMX::Montar()
{
    TPN_Interface::SetupInterface(this);
    onSetup();
    PintarDestaque();
    Btn_Info->setVisible(!FInfo.isEmpty());
    // Outside the dashboard layout the buttons keep their own look.
    if (CoresSistema().Tipo != TSysTheme::TSysTheme_Dashboard2) {
        Btn_Recarregar->SetTag(kTagEstiloProprio);
        Btn_Info->SetTag(kTagEstiloProprio);
    }
    TPN_InterfaceFMX::SetupInterface(this);
    ManterFonteDoGlifo(Btn_Recarregar);
    ManterFonteDoGlifo(Btn_Info);
}

void TFrm_ItemDashboardFMX::PintarDestaque()
{
    const TAlphaColor cor
        = FCorDestaque != 0 ? FCorDestaque : TPN_Geral::ColorToAlphaColor(CoresSistema().CorCard);
    Pnl_Destaque->SetBackgroundColor(cor);
}

QFont TFrm_ItemDashboardFMX::Fonte(const QString &pFamilia, int pTamanho)
{
    QFont fonte(pFamilia);
    fonte.setPixelSize(pTamanho);
    return fonte;
}

void TFrm_ItemDashboardFMX::SetAlturaMinima(int pAltura)
{
    FAlturaMinima = pAltura;
    updateGeometry();
}

QSize TFrm_ItemDashboardFMX::minimumSizeHint() const
{
    const QSize minimo = TPNFrame::minimumSizeHint();
    return { minimo.width(), std::max(minimo.height(), FAlturaMinima) };
}

QSize TFrm_ItemDashboardFMX::sizeHint() const
{
    const QSize tamanho = TPNFrame::sizeHint();
    return { tamanho.width(), std::max(tamanho.height(), minimumSizeHint().height()) };
}

void TFrm_ItemDashboardFMX::FrameResize()
{
    const QWidget *janela = window();
    if (!parent() || !janela)
        return;
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const int largura = tela->availableGeometry().width();
    FTamanhoMonitor = largura <= 1280 ? TTamanhoMonitor::TTmMntr_Pequeno
        : largura <= 1600             ? TTamanhoMonitor::TTmMntr_Medio
                                      : TTamanhoMonitor::TTmMntr_Grande;
}

bool TFrm_ItemDashboardFMX::Reload(
    bool, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    Lbl_Erro->clear();
    if (FLoading || !FHabilitado)
        return false;
    FLoading = true;
    FCurrentPeriodoTipo = pPeriodoTipo;
    FCurrentPeriodo = pPeriodo;
    FCurrentEmpresa = pEmpresa;
    Pnl_Conteudo->hide();
    Lbl_Atualizado->hide();
    Grp_Progress->show();
    Grp_Progress->raise();
    Progress->Iniciar();
    Btn_Recarregar->setEnabled(false);
    FrameResize();
    return true;
}

void TFrm_ItemDashboardFMX::MostrarConteudo()
{
    Progress->Parar();
    Grp_Progress->hide();
    Pnl_Conteudo->show();
    Lbl_Atualizado->show();
}

void TFrm_ItemDashboardFMX::Liberar()
{
    Btn_Recarregar->setEnabled(FHabilitado);
    FLoading = false;
}

void TFrm_ItemDashboardFMX::onLoadError(const QString &pError)
{
    FErro = pError;
    Lbl_Erro->setText(u"Ocorreu um erro!"_s);
}

void TFrm_ItemDashboardFMX::SetAtualizado(TDateTime pStamp)
{
    Lbl_Atualizado->setText(u"Atualizado em "_s + Rtl::FormatDateTime(u"c"_s, pStamp));
    Lbl_Erro->clear();
}

void TFrm_ItemDashboardFMX::AplicarAtualizado()
{
    if (FStampPendente)
        SetAtualizado(*std::exchange(FStampPendente, std::nullopt));
}

void TFrm_ItemDashboardFMX::SetHabilitado(bool pValue)
{
    FHabilitado = pValue;
    if (!pValue) {
        Btn_Recarregar->setEnabled(false);
        return;
    }
    Pnl_Geral->layout()->setContentsMargins(0, 0, 6, 6);
    for (QWidget *filho : Pnl_Geral->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (filho != Grp_Progress || FLoading)
            filho->setVisible(true);
    Btn_Recarregar->setEnabled(!FLoading);
    PintarDestaque();
}

QPixmap TFrm_ItemDashboardFMX::getPrint()
{
    Pnl_Fundo->SetBackgroundColor(kBranco);
    Btn_Recarregar->hide();
    const QPixmap figura = Pnl_Fundo->grab();
    Pnl_Fundo->SetBackgroundColor(TPN_Geral::ColorToAlphaColor(CoresSistema().CorFundo));
    Btn_Recarregar->show();
    return figura;
}

void TFrm_ItemDashboardFMX::Btn_RecarregarClick()
{
    if (onReload)
        onReload(this, true, FCurrentPeriodoTipo, FCurrentPeriodo, FCurrentEmpresa);
}

void TFrm_ItemDashboardFMX::Btn_InfoClick()
{
    if (FInfoAjuda) {
        // The embedded browser is the desktop's: the help page opens there.
        TPN_Sistema::LinkTo(FInfoAjuda().URL);
        return;
    }
    TPN_MensagemDashboard2::Aviso(FInfo, this, Lbl_Titulo->text());
}

void TFrm_ItemDashboardFMX::Lbl_ErroDblClick()
{
    if (!FErro.isEmpty())
        TPN_Mensagem::Aviso(u"Ocorreu um erro ao carregar o card:"_s + QLatin1Char('\r') + FErro);
}

bool TFrm_ItemDashboardFMX::CheckCache(
    TAbsTransaction *pTransaction, TAbsQuery *, const QString &pPeriodo, int pEmpresa, int pUsuario)
{
    TAbsDataBase *base = pTransaction->AbsDataBase();
    std::unique_ptr<TAbsTransaction> leitura(base->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> comando(leitura->GetNewAbsSQL());
    bool achou = false;
    EmTransacao(*leitura, [&] {
        comando->SQL().SetText(u"select ID, METADATA, DATA_ATUALIZACAO from CACHE_DASHBOARD where "_s
            + CondicaoChave(pEmpresa, pUsuario)
            + u" and DATA_ATUALIZACAO >= DATEADD(-25 MINUTE TO CURRENT_TIMESTAMP)"_s);
        LigarChave(*comando, FTipo, pPeriodo, pEmpresa, pUsuario);
        comando->ExecQuery();
        achou = !comando->Eof();
        if (achou) {
            const std::string texto = comando->FieldByName(u"METADATA"_s).AsString().toStdString();
            const TDateTime stamp = comando->FieldByName(u"DATA_ATUALIZACAO"_s).AsDateTime();
            comando->Close();
            try {
                FMetaData = nlohmann::ordered_json::parse(texto);
            } catch (const nlohmann::json::exception &E) {
                throw TExceptionErroInterno(QString::fromUtf8(E.what()));
            }
            FStampPendente = stamp;
        } else {
            comando->Close();
        }
    });
    leitura->Release();
    return achou;
}

std::optional<int> TFrm_ItemDashboardFMX::IdDaChave(
    TAbsTransaction *pTransaction, const QString &pPeriodo, int pEmpresa, int pUsuario)
{
    std::unique_ptr<TAbsSQL> comando(pTransaction->GetNewAbsSQL());
    comando->SQL().SetText(
        u"select first 1 ID from CACHE_DASHBOARD where "_s + CondicaoChave(pEmpresa, pUsuario));
    LigarChave(*comando, FTipo, pPeriodo, pEmpresa, pUsuario);
    comando->ExecQuery();
    std::optional<int> id;
    if (!comando->Eof())
        id = comando->FieldByName(u"ID"_s).AsInteger();
    comando->Close();
    return id;
}

void TFrm_ItemDashboardFMX::SaveCache(
    TAbsTransaction *pTransaction, TAbsQuery *, const QString &pPeriodo, int pEmpresa, int pUsuario)
{
    if (FMetaData.is_null())
        return;
    pTransaction->RemoveReadOnly();
    try {
        pTransaction->StartTransaction();
        const std::optional<int> id = IdDaChave(pTransaction, pPeriodo, pEmpresa, pUsuario);
        std::unique_ptr<TAbsSQL> comando(pTransaction->GetNewAbsSQL());
        if (id) {
            comando->SQL().SetText(u"update CACHE_DASHBOARD set FK_EMPRESA = :FK_EMPRESA, TIPO = :TIPO, "
                                   "MES_ANO = :MES_ANO, METADATA = :METADATA, FK_USUARIO = :USUARIO, "
                                   "DATA_ATUALIZACAO = CURRENT_TIMESTAMP where ID = :ID"_s);
            comando->ParamByName(u"ID"_s).SetAsInteger(*id);
        } else {
            comando->SQL().SetText(
                u"insert into CACHE_DASHBOARD (ID, FK_EMPRESA, TIPO, MES_ANO, METADATA, DATA_ATUALIZACAO, "
                u"FK_USUARIO) "
                "values ((select RESULT from SP_GET_GENERATOR('GEN_CACHE_DASHBOARD')), :FK_EMPRESA, :TIPO, "
                ":MES_ANO, :METADATA, CURRENT_TIMESTAMP, :USUARIO)"_s);
        }
        comando->ParamByName(u"FK_EMPRESA"_s).SetValue(pEmpresa == 0 ? Variant::Null() : Variant(pEmpresa));
        comando->ParamByName(u"USUARIO"_s).SetValue(pUsuario == 0 ? Variant::Null() : Variant(pUsuario));
        comando->ParamByName(u"TIPO"_s).SetAsInteger(static_cast<int>(FTipo));
        comando->ParamByName(u"MES_ANO"_s).SetAsString(pPeriodo);
        comando->ParamByName(u"METADATA"_s).SetAsString(QString::fromStdString(FMetaData.dump()));
        comando->ExecQuery();
        comando->Close();
        pTransaction->Commit();
        FStampPendente = pTransaction->AbsDataBase()->GetDateTime();
    } catch (...) {
        // A write that failed half-way leaves the row as it was.
        try {
            RolarAteFechar(pTransaction);
        } catch (...) {
        }
        pTransaction->AddReadOnly();
        throw;
    }
    pTransaction->AddReadOnly();
}

void TFrm_ItemDashboardFMX::CarregarComCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    const QString &pPeriodo, int pEmpresa, const std::function<void()> &pCalcular)
{
    const int usuario = UsuarioCache();
    if (CheckCache(pTransaction, pQuery, pPeriodo, pEmpresa, usuario) && !pForce)
        return;
    pCalcular();
    SaveCache(pTransaction, pQuery, pPeriodo, pEmpresa, usuario);
}

void TFrm_ItemDashboardFMX::CarregarVersao(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    const QString &pPeriodo, int pEmpresa,
    const std::function<void(int, nlohmann::ordered_json &)> &pCalcular)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        const int versao = Rtl::StrToInt(pPeriodo);
        nlohmann::ordered_json &dados = NovosDados();
        EmLeitura(pTransaction, [&] { pCalcular(versao, dados); });
    });
}

void TFrm_ItemDashboardFMX::EmLeitura(TAbsTransaction *pTransaction, const std::function<void()> &pLeitura)
{
    pTransaction->StartTransaction();
    try {
        pLeitura();
    } catch (...) {
        try {
            RolarAteFechar(pTransaction);
        } catch (...) {
            // The computation's error is the one the card shows.
        }
        throw;
    }
    RolarAteFechar(pTransaction);
}

nlohmann::ordered_json &TFrm_ItemDashboardFMX::NovosDados(const char *pChave)
{
    FMetaData = nlohmann::ordered_json::object();
    FMetaData[pChave] = nlohmann::ordered_json::object();
    return FMetaData[pChave];
}

TFrm_ItemDashboardUsuarioFMX::TFrm_ItemDashboardUsuarioFMX(QWidget *AOwner)
    : TFrm_ItemDashboardFMX(AOwner)
    , FUsuario(TDadosGerais::getInstance().UsuarioAtual().ID)
{
}

void TFrm_ItemDashboardFMX::MostrarDocumento(const nlohmann::ordered_json &pDocumento)
{
    FMetaData = pDocumento;
    onLoadComplete(nullptr, nullptr, FCurrentPeriodoTipo);
}
