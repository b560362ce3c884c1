#include "ui_fmx/touch/KeyboardPrediction.h"

#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

constexpr double kEmpate = 0.000001;
const QByteArray kBom("\xEF\xBB\xBF", 3);

QString Trim(const QString &pTexto)
{
    qsizetype inicio = 0;
    qsizetype fim = pTexto.size();
    while (inicio < fim && pTexto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && pTexto.at(fim - 1).unicode() <= 32)
        --fim;
    return pTexto.mid(inicio, fim - inicio);
}

ushort MaiusculaAscii(ushort c)
{
    return (c >= 'a' && c <= 'z') ? ushort(c - ('a' - 'A')) : c;
}

// Code unit by code unit with a to z taken as capitals; the shorter of a word and its
// beginning sorts first.
int CompararPalavras(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const ushort ca = MaiusculaAscii(a.at(i).unicode());
        const ushort cb = MaiusculaAscii(b.at(i).unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A decimal number with "." as separator and nothing else: no group separators, no blanks.
bool LerValor(const QString &pTexto, double &pValor)
{
    QLocale local = QLocale::c();
    local.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    pValor = local.toDouble(pTexto, &ok);
    return ok && std::isfinite(pValor);
}

// The count of a user-dictionary element: an integer, or a string of one; 0 otherwise.
qint32 LerContagem(const nlohmann::json &pValor)
{
    qint64 valor = 0;
    if (pValor.is_number_integer())
        valor = pValor.is_number_unsigned() ? qint64(std::min<quint64>(pValor.get<quint64>(), quint64(1) << 40))
                                            : pValor.get<qint64>();
    else if (pValor.is_number_float()) {
        const double real = pValor.get<double>();
        if (real != std::floor(real) || std::fabs(real) > std::numeric_limits<qint32>::max())
            return 0;
        valor = qint64(real);
    } else if (pValor.is_string()) {
        bool ok = false;
        valor = QString::fromStdString(pValor.get<std::string>()).toInt(&ok);
        if (!ok)
            return 0;
    }
    if (valor < std::numeric_limits<qint32>::min() || valor > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(valor);
}

void EscreverTextoJson(QByteArray &pSaida, const QString &pTexto)
{
    pSaida += '"';
    for (const QChar caractere : pTexto) {
        const ushort c = caractere.unicode();
        switch (c) {
        case '"': pSaida += "\\\""; break;
        case '\\': pSaida += "\\\\"; break;
        case '/': pSaida += "\\/"; break;
        case '\b': pSaida += "\\b"; break;
        case '\t': pSaida += "\\t"; break;
        case '\n': pSaida += "\\n"; break;
        case '\f': pSaida += "\\f"; break;
        case '\r': pSaida += "\\r"; break;
        default:
            if (c < 32 || c > 127)
                pSaida += "\\u" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
            else
                pSaida += char(c);
        }
    }
    pSaida += '"';
}

QByteArray LerSemBom(QFile &pArquivo)
{
    QByteArray conteudo = pArquivo.readAll();
    if (conteudo.startsWith(kBom))
        conteudo.remove(0, kBom.size());
    return conteudo;
}

} // namespace

TKeyboardPredictor::TTrieNode::TTrieNode()
{
    FTop.fill(-1);
}

TKeyboardPredictor::TTrieNode *TKeyboardPredictor::TTrieNode::Child(QChar pKey) const
{
    for (const TTrieChild &filho : FChildren)
        if (filho.Key == pKey)
            return filho.Node.get();
    return nullptr;
}

TKeyboardPredictor::TTrieNode *TKeyboardPredictor::TTrieNode::ChildOrNew(QChar pKey)
{
    if (TTrieNode *existente = Child(pKey))
        return existente;
    FChildren.push_back({ pKey, std::make_unique<TTrieNode>() });
    return FChildren.back().Node.get();
}

TKeyboardPredictor::TKeyboardPredictor()
    : FRoot(std::make_unique<TTrieNode>())
{
}

TKeyboardPredictor::~TKeyboardPredictor()
{
    try {
        SaveUserDictionary();
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
        try {
            TPN_Interface::ExceptionSave(nullptr, erro);
        } catch (...) {
            // The log itself could not be written; the warning above is all that is left.
        }
    }
}

void TKeyboardPredictor::Clear()
{
    FRoot = std::make_unique<TTrieNode>();
    FEntries.clear();
    FWordIndex.clear();
    FLoaded = false;
}

QString TKeyboardPredictor::Normalize(const QString &pText)
{
    QString palavra = Trim(pText);
    for (QChar &caractere : palavra)
        caractere = caractere.toLower();
    return palavra;
}

double TKeyboardPredictor::Score(int pIndex) const
{
    const TPredictionEntry &entrada = FEntries[size_t(pIndex)];
    return entrada.StaticScore + entrada.UserCount;
}

bool TKeyboardPredictor::Better(int a, int b) const
{
    if (a < 0)
        return false;
    if (b < 0)
        return true;
    const double diferenca = Score(a) - Score(b);
    if (std::fabs(diferenca) > kEmpate)
        return diferenca > 0;
    const TPredictionEntry &ea = FEntries[size_t(a)];
    const TPredictionEntry &eb = FEntries[size_t(b)];
    if (ea.UserCount != eb.UserCount)
        return ea.UserCount > eb.UserCount;
    return CompararPalavras(ea.Word, eb.Word) < 0;
}

int TKeyboardPredictor::AddEntry(const QString &w, double s, qint32 u, bool l)
{
    FEntries.push_back({ w, s, u, l });
    const int indice = int(FEntries.size()) - 1;
    FWordIndex.insert(w, indice);
    return indice;
}

int TKeyboardPredictor::IndexOf(const QString &pWord) const
{
    return FWordIndex.value(pWord, -1);
}

void TKeyboardPredictor::KeepTop(TTrieNode &n, int e) const
{
    int posicao = -1;
    for (int i = 0; i < n.FTopCount; ++i)
        if (n.FTop[size_t(i)] == e)
            posicao = i;
    if (posicao < 0) {
        if (n.FTopCount < kTopSize) {
            posicao = n.FTopCount++;
            n.FTop[size_t(posicao)] = e;
        } else if (Better(e, n.FTop[kTopSize - 1])) {
            posicao = kTopSize - 1;
            n.FTop[size_t(posicao)] = e;
        } else {
            return;
        }
    }
    while (posicao > 0 && Better(n.FTop[size_t(posicao)], n.FTop[size_t(posicao - 1)])) {
        std::swap(n.FTop[size_t(posicao)], n.FTop[size_t(posicao - 1)]);
        --posicao;
    }
    // A word already present may have grown past the ones before it.
    for (int j = 0; j + 1 < n.FTopCount; ++j)
        for (int k = j + 1; k < n.FTopCount; ++k)
            if (Better(n.FTop[size_t(k)], n.FTop[size_t(j)]))
                std::swap(n.FTop[size_t(j)], n.FTop[size_t(k)]);
}

void TKeyboardPredictor::InsertWord(const QString &w, int e)
{
    if (w.isEmpty())
        return;
    KeepTop(*FRoot, e);
    TTrieNode *no = FRoot.get();
    for (const QChar caractere : w) {
        no = no->ChildOrNew(caractere);
        KeepTop(*no, e);
    }
    no->FWordIndex = e;
}

void TKeyboardPredictor::LoadFromFiles(const QString &AIcfFileName, const QString &AUserDictionaryFileName)
{
    Clear();
    FUserDictionaryPath = AUserDictionaryFileName;
    LoadWordFile(AIcfFileName);
    LoadUserDictionary(AUserDictionaryFileName);
    FLoaded = !FEntries.empty();
}

void TKeyboardPredictor::AddWordFileLine(const QString &pLine)
{
    const QString linha = Trim(pLine);
    const qsizetype virgula = linha.indexOf(QLatin1Char(','));
    if (linha.isEmpty() || virgula <= 0)
        return;
    const QString palavra = Normalize(linha.left(virgula));
    double valor = 0;
    if (palavra.isEmpty() || !LerValor(Trim(linha.mid(virgula + 1)), valor) || valor <= 0)
        return;
    const double pontos = 100.0 / valor;
    int indice = IndexOf(palavra);
    if (indice >= 0) {
        TPredictionEntry &entrada = FEntries[size_t(indice)];
        entrada.StaticScore = std::max(entrada.StaticScore, pontos);
    } else {
        indice = AddEntry(palavra, pontos, 0, false);
    }
    InsertWord(palavra, indice);
}

void TKeyboardPredictor::LoadWordFile(const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (pFileName.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        return;
    QTextStream leitor(&arquivo);
    leitor.setEncoding(QStringConverter::Utf8);
    QString linha;
    while (leitor.readLineInto(&linha))
        AddWordFileLine(linha);
}

void TKeyboardPredictor::LoadUserDictionary(const QString &pFileName)
{
    QFile arquivo(pFileName);
    if (pFileName.isEmpty() || !arquivo.open(QIODevice::ReadOnly))
        return;
    const QByteArray conteudo = LerSemBom(arquivo);
    const nlohmann::json documento = nlohmann::json::parse(conteudo.begin(), conteudo.end(), nullptr, false);
    if (!documento.is_array())
        return;
    for (const nlohmann::json &elemento : documento) {
        if (!elemento.is_object() || !elemento.contains("word") || !elemento.contains("count"))
            continue;
        const nlohmann::json &texto = elemento["word"];
        const QString palavra = Normalize(texto.is_string() ? QString::fromStdString(texto.get<std::string>())
                                                            : QString());
        const qint32 contagem = LerContagem(elemento["count"]);
        if (palavra.isEmpty() || contagem <= 0)
            continue;
        int indice = IndexOf(palavra);
        if (indice >= 0) {
            TPredictionEntry &entrada = FEntries[size_t(indice)];
            entrada.UserCount = std::max(entrada.UserCount, contagem);
            entrada.Learned = true;
        } else {
            indice = AddEntry(palavra, 0, contagem, true);
        }
        InsertWord(palavra, indice);
    }
}

void TKeyboardPredictor::LearnWord(const QString &AWord)
{
    const QString palavra = Normalize(AWord);
    if (palavra.isEmpty())
        return;
    int indice = IndexOf(palavra);
    if (indice >= 0) {
        TPredictionEntry &entrada = FEntries[size_t(indice)];
        if (entrada.UserCount < std::numeric_limits<qint32>::max())
            ++entrada.UserCount;
        entrada.Learned = true;
    } else {
        indice = AddEntry(palavra, 0, 1, true);
    }
    InsertWord(palavra, indice);
}

TPredictionSuggestions TKeyboardPredictor::Suggest(const QString &APrefix, int ALimit) const
{
    TPredictionSuggestions sugestoes;
    const QString prefixo = Normalize(APrefix);
    if (prefixo.isEmpty() || ALimit <= 0)
        return sugestoes;
    const TTrieNode *no = FRoot.get();
    for (const QChar caractere : prefixo) {
        no = no->Child(caractere);
        if (!no)
            return sugestoes;
    }
    const int quantos = std::min(ALimit, no->FTopCount);
    for (int i = 0; i < quantos; ++i) {
        const int indice = no->FTop[size_t(i)];
        const TPredictionEntry &entrada = FEntries[size_t(indice)];
        sugestoes.append({ entrada.Word, Score(indice), entrada.UserCount });
    }
    return sugestoes;
}

QByteArray TKeyboardPredictor::UserDictionaryBytes(const std::vector<TPredictionEntry> &pEntries)
{
    QByteArray saida = kBom + '[';
    bool primeiro = true;
    for (const TPredictionEntry &entrada : pEntries) {
        if (!entrada.Learned || entrada.UserCount <= 0)
            continue;
        if (!primeiro)
            saida += ',';
        primeiro = false;
        saida += "{\"word\":";
        EscreverTextoJson(saida, entrada.Word);
        saida += ",\"count\":" + QByteArray::number(entrada.UserCount) + '}';
    }
    return saida + ']';
}

void TKeyboardPredictor::SaveUserDictionary() const
{
    if (FUserDictionaryPath.isEmpty())
        return;
    QDir().mkpath(QFileInfo(FUserDictionaryPath).absolutePath());
    QSaveFile arquivo(FUserDictionaryPath);
    const QByteArray conteudo = UserDictionaryBytes(FEntries);
    const bool aberto = arquivo.open(QIODevice::WriteOnly);
    // The words the user typed stay readable by the user alone.
    if (aberto)
        arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!aberto || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                .arg(QDir::toNativeSeparators(FUserDictionaryPath), arquivo.errorString()));
}
