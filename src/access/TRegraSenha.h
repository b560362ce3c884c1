#pragma once
// The rules every new password meets, wherever it is typed: equal to its confirmation, 6 to
// 30 characters (at least 6 once trimmed, at most 30 as typed), not one character repeated
// and every character one the code page of the stored hashes holds. Each screen words the
// first two failures its own way.

#include <QString>

enum class TFalhaSenha : quint8 { Nenhuma, Confirmacao, Tamanho, Repetida, Caracteres };

// The wording of the user screen, of the change-password dialogs and of the bare prompt.
enum class TTextosSenha : quint8 { Cadastro, Alteracao, Prompt };

class TRegraSenha {
public:
    TRegraSenha() = delete;

    // The first rule the pair breaks, in the order above.
    static TFalhaSenha Verificar(const QString &pSenha, const QString &pConfirmacao);
    static QString Mensagem(TFalhaSenha pFalha, TTextosSenha pTextos);
    // Raises TExceptionValidacao with the message of the first broken rule; pAoFalhar runs
    // first (the screens move the focus there).
    template <class TAoFalhar>
    static void Validar(
        const QString &pSenha, const QString &pConfirmacao, TTextosSenha pTextos, TAoFalhar pAoFalhar)
    {
        const TFalhaSenha falha = Verificar(pSenha, pConfirmacao);
        if (falha == TFalhaSenha::Nenhuma)
            return;
        pAoFalhar(falha);
        Recusar(falha, pTextos);
    }

    // Hashes are made from the password's bytes in the code page. A character the page lacks
    // would become "?", and every password of such characters the same hash, so such a
    // password is never hashed: refused when it is set, never matching at a login.
    static bool CaracteresAceitos(const QString &pSenha);
    // Raises TExceptionValidacao with the message of that rule.
    static void ValidarCaracteres(const QString &pSenha);

private:
    [[noreturn]] static void Recusar(TFalhaSenha pFalha, TTextosSenha pTextos);
};
