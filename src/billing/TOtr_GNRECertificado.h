#pragma once
// The digital certificate a company signs and sends its tax guides with, chosen among the
// rows of CADASTRO_CERT_DIGITAL that have not expired.

#include "core/TCertificadoPfx.h"

#include <QByteArray>
#include <QString>

class TAbsDataBase;
class TAbsTransaction;

struct TGnreCertificado {
    int ID = 0;
    QByteArray Pfx;
    QString Senha;
    TCertificadoPfx Certificado;
};

class TOtr_GNRECertificado {
public:
    // The first row, in ID order, whose certificate opens. Rows of the Windows certificate
    // store cannot be used here and are passed over, as is a PFX that does not open. A PFX
    // read from its PATH is kept in CERTIFICADO_BLOB when that is still NULL (a failure there
    // stops the search); a row without a readable PATH uses its blob, read in memory. The
    // certificate's expiry is written into a NULL DATA_VENCIMENTO. Raises TExceptionValidacao
    // when no row loads.
    static TGnreCertificado Carregar(TAbsDataBase &pBanco, TAbsTransaction &pTransacao, int pEmpresaID);
};
