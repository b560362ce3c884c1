#include "reports/TDMRel_ImpressaoTela.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TRel_Visualisador.h"

#include <QFile>
#include <QImage>

#include <memory>

namespace {

// A4 landscape less the margins.
constexpr double kLarguraMm = 277;
constexpr double kAlturaMm = 190;

} // namespace

TDMRel_ImpressaoTela::TDMRel_ImpressaoTela(QObject *AOwner)
    : QObject(AOwner)
{
    setObjectName(QStringLiteral("DMRel_ImpressaoTela"));
    FDtSet = CriarRegistroUnico(this);
    ppDBPipeline = new TRptPipeline(this, QStringLiteral("ppDBPipeline"));
    ppDBPipeline->SetDataSet(FDtSet);
    ppRep_Aba = new TRptReport(this, QStringLiteral("ppRep_Aba"));
    ppRep_Aba->SetDataPipeline(ppDBPipeline);
    ppRep_Aba->PageSetup.Orientation = QPageLayout::Landscape;
    TRptBand *detalhe = ppRep_Aba->Detail();
    detalhe->HeightMm = kAlturaMm;
    detalhe->Stretch = false;
    ppLbl_Empresa = detalhe->Add<TRptLabel>(QStringLiteral("ppLbl_Empresa"), 0, 0, 140, 7);
    ppLbl_Empresa->Caption = QStringLiteral("LABEL_EMPRESA");
    ppLbl_Empresa->Font.Bold = true;
    ppLbl_Empresa->Font.SizePt = 12;
    ppLbl_Empresa->OnGetText = [this](TRptText &, QString &pTexto) { pTexto = GetTextEmpresa(); };
    auto *data = detalhe->Add<TRptSystemVariable>(QStringLiteral("ppSystemVariable1"), 177, 0, 100, 5);
    data->Kind = TRptSystemVariableKind::PrintDateTime;
    data->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    auto *paginas = detalhe->Add<TRptSystemVariable>(QStringLiteral("ppSystemVariable2"), 177, 5, 100, 5);
    paginas->Kind = TRptSystemVariableKind::PageSetDesc;
    paginas->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    detalhe->Add<TRptLine>(QStringLiteral("ppLine1"), 0, 11, kLarguraMm, 1);
    ppLbl_Caption = detalhe->Add<TRptLabel>(QStringLiteral("ppLbl_Caption"), 0, 13, kLarguraMm, 8);
    ppLbl_Caption->Caption = QStringLiteral("GRÁFICOS DE CHECKOUT");
    ppLbl_Caption->Font.Bold = true;
    ppLbl_Caption->Font.SizePt = 14;
    ppLbl_Caption->Alignment = Qt::AlignCenter;
    ppImg_Aba = detalhe->Add<TRptImage>(QStringLiteral("ppImg_Aba"), 0, 23, kLarguraMm, kAlturaMm - 30);
    ppImg_Aba->Stretch = true;
    ppImg_Aba->KeepRatio = true;
    ppImg_Aba->Center = true;
    auto *site = detalhe->Add<TRptLabel>(QStringLiteral("ppLbl_Site"), 0, kAlturaMm - 6, kLarguraMm, 5);
    site->Caption = EnderecoWeb();
    site->Alignment = Qt::AlignCenter;
}

TDMRel_ImpressaoTela::~TDMRel_ImpressaoTela() = default;

void TDMRel_ImpressaoTela::ImprimirAba(
    const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    std::unique_ptr<TDMRel_ImpressaoTela> proprio(this);
    ppImg_Aba->Bytes = LerImagem(pImagem);
    ppLbl_Caption->Caption = pCaption;
    FEmpresa = pEmpresa;
    TRel_Visualisador::SetReportForm(*ppRep_Aba, proprio.release(), QStringLiteral("Tela :") + pCaption);
}

void TDMRel_ImpressaoTela::Imprimir(const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    (new TDMRel_ImpressaoTela)->ImprimirAba(pCaption, pEmpresa, pImagem);
}

QString TDMRel_ImpressaoTela::EnderecoWeb()
{
    return TInstallSettings::Get(QStringLiteral("RELATORIO_ENDERECO_WEB"), QString());
}

TAbsMemDataSet *TDMRel_ImpressaoTela::CriarRegistroUnico(QObject *pDono)
{
    auto *registro = new TAbsMemDataSet(pDono);
    registro->setObjectName(QStringLiteral("FDtSet"));
    registro->FieldDefs().Add(QStringLiteral("Registro"), ftInteger);
    registro->CreateDataSet();
    registro->Append();
    registro->FieldByName(QStringLiteral("Registro")).SetAsInteger(0);
    registro->Post();
    return registro;
}

QByteArray TDMRel_ImpressaoTela::LerImagem(const QString &pImagem)
{
    QFile arquivo(pImagem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw CannotOpenFile(pImagem, arquivo.errorString());
    const QByteArray bytes = arquivo.readAll();
    if (QImage::fromData(bytes).isNull())
        throw CannotOpenFile(pImagem, QStringLiteral("a imagem não pôde ser lida"));
    return bytes;
}
