#include "integrations/T_EMail.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidarEmail, AddressShapeRules)
{
    const struct {
        const char *Endereco;
        bool Valido;
    } casos[] = {
        { "ana@loja.com.br", true },
        { "ana.souza@loja.com", true },
        { "ana@loja", false }, // no "."
        { "ana.loja.com", false }, // no "@"
        { "@loja.com", false },
        { "ana@loja.com.", false },
        { "ana@.loja.com", false },
        { "ana.@loja.com", false },
        { "ana@@loja.com", false },
        { "ana@loja.com,bia@loja.com", false },
        { "", false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(T_EMail::ValidarEmail(QString::fromLatin1(caso.Endereco)), caso.Valido) << caso.Endereco;
}

} // namespace
