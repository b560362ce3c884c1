#include "core/TExceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, GroupedStockRefusalIsCaughtAsItsBase)
{
    bool caught = false;
    try {
        throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Sem estoque!"));
    } catch (const TExceptionTravaVendaSemEstoque &e) {
        caught = true;
        EXPECT_EQ(e.Message(), QStringLiteral("Sem estoque!"));
        EXPECT_STREQ(e.ClassName(), "TExceptionTravaVendaSemEstoqueOnAgrupamento");
    }
    EXPECT_TRUE(caught);
}

TEST(Exceptions, InternalErrorConstructorHasOneTextPerValue)
{
    const struct {
        TErroInternoMsg value;
        const char *text;
    } cases[] = {
        { TErroInternoMsg::ErrIntMsg_ViolacaoSingleton, "Violação do padrao singleton!" },
        { TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel, "Recurso não Disponível!" },
        { TErroInternoMsg::ErrIntMsg_FalhaDeDefinicaoDeClasse, "Falha na definição de classe!" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TExceptionErroInterno::CreateErroInterno(c.value).Message(), QString::fromUtf8(c.text));
}

TEST(Exceptions, WhatGivesUtf8OfTheMessage)
{
    TExceptionValidacao e(QStringLiteral("Ação inválida!"));
    EXPECT_STREQ(e.what(), "Ação inválida!");
    EXPECT_STREQ(e.ClassName(), "TExceptionValidacao");
}
