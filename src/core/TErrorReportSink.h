#pragma once
// Where the lower layers hand errors for the error tracker. The tracker's client lives far
// above core, so it installs its sender here at start-up; until then reports go nowhere.

#include <QMutex>
#include <QString>

#include <exception>
#include <functional>

class TErrorReportSink {
public:
    using TSender
        = std::function<void(const std::exception &pException, int pClienteId, const QString &pUsuario)>;
    // Errors the exception display shows (empty pErrorClass) or that worker thread classes
    // caught; the tracker adds a picture of the program's window to these.
    using TSenderExibicao = std::function<void(const std::exception &pException, const QString &pErrorClass)>;

    // An empty sender switches reporting off again.
    static void Install(TSender pSender)
    {
        QMutexLocker locker(&Estado().Lock);
        Estado().Sender = std::move(pSender);
    }

    // Never raises: a report must not replace the error being reported.
    static void Send(const std::exception &pException, int pClienteId, const QString &pUsuario) noexcept
    {
        try {
            TSender sender;
            {
                QMutexLocker locker(&Estado().Lock);
                sender = Estado().Sender;
            }
            if (sender)
                sender(pException, pClienteId, pUsuario);
        } catch (...) {
        }
    }

    static void InstallExibicao(TSenderExibicao pSender)
    {
        QMutexLocker locker(&Estado().Lock);
        Estado().SenderExibicao = std::move(pSender);
    }

    static void SendExibicao(const std::exception &pException, const QString &pErrorClass) noexcept
    {
        try {
            TSenderExibicao sender;
            {
                QMutexLocker locker(&Estado().Lock);
                sender = Estado().SenderExibicao;
            }
            if (sender)
                sender(pException, pErrorClass);
        } catch (...) {
        }
    }

private:
    struct TEstado {
        QMutex Lock;
        TSender Sender;
        TSenderExibicao SenderExibicao;
    };
    static TEstado &Estado()
    {
        static TEstado estado;
        return estado;
    }
};
