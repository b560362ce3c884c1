#include "access/TRegraSenha.h"

#include "core/TExceptions.h"

using namespace Qt::StringLiterals;

namespace {

bool UmCaracterRepetido(const QString &pSenha)
{
    for (const QChar caracter : pSenha)
        if (caracter != pSenha.front())
            return false;
    return !pSenha.isEmpty();
}

} // namespace

TFalhaSenha TRegraSenha::Verificar(const QString &pSenha, const QString &pConfirmacao)
{
    if (pSenha != pConfirmacao)
        return TFalhaSenha::Confirmacao;
    if (pSenha.trimmed().size() < 6 || pSenha.size() > 30)
        return TFalhaSenha::Tamanho;
    if (pSenha.size() > 1 && UmCaracterRepetido(pSenha))
        return TFalhaSenha::Repetida;
    return TFalhaSenha::Nenhuma;
}

QString TRegraSenha::Mensagem(TFalhaSenha pFalha, TTextosSenha pTextos)
{
    switch (pFalha) {
    case TFalhaSenha::Nenhuma:
        break;
    case TFalhaSenha::Confirmacao:
        return pTextos == TTextosSenha::Alteracao ? u"Senha nova diferente da Confirmação !"_s
                                                  : u"A Senha e a Confimação devem ser iguais!"_s;
    case TFalhaSenha::Tamanho:
        return pTextos == TTextosSenha::Prompt ? u"Senha deve possuir de 6 a 30 caracteres !"_s
                                               : u"Senha deve possuir entre 6 a 30 caracteres !"_s;
    case TFalhaSenha::Repetida:
        return u"Os caracteres da senha não podem ser todos iguais !"_s;
    }
    return QString();
}

void TRegraSenha::Recusar(TFalhaSenha pFalha, TTextosSenha pTextos)
{
    throw TExceptionValidacao(Mensagem(pFalha, pTextos));
}
