#include "data/dataset/TTextosCampo.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace TTextosCampo;

namespace {

const QStringList kTextos { u"Ativo"_s, u"Inativo"_s, u"Bloqueado"_s };

constexpr TRegras kPadrao {};
constexpr TRegras kLimpa { .EmBranco = TEmBranco::Limpa };
constexpr TRegras kLimpaSePreenchido { .EmBranco = TEmBranco::LimpaSePreenchido };
constexpr TRegras kLimpaEspacos { .EmBranco = TEmBranco::LimpaTambemEspacos,
    .Desconhecido = TDesconhecido::GuardaMenosUm };
constexpr TRegras kMenosUm { .Desconhecido = TDesconhecido::GuardaMenosUm };
constexpr TRegras kMenosUmSePreenchido { .EmBranco = TEmBranco::ComoOutroTextoSePreenchido,
    .Desconhecido = TDesconhecido::GuardaMenosUm };
constexpr TRegras kNumero { .ForaDaLista = TForaDaLista::MostraCodigo };
constexpr TRegras kZero { .Nulo = TNulo::MostraCodigoZero };
constexpr TRegras kSemErro { .EmBranco = TEmBranco::Limpa, .Deslocamento = -1 };
constexpr TRegras kFlag { .EmBranco = TEmBranco::Limpa, .Armazenamento = TArmazenamento::SimNao };
constexpr TRegras kFlagMenosUm { .Desconhecido = TDesconhecido::GuardaMenosUm,
    .Armazenamento = TArmazenamento::SimNao };

// One row with a coded column and an 'S'/'N' flag, in edit, counting the changes each field
// reports.
class TTextosCampoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDataSet.FieldDefs().Add(u"CODIGO"_s, ftInteger);
        FDataSet.FieldDefs().Add(u"FLAG"_s, ftString, 1);
        FDataSet.CreateDataSet();
        FDataSet.Append();
        for (const QString &nome : { u"CODIGO"_s, u"FLAG"_s })
            FDataSet.FieldByName(nome).OnChange = [this](TField *) { ++FMudancas; };
    }

    TField &Campo(const TRegras &pRegras)
    {
        return FDataSet.FieldByName(
            pRegras.Armazenamento == TArmazenamento::SimNao ? u"FLAG"_s : u"CODIGO"_s);
    }

    // pValor null, an int for the coded column or the flag's letter.
    void Guardado(TField &pCampo, const Variant &pValor)
    {
        pCampo.SetAsVariant(pValor);
        FMudancas = 0;
    }

    TDataSet FDataSet;
    int FMudancas = 0;
};

struct TCasoTexto {
    const char *Nome;
    TRegras Regras;
    Variant Guardado;
    QString Esperado;
};

TEST_F(TTextosCampoTeste, ShowsTheTextOfTheStoredCodeUnderEachRule)
{
    const TCasoTexto casos[] = {
        { "a code shows its text", kPadrao, Variant(1), u"Inativo"_s },
        { "a null shows nothing", kPadrao, Variant::Null(), QString() },
        { "a code past the list shows nothing", kPadrao, Variant(3), QString() },
        { "a negative code shows nothing", kPadrao, Variant(-1), QString() },
        { "a code past the list shows its number", kNumero, Variant(7), u"7"_s },
        { "a negative code shows its number", kNumero, Variant(-1), u"-1"_s },
        { "a null shows nothing, not its number", kNumero, Variant::Null(), QString() },
        { "a null shows the text of code 0", kZero, Variant::Null(), u"Ativo"_s },
        { "shifted: -1 is the first text", kSemErro, Variant(-1), u"Ativo"_s },
        { "shifted: 1 is the third text", kSemErro, Variant(1), u"Bloqueado"_s },
        { "shifted: 2 is past the list", kSemErro, Variant(2), QString() },
        { "flag S shows the first text", kFlag, Variant(u"S"_s), u"Ativo"_s },
        { "flag N shows the second text", kFlag, Variant(u"N"_s), u"Inativo"_s },
        { "another letter shows nothing", kFlag, Variant(u"X"_s), QString() },
        { "a null flag shows nothing", kFlag, Variant::Null(), QString() },
    };
    for (const TCasoTexto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TField &campo = Campo(caso.Regras);
        Ligar(campo, kTextos, caso.Regras);
        Guardado(campo, caso.Guardado);
        EXPECT_EQ(campo.Text(), caso.Esperado);
        EXPECT_EQ(campo.DisplayText(), caso.Esperado);
        EXPECT_EQ(Texto(kTextos, campo, caso.Regras), caso.Esperado);
    }
}

struct TCasoGuardar {
    const char *Nome;
    TRegras Regras;
    Variant Antes;
    QString Digitado;
    Variant Depois;
    bool Mudou; // whether the field reported a change
};

TEST_F(TTextosCampoTeste, TakesATypedTextUnderEachRule)
{
    const Variant nulo = Variant::Null();
    const TCasoGuardar casos[] = {
        // a text of the list
        { "a known text stores its position", kPadrao, nulo, u"Bloqueado"_s, Variant(2), true },
        { "shifted: the first text stores -1", kSemErro, Variant(1), u"Ativo"_s, Variant(-1), true },
        { "flag: the first text stores S", kFlag, nulo, u"Ativo"_s, Variant(u"S"_s), true },
        { "flag: the second text stores N", kFlag, Variant(u"S"_s), u"Inativo"_s, Variant(u"N"_s), true },
        // a text outside the list
        { "unknown keeps the value", kPadrao, Variant(1), u"Outro"_s, Variant(1), false },
        { "unknown keeps a null", kPadrao, nulo, u"Outro"_s, nulo, false },
        { "unknown stores -1", kMenosUm, Variant(1), u"Outro"_s, Variant(-1), true },
        { "unknown stores -1 in a null", kMenosUm, nulo, u"Outro"_s, Variant(-1), true },
        { "a text differing in case is unknown", kMenosUm, Variant(1), u"ativo"_s, Variant(-1), true },
        { "unknown keeps the flag", kFlag, Variant(u"S"_s), u"Talvez"_s, Variant(u"S"_s), false },
        { "a flag has no -1 and keeps its value", kFlagMenosUm, Variant(u"N"_s), u"Talvez"_s, Variant(u"N"_s),
            false },
        // a blank text taken as any other text
        { "blank is unknown and keeps the value", kPadrao, Variant(1), QString(), Variant(1), false },
        { "blank is unknown and stores -1", kMenosUm, Variant(1), QString(), Variant(-1), true },
        { "blank is unknown, also in a null", kMenosUm, nulo, QString(), Variant(-1), true },
        { "blank is unknown when the field has a value", kMenosUmSePreenchido, Variant(1), QString(),
            Variant(-1), true },
        { "blank leaves a null untouched", kMenosUmSePreenchido, nulo, QString(), nulo, false },
        { "an unknown text still stores -1 in a null", kMenosUmSePreenchido, nulo, u"Outro"_s, Variant(-1),
            true },
        // a blank text that clears
        { "blank clears", kLimpa, Variant(1), QString(), nulo, true },
        { "blank clears a null anew", kLimpa, nulo, QString(), nulo, true },
        { "spaces are not blank", kLimpa, Variant(1), u"  "_s, Variant(1), false },
        { "blank clears a value", kLimpaSePreenchido, Variant(2), QString(), nulo, true },
        { "blank leaves a null untouched by the clear", kLimpaSePreenchido, nulo, QString(), nulo, false },
        { "spaces count as blank", kLimpaEspacos, Variant(1), u"  "_s, nulo, true },
        { "a padded text is unknown", kLimpaEspacos, Variant(0), u" Ativo"_s, Variant(-1), true },
        { "blank clears the flag", kFlag, Variant(u"N"_s), QString(), nulo, true },
    };
    for (const TCasoGuardar &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TField &campo = Campo(caso.Regras);
        Ligar(campo, kTextos, caso.Regras);
        Guardado(campo, caso.Antes);
        campo.SetText(caso.Digitado);
        EXPECT_EQ(campo.IsNull(), caso.Depois.IsNull());
        if (!caso.Depois.IsNull()) {
            EXPECT_EQ(campo.AsString(), caso.Depois.AsString());
        }
        EXPECT_EQ(FMudancas > 0, caso.Mudou);
    }
}

TEST_F(TTextosCampoTeste, GuardarTakesTheTextWithoutABinding)
{
    TField &campo = FDataSet.FieldByName(u"CODIGO"_s);
    Guardar(kTextos, campo, u"Inativo"_s, kSemErro);
    EXPECT_EQ(campo.AsInteger(), 0);
    EXPECT_FALSE(campo.OnGetText);
    EXPECT_FALSE(campo.OnSetText);
}

TEST_F(TTextosCampoTeste, MostrarShowsTheTextAndLeavesTypingAlone)
{
    TField &campo = FDataSet.FieldByName(u"CODIGO"_s);
    Mostrar(campo, kTextos);
    campo.SetAsInteger(2);
    EXPECT_EQ(campo.Text(), u"Bloqueado"_s);
    EXPECT_FALSE(campo.OnSetText);
    campo.SetText(u"1"_s); // typed as the number itself
    EXPECT_EQ(campo.AsInteger(), 1);
    EXPECT_EQ(campo.Text(), u"Inativo"_s);
}

TEST_F(TTextosCampoTeste, TheBindingKeepsItsOwnCopyOfTheTexts)
{
    TField &campo = FDataSet.FieldByName(u"CODIGO"_s);
    {
        const QStringList temporarios { u"Um"_s, u"Dois"_s };
        Ligar(campo, temporarios);
    }
    campo.SetText(u"Dois"_s);
    EXPECT_EQ(campo.AsInteger(), 1);
    EXPECT_EQ(campo.Text(), u"Dois"_s);
}

TEST(TTextosCampo, TheFlagTextsAreSimAndNao)
{
    EXPECT_EQ(TextosSimNao(), (QStringList { u"Sim"_s, u"Não"_s }));
}

} // namespace
