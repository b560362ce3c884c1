#pragma once
// The definition record and the filters of a lookup, shared by the definition and the three lookup dialogs.
// A filter's kind is stored by ordinal (the lookup fingerprint and the search settings file
// hold it), so the members keep their order.

#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

// The definition proper. SQLSelect stops before WHERE (it may begin with a
// "/*<executar_antes>" block); SQLFiltro is a condition without WHERE, SQLAgrupamento and
// SQLOrdem lists without GROUP BY and ORDER BY. Tabela travels with the definition unread.
struct TConsultaDef {
    QString SQLSelect;
    QString SQLFiltro;
    QString SQLAgrupamento;
    QString SQLOrdem;
    QString FieldResult;
    QString FormCaption;
    QString Tabela;
};

CALDRIX_STORED_ENUM(TFiltroTipo, quint8, TpFltr_Texto, TpFltr_Inteiro, TpFltr_Numero, TpFltr_DataPeriodo,
    TpFltr_ComMascara, TpFltr_TextoComposto, TpFltr_Dictionary, TpFltr_ComMascaraComposto)

// FieldSQL is the SQL expression the condition is written against (for
// TpFltr_ComMascaraComposto the SQL template holding "@cnpj_cpf"); Field is the result column
// and the key under which the filter's last value is remembered. FieldSQLEstoque is the
// template, with one "%s", of the stock queries' second condition.
struct TConsultaFiltro {
    QString Descricao;
    QString Field;
    QString FieldSQL;
    TFiltroTipo TipoFiltro = TFiltroTipo::TpFltr_Texto;
    QString Mascara;
    QString FieldSQLEstoque;
};

using TArrayOfConsultaFiltro = QList<TConsultaFiltro>;

// One option of a combo-box filter: the filter's name in the filter list and the option's.
struct TPopulaCmbBox {
    QString DescricaoCmbBoxPrincipal;
    QString DescricaoCmbBox;
    bool CampoDefaultCmbBox = false;
};

using TArrayOfPopulaCmbBox = QList<TPopulaCmbBox>;

// The text comparisons of a text filter, by the index the lookup memory stores.
inline const QStringList &ComparacoesTexto()
{
    static const QStringList comparacoes { QStringLiteral("Contendo:"), QStringLiteral("Igual a:"),
        QStringLiteral("Começando por:"), QStringLiteral("Terminando por:") };
    return comparacoes;
}
