#pragma once
// Where the token records take the code of a new row from. The house's generator keeps codes
// unique over the token tables; tests put a source of their own in its place for a while.

#include <QString>

#include <functional>

class TFonteToken {
public:
    TFonteToken() = delete;

    using TFonte = std::function<QString()>;

    // The width of the TOKEN column of every token table: a longer text is no code.
    static constexpr int kTamanhoColuna = 10;

    // A new code from the source in place.
    static QString Novo();

    // While it lives, Novo asks pFonte; the source it replaced comes back when it ends.
    class TSubstituto {
    public:
        explicit TSubstituto(TFonte pFonte);
        ~TSubstituto();
        TSubstituto(const TSubstituto &) = delete;
        TSubstituto &operator=(const TSubstituto &) = delete;

    private:
        TFonte FAnterior;
    };

private:
    static TFonte &Atual();
};
