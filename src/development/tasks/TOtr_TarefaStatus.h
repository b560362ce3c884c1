#pragma once
// The moves that carry a task's status along with its development request and the version the
// request is delivered in, each a few statements on the owner's transaction: created with a
// record or a transaction as owner, they are committed or undone with the save that caused
// them. A request linked to no task moves nothing; a request linked to several makes the
// database refuse the statement, and the owner's save with it.
//
// Moving a version to test first hands the work still in development to another version,
// chosen by the user. A version screen asks for it (VersaoParaDesenvolvimento) before its save
// transaction opens, so no dialog waits while rows are locked, and passes it to the move.

#include "core/Rtl_Variant.h"
#include "data/TBase.h"

#include <QList>
#include <QString>

class TOtr_TarefaStatus : public TBase {
    Q_OBJECT

public:
    using TBase::TBase;

    // The request's task to "Aguardando Teste", whatever its status.
    void ExecutarTarefaStatusParaAguardandoTeste(int pIDRequisicao);
    // The request's task to "Aguardando Versão", and on to "Disponível" when the request's
    // version is already available, with the version's row locked first (TravarVersao).
    void ExecutarTarefaStatusParaAguardandoVersao(int pIDRequisicao);
    // Tasks awaiting the version of generic requests of version pIDVersao, or of no version,
    // to "Disponível"; specific requests are released per company group elsewhere.
    void ExecutarTarefaStatusParaDisponivel(int pIDVersao);
    // Asks for the version that receives the work still in development, then moves.
    void ExecutarTarefaStatusParaTeste(int pIDVersao);
    // Program builds and requests still in development and tasks still awaiting analysis of
    // version pIDVersao go to pIDVersaoDesenvolvimento; then the tasks awaiting test of its
    // requests (or of requests of no version) go to "Em Teste". A version 0 raises
    // TExceptionValidacao before anything is written.
    void ExecutarTarefaStatusParaTeste(int pIDVersao, int pIDVersaoDesenvolvimento);

    // The version lookup over the versions in development but pIDVersaoMovida, the one going
    // to test; raises TExceptionValidacao "Selecione uma versão para requisições em
    // desenvolvimento" when none is chosen. The move refuses the moved version itself too.
    static int VersaoParaDesenvolvimento(int pIDVersaoMovida = 0);

    // Locks version pIDVersao's row in the owner's transaction, so that a release and a
    // request's finish on that version happen one after the other; still held by another
    // workstation after the wait, TExceptionValidacao.
    void TravarVersao(int pIDVersao);

private:
    void Executar(const QString &pSQL, const QList<Variant> &pValores);
};
