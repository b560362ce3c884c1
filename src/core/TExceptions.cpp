#include "core/TExceptions.h"

TExceptionErroInterno TExceptionErroInterno::CreateErroInterno(TErroInternoMsg pErroInterno)
{
    switch (pErroInterno) {
    case TErroInternoMsg::ErrIntMsg_ViolacaoSingleton:
        return TExceptionErroInterno(QStringLiteral("Violação do padrao singleton!"));
    case TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel:
        return TExceptionErroInterno(QStringLiteral("Recurso não Disponível!"));
    case TErroInternoMsg::ErrIntMsg_FalhaDeDefinicaoDeClasse:
        break;
    }
    return TExceptionErroInterno(QStringLiteral("Falha na definição de classe!"));
}
