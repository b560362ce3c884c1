#include "dashboards/TfOtr_Dashboard.h"

#include "core/TTipoComum.h"
#include "dashboards/fmx/TFrm_DashPontoFMX.h"
#include "dashboards/fmx/TFrm_DashVersaoFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "shell/TMainDashboard.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceTema.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

QPointer<TfOtr_Dashboard> TfOtr_Dashboard::FInstancia;

TfOtr_Dashboard::TfOtr_Dashboard(QWidget *AOwner)
    : TPNForm(AOwner)
    , FControlador(new TOtr_DashboardItemControllerFMX(this))
{
    // The close rule and "Finalizar" tell the home panels apart by this name.
    setObjectName(u"fOtr_Dashboard"_s);
    SetCaption(u"Dashboard"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    TPN_Tema::Pintar(this, CoresSistema().CorFundo);
    auto *disposicao = new QHBoxLayout(this);
    FPontos = new TFrm_DashPontosVersaoFMX(this);
    FFalhas = new TFrm_DashFalhasVersaoFMX(this);
    FVersoes = new TFrm_DashInfoVersoesFMX(this);
    FBatidas = new TFrm_DashMinhasBatidasFMX(this);
    FBancoHoras = new TFrm_DashBancoHorasFMX(this);
    for (TFrm_ItemDashboardFMX *card : std::initializer_list<TFrm_ItemDashboardFMX *> {
             FPontos, FFalhas, FVersoes, FBatidas, FBancoHoras }) {
        // The version history and a day's punches need the room of two cards.
        disposicao->addWidget(card, card == FVersoes || card == FBatidas ? 2 : 1, Qt::AlignTop);
        FControlador->Add(card);
    }
}

TfOtr_Dashboard::~TfOtr_Dashboard()
{
    delete FControlador;
}

TfOtr_Dashboard *TfOtr_Dashboard::GetInstance()
{
    if (!FInstancia)
        TPN_Interface::CreateForm(FInstancia, Qt::WindowMaximized);
    return FInstancia;
}

void TfOtr_Dashboard::INICIALIZAR()
{
    TMainDashboard::InstalarPainelInicial([]() -> IDashboard * { return GetInstance(); });
    TOtr_AtualizacaoApuracaoFuncionario::INICIALIZAR();
}

QString TfOtr_Dashboard::VersaoMaisNova()
{
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    if (!base->Connected())
        return QString();
    std::unique_ptr<TAbsTransaction> leitura(base->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsSQL> comando(leitura->GetNewAbsSQL());
    const QString versao = EmTransacao(*leitura, [&] {
        comando->SQL().SetText(u"select max(ID) ID from VERSAO"_s);
        comando->ExecQuery();
        const QString id = comando->FieldByName(u"ID"_s).AsString();
        comando->Close();
        return id;
    });
    leitura->Release();
    return versao;
}

void TfOtr_Dashboard::Atualizar()
{
    const QString versao = VersaoMaisNova();
    if (versao.isEmpty())
        return;
    try {
        FControlador->Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, versao, 0);
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, QString::fromLatin1(metaObject()->className()));
    }
}

void TfOtr_Dashboard::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (!std::exchange(FCarregado, true))
        Atualizar();
}
