#pragma once
// What describes a printer to the code that prints plain text documents: the model stored in
// the terminal configuration, pitch, spacing, accents, the implementation family and the font
// attributes of a placed text.

#include <QString>
#include <QtGlobal>

#include <functional>

// Characters per inch; 15 comes last.
enum class TTamanhoFonte { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
enum class TAcentuacaoTipo { Transliterate, SemAcento };
enum class TTamanhoQteLPP { seis, oito };
enum class TPrinterModelo { TPrMd_RDPrint, TPrMd_VdoPrinter, TPrMd_AcBrPosPrinter };

enum class TGenericoTipoFonte : quint8 {
    negrito,
    italico,
    sublinhado,
    expandido,
    normal,
    comp12,
    comp17,
    comp20,
    comp15,
    acbr_pequeno,
    acbr_normal,
    acbr_normalnegrito,
    acbr_grande,
    acbr_extragrande
};

// A set of font attributes, member n at bit n.
class TGenericofonte {
public:
    TGenericofonte() = default;
    TGenericofonte(std::initializer_list<TGenericoTipoFonte> pMembros)
    {
        for (TGenericoTipoFonte membro : pMembros)
            FBits |= Bit(membro);
    }

    bool Contem(TGenericoTipoFonte pMembro) const { return (FBits & Bit(pMembro)) != 0; }
    quint16 Bits() const { return FBits; }

private:
    static quint16 Bit(TGenericoTipoFonte pMembro) { return quint16(1u << quint8(pMembro)); }

    quint16 FBits = 0;
};

// The printer model as the terminal configuration stores it (its ordinal).
enum class TPrinterModeloTipo : int {
    Epson,
    Rima,
    HP,
    Grafico,
    Personalizado,
    Bobina,
    Daruma,
    Acbr_Texto,
    Acbr_EscPosEpson,
    Acbr_EscBematech,
    Acbr_EscDaruma,
    Acbr_EscVox,
    Acbr_EscDiebold,
    Acbr_EscEpsonP2,
    Acbr_CustomPos,
    Acbr_EscPosStar,
    Acbr_EscZJiang,
    Acbr_EscGPrinter,
    Acbr_EscDatecs,
    Acbr_EscSunmi
};

inline constexpr int kPrinterModeloTipoQtde = 20;

// The model's display text; empty for an ordinal outside the enumeration.
QString PrinterModeloTipoTexto(TPrinterModeloTipo pModelo);

using TNewPage = std::function<void()>;
using TBeforeNewPage = std::function<void()>;
