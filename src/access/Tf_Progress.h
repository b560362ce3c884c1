#pragma once
// The wait dialog of long operations on the main thread: title, optional message, a gauge or
// a spinner, and an optional cancel button. Tf_Progress picks the classic form or the FMX one
// by the interface mode. Every update processes pending events, which is what keeps the
// dialog painted during a long loop.

#include "core/TTipoComum.h"
#include "core/T_Download.h"

#include <QObject>
#include <QString>

#include <memory>

class TPNForm;

// What the facade asks of either form.
class TFormProgress {
public:
    virtual ~TFormProgress() = default;

    // pPos × 100 / pMax in floating point (0 when pMax < 1), clamped to 0..100.
    static double Percentual(int pPos, int pMax);

    virtual TPNForm &Form() = 0;
    virtual QString Titulo() const = 0;
    virtual void SetTitulo(const QString &pTitulo) = 0;
    virtual QString Mensagem() const = 0;
    virtual void SetMensagem(const QString &pMensagem) = 0;
    virtual bool ButtonCancelar() const = 0;
    virtual void SetButtonCancelar(bool pVisivel) = 0;
    virtual bool ProgressBarVisivel() const = 0;
    virtual void SetProgressBarVisivel(bool pVisivel) = 0;

    // Update (pPos of pMax with pMensagem), show or hide, then pending events.
    void Progress(
        QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    TAbsCancelEvent FCancelEvent;

protected:
    virtual void Atualizar(double pPercentual, const QString &pMensagem) = 0;
    // The cancel button and Escape cancel only while the button is offered.
    void Cancelar(QObject *pSender);
};

class Tf_Progress : public QObject {
    Q_OBJECT
public:
    explicit Tf_Progress(QObject *AOwner = nullptr);
    ~Tf_Progress() override;

    void Show();
    void Hide();
    void Close();
    void Progress(
        QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    // This dialog as a progress event for operations that report through one.
    TAbsProgressEvent ComoEvento();
    // The window a download shows while it runs: shown at once without the cancel button
    // (a download cannot be cancelled), closed and freed with the returned object.
    static std::unique_ptr<TDownloadJanelaProgresso> JanelaDownload(QObject *pOwner);

    QString Titulo() const;
    void SetTitulo(const QString &pTitulo);
    QString Mensagem() const;
    void SetMensagem(const QString &pMensagem);
    bool ButtonCancelar() const;
    void SetButtonCancelar(bool pVisivel);
    bool ProgressBarVisivel() const;
    void SetProgressBarVisivel(bool pVisivel);
    bool Showing() const;
    bool Visible() const { return Showing(); }
    void SetVisible(bool pVisivel);

    // Receives this facade as the sender.
    TAbsCancelEvent OnCancel;

    bool UsaFMX() const { return FUsaFMX; }
    TFormProgress &FormProgress() const { return *FProgress; }

private:
    bool FUsaFMX;
    std::unique_ptr<TFormProgress> FProgress;
};
