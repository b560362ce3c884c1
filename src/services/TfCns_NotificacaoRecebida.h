#pragma once
// "Notificações Recebidas": the history of the notifications the logged user received on this
// machine in this program, searched by subject, message, period, company and kind of notice.
// A double click on a row does what a click on the alert did when it arrived (its type's
// handler), or shows it in the alert window when its type has none. The detail page shows a
// notice's company, its image (written and opened only as the alert window's images are) or
// its link (opened only as an http or https address); Enter on a row opens it and Escape goes
// back to the search.

#include "widgets/TPNForm.h"

#include <QPointer>
#include <QString>

class TCns_NotificacaoRecebida;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNImage;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNPanel;
class TPNTabSheet;

class TfCns_NotificacaoRecebida : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_NotificacaoRecebida(QWidget *pParent = nullptr);
    ~TfCns_NotificacaoRecebida() override;

    TCns_NotificacaoRecebida *Consulta() const { return FConsulta; }
    QString Arquivo() const { return FFile; }

    TPNPageControl *PgCtrl_Configuracao = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNEdit *Ed_Mensagem = nullptr;
    TPNMaskEdit *MskEd_DtIni = nullptr;
    TPNMaskEdit *MskEd_DtFim = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_EmpresaConsulta = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *DBGrd_Consulta = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNMemo *DBMm_Mensagem = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNPanel *Pn_Link = nullptr;
    TPNLabel *Lbl_Link = nullptr;
    TPNPanel *Pn_Imagem = nullptr;
    TPNImage *Img_Imagem = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarEventos();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void ConsultarEmpresa();
    void BtnEd_EmpresaExit();
    void DBGrd_ConsultaDblClick();
    void PgCtrl_ConfiguracaoChange();
    void CarregarDetalhes();
    void CarregarImagem(const QString &pDados);
    bool TemLinhaAtual() const;

    TCns_NotificacaoRecebida *FConsulta = nullptr;
    QString FFile;
    QString FExtensao;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_NotificacaoRecebida> fCns_NotificacaoRecebida;
