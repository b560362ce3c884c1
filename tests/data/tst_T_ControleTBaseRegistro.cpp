#include "data/T_ControleTBaseRegistro.h"

#include "core/TExceptions.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class T_ControleTBaseRegistroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    T_ControleTBaseRegistro &Registro() { return *T_ControleTBaseRegistro::Instancia(); }
};

template <typename F> void NaThreadDeTrabalho(F pTrabalho)
{
    std::thread trabalho(pTrabalho);
    trabalho.join();
}

TEST_F(T_ControleTBaseRegistroTest, ASecondInstanceIsRefusedAndTheFirstStays)
{
    T_ControleTBaseRegistro *primeira = T_ControleTBaseRegistro::Instancia();
    ASSERT_NE(primeira, nullptr);
    for (const auto &criar : { std::function<void()>(&T_ControleTBaseRegistro::INICIALIZAR),
             std::function<void()>([] { T_ControleTBaseRegistro outra; }) }) {
        try {
            criar();
            FAIL() << "a second instance was created";
        } catch (const TExceptionErroInterno &erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("Violação de Padrão Singleton"));
        }
        EXPECT_EQ(T_ControleTBaseRegistro::Instancia(), primeira);
    }
}

TEST_F(T_ControleTBaseRegistroTest, AnEntryIsFoundOnlyWithItsKeyAndValue)
{
    Registro().AddRegistroTBase(QStringLiteral("TCad_Tarefa|7"), Variant(7));

    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Tarefa|7"), Variant(7)));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Tarefa|7"), Variant(8)));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("tcad_tarefa|7"), Variant(7)));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Tarefa|8"), Variant(7)));

    Registro().RemoveRegistroTBase(QStringLiteral("TCad_Tarefa|7"), Variant(8));
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Tarefa|7"), Variant(7)));

    Registro().RemoveRegistroTBase(QStringLiteral("TCad_Tarefa|7"), Variant(7));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Tarefa|7"), Variant(7)));
    Registro().RemoveRegistroTBase(QStringLiteral("TCad_Tarefa|7"), Variant(7));
}

TEST_F(T_ControleTBaseRegistroTest, ADuplicateKeyRaisesAndKeepsTheFirstEntry)
{
    Registro().AddRegistroTBase(QStringLiteral("TCad_Cliente|1"), Variant(1));
    EXPECT_THROW(
        Registro().AddRegistroTBase(QStringLiteral("TCad_Cliente|1"), Variant(2)), TExceptionErroInterno);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Cliente|1"), Variant(1)));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Cliente|1"), Variant(2)));
    Registro().RemoveRegistroTBase(QStringLiteral("TCad_Cliente|1"), Variant(1));
}

TEST_F(T_ControleTBaseRegistroTest, AWorkerThreadNeitherSeesNorChangesEntries)
{
    const QString chave = QStringLiteral("TCad_Suporte|3");
    Registro().AddRegistroTBase(chave, Variant(3));

    bool localizado = true;
    NaThreadDeTrabalho([&] {
        localizado = Registro().RegistroTBaseLocalizado(chave, Variant(3));
        Registro().RemoveRegistroTBase(chave, Variant(3));
        Registro().AddRegistroTBase(QStringLiteral("TCad_Suporte|4"), Variant(4));
        Registro().AddRegistroTBase(chave, Variant(3));
    });

    EXPECT_FALSE(localizado);
    EXPECT_TRUE(Registro().RegistroTBaseLocalizado(chave, Variant(3)));
    EXPECT_FALSE(Registro().RegistroTBaseLocalizado(QStringLiteral("TCad_Suporte|4"), Variant(4)));
    Registro().RemoveRegistroTBase(chave, Variant(3));
}

} // namespace
