#include "ui_fmx/touch/KeyboardPrediction.h"

#include "core/TExceptions.h"
#include "support/TestSupport.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Fixture(const QString &pNome)
{
    return TestSupport::SourceDir() + QStringLiteral("/tests/ui_fmx/touch/fixtures/") + pNome;
}

QStringList Palavras(const TPredictionSuggestions &pSugestoes)
{
    QStringList palavras;
    for (const TPredictionSuggestion &s : pSugestoes)
        palavras << s.Word;
    return palavras;
}

QByteArray Ler(const QString &pCaminho)
{
    QFile arquivo(pCaminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

const QByteArray kBom("\xEF\xBB\xBF", 3);

} // namespace

class TKeyboardPredictorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    QString Dicionario() const { return Pasta.filePath(QStringLiteral("user_dictionary.json")); }
    void Carregar(const QString &pIcf, const QString &pDicionario = QString())
    {
        Preditor.LoadFromFiles(pIcf.isEmpty() ? QString() : Fixture(pIcf),
            pDicionario.isEmpty() ? Dicionario() : Fixture(pDicionario));
    }

    QTemporaryDir Pasta;
    TKeyboardPredictor Preditor;
};

TEST_F(TKeyboardPredictorTest, WordFileRanksBySmallestValueAndSkipsMalformedLines)
{
    Carregar(QStringLiteral("icf_casa.txt"));
    ASSERT_TRUE(Preditor.Loaded());
    // casa (twice, 2 wins over 4), casado, casaco (blanks and a capital), cascata (2.5); the
    // lines with no word, no comma, a non-number, 0, a negative value or a second comma are not.
    ASSERT_EQ(Preditor.Entries().size(), 4u);
    const TPredictionSuggestions sugestoes = Preditor.Suggest(QStringLiteral("cas"), 5);
    EXPECT_EQ(Palavras(sugestoes),
        QStringList({ "casado", "casa", "cascata", "casaco" }));
    EXPECT_DOUBLE_EQ(sugestoes[0].Score, 100);
    EXPECT_DOUBLE_EQ(sugestoes[1].Score, 50);
    EXPECT_DOUBLE_EQ(sugestoes[2].Score, 40);
    EXPECT_DOUBLE_EQ(sugestoes[3].Score, 0.4);
    EXPECT_FALSE(Preditor.Entries()[0].Learned);
}

TEST_F(TKeyboardPredictorTest, PrefixIsNormalisedAndLimitsApply)
{
    Carregar(QStringLiteral("icf_casa.txt"));
    const QStringList esperado = Palavras(Preditor.Suggest(QStringLiteral("casa"), 5));
    EXPECT_EQ(esperado, QStringList({ "casado", "casa", "casaco" })); // the prefix itself is a word
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("  CASA \t"), 5)), esperado);
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("casa"), 2)), QStringList({ "casado", "casa" }));
    EXPECT_EQ(Preditor.Suggest(QStringLiteral("casa"), 9).size(), 3);
    EXPECT_TRUE(Preditor.Suggest(QString(), 5).isEmpty());
    EXPECT_TRUE(Preditor.Suggest(QStringLiteral("   "), 5).isEmpty());
    EXPECT_TRUE(Preditor.Suggest(QStringLiteral("cas"), 0).isEmpty());
    EXPECT_TRUE(Preditor.Suggest(QStringLiteral("casx"), 5).isEmpty());
}

TEST_F(TKeyboardPredictorTest, NodeKeepsBestFiveAndLearningMovesAWordUp)
{
    // Seven words of equal score: the five that sort first, in alphabetical order.
    Carregar(QStringLiteral("icf_sete.txt"));
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("car"), 5)),
        QStringList({ "carga", "carne", "caro", "carpa", "carro" }));
    // A sixth word that becomes better than the fifth takes its slot and moves up.
    Preditor.LearnWord(QStringLiteral("CARVAO"));
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("car"), 5)),
        QStringList({ "carvao", "carga", "carne", "caro", "carpa" }));
    // Equal score, the higher user count first.
    Preditor.LearnWord(QStringLiteral("carta"));
    const TPredictionSuggestions sugestoes = Preditor.Suggest(QStringLiteral("cart"), 5);
    ASSERT_EQ(sugestoes.size(), 1);
    EXPECT_EQ(sugestoes[0].UserCount, 1);
    EXPECT_DOUBLE_EQ(sugestoes[0].Score, 26);
}

TEST_F(TKeyboardPredictorTest, LearnedWordOutranksWeakerCandidates)
{
    Carregar(QStringLiteral("icf_casa.txt"));
    for (int i = 0; i < 3; ++i)
        Preditor.LearnWord(QStringLiteral(" casacao "));
    const TPredictionSuggestions sugestoes = Preditor.Suggest(QStringLiteral("casac"), 5);
    ASSERT_EQ(Palavras(sugestoes), QStringList({ "casacao", "casaco" }));
    EXPECT_DOUBLE_EQ(sugestoes[0].Score, 3);
    EXPECT_EQ(sugestoes[0].UserCount, 3);
    // Where stronger words pass, it stays behind them.
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("casa"), 5)),
        QStringList({ "casado", "casa", "casacao", "casaco" }));
    Preditor.LearnWord(QStringLiteral("   "));
    EXPECT_EQ(Preditor.Entries().size(), 5u);
}

TEST_F(TKeyboardPredictorTest, UserDictionaryKeepsTheLargestCountAndSkipsBadElements)
{
    Carregar(QStringLiteral("icf_casa.txt"), QStringLiteral("user_dictionary.json"));
    // casa 2 and 5 give 5; "José" with the count "3" as text counts; the others are skipped.
    ASSERT_EQ(Preditor.Entries().size(), 5u);
    const TPredictionSuggestions casa = Preditor.Suggest(QStringLiteral("casa"), 1);
    ASSERT_EQ(casa.size(), 1);
    EXPECT_EQ(casa[0].Word, QStringLiteral("casado"));
    const auto &entradas = Preditor.Entries();
    EXPECT_EQ(entradas[0].Word, QStringLiteral("casa"));
    EXPECT_EQ(entradas[0].UserCount, 5);
    EXPECT_TRUE(entradas[0].Learned);
    EXPECT_DOUBLE_EQ(entradas[0].StaticScore, 50);
    EXPECT_EQ(entradas[4].Word, QStringLiteral("josé"));
    EXPECT_EQ(entradas[4].UserCount, 3);
    EXPECT_DOUBLE_EQ(entradas[4].StaticScore, 0);
    EXPECT_EQ(Palavras(Preditor.Suggest(QStringLiteral("JOS"), 5)), QStringList({ "josé" }));
}

TEST_F(TKeyboardPredictorTest, MissingOrForeignFilesGiveFewerWords)
{
    Preditor.LoadFromFiles(Pasta.filePath(QStringLiteral("nao_existe.txt")), Dicionario());
    EXPECT_FALSE(Preditor.Loaded());
    EXPECT_TRUE(Preditor.Entries().empty());
    for (const QByteArray &conteudo : { QByteArray("{\"word\":\"casa\",\"count\":1}"), QByteArray("[{\"word\":"),
             QByteArray("") }) {
        TestSupport::WriteFile(Dicionario(), conteudo);
        Preditor.LoadFromFiles(QString(), Dicionario());
        EXPECT_FALSE(Preditor.Loaded()) << conteudo.constData();
    }
    // A second load starts from scratch.
    Carregar(QStringLiteral("icf_sete.txt"));
    Carregar(QStringLiteral("icf_casa.txt"));
    EXPECT_TRUE(Preditor.Suggest(QStringLiteral("car"), 5).isEmpty());
}

TEST_F(TKeyboardPredictorTest, SavesOnlyLearnedWordsByteForByte)
{
    Carregar(QStringLiteral("icf_casa.txt"), QStringLiteral("user_dictionary.json"));
    Preditor.SetUserDictionaryPath(Dicionario());
    Preditor.LearnWord(QStringLiteral("casado"));
    Preditor.LearnWord(QString::fromUtf8("a\"b\\c/d\te\u0001\u007F\u00E1\u20AC"));
    Preditor.SaveUserDictionary();
    // casaco and cascata were never learned; casado is written with its user count only.
    const QByteArray esperado = kBom
        + QByteArray("[{\"word\":\"casa\",\"count\":5},{\"word\":\"casado\",\"count\":1},"
                     "{\"word\":\"jos\\u00E9\",\"count\":3},"
                     "{\"word\":\"a\\\"b\\\\c\\/d\\te\\u0001\x7F\\u00E1\\u20AC\",\"count\":1}]");
    EXPECT_EQ(Ler(Dicionario()), esperado);

    TKeyboardPredictor releitura;
    releitura.LoadFromFiles(QString(), Dicionario());
    ASSERT_EQ(releitura.Entries().size(), 4u);
    EXPECT_EQ(releitura.Entries()[3].Word, QString::fromUtf8("a\"b\\c/d\te\u0001\u007F\u00E1\u20AC"));
    releitura.SetUserDictionaryPath(Pasta.filePath(QStringLiteral("copia.json")));
    releitura.SaveUserDictionary();
    EXPECT_EQ(Ler(Pasta.filePath(QStringLiteral("copia.json"))), esperado);
}

TEST_F(TKeyboardPredictorTest, EmptyDictionaryAndNoPath)
{
    Preditor.SetUserDictionaryPath(Dicionario());
    Preditor.SaveUserDictionary();
    EXPECT_EQ(Ler(Dicionario()), kBom + "[]");
    Preditor.SetUserDictionaryPath(QString());
    Preditor.LearnWord(QStringLiteral("casa"));
    EXPECT_NO_THROW(Preditor.SaveUserDictionary());
}

TEST_F(TKeyboardPredictorTest, WriteFailureRaisesButDestructionOnlyLogs)
{
    const QString bloqueio = TestSupport::WriteFile(Pasta.filePath(QStringLiteral("arquivo")), "x");
    const QString impossivel = bloqueio + QStringLiteral("/user_dictionary.json");
    Preditor.SetUserDictionaryPath(impossivel);
    Preditor.LearnWord(QStringLiteral("casa"));
    EXPECT_THROW(Preditor.SaveUserDictionary(), EFCreateError);

    QFile::remove(ArquivoLog);
    {
        auto temporario = std::make_unique<TKeyboardPredictor>();
        temporario->SetUserDictionaryPath(impossivel);
        temporario->LearnWord(QStringLiteral("casa"));
        EXPECT_NO_THROW(temporario.reset());
    }
    const QString log = QString::fromLatin1(Ler(ArquivoLog));
    EXPECT_TRUE(log.contains(QStringLiteral("EFCreateError"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("user_dictionary.json"))) << log.toStdString();
}
