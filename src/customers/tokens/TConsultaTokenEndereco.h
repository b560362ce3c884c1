#pragma once
// What the token look-up screens share: a customer's tokens, listed only once the CNPJ, the
// street number and the postal code typed match the customer's main address. Each edit shows
// beside it whether its fact matched; every mismatch keeps the list empty. The screen only
// reads; the menu permission guards it.

#include "widgets/TPNForm.h"

#include <functional>

class TCns_TokenCliente;
class TPNEdit;
class TPNGrid;
class TPNImage;
class TPNLabel;
class TPNMaskEdit;

class TConsultaTokenEndereco : public TPNForm {
    Q_OBJECT

public:
    // The positions of the status images.
    enum TImagem : int { ImgInvalido = 0, ImgValido = 1 };

    ~TConsultaTokenEndereco() override;

    void FormShow();
    void LimpaTela();
    // Runs as any of the three edits loses the focus.
    void ExitValidando();

    TCns_TokenCliente *Cns_Token() const { return FConsulta; }
    int ClienteID() const { return FClienteID; }
    // The image shown beside an edit: ImgInvalido or ImgValido, -1 while hidden.
    static int ImagemMostrada(const TPNImage &pImagem);

protected:
    // pConsulta: the screen's query, made with the screen as its owner; pCampoCliente: its
    // column of the customer's name.
    TConsultaTokenEndereco(QWidget *pParent, const std::function<TCns_TokenCliente *(QObject *)> &pConsulta,
        const QString &pCampoCliente);
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar(const QString &pCampoCliente);
    void MostrarImagem(TPNImage &pImagem, bool pValido, bool pTornarVisivel);
    void ValidarCnpj();
    bool ConfereEndereco(const QString &pDigitado, const QString &pCampo, TPNImage &pImagem);
    QString EnderecoPrincipal(const QString &pCampos) const;

    TCns_TokenCliente *FConsulta = nullptr;
    int FClienteID = 0;
    bool FCnpj_Valido = false;
    bool FNro_Valido = false;
    bool FCep_Valido = false;

    TPNEdit *Ed_CNPJ = nullptr;
    TPNEdit *Ed_Nro = nullptr;
    TPNMaskEdit *MkEd_CEP = nullptr;
    TPNImage *Img_CNPJ = nullptr;
    TPNImage *Img_Nro = nullptr;
    TPNImage *Img_CEP = nullptr;
    TPNLabel *Lbl_Endereco = nullptr;
    TPNGrid *Grd_Consulta = nullptr;
};
