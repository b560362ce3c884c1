#pragma once
// The XML of the tax-guide exchanges with the state services, in layouts 1.00 and 2.00: the
// documents sent (state configuration query, batch of guides, batch-result query), the SOAP 1.2
// envelope they travel in, and the reading of the answers. Documents are built with libxml2;
// a value left empty (or an unset optional) is not written at all.

#include "billing/gnre/TGNRETipos.h"
#include "config/TSysCfgTipos.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The guide of the batch as it goes to the state, once completed.
struct TGnreGuiaLote {
    struct TCampoExtra {
        int Codigo = 0;
        QChar Tipo;
        QString Valor;
    };
    struct TReferencia {
        std::optional<int> Periodo;
        QString Mes; // two digits
        int Ano = 0;
        std::optional<int> Parcela;
    };

    QString UFFavorecida;
    std::optional<int> Receita;
    std::optional<int> DetalhamentoReceita;
    std::optional<int> Produto;
    int TipoIdentificacaoEmitente = 0; // 1 CNPJ, 2 CPF
    QString IdContribuinteEmitente;
    std::optional<int> TipoDocOrigem;
    QString DocOrigem;
    std::optional<double> ValorPrincipal;
    std::optional<double> ValorTotal;
    double ValorFECP = 0;
    TDate DataVencimento = 0;
    QString Convenio;
    // Name and address arrive with their markup characters already written as entities.
    QString RazaoSocialEmitente;
    QString InscricaoEstadualEmitente;
    QString EnderecoEmitente;
    QString MunicipioEmitente;
    QString UFEnderecoEmitente;
    QString CepEmitente;
    QString TelefoneEmitente;
    bool ComDestinatario = false;
    int TipoIdentificacaoDestinatario = 0;
    QString IdContribuinteDestinatario;
    QString InscricaoEstadualDestinatario;
    QString RazaoSocialDestinatario; // with entities, as the issuer's name
    QString MunicipioDestinatario;
    TDate DataPagamento = 0;
    std::optional<TReferencia> Referencia;
    QList<TCampoExtra> CamposExtras;
    QString IdentificadorGuia;
};

// The services of the exchanges; each names its own namespace and SOAP action.
enum class TGnreServico { ConfigUF, LoteRecepcao, ResultadoLote };

class TOtr_GNRELayout {
public:
    TOtr_GNRELayout() = delete;

    static QString VersaoDados(TGnreLayout pLayout);
    static QString NomeServico(TGnreServico pServico);
    // The SOAP action of the service's one operation.
    static QString Acao(TGnreServico pServico);

    // Without a revenue code the state answers all of its own.
    static QByteArray ConsultaConfigUF(
        int pAmbiente, const QString &pUF, const std::optional<int> &pReceita, bool pCourier);
    static QByteArray Lote(const TGnreGuiaLote &pGuia, TGnreLayout pLayout);
    static QByteArray ConsultaLote(int pAmbiente, const QString &pRecibo, TGnreLayout pLayout);
    // pDocumento (an XML document) as the data of a request to pServico.
    static QByteArray Envelope(TGnreServico pServico, TGnreLayout pLayout, const QByteArray &pDocumento);

    // The document an answer carries: the element named pRaiz anywhere in it (inside a SOAP
    // body or on its own), as text without an XML declaration. A SOAP fault raises
    // TExceptionRecursoNaoDisponivel with its reason; text without that element raises
    // TExceptionRecursoNaoDisponivel naming what was missing.
    static QString Documento(const QByteArray &pResposta, const QString &pRaiz);
    // The state configuration; its code lists are read from each revenue entry.
    static std::unique_ptr<TGNREConfigUFResposta> LerConfigUF(const QString &pDocumento);
    static std::unique_ptr<TGNREGuiaRetorno> LerRetornoLote(const QString &pDocumento);
    // The guides of a batch result of layout 2.00, each an element "guia" of its own: a guide
    // without rejection reasons is accepted into pLote's accepted guides, every reason of the
    // others becomes a rejection, numbered by the guide's place in the batch from 1. Recipient,
    // product, document and agreement the state left blank are taken from pGuia, the guide sent.
    static void LerGuiasVersao200(const QString &pDocumento, const TGNREGuia &pGuia, TGNREResultadoLoteRetorno &pLote);
};
