#pragma once
// "Abrir Nova Tarefa Suporte": asks the support team to configure or cancel a service for one
// customer. The caller sets the customer, its company group, whether the service is to be
// configured and which one, shows the dialog modally and frees it; "Gravar [F10]" stores one
// waiting task through TCad_TarefaSuporte, in its own transaction, and closes the dialog.

#include "widgets/TPNForm.h"

#include <QStringList>

class TPNButton;
class TPNButtonEdit;
class TPNEdit;
class TPNLabel;
class TPNMemo;

enum class TServicosID : quint8 {
    TServID_Replicacao,
    TServID_ECommerce,
    TServID_NorviaWeb,
    TServID_NorviaPonto,
    TServID_NorviaMobile,
    TServID_NorviaMobile_2,
    TServID_NorviaMobile_3
};

class TfOtr_AdicionarTarefaSuporte : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_AdicionarTarefaSuporte(QWidget *pOwner = nullptr);
    ~TfOtr_AdicionarTarefaSuporte() override;

    // The customer screens' way to ask for a task (TTarefaSuporteCliente) opens this dialog to
    // configure a service, with no service named.
    static void Instalar();

    // The observation the dialog starts with for pServico.
    static QString Observacao(TServicosID pServico, bool pAddNovo);

    int Grupo() const { return FGrupo; }
    void SetGrupo(int pGrupo) { FGrupo = pGrupo; }
    int Empresa() const { return FEmpresa; }
    void SetEmpresa(int pEmpresa) { FEmpresa = pEmpresa; }
    bool AddNovo() const { return FAddNovo; }
    void SetAddNovo(bool pAddNovo) { FAddNovo = pAddNovo; }
    TServicosID TipoServico() const { return FTipoServico; }
    void SetTipoServico(TServicosID pTipoServico) { FTipoServico = pTipoServico; }

    // The set-up and the observation of the service, then the dialog runs modally.
    TModalResult Executar();

    TPNEdit *Ed_Contato = nullptr;
    TPNButtonEdit *BtnEd_Responsavel = nullptr;
    TPNLabel *Lbl_Responsavel = nullptr;
    TPNButtonEdit *BtnEd_Departamento = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNButtonEdit *BtnEd_Arquivo = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNMemo *Mmo_Observacao = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_GravarClick();
    void GravarTarefa();

    int FGrupo = 0;
    int FEmpresa = 0;
    bool FAddNovo = false;
    TServicosID FTipoServico = TServicosID::TServID_Replicacao;
};
