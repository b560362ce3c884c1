#include "dashboards/TFrm_DashboardFiltros.h"

#include "core/TExceptions.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNIcones.h"
#include "shell/TRedesenhoSuspenso.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The theming walk styles controls of this tag as the dashboard's card controls.
constexpr int kTagBotao = -700;

TPNButton *BotaoGlifo(const QString &pNome, TPNIcone pIcone, QWidget *pPai)
{
    auto *botao = new TPNButton(pPai);
    botao->setObjectName(pNome);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(16);
    botao->setFont(fonte);
    botao->setText(QString(glifo.Codigo));
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->SetTag(kTagBotao);
    return botao;
}

} // namespace

std::unique_ptr<T_GetTipo> TFrm_DashboardFiltros::FGetTipo;
std::unique_ptr<QList<TRecordFiltros>> TFrm_DashboardFiltros::FFiltros;

TFrm_DashboardFiltros::TFrm_DashboardFiltros(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    setObjectName(u"Frm_DashboardFiltros"_s);
    auto *disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    Pnl_Filtros = new TPNPanel(this);
    Pnl_Filtros->setObjectName(u"Pnl_Filtros"_s);
    disposicao->addWidget(Pnl_Filtros);
    auto *linha = new QHBoxLayout(Pnl_Filtros);
    linha->setContentsMargins(4, 2, 4, 2);
    RzLabel1 = new TPNLabel(Pnl_Filtros);
    RzLabel1->setObjectName(u"RzLabel1"_s);
    RzLabel1->setText(u"Versão"_s);
    RzLabel1->setFont(QFont(u"Segoe UI"_s));
    RzLabel1->setFixedWidth(50);
    linha->addWidget(RzLabel1);
    CmbBox_Versao = new TPNComboBox(Pnl_Filtros);
    CmbBox_Versao->setObjectName(u"CmbBox_Versao"_s);
    CmbBox_Versao->setFixedWidth(150);
    linha->addWidget(CmbBox_Versao);
    linha->addStretch();
    Btn_Recarregar = BotaoGlifo(u"Btn_Recarregar"_s, TPNIcone::Recarregar, Pnl_Filtros);
    linha->addWidget(Btn_Recarregar);
    Btn_Print = BotaoGlifo(u"Btn_Print"_s, TPNIcone::Imprimir, Pnl_Filtros);
    linha->addWidget(Btn_Print);
    Btn_Recarregar->OnClick
        = [this](QObject *pSender) { ExecutarProtegido(pSender, [this] { Btn_RecarregarClick(); }); };
    Btn_Print->OnClick
        = [this](QObject *pSender) { ExecutarProtegido(pSender, [this] { Btn_PrintClick(); }); };
}

void TFrm_DashboardFiltros::Inicializar(TfOtr_DashboardFMX *pForm)
{
    FGetTipo = std::make_unique<T_GetTipo>();
    FFiltros = std::make_unique<QList<TRecordFiltros>>();
    FListaVersoesID.clear();
    CarregarVersoes();
    if (pForm)
        FForm = pForm;
}

void TFrm_DashboardFiltros::Destruir()
{
    FListaVersoesID.clear();
    FFiltros.reset();
    // The handler belongs to the window that goes with this frame.
    if (FGetTipo)
        FGetTipo->OnGetTipo = {};
}

void TFrm_DashboardFiltros::CarregarVersoes()
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    const auto encerrar = [&transacao] {
        transacao->Rollback();
        transacao->Release();
    };
    transacao->StartTransaction();
    try {
        CmbBox_Versao->clear();
        FListaVersoesID.clear();
        consulta->SQL().SetText(u"select first %1 id,descricao from VERSAO order by ID DESC"_s.arg(kVersoes));
        consulta->Open();
        while (!consulta->Eof()) {
            FListaVersoesID << consulta->FieldByName(u"ID"_s).AsInteger();
            CmbBox_Versao->addItem(consulta->FieldByName(u"DESCRICAO"_s).AsString());
            consulta->Next();
        }
        consulta->Close();
        CmbBox_Versao->setCurrentIndex(FListaVersoesID.isEmpty() ? -1 : 0);
    } catch (...) {
        encerrar();
        throw;
    }
    encerrar();
}

void TFrm_DashboardFiltros::Recarregar(TDashboardFiltro pTipo)
{
    FTipo = pTipo;
    RecarregarDashboard(false);
}

void TFrm_DashboardFiltros::ExigirVersao() const
{
    const int indice = CmbBox_Versao->currentIndex();
    if (indice < 0 || indice >= FListaVersoesID.size())
        throw TExceptionValidacao(u"Nenhuma versão cadastrada: não há o que carregar no dashboard."_s);
}

QString TFrm_DashboardFiltros::Periodo() const
{
    ExigirVersao();
    return QString::number(FListaVersoesID[CmbBox_Versao->currentIndex()]);
}

void TFrm_DashboardFiltros::RecarregarDashboard(bool pForce)
{
    if (!FGetTipo || !FGetTipo->OnGetTipo)
        throw TExceptionErroInterno(u"A função precisa ser implementada!"_s);
    FForm->Reload(TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, Periodo(), 0, pForce);
    FTipo = FGetTipo->OnGetTipo();
    SaveFiltroCache(FTipo);
}

qsizetype TFrm_DashboardFiltros::Procurar(TDashboardFiltro pTipo)
{
    if (!FFiltros)
        throw TExceptionErroInterno(u"A memória dos filtros não foi criada."_s);
    for (qsizetype i = 0; i < FFiltros->size(); ++i)
        if (FFiltros->at(i).FTipo == pTipo)
            return i;
    return -1;
}

void TFrm_DashboardFiltros::SaveFiltroCache(TDashboardFiltro pTipo)
{
    try {
        const qsizetype indice = Procurar(pTipo);
        if (indice < 0)
            CmbBox_Versao->setCurrentIndex(CmbBox_Versao->count() > 0 ? 0 : -1);
        const TRecordFiltros filtro { pTipo, CmbBox_Versao->currentIndex() };
        if (indice < 0)
            FFiltros->append(filtro);
        else
            (*FFiltros)[indice] = filtro;
    } catch (const std::exception &) {
        throw TExceptionErroInterno(u"Erro ao salvar informações do filtro!"_s);
    }
}

void TFrm_DashboardFiltros::CheckFiltroCache(TDashboardFiltro pTipo)
{
    try {
        if (const qsizetype indice = Procurar(pTipo); indice >= 0)
            CmbBox_Versao->setCurrentIndex(FFiltros->at(indice).FVersao);
    } catch (const std::exception &) {
        throw TExceptionErroInterno(u"Erro ao consultar cache dos filtros!"_s);
    }
}

void TFrm_DashboardFiltros::Btn_RecarregarClick()
{
    RecarregarDashboard(true);
}

void TFrm_DashboardFiltros::Btn_PrintClick()
{
    if (FForm->DashController()->isLoading())
        throw TExceptionValidacao(u"Aguarde o termino do carregamento para imprimir o dashboard!"_s);
    ExigirVersao();
    const TRedesenhoSuspenso bloqueio(this);
    FForm->Print(QString());
}
