#pragma once
// Exports what a classic data grid shows to a CSV or HTML file, which the user saves where
// they choose or sends at once. The small dialog TfOtr_ExportarDados asks for the type and the
// action; TOtr_ExportarDadosDBGrid writes the file.
//
// Files hold the visible columns' titles and one line per record with the fields' display
// texts. CSV: ";" separated, every non-empty value in double quotes with inner quotes doubled,
// values guarded against spreadsheet formulas, UTF-8 with a byte-order mark. HTML: one table,
// every text escaped, UTF-8.
//
// Sending writes a temporary file, hands it to the installed sender (the e-mail or WhatsApp
// dialog of the integrations) and removes it when the sender returns, so no exported customer
// data stays in the temporary folder.

#include "widgets/TPNForm.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TPNButton;
class TPNComboBox;
class TPNGrid;

enum class TTipoArquivo : quint8 { TTpArq_CSV, TTpArq_HTML };

class TOtr_ExportarDados : public QObject {
    Q_OBJECT
public:
    // Receives the files to send; returns when the user has finished with them.
    using TEnvio = std::function<void(const QStringList &pArquivos)>;

    explicit TOtr_ExportarDados(QObject *AOwner = nullptr);

    QPointer<TPNGrid> FGrid;

    // Writes the file; a blank name asks for one. False when nothing was written because the
    // user cancelled or the type is unknown; a file that cannot be written raises.
    virtual bool Salvar(TTipoArquivo pTipo, const QString &pArquivo);
    void Email(TTipoArquivo pTipo);
    void WhatsApp(TTipoArquivo pTipo);

    // The senders; one not installed makes its action report that it is not available.
    static void InstalarEnvioEmail(TEnvio pEnvio);
    static void InstalarEnvioWhatsApp(TEnvio pEnvio);
    // "Dados" + a new GUID in braces + ".CSV" or ".HTML", in the user's temporary folder.
    static QString ArquivoTemporario(TTipoArquivo pTipo);

private:
    void Enviar(TTipoArquivo pTipo, const TEnvio &pEnvio, const QString &pCanal);
};

class TOtr_ExportarDadosDBGrid : public TOtr_ExportarDados {
    Q_OBJECT
public:
    using TOtr_ExportarDados::TOtr_ExportarDados;

    bool Salvar(TTipoArquivo pTipo, const QString &pArquivo) override;

    // The file's content for a grid (the cursor is not moved).
    static QByteArray TextoCSV(const TPNGrid &pGrid);
    static QByteArray TextoHTML(const TPNGrid &pGrid);
};

class TfOtr_ExportarDados : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_ExportarDados(QWidget *AOwner);

    TOtr_ExportarDados *Exportador() const { return FExportarDados; }

    TPNComboBox *CmbBox_Tipo;
    TPNButton *Btn_Salvar;
    TPNButton *Btn_EnviarEmail;
    TPNButton *Btn_EnviarWhatsapp;

    void Btn_SalvarClick(QObject *Sender);
    void Btn_EnviarEmailClick(QObject *Sender);
    void Btn_EnviarWhatsappClick(QObject *Sender);

private:
    TTipoArquivo TipoSelecionado() const;
    void Ligar(TPNButton *pBotao, void (TfOtr_ExportarDados::*pAcao)(QObject *));

    TOtr_ExportarDados *FExportarDados;
};

class TOtr_ExportarDadosClass {
public:
    TOtr_ExportarDadosClass() = delete;

    // "Não há dados para exportar." for a grid without data; otherwise the dialog, modally.
    static void ExportarDados(TPNGrid *pGrid);
};
