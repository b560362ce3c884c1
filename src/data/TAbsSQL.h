#pragma once
// A statement that runs its text once, with or without rows. A text may carry a comment
// block "/*<executar_antes>" ... "</executar_antes>*/" anywhere a comment may stand, in any
// letter case (never inside a literal: TBlocoExecutarAntes.h): its content runs first, in
// the same transaction, and then the whole text unchanged (to the server the block is a
// comment).

#include "data/TAbsCustomQuery.h"
#include "data/TBlocoExecutarAntes.h"

class TAbsSQL : public TAbsCustomQuery {
    Q_OBJECT

public:
    explicit TAbsSQL(QObject *AOwner = nullptr);

    // Runs the prefix, then the text by its command kind; an open statement is closed first.
    void ExecQuery();
    void Open() override { ExecQuery(); }
    // Closes and unprepares.
    void Close() { Unprepare(); }

    // The content of the executar_antes block; empty without an opening marker, and also
    // when the closing marker is missing.
    static bool PossuiExecutarAntes(const QString &pSQL);
    static QString GetExecutarAntes(const QString &pSQL);
    // Runs the text's prefix block, when it has a non-empty one, as an inner level of
    // pTransacao: the query bases and the loader apply the rule themselves this way.
    static void ExecutarBlocoAntes(TAbsTransaction &pTransacao, const QString &pSQL);

private:
    void ExecutarAntes();
};
