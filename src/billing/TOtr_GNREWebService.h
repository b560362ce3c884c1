#pragma once
// The tax-guide (GNRE) web service: for a guide the caller fills it consults the receiving
// state's configuration, completes the guide with what that state requires (asking the user
// through pick lists and input boxes), sends the batch signed with the company's certificate,
// polls the batch result until the state has processed it, keeps the three XML documents of the
// exchange and prints the accepted guide. One instance serves the process; the start-up sequence
// clears it, and no screen starts it.
//
// Installation settings:
// - "GNRE_URL_<AMBIENTE>_<SERVICO>", AMBIENTE "PRODUCAO" or "HOMOLOGACAO", SERVICO "GNRECONFIGUF",
//   "GNRELOTERECEPCAO" or "GNRERESULTADOLOTE": the address of each service, by default the
//   national portal's; "GNRE_URL_<UF>_<AMBIENTE>_<SERVICO>" overrides it for one state.
// - "GNRE_ARQUIVO_CA": a PEM file of the authorities trusted for the services in place of the
//   system's; empty by default.

#include "billing/TOtr_GNRECertificado.h"
#include "billing/TOtr_GNRESondagem.h"
#include "billing/gnre/TGNRETipos.h"
#include "billing/gnre/TOtr_GNRELayout.h"
#include "config/TSysCfgTipos.h"
#include "core/THttpCliente.h"
#include "core/TTipoComum.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <future>
#include <memory>

class TAbsTransaction;
class Tf_Progress;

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

    // Issues pGNRE: the state's configuration, the completion, the sending, the polls, the files
    // (their paths written into pGNRE) and, for a batch processed without rejections, the
    // printed guide. Runs on the main thread; its waits keep the windows painted behind a
    // progress window. Every refusal raises with the state's own words.
    std::unique_ptr<TGNREResultado> ProcessarGNRE(TGNREGuia &pGNRE, bool pCourier);
    // The guide print of a batch-result document: a file's path when pFile, else its text.
    void Imprimir(const QString &pXMLLote, bool pFile);
    // The accepted guides in the house's own layout.
    void ImprimirGNRE(const TGNRELista<TGNREResultadoProcessado> &pListResultadoProcessado);

    // 1 production (the default), 2 homologation.
    int Ambiente() const { return FAmbiente; }
    void SetAmbiente(int pAmbiente) { FAmbiente = pAmbiente; }
    // The configuration of the last consultation; none before the first.
    const TGNREConfigUFResposta *ConfigUF() const { return FConfigUF.get(); }
    static QString UrlServico(TGnreServico pServico, const QString &pUF, int pAmbiente);

    // Told of each step of ProcessarGNRE (3 steps) besides the progress window; optional.
    TAbsProgressEvent FOnProgress;
    // The pause before the first poll and between polls; by default the main thread keeps
    // painting while it lasts.
    TOtr_GNRESondagem::TEspera Espera;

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

    void ConfigurarWebService();
    void ConsultarConfigUF();
    std::unique_ptr<TGNREGuiaRetorno> EnviarLote();
    std::unique_ptr<TGNREResultadoLoteRetorno> ConsultarLote(const TGNREGuia &pGuia, const QString &pRecibo);
    // The document pRaiz of the answer of pServico to pDocumento, the windows painting while
    // it travels.
    QString Postar(TGnreServico pServico, const QByteArray &pDocumento, const QString &pRaiz);
    void Validar(const QByteArray &pXml, const QString &pArquivoXsd);
    void Progresso(const QString &pMensagem, int pPasso);
    QString NomeArquivo(const QString &pSufixo) const;

    TGNREGuia *FGNRE = nullptr; // the caller's
    bool FCourier = false;
    std::unique_ptr<TGNREConfigUFResposta> FConfigUF;
    int FAmbiente = TGNREAmbiente::Producao;
    THttpCliente FHttp;
    std::unique_ptr<Tf_Progress> FJanela; // while ProcessarGNRE runs

    QPointer<TAbsTransaction> FTransaction; // a child of the default connection
    TGnreCertificado FCertificado;
    TGnreLayout FLayout = TGnreLayout::GnreLayout_100;
    QString FPastaXSD;
    QString FPastaXML;
    std::shared_future<void> FCopiaEsquemas;
};
