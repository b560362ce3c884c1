#pragma once
// The tax guide (GNRE) as this system holds it in the three exchanges with the state services:
// the guide the caller fills, the answer of the reception, the processed batch with its accepted
// guides and rejections, and a state's configuration. Field names follow the elements of the
// guide layout 1.00 (c01 UF favorecida, c02 revenue, ...). Every container owns its lists and the
// objects in them.

#include "core/Rtl_DateTime.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

template <class T>
using TGNRELista = std::vector<std::unique_ptr<T>>;

// A code and its description, as the configuration's code lists give them.
class TGNRETipoBasico {
public:
    TGNRETipoBasico() = default;
    TGNRETipoBasico(const QString &pCodigo, const QString &pDescricao)
        : codigo(pCodigo), descricao(pDescricao) {}
    virtual ~TGNRETipoBasico() = default;

    QString codigo;
    QString descricao;
};

// A code list seen as plain code entries, for the pick list and the code checks, which serve
// every kind of list alike.
using TGNRETiposBasicos = std::vector<const TGNRETipoBasico *>;

template <class T>
TGNRETiposBasicos VisaoTiposBasicos(const TGNRELista<T> &pLista)
{
    TGNRETiposBasicos visao;
    visao.reserve(pLista.size());
    for (const auto &item : pLista)
        visao.push_back(item.get());
    return visao;
}

class TGNREReceitasDetalhamento : public TGNRETipoBasico { using TGNRETipoBasico::TGNRETipoBasico; };
class TGNREReceitasProduto : public TGNRETipoBasico { using TGNRETipoBasico::TGNRETipoBasico; };
class TGNREReceitasPeriodoApuracao : public TGNRETipoBasico { using TGNRETipoBasico::TGNRETipoBasico; };
class TGNREReceitasDocumentoOrigem : public TGNRETipoBasico { using TGNRETipoBasico::TGNRETipoBasico; };

// An extra field a revenue code requires.
class TGNREReceitasCamposAdicionais {
public:
    int codigo = 0;
    QString titulo;
    bool obrigatorio = false;
    int tamanho = 0;
    int casasDecimais = 0;
    QChar tipo; // 'D' is a date
};

// A revenue code the state accepts (codigo and descricao are the code and its name) and what it
// asks of a guide.
class TGNREReceitas : public TGNRETipoBasico {
public:
    using TGNRETipoBasico::TGNRETipoBasico;

    bool courier = false;
    bool exigeDetalhamentoReceita = false;
    TGNRELista<TGNREReceitasDetalhamento> detalhementoReceitas;
    bool exigeProduto = false;
    TGNRELista<TGNREReceitasProduto> produtos;
    bool exigePeriodoReferencia = false;
    bool exigePeriodoApuracao = false;
    TGNRELista<TGNREReceitasPeriodoApuracao> periodoApuracao;
    bool exigeParcela = false;
    QChar exigeValor; // 'P' the principal value, any other the total
    bool exigeDocumentoOrigem = false;
    TGNRELista<TGNREReceitasDocumentoOrigem> tipoDocumentoOrigem;
    bool exigeContribuinteDestinatario = false;
    bool exigeCampoAdicionais = false;
    TGNRELista<TGNREReceitasCamposAdicionais> camposAdicionais;
};

// The environment codes of the exchanges: 1 production, 2 homologation (-1 when an answer
// names none).
namespace TGNREAmbiente {
constexpr int Producao = 1;
constexpr int Homologacao = 2;
}

struct TGNRESituacao {
    int codigo = 0;
    QString descricao;
};

// A state's configuration.
class TGNREConfigUFResposta {
public:
    int ambiente = 0;
    QString uf;
    TGNRESituacao situacaoConsulta;
    bool exigeUFFavorecida = false;
    bool exigeReceita = false;
    TGNRELista<TGNREReceitas> receitas;
    bool exigeContribuinteEmitente = false;
    bool exigeDataVencimento = false;
    bool exigeConvenio = false;
    bool exigeDataPagamento = false;
};

// The value of an extra field of a guide.
class TGNRECampoExtra {
public:
    int Codigo = 0;
    QChar Tipo;
    QString Valor;
};

struct TGNREReferencia {
    int Periodo = 0;
    int Mes = 0;
    int Ano = 0;
    int Parcela = 0;
};

// One guide as the caller fills it.
class TGNREGuia {
public:
    QString c01_ufFavorecida;
    QString c02_Receita;
    QString c25_detalhamentoReceita;
    QString c26_produto;
    quint8 c27_tipoIdentificacaoEmitente = 0;
    QString c03_idContribuinteEmitente;
    QString c28_tipoDocOrigem;
    QString c04_docOrigem; // also names the guide's files
    double c06_valorPrincipal = 0;
    TDate c14_dataVencimento = 0;
    QString c15_convenio;
    QString c16_razaoSocialEmitente;
    QString c17_inscricaoEstadualEmitente;
    QString c18_enderecoEmitente;
    QString c19_municipioEmitente;
    QString c20_ufEnderecoEmitente;
    QString c21_cepEmitente;
    QString c22_telefoneEmitente;
    quint8 c34_tipoIdentificacaoDestinatario = 0;
    QString c35_idContribuinteDestinatario;
    QString c36_inscricaoEstadualDestinatario;
    QString c37_razaoSocialDestinatario;
    QString c38_municipioDestinatario;
    TDate c33_dataPagamento = 0;
    double ValorFECP = 0;
    TGNREReferencia c05_referencia;
    TGNRELista<TGNRECampoExtra> c39_camposExtras;
    QString c39_camposExtrasNFEChAsc; // the NF-e access key the guide refers to
    QString c42_identificadorGuia;
    QString cControleInterno_PathArquivo;
    QString cControleInterno_PathArquivoRet;
    QString cControleInterno_PathArquivoLoteRet;
};

struct TGNRESituacaoRecepcao {
    int codigo = 0; // 100: received
    QString descricao;
    int guiaErro = 0;
};

struct TGNRERecibo {
    QString numero;
    TDateTime dataHoraRecibo = 0;
    int tempoEstimadoProc = 0; // milliseconds
};

// The answer to the sending of a batch.
class TGNREGuiaRetorno {
public:
    int ambiente = 0;
    TGNRESituacaoRecepcao situacaoRecepcao;
    TGNRERecibo recibo;
};

// One accepted guide of a processed batch.
class TGNREResultadoProcessado {
public:
    QString SequenciaGuia;
    QString UFFavorecida;
    QString CodigoReceita;
    int EmitenteTipoDoc = 0;
    QString EmitenteDocumento;
    QString EmitenteRazaoSocial;
    QString EmitenteEndereco;
    QString EmitenteMunicipio;
    QString EmitenteUF;
    QString EmitenteCEP;
    QString EmitenteTelefone;
    int DestinatarioTipoDoc = 0;
    QString DestinatarioDocumento;
    QString DestinatarioMunicipio;
    QString Produto;
    QString NumDocOrigem;
    QString Convenio;
    QString InformacoesCompl;
    TDate DataVencimento = 0; // 0 when none
    TDate DataLimitePagto = 0; // 0 when none
    QString PeriodoReferencia;
    QString MesAnoReferencia;
    int Parcela = 0;
    double ValorPrincipal = 0;
    double AtualizacaoMonetaria = 0;
    double Juros = 0;
    double Multa = 0;
    QString RepresentacaoNumerica; // the 48-digit typed line
    QString CodigoBarras; // the 44-digit bar code
    int QtdVias = 0;
    QString NroControle;
    QString IdentGuia;
    bool GeradaContingencia = false;
};

// One rejection of a processed batch.
class TGNREResultadoProcessadoErro {
public:
    QString SequenciaGuia;
    QString NomeCampo;
    int CodigoMotivoRej = 0;
    QString DescricaoMotivoRej;
};

// A processed batch: 400 and 401 not yet processed, 402 processed, 403 processed with pending
// rejections.
class TGNREResultadoLoteRetorno {
public:
    QString numeroRecibo;
    int ambiente = 0;
    TGNRESituacao situacaoProcess;
    QString ProtocoloLote;
    QStringList resultado; // the lines of the fixed-width result text
    TGNRELista<TGNREResultadoProcessado> resultadoProcessado;
    TGNRELista<TGNREResultadoProcessadoErro> resultadoProcessadoErro;
};

// The outcome of processing one guide.
class TGNREResultado {
public:
    TGNREGuia *GNREGuia = nullptr; // the caller's, not owned
    std::unique_ptr<TGNREGuiaRetorno> GNRERetornoGuia;
    std::unique_ptr<TGNREResultadoLoteRetorno> GNREConsultaResult; // the last result fetched
};
