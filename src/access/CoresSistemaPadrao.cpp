#include "access/CoresSistemaPadrao.h"

#include "core/TColorTypes.h"

namespace {

// The system button-face colour.
constexpr TColor kCorFaceBotao = clSystemColor | 0x0F;

// What every row shares; the classic rows leave the other sixteen colours at 0.
TCoresSistema Classico(const char16_t *pDescricao, TColor pCorTitulo, TColor pCorFundo,
    TColor pCorBotaoPrincipal, TColor pCorBotaoSecundario, TColor pCorBotaoOutros, TColor pCorBotaoPadrao,
    TColor pCorFont, TColor pCorFontTitulo, TColor pCorFontSecundaria, TColor pCorNotificacao,
    TColor pCorDestaque)
{
    TCoresSistema cores;
    cores.Tipo = TSysTheme::TSysTheme_Padrao;
    cores.Descricao = QString::fromUtf16(pDescricao);
    cores.CorTitulo = pCorTitulo;
    cores.CorFundo = pCorFundo;
    cores.CorBotaoPrincipal = pCorBotaoPrincipal;
    cores.CorBotaoSecundario = pCorBotaoSecundario;
    cores.CorBotaoOutros = pCorBotaoOutros;
    cores.CorBotaoPadrao = pCorBotaoPadrao;
    cores.CorFont = pCorFont;
    cores.CorFontTitulo = pCorFontTitulo;
    cores.CorFontSecundaria = pCorFontSecundaria;
    cores.CorNotificacao = pCorNotificacao;
    cores.CorDestaque = pCorDestaque;
    cores.FontName = QStringLiteral("Tahoma");
    cores.Flat = true;
    cores.ModeloNavegacao = TNavegacao::TNav_Aba;
    cores.KeyboardSize = 0;
    return cores;
}

// The dashboard rows' further colours, in declaration order from CorFonteBotaoPrincipal,
// leaving out the three that are white in every row.
struct TCoresDashboard {
    TColor CorFonteBotaoPrincipal, CorFonteBotaoSecundario, CorFonteBotaoOutros, CorFonteBotaoPadrao, CorCard,
        CorFonteBotaoPrincipalDesabilitado, CorFonteBotaoSecundarioDesabilitado,
        CorFonteBotaoOutrosDesabilitado, CorFonteBotaoPadraoDesabilitado, CorReadOnly,
        CorFonteTituloDesabilitado, CorFontLabelDestaque, CorFocoEdit;
};

TCoresSistema Dashboard(const char16_t *pDescricao, TColor pCorTitulo, TColor pCorFundo,
    TColor pCorBotaoPrincipal, TColor pCorBotaoSecundario, TColor pCorBotaoOutros, TColor pCorBotaoPadrao,
    TColor pCorFont, TColor pCorFontTitulo, TColor pCorFontSecundaria, TColor pCorNotificacao,
    TColor pCorDestaque, const TCoresDashboard &pOutras)
{
    TCoresSistema cores = Classico(pDescricao, pCorTitulo, pCorFundo, pCorBotaoPrincipal, pCorBotaoSecundario,
        pCorBotaoOutros, pCorBotaoPadrao, pCorFont, pCorFontTitulo, pCorFontSecundaria, pCorNotificacao,
        pCorDestaque);
    cores.Tipo = TSysTheme::TSysTheme_Dashboard2;
    cores.CorFonteBotaoPrincipal = pOutras.CorFonteBotaoPrincipal;
    cores.CorFonteBotaoSecundario = pOutras.CorFonteBotaoSecundario;
    cores.CorFonteBotaoOutros = pOutras.CorFonteBotaoOutros;
    cores.CorFonteBotaoPadrao = pOutras.CorFonteBotaoPadrao;
    cores.CorCard = pOutras.CorCard;
    cores.CorFonteBotaoPrincipalDesabilitado = pOutras.CorFonteBotaoPrincipalDesabilitado;
    cores.CorFonteBotaoSecundarioDesabilitado = pOutras.CorFonteBotaoSecundarioDesabilitado;
    cores.CorFonteBotaoOutrosDesabilitado = pOutras.CorFonteBotaoOutrosDesabilitado;
    cores.CorFonteBotaoPadraoDesabilitado = pOutras.CorFonteBotaoPadraoDesabilitado;
    cores.CorReadOnly = pOutras.CorReadOnly;
    cores.CorFontInvertida = 0xFFFFFF;
    cores.CorFundoEdit = 0xFFFFFF;
    cores.CorFonteTituloDesabilitado = pOutras.CorFonteTituloDesabilitado;
    cores.CorFontMenuPrincipal = 0xFFFFFF;
    cores.CorFontLabelDestaque = pOutras.CorFontLabelDestaque;
    cores.CorFocoEdit = pOutras.CorFocoEdit;
    return cores;
}

} // namespace

const std::array<TCoresSistema, 26> &CoresSistemaPadrao()
{
    // clang-format off
    static const std::array<TCoresSistema, 26> temas = {
        Classico(u"Clássico Norvia", 0xDF9C74, 0xFADECE, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x795324, 0x8C4300),
        Classico(u"Rosa", 0x70609F, 0xB9B3CC, 0xF9B9F8, 0xE0C1FF, 0xA8A8FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x383050, 0x990D96),
        Classico(u"Azeite", 0x487565, 0x72B5D1, 0xE2F5FA, 0xB0CEBC, 0xE0F2D7, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x20332D, 0x104E5C),
        Classico(u"Cinza", 0x797979, 0xC0C0C0, 0xDAB021, 0x74BABA, 0xAEAEFF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x333333, 0x6F6F6F),
        Classico(u"Verde", 0xDF9C74, 0xBFDCBE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x984F23, 0x3C6D3A),
        Classico(u"Azul Escuro", 0xCF6B30, 0xFFA692, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x5F3216, 0x5F3216),
        Classico(u"Rosa Claro", 0xCF6B30, 0xDBDEEC, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x663517, 0x7979FF),
        Classico(u"Lílás", 0xC7730C, 0xFFBFBF, 0xF5BBF7, 0xFFEFBD, 0xB9B9FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x8A5009, 0xE445E9),
        Classico(u"Cinza Claro", 0xC7730C, 0xD3D3D3, 0xF5BBF7, 0xDDF9FF, 0xCBBFFF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x764407, 0x919191),
        Classico(u"Bege", 0xDF9C74, 0xD3E0E4, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0xC5662E, 0x7CA4AF),
        Classico(u"Amarelo Claro", 0xDF9C74, 0xC0ECFE, 0xFFE7D2, 0xBBD1FF, 0x8E8EFD, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0xA45526, 0x038DC9),
        Classico(u"Laranja", 0x557AFB, 0x5EAEFF, 0x8FEAF1, 0xBBD1FF, 0x4DE0FF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0x000000, 0x053DFA, 0x3C67FB),
        Classico(u"Clássico Farmacia", 0xAA8045, 0xDBC5A6, 0xCFB189, 0xD2E9FF, 0xCCCCFF, kCorFaceBotao, 0x000000, 0xFFFFFF, 0xECE6D5, 0x2F0000, 0x97713E),
        Dashboard(u"Ocean Blue", 0x9D692E, 0xFDF9F4, 0xE0BF96, 0xF5EADD, 0x9D692E, 0xF5EADD, 0x363636, 0x9D693E, 0xFFFFFF, 0x9D692E, 0x149BF0,
            { 0x232323, 0x232323, 0xFFFFFF, 0x232323, 0xFFFFFF, 0x8A8A8A, 0xB2B2B2, 0xB2B2B2, 0xB2B2B2, 0xF5EADD, 0xD2A06A, 0x9D692E, 0xF5EADD }),
        Dashboard(u"Red Velvet", 0x2F2F9D, 0xF8F8FF, 0xA3A5E4, 0xDDDEF4, 0x2F2F9D, 0xDDDEF4, 0x363636, 0x2F2F8D, 0xFFFFFF, 0x2F2F9D, 0xFFFFFF,
            { 0x232323, 0x232323, 0xFFFFFF, 0x232323, 0xFFFFFF, 0x8A8A8A, 0xB2B2B2, 0xB2B2B2, 0xB2B2B2, 0xD8D8F3, 0x7979D7, 0x2F2F9D, 0xD8D8F3 }),
        Dashboard(u"Neo Classic", 0xDF9C74, 0xFADECE, 0xFFF5EC, 0xBBD1FF, 0xB9B9FF, kCorFaceBotao, 0x363636, 0x363637, 0xFFFFFF, 0x795324, 0xB9B9FF,
            { 0x232323, 0x232323, 0x232323, 0x232323, 0xFDFAF7, 0x8A8A8A, 0x8A8A8A, 0x8A8A8A, 0x8A8A8A, 0xDDDEF4, 0xF0D1BF, 0x363636, 0xC0DCC0 }),
        Dashboard(u"Cerise Pink", 0x6A00D5, 0xF3E8FF, 0xFFFFFF, 0xE8D2FF, 0xCD9BFF, 0xE1C4FF, 0x363636, 0xC993FF, 0xFFFFFF, 0x6A00D5, 0xFFFFFF,
            { 0xC082FF, 0x6A00D5, 0xFFFFFF, 0xAE5EFF, 0xFDFBFF, 0xA4A4A6, 0xA4A4A6, 0xE4CCFC, 0xA4A4A6, 0xE6CCFF, 0xC993FF, 0x8A15FF, 0xE6CCFF }),
        Dashboard(u"Sherbet Racer", 0x6A62ED, 0xEEEDFE, 0x90BAF8, 0x9EEAF8, 0xA0DEC6, kCorFaceBotao, 0x282828, 0x658638, 0xFFFFFF, 0x4D84DE, 0x4B42BC,
            { 0x1C1C1C, 0x1C1C1C, 0x1C1C1C, 0x1C1C1C, 0xFBFAFF, 0xA3A3A3, 0xAAAAAA, 0xAAAAAA, 0x828282, 0xC4C0FB, 0xD8D5F8, 0x3E36A4, 0xB7B2F7 }),
        Dashboard(u"Bioluminesce", 0x53370B, 0xF7F1DD, 0x9C650D, 0xD4B53B, 0x503606, 0xDCCA78, 0x363636, 0x53371B, 0xFFFFFF, 0x53370B, 0xFFFFFF,
            { 0xFFFFFF, 0x363636, 0xFFFFFF, 0x363636, 0xFDFBF4, 0xC2AA84, 0xF0DB8B, 0x707070, 0xF2E9C4, 0xDDCA78, 0x87642B, 0x56370F, 0xF4EFDC }),
        Dashboard(u"Champagne Dreams", 0x565E93, 0xEBF6FF, 0x736DBF, 0x9DABDC, 0x565E93, 0x9EB9F2, 0x363636, 0x565E94, 0xFFFFFF, 0x565E93, 0xFFFFFF,
            { 0xFFFFFF, 0x363636, 0xFFFFFF, 0x363636, 0xFBFDFF, 0xA39FD4, 0xE5E4E3, 0x848BB5, 0xE5E4E3, 0x9FB9F1, 0x99A9DD, 0x565E93, 0xC5DAEF }),
        Dashboard(u"Snake Eyes", 0x1E4A36, 0xDBF7F0, 0x3E7564, 0x20B798, 0x2A6347, 0x1E4936, 0x363636, 0x1D4835, 0xFFFFFF, 0x1F4C37, 0xFFFFFF,
            { 0xFFFFFF, 0x363636, 0xFFFFFF, 0xFFFFFF, 0xF4FDFB, 0xA4A4A6, 0xE5E4E3, 0xA4A4A6, 0x929294, 0x6FCCAE, 0x55AA91, 0x23553A, 0x6BC8AA }),
        Dashboard(u"Gray Storm", 0x303030, 0xF8F8F8, 0x303030, 0xE0E0E0, 0x787878, 0xFFFFFF, 0x363636, 0x202020, 0xFFFFFF, 0x303030, 0xFFFFFF,
            { 0xF8F8F8, 0x363636, 0xF8F8F8, 0x363636, 0xFFFFFF, 0x7D7D7D, 0xA8A8A8, 0xA8A8A8, 0xD0D0D0, 0xE0E0E0, 0x707070, 0x303030, 0xF0F0F0 }),
        Dashboard(u"Dragon Egg", 0x923162, 0xF9F2F4, 0xCAB74C, 0xD8B5C1, 0xDCCF89, 0xC992A4, 0x363636, 0xAE991D, 0xFFFFFF, 0x923162, 0xFFFFFF,
            { 0xFFFFFF, 0x772850, 0x786914, 0xFFFFFF, 0xFCF7F9, 0x696969, 0x8A8A8A, 0x8A8A8A, 0x5B5B5B, 0xE1B2C2, 0xC992A4, 0x772850, 0xE9D1D9 }),
        Dashboard(u"Chili Peppers", 0x5F46F5, 0xF2F1FB, 0x8B7AF5, 0x9382F6, 0x5F46F5, 0xC8C0F7, 0x363636, 0x5F46F6, 0xFFFFFF, 0x5F46F5, 0xFFFFFF,
            { 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF8F7FD, 0xC2B6FC, 0xCCC3F7, 0xAA9DF5, 0x9999A0, 0xB8B3E7, 0xCCC7F7, 0x5F46F5, 0xDDDAF8 }),
        Dashboard(u"Nightmare", 0x65310E, 0xF5E9E0, 0xCBB7A9, 0xCFA78A, 0x895834, 0xB17244, 0x363636, 0xA06A34, 0xFFFFFF, 0x65310E, 0xFFFFFF,
            { 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF9F4F1, 0x5B5B5B, 0x5B5B5B, 0xBCBCBC, 0xBCBCBC, 0xE1B691, 0xE9CFB8, 0x65310E, 0xE9CFB8 }),
        Dashboard(u"Volcano", 0x0471EC, 0xEBF2FC, 0x0B73FF, 0x438FFF, 0x0471EC, 0x73AFFF, 0x363636, 0x0471EC, 0xFFFFFF, 0x0471EC, 0xFFFFFF,
            { 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xD6D6D6, 0xD6D6D6, 0xD6D6D6, 0xD6D6D6, 0xB1CDF7, 0x73AFFF, 0x0472EC, 0xD6E5FC }),
    };
    // clang-format on
    return temas;
}
