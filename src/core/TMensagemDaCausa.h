#pragma once
// The cause of a failure as a message that wraps it ("Erro ao Gerar a Requisição!" and its
// cause) words it: the sentence of the error translation where it knows the cause, so that no
// engine text reaches the user inside another message; the cause's own message otherwise. The
// access area, which holds the translation, installs it at start-up.

#include <QString>

#include <exception>
#include <functional>
#include <optional>

QString MensagemDaCausa(const std::exception &E);

using TTraducaoDaCausa = std::function<std::optional<QString>(const std::exception &)>;
void InstalarTraducaoDaCausa(TTraducaoDaCausa pTraducao);
