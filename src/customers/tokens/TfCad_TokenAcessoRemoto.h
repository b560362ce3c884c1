#pragma once
// "Acesso Remoto - Cadastro de Código de Liberação": find a customer's remote-access tokens
// ("Consulta": customer, company group, description, token), issue, edit and delete them
// ("Principal"). The code is drawn when the token is created and never typed; the central and
// satellite bases follow the customer; the systems list follows the customer's systems, and
// while the token is being edited a double click on a system switches its access.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_TokenAcessoRemoto;
class TCad_TokenAcessoRemotoItem;
class TCns_TokenAcessoRemoto;
class TPNButtonEdit;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNTabSheet;

class TfCad_TokenAcessoRemoto : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_TokenAcessoRemoto(QWidget *pParent = nullptr);
    ~TfCad_TokenAcessoRemoto() override;

    // The legend colours of the access types.
    static const QColor CorComAcesso;
    static const QColor CorSemAcesso;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void Grd_SistemasDblClick();

    TCad_TokenAcessoRemoto *Cadastro() const { return FCadastro; }
    TCad_TokenAcessoRemotoItem *Item() const { return FItem; }
    TCns_TokenAcessoRemoto *Cns_Token() const { return FConsulta; }

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void Carregar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarCodigos();
    void ConsultarCodigo(TPNButtonEdit *pEdit);
    void ProcurarNome(TPNButtonEdit *pEdit);

    TCns_TokenAcessoRemoto *FConsulta = nullptr;
    TCad_TokenAcessoRemoto *FCadastro = nullptr;
    TCad_TokenAcessoRemotoItem *FItem = nullptr; // owned by the token record

    TPNButtonEdit *Ed_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *Ed_Grupo = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNEdit *Ed_Token = nullptr;

    TPNLabel *DBLbl_ID = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNEdit *DBEd_Token = nullptr;
    TPNEdit *DBEd_BaseCentral = nullptr;
    TPNLabel *DBLbl_BaseCentral = nullptr;
    TPNEdit *DBEd_BaseSatelite = nullptr;
    TPNLabel *DBLbl_BaseSatelite = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataCadastro = nullptr;
    TPNTabSheet *TbSht_Sistemas = nullptr;
    TPNGrid *Grd_Sistemas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TokenAcessoRemoto> fCad_TokenAcessoRemoto;
