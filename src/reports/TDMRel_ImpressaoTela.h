#pragma once
// The screen-print report: one landscape page with the screen's caption, the company's name,
// page and print time and the picture of the screen scaled to fit, shown in the report
// preview, from where it is printed, saved or sent. Its one-row table is open from the start,
// so the preview generates it at once (compatibility mode).

#include <QObject>
#include <QString>

class TAbsMemDataSet;
class TRptImage;
class TRptLabel;
class TRptPipeline;
class TRptReport;

class TDMRel_ImpressaoTela : public QObject {
    Q_OBJECT

public:
    explicit TDMRel_ImpressaoTela(QObject *AOwner = nullptr);
    ~TDMRel_ImpressaoTela() override;

    TRptReport *ppRep_Aba;
    TRptPipeline *ppDBPipeline;
    TRptLabel *ppLbl_Caption;
    TRptLabel *ppLbl_Empresa;
    TRptImage *ppImg_Aba;
    TAbsMemDataSet *FDtSet;
    QString FEmpresa;

    // Hands this module, made with new, to the preview window, which frees it: the caller does
    // not touch it afterwards. The picture is read at once, so pImagem may go when this
    // returns. EFOpenError when it cannot be read; the module is freed then too.
    void ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);
    QString GetTextEmpresa() const { return FEmpresa; }
    // The screen options' print: a new module given to the preview.
    static void Imprimir(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);

    // What the picture reports share: the house's web address printed on them (the
    // installation's setting "RELATORIO_ENDERECO_WEB", empty unless set), the one-row table
    // that makes a detail band print exactly once, and a picture file read whole, EFOpenError
    // when it is missing or no picture.
    static QString EnderecoWeb();
    static TAbsMemDataSet *CriarRegistroUnico(QObject *pDono);
    static QByteArray LerImagem(const QString &pImagem);
};
