#include "access/TRegraSenha.h"

#include "core/Rtl_Ansi.h"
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
    if (!CaracteresAceitos(pSenha))
        return TFalhaSenha::Caracteres;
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
    case TFalhaSenha::Caracteres:
        return u"A senha possui caracteres não aceitos! Use apenas letras (com ou sem acento), "
               "números e os símbolos do teclado."_s;
    }
    return QString();
}

bool TRegraSenha::CaracteresAceitos(const QString &pSenha)
{
    return Rtl::CabeEmAnsi(pSenha);
}

void TRegraSenha::ValidarCaracteres(const QString &pSenha)
{
    if (!CaracteresAceitos(pSenha))
        Recusar(TFalhaSenha::Caracteres, TTextosSenha::Cadastro);
}

void TRegraSenha::Recusar(TFalhaSenha pFalha, TTextosSenha pTextos)
{
    throw TExceptionValidacao(Mensagem(pFalha, pTextos));
}
