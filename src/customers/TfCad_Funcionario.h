#pragma once
// The employees screen ("Cadastro" > "Funcionário"): find the company's employees by code, part
// of the name and status ("Consulta", active ones at first), and write one ("Principal"): his
// name, the name he goes by, his CPF, e-mail and status. An employee saved here is the one the
// users screen gives a user to; he works for the company logged in.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include "data/TBasePesquisa.h"

#include <QPointer>

class TCad_Cadastro;
class TCad_FuncionarioDados;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

// The parties marked as employees.
class TCns_Funcionario : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemStatus = -1;

    int ID = 0;
    QString Nome;
    // CADASTRO.STATUS (1 active, 2 inactive) filters; any other value none.
    int Status = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCad_Funcionario : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_Funcionario(QWidget *pParent = nullptr);
    ~TfCad_Funcionario() override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Nome = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Razao = nullptr;
    TPNEdit *DBEd_Fantasia = nullptr;
    TPNEdit *DBEd_CPF = nullptr;
    TPNEdit *DBEd_Email = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNButtonEdit *DBBtnEd_Departamento = nullptr;
    TPNLabel *DBLbl_Departamento = nullptr;
    TPNButtonEdit *DBBtnEd_Funcao = nullptr;
    TPNLabel *DBLbl_Funcao = nullptr;

    TCad_Cadastro *Cadastro() const { return FCad; }

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void AposIncluir() override;
    void AposEditar() override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    // The employee data row of the one edited, new when he has none yet.
    void EditarDados();
    void Pesquisar(TPNButtonEdit *pCampo);

    TCns_Funcionario *FCns = nullptr;
    TCad_Cadastro *FCad = nullptr;
    TCad_FuncionarioDados *FDados = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Funcionario> fCad_Funcionario;
