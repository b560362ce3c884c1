#pragma once
// The database's refusals of a system or a version still in use, as the user reads them: each
// foreign key that points at SISTEMA or VERSAO names what holds the row.

#include <QString>

#include <exception>
#include <optional>

namespace TRecusasVersao {

// The sentence for E when it is one of those refusals; none otherwise.
std::optional<QString> Traduzir(const std::exception &E);

} // namespace TRecusasVersao
