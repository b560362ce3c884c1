#pragma once
// The records currently open for editing in some screen of this process, one entry per record:
// a key text chosen by the caller and a value. Only the main thread reads or writes entries;
// calls from other threads answer false or change nothing, so records of workers neither
// block nor are blocked. The record base raises the "in edit elsewhere" error; this list
// only answers.

#include "core/Rtl_Variant.h"

#include <QHash>
#include <QObject>
#include <QString>

class T_ControleTBaseRegistro : public QObject {
    Q_OBJECT

public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" while the instance exists.
    explicit T_ControleTBaseRegistro(QObject *AOwner = nullptr);
    ~T_ControleTBaseRegistro() override;

    // Creates the single instance (no owner); a second call raises like the constructor.
    static void INICIALIZAR();
    // The single instance; nullptr before INICIALIZAR.
    static T_ControleTBaseRegistro *Instancia();

    // Keys compare exactly; values compare as variants.
    bool RegistroTBaseLocalizado(const QString &pClassName, const Variant &pValue) const;
    // A key already present raises TExceptionErroInterno and keeps the first entry.
    void AddRegistroTBase(const QString &pClassName, const Variant &pValue);
    void RemoveRegistroTBase(const QString &pClassName, const Variant &pValue);

private:
    QHash<QString, Variant> FListTbaseRegistros;
};
