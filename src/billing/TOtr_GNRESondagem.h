#pragma once
// The wait for a sent GNRE batch: the reception answer is checked, then the batch result is
// asked for again and again until the state has processed it. What asks, waits and shows
// progress is handed in, so the same steps serve the web service and its tests.
//
// Installation setting: "GNRE_ESPERA_MAXIMA_SEGUNDOS", the longest the batch may stay "in
// processing" (answers 400 and 401) before the wait gives up; 600 by default.

#include <QList>
#include <QString>

#include <functional>

struct TGnreRejeicao {
    QString Codigo;
    QString Descricao;
    QString Campo;
};

struct TGnreSituacaoLote {
    int Codigo = 0;
    QString Descricao;
    QList<TGnreRejeicao> Rejeicoes;
};

class TOtr_GNRESondagem {
public:
    using TConsulta = std::function<TGnreSituacaoLote()>;
    using TEspera = std::function<void(int pMs)>;
    using TProgresso = std::function<void(const QString &pMensagem)>;

    static constexpr int kIntervaloMs = 3000;
    // Answers still processing with reason 703 allowed before the batch counts as failed.
    static constexpr int kLimite703 = 25;

    // Raises TExceptionValidacao "Erro ao enviar Lote de GNRE: " with the description unless
    // the reception code is 100.
    static void ConferirRecepcao(int pCodigo, const QString &pDescricao);

    TOtr_GNRESondagem(TConsulta pConsulta, TEspera pEspera, TProgresso pProgresso);

    // Waits pTempoEstimadoMs, then polls until the batch is processed: answers the result of
    // a 402 without rejections and raises TExceptionValidacao for every other end.
    TGnreSituacaoLote Aguardar(int pTempoEstimadoMs);

private:
    void Esperar(int pMs);

    TConsulta FConsulta;
    TEspera FEspera;
    TProgresso FProgresso;
    qint64 FEsperadoMs = 0;
    qint64 FEsperaMaximaMs = 0;
};
