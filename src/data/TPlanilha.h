#pragma once
// One .xlsx worksheet written cell by cell through libxlsxwriter: numbers stored as numbers, the
// first columns fitted to the texts of their first rows. Shared by the general toolbox's
// spreadsheet export and the report engine's spreadsheet devices.

#include <QString>

struct lxw_workbook;
struct lxw_worksheet;

struct TCelulaPlanilha {
    QString Texto;
    bool Numero = false;
    double Valor = 0;
};

class TPlanilha {
public:
    // EFCreateError naming pArquivo when the workbook or the sheet cannot be made. With
    // pLinhasEmOrdem the caller writes each row whole before the next, from the first on: every
    // row then goes to disk as the next begins instead of the whole sheet staying in memory,
    // and texts are kept in their cells rather than in the workbook's shared table (a form
    // every spreadsheet program reads alike).
    TPlanilha(const QString &pArquivo, const QString &pNomeAba, bool pLinhasEmOrdem = false);
    ~TPlanilha();
    TPlanilha(const TPlanilha &) = delete;
    TPlanilha &operator=(const TPlanilha &) = delete;

    void Escrever(int pLinha, int pColuna, const TCelulaPlanilha &pCelula);
    // Writes the file; EFCreateError naming it on failure.
    void Fechar();

    // Sheet names are at most 31 characters and may not hold []:*?/\.
    static QString NomeDeAba(const QString &pNome);

private:
    // The range whose columns are fitted to their contents: A to AQ, rows 1 to 1000.
    static constexpr int ColunasAjustadas = 43;
    static constexpr int LinhasAjustadas = 1000;
    static constexpr double LarguraMaxima = 100;

    QString FArquivo;
    lxw_workbook *FLivro;
    lxw_worksheet *FAba = nullptr;
    int FLarguras[ColunasAjustadas] = {};
};
