#pragma once
// The process-wide store of TEF transactions whose payment line is not yet recorded: the card
// or wallet data the terminal returned, kept until the sale or receivable takes them. The
// start-up creates it empty; the payment flow fills it and looks its transactions up.

#include "core/TTipoComumEnums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The card brands, by the ordinal the TEF flow stores; the members between the first and the
// last get their names with that flow.
enum class TCartaoBandeira : int { CarBand_Visa = 0, CarBand_todas = 95 };

struct TDadosPendente {
    QString DescricaoPagto;
    int PedidoID = 0;
    QString NSU;
    TCartaoBandeira Bandeira = TCartaoBandeira::CarBand_Visa;
    TTipoCartao TipoCartao = TTipoCartao::TtpCartao_Debito;
    int QtdParcelas = 0;
    QString Rede;
    QStringList ImagemComprovante1aVia;
    QStringList ImagemComprovante2aVia;
    QString Credenciadora_CNPJ;
    QString CodigoAutorizTransacao;
    QDateTime DataTransacao;
    double ValorTotal = 0;
    QString NroDocumento;
    QString UUID;
    double ValorDesconto = 0;
    double ValorSaque = 0;
    QString Bin;
    QString Instituicao;
    QString NomeCliente;
    QString CodigoEstabelecimento;
    QString NroCartao;
    int FkTpPgto = 0;
    bool CarteiraDigital = false;
    QString CarteiraDigital_QRCode;
    QString CarteiraDigital_IdCarteiraDigital;
    QString CarteiraDigital_NomeCarteiraDigital;
    QString CarteiraDigital_CodigoPSP;
    QString CarteiraDigital_EndToEndID;
};

using TListaDadosPendentes = std::vector<std::unique_ptr<TDadosPendente>>;

class T_TefDadosPendente {
public:
    T_TefDadosPendente();
    ~T_TefDadosPendente();

    // Obtains the store, creating it, and gives it an empty list.
    static void INICIALIZAR();
    // Creates the store when it does not exist yet.
    static T_TefDadosPendente &GetInstance();

    TListaDadosPendentes &DadosPendente() { return *FDadosPendente; }

    // The first transaction, in the order added, for the payment line pPgto (compared with each
    // transaction's trimmed description, case and all) whose value and pValor agree in cents
    // (halves away from zero) and whose UUID is not inside pRelacaoUUIDEncotrada, the UUIDs
    // already matched in any separated form. The record stays in the list. Raises
    // TExceptionValidacao when none matches.
    TDadosPendente &GetDadosPendentes(
        const QString &pPgto, double pValor, const QString &pRelacaoUUIDEncotrada);

private:
    std::unique_ptr<TListaDadosPendentes> FDadosPendente;
};
