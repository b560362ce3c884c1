#pragma once
// The customers' master data screen ("Cadastro" > "Clientes - Dados Cadastrais"): find the
// customers by code, part of the name or of the fantasy name, CNPJ/CPF and status ("Consulta",
// active ones at first), and register or correct one ("Principal"): its status, person or
// company, tax numbers, names, e-mails, ICMS kind and regime, notes and its billing address,
// the one the support screens list a customer by. The customer record gives a new customer its
// defaults and checks it before the save; the customer is one of the company logged in and a
// customer of the house's systems, so the support desk can open a ticket for it.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include "data/TBasePesquisa.h"

#include <QPointer>

class TBaseSistema;
class TCad_CadastroEnderecoFaturamento;
class TCad_Cliente;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMemo;

// The parties marked as customers.
class TCns_ClienteDadosCadastrais : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kSemStatus = -1;

    int ID = 0;
    // Part of the name or of the fantasy name.
    QString Nome;
    // Digits and letters of the number; its punctuation is not compared.
    QString CNPJ_CPF;
    // STATUS_SISTEMAS (1 active, 2 inactive) filters; any other value none.
    int Status = kSemStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};

class TfCad_Cliente : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_Cliente(QWidget *pParent = nullptr);
    ~TfCad_Cliente() override;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Nome = nullptr;
    TPNEdit *Ed_CnpjCpf = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNComboBox *DBCmbBox_Pessoa = nullptr;
    TPNEdit *DBEd_CnpjCpf = nullptr;
    TPNEdit *DBEd_InscricaoRG = nullptr;
    TPNEdit *DBEd_InscricaoMunicipal = nullptr;
    TPNEdit *DBEd_Razao = nullptr;
    TPNEdit *DBEd_Fantasia = nullptr;
    TPNEdit *DBEd_Email = nullptr;
    TPNEdit *DBEd_EmailAlternativo = nullptr;
    TPNComboBox *DBCmbBox_ContribuinteICMS = nullptr;
    TPNComboBox *DBCmbBox_RegimeApuracaoICMS = nullptr;
    TPNMemo *DBMemo_Observacao = nullptr;
    TPNEdit *DBEd_Cep = nullptr;
    TPNEdit *DBEd_Logradouro = nullptr;
    TPNEdit *DBEd_Numero = nullptr;
    TPNEdit *DBEd_Complemento = nullptr;
    TPNEdit *DBEd_Bairro = nullptr;
    TPNComboBox *DBCmbBox_UF = nullptr;
    TPNEdit *DBEd_Cidade = nullptr;
    TPNEdit *DBEd_Pais = nullptr;
    TPNEdit *DBEd_Fone = nullptr;
    TPNEdit *DBEd_Celular = nullptr;
    TPNEdit *DBEd_Contato = nullptr;

    TCad_Cliente *Cliente() const { return FCad; }

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void AposEditar() override;
    void ValidarGravacao() override;
    void AntesDeExcluir() override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem EnderecoFaturamento();
    bool TemRegistros(int pCliente) const;

    TCns_ClienteDadosCadastrais *FCns = nullptr;
    TCad_Cliente *FCad = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndFaturamento = nullptr;
    // The customer's open-ended fees, read with it, so that the record asks about an active
    // customer without an active fee only when it has none.
    TBaseSistema *FMensalidades = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Cliente> fCad_Cliente;
