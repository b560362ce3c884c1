// The lookup kinds of the dynamic reports' filters on a database built from the schema: a code
// typed into a filter is resolved through its kind's definition with the key bound, a row
// outside the definition's condition is not, and every lookup a kind opens prepares.

#include "../../data/tst_TAbsHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/TOtr_RelatorioDinamicoUtils.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using TestCatalogo::TCaptura;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

using K = TRelDinamicoTipoLkp;
using U = TOtr_RelatorioDinamicoUtils;

TTipoLookupDefs Definicoes()
{
    TTipoLookupDefs definicoes;
    U::SetFieldLookupDef(definicoes);
    return definicoes;
}

// A column as the system tables describe it.
struct TColuna {
    int Tipo = 0; // RDB$FIELD_TYPE
    int Tamanho = 0; // characters of a text column
    bool Texto() const { return Tipo == 14 || Tipo == 37 || Tipo == 261; }
    bool Data() const { return Tipo == 12 || Tipo == 35; }
};

class RelatorioDinamicoCodigos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    TColuna Coluna(const QString &pTabela, const QString &pColuna)
    {
        const QString sql
            = u"select F.RDB$FIELD_TYPE || ':' || coalesce(F.RDB$CHARACTER_LENGTH, 0) "
              "from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
              "where RF.RDB$RELATION_NAME = '%1' and RF.RDB$FIELD_NAME = '%2'"_s.arg(pTabela, pColuna);
        const Variant valor = FObservador->Valor(sql);
        if (valor.IsNull())
            return {};
        const QStringList partes = valor.AsString().split(u':');
        return { partes[0].toInt(), partes[1].toInt() };
    }

    // A literal of pTexto (or of pNumero for a number column) that fits the column.
    QString Literal(const QString &pTabela, const QString &pColuna, int pNumero, const QString &pTexto)
    {
        const TColuna coluna = Coluna(pTabela, pColuna);
        if (coluna.Data())
            return u"'2024-01-%1'"_s.arg(1 + pNumero % 28, 2, 10, QLatin1Char('0'));
        if (coluna.Texto())
            return u'\'' + (coluna.Tamanho > 0 ? pTexto.right(coluna.Tamanho) : pTexto) + u'\'';
        return QString::number(pNumero);
    }

    // The NOT NULL columns of pTabela without a default, which a row must be given.
    QStringList Obrigatorias(const QString &pTabela)
    {
        const std::unique_ptr<TFbAttachment> conexao = TestSupport::TestDatabase::Connect(FCaminho);
        TFbTransaction transacao(*conexao, TFbTransactionMode::ReadOnly);
        transacao.Start();
        TFbStatement comando(*conexao);
        comando.Prepare(transacao,
            u"select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF join RDB$FIELDS F on "
            u"F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "where RF.RDB$RELATION_NAME = '%1' and coalesce(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) = 1 "
            "and RF.RDB$DEFAULT_SOURCE is null and F.RDB$DEFAULT_SOURCE is null"_s.arg(pTabela));
        comando.Open(transacao);
        QStringList colunas;
        while (comando.Fetch())
            colunas << comando.Value(0).AsString();
        comando.CloseCursor();
        transacao.Commit();
        return colunas;
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
};

// The columns a definition's description reads, and the value each row gives them.
QStringList ColunasDoResultado(const QString &pResult)
{
    if (pResult.contains(u"FANTASIA"_s))
        return { u"RAZAO_SOCIAL"_s };
    if (pResult.contains(u"DESCRICAO"_s))
        return { u"DESCRICAO"_s };
    return { pResult };
}

// The terms "COLUMN = value" of a condition, each with the value that satisfies it and one that
// does not.
struct TTermo {
    QString Coluna;
    QString Satisfaz;
    QString Viola;
};

QList<TTermo> Termos(const QString &pCondicao)
{
    QList<TTermo> termos;
    static const QRegularExpression termo(u"(\\w+) = ('S'|\\d+)"_s);
    for (const QRegularExpressionMatch &m : termo.globalMatch(pCondicao)) {
        const QString valor = m.captured(2);
        termos << TTermo { m.captured(1), valor,
            valor == u"'S'"_s ? u"'N'"_s : QString::number(valor.toInt() + 7) };
    }
    return termos;
}

TEST_F(RelatorioDinamicoCodigos, ATypedCodeIsResolvedThroughTheDefinitionOfEachKind)
{
    const TTipoLookupDefs definicoes = Definicoes();
    ASSERT_EQ(definicoes.size(), 79u);
    for (const auto &[tipo, definicao] : definicoes) {
        const int n = 1000 + int(tipo);
        const TColuna colunaChave = Coluna(definicao.Tabela, definicao.Key);
        QString chave
            = definicao.Key == u"UF"_s ? u"Q%1"_s.arg(QChar(u'A' + int(tipo) % 26)) : QString::number(n);
        if (colunaChave.Texto() && colunaChave.Tamanho > 0)
            chave = chave.right(colunaChave.Tamanho);
        const QString descricao = u"D%1"_s.arg(n);
        QMap<QString, QString> valores;
        for (const QString &obrigatoria : Obrigatorias(definicao.Tabela))
            valores[obrigatoria] = Literal(definicao.Tabela, obrigatoria, n, u"X%1"_s.arg(n));
        valores[u"ID"_s] = QString::number(n);
        valores[definicao.Key] = Literal(definicao.Tabela, definicao.Key, n, chave);
        for (const QString &coluna : ColunasDoResultado(definicao.Result))
            if (coluna != definicao.Key)
                valores[coluna] = Literal(definicao.Tabela, coluna, n, descricao);
        const QList<TTermo> termos = Termos(definicao.Condicao);
        for (const TTermo &termo : termos)
            valores[termo.Coluna] = termo.Satisfaz;
        const QString insert = u"insert into %1 (%2) values (%3)"_s.arg(
            definicao.Tabela, valores.keys().join(u", "_s), valores.values().join(u", "_s));
        try {
            FObservador->Executar(insert);
        } catch (const Exception &E) {
            ADD_FAILURE() << int(tipo) << ": " << E.Message().toStdString() << "\n" << insert.toStdString();
            continue;
        }
        const auto resolver = [&](const QString &pCodigo) {
            try {
                return TBaseDadosPadrao::BD()->GetLookup(Variant(pCodigo), definicao.Key, definicao.Tabela,
                    definicao.Result, definicao.Condicao, nullptr, false);
            } catch (const Exception &E) {
                ADD_FAILURE() << int(tipo) << " " << pCodigo.toStdString() << ": "
                              << E.Message().toStdString();
                return Variant::Null();
            }
        };
        // The description as the row holds it: the key itself, a number, a day or a text.
        const QString resultado = ColunasDoResultado(definicao.Result).first();
        QString esperado = valores.value(resultado);
        esperado.remove(u'\'');
        const Variant achado = resolver(chave);
        ASSERT_FALSE(achado.IsNull()) << int(tipo);
        if (Coluna(definicao.Tabela, resultado).Data())
            EXPECT_NE(achado.AsFloat(), 0.0) << int(tipo);
        else
            EXPECT_EQ(achado.AsString().trimmed(), esperado) << int(tipo);
        const QString outraChave = chave.left(chave.size() - 1) + (chave.endsWith(u'8') ? u'7' : u'8');
        EXPECT_TRUE(resolver(outraChave).IsNull()) << int(tipo);
        // The row leaves the condition one term at a time, and is no longer found.
        for (const TTermo &termo : termos) {
            FObservador->Executar(u"update %1 set %2 = %3 where ID = %4"_s.arg(
                definicao.Tabela, termo.Coluna, termo.Viola, QString::number(n)));
            const bool outroLado
                = definicao.Condicao.contains(u" or "_s) && termo.Coluna.startsWith(u"CHK_"_s);
            if (!outroLado)
                EXPECT_TRUE(resolver(chave).IsNull()) << int(tipo) << " " << termo.Coluna.toStdString();
            FObservador->Executar(u"update %1 set %2 = %3 where ID = %4"_s.arg(
                definicao.Tabela, termo.Coluna, termo.Satisfaz, QString::number(n)));
        }
    }
}

TEST_F(RelatorioDinamicoCodigos, ACompanyWithAnEmptyTradeNameShowsItsNameOnlyWhereTheKindAsksSo)
{
    FObservador->Executar(
        u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, CHK_EMPRESA, STATUS) values (4321, 'RAZAO', '', 'S', 'S', 1)"_s);
    const TTipoLookupDefs definicoes = Definicoes();
    const auto resolver = [&](K pTipo) {
        const TTipoLookupRecord &d = definicoes.at(pTipo);
        return TBaseDadosPadrao::BD()
            ->GetLookup(Variant(u"4321"_s), d.Key, d.Tabela, d.Result, d.Condicao, nullptr, false)
            .AsString();
    };
    EXPECT_EQ(resolver(K::RelDinTpLkp_Cliente), u"RAZAO"_s);
    EXPECT_EQ(resolver(K::RelDinTpLkp_Empresa), QString());
}

TEST(RelatorioDinamicoPreparoTipos, EveryLookupAKindOpensPreparesOnTheSchema)
{
    TSysCfgGlobals::INICIALIZAR();
    const TTipoLookupDefs definicoes = Definicoes();
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[tipo, definicao] : definicoes) {
        TCaptura captura;
        try {
            U::Consultar(definicoes, tipo);
        } catch (const TExceptionRecursoNaoDisponivel &) {
            continue; // withdrawn: nothing opens
        }
        EXPECT_EQ(captura.Vistas.size(), 1) << int(tipo);
        recusadas << TestCatalogo::Recusadas(caminho, QString::number(int(tipo)), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

} // namespace
