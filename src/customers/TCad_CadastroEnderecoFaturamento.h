#pragma once
// A party's billing address: its CADASTRO_ENDERECO row of kind 0 ("Fatura"), a detail of the
// party record. The mobile operator is stored as the position of its name in the list below.

#include "data/TBaseSistema.h"

#include <QStringList>

// "Outro", "Vivo", "Claro", "Tim", "Oi", "Nextel" (CELULAR_OPERADORA).
const QStringList &TextosOperadoraCelular();

class TCad_CadastroEnderecoFaturamento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int TipoEnderecoFatura = 0;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
