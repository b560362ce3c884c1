#include "data/dataset/TDataSetFilter.h"

#include "core/Rtl_DateTime.h"
#include "data/dataset/TDataSetStore.h"

#include <optional>
#include <vector>

namespace {

enum class TTri : quint8 { False, True, Unknown };

TTri triNot(TTri pValue)
{
    if (pValue == TTri::Unknown)
        return pValue;
    return pValue == TTri::True ? TTri::False : TTri::True;
}

TTri triOf(bool pValue)
{
    return pValue ? TTri::True : TTri::False;
}

[[noreturn]] void raiseFilter(const QString &pText, const QString &pDetail)
{
    throw EDatabaseError(QStringLiteral("Invalid filter expression \"%1\": %2").arg(pText, pDetail));
}

enum class TTokenKind : quint8 { End, Name, Text, Number, Operator, LParen, RParen };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    QString Text;
    bool Quoted = false; // a name in brackets or double quotes is never a keyword
};

class TLexer {
public:
    explicit TLexer(const QString &pText)
        : FText(pText)
    {
    }

    std::vector<TToken> Tokens()
    {
        std::vector<TToken> tokens;
        while (true) {
            TToken token = Next();
            const bool end = token.Kind == TTokenKind::End;
            tokens.push_back(std::move(token));
            if (end)
                return tokens;
        }
    }

private:
    QChar Peek(int pAhead = 0) const { return FPos + pAhead < FText.size() ? FText[FPos + pAhead] : QChar(); }

    QString ReadUntil(QChar pClose)
    {
        const int start = ++FPos;
        const int end = FText.indexOf(pClose, start);
        if (end < 0)
            raiseFilter(FText, QStringLiteral("missing %1").arg(pClose));
        FPos = end + 1;
        return FText.mid(start, end - start);
    }

    QString ReadText()
    {
        QString text;
        ++FPos;
        while (true) {
            if (FPos >= FText.size())
                raiseFilter(FText, QStringLiteral("unterminated text"));
            const QChar c = FText[FPos++];
            if (c == QLatin1Char('\'')) {
                if (Peek() != QLatin1Char('\''))
                    return text;
                ++FPos;
            }
            text.append(c);
        }
    }

    QString ReadNumber()
    {
        const int start = FPos;
        if (Peek() == QLatin1Char('-'))
            ++FPos;
        while (Peek().isDigit() || Peek() == QLatin1Char('.'))
            ++FPos;
        return FText.mid(start, FPos - start);
    }

    TToken Next()
    {
        while (Peek().isSpace())
            ++FPos;
        const QChar c = Peek();
        if (c.isNull())
            return {};
        if (c == QLatin1Char('('))
            return ++FPos, TToken { TTokenKind::LParen, QStringLiteral("(") };
        if (c == QLatin1Char(')'))
            return ++FPos, TToken { TTokenKind::RParen, QStringLiteral(")") };
        if (c == QLatin1Char('\''))
            return { TTokenKind::Text, ReadText() };
        if (c == QLatin1Char('['))
            return { TTokenKind::Name, ReadUntil(QLatin1Char(']')), true };
        if (c == QLatin1Char('"'))
            return { TTokenKind::Name, ReadUntil(QLatin1Char('"')), true };
        if (c.isDigit() || (c == QLatin1Char('-') && Peek(1).isDigit()))
            return { TTokenKind::Number, ReadNumber() };
        if (c.isLetter() || c == QLatin1Char('_')) {
            const int start = FPos;
            while (Peek().isLetterOrNumber() || Peek() == QLatin1Char('_') || Peek() == QLatin1Char('$'))
                ++FPos;
            return { TTokenKind::Name, FText.mid(start, FPos - start) };
        }
        for (const char *op : { "<>", "!=", "<=", ">=", "=", "<", ">" }) {
            const QLatin1String text(op);
            if (QStringView(FText).mid(FPos).startsWith(text)) {
                FPos += text.size();
                return { TTokenKind::Operator, text };
            }
        }
        raiseFilter(FText, QStringLiteral("unexpected \"%1\"").arg(c));
    }

    const QString &FText;
    int FPos = 0;
};

// A value taken from a cell or a literal, in the family comparisons work on.
struct TValue {
    enum class TKind : quint8 { Null, Number, Text, Bool } Kind = TKind::Null;
    double Number = 0;
    qint64 Int = 0;
    bool IsInt = false;
    bool Bool = false;
    QStringView Text;
};

int compareNumbers(const TValue &pA, const TValue &pB)
{
    if (pA.IsInt && pB.IsInt)
        return pA.Int < pB.Int ? -1 : (pA.Int > pB.Int ? 1 : 0);
    return pA.Number < pB.Number ? -1 : (pA.Number > pB.Number ? 1 : 0);
}

// SQL LIKE over a text: % any run, _ any one character.
bool likeMatch(QStringView pText, QStringView pPattern, Qt::CaseSensitivity pCase)
{
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    auto same = [pCase](QChar a, QChar b) {
        return pCase == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    while (t < pText.size()) {
        if (p < pPattern.size() && pPattern[p] == QLatin1Char('%')) {
            starP = p++;
            starT = t;
        } else if (p < pPattern.size() && (pPattern[p] == QLatin1Char('_') || same(pPattern[p], pText[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pPattern.size() && pPattern[p] == QLatin1Char('%'))
        ++p;
    return p == pPattern.size();
}

} // namespace

struct TDataSetFilter::TNode {
    enum class TKind : quint8 { And, Or, Not, Compare, IsNull, Like, Field, Literal } Kind;
    std::unique_ptr<TNode> Left, Right;
    QString Op; // comparison operator
    bool Negated = false; // IS NOT NULL, NOT LIKE
    // Field
    QString Name;
    int Column = -1;
    TFieldType Type = ftUnknown;
    // Literal: its token and its value as read for the field it meets
    TTokenKind Token = TTokenKind::End;
    QString Source;
    TValue Value;
    Qt::CaseSensitivity Case = Qt::CaseSensitive;

    explicit TNode(TKind pKind)
        : Kind(pKind)
    {
    }
};

namespace {

using TNode = TDataSetFilter::TNode;
using TNodeKind = TDataSetFilter::TNode::TKind;

class TParser {
public:
    explicit TParser(const QString &pText)
        : FText(pText)
        , FTokens(TLexer(pText).Tokens())
    {
    }

    std::unique_ptr<TNode> Parse()
    {
        auto root = ParseOr();
        if (Current().Kind != TTokenKind::End)
            raiseFilter(FText, QStringLiteral("unexpected \"%1\"").arg(Current().Text));
        return root;
    }

private:
    const TToken &Current() const { return FTokens[FPos]; }

    bool IsKeyword(const char *pWord) const
    {
        const TToken &token = Current();
        return token.Kind == TTokenKind::Name && !token.Quoted
            && token.Text.compare(QLatin1String(pWord), Qt::CaseInsensitive) == 0;
    }

    bool Accept(const char *pWord)
    {
        if (!IsKeyword(pWord))
            return false;
        ++FPos;
        return true;
    }

    void Expect(const char *pWord)
    {
        if (!Accept(pWord))
            raiseFilter(FText, QStringLiteral("%1 expected").arg(QLatin1String(pWord)));
    }

    static std::unique_ptr<TNode> Join(
        TNodeKind pKind, std::unique_ptr<TNode> pLeft, std::unique_ptr<TNode> pRight)
    {
        auto node = std::make_unique<TNode>(pKind);
        node->Left = std::move(pLeft);
        node->Right = std::move(pRight);
        return node;
    }

    std::unique_ptr<TNode> ParseOr()
    {
        auto left = ParseAnd();
        while (Accept("OR"))
            left = Join(TNodeKind::Or, std::move(left), ParseAnd());
        return left;
    }

    std::unique_ptr<TNode> ParseAnd()
    {
        auto left = ParseNot();
        while (Accept("AND"))
            left = Join(TNodeKind::And, std::move(left), ParseNot());
        return left;
    }

    std::unique_ptr<TNode> ParseNot()
    {
        if (Accept("NOT"))
            return Join(TNodeKind::Not, ParseNot(), nullptr);
        return ParsePredicate();
    }

    std::unique_ptr<TNode> ParsePredicate()
    {
        if (Current().Kind == TTokenKind::LParen) {
            ++FPos;
            auto inner = ParseOr();
            if (Current().Kind != TTokenKind::RParen)
                raiseFilter(FText, QStringLiteral(") expected"));
            ++FPos;
            return inner;
        }
        auto left = ParseOperand();
        if (Current().Kind == TTokenKind::Operator) {
            auto node = std::make_unique<TNode>(TNodeKind::Compare);
            node->Op = Current().Text;
            ++FPos;
            node->Left = std::move(left);
            node->Right = ParseOperand();
            return node;
        }
        if (Accept("IS")) {
            auto node = std::make_unique<TNode>(TNodeKind::IsNull);
            node->Negated = Accept("NOT");
            Expect("NULL");
            node->Left = std::move(left);
            return node;
        }
        const bool negated = Accept("NOT");
        if (Accept("LIKE")) {
            auto node = std::make_unique<TNode>(TNodeKind::Like);
            node->Negated = negated;
            node->Left = std::move(left);
            node->Right = ParseOperand();
            return node;
        }
        raiseFilter(FText, QStringLiteral("comparison expected"));
    }

    std::unique_ptr<TNode> ParseOperand()
    {
        const TToken &token = Current();
        if (token.Kind == TTokenKind::Text || token.Kind == TTokenKind::Number) {
            ++FPos;
            return Literal(token.Kind, token.Text);
        }
        if (token.Kind != TTokenKind::Name)
            raiseFilter(FText, QStringLiteral("operand expected"));
        for (const char *word : { "NULL", "TRUE", "FALSE" })
            if (IsKeyword(word)) {
                ++FPos;
                return Literal(TTokenKind::Name, QString::fromLatin1(word));
            }
        for (const char *word : { "AND", "OR", "NOT", "IS", "LIKE" })
            if (IsKeyword(word))
                raiseFilter(FText, QStringLiteral("operand expected"));
        auto node = std::make_unique<TNode>(TNodeKind::Field);
        node->Name = token.Text;
        ++FPos;
        return node;
    }

    static std::unique_ptr<TNode> Literal(TTokenKind pToken, const QString &pSource)
    {
        auto node = std::make_unique<TNode>(TNodeKind::Literal);
        node->Token = pToken;
        node->Source = pSource;
        return node;
    }

    const QString &FText;
    std::vector<TToken> FTokens;
    int FPos = 0;
};

using TValueKind = TValue::TKind;

TValueKind familyOf(TFieldType pType)
{
    if (TFieldKind::IsNumeric(pType) || TFieldKind::IsDateTime(pType))
        return TValueKind::Number;
    if (pType == ftBoolean)
        return TValueKind::Bool;
    return TValueKind::Text;
}

TValue numberValue(double pNumber, bool pIsInt)
{
    TValue value;
    value.Kind = TValueKind::Number;
    value.Number = pNumber;
    value.Int = qint64(pNumber);
    value.IsInt = pIsInt;
    return value;
}

class TBinder {
public:
    TBinder(const QString &pText, const TDataSetStore &pStore, TFilterOptions pOptions)
        : FText(pText)
        , FStore(pStore)
        , FCase(pOptions.testFlag(foCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive)
    {
    }

    void Bind(TNode &pNode)
    {
        pNode.Case = FCase;
        switch (pNode.Kind) {
        case TNodeKind::And:
        case TNodeKind::Or:
            Bind(*pNode.Left);
            Bind(*pNode.Right);
            break;
        case TNodeKind::Not:
            Bind(*pNode.Left);
            break;
        case TNodeKind::IsNull:
            Bind(*pNode.Left);
            break;
        case TNodeKind::Compare:
            BindComparison(pNode);
            break;
        case TNodeKind::Like:
            BindLike(pNode);
            break;
        case TNodeKind::Field:
            BindField(pNode);
            break;
        case TNodeKind::Literal:
            ReadLiteral(pNode, std::nullopt);
            break;
        }
    }

private:
    void BindField(TNode &pNode)
    {
        for (int i = 0; i < FStore.Defs().size(); ++i)
            if (FStore.Defs()[i].Name.compare(pNode.Name, Qt::CaseInsensitive) == 0) {
                pNode.Column = i;
                pNode.Type = FStore.Defs()[i].DataType;
                if (TFieldKind::IsBlob(pNode.Type))
                    raiseFilter(FText, QStringLiteral("field '%1' cannot be compared").arg(pNode.Name));
                return;
            }
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(pNode.Name));
    }

    void BindComparison(TNode &pNode)
    {
        TNode &left = *pNode.Left;
        TNode &right = *pNode.Right;
        if (left.Kind == TNodeKind::Field)
            BindField(left);
        if (right.Kind == TNodeKind::Field)
            BindField(right);
        if (left.Kind == TNodeKind::Field && right.Kind == TNodeKind::Field) {
            if (familyOf(left.Type) != familyOf(right.Type))
                raiseFilter(
                    FText, QStringLiteral("'%1' and '%2' cannot be compared").arg(left.Name, right.Name));
            return;
        }
        const TNode *field
            = left.Kind == TNodeKind::Field ? &left : (right.Kind == TNodeKind::Field ? &right : nullptr);
        const std::optional<TFieldType> type = field ? std::optional(field->Type) : std::nullopt;
        if (left.Kind == TNodeKind::Literal)
            ReadLiteral(left, type);
        if (right.Kind == TNodeKind::Literal)
            ReadLiteral(right, type);
        if (!field && left.Value.Kind != right.Value.Kind && left.Value.Kind != TValueKind::Null
            && right.Value.Kind != TValueKind::Null)
            raiseFilter(
                FText, QStringLiteral("'%1' and '%2' cannot be compared").arg(left.Source, right.Source));
    }

    void BindLike(TNode &pNode)
    {
        Bind(*pNode.Left);
        if (pNode.Right->Kind != TNodeKind::Literal || pNode.Right->Token != TTokenKind::Text)
            raiseFilter(FText, QStringLiteral("LIKE needs a text pattern"));
        ReadLiteral(*pNode.Right, std::nullopt);
        if (pNode.Left->Kind == TNodeKind::Field && familyOf(pNode.Left->Type) != TValueKind::Text)
            raiseFilter(FText, QStringLiteral("LIKE needs a text field"));
    }

    // A literal takes the family of the field it meets; alone it keeps its own.
    void ReadLiteral(TNode &pNode, std::optional<TFieldType> pFieldType)
    {
        const QString &source = pNode.Source;
        TValue &value = pNode.Value;
        if (pNode.Token == TTokenKind::Name && source == QLatin1String("NULL")) {
            value = TValue();
            return;
        }
        const bool isBoolWord = pNode.Token == TTokenKind::Name;
        const TValueKind family = pFieldType    ? familyOf(*pFieldType)
            : isBoolWord                        ? TValueKind::Bool
            : pNode.Token == TTokenKind::Number ? TValueKind::Number
                                                : TValueKind::Text;
        try {
            switch (family) {
            case TValueKind::Text:
                value.Kind = TValueKind::Text;
                value.Text = QStringView(source);
                break;
            case TValueKind::Bool:
                value.Kind = TValueKind::Bool;
                value.Bool = Variant(source).AsBoolean();
                break;
            case TValueKind::Number:
                value = ReadNumber(pNode, pFieldType);
                break;
            case TValueKind::Null:
                break;
            }
        } catch (const EConvertError &) {
            raiseFilter(FText, QStringLiteral("'%1' does not fit the field").arg(source));
        }
    }

    static TValue ReadNumber(const TNode &pNode, std::optional<TFieldType> pFieldType)
    {
        if (pNode.Token == TTokenKind::Name)
            throw EConvertError(pNode.Source);
        if (pFieldType && TFieldKind::IsDateTime(*pFieldType) && pNode.Token == TTokenKind::Text)
            return numberValue(Rtl::StrToDateTime(pNode.Source), false);
        qint64 integer = 0;
        if (Rtl::TryStrToInt64(pNode.Source, integer)) {
            TValue value = numberValue(double(integer), true);
            value.Int = integer;
            return value;
        }
        bool ok = false;
        const double number = pNode.Source.toDouble(&ok); // literals always use '.'
        if (!ok)
            throw EConvertError(pNode.Source);
        return numberValue(number, false);
    }

    const QString &FText;
    const TDataSetStore &FStore;
    Qt::CaseSensitivity FCase;
};

TValue cellValue(const TDataSetStore &pStore, const TNode &pField, int pSlot)
{
    TValue value;
    if (pStore.IsNull(pField.Column, pSlot))
        return value;
    switch (familyOf(pField.Type)) {
    case TValueKind::Text:
        value.Kind = TValueKind::Text;
        value.Text = pStore.StringView(pField.Column, pSlot);
        return value;
    case TValueKind::Bool:
        value.Kind = TValueKind::Bool;
        value.Bool = pStore.IntegerAt(pField.Column, pSlot) != 0;
        return value;
    default: {
        // Read in place: a status filter runs over every row of a loaded record set.
        const bool isInt = TFieldKind::IsInteger(pField.Type);
        TValue number = numberValue(pStore.NumberAt(pField.Column, pSlot), isInt);
        if (isInt)
            number.Int = pStore.IntegerAt(pField.Column, pSlot);
        return number;
    }
    }
}

TValue operandValue(const TDataSetStore &pStore, const TNode &pNode, int pSlot)
{
    return pNode.Kind == TNodeKind::Field ? cellValue(pStore, pNode, pSlot) : pNode.Value;
}

TTri compare(const TNode &pNode, const TValue &pLeft, const TValue &pRight)
{
    if (pLeft.Kind == TValueKind::Null || pRight.Kind == TValueKind::Null)
        return TTri::Unknown;
    int order = 0;
    switch (pLeft.Kind) {
    case TValueKind::Number:
        order = compareNumbers(pLeft, pRight);
        break;
    case TValueKind::Bool:
        order = int(pLeft.Bool) - int(pRight.Bool);
        break;
    case TValueKind::Text:
        order = pLeft.Text.compare(pRight.Text, pNode.Case);
        break;
    case TValueKind::Null:
        break;
    }
    const QString &op = pNode.Op;
    if (op == QLatin1String("="))
        return triOf(order == 0);
    if (op == QLatin1String("<>") || op == QLatin1String("!="))
        return triOf(order != 0);
    if (op == QLatin1String("<"))
        return triOf(order < 0);
    if (op == QLatin1String(">"))
        return triOf(order > 0);
    if (op == QLatin1String("<="))
        return triOf(order <= 0);
    return triOf(order >= 0);
}

TTri evaluate(const TDataSetStore &pStore, const TNode &pNode, int pSlot)
{
    switch (pNode.Kind) {
    case TNodeKind::And: {
        const TTri left = evaluate(pStore, *pNode.Left, pSlot);
        if (left == TTri::False)
            return left;
        const TTri right = evaluate(pStore, *pNode.Right, pSlot);
        if (right == TTri::False)
            return right;
        return left == TTri::True && right == TTri::True ? TTri::True : TTri::Unknown;
    }
    case TNodeKind::Or: {
        const TTri left = evaluate(pStore, *pNode.Left, pSlot);
        if (left == TTri::True)
            return left;
        const TTri right = evaluate(pStore, *pNode.Right, pSlot);
        if (right == TTri::True)
            return right;
        return left == TTri::False && right == TTri::False ? TTri::False : TTri::Unknown;
    }
    case TNodeKind::Not:
        return triNot(evaluate(pStore, *pNode.Left, pSlot));
    case TNodeKind::IsNull: {
        const bool isNull = operandValue(pStore, *pNode.Left, pSlot).Kind == TValueKind::Null;
        return triOf(isNull != pNode.Negated);
    }
    case TNodeKind::Like: {
        const TValue text = operandValue(pStore, *pNode.Left, pSlot);
        if (text.Kind == TValueKind::Null)
            return TTri::Unknown;
        return triOf(likeMatch(text.Text, pNode.Right->Value.Text, pNode.Case) != pNode.Negated);
    }
    case TNodeKind::Compare:
        return compare(
            pNode, operandValue(pStore, *pNode.Left, pSlot), operandValue(pStore, *pNode.Right, pSlot));
    case TNodeKind::Field:
    case TNodeKind::Literal:
        break;
    }
    return TTri::Unknown;
}

} // namespace

TDataSetFilter::TDataSetFilter(const QString &pText)
    : FText(pText)
{
    FRoot = TParser(FText).Parse();
}

TDataSetFilter::~TDataSetFilter() = default;

void TDataSetFilter::Bind(const TDataSetStore &pStore, TFilterOptions pOptions)
{
    TBinder(FText, pStore, pOptions).Bind(*FRoot);
}

bool TDataSetFilter::Accepts(const TDataSetStore &pStore, int pSlot) const
{
    return evaluate(pStore, *FRoot, pSlot) == TTri::True;
}
