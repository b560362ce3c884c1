#include "support/desk/TCns_SuporteTarefa.h"

#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

QString TCns_SuporteTarefa::RetornaSQL()
{
    QString sql = u"select Tf.ID, Tf.ASSUNTO, Tf.STATUS from TAREFA Tf\n"
                  "left join CADASTRO Cad on Cad.ID = Tf.FK_CADASTRO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by Tf.ID desc"_s;
}

// The cleared state reads as "any state": compared as a signed value it would match no task.
QString TCns_SuporteTarefa::RetornaFiltro()
{
    QString filtro;
    if (FStatus != kQualquerStatus)
        TPN_DataBase::FiltraNro(filtro, u"Tf.STATUS"_s, FStatus, TNumericoFiltro::Igual, true);
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"Cad.ID"_s, FID, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_SuporteTarefa::LimpaFiltro()
{
    FID = 0;
    FStatus = kQualquerStatus;
}

void TCns_SuporteTarefa::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"STATUS"_s).OnGetText = [](TField *Sender, QString &pText, bool) {
        pText = Sender->IsNull() ? QString() : TTarefaStatus::Texto(Sender->AsInteger());
    };
}
