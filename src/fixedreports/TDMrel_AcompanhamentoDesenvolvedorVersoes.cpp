#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorVersoes.h"

#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

TDMrel_AcompanhamentoDesenvolvedorVersoes::TDMrel_AcompanhamentoDesenvolvedorVersoes(QObject *AOwner)
    : TDMrel_AcompanhamentoVersoes(u"Erros Contestados"_s, AOwner)
{
    setObjectName(u"DMrel_AcompanhamentoDesenvolvedorVersoes"_s);
}

TDMrel_AcompanhamentoDesenvolvedorVersoes::~TDMrel_AcompanhamentoDesenvolvedorVersoes() = default;

void TDMrel_AcompanhamentoDesenvolvedorVersoes::Preparar()
{
    FDesenvolvedorID
        = TBaseDadosPadrao::BD()
              ->GetLookup(Variant(FDesenvolvedor), u"NOME"_s, u"SYS_USUARIO"_s, u"ID"_s, QString(), Trans())
              .AsInteger();
}

QString TDMrel_AcompanhamentoDesenvolvedorVersoes::Condicao(const QString &pJanela) const
{
    QString filtro;
    TPN_DataBase::FiltraNro(filtro, u"R.FK_PROGRAMADOR"_s, FDesenvolvedorID, TNumericoFiltro::Igual, true);
    return filtro + u" and ("_s + pJanela + u')';
}

QString TDMrel_AcompanhamentoDesenvolvedorVersoes::Titulo() const
{
    return u"Relatório de Acompanhamento de Versões por Desenvolvedor"_s;
}

QString TDMrel_AcompanhamentoDesenvolvedorVersoes::Subtitulo() const
{
    return u"Todos os sistemas - "_s + FDesenvolvedor;
}
