#include "fixedreports/TDMrel_AcompanhamentoGeralVersoes.h"

#include "data/TAbsCustomQuery.h"
#include "data/TAbsQuery.h"

using namespace Qt::StringLiterals;

TDMrel_AcompanhamentoGeralVersoes::TDMrel_AcompanhamentoGeralVersoes(QObject *AOwner)
    : TDMrel_AcompanhamentoVersoes(u"Erros  Contestados"_s, AOwner)
{
    setObjectName(u"DMrel_AcompanhamentoGeralVersoes"_s);
}

TDMrel_AcompanhamentoGeralVersoes::~TDMrel_AcompanhamentoGeralVersoes() = default;

QString TDMrel_AcompanhamentoGeralVersoes::Condicao(const QString &pJanela) const
{
    return pJanela + u"\n  and T.FK_EQUIPE = :EQUIPE"_s;
}

void TDMrel_AcompanhamentoGeralVersoes::Parametros(TAbsQuery &pQuery) const
{
    pQuery.ParamByName(u"EQUIPE"_s).SetAsInteger(FEquipe);
}

QString TDMrel_AcompanhamentoGeralVersoes::Titulo() const
{
    return u"Relatório de Acompanhamento de Versões"_s;
}
