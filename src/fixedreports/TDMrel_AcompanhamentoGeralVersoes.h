#pragma once
// The version follow-up of one development team: the tasks of the team (TAREFA.FK_EQUIPE).

#include "fixedreports/TDMrel_AcompanhamentoVersoes.h"

class TDMrel_AcompanhamentoGeralVersoes : public TDMrel_AcompanhamentoVersoes {
    Q_OBJECT

public:
    explicit TDMrel_AcompanhamentoGeralVersoes(QObject *AOwner = nullptr);
    ~TDMrel_AcompanhamentoGeralVersoes() override;

    int Equipe() const { return FEquipe; }
    void SetEquipe(int pEquipe) { FEquipe = pEquipe; }

protected:
    QString Condicao(const QString &pJanela) const override;
    void Parametros(TAbsQuery &pQuery) const override;
    QString Titulo() const override;

private:
    int FEquipe = 0;
};
