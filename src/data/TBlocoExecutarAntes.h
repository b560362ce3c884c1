#pragma once
// Where the executar_antes block of a statement text stands. The block is a comment that
// opens with "/*<executar_antes>" and closes with "</executar_antes>*/", both in any letter
// case. Only an opening the server itself would read as the start of a comment counts: one
// inside a string literal, a quoted identifier or another comment is plain text there. So
// a value a user typed, which reaches a text only inside a quoted literal, never opens one.
//
// The server ends that comment at its first "*/", so the block is closed only when the
// closing marker ends exactly there.

#include <QLatin1String>
#include <QString>

// The markers of the block, upper-cased; texts are searched without regard to case.
inline constexpr QLatin1String kMarcadorExecutarAntesInicio("/*<EXECUTAR_ANTES>");
inline constexpr QLatin1String kMarcadorExecutarAntesFim("</EXECUTAR_ANTES>*/");

struct TBlocoExecutarAntes {
    qsizetype Inicio = -1; // of the opening marker; -1 without a block
    qsizetype Fim = -1; // of the closing marker; -1 when the block never closes

    bool Existe() const { return Inicio >= 0; }
    bool Fechado() const { return Fim >= 0; }
    // Where the text behind a closed block begins; 0 without one.
    qsizetype Depois() const { return Fechado() ? Fim + kMarcadorExecutarAntesFim.size() : 0; }
    // The characters between the markers, in their letter case; empty unless closed.
    QString Conteudo(const QString &pTexto) const;

    static TBlocoExecutarAntes Localizar(const QString &pTexto);
};
