#pragma once
// The general static toolbox. Sections: look-ups in small in-line lists; grouping of
// search words; colours, codes and switches; time-clock records; processes and windows.

#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "core/TColorTypes.h"
#include "core/TNotifyEvent.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumEnums.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include <nlohmann/json.hpp>

class QImage;
class QObject;
class QWindow;
class TDataSet;

CALDRIX_STORED_ENUM(TAspectRatio, quint8, TAspRt_16_9, TAspRt_4_3)

// Time-zone choice of a time clock.
CALDRIX_STORED_ENUM(TFusoHorarioPonto, quint8, TFsHrPt_Automatico, TFsHrPt_FernandoNoronha, TFsHrPt_Brasilia,
    TFsHrPt_Amazonas, TFsHrPt_Acre)
CALDRIX_STORED_ENUM(THorarioVeraoPonto, quint8, THrVerao_Nao, THrVerao_Sim)

class TPN_Geral {
public:
    TPN_Geral() = delete;

    // Look-ups: indexes are 0-based, -1 when absent; none of them raises.
    static int GetIndexOf(const QString &pValue, const TArrayOfString &pArray);
    static int GetIndexOf(int pValue, const TArrayOfInteger &pArray);
    static bool Contains(int pValue, const TArrayOfInteger &pArray);
    // The ID of the first record named pNomeValue.
    static int GetIDOf(const QString &pNomeValue, const QList<TRegistro> &pArray);
    // The index (not a field) of the first record whose CODIGO is pNomeValue.
    static int GetIDOf(const QString &pNomeValue, const QList<TRecordInformacoesVeiculos> &pArray);
    static QString GetNomeOf(int pIDValue, const QList<TRegistro> &pArray);

    // Splits words into groups at separator words (case of a-z ignored; an empty separator
    // never matches). Words are trimmed, empty words skipped, empty groups never produced.
    static void SeparaArray(const TArrayOfString &pChaveEntrada, QList<TArrayOfString> &pChaveSaida,
        const QString &pSeparador1, const QString &pSeparador2 = QString(),
        const QString &pSeparador3 = QString());

    // Colours. Percentages are clamped to 0..100; channels round half to even.
    static TColor EscureceCor(TColor BaseColor, float Percentual);
    static TColor ClareiaCor(TColor BaseColor, float Percentual);
    static TAlphaColor EscureceAlphaColor(TAlphaColor BaseColor, float Percentual);
    static TAlphaColor ClareiaAlphaColor(TAlphaColor BaseColor, float Percentual);
    // Takes the bytes as they are: a system colour is not resolved.
    static TAlphaColor ColorToAlphaColor(TColor BaseColor);

    // Codes and fixed-width fields.
    // Raises EConvertError unless the first 12 characters are digits.
    static QString GerarEan13(const QString &pCodigo);
    // A uniform integer below pMaximo from a random source.
    using TFonteAleatoria = std::function<quint32(quint32 pMaximo)>;
    // Five of the 34 symbols 0-9 and b-y; the codes are handed to customers, so the draws
    // come from the operating system's secure source.
    static QString GerarToken();
    static QString GerarToken(const TFonteAleatoria &pFonte);
    static QString Formatar(
        const QString &Texto, int TamanhoDesejado, bool AcrescentarADireita, QChar CaracterAcrescentar);
    // Like Formatar, but a text cut on the right keeps its last characters.
    static QString GetCampoFormatado(
        const QString &pTexto, int pTamanhoDesejado, bool pAcresDireita, QChar pCharAcres);
    // The tracking site's address is the installation setting "ACOMPANHAMENTO_URL".
    static QString GerarLinkAcompanhamento(const QString &pCIEmpresa, qint64 pPedidoID);
    static QString GerarLinkAcompanhamentoOS(const QString &pCIEmpresa, qint64 pPedidoID);
    // Likely but not guaranteed unique: clock, thread and chance share overlapping bits.
    static quint32 GetUniqueCardinal();

    // Switches and environment.
    // Whether the running program's product line may use the dashboard-2 layout.
    static bool SistemaCompativelDashboard2();
    static bool isEnabledRtc_fase2027();
    static bool isEnabledRtc_fase2027(TDateTime pAgora);
    static TAspectRatio GetAspectRatio();
    static TAspectRatio GetAspectRatio(int pWidth, int pHeight);
    static bool IsMainThread();
    // The operating system's id of the calling thread; workers register their connection and
    // configuration under it in decimal.
    static quint32 GetCurrentThreadID();
    // True while the run-time layout editor is in its editing mode; the editor sets it.
    static bool ManipulandoCampos();
    static void SetManipulandoCampos(bool pValue);

    static void RDprintSendMail(QObject *Sender);

    // Images. A new opaque picture of the same size: each pixel keeps its red, green and blue,
    // alpha dropped.
    static QImage ConvertFmxBitmapToVclBitmap(const QImage &b);

    // The members below need screens and are built with the toolkits, in ui_vcl and ui_fmx;
    // only programs that link those areas call them.

    // Input dialogs (ui_fmx/TPN_Geral_Entrada.cpp; the full-screen touch ones, ...TouchNew and
    // ...FMX, in lookup/TPN_Geral_EntradaFMX.cpp with their modal base): small stay-on-top modal
    // dialogs. The query
    // forms return whether the user confirmed and change Value only then; the box forms
    // return the typed text, or the default when cancelled. A length limit below 1 is 255.
    static bool InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
        bool pUpperCase = false, bool pNumeric = false, const QString &pButtonOK = QString(),
        const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
    static bool InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
        bool pUpperCase = false, bool pNumeric = false, const QString &pButtonOK = QString(),
        const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
    static QString InputBoxStayOnTop(
        const QString &ACaption, const QString &APrompt, const QString &ADefault, bool pUpperCase = false);
    static QString InputBoxStayOnTopFMX(
        const QString &ACaption, const QString &APrompt, const QString &ADefault, bool pUpperCase = false);
    static QString InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt,
        const QString &ADefault, bool pUpperCase, bool pNumeric, const QString &pOk, const QString &pCancel);
    // pValidacao is the date edit's exit handler.
    static bool InputQueryDataStayOnTop(
        const QString &ACaption, const QString &APrompt, QString &Value, TNotifyEvent pValidacao = {});
    static QString InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt,
        const QString &ADefault, TNotifyEvent pValidacao = {});
    static bool InputQueryDataHoraStayOnTop(
        const QString &ACaption, const QString &APrompt, QString &Value, TNotifyEvent pValidacao = {});
    // Large-font dialogs for touch screens; only "Cancelar" cancels the first.
    static bool InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static QString InputBoxStayOnTopTouch(
        const QString &ACaption, const QString &APrompt, const QString &ADefault);
    static bool InputQueryNumericStayOnTopTouch(
        const QString &ACaption, const QString &APrompt, QString &Value);
    // Key-press and exit handlers that keep an edit to the digits 0-9.
    static void OnKeyPressNumeric(QObject *Sender, QChar &Key);
    static void OnExitNumeric(QObject *Sender);
    // Close the sender's form with OK or Cancel.
    static void ConfirmarClick(QObject *Sender);
    static void CancelarClick(QObject *Sender);
    // The width divisor of the free-text dialog for a prompt of that length.
    static int DivisorLarguraPrompt(int pTamanhoPrompt);

    // Spreadsheet export (ui_vcl/TPN_Geral_Planilha.cpp): the titles in row 1, then one row per
    // record with every field's text, written as an .xlsx file the user picks.
    static void GerarPlanilha(TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha);
    // The same sheet into pArquivo without asking.
    static void GravarPlanilha(TDataSet &pDataSet, const QStringList &pTitulos, const QString &pNomePlanilha,
        const QString &pArquivo);

    // Prints the whole PDF file on the printer of that name without a dialog
    // (access/TPN_Geral_Impressao.cpp). Raises for a missing file or printer.
    static void PrintPDF(const QString &AFileName, const QString &APrinterName);

    // Time-clock records. Offsets are whole hours, negative west of Greenwich.
    static int GetFusoHorarioPC();
    static int GetFusoHorarioRegistro(TFusoHorarioPonto pFusoHorarioPonto, THorarioVeraoPonto pHorarioVerao);
    static TDateTime GetDataHoraConvertida(TDateTime pDataHora, int pFusoOrigem, int pFusoDestino);
    // "-0300", "+0530".
    static QString GetFusoHorarioAtualFormatado();
    static QString GetFusoHorarioDBFormatado(int pFusoHorarioDB);
    // 64 lower-case hex digits of SHA-256; a Null CPF joins as empty text.
    static QString GetCodigoHash(const QString &pNSR, const Variant &pCPFFunc, const QString &pDataMarcacao,
        const QString &pHoraMarcacao, int pFusoMarcacao, const QString &pDataRegisto,
        const QString &pHoraRegistro, int pFusoRegistro, const QString &pIdentColetor);
    // CRC-16/KERMIT as four upper-case hex digits.
    static QString GetCRC16Registro(const AnsiString &pRegistro);
    // A new temporary file holding Base64 of the compact ANSI JSON; the caller deletes it.
    static QString GetArquivoBatida(const nlohmann::ordered_json &pJsonArray);

    // Processes and windows.
    // Starts pComando (a program and its arguments, quoted like a command line but never handed
    // to a shell) in pDiretorioPadrao and waits until it ends. On the main thread the wait keeps
    // painting but takes no user input. WindowState has no meaning for another program's windows
    // here and is ignored. Raises TExceptionErroInterno when the program cannot be started.
    static bool ExecutarEsperar(
        const QString &pComando, quint16 WindowState, const QString &pDiretorioPadrao);
    // Executable names are compared exactly, case included. -1 when the process list cannot be read.
    static int findProcess(const QString &pProcessName);
    static int countProcess(const QString &pProcessName);
    static int CountProcessForCurrentUser(const QString &pProcessName);
    // Restores hwnd when minimised and asks the window system to activate it; true when it is
    // the active window afterwards. A window manager may refuse, which gives false.
    static bool ForceForegroundWindow(QWindow *hwnd);
    static bool Is64Bits();
    // A property of the program kind (TPN_Process), not of the standard input.
    static bool IsConsole();
    static bool SysWow64FolderExists();
};
