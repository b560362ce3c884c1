#pragma once
// Catalogue statements on a database: whether those a lookup can open prepare (before any
// filter and with each of its filters in use), and the rows one lists.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfgGlobals.h"

#include <gtest/gtest.h>

#include <functional>

namespace TestCatalogo {

using namespace Qt::StringLiterals;

// A value each kind of filter accepts, so that its SQL expression enters the statement.
inline TValorFiltro ValorDeExemplo(const TConsultaFiltro &pFiltro)
{
    TValorFiltro valor;
    valor.Texto = u"A"_s;
    valor.Numero = u"1"_s;
    valor.DataIni = u"01/01/2024"_s;
    valor.DataFim = u"31/01/2024"_s;
    if (pFiltro.Mascara.startsWith(u"999."_s))
        valor.Mascarado = u"123.456.789-09"_s;
    else if (pFiltro.Mascara.startsWith(u"!AA"_s))
        valor.Mascarado = u"12.345.678/0001-95"_s;
    else if (pFiltro.Mascara.startsWith(u"!("_s))
        valor.Mascarado = u"(11) 2345-6789"_s;
    else
        valor.Mascarado = u"A"_s;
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
                recusadas << pMembro + u": "_s + E.Message() + u"\n"_s + sql;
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
        valores << (valor.IsNull() ? u"null"_s : valor.AsString());
    }
    comando.CloseCursor();
    transacao.Commit();
    return valores;
}

using TMembros = QList<std::pair<const char *, std::function<void()>>>;

// Over every member of pMembros: each statement pCaminho refuses, and each member that does not
// open exactly one lookup.
inline QStringList RecusadasDosMembros(const QString &pCaminho, const TMembros &pMembros)
{
    QStringList recusadas;
    for (const auto &[nome, chamada] : pMembros) {
        TCaptura captura;
        chamada();
        const QString membro = QString::fromUtf8(nome);
        if (captura.Vistas.size() != 1)
            recusadas << membro + u": opened %1 lookups"_s.arg(captura.Vistas.size());
        recusadas << Recusadas(pCaminho, membro, captura.Vistas);
    }
    return recusadas;
}

// Each test on a fresh embedded database holding the rows Linhas() inserts, with the default
// connection on it and no lookup dialog kept from an earlier test.
class TBancoComDados : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }

    virtual QStringList Linhas() const = 0;

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TestSupport::TObservador observador(FCaminho);
        for (const QString &sql : Linhas())
            observador.Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    QString FCaminho;
};

} // namespace TestCatalogo
