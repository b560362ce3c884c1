#pragma once
// A system or a version still in use is not deleted, and the user reads what holds it: the
// database refuses those that releases, scripts and product lists name (their foreign keys);
// those that requests, tasks and builds name, which other parts write, are refused here before
// the delete is written.

#include <QString>

class TAbsTransaction;

#include <exception>
#include <optional>

namespace TRecusasVersao {

// The sentence for E when it is one of those refusals; none otherwise.
std::optional<QString> Traduzir(const std::exception &E);
// TExceptionValidacao when a request, a task or a build names system (version) pID.
void RecusarSistemaEmUso(int pID, TAbsTransaction *pTransaction);
void RecusarVersaoEmUso(int pID, TAbsTransaction *pTransaction);

} // namespace TRecusasVersao
