#pragma once
// The guide print the tax-guide service opens after a batch processed without rejections: the
// accepted guides of the batch-result document in a preview tab captioned by the first guide's
// kind of revenue and document, whose e-mail button sends the guides as a PDF.

#include "billing/gnre/TGNRETipos.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TfRel_Visualizador;

class TOtr_ACBrGNREGuiaRL : public QObject {
    Q_OBJECT

public:
    explicit TOtr_ACBrGNREGuiaRL(QObject *AOwner = nullptr);
    ~TOtr_ACBrGNREGuiaRL() override;

    // Opens the preview of the guides of pXml: a file's path when pFile, else the document's
    // text. A document without guides raises TExceptionValidacao before any window opens. The
    // object then belongs to the preview window and goes with it.
    void Imprimir(const QString &pXml, bool pFile);
    // Sends the guides of the preview that holds pSender by e-mail, as the PDF "GNRe_" + the
    // guide's identifier in the temporary folder, written when it is not there yet.
    void Btn_EmailClick(QObject *Sender);

    // "GNRE (ST) nro:", "GNRE (DIFAL) nro:", "GNRE (FCP) nro:" or "GNRE nro:" by the revenue
    // code, followed by the document number.
    static QString Titulo(const QString &pCodigoReceita, const QString &pNumDocOrigem);
    // The PDF of the e-mail for the guide identifier pIdentificador.
    static QString ArquivoEmail(const QString &pIdentificador);

    const TGNREResultadoLoteRetorno *Lote() const { return FLote.get(); }

private:
    void MostrarGuia();
    void Nomear(TfRel_Visualizador &pJanela, const QString &pCaption, const QString &pIdentificador);
    static TfRel_Visualizador *PreviewDe(QObject *pControle);

    std::unique_ptr<TGNREResultadoLoteRetorno> FLote;
};
