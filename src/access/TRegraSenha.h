#pragma once
// The rules every new password meets, wherever it is typed: equal to its confirmation, 6 to
// 30 characters (at least 6 once trimmed, at most 30 as typed) and not one character
// repeated. Each screen words the first two failures its own way.

#include <QString>

enum class TFalhaSenha : quint8 { Nenhuma, Confirmacao, Tamanho, Repetida };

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

private:
    [[noreturn]] static void Recusar(TFalhaSenha pFalha, TTextosSenha pTextos);
};
