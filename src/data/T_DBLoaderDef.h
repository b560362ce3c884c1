#pragma once
// The table-definition preloader. For now only its single instance exists, created at
// start-up and empty; the background load and the look-up by table name come with the rest
// of the data layer (nothing in the program starts the load).

#include <QObject>

class T_DBLoaderDef : public QObject {
    Q_OBJECT

public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" while the instance exists.
    explicit T_DBLoaderDef(QObject *AOwner = nullptr);
    ~T_DBLoaderDef() override;

    // Creates the single instance (no owner).
    static void INICIALIZAR();
    // The single instance; nullptr before INICIALIZAR.
    static T_DBLoaderDef *Instancia();
};
