#pragma once
// The classic notice and exception dialog, built in code: a title and a subtitle chosen by the
// exception's class, the message in a read-only memo, a close button and the automatic
// correction button (kept hidden until the correction is available).

#include "access/T_ExceptionCorrecaoAut.h"
#include "core/TExceptions.h"
#include "widgets/TPNForm.h"

#include <QString>

#include <exception>

class TPNLabel;
class TPNButton;
class TPNMemo;

// Every carriage return becomes carriage return plus line feed; bare line feeds are dropped.
QString NormalizarQuebras(const QString &pTexto);
// "... is not a valid date" ending the message at its 16th character becomes "Data Inválida!".
QString TextoDataInvalida(const QString &pMensagem);

// The four kinds the exception dialogs tell apart, and their fixed titles and subtitles.
enum class TClasseExcecao : quint8 { Validacao, ErroInterno, RecursoNaoDisponivel, NaoIdentificada };
TClasseExcecao ClasseExcecao(const std::exception &E, bool pTravaVendaComoValidacao);
QString TituloExcecao(TClasseExcecao pClasse);
QString SubtituloExcecao(TClasseExcecao pClasse, const std::exception &E);

// What the exception dialogs of every layout show of E: its kind and its text. An exception of
// no framework class that the error translation (TPN_TraducaoErro) knows is shown as a
// validation with the translated sentence, since the sentence is worded for the user: neither
// an unidentified error's heading nor its class name reaches him.
struct TExcecaoExibida {
    TClasseExcecao Classe;
    QString Texto;
};
TExcecaoExibida ExcecaoExibida(const std::exception &E, bool pTravaVendaComoValidacao);
// Every message that wraps a caught failure words its cause as the dialogs would
// (MensagemDaCausa), and a cause so worded is logged as it was raised; called once at start-up.
void InstalarTraducaoDasCausas();

class T_ExceptionForm : public TPNForm {
    Q_OBJECT
public:
    explicit T_ExceptionForm(QWidget *AOwner = nullptr);

    // Fill the dialog and show it modally (TPN_Mensagem::ExibirModal).
    void SetException(const std::exception &E);
    void SetAviso(const QString &pAviso);
    // Shows the dialog inside pParent instead of in a window of its own.
    void SetParentForm(QWidget *pParent);

    QString Titulo() const;
    QString Texto() const;
    QString Mensagem() const;
    // The memo's colour as a classic colour value.
    int CorMensagem() const { return FCorMensagem; }

private:
    void Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);
    void PintarMensagem(int pCor);
    void OferecerCorrecao(const std::exception &E);

    TPNLabel *FLbl_Subtitulo;
    TPNMemo *FMm_Mensagem;
    TPNButton *FBtn_Fechar;
    TPNButton *FBtn_CorrecaoAut;
    TTpException FTipoException = TTpException::TTpExcpt_Generator;
    nlohmann::ordered_json FMetaData;
    QString FTitulo;
    QString FMensagem;
    int FCorMensagem = -1;
};
