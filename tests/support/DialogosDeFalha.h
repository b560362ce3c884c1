#pragma once
// What a failure looks like to the person in both layouts' exception dialogs: the classic
// T_ExceptionForm and the dashboard's, as the application's handler shows them, and the two touch
// forms of the touch modes. A failure the
// data layer translated must read as its Portuguese sentence under a heading of its own, never
// under "Erro não identificado", and no class name may reach the person.

#include "access/TPN_Mensagem.h"
#include "access/TPN_MensagemDashboard2.h"
#include "access/TPN_MensagemTouch.h"
#include "access/T_ExceptionForm.h"
#include "access/Tf_ExceptionDashboard2FMX.h"
#include "core/TExceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace DialogosDeFalha {

struct TExibido {
    QString Leiaute;
    QString Titulo;
    QStringList Textos; // everything else the person reads or copies
};

// What each layout's dialog shows for E, the touch forms' included.
inline QList<TExibido> NosDoisLeiautes(const std::exception &E)
{
    QList<TExibido> exibidos;
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        if (auto *classico = qobject_cast<T_ExceptionForm *>(&pDialogo))
            exibidos << TExibido { QStringLiteral("clássico"), classico->Titulo(),
                { classico->Caption(), classico->Texto(), classico->Mensagem() } };
        else if (auto *painel = qobject_cast<Tf_ExceptionDashboard2 *>(&pDialogo))
            exibidos << TExibido { QStringLiteral("dashboard"), painel->Titulo(),
                { painel->Caption(), painel->Subtitulo(), painel->Mensagem(), painel->TextoCopia() } };
        else if (auto *toque = qobject_cast<Tf_ExceptionFormTouch *>(&pDialogo))
            exibidos << TExibido { QStringLiteral("touch"), toque->Caption(),
                { toque->Caption(), toque->Subtitulo(), toque->Mensagem() } };
        else if (auto *fmx = qobject_cast<Tf_ExceptionDashboard2FMX *>(&pDialogo))
            exibidos << TExibido { QStringLiteral("touch FMX"), fmx->Titulo(),
                { fmx->Caption(), fmx->Subtitulo(), fmx->Mensagem(), fmx->TextoCopia() } };
    });
    TPN_Mensagem::InstalarExceptionSaver([](QObject *, const std::exception &) {});
    {
        T_ExceptionForm classico;
        classico.SetException(E);
    }
    TPN_MensagemDashboard2::ExceptionShow(nullptr, E);
    TPN_MensagemTouch::ExceptionShow(nullptr, E);
    TPN_MensagemTouch::ExceptionShowNew(nullptr, E);
    TPN_Mensagem::InstalarExceptionSaver({});
    TPN_Mensagem::InstalarExibicao({});
    return exibidos;
}

// pFrase under a heading that is not an unidentified error's, and no class name anywhere.
inline ::testing::AssertionResult MostraAFrase(const std::exception &E, const QString &pFrase)
{
    const QList<TExibido> exibidos = NosDoisLeiautes(E);
    if (exibidos.size() != 4)
        return ::testing::AssertionFailure() << exibidos.size() << " dialogs shown";
    const QStringList classes { ExceptionClassName(E), QStringLiteral("EFbError"),
        QStringLiteral("Exception") };
    for (const TExibido &exibido : exibidos) {
        const QString todos = exibido.Titulo + u'|' + exibido.Textos.join(u'|');
        if (exibido.Titulo.startsWith(QStringLiteral("Erro não identificado")))
            return ::testing::AssertionFailure()
                << exibido.Leiaute.toStdString() << ": " << todos.toStdString();
        if (!exibido.Textos.join(u'|').contains(pFrase))
            return ::testing::AssertionFailure() << exibido.Leiaute.toStdString() << " does not say \""
                                                 << pFrase.toStdString() << "\": " << todos.toStdString();
        for (const QString &classe : classes)
            if (todos.contains(classe))
                return ::testing::AssertionFailure() << exibido.Leiaute.toStdString() << " names "
                                                     << classe.toStdString() << ": " << todos.toStdString();
        for (const char *motor : { "shutdown", "lock conflict", "I/O error", "violation", "violates",
                 "exception", "duplicate value" })
            if (todos.contains(QLatin1String(motor), Qt::CaseInsensitive))
                return ::testing::AssertionFailure()
                    << exibido.Leiaute.toStdString() << " shows the engine's words: " << todos.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace DialogosDeFalha
