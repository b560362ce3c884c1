#pragma once
// The time card ("Cartão Ponto Eletrônico", headed "ESPELHO DE PONTO ELETRÔNICO"): for each
// employee of a tally, on pages of their own numbered from 1, the days with the punches as the
// clock registered them, the day as worked (twelve slots, the second line only when slot 7 or a
// later one holds a punch), the treatments applied with their reasons, the day's totals, the
// hour-bank movement and balance, the contractual schedule and the employee's leave, vacation
// and medical-certificate notes. Everything is read, never computed: nine queries on one
// read-only transaction, linked in memory as master and detail pipelines of the layout.
//
// Filters: EmpID and Apuracao of 0 and empty id lists mean any. The allowance cell of the
// totals line is the sum of the days' allowances.

#include "reports/TDMRel_.h"

#include <QHash>
#include <QList>
#include <QStringList>

class TCns_Feriado;
class TCns_REPHorarioDias;
class TRptComponent;
class TRptDBText;
class TRptMemo;
class TRptShape;
class TRptSubReport;

class TDMRel_CartaoPontoPortaria1510 : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_CartaoPontoPortaria1510(QObject *AOwner = nullptr);
    ~TDMRel_CartaoPontoPortaria1510() override;

    int EmpID = 0;
    int Apuracao = 0;
    QList<int> UserID;
    QList<int> Apuracoes;

    // Opens the cards, then the eight other queries and counts the notes (without the
    // hand-over).
    void CarregaDtSet();
    void CarregarObservacoesAfastamento();
    void Gerar();
    // The time card written to pPasta; the module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // Whether pDate is a holiday of the cards' company or of every company: a row of the holiday
    // query whose DATA reads as pDate does ("7/9/2024"). The holidays are read at the first
    // question and kept for the rest.
    bool verFeriado(TDateTime pDate);

    // The period of the cards opened: the smallest start and the largest end (0 without cards).
    TDate DataIni() const { return FDataIni; }
    TDate DataFim() const { return FDataFim; }
    int QuantidadeObservacoes(int pFuncionario) const
    {
        return FQuantidadeObservacoesPorFuncionario.value(pFuncionario);
    }
    QStringList Observacoes(int pFuncionario) const { return FObservacoes.value(pFuncionario); }

    // Durations (days plus fraction) as "hh:mm" and as decimal hours.
    static QString getHora(TDateTime pDuracao);
    static QString getHoraCentesimal(TDateTime pDuracao);
    // A workload in seconds; 0 prints nothing.
    static QString GetTextCargaHoraria(qint64 pSegundos);
    // A punch slot or a treatment time: "-" for TIPO 2 or 4, "--" when empty, else hh:mm, red
    // (pVermelho) when its STATUS is not 0.
    static QString TextoBatida(
        const Variant &pHora, const Variant &pStatus, const Variant &pTipo, bool *pVermelho);
    // "Ocor." of a treatment: "I" included, "D" discarded, else nothing.
    static QString Ocorrencia(int pTipo, int pStatus);
    // The text of a leave (TIPO 0), vacation (1) or medical certificate (2).
    static QString TextoObservacao(int pTipo, TDateTime pInicio, TDateTime pFim);
    // The lines of the notes area: three notes per line.
    static int LinhasObservacoes(int pQuantidade) { return (pQuantidade + 2) / 3; }
    // "dd/mm/yyyy - SEG" of a day whose weekday pDia counts 1 Sunday to 7 Saturday.
    static QString TextoDia(TDateTime pData, int pDia);

    TAbsQuery *FQuery;
    TAbsQuery *FQueryMarcacao;
    TAbsQuery *FQueryMarcacaoDias;
    TAbsQuery *FQueryBatidas;
    TAbsQuery *FQueryAlteracoesBatidas;
    TAbsQuery *FQueryHorarioNormal;
    TAbsQuery *FQueryHorarioTurno;
    TAbsQuery *FQueryHorarioTurnoDias;
    TAbsQuery *FQueryObservacoesAfastamento;
    TRptReport *ppRep_Cartao;
    TCns_REPHorarioDias *FConsultaHorario;
    TCns_Feriado *FConsultaFeriado;

    // Heights of the notes area, of one notes line and of the footer band, as laid out for the
    // employee printed last.
    static constexpr double kLinhaObservacao = 3.5;
    double AlturaRodape() const;

private:
    QString FiltroDias(bool pComHorario) const;
    QString FiltroBatidas(const QString &pData) const;
    QString SqlCartoes() const;
    QString SqlMarcacao() const;
    QString SqlMarcacaoDias() const;
    QString SqlBatidas() const;
    QString SqlAlteracoes() const;
    QString SqlHorarioNormal() const;
    QString SqlHorarioTurno() const;
    QString SqlObservacoes() const;
    void Abrir(TAbsQuery *pQuery, const QString &pSql);
    void SomarAbonos();

    QString CartaoAtual() const;
    void MontarLayout();
    void MontarCabecalho(TRptBand &pBanda);
    void MontarHorarios(TRptBand &pBanda);
    void MontarDias(TRptBand &pBanda);
    void MontarRodape(TRptBand &pBanda);
    void AjustarRodape();
    void PosicionarDetalhes();
    QString TextoPagina();

    TDate FDataIni = 0;
    TDate FDataFim = 0;
    QHash<int, int> FQuantidadeObservacoesPorFuncionario;
    QHash<int, QStringList> FObservacoes;
    QHash<QString, double> FAbonos;

    TRptPipeline *FPipeCartoes;
    TRptPipeline *FPipeMarcacao;
    TRptPipeline *FPipeMarcacaoDias;
    TRptPipeline *FPipeBatidas;
    TRptPipeline *FPipeAlteracoes;
    TRptPipeline *FPipeHorarioNormal;
    TRptPipeline *FPipeHorarioTurno;
    TRptPipeline *FPipeHorarioTurnoDias;
    TRptPipeline *FPipeObservacoes;

    TRptLabel *FLblAberta = nullptr;
    TRptLabel *FLblHorarios = nullptr;
    TRptSubReport *FSubHorarioNormal = nullptr;
    TRptSubReport *FSubHorarioTurno = nullptr;
    TRptBand *FBandaDia = nullptr;
    QList<TRptComponent *> FSegundaLinha;
    bool FComBatidas = false;
    bool FComMarcacoes = false;
    TRptBand *FRodape = nullptr;
    TRptShape *FMoldura = nullptr;
    TRptLabel *FLblObservacoes = nullptr;
    QList<TRptMemo *> FMemosObservacoes;
    TRptLabel *FLblLegendas = nullptr;
    TRptLabel *FLblLegenda = nullptr;
    TRptDBText *FNome = nullptr;

    // Page numbers restart for each card: the card of the page header last printed, its first
    // page, and each card's page count from the first pass.
    QString FCartaoPagina;
    int FPrimeiraPagina = 0;
    QHash<QString, int> FPaginasCartao;
};
