#pragma once
// The dashboards' picture reports. The shown card page prints as one long page: a picture of the
// whole page at the full width of the paper, the paper as tall as the picture needs. A screen
// tab prints through the screen-print report. The three card layouts put one picture per card
// on A4 pages.
//
// Each print hands the module, made with new, to the preview window, which frees it: the
// caller does not touch it afterwards. Pictures are read at once, so their files may go as
// soon as a print returns.

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class TAbsMemDataSet;
class TRptBand;
class TRptImage;
class TRptLabel;
class TRptPipeline;
class TRptReport;

class TDMRel_Dashboard : public QObject {
    Q_OBJECT

public:
    // The picture box's top within the band, and the band's room below the picture.
    static constexpr double kTopoImagemMm = 17.992;
    static constexpr double kLarguraImagemMm = 200.716;
    static constexpr double kFolgaBandaMm = 5;
    static constexpr double kFolgaPapelMm = 10;

    explicit TDMRel_Dashboard(QObject *AOwner = nullptr);
    ~TDMRel_Dashboard() override;

    // The picture file pImagem of pLargura by pAltura pixels on one page sized to it. EFOpenError
    // when the file cannot be read as a picture; the module is freed then too.
    void ImprimirDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem,
        double pLargura, double pAltura);
    // The dashboard report laid out for that picture, not yet handed over.
    void PrepararDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem,
        double pLargura, double pAltura);
    // The screen-print report of a screen tab's picture.
    void ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);
    // The card pictures in the order of the page's cards, one box each.
    void ImprimirGraficosProgramacao(const QPixmap &pBatidas, const QPixmap &pSaldo, const QPixmap &pTarefa,
        const QPixmap &pPontos, const QPixmap &pFalhas, const QPixmap &pMeusPontos,
        const QPixmap &pMinhasFalhas, const QPixmap &pInfoTarefas, const QPixmap &pRequisicoes,
        const QPixmap &pVersao);
    void ImprimirGraficosTeste(const QPixmap &pBatidas, const QPixmap &pSaldo, const QPixmap &pQtdTeste,
        const QPixmap &pMeusTestes, const QPixmap &pMinhasTarefas, const QPixmap &pErrosContestados,
        const QPixmap &pTarefasAberto, const QPixmap &pTarefasDigitadas, const QPixmap &pErrosCorrigidos,
        const QPixmap &pTarefasRetrabalho, const QPixmap &pErrosDigitados, const QPixmap &pTarefaAnalise,
        const QPixmap &pVersoes);
    void ImprimirGraficosGerenciamentoTeste(const QPixmap &pAtividadesEquipe,
        const QPixmap &pAtividadePendente, const QPixmap &pAtividadeEncerrada, const QPixmap &pTarefaDigitada,
        const QPixmap &pTesteAnalise);

    QString GetTextEmpresa() const { return FEmpresa; }

    TAbsMemDataSet *FDtSet;
    TRptPipeline *ppDBPipeline;
    TRptReport *ppDashboard;
    TRptLabel *ppLbl_EmpresaDashboard;
    TRptLabel *ppLbl_TituloDashboard;
    TRptImage *ppPrintDashboard;
    TRptReport *ppReportProgramacao;
    TRptReport *ppReportTeste;
    TRptReport *ppReportGerenciamentoTeste;

private:
    struct TCabecalho {
        TRptLabel *Empresa;
        TRptLabel *Titulo;
    };

    TRptReport *Relatorio(const QString &pNome);
    // The header every layout starts its band with: web address, company, title, print time,
    // page and a line.
    TCabecalho Cabecalho(TRptBand &pBanda, double pLargura, double pTamanhoTitulo);
    // A portrait layout titled pTitulo with pCaixas picture boxes, two per row.
    TRptReport *LayoutGraficos(const QString &pNome, const QString &pTitulo, int pCaixas);
    void ImprimirGraficos(TRptReport &pRelatorio, const QList<QPixmap> &pImagens);

    QString FEmpresa;
};
