// The spreadsheet export of the general toolbox, as an .xlsx file written with libxlsxwriter.

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "ui/vcl/dialogs/TDialogoArquivo.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

namespace {

// The range whose columns are fitted to their contents: A to AQ, rows 1 to 1000.
constexpr int kColunasAjustadas = 43;
constexpr int kLinhasAjustadas = 1000;
constexpr double kLarguraMaxima = 100;

struct TCelula {
    QString Texto;
    bool Numero = false;
    double Valor = 0;
};

using TLinha = QList<TCelula>;

bool EhNumerico(TFieldType pTipo)
{
    switch (pTipo) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftAutoInc:
    case ftLargeint:
    case ftFMTBcd:
    case ftLongWord:
    case ftShortint:
        return true;
    default:
        return false;
    }
}

TLinha LerRegistro(const TDataSet &pDataSet)
{
    TLinha linha;
    for (int i = 0; i < pDataSet.FieldCount(); ++i) {
        const TField &campo = *pDataSet.Fields(i);
        TCelula celula { campo.AsString() };
        if (EhNumerico(campo.DataType()) && !campo.IsNull()) {
            celula.Numero = true;
            celula.Valor = campo.AsFloat();
        }
        linha.append(celula);
    }
    return linha;
}

QList<TLinha> LerRegistros(TDataSet &pDataSet)
{
    QList<TLinha> linhas;
    pDataSet.Last();
    pDataSet.First();
    for (; !pDataSet.Eof(); pDataSet.Next()) {
        try {
            linhas.append(LerRegistro(pDataSet));
        } catch (const std::exception &e) {
            throw TExceptionErroInterno(QStringLiteral("Erro ao gerar planilha!") + QChar(13)
                + QStringLiteral("Erro: ") + ExceptionMessage(e));
        }
    }
    return linhas;
}

// Sheet names are at most 31 characters and may not hold []:*?/\.
QString NomeDeAba(const QString &pNome)
{
    QString nome = pNome;
    for (QChar &c : nome)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    return nome.left(31);
}

class TPlanilha {
public:
    TPlanilha(const QString &pArquivo, const QString &pNomeAba)
        : FArquivo(pArquivo)
        , FLivro(workbook_new(QFile::encodeName(pArquivo).constData()))
    {
        if (!FLivro)
            throw CannotCreateFile(pArquivo, QStringLiteral("a planilha não pôde ser criada"));
        const QByteArray aba = NomeDeAba(pNomeAba).toUtf8();
        FAba = workbook_add_worksheet(FLivro, aba.isEmpty() ? nullptr : aba.constData());
        if (!FAba) {
            workbook_close(FLivro);
            throw CannotCreateFile(pArquivo, QStringLiteral("nome de planilha inválido"));
        }
    }
    ~TPlanilha()
    {
        if (FLivro)
            workbook_close(FLivro);
    }

    void Escrever(int pLinha, int pColuna, const TCelula &pCelula)
    {
        if (pCelula.Numero)
            worksheet_write_number(FAba, lxw_row_t(pLinha), lxw_col_t(pColuna), pCelula.Valor, nullptr);
        else
            worksheet_write_string(
                FAba, lxw_row_t(pLinha), lxw_col_t(pColuna), pCelula.Texto.toUtf8().constData(), nullptr);
        if (pColuna < kColunasAjustadas && pLinha < kLinhasAjustadas)
            FLarguras[pColuna] = qMax(FLarguras[pColuna], int(pCelula.Texto.size()));
    }

    void Fechar()
    {
        for (int coluna = 0; coluna < kColunasAjustadas; ++coluna)
            if (FLarguras[coluna] > 0)
                worksheet_set_column(FAba, lxw_col_t(coluna), lxw_col_t(coluna),
                    qMin(kLarguraMaxima, FLarguras[coluna] + 2.0), nullptr);
        const lxw_error erro = workbook_close(FLivro);
        FLivro = nullptr;
        if (erro != LXW_NO_ERROR)
            throw CannotCreateFile(FArquivo, QString::fromUtf8(lxw_strerror(erro)));
    }

private:
    QString FArquivo;
    lxw_workbook *FLivro;
    lxw_worksheet *FAba = nullptr;
    int FLarguras[kColunasAjustadas] = {};
};

void Gravar(const QString &pArquivo, const QString &pNomeAba, const QStringList &pTitulos,
    const QList<TLinha> &pLinhas)
{
    TPlanilha planilha(pArquivo, pNomeAba);
    for (int i = 0; i < pTitulos.size(); ++i)
        planilha.Escrever(0, i, TCelula { pTitulos[i] });
    for (int linha = 0; linha < pLinhas.size(); ++linha)
        for (int coluna = 0; coluna < pLinhas[linha].size(); ++coluna)
            planilha.Escrever(linha + 1, coluna, pLinhas[linha][coluna]);
    planilha.Fechar();
}

} // namespace

void TPN_Geral::GravarPlanilha(
    TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha, const QString &pArquivo)
{
    Gravar(pArquivo, pNomePlanilha, pTitulos, LerRegistros(pDataSet));
}

void TPN_Geral::GerarPlanilha(TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha)
{
    const QList<TLinha> linhas = LerRegistros(pDataSet);
    const QString arquivo = TDialogoArquivo::Salvar(QStringLiteral("Salvar planilha"), QDir::homePath(),
        pNomePlanilha, QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral(".xlsx"));
    if (arquivo.isEmpty())
        return;
    Gravar(arquivo, pNomePlanilha, pTitulos, linhas);
}
