#pragma once
// The connection to the postal-code (CEP) database, the system's second database, and its
// one question: the address of a postal code. The login connects it after the main
// database when the postal-code host and path are configured.
//
// Two layouts exist: the newer with the single table CEPS, the older with MAIN,
// LOCALIDADES, BAIRROS and TIPO. Which one this database has is checked once per object.

#include "data/TAbsDataBase.h"

#include <QString>

struct TEndereco {
    QString Tipo; // street type, abbreviated
    QString Endereco;
    QString Bairro;
    QString Cidade;
    QString UF;
};

class TBaseDadosCEP : public TAbsDataBase {
    Q_OBJECT

public:
    using TAbsDataBase::TAbsDataBase;

    // The one instance of the program, owned by the application object; not connected
    // until the login connects it.
    static TBaseDadosCEP *BD();

    // The first read checks the layout; the answer then stays for the life of the object.
    bool BaseNova();
    void SetBaseNova(bool pValue) { FBaseNova = pValue; }

    // pCEP without punctuation. An unknown postal code gives an empty address; the city
    // comes without accents, the other fields as stored. A database error passes after the
    // rollback.
    TEndereco RetornaEndereco(const QString &pCEP);

private:
    void MontarConsulta(bool pBaseNova, const QString &pCEP);

    bool VerificouBase = false;
    bool FBaseNova = false;
};
