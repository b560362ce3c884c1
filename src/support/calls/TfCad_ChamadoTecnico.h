#pragma once
// "Chamado Técnico": the small modal dialog in which a support technician raises a technical
// call of a kind (bug or suggestion) without leaving the screen in use. The technician picks
// the customer, system and version, types the subject and the request, may attach files and
// confirms; the call is written with its responsibles, messages and attachments in one write.
// The opener is always the call's first responsible: an opener without a job type cannot open
// the dialog (its construction raises).

#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

class TCad_ChamadoTecnico;
class TCad_ChamadoTecnicoInteracao;
class TCad_ChamadoTecnicoResponsavel;
class TFrm_Anexo;
class TPNButton;
class TPNButtonEdit;
class TPNEdit;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfCad_ChamadoTecnico : public TPNForm {
    Q_OBJECT

public:
    TfCad_ChamadoTecnico(QWidget *AOwner, TChamadoTecnicoTipo pTipo);
    ~TfCad_ChamadoTecnico() override;

    // Builds, shows modally and frees the dialog.
    static TModalResult Abrir(QWidget *pOwner, TChamadoTecnicoTipo pTipo);

    // Adds user pUsuario (0: the one chosen in the user lookup) as a responsible; with
    // pInteracao also a message telling it.
    void AdicionaResponsavel(int pUsuario, bool pInteracao);

    TCad_ChamadoTecnico *Cadastro() const { return FCadastro; }

    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Solicitacao = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNMemo *DBMm_Solicitacao = nullptr;
    TFrm_Anexo *Frm_Anexo = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

    // The sixteen lines a bug request starts with.
    static const QStringList &ModeloSolicitacao();

private:
    void Montar();
    void Ligar();
    void PreencheModeloSolicitacao();
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ShowPesquisa(TPNButtonEdit *pEdit);
    void AjustarDepartamento();
    // Puts the focus on the control of the required field the call found empty.
    void FocarCampoPendente();

    TChamadoTecnicoTipo FTipo;
    TCad_ChamadoTecnico *FCadastro = nullptr;
    TCad_ChamadoTecnicoInteracao *FInteracao = nullptr;
    TCad_ChamadoTecnicoResponsavel *FResponsavel = nullptr;
};
