#pragma once
// Checks and masks of the Brazilian identifiers that business records carry (CNPJ, CPF, CEI,
// PIS, state registration, postal code, phone numbers) and of product barcodes. Checks answer
// false for bad input; masks raise TExceptionValidacao with a text the user can act on.

#include <QString>

#include <optional>

// What the placeholders of ConverteValorInicial stand for: the default company and customer
// of the configuration and the logged-in user of the session.
struct TValoresIniciais {
    qint64 EmpresaId = 0;
    qint64 UsuarioId = 0;
    std::optional<qint64> FuncionarioId;
    qint64 ClienteId = 0;
};

class TPN_Validacao {
public:
    TPN_Validacao() = delete;

    static bool CNPJValido(const QString &pCNPJ);
    static bool CPFValido(const QString &pCPF);
    // CNPJ or CPF, told apart by the length of the text reduced to its characters.
    static bool CNPJ_CPF_Valido(const QString &pCNPJ_CPF);
    // EConvertError when one of the twelve characters is not a digit.
    static bool CEIValido(const QString &pCEI);
    // pPIS as stored: a leading 0 before the eleven digits of the number.
    static bool PISValido(const QString &pPIS);
    static bool InscricaoValida(const QString &pInscricao, const QString &pUF);
    static bool UFValido(const QString &pUF);
    static bool IPValido(const QString &pIP);
    // Raises TExceptionValidacao when the text is no time of day.
    static bool HoraValida(const QString &pHora);

    static QString CNPJSetMask(const QString &pCNPJ);
    static QString CNPJSetMaskNoError(const QString &pCNPJ);
    static QString CPFSetMask(const QString &pCPF);
    static QString CNPJ_CPFSetMask(const QString &pCNPJ_CPF);
    static QString CEPSetMask(const QString &pCEP);
    static QString PISSetMask(const QString &pPIS);
    static QString IESetMask(const QString &pIE);
    static QString InscrMunSPSetMask(const QString &pInscr);
    static QString CNAESetMask(const QString &pCNAE);
    static QString FoneSetMask(const QString &pFoneFax);
    static QString setFoneMask(const QString &pFone, bool pPreencheZero);

    // Digits are read from the right; a character that is not a digit raises EConvertError.
    static qint8 GetModulo10(const QString &pNumero);
    static qint8 GetModulo11(const QString &pNumero);
    static QString Modulo11Dig2(const QString &pNumero);

    // Default value of a filter or field with its placeholders resolved; EConvertError when the
    // number of days after "[DATA]" does not convert.
    static QString ConverteValorInicial(const QString &pValue, const TValoresIniciais &pValores);

    // Product barcodes: GS1 check digit and assigned company prefix.
    static bool Ean8(const QString &pCodigo);
    static bool Ean12(const QString &pCodigo);
    static bool Ean13(const QString &pCodigo);
    static bool Ean14(const QString &pCodigo);
    static bool Ean18(const QString &pCodigo);
    // Any of the lengths above; the text must hold digits only.
    static bool Ean(const QString &pCodigo);
    static bool PrefixoGtinValido(const QString &pCodigoBarra);
};
