#include "reports/TDMRel_.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TDMRel_ImpressaoTela.h"
#include "reports/TRel_Visualisador.h"

#include <QtDebug>

using namespace Qt::StringLiterals;

TDMRel_::TDMRel_(QObject *AOwner)
    : QObject(AOwner)
    , FTrans(new TAbsTransaction(this))
{
    FTrans->setObjectName(u"Trans"_s);
    FTrans->SetAbsDataBase(TBaseDadosPadrao::BD());
}

TDMRel_::~TDMRel_()
{
    try {
        while (FTrans->InTransaction())
            FTrans->Commit();
    } catch (const std::exception &E) {
        qWarning() << "fixed report" << objectName() << "could not end its reading:" << E.what();
    }
}

QString TDMRel_::MinutosCalendario(const QString &pTimestamp)
{
    return u"(extract(day from %1) * 24 * 60 + extract(month from %1) * 30 * 24 * 60"
           " + extract(year from %1) * 12 * 30 * 24 * 60 + extract(hour from %1) * 60"
           " + extract(minute from %1))"_s.arg(pTimestamp);
}

QString TDMRel_::MinutosAtendimento(const QString &pAlias)
{
    return u"(%1 - %2)"_s.arg(
        MinutosCalendario(pAlias + u".DATA_FINAL"_s), MinutosCalendario(pAlias + u".DATA_INICIAL"_s));
}

QString TDMRel_::ComCondicao(const QString &pSql, const QString &pCondicao, const QString &pPrefixo)
{
    return pCondicao.isEmpty() ? pSql : pSql + u'\n' + pPrefixo + pCondicao;
}

QString TDMRel_::EmpresaConfigurada(const QString &pColuna, const QString &pCondicao)
{
    const Variant nome = TBaseDadosPadrao::BD()->GetLookup(Variant(GSysCfg().Geral.CfgDefault().EmpresaId),
        u"ID"_s, u"CADASTRO"_s, pColuna, pCondicao, nullptr, true);
    return nome.IsNullOrEmpty() ? QString() : nome.AsString();
}

TAbsQuery *TDMRel_::NovaQuery(const QString &pNome)
{
    TAbsQuery *query = FTrans->GetNewAbsQuery();
    query->setObjectName(pNome);
    return query;
}

TRptPipeline *TDMRel_::NovoPipeline(const QString &pNome, TDataSet *pDados)
{
    auto *pipeline = new TRptPipeline(this, pNome);
    pipeline->SetDataSet(pDados);
    return pipeline;
}

TRptReport *TDMRel_::NovoRelatorio(const QString &pNome, bool pPaisagem)
{
    auto *relatorio = new TRptReport(this, pNome);
    if (pPaisagem)
        relatorio->PageSetup.Orientation = QPageLayout::Landscape;
    return relatorio;
}

TRptShape *TDMRel_::ZebraPorFlag(TRptReport &pRelatorio, TRptBand &pBanda, double pLarguraMm)
{
    auto *forma = pBanda.Add<TRptShape>(u"ppZebrado"_s, 0, 0, pLarguraMm, pBanda.HeightMm);
    forma->PenColor = QColor();
    const TRptReportEvent anterior = pRelatorio.OnStartPass;
    pRelatorio.OnStartPass = [this, anterior](TRptReport &pRel) {
        FZebrado = false;
        if (anterior)
            anterior(pRel);
    };
    forma->OnPrint = [this](TRptComponent &pForma) {
        static_cast<TRptShape &>(pForma).BrushColor = FZebrado ? kCinzaZebra : QColor(Qt::white);
        FZebrado = !FZebrado;
    };
    return forma;
}

TRptShape *TDMRel_::ZebraPorCor(TRptBand &pBanda, double pLarguraMm)
{
    auto *forma = pBanda.Add<TRptShape>(u"ppShape"_s, 0, 0, pLarguraMm, pBanda.HeightMm);
    forma->PenColor = QColor();
    forma->OnPrint = [](TRptComponent &pForma) {
        auto &shape = static_cast<TRptShape &>(pForma);
        shape.BrushColor = shape.BrushColor == QColor(Qt::white) ? kCinzaZebra : QColor(Qt::white);
    };
    return forma;
}

TDMRel_::TCabecalho TDMRel_::CabecalhoPadrao(
    TRptBand &pBanda, const QString &pTitulo, double pLarguraMm, bool pComEmpresa)
{
    TCabecalho cabecalho {};
    cabecalho.Titulo = pBanda.Add<TRptLabel>(u"ppLbl_Titulo"_s, 0, 0, pLarguraMm - 50, 7);
    cabecalho.Titulo->Caption = pTitulo.toUpper();
    cabecalho.Titulo->Font.Bold = true;
    cabecalho.Titulo->Font.SizePt = 12;
    cabecalho.Data = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable1"_s, pLarguraMm - 50, 0, 50, 4);
    cabecalho.Data->Kind = TRptSystemVariableKind::PrintDateTime;
    cabecalho.Data->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    cabecalho.Paginas = pBanda.Add<TRptSystemVariable>(u"ppSystemVariable2"_s, pLarguraMm - 50, 4, 50, 4);
    cabecalho.Paginas->Kind = TRptSystemVariableKind::PageSetDesc;
    cabecalho.Paginas->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    pBanda.Add<TRptLine>(u"ppLine1"_s, 0, 8.5, pLarguraMm, 1);
    cabecalho.Empresa = pBanda.Add<TRptLabel>(u"ppLbl_Empresa"_s, 0, 9.5, pLarguraMm / 2, 5);
    if (pComEmpresa)
        cabecalho.Empresa->OnGetText = [](TRptText &, QString &pTexto) { pTexto = EmpresaConfigurada(); };
    cabecalho.Site = pBanda.Add<TRptLabel>(u"ppLbl_Site"_s, pLarguraMm / 2, 9.5, pLarguraMm / 2, 5);
    cabecalho.Site->Caption = TDMRel_ImpressaoTela::EnderecoWeb();
    cabecalho.Site->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return cabecalho;
}

void TDMRel_::IniciarTransacao()
{
    FTrans->StartTransaction();
}

void TDMRel_::Entregar(TRptReport &pRelatorio, const QString &pTitulo, const TRelPrepararJanela &pPreparar)
{
    TRel_Visualisador::SetReportForm(pRelatorio, this, pTitulo, QString(), QString(), {}, {}, pPreparar);
}

QString TDMRel_::EntregarArquivo(
    TRptReport &pRelatorio, const QString &pTitulo, const QString &pPasta, TExportarRel pFormato)
{
    return TRel_Visualisador::SetReportFile(this, pRelatorio, pTitulo, pPasta, pFormato);
}
