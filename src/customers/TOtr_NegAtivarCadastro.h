#pragma once
// A party's negativation history (CADASTRO_NEGATIVACAO, OPERACAO 0 negativation, 1
// reactivation): Executar records the next step for Fk_Cadastro after the user confirms it;
// the party is negativado while its latest step is a negativation. Steps take the database
// server's time, and steps of the same time are told apart by their ID, so the workstations'
// clocks cannot reorder the history.

#include "data/TBase.h"

#include <QString>

class TAbsQuery;

class TOtr_NegAtivarCadastro : public TBase {
    Q_OBJECT

public:
    static constexpr int OperacaoNegativar = 0;
    static constexpr int OperacaoReativar = 1;

    explicit TOtr_NegAtivarCadastro(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    int Fk_Cadastro = 0;
    QString Observacao;
    QString ObservacaoOperador;

    // Nothing happens for Fk_Cadastro 0. The user's "no" rolls back and raises the silent
    // EAbort; a database error rolls back and propagates.
    void Executar();
    // On the default connection.
    static bool CadastroNegativado(int pCadastroID);
    // The object has no record set.
    TField *Campo(const QString &) override { return nullptr; }

private:
    TAbsQuery *FSQLSel; // owned by the transaction
    TAbsQuery *FSQLIns; // owned by the transaction
};
