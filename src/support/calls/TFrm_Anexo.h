#pragma once
// The attachments of one technical call, placed on the "Anexos" tab of every technical-call
// screen: attach several files, paste a picture, open an attachment, save a copy elsewhere and
// delete one's own. The frame's attachment record is a detail of the host's call object, so
// what the frame changes reaches the database only with the host's next write of the call.
// Copies opened from here go, through the one opener of attachments, into a private folder
// under cleaned names and are removed with the frame; a type that runs code is only opened
// after a yes.

#include "widgets/TPNControles.h"

#include <QPointer>

class TBaseSistema;
class TCad_ChamadoTecnicoAnexo;
class TPNTabSheet;

class TFrm_Anexo : public TPNFrame {
    Q_OBJECT
public:
    explicit TFrm_Anexo(QWidget *pParent = nullptr);

    // Creates the attachment record as a detail of pMaster (owned by the frame without one)
    // and binds the grid to it. Once, while the host builds its record objects.
    void SetFields(TBaseSistema *pMaster);
    // "Excluir", "Anexar" and "Colar Anexo [Ctrl+V]"; opening and saving stay as they are.
    void HabilitaForm(bool pEnabled);
    // The tab's caption "Anexos(" + the rows on screen + ")"; nothing without a tab.
    void AtualizaCaption();

    TCad_ChamadoTecnicoAnexo *Anexo() const { return FAnexo; }
    TPNTabSheet *TabSheet() const { return FTabSheet; }
    void SetTabSheet(TPNTabSheet *pTabSheet) { FTabSheet = pTabSheet; }

    // Each chosen file in turn; a file that cannot be attached is reported at the end with the
    // others', and the rest are attached.
    void Btn_AnexarClick();
    void Btn_ColarAnexoClick();
    void Btn_AnexoAbrirClick();
    void Btn_AnexoDownloadClick();
    void Btn_AnexoExcluirClick();

    TPNShape *Shp_Topo = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_ColarAnexo = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;

    // The report of the files that could not be attached, each problem as its message, ": ", a
    // line break and the file name, two line breaks between problems.
    static QString RelatorioProblemas(const QList<std::pair<QString, QString>> &pProblemas);

    // One file as a new row; the row is cancelled when it cannot be filled.
    void AnexarArquivo(const QString &pArquivo);

private:
    TCad_ChamadoTecnicoAnexo *FAnexo = nullptr;
    QPointer<TPNTabSheet> FTabSheet;
};
