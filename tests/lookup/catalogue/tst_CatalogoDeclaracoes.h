#pragma once
// The statements a recorded lookup opens, tried on a real database: prepared (with each of its
// filters in use) or run for the values of one column.

#include "../../data/tst_TAbsHelpers.h"
#include "tst_CatalogoHelpers.h"

namespace TestCatalogo {

// A value each kind of filter accepts, so that its SQL expression enters the statement.
inline TValorFiltro ValorDeExemplo(const TConsultaFiltro &pFiltro)
{
    TValorFiltro valor;
    valor.Texto = QStringLiteral("A");
    valor.Numero = QStringLiteral("1");
    valor.DataIni = QStringLiteral("01/01/2024");
    valor.DataFim = QStringLiteral("31/01/2024");
    if (pFiltro.Mascara.startsWith(QStringLiteral("999.")))
        valor.Mascarado = QStringLiteral("123.456.789-09");
    else if (pFiltro.Mascara.startsWith(QStringLiteral("!AA")))
        valor.Mascarado = QStringLiteral("12.345.678/0001-95");
    else if (pFiltro.Mascara.startsWith(QStringLiteral("!(")))
        valor.Mascarado = QStringLiteral("(11) 2345-6789");
    else
        valor.Mascarado = QStringLiteral("A");
    return valor;
}

// The statements a lookup can open: before any filter, and with each filter in use.
inline QStringList Declaracoes(const TVista &pVista)
{
    QStringList declaracoes { pVista.SQL() };
    for (const TConsultaFiltro &filtro : pVista.FiltrosDef) {
        const TCondicaoConsulta condicao = TConsultaCondicao::Montar(
            pVista.Definicao.SQLFiltro, &filtro, ValorDeExemplo(filtro), {}, TRegrasCondicao::Classica());
        if (condicao.Pesquisar)
            declaracoes << TConsultaCondicao::MontarSQL(
                pVista.Definicao, condicao.Filtro, TRegrasCondicao::Classica());
    }
    return declaracoes;
}

// Each statement of pVistas that pCaminho refuses, with the database's message.
inline QStringList Recusadas(const QString &pCaminho, const QString &pMembro, const QList<TVista> &pVistas)
{
    const std::unique_ptr<TFbAttachment> conexao = TestSupport::TestDatabase::Connect(pCaminho);
    QStringList recusadas;
    for (const TVista &vista : pVistas)
        for (const QString &sql : Declaracoes(vista)) {
            TFbTransaction transacao(*conexao, TFbTransactionMode::ReadOnly);
            transacao.Start();
            try {
                TFbStatement comando(*conexao);
                comando.Prepare(transacao, sql);
                comando.Unprepare();
            } catch (const Exception &E) {
                recusadas << pMembro + QStringLiteral(": ") + E.Message() + QStringLiteral("\n") + sql;
            }
            transacao.Rollback();
        }
    return recusadas;
}

// The values of pCampo in the rows pSQL gives on pCaminho, in order.
inline QStringList Valores(const QString &pCaminho, const QString &pSQL, const QString &pCampo)
{
    const std::unique_ptr<TFbAttachment> conexao = TestSupport::TestDatabase::Connect(pCaminho);
    TFbTransaction transacao(*conexao, TFbTransactionMode::ReadOnly);
    transacao.Start();
    TFbStatement comando(*conexao);
    comando.Prepare(transacao, pSQL);
    comando.Open(transacao);
    QStringList valores;
    while (comando.Fetch()) {
        const Variant valor = comando.Value(pCampo);
        valores << (valor.IsNull() ? QStringLiteral("null") : valor.AsString());
    }
    comando.CloseCursor();
    transacao.Commit();
    return valores;
}

} // namespace TestCatalogo
