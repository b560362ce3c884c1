#pragma once
// The base of every fixed report's module. A module is made anew for each click of its
// screen's generate button, without owner: it owns a transaction of the default connection,
// its queries or tables filled in code, the pipelines over them and its reports. Its generator
// starts the transaction, sets the SQL text and the labels that follow the filters, and hands
// one report to the fixed-report runner, which from then on owns the module (or writes the
// report to a file and frees it). When the module goes, the transaction is committed: no
// fixed report writes to the database, so committing only ends the reading.
//
// What the modules share lives here: the company label, both forms of the detail band's zebra,
// the common page header, the attendance minutes expression and the hand-over.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "reports/TRel_Visualisador.h"

#include <QColor>
#include <QObject>
#include <QString>

class TAbsQuery;
class TAbsTransaction;
class TDataSet;
class TRptBand;
class TRptComponent;
class TRptLabel;
class TRptPipeline;
class TRptReport;
class TRptShape;
class TRptSystemVariable;

class TDMRel_ : public QObject {
    Q_OBJECT

public:
    explicit TDMRel_(QObject *AOwner = nullptr);
    // Commits while a level of the transaction is open; never throws.
    ~TDMRel_() override;

    TAbsTransaction *Trans() const { return FTrans; }

    // The light grey of the zebra's second rows (red, green and blue 228).
    static inline const QColor kCinzaZebra = QColor(0xE4, 0xE4, 0xE4);

    // The minutes of an attendance row (alias pAlias of NEW_SUPORTE_ATENDIMENTO) on the house's
    // calendar approximation: every month counts 30 days and every year 360, seconds dropped.
    // m(final) - m(inicial), m(t) = day·1440 + month·43200 + year·518400 + hour·60 + minute.
    static QString MinutosAtendimento(const QString &pAlias = QStringLiteral("SupAt"));
    // m(t) of one timestamp expression.
    static QString MinutosCalendario(const QString &pTimestamp);

    // pCondicao after a line break and pPrefixo ("where ", "and ") when it is not empty.
    static QString ComCondicao(
        const QString &pSql, const QString &pCondicao, const QString &pPrefixo = QStringLiteral("where "));

    // The value of pColuna of the configured company's CADASTRO row, read through the lookup
    // cache; empty when there is none.
    static QString EmpresaConfigurada(
        const QString &pColuna = QStringLiteral("FANTASIA"), const QString &pCondicao = QString());

protected:
    // A query of the module's transaction, named pNome.
    TAbsQuery *NovaQuery(const QString &pNome);
    TRptPipeline *NovoPipeline(const QString &pNome, TDataSet *pDados);
    TRptReport *NovoRelatorio(const QString &pNome, bool pPaisagem = false);

    // Flag form of the zebra: grey while FZebrado is set, then the flag turns over. The flag is
    // false at creation and again at the start of every pass of pRelatorio, so the first row
    // printed is white and the second grey.
    TRptShape *ZebraPorFlag(TRptReport &pRelatorio, TRptBand &pBanda, double pLarguraMm);
    // Colour form: each print takes the other colour of the one the shape holds.
    TRptShape *ZebraPorCor(TRptBand &pBanda, double pLarguraMm);

    struct TCabecalho {
        TRptLabel *Titulo;
        TRptLabel *Empresa;
        TRptLabel *Site;
        TRptSystemVariable *Data;
        TRptSystemVariable *Paginas;
    };
    // Title in capitals, a line, the company label (read each time it prints unless
    // pComEmpresa is false, when it stays empty), the house's web address, the print date and
    // time and "Página n de m", in pBanda; the labels under the title start at pAlturaMm.
    TCabecalho CabecalhoPadrao(
        TRptBand &pBanda, const QString &pTitulo, double pLarguraMm, bool pComEmpresa = true);

    // Starts the module's transaction (one more level).
    void IniciarTransacao();
    // The hand-over to the preview window, which from then on owns this module; pPreparar as
    // TRel_Visualisador::SetReportForm takes it.
    void Entregar(TRptReport &pRelatorio, const QString &pTitulo, const TRelPrepararJanela &pPreparar = {});
    // The report written to pPasta in pFormato; this module is freed before it returns, so the
    // caller must not touch it afterwards. Returns the file's full path.
    QString EntregarArquivo(
        TRptReport &pRelatorio, const QString &pTitulo, const QString &pPasta, TExportarRel pFormato);

    bool FZebrado = false;

private:
    TAbsTransaction *FTrans;
};
