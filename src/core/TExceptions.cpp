#include "core/TExceptions.h"

#include <QDir>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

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

QString ExceptionClassName(const std::exception &E)
{
    if (const auto *excecao = dynamic_cast<const Exception *>(&E))
        return QString::fromLatin1(excecao->ClassName());
    int estado = 0;
    std::unique_ptr<char, void (*)(void *)> nome(
        abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : typeid(E).name());
}

QString ExceptionMessage(const std::exception &E)
{
    if (const auto *excecao = dynamic_cast<const Exception *>(&E))
        return excecao->Message();
    return QString::fromUtf8(E.what());
}

bool EhValidacao(const std::exception &E)
{
    return dynamic_cast<const TExceptionValidacao *>(&E) != nullptr;
}
