#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <memory>

namespace {

constexpr TColor kSilver = 12632256;
constexpr TColor kPreto = 0;
constexpr int kHues = 19;
constexpr int kTons = 3;

// Red, Pink, Purple, Deep Purple, Indigo, Blue, Light Blue, Cyan, Teal, Green, Light Green,
// Lime, Yellow, Amber, Orange, Deep Orange, Brown, Grey, Blue Grey: shades 50, 100, 200.
constexpr quint32 kMaterialRGB[kHues][kTons] = {
    { 0xFFEBEE, 0xFFCDD2, 0xEF9A9A },
    { 0xFCE4EC, 0xF8BBD0, 0xF48FB1 },
    { 0xF3E5F5, 0xE1BEE7, 0xCE93D8 },
    { 0xEDE7F6, 0xD1C4E9, 0xB39DDB },
    { 0xE8EAF6, 0xC5CAE9, 0x9FA8DA },
    { 0xE3F2FD, 0xBBDEFB, 0x90CAF9 },
    { 0xE1F5FE, 0xB3E5FC, 0x81D4FA },
    { 0xE0F7FA, 0xB2EBF2, 0x80DEEA },
    { 0xE0F2F1, 0xB2DFDB, 0x80CBC4 },
    { 0xE8F5E9, 0xC8E6C9, 0xA5D6A7 },
    { 0xF1F8E9, 0xDCEDC8, 0xC5E1A5 },
    { 0xF9FBE7, 0xF0F4C3, 0xE6EE9C },
    { 0xFFFDE7, 0xFFF9C4, 0xFFF59D },
    { 0xFFF8E1, 0xFFECB3, 0xFFE082 },
    { 0xFFF3E0, 0xFFE0B2, 0xFFCC80 },
    { 0xFBE9E7, 0xFFCCBC, 0xFFAB91 },
    { 0xEFEBE9, 0xD7CCC8, 0xBCAAA4 },
    { 0xFAFAFA, 0xF5F5F5, 0xEEEEEE },
    { 0xECEFF1, 0xCFD8DC, 0xB0BEC5 },
};

TColor RGBParaBGR(quint32 pRGB)
{
    return TColor(((pRGB & 0xFF) << 16) | (pRGB & 0xFF00) | ((pRGB >> 16) & 0xFF));
}

using TCoresDoUsuario = QHash<QString, int>;

struct TCacheCores {
    std::unique_ptr<QMutex> Lock;
    std::unique_ptr<QHash<int, TCoresDoUsuario>> Cores;
    QPointer<Tf_SeletorCorPadrao> Dialogo;
};

TCacheCores &CacheCores()
{
    static TCacheCores cache;
    return cache;
}

TCoresDoUsuario LerCoresDoUsuario(int pUsuario, TAbsTransaction &pTransacao)
{
    const std::unique_ptr<TAbsSQL> sql(pTransacao.GetNewAbsSQL());
    sql->SQL().SetText(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO\r WHERE FK_SYS_USUARIO = "
                                      ":FK_SYS_USUARIO\r   AND PARAMETRO STARTING WITH :PREFIXO"));
    sql->ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(pUsuario);
    sql->ParamByName(QStringLiteral("PREFIXO")).SetAsString(QStringLiteral("[XSHP]"));
    sql->ExecQuery();
    TCoresDoUsuario cores;
    for (; !sql->Eof(); sql->Next()) {
        const QString chave = sql->FieldByName(QStringLiteral("UUID")).AsString().trimmed();
        int cor = 0;
        if (!chave.isEmpty() && Rtl::TryStrToInt(sql->FieldByName(QStringLiteral("VALOR")).AsString().trimmed(), cor))
            cores.insert(chave, cor);
    }
    sql->Close();
    return cores;
}

// Reads the user's colours once; the caller holds the lock.
TCoresDoUsuario &CoresDoUsuario(int pUsuario, TAbsTransaction *pTransaction)
{
    TCacheCores &cache = CacheCores();
    auto encontrado = cache.Cores->find(pUsuario);
    if (encontrado != cache.Cores->end())
        return *encontrado;
    std::unique_ptr<TAbsTransaction> temporaria;
    TAbsTransaction *transacao = pTransaction;
    if (!transacao && TBaseDadosPadrao::BD()) {
        temporaria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
        transacao = temporaria.get();
    }
    if (!transacao)
        throw Exception(QStringLiteral("Transacao deve ser informada."));
    const bool propria = !transacao->InTransaction();
    if (propria)
        transacao->StartTransaction();
    try {
        TCoresDoUsuario cores = LerCoresDoUsuario(pUsuario, *transacao);
        if (propria)
            transacao->Commit();
        return *cache.Cores->insert(pUsuario, cores);
    } catch (...) {
        if (propria && transacao->InTransaction())
            transacao->Rollback();
        throw;
    }
}

QMutex &LockIniciado()
{
    TCacheCores &cache = CacheCores();
    if (!cache.Lock || !cache.Cores)
        throw Exception(QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca."));
    return *cache.Lock;
}

} // namespace

// ---- dialog ---------------------------------------------------------------------------------

Tf_SeletorCorPadrao::Tf_SeletorCorPadrao(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(QStringLiteral("f_SeletorCorPadrao"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Selecionar Cor - [Pressione ESC para Cancelar]"));
    resize(628, 145);
    Pn_Rodape = Criar<TPNPanel>(QStringLiteral("Pn_Rodape"));
    Pn_Rodape->setGeometry(0, 105, 628, 40);
    ScrollBox = Criar<TPNScrollBox>(QStringLiteral("ScrollBox"));
    ScrollBox->setGeometry(0, 0, 628, 105);
    auto *area = new QWidget(ScrollBox);
    area->resize(32 * kHues + 12, 32 * kTons + 12);
    ScrollBox->setWidget(area);
    Btn_Confirmar = Criar<TPNButton>(QStringLiteral("Btn_Confirmar"), Pn_Rodape);
    Btn_Confirmar->setText(QStringLiteral("Confirmar"));
    Btn_Confirmar->setDefault(true);
    Btn_Confirmar->setGeometry(424, 8, 96, 25);
    Btn_Confirmar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    Btn_Cancelar = Criar<TPNButton>(QStringLiteral("Btn_Cancelar"), Pn_Rodape);
    Btn_Cancelar->setText(QStringLiteral("Cancelar"));
    Btn_Cancelar->setGeometry(524, 8, 96, 25);
    Btn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    connect(Btn_Confirmar, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(Btn_Cancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
    const QList<TColor> paleta = Paleta();
    for (int i = 0; i < kHues; ++i) {
        for (int j = 0; j < kTons; ++j) {
            auto *swatch = new TPNShape(area);
            swatch->setGeometry(32 * i + 12, 32 * j + 12, 28, 28);
            swatch->SetBrushColor(paleta[i * kTons + j]);
            swatch->SetPen(kSilver, 1);
            swatch->setCursor(Qt::PointingHandCursor);
            swatch->SetTag(paleta[i * kTons + j]);
            swatch->OnMouseDown = [this](QObject *Sender) { SwatchMouseDown(Sender); };
            swatch->OnDblClick = [this](QObject *) { SetModalResult(mrOk); };
            FSwatches << swatch;
        }
    }
}

QList<TColor> Tf_SeletorCorPadrao::Paleta()
{
    QList<TColor> cores;
    for (const auto &hue : kMaterialRGB)
        for (quint32 rgb : hue)
            cores << RGBParaBGR(rgb);
    return cores;
}

void Tf_SeletorCorPadrao::Destacar(TPNShape *pSwatch)
{
    if (FSwatchAtual)
        FSwatchAtual->SetPen(kSilver, 1);
    FSwatchAtual = pSwatch;
    if (FSwatchAtual)
        FSwatchAtual->SetPen(kPreto, 2);
}

void Tf_SeletorCorPadrao::SwatchMouseDown(QObject *Sender)
{
    auto *swatch = qobject_cast<TPNShape *>(Sender);
    if (!swatch)
        return;
    Destacar(swatch);
    FCorSelecionada = swatch->BrushColor();
}

void Tf_SeletorCorPadrao::SetCorInicial(TColor pCor)
{
    FCorSelecionada = pCor;
    Destacar(nullptr);
    for (TPNShape *swatch : std::as_const(FSwatches))
        if (swatch->BrushColor() == pCor) {
            Destacar(swatch);
            break;
        }
}

Tf_SeletorCorPadrao *SeletorCorPadrao()
{
    QPointer<Tf_SeletorCorPadrao> &dialogo = CacheCores().Dialogo;
    if (!dialogo)
        dialogo = new Tf_SeletorCorPadrao(TPNMainForm::MainForm());
    return dialogo;
}

TColor EscolherCorPadrao(TColor pCor)
{
    Tf_SeletorCorPadrao *dialogo = SeletorCorPadrao();
    dialogo->SetCorInicial(pCor);
    if (TPNMainForm *principal = TPNMainForm::MainForm())
        dialogo->move(principal->geometry().center() - dialogo->rect().center());
    return dialogo->ShowModal() == mrOk ? dialogo->CorSelecionada() : pCor;
}

// ---- cache ----------------------------------------------------------------------------------

void IniciarCacheCores()
{
    TCacheCores &cache = CacheCores();
    if (!cache.Lock)
        cache.Lock = std::make_unique<QMutex>();
    if (!cache.Cores)
        cache.Cores = std::make_unique<QHash<int, TCoresDoUsuario>>();
    cache.Dialogo.clear();
}

bool ObterCorUsuarioCache(int pUsuario, const QString &pUUID, TAbsTransaction *pTransaction, int &pCor)
{
    QMutexLocker trava(&LockIniciado());
    const TCoresDoUsuario &cores = CoresDoUsuario(pUsuario, pTransaction);
    auto encontrado = cores.constFind(pUUID.trimmed());
    if (encontrado == cores.constEnd())
        return false;
    pCor = *encontrado;
    return true;
}

void GravarCorUsuarioCache(int pUsuario, const QString &pUUID, int pCor)
{
    QMutexLocker trava(&LockIniciado());
    CoresDoUsuario(pUsuario, nullptr).insert(pUUID.trimmed(), pCor);
}
