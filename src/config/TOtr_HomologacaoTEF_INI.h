#pragma once
// The TEF homologation settings. For now only the single object exists, created at start-up
// and owned by the application object; its settings come with the TEF screens.

#include <QObject>

class TOtr_HomologacaoTEF_INI : public QObject {
    Q_OBJECT

public:
    explicit TOtr_HomologacaoTEF_INI(QObject *AOwner = nullptr);

    // Creates the single object, owned by the application object.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR and after the application object is gone.
    static TOtr_HomologacaoTEF_INI *Instancia();
};
