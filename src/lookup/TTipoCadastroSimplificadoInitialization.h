#pragma once
// The simple code tables a lookup field's "+" can add a row to, one entry per kind in the kind's
// order: where the row goes, which permission module guards it and which column holds the
// description that must be unique. A kind whose rows carry a type ("Tipo") or belong to a master
// row ("MestreDetalhe") also names the column taking that value and how the value is obtained:
// a constant, a fixed choice or a lookup of the master row, asked when the "+" is clicked.

#include "core/Rtl_Variant.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include <QString>

#include <array>
#include <functional>

using TabsGetFieldName = std::function<QString()>;
using TabsGetFieldValor = std::function<Variant()>;

struct TSimplificadoTipoLkp {
    QString TableName;
    QString Generator;
    QString GeneratorField;
    QString SQL_Select;
    QString Modulo;
    QString NomeCampo;
    QString TipoConsulta; // empty, "Tipo" or "MestreDetalhe"
    // Both unassigned when TipoConsulta is empty.
    TabsGetFieldName GetFieldName;
    TabsGetFieldValor GetFieldValor;
};

inline constexpr int kCadSimpTipoLkpQuantidade = int(TCadSimpTipoLkp::TpLkp_GrupoFiscal) + 1;

// Filled once at start-up, read-only afterwards; indexed by the kind.
extern std::array<TSimplificadoTipoLkp, kCadSimpTipoLkpQuantidade> SimplificadoTipoLkp;

inline const TSimplificadoTipoLkp &SimplificadoTipo(TCadSimpTipoLkp pTipo)
{
    return SimplificadoTipoLkp[size_t(pTipo)];
}

class TTipoCadastroSimplificadoInitialization {
public:
    static const QString kTipo; // "Tipo"
    static const QString kMestreDetalhe; // "MestreDetalhe"

    static void INICIALIZAR();
};
