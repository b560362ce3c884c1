#include "development/admin/TConsultaAdmin.h"

#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"

#include <memory>

namespace TConsultaAdmin {

Variant Valor(TAbsTransaction &pTransacao, const QString &pSql, const QList<Variant> &pParametros)
{
    std::unique_ptr<TAbsSQL> sql(pTransacao.GetNewAbsSQL());
    return EmTransacao(pTransacao, [&] {
        sql->SQL().SetText(pSql);
        for (int i = 0; i < pParametros.size(); ++i)
            sql->ParamByName(QStringLiteral("P%1").arg(i + 1)).SetValue(pParametros.at(i));
        sql->ExecQuery();
        const Variant valor = sql->Eof() ? Variant::Null() : sql->Fields(0)->AsVariant();
        sql->Close();
        return valor;
    });
}

} // namespace TConsultaAdmin
