#pragma once
// Writes that another workstation may be making to the same row at this moment. Transactions
// are nowait, so a row held by a transaction not finished yet fails the write at once; a short
// wait lets that transaction end, after which the write sees what it committed.

#include <functional>

namespace TEsperaLinha {

// Long enough for a claim or a booking of another workstation to commit.
constexpr int kEsperaMs = 3000;

// Runs pEscrita, again while it fails because another transaction holds its row, for at most
// pEsperaMs; false when the row stayed held. Any other failure is raised. pEscrita is a
// statement inside an open transaction (its failure undoes only itself) or a whole bracket.
bool Executar(const std::function<void()> &pEscrita, int pEsperaMs = kEsperaMs);
// The same for a write that must happen: a row still held raises its conflict.
void ExecutarOuFalhar(const std::function<void()> &pEscrita, int pEsperaMs = kEsperaMs);

} // namespace TEsperaLinha
