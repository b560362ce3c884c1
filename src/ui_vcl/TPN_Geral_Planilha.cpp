// The spreadsheet export of the general toolbox, as an .xlsx file (data/TPlanilha).

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TPlanilha.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QDir>

namespace {

using TLinha = QList<TCelulaPlanilha>;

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
        TCelulaPlanilha celula { campo.AsString() };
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

void Gravar(const QString &pArquivo, const QString &pNomeAba, const QStringList &pTitulos,
    const QList<TLinha> &pLinhas)
{
    TPlanilha planilha(pArquivo, pNomeAba);
    for (int i = 0; i < pTitulos.size(); ++i)
        planilha.Escrever(0, i, TCelulaPlanilha { pTitulos[i] });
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
