// The stored-layout format: a golden layout round-trips byte for byte and keeps members this
// version does not know; blobs of the former platform, corrupt blobs and newer versions are
// refused with their messages.

#include "TRptTestReport.h"

#include "reportengine/TRptChart.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Ler(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << pCaminho.toStdString();
    return arquivo.readAll();
}

QString Golden()
{
    return QStringLiteral(CALDRIX_GOLDEN_DIR "/layout_pedidos.caldrix-layout");
}

// A list of orders with their items: two pipelines linked master-detail, a group with totals,
// zebra, an embedded picture, a child sub-report over the items.
std::unique_ptr<TRptLayout> LayoutDePedidos()
{
    auto layout = std::make_unique<TRptLayout>();
    TRptPipeline *pedidos = layout->AddPipeline(QStringLiteral("ppDBPipeline"),
        { QStringLiteral("select ID, CLIENTE, TOTAL from PEDIDO where DATA between :INICIO and :FIM"),
            { { QStringLiteral("INICIO"), QStringLiteral("date") },
                { QStringLiteral("FIM"), QStringLiteral("date") } } });
    TRptPipeline *itens = layout->AddPipeline(QStringLiteral("ppDBPipeline_Itens"),
        { QStringLiteral("select FK_PEDIDO, PRODUTO, QTDE from PEDIDO_ITEM"), {} });
    itens->SetMaster(pedidos, QStringLiteral("FK_PEDIDO"), QStringLiteral("ID"));
    TRptReport &report = layout->Report();
    report.setObjectName(QStringLiteral("ppRep_Pedidos"));
    report.SetDataPipeline(pedidos);
    report.PageSetup.Orientation = QPageLayout::Landscape;
    TRptBuilder builder(report);
    report.Title()->HeightMm = 20;
    builder
        .Label(report.Title(), QStringLiteral("ppLbl_Titulo"), QStringLiteral("PEDIDOS — São Paulo"),
            QRectF(0, 0, 120, 8))
        ->Font.Bold
        = true;
    auto *logo = report.Title()->Add<TRptImage>(QStringLiteral("ppImage_Logo"), 240, 0, 30, 15);
    logo->Bytes = QByteArray::fromHex("89504e470d0a1a0a");
    report.PageHeader()->HeightMm = 8;
    builder.SystemVariable(report.PageHeader(), QStringLiteral("ppSystemVariable_Pagina"),
        TRptSystemVariableKind::PageSetDesc, QRectF(200, 0, 70, 5));
    auto *linha = report.PageHeader()->Add<TRptLine>(QStringLiteral("ppLine_Cabecalho"), 0, 7, 277, 1);
    linha->WeightMm = 0.5;
    TRptGroup *grupo = report.AddGroup(QStringLiteral("ppGroup_Cliente"));
    grupo->BreakField = QStringLiteral("CLIENTE");
    grupo->KeepTogether = true;
    grupo->Header()->HeightMm = 6;
    grupo->Footer()->HeightMm = 6;
    builder
        .DBCalc(grupo->Footer(), QStringLiteral("ppDBCalc_Cliente"), pedidos, QStringLiteral("TOTAL"),
            TRptCalcFunction::Sum, QRectF(200, 0, 40, 5), grupo)
        ->DisplayFormat
        = QStringLiteral(",0.00");
    report.Detail()->HeightMm = 6;
    report.Detail()->AlternateColor1 = Qt::white;
    report.Detail()->AlternateColor2 = QColor::fromRgb(0xE4E4E4);
    auto *zebra = report.Detail()->Add<TRptShape>(QStringLiteral("ppShape_Zebra"), 0, 0, 277, 6);
    zebra->PenColor = QColor();
    builder.Columns(grupo->Header(), report.Detail(), pedidos,
        { { QStringLiteral("Pedido"), QStringLiteral("ID"), 30, Qt::AlignRight, QString() },
            { QStringLiteral("Total"), QStringLiteral("TOTAL"), 40, Qt::AlignRight,
                QStringLiteral(",0.00") } });
    auto *sub = report.Detail()->Add<TRptSubReport>(QStringLiteral("ppSubReport_Itens"), 80, 0, 150, 6);
    TRptReport &filho = sub->Child();
    filho.SetDataPipeline(itens);
    filho.PageSetup.Columns = 3;
    filho.Detail()->HeightMm = 5;
    auto *memo = filho.Detail()->Add<TRptMemo>(QStringLiteral("ppMemo_Produto"), 0, 0, 50, 5);
    memo->Pipeline = itens;
    memo->FieldName = QStringLiteral("PRODUTO");
    report.Summary()->HeightMm = 8;
    builder.DBCalc(report.Summary(), QStringLiteral("ppDBCalc_Total"), pedidos, QStringLiteral("TOTAL"),
        TRptCalcFunction::Sum, QRectF(200, 0, 40, 5));
    auto *variavel = report.Summary()->Add<TRptVariable>(QStringLiteral("ppVariable_Media"), 0, 0, 40, 5);
    variavel->DisplayFormat = QStringLiteral("0.0");
    return layout;
}

TEST(TRptLayout, GoldenLayoutRoundTripsByteForByte)
{
    const QByteArray golden = Ler(Golden());
    const QByteArray regravado = TRptLayout::Load(golden)->Save();
    if (regravado != golden) {
        QFile saida(QDir::current().absoluteFilePath(QStringLiteral("layout_pedidos.regravado")));
        saida.open(QIODevice::WriteOnly);
        saida.write(regravado);
    }
    EXPECT_EQ(regravado, golden);
}

TEST(TRptLayout, TheGoldenIsWhatTheCodeLayoutSavesPlusUnknownMembers)
{
    // The golden file is the code layout as saved, with members of a later version added by hand.
    QByteArray golden = Ler(Golden());
    const QByteArray salvo = LayoutDePedidos()->Save();
    for (const char *desconhecido : { "  \"x-revisao\": \"2026-05\",\n",
             "            \"x-dica\": \"do futuro\",\n", "        \"x-espessura\": 2,\n" })
        golden.replace(desconhecido, "");
    if (golden != salvo) {
        QFile saida(QDir::current().absoluteFilePath(QStringLiteral("layout_pedidos.codigo")));
        saida.open(QIODevice::WriteOnly);
        saida.write(salvo);
    }
    EXPECT_EQ(golden, salvo);
}

TEST(TRptLayout, UnknownMembersSurviveAChange)
{
    auto layout = TRptLayout::Load(Ler(Golden()));
    auto *titulo = layout->Report().Title()->findChild<TRptLabel *>(QStringLiteral("ppLbl_Titulo"));
    ASSERT_TRUE(titulo);
    titulo->Caption = QStringLiteral("VENDAS");
    const QByteArray salvo = layout->Save();
    EXPECT_TRUE(salvo.contains("\"x-revisao\": \"2026-05\""));
    EXPECT_TRUE(salvo.contains("\"x-dica\": \"do futuro\""));
    EXPECT_TRUE(salvo.contains("\"x-espessura\": 2"));
    EXPECT_TRUE(salvo.contains("\"caption\": \"VENDAS\""));
    EXPECT_FALSE(salvo.contains("PEDIDOS"));
}

TEST(TRptLayout, LoadedLayoutKeepsItsDataViewsAndLinks)
{
    auto layout = TRptLayout::Load(Ler(Golden()));
    ASSERT_EQ(layout->Pipelines().size(), 2u);
    TRptPipeline *pedidos = layout->Pipelines()[0];
    TRptPipeline *itens = layout->Pipelines()[1];
    EXPECT_EQ(layout->Report().DataPipeline(), pedidos);
    EXPECT_EQ(layout->DataView(*pedidos).Sql,
        QStringLiteral("select ID, CLIENTE, TOTAL from PEDIDO where DATA between :INICIO and :FIM"));
    EXPECT_EQ(layout->DataView(*pedidos).Parameters,
        (std::vector<TRptDataViewParameter> { { QStringLiteral("INICIO"), QStringLiteral("date") },
            { QStringLiteral("FIM"), QStringLiteral("date") } }));
    EXPECT_EQ(itens->Master(), pedidos);
    EXPECT_EQ(itens->DetailFields(), QStringList { QStringLiteral("FK_PEDIDO") });
    auto *calc = layout->Report().findChild<TRptDBCalc *>(QStringLiteral("ppDBCalc_Cliente"));
    ASSERT_TRUE(calc);
    EXPECT_EQ(calc->ResetGroup, layout->Report().Groups().at(0));
    auto *sub = layout->Report().findChild<TRptSubReport *>(QStringLiteral("ppSubReport_Itens"));
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->Child().DataPipeline(), itens);
    EXPECT_EQ(sub->Child().PageSetup.Columns, 3);
    EXPECT_EQ(layout->Report().PageSetup.Orientation, QPageLayout::Landscape);
}

// What the layout stored of a removed pipeline or group goes with it; the ones after it keep
// their own members, and what read the removed one is left without it.
TEST(TRptLayout, ARemovedPipelineOrGroupTakesItsStoredMembersAlong)
{
    QByteArray golden = Ler(Golden());
    golden.replace("      \"name\": \"ppDBPipeline\",\n",
        "      \"name\": \"ppDBPipeline\",\n      \"x-primeira\": 1,\n");
    golden.replace("        \"name\": \"ppGroup_Cliente\",\n",
        "        \"name\": \"ppGroup_Cliente\",\n        \"x-grupo\": 1,\n");
    auto layout = TRptLayout::Load(golden);
    TRptReport &report = layout->Report();
    report.AddGroup(QStringLiteral("ppGroup_Segundo"))->BreakField = QStringLiteral("ID");
    auto *total = report.findChild<TRptDBCalc *>(QStringLiteral("ppDBCalc_Total"));
    ASSERT_TRUE(total);
    total->ResetOn = TRptResetOn::Group;
    total->ResetGroup = report.Groups().front();

    layout->RemovePipeline(layout->Pipelines().front());
    layout->RemoveGroup(report.Groups().front());

    EXPECT_EQ(report.DataPipeline(), nullptr);
    EXPECT_EQ(total->ResetOn, TRptResetOn::Report);
    EXPECT_EQ(report.findChild<TRptDBCalc *>(QStringLiteral("ppDBCalc_Cliente")), nullptr);
    const QByteArray salvo = layout->Save();
    for (const char *removido :
        { "x-primeira", "x-grupo", "ppGroup_Cliente", "ppDBCalc_Cliente", "PEDIDO where" })
        EXPECT_FALSE(salvo.contains(removido)) << removido;
    const auto relido = TRptLayout::Load(salvo);
    ASSERT_EQ(relido->Pipelines().size(), 1u);
    EXPECT_EQ(relido->Pipelines().front()->objectName(), QStringLiteral("ppDBPipeline_Itens"));
    EXPECT_EQ(relido->DataView(*relido->Pipelines().front()).Sql,
        QStringLiteral("select FK_PEDIDO, PRODUTO, QTDE from PEDIDO_ITEM"));
    ASSERT_EQ(relido->Report().Groups().size(), 1u);
    EXPECT_EQ(relido->Report().Groups().front()->objectName(), QStringLiteral("ppGroup_Segundo"));
    EXPECT_EQ(relido->Report().Groups().front()->BreakField, QStringLiteral("ID"));
    EXPECT_TRUE(salvo.contains("\"x-dica\": \"do futuro\""));
}

TEST(TRptLayout, BarcodesQrCodesAndChartsKeepTheirSettings)
{
    TRptLayout layout;
    auto *barras
        = layout.Report().Summary()->Add<TRptBarcode>(QStringLiteral("ppBarcode_Guia"), 0, 0, 100, 15);
    barras->Type = TRptBarcodeType::Interleaved2of5;
    barras->Data = QStringLiteral("85890000001234567890");
    auto *qr = layout.Report().Summary()->Add<TRptQRCode>(QStringLiteral("ppQRCode"), 110, 0, 30, 30);
    qr->Data = QStringLiteral("pix: São Paulo");
    qr->Color = Qt::darkBlue;
    auto *grafico = layout.Report().Summary()->Add<TRptChart>(QStringLiteral("ppChart"), 0, 40, 100, 50);
    grafico->Series.resize(1);
    grafico->Series[0].Kind = TRptSeriesKind::Line;
    grafico->Series[0].Points = { { QStringLiteral("jan"), 1.5 }, { QStringLiteral("fev"), -2 } };
    grafico->Series[0].LineWidth = 2;
    grafico->Series[0].SquarePoints = true;
    grafico->AxisXTitle = QStringLiteral("Horas");
    grafico->AxisYTitle = QStringLiteral("Atendimentos");
    grafico->AxisXLabelsAngle = -90;
    const QByteArray salvo = layout.Save();
    auto lido = TRptLayout::Load(salvo);
    EXPECT_EQ(lido->Save(), salvo);
    auto *barrasLido = lido->Report().findChild<TRptBarcode *>(QStringLiteral("ppBarcode_Guia"));
    auto *qrLido = lido->Report().findChild<TRptQRCode *>(QStringLiteral("ppQRCode"));
    ASSERT_TRUE(barrasLido && qrLido);
    EXPECT_EQ(barrasLido->Type, TRptBarcodeType::Interleaved2of5);
    EXPECT_EQ(barrasLido->Data, QStringLiteral("85890000001234567890"));
    EXPECT_EQ(qrLido->Data, QStringLiteral("pix: São Paulo"));
    EXPECT_EQ(qrLido->Color, QColor(Qt::darkBlue));
    auto *graficoLido = lido->Report().findChild<TRptChart *>(QStringLiteral("ppChart"));
    ASSERT_TRUE(graficoLido);
    ASSERT_EQ(graficoLido->Series.size(), 1u);
    EXPECT_EQ(graficoLido->Series[0].Kind, TRptSeriesKind::Line);
    EXPECT_EQ(graficoLido->Series[0].Points, grafico->Series[0].Points);
    EXPECT_EQ(graficoLido->Series[0].LineWidth, 2);
    EXPECT_TRUE(graficoLido->Series[0].SquarePoints);
    EXPECT_EQ(graficoLido->AxisXTitle, QStringLiteral("Horas"));
    EXPECT_EQ(graficoLido->AxisYTitle, QStringLiteral("Atendimentos"));
    EXPECT_EQ(graficoLido->AxisXLabelsAngle, -90);
}

TEST(TRptLayout, PicturesFromFilesAreEmbedded)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("logo.png"));
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(arquivo));
    TRptLayout layout;
    auto *logo = layout.Report().Title()->Add<TRptImage>(QStringLiteral("ppImage_Logo"), 0, 0, 10, 10);
    logo->FileName = arquivo;
    const QByteArray salvo = layout.Save();
    EXPECT_FALSE(salvo.contains(arquivo.toUtf8()));
    QFile::remove(arquivo);
    auto lido = TRptLayout::Load(salvo);
    auto *copia = lido->Report().findChild<TRptImage *>(QStringLiteral("ppImage_Logo"));
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->FileName.isEmpty());
    EXPECT_FALSE(QImage::fromData(copia->Bytes).isNull());
}

const QString Legado
    = QStringLiteral("Este layout foi gravado pelo gerador de relatórios anterior e não pode ser aberto. "
                     "Ele foi mantido sem alteração; refaça-o no formato atual.");

TEST(TRptLayout, LegacyTemplatesAreIdentifiedAndRefused)
{
    const struct {
        QByteArray Blob;
        TRptLayoutKind Tipo;
    } casos[] = {
        { QByteArray("TPF0\x0bTppReport\x08ppReport"), TRptLayoutKind::LegacyBinary },
        { "object ppReport: TppReport\r\n  AutoStop = False\r\nend\r\n", TRptLayoutKind::LegacyText },
        { "\xEF\xBB\xBF  inherited ppReport: TppReport\nend\n", TRptLayoutKind::LegacyText },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(TRptLayout::Identify(caso.Blob), caso.Tipo) << caso.Blob.toStdString();
        try {
            TRptLayout::Load(caso.Blob);
            ADD_FAILURE() << caso.Blob.toStdString();
        } catch (const ERptError &erro) {
            EXPECT_EQ(erro.Message(), Legado);
        }
    }
}

TEST(TRptLayout, CorruptAndNewerLayoutsAreRefusedWithTheirMessages)
{
    const QByteArray golden = Ler(Golden());
    const QByteArray cabecalho = "CALDRIX-LAYOUT/1\n";
    const auto comBanda = [&](const char *pBanda) -> QByteArray {
        return cabecalho + R"({"report": {"bands": [)" + pBanda + "]}}";
    };
    const struct {
        const char *Caso;
        QByteArray Blob;
        const char *Mensagem; // start of the message
    } casos[] = {
        { "truncado", golden.left(golden.size() / 2),
            "O layout está corrompido: [json.exception.parse_error" },
        { "vazio", QByteArray(),
            "O layout está corrompido: o conteúdo não começa por \"CALDRIX-LAYOUT/1\"." },
        { "sem quebra de linha", "CALDRIX-LAYOUT/1{}",
            "O layout está corrompido: o conteúdo não começa por" },
        { "versão ilegível", "CALDRIX-LAYOUT/x\n{}", "O layout está corrompido: o conteúdo não começa por" },
        { "lista", cabecalho + "[1, 2]", "O layout está corrompido: o conteúdo não é um objeto JSON." },
        { "tipo errado", comBanda(R"({"kind": "detail", "height": "alta"})"),
            "O layout está corrompido: [json.exception.type_error" },
        { "altura absurda", comBanda(R"({"kind": "detail", "height": 1e300})"),
            "O layout está corrompido: \"height\" fora dos limites" },
        { "colunas absurdas", cabecalho + R"({"report": {"page": {"columns": 100000}}})",
            "O layout está corrompido: \"columns\" fora dos limites (100000)." },
        { "retângulo negativo",
            comBanda(R"({"kind": "title", "components": [{"type": "Label", "rect": [0, 0, -5, 5]}]})"),
            "O layout está corrompido: \"rect\" fora dos limites" },
        { "componente desconhecido", comBanda(R"({"kind": "title", "components": [{"type": "Holograma"}]})"),
            "O layout está corrompido: componente de tipo \"Holograma\" desconhecido." },
        { "pipeline inexistente",
            comBanda(R"({"kind": "detail", "components": [{"type": "DBText", "pipeline": "X"}]})"),
            "O layout está corrompido: \"pipeline\" cita o pipeline \"X\", que não existe." },
        { "banda repetida", comBanda(R"({"kind": "detail"}, {"kind": "detail"})"),
            "O layout está corrompido: banda \"detail\" repetida." },
        { "tipo de banda", comBanda(R"({"kind": "rodapé"})"),
            "O layout está corrompido: valor \"rodapé\" inválido em \"kind\"." },
        { "imagem", comBanda(R"({"kind": "title", "components": [{"type": "Image", "image": "%%%"}]})"),
            "O layout está corrompido: \"image\" não está em base64." },
        { "grande demais", cabecalho + QByteArray(TRptLayout::MaxBytes, ' '),
            "O layout está corrompido: tamanho de" },
        { "versão mais nova", "CALDRIX-LAYOUT/2\n{}",
            "Este layout foi gravado em um formato mais novo (CALDRIX-LAYOUT/2) e não pode ser aberto nesta "
            "versão "
            "do sistema." },
    };
    for (const auto &caso : casos) {
        try {
            TRptLayout::Load(caso.Blob);
            ADD_FAILURE() << caso.Caso;
        } catch (const ERptError &erro) {
            EXPECT_TRUE(erro.Message().startsWith(QString::fromUtf8(caso.Mensagem)))
                << caso.Caso << ": " << erro.Message().toStdString();
        }
    }
}

TEST(TRptLayout, ALoadedLayoutPrints)
{
    TRptTestReport dados;
    dados.AddRows(1, 3, QStringLiteral("A"), 2);
    TRptLayout origem;
    TRptPipeline *pipeline = origem.AddPipeline(QStringLiteral("ppDBPipeline"));
    origem.Report().SetDataPipeline(pipeline);
    origem.Report().Detail()->HeightMm = 5;
    TRptBuilder(origem.Report())
        .DBText(origem.Report().Detail(), QStringLiteral("ppDBText_ID"), pipeline, QStringLiteral("ID"),
            QRectF(0, 0, 20, 5));
    auto lido = TRptLayout::Load(origem.Save());
    lido->Pipelines()[0]->SetDataSet(&dados.Dados);
    TRptPageCache paginas;
    ASSERT_TRUE(lido->Report().Print(paginas));
    EXPECT_EQ(paginas.Page(0)->TextsOf(QStringLiteral("ppDBText_ID")), Numbers(1, 3));
}

} // namespace
