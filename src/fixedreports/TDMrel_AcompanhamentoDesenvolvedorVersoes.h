#pragma once
// The version follow-up of one developer: the requests he programmed (REQUISICAO.FK_PROGRAMADOR)
// and the test runs of those requests, whoever ran them. The developer comes by name; of two
// users with one name the first row the database returns is taken.

#include "fixedreports/TDMrel_AcompanhamentoVersoes.h"

class TDMrel_AcompanhamentoDesenvolvedorVersoes : public TDMrel_AcompanhamentoVersoes {
    Q_OBJECT

public:
    explicit TDMrel_AcompanhamentoDesenvolvedorVersoes(QObject *AOwner = nullptr);
    ~TDMrel_AcompanhamentoDesenvolvedorVersoes() override;

    const QString &Desenvolvedor() const { return FDesenvolvedor; }
    void SetDesenvolvedor(const QString &pNome) { FDesenvolvedor = pNome; }
    // SYS_USUARIO.ID of the developer, known once Montar has looked it up (0 for none).
    int DesenvolvedorID() const { return FDesenvolvedorID; }

protected:
    void Preparar() override;
    QString Condicao(const QString &pJanela) const override;
    void Parametros(TAbsQuery &) const override { }
    QString Titulo() const override;
    QString Subtitulo() const override;

private:
    QString FDesenvolvedor;
    int FDesenvolvedorID = 0;
};
