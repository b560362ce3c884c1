#include "data/TPlanilha.h"

#include "core/TExceptions.h"

#include <QFile>

#include <xlsxwriter.h>

QString TPlanilha::NomeDeAba(const QString &pNome)
{
    QString nome = pNome;
    for (QChar &c : nome)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    return nome.left(31);
}

namespace {

lxw_workbook *NovoLivro(const QString &pArquivo, bool pLinhasEmOrdem)
{
    lxw_workbook_options opcoes {};
    opcoes.constant_memory = pLinhasEmOrdem ? LXW_TRUE : LXW_FALSE;
    return workbook_new_opt(QFile::encodeName(pArquivo).constData(), &opcoes);
}

} // namespace

TPlanilha::TPlanilha(const QString &pArquivo, const QString &pNomeAba, bool pLinhasEmOrdem)
    : FArquivo(pArquivo)
    , FLivro(NovoLivro(pArquivo, pLinhasEmOrdem))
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

TPlanilha::~TPlanilha()
{
    if (FLivro)
        workbook_close(FLivro);
}

void TPlanilha::Escrever(int pLinha, int pColuna, const TCelulaPlanilha &pCelula)
{
    if (pCelula.Numero)
        worksheet_write_number(FAba, lxw_row_t(pLinha), lxw_col_t(pColuna), pCelula.Valor, nullptr);
    else
        worksheet_write_string(
            FAba, lxw_row_t(pLinha), lxw_col_t(pColuna), pCelula.Texto.toUtf8().constData(), nullptr);
    if (pColuna < ColunasAjustadas && pLinha < LinhasAjustadas)
        FLarguras[pColuna] = qMax(FLarguras[pColuna], int(pCelula.Texto.size()));
}

void TPlanilha::Fechar()
{
    for (int coluna = 0; coluna < ColunasAjustadas; ++coluna)
        if (FLarguras[coluna] > 0)
            worksheet_set_column(FAba, lxw_col_t(coluna), lxw_col_t(coluna),
                qMin(LarguraMaxima, FLarguras[coluna] + 2.0), nullptr);
    const lxw_error erro = workbook_close(FLivro);
    FLivro = nullptr;
    if (erro != LXW_NO_ERROR)
        throw CannotCreateFile(FArquivo, QString::fromUtf8(lxw_strerror(erro)));
}
