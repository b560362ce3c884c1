#pragma once
// Word prediction of the on-screen keyboard: a character trie over the known words in which
// every node keeps the indices of its five best words, so a suggestion is one walk along the
// prefix. Words come from the ranked word file "icf.txt" (word,value; the score is 100/value)
// and from the user dictionary "user_dictionary.json", which holds the words the user
// completed with their counts and is written back.
//
// Not thread-safe: the keyboards use it from the main thread only.

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

struct TPredictionSuggestion {
    QString Word;
    double Score = 0;
    int UserCount = 0;
};
using TPredictionSuggestions = QList<TPredictionSuggestion>;

class TKeyboardPredictor {
public:
    static constexpr int kTopSize = 5;

    struct TPredictionEntry {
        QString Word;
        double StaticScore = 0;
        qint32 UserCount = 0;
        bool Learned = false; // belongs to the user dictionary; only these are saved
    };

    TKeyboardPredictor();
    // Saves the user dictionary; a failure is logged, never thrown.
    ~TKeyboardPredictor();
    TKeyboardPredictor(const TKeyboardPredictor &) = delete;
    TKeyboardPredictor &operator=(const TKeyboardPredictor &) = delete;

    // Forgets every word; UserDictionaryPath is kept.
    void Clear();
    // Starts from scratch with both files; a missing file is skipped.
    void LoadFromFiles(const QString &AIcfFileName, const QString &AUserDictionaryFileName);
    void LearnWord(const QString &AWord);
    // Best first, at most ALimit and never more than five.
    TPredictionSuggestions Suggest(const QString &APrefix, int ALimit) const;
    // Writes the learned words to UserDictionaryPath (nothing when it is empty); a file that
    // cannot be written raises EFCreateError.
    void SaveUserDictionary() const;

    const QString &UserDictionaryPath() const { return FUserDictionaryPath; }
    void SetUserDictionaryPath(const QString &pPath) { FUserDictionaryPath = pPath; }
    bool Loaded() const { return FLoaded; }
    const std::vector<TPredictionEntry> &Entries() const { return FEntries; }

    // Trimmed of characters up to the blank and lower-cased one character at a time.
    static QString Normalize(const QString &pText);
    // The user dictionary's text for these entries: UTF-8 with its byte-order mark, no
    // whitespace, non-ASCII characters as upper-case \u escapes.
    static QByteArray UserDictionaryBytes(const std::vector<TPredictionEntry> &pEntries);

private:
    class TTrieNode;
    struct TTrieChild {
        QChar Key;
        std::unique_ptr<TTrieNode> Node;
    };
    class TTrieNode {
    public:
        TTrieNode();
        TTrieNode *Child(QChar pKey) const;
        TTrieNode *ChildOrNew(QChar pKey);

        std::vector<TTrieChild> FChildren;
        std::array<int, kTopSize> FTop;
        int FTopCount = 0;
        int FWordIndex = -1;
    };

    bool Better(int a, int b) const;
    double Score(int pIndex) const;
    int AddEntry(const QString &w, double s, qint32 u, bool l);
    int IndexOf(const QString &pWord) const;
    void KeepTop(TTrieNode &n, int e) const;
    void InsertWord(const QString &w, int e);
    void LoadWordFile(const QString &pFileName);
    void LoadUserDictionary(const QString &pFileName);
    void AddWordFileLine(const QString &pLine);

    std::unique_ptr<TTrieNode> FRoot;
    std::vector<TPredictionEntry> FEntries;
    QHash<QString, int> FWordIndex;
    QString FUserDictionaryPath;
    bool FLoaded = false;
};
