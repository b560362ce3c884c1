#pragma once
// The protocol numbers a person quotes to the support team: one series (the generator
// GEN_NEW_SUPORTE_PROTOCOLO) for tickets and support events, written as ten digits padded
// on the left with "0". A value of more than ten digits is refused rather than cut: cut to
// its first ten characters it would repeat a protocol already handed out.

#include <QString>

class TAbsDataBase;

namespace TSuporteProtocolo {

inline constexpr int kTamanho = 10;

// Raises TExceptionErroInterno for a negative value or one of more than ten digits.
QString Texto(qint64 pValor);
// Draws the next number of the series (consumed even when the caller's work is abandoned)
// from pBase, the default connection without one.
QString Proximo(TAbsDataBase *pBase = nullptr);

} // namespace TSuporteProtocolo
