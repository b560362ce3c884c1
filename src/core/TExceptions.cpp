#include "core/TExceptions.h"

#include <QDir>

EFOpenError CannotOpenFile(const QString &pFileName, const QString &pReason)
{
    return EFOpenError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(pFileName), pReason));
}

EFCreateError CannotCreateFile(const QString &pFileName, const QString &pReason)
{
    return EFCreateError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(pFileName), pReason));
}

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
