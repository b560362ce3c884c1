#pragma once
// The shared vocabulary every unit includes: the stored enumerations, the shared records,
// the event types passed between objects and the runnable of the background runner.

#include "core/Rtl_Ansi.h"
#include "core/Rtl_Variant.h"
#include "core/TExceptions.h"
#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>

class QObject;

// Reaching one of these while a built-in table is compiled fails the build with its name.
namespace TShortAnsiStringRecusa {
inline void TextoExcedeCapacidade() { }
inline void CaractereForaDoLatin1() { }
} // namespace TShortAnsiStringRecusa

// Fixed-capacity 8-bit text (length byte plus at most N Windows-1252 characters), so that
// records holding it can be built-in constant tables. A literal that does not fit is refused
// by the compiler; a run-time text that does not fit raises TExceptionErroInterno.
template <int N> class TShortAnsiString {
    static_assert(N > 0 && N <= 255, "the length byte limits a short text to 255 characters");

public:
    static constexpr int Capacity = N;

    constexpr TShortAnsiString() = default;

    // Literals of the built-in tables (UTF-8 source). Only ASCII and Latin-1 letters are
    // accepted here: they are the same bytes in Windows-1252, so no table is needed at
    // compile time.
    template <std::size_t M> consteval TShortAnsiString(const char (&pText)[M])
    {
        for (std::size_t i = 0; i + 1 < M; ++i) {
            unsigned code = static_cast<unsigned char>(pText[i]);
            if (code >= 0x80) {
                const bool latin1Lead = (code == 0xC2 || code == 0xC3) && i + 2 < M
                    && (static_cast<unsigned char>(pText[i + 1]) & 0xC0) == 0x80;
                if (!latin1Lead)
                    TShortAnsiStringRecusa::CaractereForaDoLatin1();
                code = ((code & 0x1F) << 6) | (static_cast<unsigned char>(pText[++i]) & 0x3F);
                if (code < 0xA0)
                    TShortAnsiStringRecusa::CaractereForaDoLatin1();
            }
            if (FLength == N)
                TShortAnsiStringRecusa::TextoExcedeCapacidade();
            FChars[FLength++] = static_cast<char>(code);
        }
    }

    explicit TShortAnsiString(const AnsiString &pText) { Assign(pText); }
    explicit TShortAnsiString(const QString &pText) { Assign(Rtl::ToAnsi(pText)); }

    constexpr int Length() const { return FLength; }
    constexpr bool IsEmpty() const { return FLength == 0; }
    AnsiString ToAnsi() const { return AnsiString(FChars, FLength); }
    QString ToString() const { return Rtl::FromAnsi(ToAnsi()); }

    // Unused bytes stay zero, so comparing every byte compares the texts.
    constexpr bool operator==(const TShortAnsiString &) const = default;

private:
    void Assign(const AnsiString &pText)
    {
        if (pText.size() > N)
            throw TExceptionErroInterno(
                QStringLiteral("Texto excede o tamanho máximo de %1 caracteres!").arg(N));
        FLength = static_cast<quint8>(pText.size());
        std::copy(pText.cbegin(), pText.cend(), FChars);
    }

    quint8 FLength = 0;
    char FChars[N] = {};
};

// Growable arrays; QList<QString> is QStringList, so the string helpers of Qt apply.
using TDynamicStringArray = QList<QString>;
using TArrayOfString = QList<QString>;
using TArrayOfInteger = QList<int>;

// The system colours and layout, one value read by both form toolkits: the form toolkit
// picks Tipo and the colours at start-up, the login loads the user's colours.
struct TCoresSistema {
    TSysTheme Tipo = TSysTheme::TSysTheme_Padrao;
    QString ThemaAvancado;
    int ThemaAvancadoOpcao = 0;
    QString Descricao;
    int CorTitulo = 0;
    int CorFundo = 0;
    int CorBotaoPrincipal = 0;
    int CorBotaoSecundario = 0;
    int CorBotaoOutros = 0;
    int CorBotaoPadrao = 0;
    int CorFont = 0;
    int CorFontTitulo = 0;
    int CorFontSecundaria = 0;
    int CorNotificacao = 0;
    QString FontName;
    // Encoded picture of the start panel (empty: none). Kept as bytes so that this layer
    // needs no graphics library; the form toolkit decodes it.
    QByteArray ImagemInicial;
    TNavegacao ModeloNavegacao = TNavegacao::TNav_Aba;
    int KeyboardSize = 100; // on-screen keyboard, percent
    bool Flat = true;
    int CorFonteBotaoPrincipal = 0;
    int CorFonteBotaoSecundario = 0;
    int CorFonteBotaoOutros = 0;
    int CorFonteBotaoPadrao = 0;
    int CorCard = 0;
    int CorFonteBotaoPrincipalDesabilitado = 0;
    int CorFonteBotaoSecundarioDesabilitado = 0;
    int CorFonteBotaoOutrosDesabilitado = 0;
    int CorFonteBotaoPadraoDesabilitado = 0;
    int CorReadOnly = 0;
    int CorFontInvertida = 0;
    int CorDestaque = 0;
    int CorFundoEdit = 0;
    int CorFonteTituloDesabilitado = 0;
    int CorFontMenuPrincipal = 0;
    int CorFontLabelDestaque = 0;
    int CorFocoEdit = 0;
    bool ThemeActive = false;
    QString ThemeBistroSkinName;
    int ThemeBistroChangeColor = 0;
    int ThemeBistroSaturation = 0;
    int ThemeBistroOption = 0;
    bool ThemeBistroAnimation = false;
};

// The process-wide colours, starting at the defaults above.
TCoresSistema &CoresSistema();

// One permission module. MODULO is the screen class name the module guards.
struct TSysModulo {
    TShortAnsiString<5> CODIGO;
    TShortAnsiString<80> DESCRICAO;
    TShortAnsiString<50> MODULO;
    TTipoModulo TIPO = TTipoModulo::TpMdl_Sistema;
    TTipoModuloGrupo GRUPO = TTipoModuloGrupo::TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro;
    TTipoModuloSistema SISTEMA = TTipoModuloSistema::TpMdlSistTipo_Caldrix;
    TTipoModuloPermissao PERMISSAO = TTipoModuloPermissao::PrmssMdl_Acesso;
    QString REFERENTE; // the module this one refers to, empty when none
};

// One dynamic-report entry of the permission and menu lists.
struct TSysRelatorio {
    int ID = 0;
    bool SYS_NORVIA = false; // supplied by the house
    bool LIBERADO = false;
    int FK_CLIENTE = 0;
    int FK_RELATORIO_ITEM = 0;
    QString NAVEGACAO_MENU;
    QString DESCRICAO;
    TShortAnsiString<80> PERMISSAO_DESCRICAO;
    TShortAnsiString<50> PERMISSAO_MODULO;
    TTipoModulo PERMISSAO_TIPO = TTipoModulo::TpMdl_Sistema;
    TTipoModuloGrupo PERMISSAO_GRUPO = TTipoModuloGrupo::TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo PERMISSAO_SUBGRUPO = TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro;
    TTipoModuloSistema PERMISSAO_SISTEMA = TTipoModuloSistema::TpMdlSistTipo_Caldrix;
};

// The help link of a screen caption.
struct TDashInfoAjudaREC {
    QString FormCaption;
    QString URL;
};

// One key pair of a master/detail link.
struct TFieldMasterDetail {
    QString MasterField;
    QString DetailField;
};

struct TRegistro {
    int ID = 0;
    QString Nome;
};

struct TRecordPadrao {
    QString DESCRICAO;
    int CODIGO = 0;
};
using TArrayOfRecordPadrao = QList<TRecordPadrao>;

struct TRecordInformacoesVeiculos {
    TShortAnsiString<7> CODIGO;
    QString DESCRICAO;
};

// One step of the sales-process order of the point-of-sale product.
struct TProcessosVendaOrdem {
    TTipoControleProcessoVenda Tipo = TTipoControleProcessoVenda::TTpCtrlPrVn_ProcessoInicial;
    TUtilizaProcVenda Utiliza = TUtilizaProcVenda::TUtlProcVenda_Sim;
    int Ordem = 0;
    Variant StatusPadraoInicio;
    Variant StatusPadraoSucesso;
    Variant StatusPadraoErro;
    TTipoSeparacaoProcVenda TipoSeparacao = TTipoSeparacaoProcVenda::TTpSpProcVenda_Simples;
    TImpressaoNFeConferencia TipoImprNFe = TImpressaoNFeConferencia::TImprNC_Nao;
    TImpressaoEtqConferencia TipoImprETQ = TImpressaoEtqConferencia::TImprEC_ImprimePre;
};

// Events between objects. An empty value means no handler.
using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;
using TAbsProgressEvent = std::function<void(
    QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)>;
using TAbsMensageEvent = std::function<void(QObject *pSender, const QString &pMensagem, TMensageTipo pTipo)>;
using TAbsErrorEvent
    = std::function<void(QObject *pSender, const std::exception &E, const QString &pMensagem)>;
using TAbsCancelEvent = std::function<void(QObject *pSender)>;
using TAbsStartEvent = std::function<void(QObject *pSender)>;
using TAbsCountChangeEvent = std::function<void(QObject *pSender, int pCountOld, int pCountNew)>;

// Work for the background runner; may capture variables. Runners do nothing with an empty one.
using TAbsRunnable = std::function<void()>;

// The keys of the common keyboard protocol as Windows virtual-key codes; 0 means no key.
struct TTeclasPadrao {
    quint16 Novo = 0;
    quint16 Editar = 0;
    quint16 Excluir = 0;
    quint16 Gravar = 0;
    quint16 Cancelar = 0;
    quint16 Fechar = 0;
    quint16 LimparPesquisa = 0;
};

// Filled once at start-up by TTipoComumInitialization::INICIALIZAR.
TTeclasPadrao &Teclas();
