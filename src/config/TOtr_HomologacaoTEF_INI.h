#pragma once
// The TEF homologation settings: the CNPJ under test and the last valid day of the
// homologation, kept in "TefHomologacao.ini" beside the executable (section "GERAL", keys
// "CNPJ" and "DATA_VALIDADE"). One object per process, created at start-up and owned by the
// application object; it reads the file only when asked to.

#include "core/Rtl_DateTime.h"

#include <QObject>
#include <QString>

class TOtr_HomologacaoTEF_INI : public QObject {
    Q_OBJECT

public:
    explicit TOtr_HomologacaoTEF_INI(QObject *AOwner = nullptr);

    // Creates the single object, owned by the application object; reads nothing.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR and after the application object is gone.
    static TOtr_HomologacaoTEF_INI *Instancia();

    // Reads the file beside the executable. Without the file nothing changes; absent keys
    // give an empty CNPJ and the date 0. The date is read in the current short date format
    // (dd/mm/yyyy after login); a value that is no date gives 0.
    void LoadIni();
    void LoadIni(const QString &pArquivo);

    QString CNPJ;
    TDate DataValidade = 0;
};
