#include "core/TInscricaoEstadual.h"

#include <gtest/gtest.h>

namespace {

struct TCaso {
    const char *uf;
    const char *digitos;
    bool valida;
};

void Confere(const TCaso *pInicio, const TCaso *pFim)
{
    for (const TCaso *c = pInicio; c != pFim; ++c)
        EXPECT_EQ(TInscricaoEstadual::Valida(QString::fromLatin1(c->digitos), QString::fromLatin1(c->uf)),
            c->valida)
            << c->uf << " " << c->digitos;
}

} // namespace

// The first valid registration of each state is the worked example of that state's published
// rule; the others change one check digit, the prefix or the length.
TEST(InscricaoEstadual, PublishedExamplesPassAndAChangedDigitFails)
{
    const TCaso casos[] = {
        { "AC", "0100482300112", true },
        { "AC", "0100482300113", false },
        { "AC", "0100482300102", false },
        { "AC", "0200482300112", false },
        { "AL", "240000048", true },
        { "AL", "240000049", false },
        { "AL", "250000048", false },
        { "AP", "030123459", true },
        { "AP", "030123458", false },
        { "AP", "040123459", false },
        { "BA", "12345663", true },
        { "BA", "61234557", true },
        { "BA", "100000306", true },
        { "BA", "12345664", false },
        { "BA", "12345673", false },
        { "BA", "61234558", false },
        { "BA", "100000307", false },
        { "BA", "1234566", false },
        { "CE", "060000015", true },
        { "CE", "060000016", false },
        { "DF", "0730000100109", true },
        { "DF", "0730000100108", false },
        { "DF", "0730000100119", false },
        { "ES", "999999990", true },
        { "ES", "999999991", false },
        { "GO", "109876547", true },
        { "GO", "109876548", false },
        { "MA", "120000385", true },
        { "MA", "120000386", false },
        { "MA", "130000385", false },
        { "MG", "0623079040081", true },
        { "MG", "0623079040082", false },
        { "MG", "0623079040091", false },
        { "MG", "623079040081", false },
        { "MT", "00130000019", true },
        { "MT", "00130000018", false },
        { "PA", "159999995", true },
        { "PA", "159999996", false },
        { "PA", "169999995", false },
        { "PB", "060000015", true },
        { "PB", "060000016", false },
        { "PE", "032141840", true },
        { "PE", "032141841", false },
        { "PE", "032141830", false },
        { "PE", "18100100000049", true },
        { "PE", "18100100000048", false },
        { "PI", "012345679", true },
        { "PI", "012345670", false },
        { "PR", "1234567850", true },
        { "PR", "1234567851", false },
        { "PR", "1234567840", false },
        { "RJ", "99999993", true },
        { "RJ", "99999994", false },
        { "RN", "200400401", true },
        { "RN", "200400402", false },
        { "RN", "2000400400", true },
        { "RN", "2000400401", false },
        { "RN", "210400401", false },
        { "RO", "00000000625213", true },
        { "RO", "00000000625214", false },
        { "RO", "101625213", true },
        { "RO", "101625214", false },
        { "RR", "240066281", true },
        { "RR", "240066282", false },
        { "RR", "250066281", false },
        { "RS", "2243658792", true },
        { "RS", "2243658793", false },
        { "SC", "251040852", true },
        { "SC", "251040853", false },
        { "SE", "271234563", true },
        { "SE", "271234564", false },
        { "SP", "110042490114", true },
        { "SP", "110042490115", false },
        { "SP", "110042491114", false },
        { "SP", "11004249011", false },
        { "TO", "29010227836", true },
        { "TO", "29010227837", false },
        { "TO", "290227836", true },
        { "TO", "290227837", false },
    };
    Confere(std::begin(casos), std::end(casos));
}

// Samples computed by the rule, for states whose worked example is not at hand and for the
// branches the examples above do not reach.
TEST(InscricaoEstadual, SpecialBranchesOfTheStateRules)
{
    const TCaso casos[] = {
        { "AM", "041559894", true },
        { "AM", "041559895", false },
        // A sum below 11 gives 11 minus the sum, so a zero sum has no valid digit.
        { "AM", "000000019", true },
        { "AM", "000000000", false },
        { "ES", "082134456", true },
        { "ES", "082134457", false },
        { "MS", "283123427", true },
        { "MS", "283123428", false },
        { "MS", "501234560", true },
        { "MS", "293123427", false },
        // Amapá: each numbering range adds its own constant and turns an 11 into its own digit.
        { "AP", "030170011", true },
        { "AP", "030170010", false },
        { "AP", "030170071", true },
        { "AP", "030170070", false },
        { "AP", "030190231", true },
        { "AP", "030500001", true },
        // Goiás: remainder 1 gives 1 only within 10103105-10119997; 11094402 takes 0 or 1.
        { "GO", "101031051", true },
        { "GO", "101031050", false },
        { "GO", "110000030", true },
        { "GO", "110000031", false },
        { "GO", "110944020", true },
        { "GO", "110944021", true },
        { "GO", "110944022", false },
        { "GO", "200000004", true },
        { "GO", "120000008", false },
        { "MA", "120000008", true },
        // Mato Grosso accepts the registration without its leading zeros.
        { "MT", "130000019", true },
        { "MT", "130000018", false },
        { "MT", "001300000190", false },
        // Tocantins' older eleven digits: digits 3-4 must name a kind of company.
        { "TO", "29020227836", true },
        { "TO", "29990227836", true },
        { "TO", "29040227836", false },
    };
    Confere(std::begin(casos), std::end(casos));
}

TEST(InscricaoEstadual, SaoPauloRuralProducerHasOneCheckDigit)
{
    const struct {
        const char *digitos;
        bool produtor;
        bool valida;
    } casos[] = {
        { "011004243002", true, true },
        { "011004244002", true, false },
        { "011004243999", true, true },
        { "011004243002", false, false },
        { "110042490114", true, true },
        { "01100424300", true, false },
    };
    for (const auto &c : casos)
        EXPECT_EQ(
            TInscricaoEstadual::Valida(QString::fromLatin1(c.digitos), QStringLiteral("SP"), c.produtor),
            c.valida)
            << c.digitos << " " << c.produtor;
}

TEST(InscricaoEstadual, UnknownStatesAndNonDigitsFail)
{
    const TCaso casos[] = {
        { "EX", "060000015", false },
        { "XX", "060000015", false },
        { "ce", "060000015", false },
        { "", "060000015", false },
        { "CE", "", false },
        { "CE", "06000001-5", false },
        { "CE", "06000001 5", false },
        { "CE", "0600000015", false },
    };
    Confere(std::begin(casos), std::end(casos));
}
