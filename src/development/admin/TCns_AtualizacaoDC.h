#pragma once
// The update requests (CADASTRO_ATUALIZACAO) of the data centres one customer replicates
// under, with the joins of the protocol detail's query (the centre's IP and group, the user),
// narrowed by the request's period and status, the newest first. Without a customer it lists
// nothing: the table holds every centre's requests.

#include "customers/TCns_ClienteReplicacao.h"

#include <QDate>

class TCns_AtualizacaoDC : public TCns_CadastroAtualizacao {
    Q_OBJECT

public:
    using TCns_CadastroAtualizacao::TCns_CadastroAtualizacao;

    static constexpr int kTodos = -1;

    int Cliente = 0;
    QDate DataInicio;
    QDate DataFim;
    int Status = kTodos;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    QString Ordem() const override { return QStringLiteral("order by Ca.DATA_HORA_SOLICITACAO desc"); }

private:
    // The condition on the customer's centres, made from the database's own ids.
    QString FCentrais;
};
