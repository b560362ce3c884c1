#pragma once
// Progress of e-mail sending for the user: the sender sets the message being sent (1-based)
// and the count before each send and hands the transfer's work notifications here.
// T_EmailProgress shows them in a wait dialog of its own; T_EmailNewProgress passes them on
// as a progress event.

#include "core/TTipoComum.h"

#include <QObject>
#include <QString>

class Tf_Progress;

// The direction of a transfer's work notification.
enum class TWorkMode : quint8 { wmRead, wmWrite };

class T_EmailProgressBase : public QObject {
    Q_OBJECT
public:
    void ShowMessage(const QString &pMessage);
    void WorkBeginEvent(QObject *ASender, TWorkMode AWorkMode, qint64 AWorkCountMax);
    void WorkEvent(QObject *ASender, TWorkMode AWorkMode, qint64 AWorkCount);
    void WorkEndEvent(QObject *ASender, TWorkMode AWorkMode);

    int FQuantEmails = 0;
    int FEmailAtual = 0;

protected:
    explicit T_EmailProgressBase(QObject *AOwner);
    virtual void Atualizar(const QString &pMensagem, int pPos, int pMax) = 0;
    // Where the gauge stands when a transfer begins.
    virtual int PosicaoInicio() const = 0;
    virtual int MaximoInicio() const = 0;

    int FCount = 0;

private:
    QString TextoEnvio() const;
};

class T_EmailProgress : public T_EmailProgressBase {
    Q_OBJECT
public:
    // Shows its dialog at once: a spinner without cancel button.
    explicit T_EmailProgress(QObject *AOwner = nullptr);
    ~T_EmailProgress() override;

    Tf_Progress &Progress() const { return *FProgress; }

protected:
    void Atualizar(const QString &pMensagem, int pPos, int pMax) override;
    int PosicaoInicio() const override { return 0; }
    int MaximoInicio() const override { return 0; }

private:
    Tf_Progress *FProgress;
};

class T_EmailNewProgress : public T_EmailProgressBase {
    Q_OBJECT
public:
    explicit T_EmailNewProgress(QObject *AOwner = nullptr);

    // Nothing is sent while it is empty.
    TAbsProgressEvent FOnProgress;

protected:
    void Atualizar(const QString &pMensagem, int pPos, int pMax) override;
    int PosicaoInicio() const override { return 1; }
    int MaximoInicio() const override { return 10; }
};
