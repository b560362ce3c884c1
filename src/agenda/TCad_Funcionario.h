#pragma once
// The house's staff as the personal settings read and edit them: the employee's party row
// (CADASTRO, with the photo) and its employee data (CADASTRO_FUNCIONARIO: admission, PIS, role
// and work schedule), a detail of the party.

#include "data/TBaseSistema.h"

class TCad_Funcionario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The picture file as JPEG into FOTO (the record in edit or insert); a picture of another
    // format is converted. Raises TExceptionValidacao for a file that holds no picture.
    void CarregaImagem(const QString &pPath);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_CadastroFuncionario : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    // Every employee has an admission date.
    void DataSetBeforePost();
};
