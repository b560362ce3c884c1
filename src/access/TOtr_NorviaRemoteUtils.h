#pragma once
// The remote-application switch that the login runs after a successful login (Execute) and
// when its dialog is closed (RenameEXE). This base object switches nothing: the switch's own
// class overrides both and takes its place with Substituir.

#include <QObject>

#include <memory>

class TOtr_NorviaRemoteUtils : public QObject {
    Q_OBJECT

public:
    explicit TOtr_NorviaRemoteUtils(QObject *AOwner = nullptr);

    // Creates the single object (no owner).
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TOtr_NorviaRemoteUtils *Instancia();
    static void Substituir(std::unique_ptr<TOtr_NorviaRemoteUtils> pInstancia);

    virtual void Execute() { }
    virtual void RenameEXE() { }
};
