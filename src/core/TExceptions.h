#pragma once
// The exception classes by which the whole system classifies failures. Dialogs, the error
// reporter and the log decide what to do from the class alone, so every raise picks the
// class that matches the meaning, never a plain Exception where one of these fits.

#include <QByteArray>
#include <QString>
#include <exception>

// Root of every exception the system raises; carries only its message text.
class Exception : public std::exception {
public:
    explicit Exception(QString pMessage)
        : FMessage(std::move(pMessage))
        , FUtf8(FMessage.toUtf8())
    {
    }
    const QString &Message() const noexcept { return FMessage; }
    // For a handler that adds context and re-raises the same object, keeping its class.
    void SetMessage(QString pMessage)
    {
        FMessage = std::move(pMessage);
        FUtf8 = FMessage.toUtf8();
    }
    const char *what() const noexcept override { return FUtf8.constData(); }
    // The original class name, used by error reports and logs.
    virtual const char *ClassName() const noexcept { return "Exception"; }

private:
    QString FMessage;
    QByteArray FUtf8;
};

#define CALDRIX_EXCEPTION_CLASS(Name, Base)                                                                  \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        const char *ClassName() const noexcept override { return #Name; }                                    \
    };

// Silent abort: unwinds without any dialog or report.
CALDRIX_EXCEPTION_CLASS(EAbort, Exception)
// Failure of a text-to-number or text-to-date conversion.
CALDRIX_EXCEPTION_CLASS(EConvertError, Exception)
// A file that cannot be opened or created, and a failed call of the operating system.
CALDRIX_EXCEPTION_CLASS(EFOpenError, Exception)
CALDRIX_EXCEPTION_CLASS(EFCreateError, Exception)
CALDRIX_EXCEPTION_CLASS(EOSError, Exception)
// An argument a routine cannot work with, and a missing one.
CALDRIX_EXCEPTION_CLASS(EArgumentException, Exception)
CALDRIX_EXCEPTION_CLASS(EArgumentNilException, EArgumentException)
// An index outside a list.
CALDRIX_EXCEPTION_CLASS(EArgumentOutOfRangeException, EArgumentException)
// A second component of a name its owner already holds.
CALDRIX_EXCEPTION_CLASS(EComponentError, Exception)
// Input the user can correct; shown as a validation error, never reported.
CALDRIX_EXCEPTION_CLASS(TExceptionValidacao, Exception)
// A write refused because the row was changed or removed by someone else since it was read;
// the user reads it again and repeats the change.
CALDRIX_EXCEPTION_CLASS(TExceptionRegistroAlterado, TExceptionValidacao)
// A resource or feature that is not available (withdrawn, not implemented, no internet,
// a worker thread without its registered connection or configuration).
CALDRIX_EXCEPTION_CLASS(TExceptionRecursoNaoDisponivel, Exception)
// Point-of-sale messages that must reach the user unchanged.
CALDRIX_EXCEPTION_CLASS(TExceptionPDVMsg, Exception)
// A sale refused for lack of stock, and the same refusal while items are grouped.
CALDRIX_EXCEPTION_CLASS(TExceptionTravaVendaSemEstoque, Exception)
CALDRIX_EXCEPTION_CLASS(TExceptionTravaVendaSemEstoqueOnAgrupamento, TExceptionTravaVendaSemEstoque)
// Faults of the start-up hook controller.
CALDRIX_EXCEPTION_CLASS(EExceptionSingleton, Exception)
CALDRIX_EXCEPTION_CLASS(EExceptionInternalError, Exception)

// Fixed internal-error messages; stored order matters.
enum class TErroInternoMsg : quint8 {
    ErrIntMsg_ViolacaoSingleton,
    ErrIntMsg_RecursoNaoDisponivel,
    ErrIntMsg_FalhaDeDefinicaoDeClasse
};

// The run-time's texts for files that cannot be opened or created.
EFOpenError CannotOpenFile(const QString &pFileName, const QString &pReason);
EFCreateError CannotCreateFile(const QString &pFileName, const QString &pReason);

// An internal or consistency error.
class TExceptionErroInterno : public Exception {
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "TExceptionErroInterno"; }
    static TExceptionErroInterno CreateErroInterno(TErroInternoMsg pErroInterno);
};

// The class name of the system's exceptions; of a foreign std::exception, its C++ type name.
QString ExceptionClassName(const std::exception &E);
// The message of the system's exceptions; of a foreign one, its what() text.
QString ExceptionMessage(const std::exception &E);
bool EhValidacao(const std::exception &E);
