#pragma once
// "Minhas Requisições": the logged-in developer's requests ("Consulta", rows painted by their
// status) and one request with its solution ("Principal"). "Editar [F3]" puts the request and
// its task in edit together and "Gravar [F10]" writes both in one transaction, so a failure
// leaves neither half written. "Finalizar" and "Contestar Erro" move a request on in browse
// mode only. Every 30 s the list is read again on the row it stood on; a request being edited
// is never reloaded by it.

#include "core/IMainForm.h"
#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class TAbsTransaction;
class TCad_Requisicao;
class TCad_Tarefa;
class TCns_Requisicao;
class TPNComboBox;
class TPNLabel;
class TPNMemo;

class TfCad_Requisicao : public TfCadastroPadrao, public IObtemRequisicao {
    Q_OBJECT

public:
    explicit TfCad_Requisicao(QWidget *pParent = nullptr);

    // The main windows' request-error watcher: it brings this screen up while the user has a
    // request in test error.
    static void Instalar();
    ~TfCad_Requisicao() override;

    // Request pID on the screen; with pEditar in edit at once. Ignored while a request is edited.
    void GetRequisicao(int pID, bool pEditar) override;
    // Loads request pDados and its task.
    void AbrirDados(int pDados);

    QTimer &Timer1() { return FTimer; }
    TCad_Requisicao *Cadastro() const { return FCadastro; }
    TCad_Tarefa *CadTarefa() const { return FCadTarefa; }

    TPNEdit *Ed_ID = nullptr;
    TPNEdit *Ed_IDTarefa = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNEdit *Ed_Problema = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Programador = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNMemo *DBm_Problema = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *Btn_Contestar = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeEditar() override;
    void AposEditar() override;
    void GravarRegistro() override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void Btn_FinalizarClick();
    void Btn_ContestarClick();
    void Timer1Timer();
    bool TemTarefa() const;

    // Request and task share it, so "Gravar [F10]" commits both or neither.
    TAbsTransaction *FTransacao = nullptr;
    TCad_Requisicao *FCadastro = nullptr;
    TCad_Tarefa *FCadTarefa = nullptr;
    TCns_Requisicao *FConsulta = nullptr;
    int FTarefa = 0;
    QTimer FTimer;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Requisicao> fCad_Requisicao;
