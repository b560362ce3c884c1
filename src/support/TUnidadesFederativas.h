#pragma once
// The state codes the address boxes offer, in the order the house's screens list them: abroad
// ("EX") first, then the states.

#include <QStringList>

namespace TUnidadesFederativas {

inline const QStringList &Lista()
{
    static const QStringList ufs
        = { QStringLiteral("EX"), QStringLiteral("TO"), QStringLiteral("SE"), QStringLiteral("SC"),
              QStringLiteral("RS"), QStringLiteral("RR"), QStringLiteral("RO"), QStringLiteral("RN"),
              QStringLiteral("RJ"), QStringLiteral("PR"), QStringLiteral("PI"), QStringLiteral("PE"),
              QStringLiteral("PB"), QStringLiteral("PA"), QStringLiteral("MT"), QStringLiteral("MS"),
              QStringLiteral("MG"), QStringLiteral("MA"), QStringLiteral("GO"), QStringLiteral("ES"),
              QStringLiteral("DF"), QStringLiteral("CE"), QStringLiteral("BA"), QStringLiteral("AP"),
              QStringLiteral("AM"), QStringLiteral("AL"), QStringLiteral("AC"), QStringLiteral("SP") };
    return ufs;
}

} // namespace TUnidadesFederativas
