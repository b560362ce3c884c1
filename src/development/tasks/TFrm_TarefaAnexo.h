#pragma once
// The "Anexos" tab of the task analysis and development hand-over screens: the loaded task's
// attachments, and while the screen edits, files and pasted pictures added and one's own
// attachments deleted. The rows belong to the screen's attachment record, a detail of its task
// record, so nothing reaches the database before the screen saves the task.

#include "widgets/TPNControles.h"

#include <QPointer>

class TCad_TarefaAnexo;

class TFrm_TarefaAnexo : public TPNFrame {
    Q_OBJECT
public:
    // The analysis and hand-over screens differ only in what "Download Anexo" says without a
    // row; on the solicitation screen the files added are typed in ("Digitação"); on the test
    // screen a file is the run's evidence: it comes from the test and is written at once; on the
    // developer's request screen the files come from the development.
    enum class TVariante : quint8 { Analise, Repasse, Solicitacao, Teste, Desenvolvimento };

    explicit TFrm_TarefaAnexo(TVariante pVariante, QWidget *pParent = nullptr);

    // The screen's attachment record; the frame binds its grid to it.
    void SetAnexo(TCad_TarefaAnexo *pAnexo);
    TCad_TarefaAnexo *Anexo() const { return FAnexo; }
    // The tab whose caption counts the attachments and on which Ctrl+V pastes.
    void SetTabSheet(TPNTabSheet *pTabSheet);
    // Browse (false) or edit (true): "Anexar", "Excluir" and "Colar Anexo [Ctrl+V]".
    void HabilitaForm(bool pEditando);
    // Only "Abrir Anexo" and "Download Anexo", for a screen that never changes the task.
    void SomenteLeitura();
    // "Anexos(" + the rows of the loaded task + ")".
    void AtualizaCaption();

    void Btn_AnexarClick();
    void Btn_ColarAnexoClick();
    void Btn_AnexoAbrirClick();
    void Btn_AnexoDownloadClick();
    void Btn_AnexoExcluirClick();

    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_ColarAnexo = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void AnexarArquivo(const QString &pArquivo);
    void HabilitarTodos();
    bool TemLinha() const;

    TVariante FVariante;
    TCad_TarefaAnexo *FAnexo = nullptr;
    QPointer<TPNTabSheet> FTabSheet;
    QPointer<QWidget> FJanela;
};
