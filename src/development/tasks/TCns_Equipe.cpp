#include "development/tasks/TCns_Equipe.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "development/tasks/TCad_Equipe.h"

using namespace Qt::StringLiterals;

QString TCns_Equipe::RetornaSQL()
{
    QString sql = u"select EQ.*\nfrom PROG_EQUIPE EQ"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by EQ.ID"_s;
}

QString TCns_Equipe::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"EQ.ID"_s, ID, TNumericoFiltro::Igual, true);
    if (!Descricao.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"EQ.DESCRICAO"_s, Descricao, TStringFiltro::Contem, true);
    if (Teste != kSemFiltro)
        TPN_DataBase::FiltraNro(filtro, u"EQ.TESTE"_s, Teste, TNumericoFiltro::Igual, true);
    if (Status != kSemFiltro)
        TPN_DataBase::FiltraNro(filtro, u"EQ.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_Equipe::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Teste = kSemFiltro;
    Status = kSemFiltro;
}

void TCns_Equipe::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Ligar(FQuery->FieldByName(u"TESTE"_s), TTextosEquipe::Teste(), TTextosEquipe::kRegras);
    TTextosCampo::Ligar(FQuery->FieldByName(u"STATUS"_s), TTextosEquipe::Status(), TTextosEquipe::kRegras);
}
