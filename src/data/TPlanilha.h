#pragma once
// One .xlsx worksheet written cell by cell through libxlsxwriter: numbers stored as numbers, the
// first columns fitted to the texts of their first rows. Shared by the general toolbox's
// spreadsheet export and the report engine's spreadsheet devices.
//
// What a sheet cannot hold is never dropped: a text longer than a cell takes is cut with a
// visible mark at its end, and the rows past the sheet's last one continue on further sheets,
// each under a copy of the first row (the titles). Fechar then tells the person what was not
// written as it was, through the notice the program installs.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

struct TCelulaPlanilha {
    QString Texto;
    bool Numero = false;
    double Valor = 0;
};

class TPlanilha {
public:
    // What a sheet of the format holds; a test installs smaller ones.
    struct TLimites {
        int Linhas = 1048576;
        int CaracteresPorCelula = 32767;
    };
    using TAviso = std::function<void(const QString &pMensagem)>;

    // The end of a cut text.
    static const QString MarcaDeCorte;

    // EFCreateError naming pArquivo when the workbook or the sheet cannot be made. With
    // pLinhasEmOrdem the caller writes each row whole before the next, from the first on: every
    // row then goes to disk as the next begins instead of the whole sheet staying in memory,
    // and texts are kept in their cells rather than in the workbook's shared table (a form
    // every spreadsheet program reads alike).
    TPlanilha(const QString &pArquivo, const QString &pNomeAba, bool pLinhasEmOrdem = false);
    ~TPlanilha();
    TPlanilha(const TPlanilha &) = delete;
    TPlanilha &operator=(const TPlanilha &) = delete;

    // EFCreateError naming the file for a cell the format cannot take (a column past the last).
    void Escrever(int pLinha, int pColuna, const TCelulaPlanilha &pCelula);
    // Writes the file; EFCreateError naming it on failure. Then, when something was not
    // written as it was, hands the notice its message (Aviso()).
    void Fechar();
    // What was not written as it was, for the person; empty when everything was.
    QString Aviso() const;

    // Sheet names are at most 31 characters and may not hold []:*?/\.
    static QString NomeDeAba(const QString &pNome);
    static void InstalarAviso(TAviso pAviso);
    static void InstalarLimites(const TLimites &pLimites);

private:
    // The range whose columns are fitted to their contents: A to AQ, rows 1 to 1000.
    static constexpr int ColunasAjustadas = 43;
    static constexpr int LinhasAjustadas = 1000;
    static constexpr double LarguraMaxima = 100;
    static constexpr int CelulasCortadasNomeadas = 10;

    // The sheet (0 the first) and its row that hold pLinha, the sheet made when it is new.
    int AbaDaLinha(int pLinha, int &pLinhaNaAba);
    void NovaAba();
    void Gravar(int pAba, int pLinha, int pColuna, const TCelulaPlanilha &pCelula);
    QString CortarTexto(const QString &pTexto, int pAba, int pLinha, int pColuna);

    QString FArquivo;
    QString FNomeAba;
    TLimites FLimites;
    lxw_workbook *FLivro;
    // The first sheet, then the continuations as they are needed.
    std::vector<lxw_worksheet *> FAbas;
    QStringList FNomesContinuacao;
    // The first row as written, repeated at the top of every continuation.
    QList<TCelulaPlanilha> FPrimeiraLinha;
    QStringList FCelulasCortadas;
    int FTextosCortados = 0;
    int FLarguras[ColunasAjustadas] = {};
};
