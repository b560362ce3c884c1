#pragma once
// The remote-application switch. Several of the house's executables can share a folder: one
// carries its executable name, the others lie beside it as ".APP" files listed in "App.Conf".
// When a login dialog is closed, the running program hands the folder over: its own file
// takes its ".APP" name and "Norvia.ini" becomes "Remote.Conf". Bringing the other program
// back is the house launcher's work, not this program's.

#include <QObject>
#include <QString>

#include <memory>

class QTimer;

class TOtr_NorviaRemoteUtils : public QObject {
    Q_OBJECT

public:
    explicit TOtr_NorviaRemoteUtils(QObject *AOwner = nullptr);

    // Creates the single object (no owner).
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TOtr_NorviaRemoteUtils *Instancia();
    static void Substituir(std::unique_ptr<TOtr_NorviaRemoteUtils> pInstancia);

    // Called after every successful login; it has nothing to do.
    void Execute() { }
    // The switch; renames the file system refuses are left as they are.
    void RenameEXE(QObject *pSender = nullptr);

    // The running executable by default; tests point it elsewhere.
    QString Executavel() const { return FExecutavel; }
    void SetExecutavel(const QString &pCaminho) { FExecutavel = pCaminho; }

private:
    // The original kept the switch on a timer that nothing starts; it stays so.
    QTimer *FTimer;
    QString FExecutavel;
};
