#pragma once
// The tax-guide (GNRE) web service: it holds the company's certificate and the layout its
// settings choose, the folders of the authority's schemas and of the XML documents of each
// exchange, and it checks and writes those documents. One instance serves the process;
// the start-up sequence clears it.

#include "billing/TOtr_GNRECertificado.h"
#include "config/TSysCfgTipos.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <future>

class TAbsTransaction;

class TOtr_GNREWebService {
public:
    // Schema files of the state's configuration, of the sending and of the batch result.
    static inline const QString kEsquemaConfigUF = QStringLiteral("consulta_config_uf_v1.00.xsd");
    static inline const QString kEsquemaLote = QStringLiteral("lote_gnre_v1.00.xsd");
    static inline const QString kEsquemaConsultaLote = QStringLiteral("lote_gnre_consulta_v1.00.xsd");

    // Created on first use, on the default connection.
    static TOtr_GNREWebService &getInstance();
    // Drops the instance; the next getInstance makes a new one.
    static void INICIALIZAR();

    // Starts copying the schemas shipped with the program (by default the folder "Schemas"
    // beside it) into PastaXSD on a thread of its own.
    explicit TOtr_GNREWebService(const QString &pEsquemasDoPrograma = EsquemasDoPrograma());
    ~TOtr_GNREWebService();
    TOtr_GNREWebService(const TOtr_GNREWebService &) = delete;
    TOtr_GNREWebService &operator=(const TOtr_GNREWebService &) = delete;

    // Loads the certificate of company pEmpresaID and the guide layout of its NF-e settings.
    void setCertificado(int pEmpresaID);
    const TGnreCertificado &Certificado() const { return FCertificado; }
    TGnreLayout Layout() const { return FLayout; }

    // Both end with a separator.
    const QString &PastaXSD() const { return FPastaXSD; }
    const QString &PastaXML() const { return FPastaXML; }

    // Waits for the schema copy and raises TExceptionRecursoNaoDisponivel "Arquivo XSD de
    // validação não encontrado! - " with the path when pArquivo is not in PastaXSD.
    void ExigirEsquema(const QString &pArquivo);
    // The signed pXml, checked against schema pArquivoXsd of PastaXSD.
    QByteArray AssinarEValidar(const QByteArray &pXml, const QString &pArquivoXsd);
    // Writes pTexto as PastaXML + pNome in the ANSI code page, every line ended by CR LF;
    // answers the file's path.
    QString SalvarArquivo(const QString &pNome, const QString &pTexto) const;

private:
    static QString EsquemasDoPrograma();

    QPointer<TAbsTransaction> FTransaction; // a child of the default connection
    TGnreCertificado FCertificado;
    TGnreLayout FLayout = TGnreLayout::GnreLayout_100;
    QString FPastaXSD;
    QString FPastaXML;
    std::shared_future<void> FCopiaEsquemas;
};
